// The results files beside a model through the document: a model analysed through time
// and in construction steps is saved, closed and opened again with both, saving it under
// another name takes copies of the files along, and discarding the results deletes only
// the files of the model in hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/RunAnalysis.h"
#include "core/files/BinaryDataFile.h"
#include "results/ResultsFile.h"
#include "results/ResultsStore.h"
#include "model/loads/AnalysisRequest.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeHistoryCases.h"
#include "model/records/FrameModel.h"
#include "model/steps/StepManager.h"
#include "platform/HeadlessFileDialogs.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "sections/SectionQueries.h"
#include "document/BWDocument.h"
#include "document/DocumentServices.h"
#include "document/FrameModelDocumentIO.h"
#include "tests/support/StandardSectionGroup.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

constexpr int kX = 1;

constexpr double kH = 3.0, kH1 = 20e3, kH2 = 12e3, kMass = 2000.0;

class ResultFilesDocument : public test::DocumentFixture {
protected:
    ResultFilesDocument() {
        ClearSectionsLibrary(sections);
        test::AddStandardGroup(sections,
                               {{{kPropMass, 60.0},
                                 {kPropA, 7.6e-3},
                                 {kPropIx, 1.2e-4},
                                 {kPropIy, 1.2e-4},
                                 {kPropJ, 4.0e-7},
                                 {kPropE, 200e9},
                                 {kPropG, 80e9}}});
        doc.NewModel();
        doc.Data().LoadLibrary().Loaded = 1;
        int g = 0;
        EXPECT_TRUE(doc.Data().LoadLibrary().AddGroup(g, "Group 1", 1));
    }
    // Two storeys of height kH whose floors (joints 2 and 3) move only along x: each
    // storey a guided column of stiffness 12 EI / h^3. Case 1 pushes floor 1 by kH1,
    // case 2 floor 2 by kH2. Step 1 builds the first storey with case 1; step 2 the
    // second with case 2. A dynamic case pushes floor 2 by a step load.
    void BuildTower() {
        TFrameModel& m = doc.Data().Model();
        for (int j = 0; j <= 2; ++j) ASSERT_TRUE(m.AddJoint({0, kH * j, 0}));
        for (int j = 1; j <= 2; ++j) {
            ASSERT_TRUE(m.AddMember(j, j + 1));
            m.Members.At(j).Section = {1, 1};
        }
        m.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
        for (int j = 2; j <= 3; ++j) {
            m.SetJointRestraint(j, {0, 1, 1, 1, 1, 1});
            ASSERT_EQ(m.SetJointMasses(j, {kMass, kMass, kMass, 0, 0, 0}), 1);
        }
        int n = 0;
        ASSERT_EQ(m.LoadCases.AddCase(CaseType::Ordinary, n), 0);
        ASSERT_EQ(m.LoadCases.Case(1).AddJointLoad(2, kH1, kX), 0);
        ASSERT_EQ(m.LoadCases.Case(2).AddJointLoad(3, kH2, kX), 0);

        const double dt = 0.002;
        const int steps = 50;
        ASSERT_EQ(doc.Data().LoadLibrary().FirstTable().AddSeries(n, 2, "Step", 2), 0);
        TTimeSeries& s = doc.Data().LoadLibrary().FirstTable().Series(n);
        s.Id = 7001;
        s.Point(1) = {0.0f, 1.0f};
        s.Point(2) = {float(2 * dt * steps), 1.0f};
        TSeriesRef ref;
        TTimeHistoryCaseList::UseSeries(ref, s, n);
        ASSERT_EQ(m.TimeHistoryCases.AddCase(TimeHistoryKind::Dynamic, dynamic), 0);
        TTimeHistoryCase& c = m.TimeHistoryCases.Case(dynamic);
        c.Name = "Push";
        c.TimeStep = dt;
        c.StepCount = steps;
        c.DampingEntry = DampingInput::Coefficients;
        int index = 0;
        ASSERT_EQ(c.AddJointLoad(index, 3, kX, 5e3, ref), 0);

        m.Members.At(2).MemberFlags |= MemberFlag::Inactive;
        m.Joints.At(3).JointFlags |= JointFlag::Inactive;
        ASSERT_EQ(doc.Data().Steps().AddStep(n, m), 0);
        doc.Data().Steps().Step(1).Cases.At(2).Active = 0;
        m.Members.At(2).MemberFlags &= ~MemberFlag::Inactive;
        m.Joints.At(3).JointFlags &= ~JointFlag::Inactive;
        ASSERT_EQ(doc.Data().Steps().AddStep(n, m), 0);
        doc.Data().Steps().Step(2).Cases.At(2).Active = 1;
        doc.SetModified(true);
        ModelBuilt();
    }

    // The analysis as the Analyse command runs it: its files named after the document.
    int Analyse(int modes = 0) {
        TAnalysisRequest request;
        request.NonlinearCases.fill(0);
        request.LinearStatic = 1;
        request.TimeHistory = 1;
        request.Dynamic = modes > 0 ? 1 : 0;
        request.ModeCount = modes;
        TAnalysisRun run;
        run.showMessages = false;
        run.timeHistoryPath = TimeHistoryResultsPath(doc.GetPathName());
        run.steps = &doc.Data().Steps();
        run.resultsFile = &doc.Data().ResultsFile();
        run.loadLibrary = &doc.Data().LoadLibrary();
        run.stepsPath = StepFilePath(doc.GetPathName());
        const int code = RunAnalysis(doc.Data().Model(), sections, doc.Data().Results(), run, request);
        EXPECT_EQ(code, AnalysisCode::Ok) << run.message;
        return code;
    }

    // Floor 2's x displacement at every increment of the dynamic case, from the file.
    std::vector<float> History() {
        std::vector<float> out;
        TResultsFile& f = doc.Data().ResultsFile();
        EXPECT_TRUE(f.Open(doc.Data().Model().Joints.Count(), doc.Data().Model().Members.Count()));
        for (int i = 0; f.HasCase(dynamic) && i <= f.Entry(dynamic).incrementCount; ++i) {
            EXPECT_TRUE(f.ReadIncrement(dynamic, {i, 0}, doc.Data().Results()));
            out.push_back(doc.Data().Results().SlotFor(ResultKey{2, 3, dynamic})->displacements[6 * 2 + kX - 1]);
        }
        f.Close();
        return out;
    }

    // The floors' x displacements of step n, loaded as the step selector loads them.
    std::array<double, 2> Floors(int n) {
        doc.Data().ShownKey() = ResultKey{0, 0, 1};
        doc.Data().Steps().SelectStepResults(n, doc.Data().Model());
        const TResultSlot& slot = doc.Data().Results().Family(ResultFamily::Static).slots.at(0);
        return {slot.displacements[6 * 1 + kX - 1], slot.displacements[6 * 2 + kX - 1]};
    }

    double StoreyStiffness() const {
        return 12 * SectionProperty(sections, {1, 1}, kPropE) * SectionProperty(sections, {1, 1}, kPropIx) /
            (kH * kH * kH);
    }

    bool Save(const std::string& path, bool saveAs) {
        if (!path.empty()) dialogs.QueueChoice(path);
        bool cancelled = false;
        return doc.SaveFrameAs(saveAs, cancelled) == 1 && !cancelled;
    }

    int dynamic = 0;
};

TEST_F(ResultFilesDocument, TimeHistoryAndStepResultsSurviveClosingAndReopeningTheModel) {
    BuildTower();
    const std::string model = dir.File("tower.bwd");
    ASSERT_TRUE(Save(model, false));
    ASSERT_EQ(Analyse(), AnalysisCode::Ok);
    EXPECT_TRUE(fs::exists(dir.File("tower.bth")));
    EXPECT_TRUE(fs::exists(dir.File("tower.Step")));

    const std::vector<float> history = History();
    ASSERT_EQ(history.size(), 51u);
    EXPECT_EQ(history[0], 0.0f);
    EXPECT_GT(*std::max_element(history.begin(), history.end()), 0.0f);
    // Step 2 is step 1 plus case 2 on the two storeys; floor 2, built in step 2, starts
    // from where it was built.
    const double k = StoreyStiffness();
    const std::array<double, 2> step2 = Floors(2);
    EXPECT_NEAR(step2[0], (kH1 + kH2) / k, 1e-4 * (kH1 + kH2) / k);
    EXPECT_NEAR(step2[1], 2 * kH2 / k, 1e-4 * 2 * kH2 / k);

    ASSERT_TRUE(Save({}, false));
    doc.NewModel();
    EXPECT_EQ(doc.Data().Steps().Count(), 0);
    EXPECT_FALSE(doc.Data().ResultsFile().InUse());
    // Closing the model leaves its files for the next time it is opened.
    EXPECT_TRUE(fs::exists(dir.File("tower.bth")));
    EXPECT_TRUE(fs::exists(dir.File("tower.Step")));

    ASSERT_EQ(doc.ChooseFileAndRead(model, false), 1);
    ASSERT_EQ(doc.Data().Steps().Count(), 2);
    EXPECT_TRUE(doc.Data().Steps().ResultsPresent);
    EXPECT_EQ(doc.Data().Steps().Step(2).Cases.At(2).Active, 1);
    EXPECT_EQ(doc.Data().Steps().Step(1).Cases.At(2).Active, 0);
    EXPECT_FALSE(doc.Data().Steps().Step(1).Members.At(2).Active());
    ASSERT_TRUE(doc.Data().ResultsFile().InUse());
    EXPECT_EQ(doc.Data().ResultsFile().Path(), dir.File("tower.bth"));
    EXPECT_EQ(History(), history);
    EXPECT_EQ(Floors(2), step2);
    const std::array<double, 2> step1 = Floors(1);
    EXPECT_NEAR(step1[0], kH1 / k, 1e-4 * kH1 / k);
    EXPECT_EQ(step1[1], 0.0);

    // A file that fails after its results chunks were read leaves the model's results as
    // they were.
    fs::copy_file(model, dir.File("damaged.bwd"));
    fs::resize_file(dir.File("damaged.bwd"), fs::file_size(model) - 8);
    EXPECT_EQ(doc.ChooseFileAndRead(dir.File("damaged.bwd"), false), 0);
    EXPECT_EQ(doc.Data().ResultsFile().Path(), dir.File("tower.bth"));
    EXPECT_EQ(History(), history);
    EXPECT_EQ(doc.Data().Steps().Count(), 2);
    EXPECT_EQ(Floors(2), step2);

    // The opened model's steps follow its joints.
    {
        TModelDocument::TEditStep step(doc.Data());
        ASSERT_TRUE(doc.Data().Model().AddJoint({5, 0, 0}));
    }
    EXPECT_EQ(doc.Data().Steps().Step(2).Joints.Count(), 4);
}

TEST_F(ResultFilesDocument, SavedUnderAnotherNameTheModelTakesCopiesAndDiscardDeletesOnlyThem) {
    BuildTower();
    ASSERT_TRUE(Save(dir.File("tower.bwd"), false));
    ASSERT_EQ(Analyse(), AnalysisCode::Ok);
    ASSERT_TRUE(Save({}, false));
    const std::vector<float> history = History();
    const std::array<double, 2> step2 = Floors(2);

    // A write that fails makes no copies: the model keeps naming its own files.
    fs::create_directory(dir.File("blocked.bwd"));
    EXPECT_FALSE(Save(dir.File("blocked.bwd"), true));
    EXPECT_FALSE(fs::exists(dir.File("blocked.bth")));
    EXPECT_FALSE(fs::exists(dir.File("blocked.Step")));
    EXPECT_EQ(doc.Data().ResultsFile().Path(), dir.File("tower.bth"));

    ASSERT_TRUE(Save(dir.File("copy.bwd"), true));
    EXPECT_EQ(doc.Data().ResultsFile().Path(), dir.File("copy.bth"));
    ASSERT_TRUE(fs::exists(dir.File("copy.Step")));
    EXPECT_EQ(History(), history);
    EXPECT_EQ(Floors(2), step2);

    // Discarding the copy's results deletes its files and leaves the first model's.
    doc.Data().DiscardResults(ResultFamily::All, 0);
    EXPECT_FALSE(fs::exists(dir.File("copy.bth")));
    EXPECT_FALSE(fs::exists(dir.File("copy.Step")));
    EXPECT_FALSE(doc.Data().ResultsFile().InUse());
    EXPECT_FALSE(doc.Data().Steps().ResultsPresent);
    EXPECT_TRUE(fs::exists(dir.File("tower.bth")));
    EXPECT_TRUE(fs::exists(dir.File("tower.Step")));

    ASSERT_EQ(doc.ChooseFileAndRead(dir.File("tower.bwd"), false), 1);
    EXPECT_EQ(History(), history);
    EXPECT_EQ(Floors(2), step2);
}

// A model copied to another folder names the original's results file. Copied with its
// own file it takes that one; copied alone it only reads the original's. Either way
// discarding its results or analysing it again leaves the original's file as it was.
TEST_F(ResultFilesDocument, ACopiedModelNeverDeletesTheOriginalsResultsFile) {
    BuildTower();
    ASSERT_TRUE(Save(dir.File("tower.bwd"), false));
    ASSERT_EQ(Analyse(), AnalysisCode::Ok);
    ASSERT_TRUE(Save({}, false));
    const std::vector<float> history = History();
    doc.NewModel();
    const std::string original = test::FileText(dir.File("tower.bth"));
    ASSERT_FALSE(original.empty());
    fs::create_directory(dir.File("copies"));
    const std::string copy = dir.File("copies/tower.bwd"), copyResults = dir.File("copies/tower.bth");

    for (const bool withResults : {true, false}) {
        SCOPED_TRACE(withResults ? "copied with its results file" : "copied alone");
        fs::copy_file(dir.File("tower.bwd"), copy, fs::copy_options::overwrite_existing);
        if (withResults) fs::copy_file(dir.File("tower.bth"), copyResults);
        ASSERT_EQ(doc.ChooseFileAndRead(copy, false), 1);
        ASSERT_TRUE(doc.Data().ResultsFile().InUse());
        EXPECT_EQ(doc.Data().ResultsFile().Path(), withResults ? copyResults : dir.File("tower.bth"));
        EXPECT_EQ(doc.Data().ResultsFile().Owned(), withResults);
        EXPECT_EQ(History(), history);
        if (!withResults) {
            // Analysed again, the copy writes a file of its own beside itself.
            ASSERT_EQ(Analyse(), AnalysisCode::Ok);
            EXPECT_EQ(doc.Data().ResultsFile().Path(), copyResults);
            EXPECT_TRUE(test::FileText(dir.File("tower.bth")) == original) << "the original's file changed";
            EXPECT_TRUE(fs::exists(copyResults));
        }
        doc.Data().DiscardResults(ResultFamily::All, 0);
        EXPECT_FALSE(doc.Data().ResultsFile().InUse());
        EXPECT_FALSE(fs::exists(copyResults));
        EXPECT_TRUE(test::FileText(dir.File("tower.bth")) == original) << "the original's file changed";
        doc.NewModel();
    }

    // Nor does a file beside the model that holds another number of cases count as its own.
    fs::copy_file(dir.File("tower.bwd"), copy, fs::copy_options::overwrite_existing);
    TResultsFile other;
    ASSERT_TRUE(other.Create(copyResults, 3, 2));
    ASSERT_EQ(other.Finish(), 0);
    const std::string otherBytes = test::FileText(copyResults);
    ASSERT_EQ(doc.ChooseFileAndRead(copy, false), 1);
    EXPECT_EQ(doc.Data().ResultsFile().Path(), dir.File("tower.bth"));
    EXPECT_FALSE(doc.Data().ResultsFile().Owned());
    doc.Data().DiscardResults(ResultFamily::All, 0);
    EXPECT_TRUE(test::FileText(copyResults) == otherBytes) << "the other model's file changed";
    EXPECT_TRUE(test::FileText(dir.File("tower.bth")) == original) << "the original's file changed";
}

// Results read with a model whose sections the library now gives otherwise are dropped,
// those of the results files too; the files stay with the model saved with them.
TEST_F(ResultFilesDocument, ResultsOfAModelWhoseSectionsChangedAreNotTakenFromItsFiles) {
    BuildTower();
    ASSERT_TRUE(Save(dir.File("tower.bwd"), false));
    ASSERT_EQ(Analyse(), AnalysisCode::Ok);
    ASSERT_TRUE(Save({}, false));
    doc.NewModel();

    TSection& section = sections.GetGroup(1).Section(1);
    section.SetField(kPropE, 2 * SectionProperty(sections, {1, 1}, kPropE));
    ASSERT_EQ(doc.ChooseFileAndRead(dir.File("tower.bwd"), false), 1);
    EXPECT_EQ(doc.Data().Steps().Count(), 2);
    EXPECT_FALSE(doc.Data().Steps().ResultsPresent);
    EXPECT_FALSE(doc.Data().ResultsFile().InUse());
    EXPECT_EQ(doc.Data().Results().IsFamilyPresent(ResultFamily::TimeHistory), 0);
    EXPECT_EQ(doc.Data().Results().IsFamilyPresent(ResultFamily::Static), 0);
    EXPECT_TRUE(fs::exists(dir.File("tower.bth")));
    EXPECT_TRUE(fs::exists(dir.File("tower.Step")));
}

// A model saved with every kind of result reads back with all of them, both as the
// program opens it and as the verification tool reads it; the tool reads no chunk the
// program reads that it would skip.
TEST_F(ResultFilesDocument, EveryKindOfResultComesBackThroughTheProgramAndTheVerificationTool) {
    BuildTower();
    const std::string model = dir.File("tower.bwd");
    ASSERT_TRUE(Save(model, false));
    ASSERT_EQ(Analyse(2), AnalysisCode::Ok);
    ASSERT_TRUE(Save({}, false));
    ASSERT_EQ(doc.Data().Model().DynamicCaseCount, 2);
    const std::vector<double> frequencies = doc.Data().Results().modeFrequencies;
    ASSERT_EQ(frequencies.size(), 2u);
    const TResultSlot statics = doc.Data().Results().Family(ResultFamily::Static).slots.at(0);
    const TResultSlot mode2 = doc.Data().Results().Family(ResultFamily::Modes).slots.at(1);
    const std::vector<float> history = History();
    const std::array<double, 2> step2 = Floors(2);
    const double floor1 = statics.displacements[6 * 1 + kX - 1];
    ASSERT_NE(floor1, 0.0);

    doc.NewModel();
    platform.boxes.Clear();
    ASSERT_EQ(doc.ChooseFileAndRead(model, false), 1);
    EXPECT_TRUE(platform.boxes.Shown().empty()) << platform.boxes.Shown().front().text;
    EXPECT_EQ(doc.Data().Model().DynamicCaseCount, 2);
    ASSERT_TRUE(doc.Data().Results().IsFamilyPresent(ResultFamily::Static));
    ASSERT_TRUE(doc.Data().Results().IsFamilyPresent(ResultFamily::Modes));
    EXPECT_EQ(doc.Data().Results().Family(ResultFamily::Static).slots.at(0).displacements, statics.displacements);
    EXPECT_EQ(doc.Data().Results().Family(ResultFamily::Static).slots.at(0).memberActions, statics.memberActions);
    EXPECT_EQ(doc.Data().Results().Family(ResultFamily::Modes).slots.at(1).displacements, mode2.displacements);
    // Frequencies are stored as singles.
    ASSERT_EQ(doc.Data().Results().modeFrequencies.size(), 2u);
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(float(doc.Data().Results().modeFrequencies[i]), float(frequencies[i]));
    EXPECT_EQ(History(), history);
    EXPECT_EQ(doc.Data().Steps().Count(), 2);
    EXPECT_EQ(Floors(2), step2);

#ifdef BW_VERIFY_MODEL
    // The tool reads the sections the model was analysed with.
    const std::string library = dir.File("sections.slb");
    {
        TBinaryDataFile file(library);
        ASSERT_TRUE(sections.Write(file));
    }
    int status = -1;
    const std::string out =
        test::RunCommand(std::string(BW_VERIFY_MODEL) + " --library " + library + " --stored " + model, status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("Unable"), std::string::npos) << out;
    const std::vector<double> floor = test::PrintedRow(out, "disp", 2);
    ASSERT_FALSE(floor.empty()) << out;
    EXPECT_FLOAT_EQ(float(floor[0]), float(floor1)) << out;
    for (int i = 0; i < 2; ++i) {
        const std::vector<double> mode = test::PrintedRow(out, "mode", i + 1);
        ASSERT_FALSE(mode.empty()) << out;
        EXPECT_FLOAT_EQ(float(mode[0]), float(frequencies[i]));
    }
    EXPECT_NE(out.find("TIME HISTORY (cases with results 1"), std::string::npos) << out;
    EXPECT_NE(out.find("STEPS 2 results yes"), std::string::npos) << out;
#endif
}

}  // namespace
}  // namespace bw
