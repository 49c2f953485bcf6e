// The sample models of examples/, opened as the program opens a file (through the model
// document, with the shipped section library) and analysed as the Analyse command runs
// the analyses: in each direction the reactions carry the loads, which are worked out
// here from the models' descriptions and the section tables, not taken from the files.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "analysis/RunAnalysis.h"
#include "model/queries/PlaneFrame.h"
#include "results/ResultsStore.h"
#include "results/ResultsFile.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/loads/AnalysisRequest.h"
#include "model/loads/LoadLibrary.h"
#include "model/records/FrameModel.h"
#include "platform/HeadlessFileDialogs.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "document/BWDocument.h"
#include "document/DocumentServices.h"
#include "document/FrameModelDocumentIO.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/TestSections.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

constexpr double kGravity = 9.806658848;
constexpr int kX = 0, kY = 1, kZ = 2;

// Mass per length (kg/m) of the sections the examples use, as the section tables give it.
const std::map<std::string, double>& TabulatedMass() {
    static const std::map<std::string, double> masses{
        {"460UB67.1", 67.1},        {"310UC96.8", 96.8},       {"250UC72.9", 72.9},
        {"360UB50.7", 50.7},        {"310UB40.4", 40.4},       {"76.1x3.6CHS", 6.43665},
        {"89x89x5.0SHS", 12.5139},  {"75x75x4.0SHS", 8.48618}, {"75x75x6EA", 6.89026}};
    return masses;
}

class Examples : public test::DocumentFixture {
protected:
    Examples() {
        ClearSectionsLibrary(sections);
        test::ReadShippedSections(sections);
        doc.NewModel();
    }
    // Opens a copy of the example, so that the results files of a run stay out of the
    // source tree.
    void Open(const std::string& name) {
        ASSERT_TRUE(platform.boxes.Shown().empty()) << "the shipped section library was found";
        std::error_code error;
        for (const fs::directory_entry& e : fs::directory_iterator(BW_EXAMPLES_DIR))
            fs::copy_file(e.path(), dir.path() / e.path().filename(), error);
        ASSERT_EQ(doc.ChooseFileAndRead(dir.File(name), false), 1);
        for (const plat::MessageRequest& box : platform.boxes.Shown()) ADD_FAILURE() << box.text;
        ASSERT_GT(doc.Data().Model().Members.Count(), 0);
        for (int m = 1; m <= doc.Data().Model().Members.Count(); ++m)
            ASSERT_EQ(TabulatedMass().count(SectionName(sections, doc.Data().Model().Members.At(m).Section)), 1u)
                << "member " << m;
    }

    // The run the Analyse command makes after its dialogs: a plane frame when the model and
    // its loads lie in the XY plane, the result files beside the model.
    void Analyse(const TAnalysisRequest& request) {
        TAnalysisRun run;
        run.showMessages = false;
        run.planeFrame = IsPlanarModel(doc.Data().Model()) && IsPlanarLoading(doc.Data().Model()) &&
                         IsPlanarTimeHistory(doc.Data().Model());
        run.timeHistoryPath = TimeHistoryResultsPath(doc.GetPathName());
        run.resultsFile = &doc.Data().ResultsFile();
        run.loadLibrary = &doc.Data().LoadLibrary();
        ASSERT_EQ(RunAnalysis(doc.Data().Model(), sections, doc.Data().Results(), run, request), AnalysisCode::Ok)
            << run.message;
    }
    static TAnalysisRequest Linear() {
        TAnalysisRequest request;
        request.NonlinearCases.fill(0);
        return request;
    }

    const TResultSlot& Slot(int family, int c) const { return doc.Data().Results().Family(family).slots.at(c - 1); }
    double Reaction(int family, int c, int j, int k) { return Slot(family, c).reactions[6 * (j - 1) + k]; }
    double Action(int family, int c, int m, int k) { return Slot(family, c).memberActions[12 * (m - 1) + k - 1]; }

    // The reactions of the slot in x, y and z against the applied load (newtons): equal and
    // opposite, to the single precision they are kept in.
    static void ExpectBalance(const TResultSlot& slot, const std::array<double, 3>& applied) {
        const double scale = std::max({std::fabs(applied[0]), std::fabs(applied[1]), std::fabs(applied[2]), 1.0});
        for (int k = 0; k < 3; ++k) {
            double sum = 0.0;
            for (std::size_t j = 0; 6 * j + k < slot.reactions.size(); j += 1) sum += slot.reactions[6 * j + k];
            EXPECT_NEAR(sum, -applied[k], 2e-6 * scale) << "direction " << k;
            EXPECT_NEAR(slot.reactionTotals[k], -applied[k], 2e-6 * scale) << "direction " << k;
        }
    }

    // The reactions of the last increment of time-history case c: `x` along X, none along
    // Y and Z (to 0.2 % of x: what is left of the motion after 10 s).
    ::testing::AssertionResult LastIncrementCarries(int c, double x) {
        TResultsFile& file = doc.Data().ResultsFile();
        if (!file.Open(doc.Data().Model().Joints.Count(), doc.Data().Model().Members.Count()) || !file.HasCase(c))
            return ::testing::AssertionFailure() << "no results of case " << c;
        const int last = file.Entry(c).incrementCount;
        const bool read = file.ReadIncrement(c, {last, 0}, doc.Data().Results());
        file.Close();
        if (!read || last != doc.Data().Model().TimeHistoryCases.Case(c).StepCount)
            return ::testing::AssertionFailure() << "case " << c << " stopped at increment " << last;
        const std::array<float, 6>& totals = doc.Data().Results().SlotFor(ResultKey{2, 3, c})->reactionTotals;
        const double tolerance = 2e-3 * std::fabs(x);
        if (std::fabs(totals[0] - x) > tolerance || std::fabs(totals[1]) > tolerance || totals[2] != 0.0f)
            return ::testing::AssertionFailure() << "case " << c << " reactions " << totals[0] << ", " << totals[1]
                                                 << ", " << totals[2] << " against " << x << " along X";
        return ::testing::AssertionSuccess();
    }

    // The model's weight from the tabulated masses per length (N, downwards).
    double Weight() {
        double w = 0.0;
        for (int m = 1; m <= doc.Data().Model().Members.Count(); ++m)
            w += TabulatedMass().at(SectionName(sections, doc.Data().Model().Members.At(m).Section)) *
                Length3(MemberGeometry(doc.Data().Model(), m).Vector());
        return kGravity * w;
    }
};

TEST_F(Examples, PortalCarriesItsRoofAndSideLoads) {
    Open("portal.bwd");
    ASSERT_EQ(doc.Data().Model().LoadCases.Count(), 2);
    Analyse(Linear());
    const double q = 4e3, L = 12.0, h = 5.0, H = 10e3;
    ExpectBalance(Slot(ResultFamily::Static, 1), {0, -q * L, 0});
    ExpectBalance(Slot(ResultFamily::Static, 2), {H, 0, 0});
    // Joints 1 and 4 are the bases; by symmetry each carries half the roof load.
    for (int base : {1, 4}) EXPECT_NEAR(Reaction(ResultFamily::Static, 1, base, kY), q * L / 2, 1e-5 * q * L);
    // Under the roof load the knees turn by theta and spread by u each, the beam shortening
    // by 2u (slope deflection with the beam's axial strain): at a knee
    //   (12 EIc / h^3 + 2 EAb / L) u - 6 EIc / h^2 theta = 0
    //   -6 EIc / h^2 u + (4 EIc / h + 2 EIb / L) theta = -q L^2 / 12
    // and the bases push inwards by the beam's force, -2 EAb / L u.
    // The tabulated Ix of the 310UC96.8 columns and the 460UB67.1 beam, and the beam's area.
    const double E = 200e9, Ic = 223e-6, Ib = 296e-6, Ab = 8550e-6;
    const double k11 = 12 * E * Ic / (h * h * h) + 2 * E * Ab / L, k12 = -6 * E * Ic / (h * h);
    const double k22 = 4 * E * Ic / h + 2 * E * Ib / L, fixedEnd = q * L * L / 12;
    const double u = k12 * fixedEnd / (k11 * k22 - k12 * k12);
    const double thrust = -2 * E * Ab / L * u;  // 11.21 kN; 11.28 kN for an inextensible beam
    EXPECT_NEAR(Reaction(ResultFamily::Static, 1, 1, kX), thrust, 1e-5 * thrust);
    EXPECT_NEAR(Reaction(ResultFamily::Static, 1, 4, kX), -thrust, 1e-5 * thrust);
}

TEST_F(Examples, BuildingCarriesSelfWeightFloorWindAndTheirCombination) {
    Open("building.bwd");
    ASSERT_EQ(doc.Data().Model().LoadCases.Count(), 4);
    EXPECT_EQ(doc.Data().Model().LoadCases.Case(1).CaseType, CaseType::SelfWeight);
    EXPECT_EQ(doc.Data().Model().LoadCases.Case(4).CaseType, CaseType::Factored);
    Analyse(Linear());
    // Floor: four 6 m beams at 7.5 kN/m and four roof beams at 1.25 kN/m. Wind: four
    // windward columns at 2.25 kN/m and four leeward at 1.25 kN/m, 3.6 m each.
    const double weight = Weight(), floor = 4 * 6.0 * 7.5e3 + 4 * 6.0 * 1.25e3, wind = 4 * 3.6 * (2.25e3 + 1.25e3);
    EXPECT_NEAR(weight, kGravity * (12 * 3.6 * 72.9 + 8 * 6 * 50.7 + 6 * 5 * 40.4 +
                                    6.43665 * (4 * std::hypot(6.0, 3.6) + 4 * std::hypot(5.0, 3.6))),
                1e-7 * weight);
    ExpectBalance(Slot(ResultFamily::Static, 1), {0, -weight, 0});
    ExpectBalance(Slot(ResultFamily::Static, 2), {0, -floor, 0});
    ExpectBalance(Slot(ResultFamily::Static, 3), {wind, 0, 0});
    ExpectBalance(Slot(ResultFamily::Static, 4), {wind, -1.2 * weight - 0.4 * floor, 0});
}

TEST_F(Examples, TrussDiagonalsInCompressionGoSlackAndTheTautOnesCarryThePanelShear) {
    Open("truss.bwd");
    const double P = 20e3, total = 4 * P;
    Analyse(Linear());
    ExpectBalance(Slot(ResultFamily::Static, 1), {0, -total, 0});

    // The nonlinear analysis as the Nonlinear Analysis dialog sets it up: tension- and
    // compression-only members on, P-delta off.
    TAnalysisRequest request = Linear();
    request.LinearStatic = 0;
    request.NonlinearStatic = 1;
    request.NonlinearCase(1) = 1;
    request.NonlinearSettings.SetTensionOnly(1);
    request.NonlinearSettings.SetCompressionOnly(1);
    request.NonlinearSettings.SetMemberPDelta(0);
    request.NonlinearSettings.SetFramePDelta(0);
    Analyse(request);
    ExpectBalance(Slot(ResultFamily::Nonlinear, 1), {0, -total, 0});
    // With one diagonal per panel the pin-jointed truss is statically determinate: the
    // panel shears are 30 and 10 kN from either end, and the taut diagonal (3 m by 2 m)
    // carries V / sin, sin = 2 / sqrt(13). Panel i has members 14 + 2 (i - 1) (top left to
    // bottom right) and the one after it (bottom left to top right).
    const double shear[4] = {30e3, 10e3, -10e3, -30e3};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const int falling = 14 + 2 * (i - 1), rising = falling + 1;
        const double V = shear[i - 1];
        const int taut = V > 0 ? falling : rising, slack = V > 0 ? rising : falling;
        const double T = std::fabs(V) * std::sqrt(13.0) / 2;
        EXPECT_NEAR(Action(ResultFamily::Nonlinear, 1, taut, 1), -T, 1e-5 * T);  // tension
        EXPECT_NEAR(Action(ResultFamily::Nonlinear, 1, taut, 7), T, 1e-5 * T);
        EXPECT_EQ(Action(ResultFamily::Nonlinear, 1, slack, 1), 0.0);
    }
}

TEST_F(Examples, MassedFrameComesToRestUnderTheGustAndTheHeldGroundAcceleration) {
    Open("frame-with-masses.bwd");
    ASSERT_EQ(doc.Data().LoadLibrary().Replace(false, dir.File("frame-with-masses.llb"), doc.Data().Model()), 1);
    ASSERT_EQ(doc.Data().Model().TimeHistoryCases.Count(), 2);
    TAnalysisRequest request = Linear();
    request.Dynamic = 1;
    request.ModeCount = 4;
    request.TimeHistory = 1;
    Analyse(request);
    const double side = 2 * 10e3;
    ExpectBalance(Slot(ResultFamily::Static, 1), {side, 0, 0});
    ASSERT_EQ(doc.Data().Results().modeFrequencies.size(), 4u);

    // After 10 s at 5 % damping the frame stands still: the gust's 2 x 10 kN is carried by
    // the supports.
    EXPECT_TRUE(LastIncrementCarries(1, -side));
    // Under the held ground acceleration the supports push the whole mass along with the
    // ground: the floor masses and the members' own (tabulated masses per length), with
    // the consistent mass and lumped at the joints alike.
    const double members = 4 * 3.5 * 96.8 + 2 * 7.0 * 67.1;
    const double carried = (2 * 10500.0 + 2 * 6000.0 + members) * 0.1 * 9.81;
    EXPECT_TRUE(LastIncrementCarries(2, carried));
    request.MassMatrixType = MassMatrix::Lumped;
    Analyse(request);
    EXPECT_TRUE(LastIncrementCarries(2, carried));
}

}  // namespace
}  // namespace bw
