// The deflected shape coloured by the overlay the user chooses in the Plot dialog: after
// the analysis the colour scale runs up to the largest moment, so the portal's beam
// grades from the knees' hogging moment through zero to the sagging moment at midspan.
#include <QColor>
#include <QImage>
#include <algorithm>

#include "plot/WindowState.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

constexpr int kPlotWindow = 5;
constexpr int kMomentZ = 6;  // the overlay component Mz'
constexpr int kClearOfKnees = 8;
// How far the deflected beam may lie from the beam, in pixels.
constexpr int kBand = 60;

class OverlayColoursJourney : public PortalJourney {
protected:
    // The hues (degrees) of the strongly coloured pixels near the beam, between the knees.
    std::vector<int> BeamHues(const QImage& picture) {
        const QPoint left = OnScreen(kPlotWindow, {0.0, portal.height, 0.0});
        const QPoint right = OnScreen(kPlotWindow, {portal.span, portal.height, 0.0});
        std::vector<int> hues;
        for (int x = std::min(left.x(), right.x()) + kClearOfKnees; x <= std::max(left.x(), right.x()) - kClearOfKnees;
             ++x)
            for (int y = left.y() - kBand; y <= left.y() + kBand; ++y) {
                if (!picture.rect().contains(x, y)) continue;
                const QColor c = picture.pixelColor(x, y).toHsv();
                if (c.hsvSaturation() > 200 && c.value() > 150) hues.push_back(c.hsvHue());
            }
        return hues;
    }
};

TEST_F(OverlayColoursJourney, TheDeflectedBeamGradesFromTheZeroColourToTheLargestMoment) {
    Start();
    BuildAndAnalyse();
    const double largest = Document().Results().Maximum(0, 1);
    ASSERT_GT(largest, 0.0);
    EXPECT_EQ(Windows().PlotState().OverlayRange[kMomentZ], largest) << "the scale ends at the largest moment";

    Menu({"Window", "5 Plot"});
    WhenOpens([this](QWidget& d) {
        Choose(d, dlg::Plot::Overlay, "Moment Mz'");
        Press(d, "OK");
    });
    Menu({"View", "Plot..."});
    ASSERT_EQ(Windows().PlotState().Overlay.Component(), kMomentZ);
    ContextMenu(View(kPlotWindow), {20, 20}, {"Deflection"});
    ASSERT_EQ(Windows().PlotState().ShownDiagramKind, 18);
    const QImage picture = Shot(View(kPlotWindow), "plot-deflection-overlay");
    const std::vector<int> hues = BeamHues(picture);
    ASSERT_FALSE(hues.empty()) << "no overlay colours along the beam";
    // Warm colours (red 0 to yellow 60) near the largest moments, cold ones (cyan 180 to
    // blue 240) near the points of zero moment; without the scale all would be blue.
    const auto count = [&hues](int from, int to) {
        return std::count_if(hues.begin(), hues.end(), [&](int h) { return h >= from && h <= to; });
    };
    EXPECT_GT(count(0, 60), 0) << "the large moments' colours";
    EXPECT_GT(count(170, 250), 0) << "the small moments' colours";
    EXPECT_GT(count(70, 160), 0) << "the colours between";
}

}  // namespace
}  // namespace bw::journey
