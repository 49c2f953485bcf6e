// The model document over the real model file: New, Open, Save and Save As with their
// titles and modified flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/containers/Allocation.h"
#include "model/loads/LoadCases.h"
#include "model/records/FrameModel.h"
#include "model/steps/StepManager.h"
#include "platform/HeadlessFileDialogs.h"
#include "resources/CommandIds.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "document/BWDocument.h"
#include "document/FrameModelDocumentIO.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Drives one document, doc, through reads and writes of files on disk, with the file dialogs
// answered from a queue and the message boxes kept for checking. Each test starts from the empty
// model made in the constructor and usually calls BuildModel to get a single beam. The tests of
// failing reads and imports use that beam as a witness: its counts, its label or its saved bytes
// must come through unchanged. An answer must be queued before the call that asks for it, and
// boxes cleared before a step whose own boxes are counted.
class FrameModelDocument : public test::DocumentFixture {
protected:
    FrameModelDocument() { doc.NewModel(); }

    // Makes one member of length 6 along X between joints 1 and 2; numbering starts at 1. The
    // member gets no section, which the self-weight tests rely on, and the label gives the read
    // tests something beyond counts to compare. The modified flag is raised so that a later false
    // must come from the call under test.
    void BuildModel() {
        doc.Data().Model().AddJoint({0, 0, 0});
        doc.Data().Model().AddJoint({6, 0, 0});
        doc.Data().Model().AddMember(1, 2);
        doc.Data().Model().Joints.At(2).Label = "Tip";
        doc.SetModified(true);
        ModelBuilt();
    }
};

TEST_F(FrameModelDocument, ANewModelIsEmptyUntitledAndUnmodified) {
    BuildModel();
    doc.NewModel();
    EXPECT_EQ(doc.Data().Model().Joints.Count(), 0);
    // Empty still means one load case, so tests that add a case take its number from n instead of
    // assuming 1.
    EXPECT_EQ(doc.Data().Model().LoadCases.Count(), 1);
    EXPECT_TRUE(doc.GetTitle().empty());
    EXPECT_FALSE(doc.GetModifiedFlag());
    EXPECT_TRUE(sections.HasFrameGroup());
}

TEST_F(FrameModelDocument, SaveAsksForANameOnceAndOpenBringsTheModelBack) {
    BuildModel();
    const std::string path = dir.File("beam.bwd");
    // Only one answer is queued, for the first save; the request count below shows that the second
    // save did not ask again.
    dialogs.QueueChoice(path);
    bool cancelled = false;
    ASSERT_EQ(doc.SaveFrameAs(false, cancelled), 1);
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].title, "Save frame as");
    EXPECT_EQ(doc.GetTitle(), "beam.bwd");
    EXPECT_FALSE(doc.GetModifiedFlag());

    // A named model is saved without asking.
    doc.SetModified(true);
    ASSERT_EQ(doc.SaveFrameAs(false, cancelled), 1);
    EXPECT_EQ(dialogs.Requests().size(), 1u);

    // Emptying the model first means that the joints, member and label checked below can only have
    // come from the file.
    doc.NewModel();
    ASSERT_EQ(doc.ChooseFileAndRead(path, false), 1);
    ASSERT_EQ(doc.Data().Model().Joints.Count(), 2);
    ASSERT_EQ(doc.Data().Model().Members.Count(), 1);
    EXPECT_EQ(doc.Data().Model().Joints.At(2).Label, "Tip");
    EXPECT_EQ(doc.Data().Model().Joints.At(1).ConnectedMembers.Count, 1) << "adjacency rebuilt after the read";
    EXPECT_EQ(doc.GetTitle(), "beam.bwd");
    EXPECT_FALSE(doc.GetModifiedFlag());
    // The 6.0 is the x of joint 2, the far end of the beam.
    EXPECT_EQ(doc.Data().Extents()[3], 6.0);
}

TEST_F(FrameModelDocument, SavingWithoutStaticResultsMakesTheSelfWeightLoadsAgain) {
    BuildModel();
    TFrameModel& model = doc.Data().Model();
    int n = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::SelfWeight, n), 0);
    bool cancelled = false;
    // One answer serves both passes: the first save names the document and the second writes under
    // that name.
    dialogs.QueueChoice(dir.File("weight.bwd"));
    // While static results are held, the loads they were found for stay.
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        // The single load is a marker. It is still counted if saving leaves the case alone, and it
        // is gone if the case is made again.
        ASSERT_EQ(model.LoadCases.Case(n).SetMemberLoadCount(1), 0);
        doc.Data().Results().SetFamilyPresent(ResultFamily::Static, held ? 1 : 0);
        ASSERT_EQ(doc.SaveFrameAs(false, cancelled), 1);
        // The member has no section: made again, the case holds no load.
        EXPECT_EQ(model.LoadCases.Case(n).MemberLoads.Count(), held ? 1 : 0);
    }
}

TEST_F(FrameModelDocument, ExportingWithoutStaticResultsMakesTheSelfWeightLoadsAgain) {
    BuildModel();
    TFrameModel& model = doc.Data().Model();
    int n = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::SelfWeight, n), 0);
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        ASSERT_EQ(model.LoadCases.Case(n).SetMemberLoadCount(1), 0);
        doc.Data().Results().SetFamilyPresent(ResultFamily::Static, held ? 1 : 0);
        // Unlike a save under a known name, each export takes its own answer, so every pass queues
        // a different file.
        dialogs.QueueChoice(dir.File(held ? "held.txt" : "made.txt"));
        doc.ExportModel(ExchangeFormat::TextModel);
        // The call above has its outcome checked only through the file, which shows that the
        // export ran and did not stop at the dialog.
        ASSERT_TRUE(std::filesystem::exists(dir.File(held ? "held.txt" : "made.txt")));
        EXPECT_EQ(model.LoadCases.Case(n).MemberLoads.Count(), held ? 1 : 0);
    }
}

// Two beams whose ends meet only by place: the import warns, and the verification tool
// says of the same file what the Analyse command asks.
TEST_F(FrameModelDocument, AnImportWarnsOfJointsThatMeetOnlyByPlace) {
    // This reference is used again after NewModel and ReadFile, so the document has to refill the
    // same model object and not replace it.
    TFrameModel& model = doc.Data().Model();
    // Joints 2 and 3 both lie at x = 3, but the first beam ends at joint 2 and the second starts
    // at joint 3, so the beams share no joint.
    for (const double x : {0.0, 3.0, 3.0, 6.0}) model.AddJoint({x, 0, 0});
    model.AddMember(1, 2);
    model.AddMember(3, 4);
    ModelBuilt();
    const std::string path = dir.File("apart.txt");
    dialogs.QueueChoice(path);
    doc.ExportModel(ExchangeFormat::TextModel);
    ASSERT_TRUE(std::filesystem::exists(path));
    doc.NewModel();
    // Boxes from the earlier steps are dropped, so that the one counted below belongs to the read.
    platform.boxes.Clear();
    ASSERT_EQ(doc.ReadFile(TPathName(path).GetFileTypeCode(), path), 1);
    ASSERT_EQ(platform.ShownTexts().size(), 1u);
    EXPECT_EQ(platform.ShownTexts()[0], "Joints 2 and 3 are at the same position");
#ifdef BW_VERIFY_MODEL
    // Starting at -1 keeps status from looking like a normal exit before the command has run. This
    // part is built only when the tool's path is defined.
    int status = -1;
    const std::string out = test::RunCommand(std::string(BW_VERIFY_MODEL) + " " + path, status);
    EXPECT_NE(out.find("CHECK Joints 2 and 3 are at the same position\n"), std::string::npos) << out;
#endif
    // Apart, the same beams open without a word.
    model.Joints.At(3).Position = {4.5, 0, 0};
    const std::string joined = dir.File("joined.txt");
    dialogs.QueueChoice(joined);
    doc.ExportModel(ExchangeFormat::TextModel);
    platform.boxes.Clear();
    ASSERT_EQ(doc.ReadFile(TPathName(joined).GetFileTypeCode(), joined), 1);
    EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{});
    // All four joints must come back, so the silence is that of a complete read.
    EXPECT_EQ(model.Joints.Count(), 4);
}

TEST_F(FrameModelDocument, SaveAsRenamesTheDocumentOnlyWhenWritten) {
    BuildModel();
    dialogs.QueueChoice(dir.File("first.bwd"));
    bool cancelled = false;
    ASSERT_EQ(doc.SaveFrameAs(true, cancelled), 1);
    dialogs.QueueChoice(dir.File("second.bwd"));
    ASSERT_EQ(doc.SaveFrameAs(true, cancelled), 1);
    EXPECT_EQ(doc.GetTitle(), "second.bwd");
    // A folder that does not exist cannot take the file: the name stays.
    doc.SetModified(true);
    // The dialog does return a path here; it is the write that fails.
    dialogs.QueueChoice(dir.File("missing/third.bwd"));
    EXPECT_EQ(doc.SaveFrameAs(true, cancelled), 0);
    // A failed write is reported through the same flag as a cancelled dialog, so callers see that
    // nothing was saved.
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(doc.GetTitle(), "second.bwd");
    EXPECT_TRUE(doc.GetModifiedFlag());
}

TEST_F(FrameModelDocument, AFileThatCannotBeReadLeavesTheModelItsNameAndStateAsTheyWere) {
    BuildModel();
    // Saving first gives the document a name, so the test can tell a kept title from an empty one.
    dialogs.QueueChoice(dir.File("kept.bwd"));
    bool cancelled = false;
    ASSERT_EQ(doc.SaveFrameAs(true, cancelled), 1);
    doc.SetModified(true);
    const std::string path = dir.File("junk.bwd");
    std::ofstream(path) << "not a model at all, just some text that is long enough";
    EXPECT_EQ(doc.ChooseFileAndRead(path, false), 0);
    EXPECT_EQ(doc.Data().Model().Joints.Count(), 2);
    EXPECT_EQ(doc.Data().Model().Joints.At(2).Label, "Tip");
    EXPECT_EQ(doc.GetTitle(), "kept.bwd");
    EXPECT_TRUE(doc.GetModifiedFlag());
    ASSERT_FALSE(platform.boxes.Shown().empty());
    EXPECT_EQ(platform.boxes.Shown().back().text, "This is not a Braceworks file");
}

TEST_F(FrameModelDocument, AFileThatFailsHalfWayLeavesTheProgramsModelAsItWas) {
    BuildModel();
    const std::string path = dir.File("cut.bwd");
    ASSERT_EQ(doc.ModelIO().Write(path), 1);
    // Cutting 60 bytes off the end leaves the start as written, so the read gets past the point
    // where plain text is turned away and fails later.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 60);
    EXPECT_EQ(doc.ModelIO().Read(path, MakeTypeCode("BW3D")), 0);
    EXPECT_EQ(doc.Data().Model().Joints.Count(), 2);
    EXPECT_EQ(doc.Data().Model().Joints.At(2).Label, "Tip");
}

TEST_F(FrameModelDocument, DamagedFilesLeaveTheProgramsModelAndStepsAsTheyWere) {
    // Read as the program reads: its results, time-history index and steps registered.
    BuildModel();
    // Two levels up from the data directory and down again: a/b/data gives a/model/data.
    const std::filesystem::path fixtures =
        std::filesystem::path(BW_TEST_DATA_DIR).parent_path().parent_path() / "model" / "data";
    for (const char* name : {"member-end-1e8.bwd", "member-end-1e8-results.bwd", "steps-2147483647.bwd",
                             "joint-x-nan.bwd", "joint-y-infinite.bwd", "load-magnitude-nan.bwd"}) {
        SCOPED_TRACE(name);
        // The same beam serves for all the files, so harm done by one would show in the next
        // passes too; only the boxes start afresh, to count exactly one per file.
        platform.boxes.Clear();
        EXPECT_EQ(doc.ModelIO().Read((fixtures / name).string(), MakeTypeCode("BW3D")), 0);
        EXPECT_EQ(platform.boxes.Shown().size(), 1u);
        ASSERT_EQ(doc.Data().Model().Joints.Count(), 2);
        EXPECT_EQ(doc.Data().Model().Joints.At(2).Label, "Tip");
        EXPECT_EQ(doc.Data().Model().Members.Count(), 1);
        EXPECT_EQ(doc.Data().Steps().Count(), 0);
    }
}

TEST_F(FrameModelDocument, OnlyAModelThatOpenedOrWasSavedGoesOnTheRecentFileList) {
    plat::HeadlessRecentFiles recent;
    // Puts this list in place of the recent file service until the test ends.
    plat::ScopedService<plat::RecentFiles> recentScope(recent);
    BuildModel();
    const std::string good = dir.File("good.bwd"), junk = dir.File("junk.bwd"), cut = dir.File("cut.bwd");
    ASSERT_EQ(doc.ModelIO().Write(good), 1);
    EXPECT_TRUE(recent.Entries().empty()) << "writing bytes is not saving the document";
    std::filesystem::copy_file(good, cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 60);
    std::ofstream(junk) << "not a model at all, just some text that is long enough";
    for (const std::string& bad : {junk, cut}) {
        EXPECT_EQ(doc.ChooseFileAndRead(bad, false), 0) << bad;
        EXPECT_TRUE(recent.Entries().empty()) << bad;
    }
    ASSERT_EQ(doc.ChooseFileAndRead(good, false), 1);
    EXPECT_EQ(recent.Entries(), std::vector<std::string>{good});
    dialogs.QueueChoice(dir.File("copy.bwd"));
    bool cancelled = false;
    ASSERT_EQ(doc.SaveFrameAs(true, cancelled), 1);
    // The newest entry comes first: the saved copy goes ahead of the file opened before it.
    EXPECT_EQ(recent.Entries(), (std::vector<std::string>{dir.File("copy.bwd"), good}));
}

TEST_F(FrameModelDocument, AModelOfMoreThanFiftyStaticCasesCannotBeSaved) {
    BuildModel();
    // Cases beyond the editing limit can only come from elsewhere, e.g. an import.
    doc.Data().Model().LoadCases.Cases.SetCount(51);
    EXPECT_FALSE(doc.CanSave());
    bool cancelled = false;
    dialogs.QueueChoice(dir.File("big.bwd"));
    EXPECT_EQ(doc.SaveFrameAs(true, cancelled), 0);
    // The refusal comes before the dialog, so the queued answer is never used.
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(FrameModelDocument, AnImportedStructureIsMergedAtItsOffsetOrRefusedOnTopOfItself) {
    BuildModel();
    const std::string path = dir.File("part.bwd");
    ASSERT_EQ(doc.ModelIO().Write(path), 1);
    // With no offset the copy would lie exactly on the beam it was written from.
    EXPECT_EQ(doc.ModelIO().ImportStructure(path, {0, 0, 0}, true), 0);
    EXPECT_EQ(platform.boxes.Shown().back().text, "You can not copy members on top of existing members");
    EXPECT_EQ(doc.Data().Model().Members.Count(), 1);
    // Moved by 6, the part's first joint lands on joint 2 and is joined to it: 2 + 2 - 1 = 3
    // joints, with both members meeting at joint 2.
    ASSERT_EQ(doc.ModelIO().ImportStructure(path, {6, 0, 0}, true), 1);
    EXPECT_EQ(doc.Data().Model().Joints.Count(), 3);
    EXPECT_EQ(doc.Data().Model().Members.Count(), 2);
    EXPECT_EQ(doc.Data().Model().Joints.At(2).ConnectedMembers.Count, 2);
    // One step of its own, which Undo takes back.
    EXPECT_EQ(doc.Data().UndoStack().UndoMenuText(), "&Undo (Add Substructure)\tCtrl+Z");
    ASSERT_TRUE(doc.Data().UndoEdit());
    EXPECT_EQ(doc.Data().Model().Members.Count(), 1);
}

TEST_F(FrameModelDocument, AnImportedStructureThatRunsOutOfMemoryLeavesTheModelAsItWas) {
    BuildModel();
    const std::string part = dir.File("part.bwd"), before = dir.File("before.bwd"), after = dir.File("after.bwd");
    ASSERT_EQ(doc.ModelIO().Write(part), 1);
    ASSERT_EQ(doc.ModelIO().Write(before), 1);
    int merged = 0;
    // Each pass lets one more allocation through, so the import is made to fail at each point in
    // turn until it succeeds. The limit only ends the loop if it never does, and the check after
    // the loop then fails.
    for (int allowed = 0; allowed < 10000 && !merged; ++allowed) {
        {
            // The inner block ends the forced failure before the model is written out for
            // comparison, since that write needs memory of its own.
            ScopedAllocationFailure failAfter(allowed);
            // Raised by 3 in Y, the part touches no joint of the beam, so neither overlap nor
            // joining plays a role.
            merged = doc.ModelIO().ImportStructure(part, {0, 3, 0}, true);
        }
        if (merged) break;
        ASSERT_EQ(doc.ModelIO().Write(after), 1);
        // Comparing whole files catches a change in anything the model file holds, not just in the
        // counts.
        ASSERT_EQ(test::FileText(after), test::FileText(before)) << "after " << allowed << " allocations";
    }
    ASSERT_EQ(merged, 1);
    EXPECT_EQ(doc.Data().Model().Members.Count(), 2);
}

}  // namespace
}  // namespace bw
