#pragma once
// The overlay: a result component whose values colour the deflected shape, the rendered
// solids and the efficiency plot. Its values and the range of its colour scale come from
// one installed value source; the ranges of the plot window's own source start from the
// analysis maxima. Also the colour bars drawn as the overlay's key.
#include <array>
#include <vector>

#include "core/files/Colour.h"
#include "core/settings/IntRect.h"
#include "mechanics/results/ResultKey.h"
#include "plot/PlotDefinitions.h"

namespace bw {

class TDrawTarget;
class TResultsStore;

class TOverlayValueSource {
public:
    virtual ~TOverlayValueSource() = default;
    // The upper and lower ends of the component's colour scale.
    virtual void Range(const ResultKey& key, int component, double& upper, double& lower) = 0;
    // The component's values at one position of a design entry (an entry position > 0, or
    // minus a member number).
    virtual void ValuesAt(const ResultKey& key, int component, int entry, double position,
                          std::vector<double>& values) = 0;
    // One value per station along the entry.
    virtual void ValuesAtStations(const ResultKey& key, int component, int entry, std::vector<double> stations,
                                  std::vector<double>& values) = 0;
};

namespace OverlayScale {
constexpr int Absolute = 0;
constexpr int Signed = 1;
}  // namespace OverlayScale

// What colours the plot: the component (0 none) with its source, which belongs to whoever
// installed it and must outlive the installation.
class TOverlaySelection {
public:
    void Set(int component, TOverlayValueSource* source) {
        component_ = component;
        source_ = source;
    }
    void Get(int& component, TOverlayValueSource*& source) const {
        component = component_;
        source = source_;
    }
    int Component() const { return component_; }
    void Clear() { Set(0, nullptr); }

    void SetColourScale(int scale) { colourScale_ = scale; }
    int ColourScale() const { return colourScale_; }

    // The installed source's range; the outputs unchanged without a source.
    void QueryRange(const ResultKey& key, int component, double& upper, double& lower) const;
    // The installed source's values at the stations (it gets a copy); nothing without one.
    void ValuesAt(const ResultKey& key, int component, int entry, const std::vector<double>& stations,
                  std::vector<double>& values) const;
    // Zeros for a component below 1, without asking the source; else ValuesAt.
    void EvaluateAtStations(const ResultKey& key, int component, int entry, const std::vector<double>& stations,
                            std::vector<double>& values) const;

private:
    int component_ = 0;
    TOverlayValueSource* source_ = nullptr;
    int colourScale_ = OverlayScale::Absolute;
};

// The largest value of the colour scale per component code 1..37 (0 unused), internal units.
using TOverlayRanges = std::array<double, kPlotComponentCount + 1>;

// The ranges of the components that the analysis maxima of `family` (a nonlinear static
// family reads the static one's) cover; the others keep their values.
void LoadOverlayRanges(const TResultsStore& store, int family, TOverlayRanges& ranges);

// The colour scale of the plot window's own source: up to |range|, down to -|range| on a
// signed scale, else to 0. Components outside 1..37 give 0 and 0.
void OverlayScaleLimits(const TOverlayRanges& ranges, int colourScale, int component, double& upper,
                        double& lower);

// Where the plot draws its colour bar inside the plot window's view rectangle, in the
// device units of `dc`: 14 points wide, 4 points in from the right and top, 129 whole
// device factors and 2 pixels tall.
TIntRect PlotDrawingRect(const TDrawTarget& dc, const TIntRect& viewRect);

// A bar shading from b at the top to a at the bottom, framed in black. The bands are as
// tall as a point's hundredth part of a hundred points on the device (1 on a screen) and
// fill the rectangle exactly on every device.
void DrawColourBar(TDrawTarget& dc, const TColour& a, const TColour& b, const TIntRect& rect);
// The upper half shades from b1 at the top to a1 at the middle, a green zero line, the
// lower half from a2 at the middle to b2 at the bottom; framed.
void DrawSignedColourBar(TDrawTarget& dc, const TColour& a1, const TColour& b1, const TColour& a2,
                         const TColour& b2, const TIntRect& rect);

}  // namespace bw
