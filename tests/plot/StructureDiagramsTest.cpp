// The structure diagrams, the picture cache and the joint results of the plot window over
// the analysed portal frame, checked against the closed-form portal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "controls/BusyState.h"
#include "graphics/DrawScopes.h"
#include "mechanics/results/ResultQuantities.h"
#include "plot/DiagramTables.h"
#include "plot/StructureDiagrams.h"
#include "tests/plot/PortalPlotFixture.h"

namespace bw {
namespace {

using namespace test;
using Kind = TDrawOp::Kind;

class StructureDiagrams : public PortalPlotFixture {};

TEST_F(StructureDiagrams, TheLargestMomentLabelIsThePortalsMidspanMoment) {
    ASSERT_NE(Recorded(1), nullptr);
    const auto& labels = drawing.table->Labels(1);
    ASSERT_FALSE(labels.empty());
    double largest = 0.0;
    for (const TDiagramLabel& label : labels) largest = std::max(largest, std::fabs(double{label.value}));
    EXPECT_TRUE(Near(largest, MidspanMoment(), 2e-3));
    // Knees, the ends and the mid-span peak of the beam are labelled.
    int knees = 0;
    for (const TDiagramLabel& label : labels) knees += Near(std::fabs(label.value), KneeMoment(), 2e-3) ? 1 : 0;
    EXPECT_EQ(knees, 4) << "each knee at the column top and the beam end";

    // Drawn at the zoom of the window, the label reads the value in kN-m.
    flags.plotValues = 1;
    TPictureMapping mapping;
    ASSERT_TRUE(CachedPictureMapping(drawing, view, 1, mapping));
    DrawValueLabels(drawing, dc, 1, view.Projection(), mapping);
    std::vector<std::string> texts;
    for (const TDrawOp& op : OfKind(dc.ops, Kind::Text)) texts.push_back(op.text);
    const std::string expected = FormatReal(MidspanMoment() / 1000.0, 3, 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

// From the axis end through each station and back to the other axis end: an unloaded
// column's four stations make five segments. The beam's moment under its load over the
// whole span is a parabola, drawn in 20 chords at the default precision (each misses the
// curve by 1/400 of its rise) and 26 at the highest (27 stations, 25 inside).
TEST_F(StructureDiagrams, AnUnloadedMemberHasFourStationsALoadedOneEnoughForItsCurve) {
    struct Case {
        int precision;
        std::size_t inside;  // stations strictly between the beam's end pairs
    };
    for (const Case c : {Case{7, 19}, Case{27, 25}}) {
        SCOPED_TRACE(c.precision);
        plot.PlotPrecision = c.precision;
        drawing.table->ClearKind(1, view.Projection(), false);
        const TgmPicture* picture = Recorded(1);
        ASSERT_NE(picture, nullptr);
        const auto elements = OpsByElement(*picture);
        ASSERT_EQ(elements.size(), 3u);
        EXPECT_EQ(Segments(elements[0]), 5u);
        EXPECT_EQ(Segments(elements[2]), 5u);
        EXPECT_EQ(Segments(elements[1]), 5u + c.inside);
        // The area under each diagram is shaded.
        EXPECT_EQ(OfKind(elements[0], Kind::FillPolygon).size(), 1u);
    }
}

TEST_F(StructureDiagrams, LabelsFallOnTheClassifiedStations) {
    struct Case {
        std::vector<double> values;
        std::vector<int> classes;
        std::vector<bool> labelled;
    };
    const Case cases[] = {
        // Rising to a peak and falling: the ends and the peak.
        {{0, 1, 2, 1, 0}, {7 /*first: p = c*/, 8, 3, 9, 6}, {true, false, true, false, true}},
        // A valley.
        {{2, 1, 2}, {5, 2, 4}, {true, true, true}},
        // Constant: only the last, drawn at the middle.
        {{3, 3, 3, 3}, {10, 10, 10, 10}, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.values.size());
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(ClassifyStation(k, c.values), c.classes[k - 1]) << "station " << k;
            EXPECT_EQ(IsLabelledStation(k, n, ClassifyStation(k, c.values), false), c.labelled[k - 1]) << k;
            EXPECT_FALSE(IsLabelledStation(k, n, ClassifyStation(k, c.values), true)) << "never while animating";
        }
    }
    EXPECT_EQ(CompareDiagramValues(1.0, 1.0009), 1);
    EXPECT_EQ(CompareDiagramValues(1.001, 0.0), 2);
    EXPECT_EQ(CompareDiagramValues(0.0, 1.0), 0);
}

TEST_F(StructureDiagrams, AConstantDiagramIsLabelledOnceAtTheMiddle) {
    // Beam axial force is the constant thrust: one label at the middle of the beam.
    ASSERT_NE(Recorded(5), nullptr);
    const auto& labels = drawing.table->Labels(5);
    int beam = 0;
    for (const TDiagramLabel& label : labels) beam += label.number == 2 ? 1 : 0;
    EXPECT_EQ(beam, 1);
    const auto& points = drawing.table->Points(5, kFrontView);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i].number == 2) {
            const TIntPoint axis{points[i].a, points[i].b};
            EXPECT_NEAR(axis.x, 6000, 2) << "the middle of the beam in the 12000-unit picture";
        }
}

TEST_F(StructureDiagrams, AxialLabelsReadCompressionForPositiveUnlessTensionPositive) {
    ASSERT_NE(Recorded(5), nullptr);
    flags.plotValues = 1;
    TPictureMapping mapping;
    ASSERT_TRUE(CachedPictureMapping(drawing, view, 5, mapping));
    auto lettersAfterValues = [&] {
        dc.ops.clear();
        DrawValueLabels(drawing, dc, 5, kFrontView, mapping);
        std::string letters;
        for (const TDrawOp& op : OfKind(dc.ops, Kind::Text))
            if (op.text == "C" || op.text == "T") letters += op.text;
        return letters;
    };
    // The columns and the beam are in compression; compression shows positive.
    const std::string usual = lettersAfterValues();
    ASSERT_FALSE(usual.empty());
    EXPECT_EQ(usual, std::string(usual.size(), 'C'));
    ResultDisplayPreferences().tensionPositive = 1;
    const std::string swapped = lettersAfterValues();
    ResultDisplayPreferences().tensionPositive = 0;
    EXPECT_EQ(swapped, std::string(usual.size(), 'T'));
}

TEST_F(StructureDiagrams, ScaleFactorsFixOrShareTheDiagramHeight) {
    const double largest = MaxDiagramValue(store, drawing.key, 1);
    EXPECT_TRUE(Near(largest, MidspanMoment(), 2e-3));
    drawing.table->SetScaleFactor(1, -2.0);
    EXPECT_DOUBLE_EQ(DiagramScale(drawing, view, 1, largest), 2.0) << "2 model units per unit value";
    drawing.table->SetScaleFactor(1, 0.5);
    EXPECT_NEAR(DiagramScale(drawing, view, 1, largest) * largest, 0.5 * view.ScreenToModelLength(plot.DiagramHeight),
                1e-12);
    EXPECT_EQ(DiagramScale(drawing, view, 1, 0.0), 0.0) << "nothing to scale by";
}

TEST_F(StructureDiagrams, ZoomingReplaysTheCachedPictureAndAnotherProjectionRecordsItsOwn) {
    flags.plotValues = 0;
    DrawPlotDiagrams(drawing, dc, view, box);
    const TgmPicture* first = drawing.table->Picture(1, kFrontView);
    ASSERT_NE(first, nullptr);
    const std::size_t records = first->Records().size();
    const std::size_t lines = OfKind(dc.ops, Kind::Line).size();
    ASSERT_GT(lines, 0u);

    ShrinkView(view, 0.5);
    dc.ops.clear();
    DrawPlotDiagrams(drawing, dc, view, box);
    EXPECT_EQ(drawing.table->Picture(1, kFrontView), first) << "the same picture, replayed";
    EXPECT_EQ(first->Records().size(), records);
    EXPECT_EQ(OfKind(dc.ops, Kind::Line).size(), lines);

    SetProjectionType(view, k3DView);
    Prepare();
    DrawPlotDiagrams(drawing, dc, view, box);
    EXPECT_NE(drawing.table->Picture(1, k3DView), nullptr);
    EXPECT_EQ(drawing.table->Picture(1, kFrontView), first) << "the front view's picture stays";
}

TEST_F(StructureDiagrams, ReplaySkipsTheDiagramsOfHiddenMembers) {
    DrawPlotDiagrams(drawing, dc, view, box);
    const std::size_t all = OfKind(dc.ops, Kind::Line).size();
    model.Members.ModelSetting = 3;  // hidden by the masking
    model.Members.At(2).Shown = 0;
    dc.ops.clear();
    DrawPlotDiagrams(drawing, dc, view, box);
    EXPECT_LT(OfKind(dc.ops, Kind::Line).size(), all);
    EXPECT_NE(drawing.table->Picture(1, kFrontView), nullptr) << "kept through the masking";
}

}  // namespace
}  // namespace bw
