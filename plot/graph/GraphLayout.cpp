// The graph's layout: ranges and ticks of every axis, the plot rectangle inside the bands
// of labels and titles, the pixels per unit, and the cursor back on its series.
#include <algorithm>
#include <cmath>

#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "plot/graph/Graph.h"
#include "views/DrawHelpers.h"

namespace bw {

namespace {

// A quotient meant to be whole may come out a hair below it (6 / 0.4); such noise is not
// taken for a fraction.
double WholePart(double q) { return std::trunc(q + (q >= 0.0 ? 1e-9 : -1e-9)); }

// Half away from zero; kept within what a screen coordinate can be.
int Round(double v) { return static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9))); }

// The normalised step (in 0.1..10) as the nearest lower value the axes show.
double NiceStep(double normalised) {
    static constexpr double kBounds[] = {0.2, 0.25, 0.4, 0.5, 1.0, 2.0, 2.5, 4.0, 5.0, 10.0};
    static constexpr double kChosen[] = {0.1, 0.2, 0.25, 0.4, 0.5, 1.0, 2.0, 2.5, 4.0, 5.0};
    // Takes the first bound above the value and returns the step just below that bound: 0.3 gives
    // 0.25 and 1.94 gives 1.0. A value equal to a bound returns that bound.
    for (std::size_t i = 0; i < std::size(kBounds); ++i)
        if (normalised < kBounds[i]) return kChosen[i];
    return 10.0;
}

}  // namespace

// Aims at roughly five steps, rounded down to a pleasant size, then widens the free ends to whole
// steps. For 0..97 the rough step 19.4 normalises to 1.94, so the step becomes 10, the maximum 100
// and the tick count 11.
void ComputeAxisTicks(double& maximum, double& minimum, int& tickCount, double& step, double& firstTick,
                      bool autoMin, bool autoMax, bool symmetricMode) {
    if (maximum < minimum) std::swap(maximum, minimum);
    // A range of no width would make the logarithm below fail, so 0 becomes 0..1 and 5 becomes
    // 4..6. This changes the caller's values even where an end is fixed.
    if (maximum == minimum) {
        if (minimum == 0.0) {
            maximum = 1.0;
        } else {
            maximum += 1.0;
            minimum -= 1.0;
        }
    }
    double lo = minimum, hi = maximum;
    // A narrow range far from zero is shown from zero.
    if (lo / (hi - lo) > 1000.0) {
        // For example 5000..5001 has a ratio of 5000 and is treated as 0..6001.2. Only the working
        // copies change here; the caller's ends follow if they are automatic.
        lo = 0.0;
        hi *= 1.2;
    }
    const double rough = (hi - lo) / 5.0;
    const int k = static_cast<int>(std::lround(std::log10(rough)));
    // The power is always a whole number, which is multiplied or divided by as the sign of k
    // requires. Dividing by 100 avoids the rounding error that a factor of 0.01 would bring in.
    const double decade = std::pow(10.0, std::abs(k));
    const double normalised = k >= 0 ? rough / decade : rough * decade;
    const double nice = NiceStep(normalised);
    step = k >= 0 ? nice * decade : nice / decade;

    // Truncation goes towards zero, so a negative lower end needs one more step down: -12 with
    // step 5 gives -15.
    lo = lo >= 0.0 ? step * WholePart(lo / step) : step * (WholePart(lo / step) - 1.0);
    // A positive upper end always moves on to the next step, even from a multiple: 100 with step
    // 20 becomes 120. A negative one is already raised by truncation.
    hi = hi >= 0.0 ? step * (WholePart(hi / step) + 1.0) : step * WholePart(hi / step);
    if (symmetricMode) {
        lo = -std::max(std::abs(hi), std::abs(lo));
        hi = std::abs(lo);
    }
    firstTick = lo;
    // A fixed minimum stays, and the first tick is then the next step above lo: a minimum of 3
    // with step 5 has its first tick at 5.
    if (autoMin)
        minimum = lo;
    else if (minimum > lo)
        firstTick = lo + step;
    if (autoMax) maximum = hi;
    tickCount = Round((maximum - firstTick) / step + 1.0);
}

void TGraph::ComputeAxisRange(TGraphAxis& axis, int panel, bool xAxis) {
    if (axis.autoMin) axis.min = 0.0;
    if (axis.autoMax) axis.max = 1.0;
    bool used = false;
    for (const TGraphSeries& s : series_) {
        if (!s.visible || (xAxis ? s.xPanel : s.yPanel) != panel) continue;
        const double lo = xAxis ? s.xMin : s.yMin, hi = xAxis ? s.xMax : s.yMax;
        // The first series on this panel replaces the default 0..1 and later ones widen it, so the
        // defaults don't leak into the range. Fixed ends are left alone.
        if (axis.autoMin) axis.min = used ? std::min(axis.min, lo) : lo;
        if (axis.autoMax) axis.max = used ? std::max(axis.max, hi) : hi;
        used = true;
    }
    if (axis.symmetric) {
        // The larger magnitude wins: -3..8 becomes -8..8. The next line relies on the minimum
        // being already replaced.
        axis.min = -std::max(std::abs(axis.max), std::abs(axis.min));
        axis.max = std::abs(axis.min);
    }
    if (!used) return;
    axis.hasData = true;
    if (axis.autoStep) {
        ComputeAxisTicks(axis.max, axis.min, axis.tickCount, axis.step, axis.firstTick, axis.autoMin, axis.autoMax,
                         axis.symmetricMode);
        return;
    }
    const double s = axis.step;
    if (s <= 0.0) return;  // a fixed step of nothing gives no ticks to count
    if (axis.autoMin) {
        // Subtracting just under 1 makes truncation round a negative value down but leaves
        // multiples where they are: with step 5, -12 goes to -15 and -10 stays.
        axis.min = axis.min >= 0.0 ? s * WholePart(axis.min / s) : s * WholePart(axis.min / s - 0.99999);
        axis.firstTick = axis.min;
    }
    // The 2 counts the tick at the start and one at or past the end: 0..97 with step 10 gives 11
    // ticks, and an automatic maximum then becomes 100.
    axis.tickCount = static_cast<int>(WholePart((axis.max - axis.min) / s + 2.0));
    if (axis.autoMax) axis.max = axis.min + (axis.tickCount - 1) * s;
}

void TGraph::ComputeRanges() {
    for (int p = 1; p <= PanelCount(); ++p) {
        ComputeAxisRange(panels_[p - 1].x, p, true);
        ComputeAxisRange(panels_[p - 1].y, p, false);
    }
}

// Depends on the tick counts from ComputeRanges and on the font being selected, as the bands are
// sized by measuring the actual labels.
void TGraph::ComputeLayout() {
    const TSelectedFont selected(*context_, font_);
    const int h = lineHeight_;
    int leftBand = 0, bottomBand = 0, rightMargin = 0;
    for (int p = 1; p <= PanelCount(); ++p) {
        const TGraphPanel& panel = panels_[p - 1];
        int& labelWidth = yLabelWidths_[p - 1];
        labelWidth = 0;
        if (panel.y.hasData && panel.y.shown) {
            for (int j = 1; j <= panel.y.tickCount; ++j)
                labelWidth = std::max(labelWidth, context_->GetTextWidth(FormatNumberTrimmed(panel.y.Tick(j), numbers_)));
            labelWidth += 5;
            leftBand += labelWidth + h + 4;
        }
        if (panel.x.hasData && panel.x.shown) bottomBand += 2 * h + 1;
        if (panel.x.tickCount > 0) {
            const double last = panel.x.min + (panel.x.tickCount - 1) * panel.x.step;
            // The last x label is centred under its tick, so about half of it can stick out to the
            // right of the plot: a label 30 wide reserves 17 pixels.
            rightMargin = std::max(rightMargin, context_->GetTextWidth(FormatNumberTrimmed(last, numbers_)) / 2 + 2);
        }
    }
    const int m = PointsToPixelsX(context_, 3), b = PointsToPixelsX(context_, 16);
    const TIntRect& r = rect_;
    readoutRect_ = forOutput_ ? TIntRect{r.left, r.bottom, r.right, r.bottom}
                              : TIntRect{r.left + 2 * m, r.bottom - h - m, r.right - 17, r.bottom - m};
    plotRect_.left = r.left + m + leftBand;
    // Half a line is left free because the topmost y label is centred on its tick and may reach
    // above the plot.
    plotRect_.top = r.top + m + h / 2;
    plotRect_.right = r.right - rightMargin;
    // The strip at the foot is the read-out's; output has none and keeps the whole height.
    plotRect_.bottom = (forOutput_ ? r.bottom : std::min(readoutRect_.top, r.bottom - b)) - bottomBand;
}

// Turns the plot size into pixels per unit: 400 pixels for 0..100 give a scale of 4. An axis of no
// width is stretched to reach 0, and if both ends are 0 the scale is 1, so the conversions back to
// values never divide by zero.
void TGraph::ComputeScales() {
    const auto scaleAxis = [](TGraphAxis& axis, int pixels) {
        double width = axis.max - axis.min;
        if (std::abs(width) < 1e-15) {
            if (axis.max > 0.0)
                axis.min = 0.0;
            else
                axis.max = 0.0;
            width = axis.max - axis.min;
        }
        axis.scale = std::abs(width) > 1e-15 ? pixels / width : 1.0;
    };
    for (TGraphPanel& p : panels_) {
        scaleAxis(p.x, plotRect_.right - plotRect_.left);
        scaleAxis(p.y, plotRect_.bottom - plotRect_.top);
    }
}

// Runs after the scales are known. Without a series of at least two points the cursor rests in the
// middle of the plot, and its stored x and y stay as they were.
void TGraph::PlaceCursor() {
    cursorPoint_ = {(plotRect_.left + plotRect_.right) / 2, (plotRect_.top + plotRect_.bottom) / 2};
    if (!HasSeries(cursorSeries_) || Series(cursorSeries_).pointCount <= 1) return;
    const TGraphSeries& s = Series(cursorSeries_);
    const TGraphAxis& x = Panel(s.xPanel).x;
    // A change of range can leave the cursor outside, and it is then brought back to the middle of
    // the axis.
    if (cursorX_ < x.min || cursorX_ > x.max) cursorX_ = (x.min + x.max) / 2.0;
    // Inside the range the cursor keeps its x and follows the curve there.
    cursorY_ = source_->FindValueAt(1, cursorX_, cursorSeries_, *this);
    cursorPoint_ = {ValueToScreenX(cursorX_, s.xPanel), ValueToScreenY(cursorY_, s.yPanel)};
}

// Each step uses the results of the one before: ticks decide the label widths, those the plot
// rectangle, that the scales, and these the cursor's position.
void TGraph::Layout() {
    ComputeRanges();
    ComputeLayout();
    ComputeScales();
    PlaceCursor();
}

int TGraph::ValueToScreenX(double value, int panel) const {
    const TGraphAxis& a = Panel(panel).x;
    return plotRect_.left + Round((value - a.min) * a.scale);
}

int TGraph::ValueToScreenY(double value, int panel) const {
    const TGraphAxis& a = Panel(panel).y;
    // Screen rows grow downward, so values are measured up from the bottom edge: with a minimum of
    // 0, a scale of 4 and the bottom at 300, the value 25 lies on row 200.
    return plotRect_.bottom - Round((value - a.min) * a.scale);
}

// Inverse of ValueToScreenX, but only to the nearest pixel, as that conversion rounds.
double TGraph::ScreenToValueX(int x, int panel) const {
    const TGraphAxis& a = Panel(panel).x;
    return (x - plotRect_.left) / a.scale + a.min;
}

double TGraph::ScreenToValueY(int y, int panel) const {
    const TGraphAxis& a = Panel(panel).y;
    return (plotRect_.bottom - y) / a.scale + a.min;
}

TIntPoint TGraph::PointToScreen(int s, double x, double y) const {
    const TGraphSeries& series = Series(s);
    return {ValueToScreenX(x, series.xPanel), ValueToScreenY(y, series.yPanel)};
}

TIntPoint TGraph::SeriesPointToScreen(int s, int index) const {
    double x = 0.0, y = 0.0;
    source_->GetPoint(s, index, x, y);
    return PointToScreen(s, x, y);
}

}  // namespace bw
