#pragma once
// The x-y graph: line, area and marker graphs of numeric series in a rectangle of any
// window, drawn through a drawing context. The graph keeps no points: it asks its host's
// data source for each point whenever it needs one, so a host changes its data and only
// tells the graph the new point count. The graph keeps the presentation: series styles,
// panels (pairs of axes with ranges, ticks, titles and units), the font, the colours and
// a value cursor that the user drags along a series. Series and panels are numbered from
// 1; a number out of range changes nothing.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/files/Colour.h"
#include "core/numbers/NumberFormat.h"
#include "core/settings/FontSpec.h"
#include "core/settings/IntRect.h"
#include "graphics/DrawTarget.h"

namespace bw {

class TGraph;
class TgmPicture;

// Where the graph's points come from.
class TGraphDataSource {
public:
    virtual ~TGraphDataSource() = default;
    // Point `index` (1-based) of `series`.
    virtual void GetPoint(int series, int index, double& x, double& y) const;
    // Direction 1: y at the x `value`; 0: x at the y `value`. Interpolates linearly between
    // the series' points, which are to be ordered in the compared coordinate; beyond both
    // ends it gives the nearer end point's other coordinate.
    virtual double FindValueAt(int direction, double value, int series, const TGraph& graph) const;
};

// Series styles.
namespace GraphStyle {
constexpr int Area = 0;  // filled down to the x axis
constexpr int Line = 1;
constexpr int Circles = 2;
constexpr int Discs = 3;
constexpr int Squares = 4;
constexpr int Triangles = 5;
constexpr int Crosses = 6;
constexpr int UnitStacks = 7;  // each point's y, rounded, as a stack of unit circles
}  // namespace GraphStyle

constexpr std::size_t kGraphNameLength = 63;  // names, labels and titles
constexpr std::size_t kGraphUnitLength = 31;

// The engine's fixed colours.
namespace GraphColour {
constexpr TColour Black{0, 0, 0, 0};
constexpr TColour White{65535, 65535, 65535, 0};
constexpr TColour LightBackground{57343, 57343, 57343, 0};
constexpr TColour DarkBackground{32767, 32767, 32767, 0};
}  // namespace GraphColour

struct TGraphPointLabel {
    std::string text;
    double x = 0.0;
    double y = 0.0;
};

struct TGraphSeries {
    int pointCount = 0;
    // The extremes of the points (ComputeSeriesRange).
    double xMax = 1.0, xMin = 0.0, yMax = 1.0, yMin = 0.0;
    int fillPenKind = kPenSolid;
    int outlinePenKind = kPenSolid;
    int style = GraphStyle::Line;
    // Where the label goes: 0 spread along x by the series' number, 1 at the highest point,
    // 2 there with a cross, 3 above the highest point at the top of the axis.
    int labelMode = 0;
    TColour lineColour = GraphColour::Black;
    TColour fillColour = GraphColour::White;
    bool visible = true;
    bool labelShown = false;
    std::string name;
    std::string label;
    int labelAlignment = 1;   // -1 ends at the point, 1 centred on it, else starts there
    int labelPlacement = -2;  // -2 above the point, 1 centred, 2 below, else on it
    int xPanel = 1;
    int yPanel = 1;
    std::vector<TGraphPointLabel> pointLabels;
};

// One axis of a panel.
struct TGraphAxis {
    double max = 0.0, min = 0.0;
    double step = 0.0;       // between major ticks
    double firstTick = 0.0;
    double minorStep = 0.0;
    // Where the other axis crosses this one: 0 when the range holds 0, else its end
    // nearest 0 (set while the axes are drawn).
    double crossing = 0.0;
    double scale = 0.0;  // pixels per unit
    bool autoStep = true;
    bool symmetricMode = false;
    bool minorTicksOff = true;
    bool autoMin = true;
    bool autoMax = true;
    bool symmetric = false;
    bool hasData = false;  // a visible series used the axis once
    bool shown = true;
    int tickCount = 0;
    std::string title;
    std::string unit;
    // The value of tick j (1-based).
    double Tick(int j) const { return firstTick + (j - 1) * step; }
    // Tick j lies within the range (a last tick a rounding error beyond the end is in it).
    bool TickInRange(int j) const { return j <= tickCount && Tick(j) <= max + 1e-9 * std::abs(step); }
    // Minor tick m (from 1) lies before the end.
    double MinorTick(int m) const { return firstTick + m * minorStep; }
};

struct TGraphPanel {
    TGraphAxis x;
    TGraphAxis y;
};

// The automatic ticks of one axis: the range is widened to whole steps (the ends given as
// fixed are kept) and the step, the first tick and the number of ticks chosen.
void ComputeAxisTicks(double& maximum, double& minimum, int& tickCount, double& step, double& firstTick,
                      bool autoMin, bool autoMax, bool symmetricMode);

// The mouse pointer after a cursor drag, by the graph's kind: 0 left-right, 1 up-down, 2
// (polar) by the angle `value` in degrees. False where the pointer is to stay as it is.
bool GraphCursorShape(double value, int kind, TCursorShape& shape);

class TGraph {
public:
    // Kind 0: an x-y graph whose value cursor is a vertical line. The context and the data
    // source must outlive the graph.
    TGraph(TDrawTarget& context, const TIntRect& rect, int kind, TGraphDataSource& source);
    TGraph(const TGraph&) = delete;
    TGraph& operator=(const TGraph&) = delete;

    TDrawTarget& Context() const { return *context_; }
    // Draws through another context from now on (a printer's, a picture's).
    void SetContext(TDrawTarget& context) { context_ = &context; }
    TGraphDataSource& Source() const { return *source_; }

    // ---- content
    // Laid out at once while the context draws, else at the next Draw.
    void SetRect(const TIntRect& rect);
    const TIntRect& Rect() const { return rect_; }
    int AddPanel();
    // Series on the panel go to panel 1; later panels move down by one.
    void DeletePanel(int panel);
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    const TGraphSeries& Series(int s) const { return series_[s - 1]; }
    const TGraphPanel& Panel(int p) const { return panels_[p - 1]; }
    bool HasSeries(int s) const { return s >= 1 && s <= SeriesCount(); }
    bool HasPanel(int p) const { return p >= 1 && p <= PanelCount(); }

    // A panel out of range puts the series on panel 1. The number of the new series.
    int AddSeries(int pointCount, int xPanel, int yPanel, const std::string& name);
    void RemoveSeries(int s);
    void SetSeriesPointCount(int count, int s);
    // The extremes again from the points, after the host changed them.
    void UpdateSeriesRange(int s);
    // Series 0 is the background, which takes the line colour.
    void SetSeriesColours(int s, const TColour& line, const TColour& fill);
    // Series 0 gives the background twice; false for a series out of range.
    bool GetSeriesColours(int s, TColour& line, TColour& fill) const;
    const TColour& Background() const { return background_; }
    void SetSeriesStyle(int style, int s);
    void SetSeriesFillPen(int penKind, int s);
    void SetSeriesLabelMode(int mode, int s);
    void SetSeriesLabelPlacement(int alignment, int placement, int s);
    void SetSeriesName(int s, const std::string& text);
    void SetSeriesLabel(int s, const std::string& text);
    void SetSeriesVisible(bool visible, int s);
    void SetSeriesLabelShown(bool shown, int s);
    void AddPointLabel(int s, double x, double y, const std::string& text);
    void ClearPointLabels(int s);
    void SetTitles(int panel, const std::string& xTitle, const std::string& yTitle);
    void SetUnits(int panel, const std::string& xUnit, const std::string& yUnit);
    // Automatic: from the visible series; fixed: the larger value is the maximum.
    void SetXRange(int panel, bool automatic, double value1, double value2);
    void SetYRange(int panel, bool automatic, double value1, double value2);
    // Automatic: the tick algorithm chooses, without minor ticks; fixed: these steps.
    void SetXStep(int panel, bool automatic, double major, double minor);
    void SetYStep(int panel, bool automatic, double major, double minor);
    void SetXSymmetric(int panel, bool symmetric);
    void SetYSymmetric(int panel, bool symmetric);
    void ShowXAxis(bool shown, int panel);
    void ShowYAxis(bool shown, int panel);

    // ---- font and numbers
    void SetFont(const TFontSpec& font);
    const TFontSpec& Font() const { return font_; }
    int LineHeight() const { return lineHeight_; }
    // How tick labels and the read-out write numbers; the read-out changes only the decimals.
    void SetNumberFormat(const TNumericsFormat& format) { numbers_ = format; }
    const TNumericsFormat& NumberFormat() const { return numbers_; }

    // ---- layout (GraphLayout.cpp)
    // Ranges, ticks, the plot rectangle, the scales, the cursor's place.
    void Layout();
    const TIntRect& PlotRect() const { return plotRect_; }
    const TIntRect& ReadoutRect() const { return readoutRect_; }
    // The width of the widest y tick label of the panel, plus 5 (0 before a layout).
    int YTickLabelWidth(int panel) const { return panels_[panel - 1].y.hasData ? yLabelWidths_[panel - 1] : 0; }
    int ValueToScreenX(double value, int panel) const;
    int ValueToScreenY(double value, int panel) const;
    double ScreenToValueX(int x, int panel) const;
    double ScreenToValueY(int y, int panel) const;
    TIntPoint PointToScreen(int s, double x, double y) const;
    TIntPoint SeriesPointToScreen(int s, int index) const;

    // ---- drawing (GraphDrawing.cpp); each step leaves the context's font as it found it
    // The whole graph into the graph's context, which must be drawing.
    void Draw();
    // Into another rectangle for output: no cursor, no read-out, no clip.
    void DrawAtRect(const TIntRect& rect);
    // The graph recorded as a picture of its rectangle, for the clipboard.
    bool RecordPicture(TgmPicture& picture);

    // ---- value cursor (GraphCursor.cpp)
    void EnableCursor(bool enabled);
    bool CursorEnabled() const { return cursorEnabled_; }
    // -1 switches the cursor off; 1..n switches it on and puts it on the series.
    void SetCursorSeries(int s);
    int CursorSeries() const { return cursorSeries_; }
    double CursorX() const { return cursorX_; }
    double CursorY() const { return cursorY_; }
    const TIntPoint& CursorPoint() const { return cursorPoint_; }
    // The host's mouse press: drags the cursor along its series (or onto the series near
    // the point) while the button is held. True when a drag ran.
    bool TrackCursor(int x, int y);
    // The host's mouse move: the sizing pointer over the cursor line, else the arrow.
    void UpdateCursorShape();
    // The rectangles of the read-out: label and value of the series, label and value of x.
    const std::array<TIntRect, 4>& ReadoutBoxes() const { return readoutBoxes_; }
    void DrawCursor();
    void DrawCursorReadout();
    void DrawCursorValues();

    // The graph's rectangle is to be drawn again.
    void Invalidate();

private:
    friend class TGraphCursorTracker;

    TGraphSeries* SeriesAt(int s) { return HasSeries(s) ? &series_[s - 1] : nullptr; }
    TGraphPanel* PanelAt(int p) { return HasPanel(p) ? &panels_[p - 1] : nullptr; }
    // A visible change of a series or panel in range, and the invalidation after it.
    template <class Change>
    void ChangeSeries(int s, Change change) {
        if (TGraphSeries* series = SeriesAt(s)) {
            change(*series);
            Invalidate();
        }
    }
    template <class Change>
    void ChangePanel(int p, Change change) {
        if (TGraphPanel* panel = PanelAt(p)) {
            change(*panel);
            Invalidate();
        }
    }
    void ComputeSeriesRange(TGraphSeries& series, int s);
    void MeasureFont();

    void ComputeRanges();
    void ComputeAxisRange(TGraphAxis& axis, int panel, bool xAxis);
    void ComputeLayout();
    void ComputeScales();
    void PlaceCursor();

    void DrawAxes();
    void DrawSeries();
    void DrawSeriesLine(const TGraphSeries& series, int s);
    void DrawSeriesLabels(int s);
    void DrawAxisTitles();
    void DrawCursorLine();
    void DrawCursorMarker();
    // The cursor, as drawn, drawn again: it goes.
    void EraseCursor();
    void MoveCursorTo(const TIntPoint& p);
    // The visible series whose line passes within 4 pixels of the point; 0 when none.
    int SeriesNear(const TIntPoint& p) const;

    TDrawTarget* context_;
    TGraphDataSource* source_;
    std::vector<TGraphSeries> series_;
    std::vector<TGraphPanel> panels_;
    std::vector<int> yLabelWidths_;
    TIntRect rect_;
    TIntRect plotRect_;
    TIntRect readoutRect_;
    std::array<TIntRect, 4> readoutBoxes_{};
    TFontSpec font_;
    TTextMetrics metrics_;
    int lineHeight_ = 0;
    TNumericsFormat numbers_;
    bool cursorEnabled_ = true;
    double cursorX_ = 0.0;
    double cursorY_ = 0.0;
    TIntPoint cursorPoint_{0, 0};
    int cursorSeries_ = 1;
    int cursorPenKind_ = kPenDashed;
    int kind_ = 0;
    bool cursorShown_ = false;  // the cursor's line and marker are on the surface
    bool forOutput_ = false;    // DrawAtRect: no read-out strip
    TColour background_ = GraphColour::LightBackground;
};

}  // namespace bw
