// The Plot window's members rendered as solids, reached as a user reaches them: an
// analysis, the Plot window in 3D with its moment diagram from the right-button menu,
// then View > Render... with Render Members and shading on. The moment diagram stays
// over the members' lines; the deflected shape is drawn as solids, and what is drawn after
// them keeps its own colours.
#include <QAbstractButton>
#include <QColor>
#include <QImage>

#include "graphics/ViewState.h"
#include "mechanics/along/DiagramTypes.h"
#include "plot/DiagramTables.h"
#include "plot/PlotState.h"
#include "plot/PlotWindowDrawing.h"
#include "plot/WindowState.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/journeys/Journey.h"

namespace bw::journey {
namespace {

constexpr int kPlotWindow = 5;

// Pixels of the colour's hue, saturated and not dark: the solids' shades of it, or the
// lines of a diagram drawn in it.
int OfHue(const QImage& picture, const QColor& colour) {
    int found = 0;
    const int hue = colour.hsvHue();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            const int apart = std::abs(c.hsvHue() - hue);
            found += c.hsvSaturation() > 60 && c.value() > 40 && std::min(apart, 360 - apart) < 12;
        }
    return found;
}

QColor QColourOf(const TColour& c) { return QColor(c.red >> 8, c.green >> 8, c.blue >> 8); }

class PlotRenderJourney : public Journey {};

TEST_F(PlotRenderJourney, TheDeflectedShapeIsRenderedAsSolidsAndTheMomentPlotStaysOverLines) {
    Start(ExamplesFolder() + "/building.bwd");
    WhenOpens([this](QWidget& d) { Press(d, "OK"); });
    Menu({"Analyze", "Analyse..."});
    ASSERT_TRUE(WaitUntil([this] { return Document().Results().ResultsUsable(Document().ShownKey()); }));
    Menu({"Window", "5 Plot"});
    ASSERT_TRUE(ChooseProjection(kPlotWindow, dlg::View::ThreeD));
    QWidget& plot = View(kPlotWindow);
    ContextMenu(plot, {plot.width() / 2, plot.height() / 2}, {"Actions", "Moment Mz'"});
    ASSERT_EQ(Windows().PlotState().ShownDiagramKind, 1);

    const QColor diagram = QColourOf(Windows().PlotState().DiagramColours[0]);
    const QColor solid(0, 255, 255);  // the rendering colour
    ASSERT_GT(std::abs(diagram.hsvHue() - solid.hsvHue()), 30) << "the test tells the two apart by hue";
    const QImage lines = Shot(plot, "plot-render-lines");
    const int diagramLines = OfHue(lines, diagram);
    EXPECT_GT(diagramLines, 200) << "no moment diagram drawn";
    EXPECT_LT(OfHue(lines, solid), 50);

    WhenOpens([this](QWidget& dialog) {
        for (const int box : {dlg::Render::RenderMembers, dlg::Render::UseShading}) {
            auto* check = qobject_cast<QAbstractButton*>(Control(dialog, box));
            ASSERT_NE(check, nullptr);
            if (!check->isChecked()) Press(check);
            EXPECT_TRUE(check->isChecked()) << box;
        }
        Press(dialog, "OK");
    });
    Menu({"View", "Render..."});
    EXPECT_EQ(Windows().RenderSettings().Of(kPlotWindow).RenderMembers, 1);
    const QImage moments = Shot(plot, "plot-render-moments");
    EXPECT_GT(OfHue(moments, diagram), diagramLines / 2) << "the moment diagram is still drawn";
    EXPECT_LT(OfHue(moments, solid), 50) << "a moment plot is not rendered";

    ContextMenu(plot, {plot.width() / 2, plot.height() / 2}, {"Deflection"});
    ASSERT_EQ(Windows().PlotState().ShownDiagramKind, kDeflectionDiagram);
    // F7 draws the shown diagram afresh: over solids there is none to draw.
    Key(plot, Qt::Key_F7);
    const QImage solids = Shot(plot, "plot-render-solids");
    // The members are shaded solids along the deflected shape, the reactions' texts stay.
    EXPECT_GT(OfHue(solids, solid), 2000) << "no shaded solids";
    TModelDocument& document = Document();
    const TDiagramTable* table =
        ShownDiagramTable(Windows().PlotState(), document.Model(), document.Results(), document.ShownKey());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Picture(kDeflectionDiagram, k3DView), nullptr) << "the deflected shape was drawn over the solids";

    // Back to the moments: the caption along the bottom is drawn in its own colour, not
    // in the last solid face's.
    ContextMenu(plot, {plot.width() / 2, plot.height() / 2}, {"Actions", "Moment Mz'"});
    ASSERT_EQ(Windows().PlotState().ShownDiagramKind, 1);
    const QImage after = Shot(plot, "plot-render-moments-again");
    const QImage caption = after.copy(0, after.height() - 40, after.width(), 40);
    EXPECT_LT(OfHue(caption, solid), 10) << "the caption took the colour of the solids";
}

}  // namespace
}  // namespace bw::journey
