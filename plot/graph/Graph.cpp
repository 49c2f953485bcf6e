/*
 * Keeps the state of a graph (series, panels, axis settings, font and cursor choice) and reads the
 * host's points to find extremes and interpolated values. The usual path of a setter is to check
 * the number, change the stored field and invalidate the rectangle, so the change shows at a later
 * draw. Numbers given by callers start at 1 while the vectors start at 0, hence the "- 1" wherever
 * one is erased. The extremes of a series are stored, not live: they are computed when it is
 * added, when its point count is set and on request.
 */
#include "plot/graph/Graph.h"

#include <algorithm>
#include <cmath>

#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"

namespace bw {

namespace {

// Text shorter than the limit comes back whole, as substr stops at its end. The limit counts
// bytes, not displayed characters.
std::string Cut(const std::string& text, std::size_t length) { return text.substr(0, length); }

}  // namespace

// Every point lies at the origin unless a host overrides this. FindValueAt reads through this
// virtual method, so overriding it alone is enough for the search.
void TGraphDataSource::GetPoint(int, int, double& x, double& y) const { x = y = 0.0; }

// Bisects between low and high, then interpolates in the gap left between two neighbouring points.
// With x = 0, 10, 20, 30, y = 0, 5, 15, 30 and value 12, m = 2 moves low to 2, m = 3 moves high to
// 3, t = 0.2 and the result is 5 + 10 * 0.2 = 7. It costs about log2(n) point reads, not a pass
// over the series.
double TGraphDataSource::FindValueAt(int direction, double value, int series, const TGraph& graph) const {
    if (!graph.HasSeries(series)) return 0.0;
    const int n = graph.Series(series).pointCount;
    if (n < 1) return 0.0;
    // The compared coordinate and the other one of point i.
    const auto at = [&](int i, double& compared, double& other) {
        double x = 0.0, y = 0.0;
        GetPoint(series, i, x, y);
        compared = direction == 1 ? x : y;
        other = direction == 1 ? y : x;
    };
    double wFirst, oFirst, wLast, oLast;
    at(1, wFirst, oFirst);
    at(n, wLast, oLast);
    if (value < wFirst && value < wLast) return oFirst;
    if (value > wFirst && value > wLast) return oLast;
    int low = 1, high = n;
    double wLow = wFirst, oLow = oFirst;
    while (high - low > 1) {
        const int m = (low + high) / 2;
        double wm, om;
        at(m, wm, om);
        // Taking min and max of the two coordinates lets the same test serve rising and falling
        // series.
        if ((value >= std::min(wm, wLow) && value <= std::max(wm, wLow)))
            high = m;
        else {
            // wLow and oLow must move together with low, because the next comparison and the final
            // interpolation both start from them.
            low = m;
            wLow = wm;
            oLow = om;
        }
    }
    double wHigh, oHigh;
    at(high, wHigh, oHigh);
    // Equal coordinates, as in a series of one point or a vertical step, would divide by zero; the
    // low point's other coordinate is returned instead.
    const double t = wHigh == wLow ? 0.0 : (value - wLow) / (wHigh - wLow);
    return oLow + (oHigh - oLow) * t;
}

TGraph::TGraph(TDrawTarget& context, const TIntRect& rect, int kind, TGraphDataSource& source)
    : context_(&context), source_(&source), rect_(rect), kind_(kind) {
    // Panel 1 has to exist from the start, since it is where series with an invalid panel number
    // are put.
    AddPanel();
    font_ = MakeFontSpec(FontEntry::Default, 8, 0);
    MeasureFont();
}

void TGraph::MeasureFont() {
    const TSelectedFont selected(*context_, font_);
    metrics_ = context_->GetTextMetrics();
    // The height of one text row, which the cursor read-out uses for its boxes. It depends on
    // font_, so each change of font_ has to be followed by MeasureFont.
    lineHeight_ = metrics_.ascent + metrics_.descent + 1;
}

void TGraph::Invalidate() { context_->Invalidate(&rect_, true); }

void TGraph::SetRect(const TIntRect& rect) {
    rect_ = rect;
    // Text is measured only on a device; without one the next Draw lays the graph out.
    if (context_->IsDrawing()) Layout();
}

int TGraph::AddPanel() {
    panels_.emplace_back();
    // yLabelWidths_ runs parallel to panels_ with the same index, so both grow here and both
    // shrink in DeletePanel.
    yLabelWidths_.push_back(0);
    return PanelCount();
}

void TGraph::DeletePanel(int panel) {
    if (!HasPanel(panel)) return;
    for (TGraphSeries& s : series_) {
        // A series reset to panel 1 is not lowered again below, because 1 is never greater than a
        // valid panel number. Deleting panel 2 of 3 sends its series to panel 1, and those on
        // panel 3 to panel 2.
        if (s.xPanel == panel) s.xPanel = 1;
        if (s.yPanel == panel) s.yPanel = 1;
        if (s.xPanel > panel) --s.xPanel;
        if (s.yPanel > panel) --s.yPanel;
    }
    panels_.erase(panels_.begin() + (panel - 1));
    yLabelWidths_.erase(yLabelWidths_.begin() + (panel - 1));
    Invalidate();
}

int TGraph::AddSeries(int pointCount, int xPanel, int yPanel, const std::string& name) {
    TGraphSeries& s = series_.emplace_back();
    s.pointCount = std::max(0, pointCount);
    s.name = Cut(name, kGraphNameLength);
    s.label = s.name;
    s.xPanel = HasPanel(xPanel) ? xPanel : 1;
    s.yPanel = HasPanel(yPanel) ? yPanel : 1;
    // The series is already in the vector, so SeriesCount() is its own number. The data source is
    // asked for its points during this call and must be able to answer for that number beforehand.
    ComputeSeriesRange(s, SeriesCount());
    Invalidate();
    return SeriesCount();
}

void TGraph::RemoveSeries(int s) {
    if (!HasSeries(s)) return;
    // Later series move down by one, and the data source is asked with the new numbers from then
    // on, so the host's numbering has to follow.
    series_.erase(series_.begin() + (s - 1));
    Invalidate();
}

void TGraph::SetSeriesPointCount(int count, int s) {
    if (TGraphSeries* series = SeriesAt(s)) {
        // The count is stored first because the range computation loops up to it; a negative count
        // becomes an empty series. UpdateSeriesRange also invalidates.
        series->pointCount = std::max(0, count);
        UpdateSeriesRange(s);
    }
}

void TGraph::UpdateSeriesRange(int s) {
    ChangeSeries(s, [&](TGraphSeries& series) { ComputeSeriesRange(series, s); });
}

// Asks the source for each point once. A series with no usable point keeps the range 0 to 1 on
// both axes.
void TGraph::ComputeSeriesRange(TGraphSeries& series, int s) {
    series.xMax = 1.0;
    series.xMin = 0.0;
    series.yMax = 1.0;
    series.yMin = 0.0;
    // A point that is no number has no place on the axes, and would stretch them without end.
    bool found = false;
    for (int i = 1; i <= series.pointCount; ++i) {
        double x = 0.0, y = 0.0;
        source_->GetPoint(s, i, x, y);
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        // The first usable point replaces all four defaults; otherwise points at 5 and 8 would
        // keep a minimum of 0 that no point has.
        if (!found) {
            series.xMax = series.xMin = x;
            series.yMax = series.yMin = y;
            found = true;
            continue;
        }
        series.xMin = std::min(series.xMin, x);
        series.xMax = std::max(series.xMax, x);
        series.yMin = std::min(series.yMin, y);
        series.yMax = std::max(series.yMax, y);
    }
    if (found && series.pointCount == 1) {
        // One point stands on axes that start at zero.
        series.xMin = 0.0;
        series.yMin = 0.0;
        // A coordinate of 0 would leave a range of no width. The single point (0, 4) gets x from 0
        // to 1 and y from 0 to 4.
        if (series.xMax == 0.0) series.xMax = 1.0;
        if (series.yMax == 0.0) series.yMax = 1.0;
    }
}

void TGraph::SetSeriesColours(int s, const TColour& line, const TColour& fill) {
    if (s == 0) {
        background_ = line;
    } else if (TGraphSeries* series = SeriesAt(s)) {
        series->lineColour = line;
        series->fillColour = fill;
    } else {
        // Nothing changed, so the invalidation at the end is skipped.
        return;
    }
    Invalidate();
}

bool TGraph::GetSeriesColours(int s, TColour& line, TColour& fill) const {
    if (s == 0) {
        line = fill = background_;
        return true;
    }
    if (!HasSeries(s)) return false;
    line = Series(s).lineColour;
    fill = Series(s).fillColour;
    return true;
}

void TGraph::SetSeriesStyle(int style, int s) {
    TGraphSeries* series = SeriesAt(s);
    // The test relies on the style constants being contiguous from Area to UnitStacks; a style
    // added after UnitStacks is refused until this bound is moved.
    if (!series || style < GraphStyle::Area || style > GraphStyle::UnitStacks) return;
    series->style = style;
    Invalidate();
}

void TGraph::SetSeriesFillPen(int penKind, int s) {
    ChangeSeries(s, [&](TGraphSeries& series) { series.fillPenKind = penKind; });
}

void TGraph::SetSeriesLabelMode(int mode, int s) {
    TGraphSeries* series = SeriesAt(s);
    if (!series || mode < 0 || mode > 3) return;
    series->labelMode = mode;
    Invalidate();
}

void TGraph::SetSeriesLabelPlacement(int alignment, int placement, int s) {
    ChangeSeries(s, [&](TGraphSeries& series) {
        series.labelAlignment = alignment;
        series.labelPlacement = placement;
    });
}

void TGraph::SetSeriesName(int s, const std::string& text) {
    // The label keeps its text: it is copied from the name only when the series is added.
    ChangeSeries(s, [&](TGraphSeries& series) { series.name = Cut(text, kGraphNameLength); });
}

void TGraph::SetSeriesLabel(int s, const std::string& text) {
    ChangeSeries(s, [&](TGraphSeries& series) { series.label = Cut(text, kGraphNameLength); });
}

void TGraph::SetSeriesVisible(bool visible, int s) {
    ChangeSeries(s, [&](TGraphSeries& series) { series.visible = visible; });
}

void TGraph::SetSeriesLabelShown(bool shown, int s) {
    ChangeSeries(s, [&](TGraphSeries& series) { series.labelShown = shown; });
}

void TGraph::AddPointLabel(int s, double x, double y, const std::string& text) {
    ChangeSeries(s, [&](TGraphSeries& series) { series.pointLabels.push_back({text, x, y}); });
}

void TGraph::ClearPointLabels(int s) {
    if (TGraphSeries* series = SeriesAt(s)) series->pointLabels.clear();
}

void TGraph::SetTitles(int panel, const std::string& xTitle, const std::string& yTitle) {
    ChangePanel(panel, [&](TGraphPanel& p) {
        p.x.title = Cut(xTitle, kGraphNameLength);
        p.y.title = Cut(yTitle, kGraphNameLength);
    });
}

void TGraph::SetUnits(int panel, const std::string& xUnit, const std::string& yUnit) {
    ChangePanel(panel, [&](TGraphPanel& p) {
        p.x.unit = Cut(xUnit, kGraphUnitLength);
        p.y.unit = Cut(yUnit, kGraphUnitLength);
    });
}

namespace {

void SetAxisRange(TGraphAxis& axis, bool automatic, double value1, double value2) {
    axis.autoMin = axis.autoMax = automatic;
    // In automatic mode both values are ignored and the stored ends stay as they were. Otherwise
    // the order does not matter: 10 and 2 give min 2 and max 10.
    if (automatic) return;
    axis.max = std::max(value1, value2);
    axis.min = std::min(value1, value2);
}

void SetAxisStep(TGraphAxis& axis, bool automatic, double major, double minor) {
    // One flag drives both settings, so automatic steps also switch minor ticks off, and fixed
    // steps switch them on.
    axis.autoStep = axis.minorTicksOff = automatic;
    if (automatic) return;
    axis.step = major;
    axis.minorStep = minor;
}

}  // namespace

void TGraph::SetXRange(int panel, bool automatic, double value1, double value2) {
    ChangePanel(panel, [&](TGraphPanel& p) { SetAxisRange(p.x, automatic, value1, value2); });
}

void TGraph::SetYRange(int panel, bool automatic, double value1, double value2) {
    ChangePanel(panel, [&](TGraphPanel& p) { SetAxisRange(p.y, automatic, value1, value2); });
}

void TGraph::SetXStep(int panel, bool automatic, double major, double minor) {
    ChangePanel(panel, [&](TGraphPanel& p) { SetAxisStep(p.x, automatic, major, minor); });
}

void TGraph::SetYStep(int panel, bool automatic, double major, double minor) {
    ChangePanel(panel, [&](TGraphPanel& p) { SetAxisStep(p.y, automatic, major, minor); });
}

void TGraph::SetXSymmetric(int panel, bool symmetric) {
    ChangePanel(panel, [&](TGraphPanel& p) { p.x.symmetric = p.x.symmetricMode = symmetric; });
}

void TGraph::SetYSymmetric(int panel, bool symmetric) {
    ChangePanel(panel, [&](TGraphPanel& p) { p.y.symmetric = p.y.symmetricMode = symmetric; });
}

void TGraph::ShowXAxis(bool shown, int panel) {
    ChangePanel(panel, [&](TGraphPanel& p) { p.x.shown = shown; });
}

void TGraph::ShowYAxis(bool shown, int panel) {
    ChangePanel(panel, [&](TGraphPanel& p) { p.y.shown = shown; });
}

void TGraph::SetFont(const TFontSpec& font) {
    font_ = font;
    // Has to come after the assignment, as it measures font_; the old line height would otherwise
    // stay in use.
    MeasureFont();
    Invalidate();
}

void TGraph::EnableCursor(bool enabled) {
    cursorEnabled_ = enabled;
    Invalidate();
}

void TGraph::SetCursorSeries(int s) {
    if (s == -1) {
        // cursorSeries_ is kept, so enabling the cursor again returns it to the same series.
        cursorEnabled_ = false;
    } else if (HasSeries(s)) {
        cursorEnabled_ = true;
        cursorSeries_ = s;
    } else {
        return;
    }
    Invalidate();
}

}  // namespace bw
