// The plot window's rendered solids: a cantilever of an I section loaded at its tip,
// rendered along its deflected shape, against the closed-form deflection
// v(x) = P x^2 (3L - x) / (6 EI); the rings and faces at the plot's stations, the
// magnification by the shown kind's factor and the diagram height, the edges shown only
// at the solid's ends, the rendered length, the overlay's values on both colour scales
// and the animation frame of height 0.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/RecordingContext.h"
#include "graphics/SceneShading.h"
#include "graphics/ViewExtents.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/queries/ModelExtents.h"
#include "plot/DeflectedShape.h"
#include "plot/DiagramTables.h"
#include "plot/PlotHelpers.h"
#include "plot/PlotState.h"
#include "plot/PlotWindowDrawing.h"
#include "plot/RenderedSolids.h"
#include "results/MemberResultsSource.h"
#include "tests/analysis/AnalysisFixture.h"
#include "views/ColourSettings.h"
#include "views/ViewStateProjection.h"

namespace bw {
namespace {

// A CAD export that takes 3D faces: the renderer then keeps the model points.
class FaceExport : public TSceneExport {
public:
    int FormatCode() const override { return 3; }
    void ExportFace(const std::array<TPoint3D, 4>&) override {}
    void ExportMoveTo(const TPoint3D&) override {}
    void ExportPolyline(const TPoint3D&) override {}
};

// Values equal to the distance along the member, on a scale from `lower` to `upper`.
class DistanceOverlay : public TOverlayValueSource {
public:
    DistanceOverlay(double upper, double lower) : upper_(upper), lower_(lower) {}
    void Range(const ResultKey&, int, double& upper, double& lower) override {
        upper = upper_;
        lower = lower_;
    }
    void ValuesAt(const ResultKey&, int, int, double position, std::vector<double>& values) override {
        values = {position};
    }
    void ValuesAtStations(const ResultKey&, int, int, std::vector<double> stations,
                          std::vector<double>& values) override {
        values = stations;
    }

private:
    double upper_, lower_;
};

constexpr double kLength = 4.0;
constexpr double kTipLoad = -10000.0;  // N along global y
constexpr int kMomentKind = 1;
constexpr int kISectionPoints = 6, kISectionFaces = 5;

class RenderedSolids : public test::AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        // An I section 0.4 deep and 0.2 wide, its shear deformation negligible as in the
        // closed form.
        sections.GetGroup(1).shape = kShapeISection;
        TSection& section = sections.GetGroup(1).Section(1);
        for (int p : {kPropAsy, kPropAsx}) section.SetField(p, 10.0);
        section.SetField(kPropD, 0.4);
        section.SetField(kPropB, 0.2);
        const int a = Joint(0, 0, 0), b = Joint(kLength, 0, 0);
        Member(a, b);
        Fix(a);
        JointLoad(AddCase(), b, 2, kTipLoad);
        ASSERT_EQ(Analyse(), 0);
        ComputeModelExtents(model, box);
        SetProjectionType(view, kFrontView);
        ZoomViewToRect(view, {box[3], box[0], box[4], box[1], box[5], box[2]});
        plot.ShownDiagramKind = kMomentKind;
        plot.StandardDiagramHeight = ComputeStandardDiagramHeight(plot, view, box);
        plot.DiagramHeight = plot.StandardDiagramHeight;
        drawing.table = ShownDiagramTable(plot, model, store, drawing.key);
        ASSERT_NE(drawing.table, nullptr);
        // Drawn at true size: the shown kind's factor below 0 magnifies |factor| times.
        drawing.table->SetScaleFactor(kMomentKind, -1.0);
        settings.RenderMembers = 1;
        dc.Begin(nullptr, false);
    }
    void TearDown() override { dc.End(); }

    double Deflection(double x) const { return kTipLoad * x * x * (3.0 * kLength - x) / (6.0 * EI()); }

    TRenderOutcome Render() {
        points.UpdateAll(model, TViewStateProjection(view, true));
        const TStructureScene structure{model, sections, {ViewKind::Plot, view, points}, {1, &points}};
        const TModelScene scene{structure, flags, colourSettings, view, numbers};
        TDeflectedSolids shape(drawing, view);
        TRenderPass pass{dc, view, renderer, settings, &faceExport, {}, &shape};
        return BuildRenderScene(ViewKind::Plot, scene, pass);
    }

    // The mean of ring r's points (0-based): the section's centre at that station.
    TPoint3D RingCentre(int r) const {
        TPoint3D c;
        for (int i = 1; i <= kISectionPoints; ++i) c = AddVectors(c, renderer.Vertex(r * kISectionPoints + i).point);
        return ScaledVector(c, 1.0 / kISectionPoints);
    }

    TRecordingContext dc{{0, 0, 1600, 1000}};
    TViewState view = CreateViewState({0, 0, 1600, 1000}, false);
    TModelBox box{};
    TViewPoints points;
    TStoreResultsSource source{model, store};
    TModelMemberActions actions{model, sections, source};
    TPlotState plot;
    TDisplayFlags flags;
    TColourSettings colourSettings;
    TNumericsFormat numbers;
    TPlotDrawing drawing{model, store, actions, plot, flags, numbers, ResultKey{0, 0, 1}, TClipping{}};
    TRenderSettings settings;
    TSceneRenderer renderer;
    FaceExport faceExport;
};

// The 4 m member along X with its end 2 moved 0.4 m along Y: its displaced axes turn by
// atan 0.1 (x' = (1, 0.1, 0) / sqrt 1.01, y' = (-0.1, 1, 0) / sqrt 1.01). At its middle the
// member's values give 0.25 m along y': the chord's 0.2 m in its own axes and 0.05 m of
// bending about the displaced chord, which lies along the turned y'.
TEST_F(RenderedSolids, APDeltaMemberBendsAboutItsDisplacedChord) {
    const double c = 1.0 / std::sqrt(1.01), s = 0.1 / std::sqrt(1.01);
    struct Case {
        const char* what;
        TVector12 ends;
        double t;
        TPoint3D along, expected;
    };
    const Case cases[] = {
        {"bent about the turned chord", {0, 0, 0, 0, 0, 0, 0, 0.4, 0, 0, 0, 0}, 0.5, {0, 0.25, 0},
         {-0.05 * s, 0.2 + 0.05 * c, 0}},
        // The end rotations about z leave the displaced axes of a plane member as they were.
        {"with end rotations", {0, 0, 0, 0, 0, 0.05, 0, 0.4, 0, 0, 0, 0.15}, 0.5, {0, 0.25, 0},
         {-0.05 * s, 0.2 + 0.05 * c, 0}},
        {"a quarter along", {0, 0, 0, 0, 0, 0, 0, 0.4, 0, 0, 0, 0}, 0.25, {0, 0.13, 0},
         {-0.03 * s, 0.1 + 0.03 * c, 0}},
        // No bending: the point moves with the chord, whatever the axes.
        {"moved with its chord", {0.01, 0.02, 0, 0, 0, 0, 0.01, 0.42, 0, 0, 0, 0}, 0.5, {0.01, 0.22, 0},
         {0.01, 0.22, 0}},
    };
    for (const Case& k : cases) {
        const TPoint3D d = DisplacedAxesDeflection(model, 1, k.ends, k.t, k.along);
        EXPECT_NEAR(d.x, k.expected.x, 1e-9) << k.what;
        EXPECT_NEAR(d.y, k.expected.y, 1e-9) << k.what;
        EXPECT_NEAR(d.z, k.expected.z, 1e-9) << k.what;
    }
}

TEST_F(RenderedSolids, RingsFollowTheDeflectedShapeAtThePlotStations) {
    ASSERT_TRUE(test::Near(Displacement(1, 2, 2), Deflection(kLength), 1e-4)) << "the analysis itself";
    for (const int precision : {7, 3}) {
        SCOPED_TRACE(precision);
        plot.PlotPrecision = precision;
        ASSERT_EQ(Render(), TRenderOutcome::Drawn);
        EXPECT_EQ(renderer.VertexCount(), kISectionPoints * precision);
        EXPECT_EQ(renderer.FaceCount(), kISectionFaces * (precision - 1));
        for (int r = 0; r < precision; ++r) {
            const double x = r * kLength / (precision - 1);
            const TPoint3D c = RingCentre(r);
            EXPECT_NEAR(c.x, x, 1e-9) << "ring " << r;
            EXPECT_NEAR(c.y, Deflection(x), 1e-4 * std::fabs(Deflection(kLength))) << "ring " << r;
            EXPECT_NEAR(c.z, 0.0, 1e-9) << "ring " << r;
        }
    }
    // The ring's flanges are 0.4 apart along local y, 0.2 wide along z, untwisted.
    const TPoint3D top = renderer.Vertex(1).point, bottom = renderer.Vertex(6).point;
    EXPECT_NEAR(std::fabs(top.y - bottom.y), 0.4, 1e-6);
    EXPECT_NEAR(std::fabs(top.z - bottom.z), 0.2, 1e-6);
    EXPECT_NEAR(top.x, bottom.x, 1e-9);
}

TEST_F(RenderedSolids, TheShownKindsFactorMagnifiesTheShape) {
    plot.PlotPrecision = 3;
    // -2 draws the displacements twice their size at the standard height, half that at
    // half the height.
    drawing.table->SetScaleFactor(kMomentKind, -2.0);
    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    EXPECT_NEAR(RingCentre(1).y, 2.0 * Deflection(kLength / 2), 1e-4 * std::fabs(Deflection(kLength)));
    plot.DiagramHeight = plot.StandardDiagramHeight / 2;
    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    EXPECT_NEAR(RingCentre(2).y, 2.0 * Deflection(kLength) * plot.DiagramHeight / plot.StandardDiagramHeight,
                1e-4 * std::fabs(Deflection(kLength)));
    // 1 draws the largest displacement, the tip's, as long as the diagram height.
    drawing.table->SetScaleFactor(kMomentKind, 1.0);
    plot.DiagramHeight = plot.StandardDiagramHeight;
    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    EXPECT_NEAR(std::fabs(RingCentre(2).y), view.ScreenToModelLength(plot.DiagramHeight), 1e-9);
    EXPECT_LT(RingCentre(2).y, 0.0) << "drawn the way the tip moves";
}

TEST_F(RenderedSolids, RingEdgesShowOnlyAtTheSolidsEnds) {
    plot.PlotPrecision = 7;
    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    for (int band = 0; band < 6; ++band) {
        // The web face (2,5) keeps every flag the band was given.
        const SceneFace& web = renderer.Face(band * kISectionFaces + 3);
        EXPECT_EQ(web.edgeVisible[0], band == 0) << band;
        EXPECT_TRUE(web.edgeVisible[1]) << band;
        EXPECT_EQ(web.edgeVisible[2], band == 5) << band;
        EXPECT_TRUE(web.edgeVisible[3]) << band;
    }
    settings.DrawEdges = 0;
    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    for (int f = 1; f <= renderer.FaceCount(); ++f)
        for (bool shown : renderer.Face(f).edgeVisible) EXPECT_FALSE(shown) << f;
}

TEST_F(RenderedSolids, HalfTheRenderedLengthCoversTheMiddleHalf) {
    plot.PlotPrecision = 3;
    settings.RenderedLength = 0.5;
    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    const double stations[] = {kLength / 4, kLength / 2, 3 * kLength / 4};
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(RingCentre(r).x, stations[r], 1e-9);
        EXPECT_NEAR(RingCentre(r).y, Deflection(stations[r]), 1e-4 * std::fabs(Deflection(kLength)));
    }
}

TEST_F(RenderedSolids, OverlayValuesOnBothScalesAndTheFrameOfHeightZero) {
    plot.PlotPrecision = 3;
    DistanceOverlay absolute(8.0, 0.0), signedScale(4.0, -4.0);
    struct Case {
        DistanceOverlay* source;
        int scale;
        int height;  // times the standard height
        int mode;
        double ring[3];  // at 0, L/2, L
        double band[2];  // at the means L/4 and 3L/4
    };
    // Absolute: (|v| - 0) x 2 / 8 - 1; signed: v x 2 / 8; height 0 scales every value by 0.
    const Case cases[] = {
        {&absolute, OverlayScale::Absolute, 1, kSceneTwoColours, {-1.0, -0.5, 0.0}, {-0.75, -0.25}},
        {&signedScale, OverlayScale::Signed, 1, kSceneRedToBlue, {0.0, 0.5, 1.0}, {0.25, 0.75}},
        {&absolute, OverlayScale::Absolute, 0, kSceneTwoColours, {-1.0, -1.0, -1.0}, {-1.0, -1.0}},
        {&signedScale, OverlayScale::Signed, 0, kSceneRedToBlue, {0.0, 0.0, 0.0}, {0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " height " << c.height);
        plot.Overlay.Set(ResultKind::MomentZ, c.source);
        plot.Overlay.SetColourScale(c.scale);
        plot.DiagramHeight = c.height * plot.StandardDiagramHeight;
        ASSERT_EQ(Render(), TRenderOutcome::Drawn);
        EXPECT_EQ(renderer.Mode(), c.mode);
        for (int r = 0; r < 3; ++r)
            for (int i = 1; i <= kISectionPoints; ++i)
                EXPECT_NEAR(renderer.Vertex(r * kISectionPoints + i).value, c.ring[r], 1e-6) << r << "," << i;
        for (int b = 0; b < 2; ++b)
            EXPECT_NEAR(renderer.Face(b * kISectionFaces + 1).value, c.band[b], 1e-6) << b;
        // A frame of height 0 draws the solids undeformed.
        if (c.height == 0) {
            EXPECT_NEAR(RingCentre(2).y, 0.0, 1e-12);
        }
    }
    // Without shading the overlay colours nothing and no values are set.
    settings.UseShading = 0;
    plot.DiagramHeight = plot.StandardDiagramHeight;
    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    EXPECT_EQ(renderer.Mode(), kSceneHiddenLines);
    EXPECT_EQ(renderer.Vertex(1).value, 0.0f);
}

TEST_F(RenderedSolids, AShapeWithoutDisplacementIsDrawnUndeformed) {
    // A positive factor scales the largest displacement; with none there is nothing to
    // scale by and the solid lies on the members.
    drawing.table->SetScaleFactor(kMomentKind, 1.0);
    store.Family(ResultFamily::Static).largestDisplacement = 0.0;
    store.SetMaximum(0, 3, 0.0);
    plot.PlotPrecision = 7;
    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    for (int r = 0; r < 7; ++r) {
        EXPECT_NEAR(RingCentre(r).x, r * kLength / 6, 1e-9);
        EXPECT_NEAR(RingCentre(r).y, 0.0, 1e-12);
    }
}

}  // namespace
}  // namespace bw
