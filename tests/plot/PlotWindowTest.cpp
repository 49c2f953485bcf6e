// The plot window's captions, stored settings, deflected shape, overlay colours, reaction
// arrows and hover texts over the analysed portal frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/numbers/NumberFormat.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/units/UnitConversion.h"
#include "model/queries/MemberEnds.h"
#include "mechanics/along/DiagramTypes.h"
#include "results/MemberResultsSource.h"
#include "results/ResultMaxima.h"
#include "tests/analysis/ModalFixture.h"
#include "plot/DeflectedShape.h"
#include "plot/DiagramTables.h"
#include "plot/JointResults.h"
#include "plot/PlotCaptions.h"
#include "plot/PlotSettings.h"
#include "views/ColourSettings.h"
#include "views/DrawHelpers.h"
#include "views/TextRuns.h"
#include "tests/plot/PortalPlotFixture.h"

namespace bw {
namespace {

// The format the texts are written in.
constexpr TNumericsFormat kNumbers{};

using namespace test;
using Kind = TDrawOp::Kind;

class PlotWindow : public PortalPlotFixture {
protected:
    // Mode 1 of 2 Hz, holding the static case's results.
    ResultKey AddModeShape() {
        EXPECT_EQ(store.AllocateFamily(ResultFamily::Modes, 1, model.Joints.Count(), model.Members.Count()), 0);
        store.SetFamilyPresent(ResultFamily::Modes, 1);
        store.Family(ResultFamily::Modes).slots[0] = Slot(1);
        store.Family(ResultFamily::Modes).largestDisplacement = store.Family(0).largestDisplacement;
        store.modeFrequencies = {2.0};
        // The largest deflection is the static case's, whose slot the mode holds.
        TStoreMaximaTable maxima(store);
        double largest = 0.0;
        GetDiagramMaximum(maxima, {0, 0, 1}, kDeflectionDiagram, largest);
        SetDiagramMaximum(maxima, {1, 0, 1}, kDeflectionDiagram, largest);
        return {1, 0, 1};
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const TDrawOp& op : OfKind(dc.ops, Kind::Text)) texts.push_back(op.text);
        return texts;
    }
};

TEST_F(PlotWindow, CaptionsNameTheCaseAndWhatIsShown) {
    model.LoadCases.Case(1).Name = "Roof";
    EXPECT_EQ(PlotCaptionText(model, store, nullptr, {0, 0, 2}, plot, 0, kNumbers),
              "This load case has not been analyzed");
    EXPECT_EQ(PlotCaptionText(model, store, nullptr, {0, 0, 1}, plot, 0, kNumbers), "Static Case: Roof  Mz' (kN-m)");
    plot.ShownDiagramKind = kDeflectionDiagram;
    EXPECT_EQ(PlotCaptionText(model, store, nullptr, {0, 0, 1}, plot, 0, kNumbers), "Static Case: Roof  Defl. (mm)");
    const ResultKey mode = AddModeShape();
    const std::string caption = PlotCaptionText(model, store, nullptr, mode, plot, 0, kNumbers);
    const std::string tail = "Frequency " + FormatReal(2.0, kNumbers.decimals, 1) + " " + FrequencyUnitText() +
                             "  Period " + FormatReal(0.5, kNumbers.decimals, 1) + " seconds";
    ASSERT_GE(caption.size(), tail.size());
    EXPECT_EQ(caption.substr(caption.size() - tail.size()), tail);
    EXPECT_EQ(caption.rfind("Dynamic Case: ", 0), 0u) << caption;
    // A mode without a frequency has no period to divide by.
    store.modeFrequencies = {0.0};
    EXPECT_NE(PlotCaptionText(model, store, nullptr, mode, plot, 0, kNumbers).find("Period - seconds"),
              std::string::npos);
}

// A mode shape has neither actions nor reactions: with the moment diagram chosen it shows
// its deflected shape.
TEST_F(PlotWindow, ModeShapesShowTheirDeflectedShapeAndNoReactionsWhateverDiagramIsChosen) {
    flags.plotValues = 0;
    DrawPlotDiagrams(drawing, dc, view, box);
    EXPECT_FALSE(Texts().empty()) << "the static case's reaction values";
    dc.ops.clear();
    drawing.key = AddModeShape();
    ASSERT_EQ(plot.ShownDiagramKind, 1);
    Prepare();
    DrawPlotDiagrams(drawing, dc, view, box);
    EXPECT_TRUE(Texts().empty()) << "no reaction values";
    EXPECT_EQ(drawing.table->Picture(1, view.Projection()), nullptr) << "no moment diagram";
    const TgmPicture* shape = drawing.table->Picture(kDeflectionDiagram, view.Projection());
    ASSERT_NE(shape, nullptr) << "the deflected shape is drawn";
    const auto elements = OpsByElement(*shape);
    ASSERT_EQ(elements.size(), 3u);
    for (const auto& ops : elements) EXPECT_GT(Segments(ops), 0u);
}

TEST_F(PlotWindow, TheDeflectedShapeHasPrecisionPointsPerMemberAndOffsetsAsLinks) {
    plot.PlotPrecision = 7;
    const TgmPicture* picture = Recorded(kDeflectionDiagram);
    ASSERT_NE(picture, nullptr);
    auto elements = OpsByElement(*picture);
    ASSERT_EQ(elements.size(), 3u);
    for (const auto& ops : elements) EXPECT_EQ(Segments(ops), 6u) << "7 points, 6 segments";

    model.Members.At(2).SetEndOffset(1, {0.5, 0.0, 0.0});
    drawing.envelope = false;
    elements = OpsByElement(*Recorded(kDeflectionDiagram));
    EXPECT_EQ(Segments(elements[1]), 7u) << "and the link to the displaced joint";
    drawing.envelope = true;
    elements = OpsByElement(*Recorded(kDeflectionDiagram));
    EXPECT_EQ(Segments(elements[0]), 1u) << "an envelope is straight between the ends";
}

TEST_F(PlotWindow, DeflectionScaleFollowsTheFactorAndNeedsADisplacement) {
    drawing.table->SetScaleFactor(kDeflectionDiagram, -100.0);
    EXPECT_DOUBLE_EQ(DeflectedShapeScale(drawing, view), 100.0);
    plot.DiagramHeight = -plot.StandardDiagramHeight;
    EXPECT_DOUBLE_EQ(DeflectedShapeScale(drawing, view), -100.0);
    plot.DiagramHeight = plot.StandardDiagramHeight;
    drawing.table->SetScaleFactor(kDeflectionDiagram, 1.0);
    // The beam sags between its joints far more than they move: the shape is scaled to fit
    // the sag.
    const double largest = LargestDisplacement(drawing);
    EXPECT_GT(largest, 10.0 * store.Family(0).largestDisplacement);
    EXPECT_DOUBLE_EQ(largest, store.Maximum(0, 3));
    EXPECT_NEAR(DeflectedShapeScale(drawing, view) * largest, view.ScreenToModelLength(plot.DiagramHeight), 1e-9);
    store.Family(0).largestDisplacement = 0.0;
    store.SetMaximum(0, 3, 0.0);
    EXPECT_EQ(DeflectedShapeScale(drawing, view), 0.0);
}

// A mode's beam can bend between joints that hardly move: its shape is scaled to its own
// largest displacement along the members, not the joints' nor the family's (every mode's).
class PlotModeShape : public test::ModalTest {};

TEST_F(PlotModeShape, AModeIsScaledToItsOwnBendingBetweenJoints) {
    const double L = 6.0;
    Bar(L, 1, {0, 0, 0, 0, 0, 1}, false);
    AddCase();
    ASSERT_EQ(SolveModes(1), AnalysisCode::Ok);
    model.DynamicCaseCount = 1;
    ASSERT_EQ(Findmaxdisps(model, sections, store, ResultFamily::Modes), 0);
    TStoreResultsSource source{model, store};
    TModelMemberActions actions{model, sections, source};
    TPlotState plot;
    plot.PlotPrecision = 9;  // a point at mid-span
    TDisplayFlags flags;
    const TPlotDrawing drawing{model, store, actions, plot, flags, kNumbers, ResultKey{1, 0, 1}, TClipping{}};
    // Nothing translates and the ends turn by +-1: the cubic lies L/4 off the chord at mid-span.
    EXPECT_NEAR(store.Family(ResultFamily::Modes).largestDisplacement, 0.0, 1e-9);
    EXPECT_NEAR(LargestDisplacement(drawing), L / 4, 1e-6 * L);
    store.SetMaximum(ResultFamily::Modes, 3, 100.0 * L);
    EXPECT_NEAR(LargestDisplacement(drawing), L / 4, 1e-6 * L);
}

TEST_F(PlotWindow, OverlayColoursFollowTheSignedAndAbsoluteScales) {
    const TColour red{0xFFFF, 0, 0, 0}, blue{0, 0, 0xFFFF, 0}, cyan{0, 0xFFFF, 0xFFFF, 0};
    EXPECT_EQ(OverlaySegmentColour(10.0, 10.0, OverlayScale::Signed, 1.0), red);
    EXPECT_EQ(OverlaySegmentColour(-10.0, 10.0, OverlayScale::Signed, 1.0), blue);
    EXPECT_EQ(OverlaySegmentColour(-20.0, 10.0, OverlayScale::Signed, 1.0), blue) << "clamped";
    EXPECT_EQ(OverlaySegmentColour(0.0, 10.0, OverlayScale::Signed, 1.0), cyan);
    const TColour small = OverlaySegmentColour(0.1, 10.0, OverlayScale::Signed, 1.0);
    EXPECT_EQ(small.red, 0xFFFF) << "yellowish";
    EXPECT_GT(small.green, 0xF000);
    EXPECT_EQ(OverlaySegmentColour(-10.0, 10.0, OverlayScale::Absolute, 1.0), red) << "by magnitude";
    EXPECT_EQ(OverlaySegmentColour(0.0, 10.0, OverlayScale::Absolute, 1.0), blue);
    EXPECT_EQ(OverlaySegmentColour(5.0, 0.0, OverlayScale::Absolute, 1.0), blue) << "no range: the zero colour";
}

TEST_F(PlotWindow, ReactionArrowsLeaveOutValuesOfAHundredthOrLess) {
    const double reactions[6] = {0.01, -0.0101, -0.01, 0.0, 0.0, 0.0};
    double value = 0.0, size = 0.0;
    TPoint3D w;
    EXPECT_FALSE(ReactionArrowVector(drawing, 1, 1, reactions, value, w, size));
    EXPECT_FALSE(ReactionArrowVector(drawing, 1, 3, reactions, value, w, size));
    ASSERT_TRUE(ReactionArrowVector(drawing, 1, 2, reactions, value, w, size));
    EXPECT_LT(w.y, 0.0);
    EXPECT_EQ(w.x, 0.0);
    // The family's largest reaction draws half the longest member long.
    const double largest[6] = {0.0, store.Family(0).largestReactionForce, 0.0, 0.0, 0.0, 0.0};
    ASSERT_TRUE(ReactionArrowVector(drawing, 1, 2, largest, value, w, size));
    EXPECT_NEAR(w.y, 0.5 * LongestMemberLength(model), 1e-9);
}

// The window makes a drawing pass for each redraw; the longest member its arrows are sized
// against is the analysed frame's, kept with the case's table until the results change.
TEST_F(PlotWindow, ReactionArrowsFollowTheLongestMemberOfANewAnalysis) {
    const auto largestArrow = [&] {
        TPlotDrawing pass{model, store, actions, plot, flags, numbers, ResultKey{0, 0, 1}, TClipping{}};
        pass.table = ShownDiagramTable(plot, model, store, pass.key);
        EXPECT_NE(pass.table, nullptr);
        const double largest[6] = {0.0, store.Family(0).largestReactionForce, 0.0, 0.0, 0.0, 0.0};
        double value = 0.0, size = 0.0;
        TPoint3D w;
        EXPECT_TRUE(ReactionArrowVector(pass, 1, 2, largest, value, w, size));
        return std::fabs(w.y);
    };
    EXPECT_NEAR(largestArrow(), 0.5 * kSpan, 1e-9);
    EXPECT_NEAR(largestArrow(), 0.5 * kSpan, 1e-9) << "the next redraw";
    // The beam stretched to 9 m and the frame analysed again.
    for (int j : {3, 4}) model.Joints.At(j).Position.x = 9.0;
    model.ComputeMemberGeometry(true);
    ASSERT_EQ(Analyse(), 0);
    EXPECT_NEAR(largestArrow(), 0.5 * 9.0, 1e-9);
}

// The values stand upright beside the far ends of their arrows, off the columns the
// arrows run along, in the deep end of the ramp however pale a small reaction's arrow is.
TEST_F(PlotWindow, ReactionValuesStandLevelBesideTheirArrowsInTheRampsDeepColour) {
    flags.reactionShading = 1;
    DrawSupportReactions(drawing, dc, view);
    const TColour deep = NearestDeviceColour(RedRampColour(1.0, 0.0, 1.0));
    const std::vector<TDrawOp> texts = OfKind(dc.ops, Kind::Text);
    ASSERT_EQ(texts.size(), 4u) << "the thrust and the vertical reaction at both feet";
    const int feet[2] = {view.ProjectToScreen({0, 0, 0}).x, view.ProjectToScreen({kSpan, 0, 0}).x};
    int pale = 0;
    for (const TDrawOp& op : OfKind(dc.ops, Kind::Line)) pale += op.colours.foreground != deep ? 1 : 0;
    EXPECT_GT(pale, 0) << "the smaller arrows are paler";
    for (const TDrawOp& op : texts) {
        EXPECT_EQ(op.colours.foreground, deep) << op.text;
        ASSERT_TRUE(op.font);
        EXPECT_EQ(op.font->logFont.escapement, 0) << op.text << " is level";
        const int left = op.points.at(0).x, right = left + dc.GetTextWidth(op.text);
        for (const int x : feet) EXPECT_FALSE(left <= x + 1 && right >= x - 1) << op.text << " lies across a column";
    }
}

// Two equal portals, one behind the other: in the front view each foot of the first stands
// over a foot of the second. Every value is written, none over another, the second
// support's beyond the first's along the arrow: each foot carries w L / 2 = 12 kN up.
class PortalsBehindOneAnother : public PlotDrawingFixture {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        const int lc = AddCase();
        for (const double z : {0.0, 3.0}) {
            const int a = Joint(0, 4, z), b = Joint(0, 0, z), c = Joint(6, 0, z), d = Joint(6, 4, z);
            Member(b, a);
            const int beam = Member(a, d);
            Member(d, c);
            Restrain(b, {1, 1, 1, 1, 1, 0});
            Restrain(c, {1, 1, 1, 1, 1, 0});
            MemberLoad(lc, beam, 14, 0, 0, -4000.0, -4000.0);
        }
        ASSERT_EQ(Analyse(), 0);
        Show();
    }
};

TEST_F(PortalsBehindOneAnother, ReactionValuesOfSupportsInLineOverprintNone) {
    DrawSupportReactions(drawing, dc, view);
    const TTextMetrics metrics = dc.GetTextMetrics();
    std::vector<TIntRect> rects;
    int upward = 0;
    for (const TDrawOp& op : OfKind(dc.ops, Kind::Text)) {
        const TIntPoint p = op.points.at(0);
        rects.push_back({p.x, p.y - metrics.ascent, p.x + dc.GetTextWidth(op.text), p.y + metrics.descent});
        upward += op.text == JointResultText(2, 12000.0, numbers) ? 1 : 0;
    }
    ASSERT_EQ(rects.size(), 8u) << "the thrust and the vertical reaction at four feet";
    EXPECT_EQ(upward, 4);
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t k = i + 1; k < rects.size(); ++k) {
            TIntRect common;
            EXPECT_FALSE(OverlapRects(rects[i], rects[k], common)) << "values " << i << " and " << k;
        }
    // The vertical arrows point up: the second value stands above the first.
    const std::vector<TDrawOp> texts = OfKind(dc.ops, Kind::Text);
    std::vector<int> upwardBaselines;
    for (const TDrawOp& op : texts)
        if (op.text == JointResultText(2, 12000.0, numbers) && op.points[0].x < 800) upwardBaselines.push_back(op.points[0].y);
    ASSERT_EQ(upwardBaselines.size(), 2u);
    EXPECT_LT(upwardBaselines[1], upwardBaselines[0]);
}

// The window keeps the values made ready from one redraw to the next: they are written
// where and as the plain texts are, and a value that changes is made ready again.
TEST_F(PlotWindow, ReactionValuesKeptByTheWindowAreWrittenAsPlainOnes) {
    const auto written = [&] {
        std::vector<std::pair<std::string, TIntPoint>> out;
        for (const TDrawOp& op : OfKind(dc.ops, Kind::Text)) out.emplace_back(op.text, op.points.at(0));
        dc.ops.clear();
        return out;
    };
    DrawSupportReactions(drawing, dc, view);
    const auto plain = written();
    ASSERT_EQ(plain.size(), 4u);
    TTextRuns texts;
    drawing.reactionTexts = &texts;
    for (int pass = 0; pass < 2; ++pass) {
        DrawSupportReactions(drawing, dc, view);
        EXPECT_EQ(written(), plain) << "pass " << pass;
    }
    // The first support's first shown reaction, as it reads now and as it reads after a change.
    const std::string first = plain.front().first;
    const TPreparedText* kept = texts.Get(dc, 1, first);
    EXPECT_EQ(texts.Get(dc, 1, first), kept);
    const TPreparedText* changed = texts.Get(dc, 1, first + "0");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->Text(), first + "0");
}

// A mode is normalised and has no unit: its joints' labels read as the Result window's
// table reads them, where a case's are in the deflection unit.
TEST_F(PlotWindow, JointLabelsOfAModeShapeAreWrittenAsItsTableWritesThem) {
    const int b = 2;
    const double dx = Displacement(1, b, 1), dy = Displacement(1, b, 2), dz = Displacement(1, b, 3);
    DrawJointDisplacementTexts(drawing, dc, view);
    const std::vector<std::string> caseTexts = Texts();
    ASSERT_EQ(caseTexts.size(), 4u);
    EXPECT_EQ(caseTexts[b - 1], TrimTrailingZeros(FormatDeflection(dx, kNumbers), kNumbers) + "," +
                                    TrimTrailingZeros(FormatDeflection(dy, kNumbers), kNumbers) + "," +
                                    TrimTrailingZeros(FormatDeflection(dz, kNumbers), kNumbers));
    dc.ops.clear();
    drawing.key = AddModeShape();
    DrawJointDisplacementTexts(drawing, dc, view);
    const std::vector<std::string> modeTexts = Texts();
    ASSERT_EQ(modeTexts.size(), 4u);
    EXPECT_EQ(modeTexts[b - 1], FormatReal(dx, kNumbers) + "," + FormatReal(dy, kNumbers) + "," +
                                    FormatReal(dz, kNumbers));
    EXPECT_NE(modeTexts[b - 1], caseTexts[b - 1]);
}

TEST_F(PlotWindow, HoverTextsShowDisplacementsOrRotationsAndReactions) {
    EXPECT_EQ(PlotJointText(drawing, 2, "Joint 2", false), "Joint 2") << "only with Deflection shown";
    plot.ShownDiagramKind = kDeflectionDiagram;
    const std::string moves = PlotJointText(drawing, 2, "Joint 2", false);
    const double dx = Displacement(1, 2, 1);
    EXPECT_EQ(
        moves.rfind("Joint 2, dx=" + FormatDeflection(dx, kNumbers) + " " + DeflectionUnitText() + ", dy=", 0),
        0u)
        << moves;
    EXPECT_NE(moves.find(", dz="), std::string::npos);
    const std::string turns = PlotJointText(drawing, 2, "Joint 2", true);
    EXPECT_NE(turns.find(", øx=" + FormatRotation(0.0, kNumbers) + " " + RotationUnitText()), std::string::npos)
        << turns;
    EXPECT_NE(turns.find(", øz="), std::string::npos);

    flags.forceReactions = 1;
    flags.momentReactions = 1;
    const std::string reactions = ReactionHoverText(drawing, 1, "Joint 1", false);
    EXPECT_EQ(reactions, "Joint 1, Rx=" + FormatForce(Reaction(1, 1, 1), kNumbers) + " " + ForceUnitText() +
                             ", Ry=" + FormatForce(Reaction(1, 1, 2), kNumbers) + " " + ForceUnitText())
        << "no Rz or moments: a pinned base in a plane frame";
}

class PlotSettings : public PortalPlotFixture {
protected:
    // A settings file of the test's own: the tests run side by side.
    TempDir settingsFolder;
    ScopedSettingsFile settingsFile{settingsFolder.File("settings.conf")};
    const std::string kSection = "Settings\\Plot Window Test";
};

TEST_F(PlotSettings, SaveAndLoadKeepEveryValue) {
    plot.PlotPrecision = 15;
    plot.PlotLineThickness = 2;
    plot.DiagramColours[4] = {0x1200, 0x3400, 0x5600, 1};
    plot.Overlay.Set(6, nullptr);
    SavePlotSettings(plot, kSection);
    TPlotState loaded;
    LoadPlotSettings(loaded, kSection, nullptr);
    EXPECT_EQ(loaded.PlotPrecision, 15);
    EXPECT_EQ(loaded.PlotLineThickness, 2);
    EXPECT_EQ(loaded.DiagramColours[4], plot.DiagramColours[4]);
    EXPECT_EQ(loaded.Overlay.Component(), 6);
}

TEST_F(PlotSettings, ColoursNeedVersionOneAndExactlyTwoHundredBytes) {
    SavePlotSettings(plot, kSection);
    const TColour mine{0x4200, 0, 0, 0};
    struct Case {
        int version;
        std::size_t bytes;
        bool taken;
    } cases[] = {{1, 200, true}, {2, 200, false}, {1, 199, false}, {1, 201, false}};
    for (const Case& c : cases) {
        std::vector<uint8_t> block(c.bytes, 0);
        block[1] = 0x42;  // kind 1's red, low byte first
        ASSERT_TRUE(WriteProfileBinary(kSection, "Color", block.data(), block.size()));
        ASSERT_TRUE(WriteProfileInteger(kSection, "Color_Version", static_cast<int16_t>(c.version)));
        TPlotState loaded;
        loaded.DiagramColours[0] = {1, 2, 3, 0};
        LoadPlotSettings(loaded, kSection, nullptr);
        EXPECT_EQ(loaded.DiagramColours[0] == mine, c.taken) << c.version << " " << c.bytes;
    }
}

TEST_F(PlotSettings, ValuesTheWindowCannotShowKeepTheCurrentOnes) {
    ASSERT_TRUE(WriteProfileInteger(kSection, "Precision", 5));
    ASSERT_TRUE(WriteProfileInteger(kSection, "Thickness", 9));
    ASSERT_TRUE(WriteProfileInteger(kSection, "Overlay Action", 99));
    TPlotState loaded;
    LoadPlotSettings(loaded, kSection, nullptr);
    EXPECT_EQ(loaded.PlotPrecision, 7);
    EXPECT_EQ(loaded.PlotLineThickness, 3);
    EXPECT_EQ(loaded.Overlay.Component(), 0);
    DeleteProfileSection(kSection);
    LoadPlotSettings(loaded, kSection, nullptr);
    EXPECT_EQ(loaded.PlotLineThickness, 3) << "an absent value keeps the default, not 0";
    EXPECT_EQ(loaded.PlotPrecision, 7);
}

}  // namespace
}  // namespace bw
