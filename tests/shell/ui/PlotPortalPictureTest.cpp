// The plot window's drawing of the analysed two-hinged portal rendered offscreen by the
// drawing context into images kept for a person to look at (BW_DRAWING_SHOTS): the
// moment diagram with its labels and the deflected shape. The largest moment label is
// the beam's extreme from the analysis and from the closed form.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>

#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/queries/MemberEnds.h"
#include "plot/DiagramTables.h"
#include "tests/graphics/ui/DrawFixture.h"
#include "tests/plot/PortalPlotFixture.h"

namespace bw {
namespace {

using namespace test;

class PlotPortalPicture : public PortalPlotFixture {
protected:
    // The frame in grey, then the shown diagrams over it, in a 1600 x 1000 image.
    QImage Render() {
        QImage image = Canvas(1600, 1000);
        TDrawDevice device(image);
        TDrawContext target;
        target.Begin(&device, false);
        target.SetTextColour(ColourBlack);
        target.SetBackColour(ColourWhite);
        target.SetTextColour({0xBFFF, 0xBFFF, 0xBFFF, 0});
        for (int m = 1; m <= model.Members.Count(); ++m) {
            const TIntPoint a = view.ProjectToScreen(MemberEndPosition(model, m, 1));
            const TIntPoint b = view.ProjectToScreen(MemberEndPosition(model, m, 2));
            target.DrawSegment(a, b);
        }
        target.SetTextColour(ColourBlack);
        DrawPlotDiagrams(drawing, target, view, box);
        target.End();
        return image;
    }
    void SetUp() override {
        PortalPlotFixture::SetUp();
        // Room around the frame for the diagrams and the reactions.
        ShrinkView(view, 0.6);
        Prepare();
        plot.DiagramColours = {};
        for (int kind = 1; kind <= kDiagramTypeCount; ++kind) plot.DiagramColours[kind - 1] = DefaultDiagramColour(kind);
        flags.plotValues = 1;
    }
};

TEST_F(PlotPortalPicture, TheMomentDiagramIsLabelledWithTheBeamsExtreme) {
    const QImage image = Render();
    Shot(image, "plot-portal-moment");
    EXPECT_GT(PixelsOf(image, 0xFFFF0000), 100) << "the red moment curve";

    double largest = 0.0;
    for (const TDiagramLabel& label : drawing.table->Labels(1)) largest = std::max(largest, std::fabs(double{label.value}));
    const TResultExtremes beam = MemberExtremes(model, actions, drawing.key, 21, 2, ResultKind::MomentZ, false);
    const double extreme = std::max(std::fabs(double{beam.max}), std::fabs(double{beam.min}));
    EXPECT_NEAR(largest, extreme, 1e-3 * extreme) << "the label is the analysis' extreme";
    EXPECT_TRUE(Near(largest, MidspanMoment(), 2e-3)) << "and the closed form's mid-span moment";
}

TEST_F(PlotPortalPicture, TheDeflectedShapeIsDrawnInItsColour) {
    plot.ShownDiagramKind = kDeflectionDiagram;
    Prepare();
    const QImage image = Render();
    Shot(image, "plot-portal-deflection");
    EXPECT_GT(PixelsOf(image, 0xFF0000FF), 100) << "the blue deflected shape";
}

}  // namespace
}  // namespace bw
