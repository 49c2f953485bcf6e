// Drawing a laid-out graph: background, grid, ticks and labels, axis and zero lines,
// titles, the series in their styles and their labels.
#include <algorithm>
#include <cmath>

#include "controls/BusyState.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/Picture.h"
#include "plot/graph/Graph.h"
#include "views/DrawHelpers.h"

namespace bw {

namespace {

void Line(TDrawTarget& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// The marker is centred on x, y and reaches d pixels out, so d = 2 makes a square from x - 3 to x
// + 2. Triangles have a fixed size and ignore d, and a kind without a case draws nothing.
void DrawGraphMarker(TDrawTarget& dc, int kind, int x, int y, int d) {
    const TIntRect square{x - d - 1, y - d - 1, x + d, y + d};
    switch (kind) {
        case GraphStyle::Circles: dc.DrawEllipse(square); break;
        case GraphStyle::Discs: dc.FillEllipse(square, dc.GetPenKind(), kOutlineSolid); break;
        case GraphStyle::Squares: {
            const TQuad q{TIntPoint{square.left, square.top}, {square.right, square.top}, {square.right, square.bottom},
                          {square.left, square.bottom}};
            // Starting at the last corner lets the loop over all four corners close the outline,
            // with no fifth stroke.
            dc.MoveTo(q[3].x, q[3].y);
            for (const TIntPoint& p : q) dc.LineTo(p.x, p.y);
            break;
        }
        case GraphStyle::Triangles:
            dc.MoveTo(x - 2, y - 2);
            dc.LineTo(x + 2, y - 2);
            dc.LineTo(x, y + 1);
            dc.LineTo(x - 2, y - 2);
            break;
        case GraphStyle::Crosses:
            Line(dc, x - d, y - d, x + d, y + d);
            Line(dc, x - d, y + d, x + d, y - d);
            break;
        default: break;
    }
}

// The text by the point: a -1 ends there, 1 centred, else starts there; v -2 above, 1
// centred, 2 below, else on it; moved inside the bounds, the right and bottom edges winning.
void DrawGraphLabel(TDrawTarget& dc, const std::string& text, TIntPoint at, int a, int v, const TIntRect& bounds) {
    // Width and height come from the font selected in dc, so the caller must select the label font
    // first.
    const TTextMetrics m = dc.GetTextMetrics();
    const int w = dc.GetTextWidth(text), g = m.ascent + m.descent;
    int left = a == -1 ? at.x - w : a == 1 ? at.x - w / 2 : at.x;
    int top = at.y, bottom = at.y;
    if (v == -2) {
        top = at.y - g;
    } else if (v == 1) {
        // Centred example: with ascent 10 and descent 3, g is 13, so the text runs from y - 7 to y
        // + 6 and its baseline lies at y + 3.
        bottom = at.y + g / 2;
        top = bottom - g;
    } else if (v == 2) {
        bottom = at.y + g;
    }
    if (left < bounds.left) left = bounds.left;
    if (left + w > bounds.right) left = bounds.right - w;
    if (top < bounds.top) {
        // Top and bottom move by the same amount, so the text keeps its height while it is pushed
        // inside.
        bottom += bounds.top - top;
        top = bounds.top;
    }
    if (bottom > bounds.bottom) {
        top -= bottom - bounds.bottom;
        bottom = bounds.bottom;
    }
    // The text is placed by its baseline, which lies one descent above the bottom.
    dc.DrawTextAt(left, bottom - m.descent, text);
}

// Minor ticks are drawn when asked for and when they are not so dense as to fill the axis.
bool MinorTicksShown(const TGraphAxis& axis) {
    constexpr double kMostMinorTicks = 10000;
    // The step is tested before the division, so a step of 0 never divides. From a first tick of 0
    // to 100, a step of 0.02 gives 5000 ticks and is drawn, while 0.005 gives 20000 and is not.
    return !axis.minorTicksOff && axis.minorStep > 0.0 && (axis.max - axis.firstTick) / axis.minorStep < kMostMinorTicks;
}

std::string TitleWithUnit(const TGraphAxis& axis) {
    return axis.unit.empty() ? axis.title : axis.title + "  " + axis.unit;
}

// The value where the other axis crosses this one: 0 when the range holds it, else the
// range's end nearest 0.
double CrossingOf(const TGraphAxis& axis) {
    // A range of 3..8 gives 3 and one of -5..-2 gives -2. A range that only touches 0 falls
    // through and returns exactly 0.0, which DrawAxes compares against.
    if (axis.max < 0.0 || axis.min > 0.0) return axis.max > 0.0 ? axis.min : axis.max;
    return 0.0;
}

}  // namespace

// The order matters. Layout needs the line height from MeasureFont, and DrawAxes both erases the
// background and stores the crossings that DrawSeries reads. The cursor goes over the finished
// curves.
void TGraph::Draw() {
    TDrawTarget& dc = *context_;
    const TContextClipScope clip(dc, rect_, TContextClipScope::kIntersect);
    // DrawAxes erases the whole of rect_, so a cursor drawn earlier does not survive this redraw.
    cursorShown_ = false;
    if (rect_.bottom - readoutRect_.top < 15) {
        const TDrawSnapshotScope pen(dc);
        dc.ResetPen();
        Line(dc, rect_.left, rect_.bottom - 15, rect_.right - 1, rect_.bottom - 15);
    }
    MeasureFont();
    Layout();
    DrawAxes();
    DrawSeries();
    if (cursorEnabled_) {
        DrawCursor();
        DrawCursorReadout();
    }
    DrawAxisTitles();
}

void TGraph::DrawAtRect(const TIntRect& rect) {
    // This has to be a copy, as SetRect replaces rect_ before the old rectangle is put back.
    const TIntRect kept = rect_;
    MeasureFont();
    // The flag is set before the first SetRect and cleared before the second, because
    // ComputeLayout reads it to decide whether the foot of the graph is kept for the read-out.
    // Cursor and read-out are not drawn here.
    forOutput_ = true;
    SetRect(rect);
    DrawAxes();
    DrawSeries();
    DrawAxisTitles();
    forOutput_ = false;
    SetRect(kept);
}

// Returns false when recording can't begin, in which case nothing is drawn. The window's picture
// mode is put back on both paths.
bool TGraph::RecordPicture(TgmPicture& picture) {
    TDrawTarget* window = context_;
    const bool pictureMode = window->IsPictureMode();
    window->SetPictureMode(true);
    bool recorded = false;
    if (picture.BeginRecording(rect_, true, window)) {
        // The graph draws into the recording for as long as it lasts.
        context_ = CurrentDrawContext();
        // Draw works through context_, so fonts are measured and the layout is computed for the
        // recording and not for the window.
        Draw();
        // The window becomes the target again before the recording is closed, so context_ does not
        // go on pointing at a finished recording.
        context_ = window;
        picture.Close();
        recorded = true;
    }
    window->SetPictureMode(pictureMode);
    return recorded;
}

// Each shown axis of a further panel is set outside the one before it: y axes move left by
// yOffset, x axes down by xOffset. Only the first shown axis in each direction draws grid and zero
// lines, since the ticks of other panels need not fall at the same places.
void TGraph::DrawAxes() {
    TDrawTarget& dc = *context_;
    const TDrawSnapshotScope kept(dc);
    const TSelectedFont font(dc, font_);
    dc.ResetPen();
    dc.SetROP2(kRopCopyPen);
    const TIntRect& plot = plotRect_;
    dc.EraseRect(rect_);
    {
        // EraseRect fills with the current background colour, so the plot's own colour is set just
        // for this call and the former one is put back.
        const TColour back = dc.GetBackColour();
        dc.SetBackColour(background_);
        dc.EraseRect(plot);
        dc.SetBackColour(back);
    }
    // Without series there are no ranges to show, so a plain cross-line and a left edge stand in
    // for the axes.
    if (series_.empty()) {
        const int middle = (plot.top + plot.bottom) / 2;
        Line(dc, plot.left, middle, plot.right - 1, middle);
        Line(dc, plot.left, plot.top, plot.left, plot.bottom - 1);
        return;
    }
    const int t = PointsToPixelsX(&dc, 3), h = lineHeight_;
    const int ascent = metrics_.ascent, descent = metrics_.descent;
    int yOffset = 0, xOffset = 0;
    bool horizontalGrid = false, verticalGrid = false;
    for (int p = 1; p <= PanelCount(); ++p) {
        TGraphPanel& panel = panels_[p - 1];
        TGraphAxis& ya = panel.y;
        if (ya.hasData && ya.shown) {
            const int axisX = plot.left - yOffset;
            for (int j = 1; ya.TickInRange(j); ++j) {
                const double v = ya.Tick(j);
                const int y = ValueToScreenY(v, p);
                if (!horizontalGrid) {
                    dc.SetPenKind(kPenDotted);
                    Line(dc, plot.left + 1, y, plot.right - 1, y);
                }
                dc.SetPenKind(kPenSolid);
                Line(dc, axisX, y, axisX - t, y);
                // The box starts half an ascent above the tick, which centres the digits on it:
                // with ascent 10 and descent 3 it spans y - 5 to y + 8. It ends 3 pixels short of
                // the axis.
                const TIntRect box{rect_.left, y - ascent / 2, axisX - 3, y - ascent / 2 + ascent + descent};
                dc.DrawTextInBox(FormatNumberTrimmed(v, numbers_), box, -1, false, false);
            }
            Line(dc, axisX, plot.top, axisX, plot.bottom - 1);
            // The next y axis must clear this one's tick labels, its title line and its ticks.
            // With ticks 3 pixels long the extra is 4, the amount ComputeLayout adds to the left
            // band.
            yOffset += YTickLabelWidth(p) + h + t + 1;
            if (MinorTicksShown(ya))
                for (int m = 1; ya.MinorTick(m) < ya.max; ++m) {
                    const int y = ValueToScreenY(ya.MinorTick(m), p);
                    Line(dc, plot.left - t, y, plot.left, y);
                }
            // Kept on the axis because DrawSeries uses it as the foot of filled areas and
            // DrawSeriesLabels to choose a side for the label.
            ya.crossing = CrossingOf(ya);
            // An exact comparison works here, as CrossingOf returns the literal 0.0 when the range
            // holds zero. The grid flag is still false for the first shown axis, since it is set
            // only after this test.
            if (ya.crossing == 0.0 && !horizontalGrid) {
                const int y = ValueToScreenY(0.0, p);
                Line(dc, plot.left, y, plot.right - 1, y);
            }
            horizontalGrid = true;
        }
        TGraphAxis& xa = panel.x;
        if (xa.hasData && xa.shown) {
            const int yb = plot.bottom + xOffset;
            for (int j = 1; xa.TickInRange(j); ++j) {
                const double v = xa.Tick(j);
                const int x = ValueToScreenX(v, p);
                if (!verticalGrid) {
                    dc.SetPenKind(kPenDotted);
                    Line(dc, x, plot.bottom - 1, x, plot.top);
                }
                dc.SetPenKind(kPenSolid);
                Line(dc, x, yb, x, yb + t);
                const std::string label = FormatNumberTrimmed(v, numbers_);
                const int w = dc.GetTextWidth(label);
                // Half the width plus one pixel on each side leaves room for the halving: a label
                // 21 wide gets a box of 22, centred under the tick.
                dc.DrawTextInBox(label, {x - w / 2 - 1, yb + 2, x + w / 2 + 1, yb + h + 2}, -1, false, false);
            }
            if (MinorTicksShown(xa))
                for (int m = 1; xa.MinorTick(m) < xa.max; ++m) {
                    const int x = ValueToScreenX(xa.MinorTick(m), p);
                    Line(dc, x, yb, x, yb + t);
                }
            Line(dc, plot.left, yb, plot.right - 1, yb);
            // Two text lines, for tick labels and title, plus one pixel. ComputeLayout and
            // DrawAxisTitles count the same amount per x axis, so the three must change together.
            xOffset += 2 * h + 1;
            xa.crossing = CrossingOf(xa);
            if (xa.crossing == 0.0 && !verticalGrid) {
                const int x = ValueToScreenX(0.0, p);
                Line(dc, x, plot.bottom - 1, x, plot.top);
            }
            verticalGrid = true;
        }
    }
}

// Needs at least one point, as point 1 is read unconditionally. A series of a single point moves
// the pen but draws nothing.
void TGraph::DrawSeriesLine(const TGraphSeries& series, int s) {
    // Points that fall into one pixel column are drawn as one stroke over their extent in
    // it, so that a long series costs lines in proportion to the graph's width.
    TDrawTarget& dc = *context_;
    TIntPoint p = SeriesPointToScreen(s, 1);
    dc.MoveTo(p.x, p.y);
    // The extent is in screen rows, so low is the smaller y and thus the upper end of the stroke.
    int column = p.x, low = p.y, high = p.y, last = p.y;
    bool gathered = false;
    // Skips strokes of no length, which occur when the pen already stands at one end of the
    // extent.
    const auto lineTo = [&](int x, int y) {
        const TIntPoint at = dc.GetCurrentPosition();
        if (at.x != x || at.y != y) dc.LineTo(x, y);
    };
    // Ends at the last point of the column, so the line to the next column leaves from the right
    // place. Points at rows 50, 20, 80 and 60 in one column become strokes 50 to 20, 20 to 80 and
    // 80 to 60.
    const auto flush = [&] {
        if (!gathered) return;
        lineTo(column, low);
        lineTo(column, high);
        lineTo(column, last);
    };
    const bool printing = dc.IsPrinting();
    for (int i = 2; i <= series.pointCount; ++i) {
        // A long series on a printer keeps the program answering (and lets Escape stop it).
        if (printing) PumpProgressAt(i);
        p = SeriesPointToScreen(s, i);
        if (p.x == column) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
            last = p.y;
            gathered = true;
            continue;
        }
        // The gathered column must be finished before the pen leaves it.
        flush();
        dc.LineTo(p.x, p.y);
        column = p.x;
        low = high = last = p.y;
        gathered = false;
    }
    // The last column has no successor to trigger its stroke, so it is drawn here.
    flush();
}

void TGraph::DrawSeries() {
    TDrawTarget& dc = *context_;
    const TDrawSnapshotScope kept(dc);
    dc.ResetPen();
    dc.SetROP2(kRopCopyPen);
    // Markers and lines that reach past the plot are cut at its edge, so they can't run into the
    // axis labels.
    const TContextClipScope clip(dc, plotRect_, TContextClipScope::kIntersect);
    const int d = PointsToPixelsX(&dc, 2);
    for (int s = 1; s <= SeriesCount(); ++s) {
        const TGraphSeries& series = series_[s - 1];
        if (!series.visible) continue;
        // The text colour also colours lines and markers, so it is saved for each series and put
        // back after it.
        const TColour foreground = dc.GetTextColour();
        dc.SetTextColour(series.lineColour);
        const int n = series.pointCount;
        if (series.style == GraphStyle::Area) {
            // An area needs two points to have any width.
            if (n > 1) {
                const int crossing = ValueToScreenY(Panel(series.yPanel).y.crossing, series.yPanel);
                std::vector<TIntPoint> outline;
                // Room for the n points, a foot at each end and the closing point: 3 points give 6
                // entries.
                outline.reserve(n + 3);
                outline.push_back({SeriesPointToScreen(s, 1).x, crossing});
                for (int i = 1; i <= n; ++i) outline.push_back(SeriesPointToScreen(s, i));
                outline.push_back({outline.back().x, crossing});
                outline.push_back(outline.front());
                dc.SetPenKind(series.fillPenKind);
                dc.SetTextColour(series.fillColour);
                dc.FillPolygon(outline.data(), static_cast<int>(outline.size()), series.fillPenKind, kOutlineNone);
                // The fill was made without an outline, so the edge is now traced in the line
                // colour with its own pen, feet and base included.
                dc.SetTextColour(series.lineColour);
                dc.SetPenKind(series.outlinePenKind);
                dc.MoveTo(outline.front().x, outline.front().y);
                for (std::size_t i = 1; i < outline.size(); ++i) dc.LineTo(outline[i].x, outline[i].y);
                dc.SetPenKind(kPenSolid);
            }
        } else if (series.style == GraphStyle::Line) {
            // DrawSeriesLine reads the first point at once, so an empty series must not reach it.
            if (n > 0) DrawSeriesLine(series, s);
        } else if (series.style == GraphStyle::UnitStacks) {
            for (int i = 1; i <= n; ++i) {
                double x = 0.0, y = 0.0;
                source_->GetPoint(s, i, x, y);
                const TIntPoint p = PointToScreen(s, x, y);
                // Here y is a number of circles to stack at the values 1, 2, 3 and so on: 3.4
                // rounds to three circles, and anything below 0.5 draws none. The cap of a million
                // bounds the loop for huge values.
                const long count = std::lround(std::min(y, 1e6));
                for (long k = 1; k <= count; ++k)
                    DrawGraphMarker(dc, GraphStyle::Circles, p.x, ValueToScreenY(double(k), series.yPanel), d);
            }
        } else {
            for (int i = 1; i <= n; ++i) {
                const TIntPoint p = SeriesPointToScreen(s, i);
                DrawGraphMarker(dc, series.style, p.x, p.y, d);
            }
        }
        dc.SetTextColour(foreground);
    }
    // Labels come in a second pass, so that no later series is drawn over them.
    for (int s = 1; s <= SeriesCount(); ++s)
        if (series_[s - 1].visible && series_[s - 1].labelShown) DrawSeriesLabels(s);
}

void TGraph::DrawSeriesLabels(int s) {
    TDrawTarget& dc = *context_;
    const TGraphSeries& series = Series(s);
    const TSelectedFont font(dc, font_);
    const TColour foreground = dc.GetTextColour();
    dc.SetTextColour(series.lineColour);
    const double crossing = Panel(series.yPanel).y.crossing;
    int placement = series.labelPlacement;
    TIntPoint at{0, 0};
    if (series.labelMode == 0) {
        // Spreads the labels of different series along x: with three series over 0..10, series 1,
        // 2 and 3 are labelled at 2.5, 5 and 7.5.
        const double x = double(s) / (SeriesCount() + 1) * (series.xMax - series.xMin) + series.xMin;
        const double y = source_->FindValueAt(1, x, s, *this);
        at = PointToScreen(s, x, y);
        // Where the curve lies below the crossing value, the label goes under it, away from the
        // axis line.
        if (y < crossing) placement = 2;
    } else {
        double bestX = 0.0, bestY = 0.0;
        for (int i = 1; i <= series.pointCount; ++i) {
            double x = 0.0, y = 0.0;
            source_->GetPoint(s, i, x, y);
            // The first point is taken as it is, so series with only negative values work too.
            // Among equal maxima the first one is kept.
            if (i == 1 || y > bestY) {
                bestX = x;
                bestY = y;
            }
        }
        if (series.labelMode == 3) {
            // The label keeps the x of the highest point but is set above the plot's top edge.
            // DrawGraphLabel then pushes it back inside, so it hangs just under that edge.
            bestY = Panel(series.yPanel).y.max;
            placement = -2;
        }
        at = PointToScreen(s, bestX, bestY);
        if (series.labelMode == 2) DrawGraphMarker(dc, GraphStyle::Crosses, at.x, at.y, PointsToPixelsX(&dc, 2));
    }
    DrawGraphLabel(dc, series.label, at, series.labelAlignment, placement, plotRect_);
    // Point labels share the series' alignment but always go above their point, whatever was
    // chosen for the series label.
    for (const TGraphPointLabel& label : series.pointLabels)
        DrawGraphLabel(dc, label.text, PointToScreen(s, label.x, label.y), series.labelAlignment, -2, plotRect_);
    dc.SetTextColour(foreground);
}

void TGraph::DrawAxisTitles() {
    TDrawTarget& dc = *context_;
    const TSelectedFont font(dc, font_);
    const int h = lineHeight_;
    int xOffset = 0, yOffset = 0;
    for (int p = 1; p <= PanelCount(); ++p) {
        const TGraphPanel& panel = Panel(p);
        if (panel.x.hasData && panel.x.shown) {
            const std::string text = TitleWithUnit(panel.x);
            // The offset grows before the title is drawn, so the title lands in the lower line of
            // the band, beneath the tick labels of the same axis.
            xOffset += 2 * h + 1;
            dc.DrawTextAt((plotRect_.left + plotRect_.right) / 2 - dc.GetTextWidth(text) / 2,
                          plotRect_.bottom + xOffset - metrics_.descent - 3, text);
        }
        if (panel.y.hasData && panel.y.shown) {
            const std::string text = TitleWithUnit(panel.y);
            // As for x, the offset is raised first, which puts the title at the outer left of this
            // axis's band, beyond its tick labels.
            yOffset += YTickLabelWidth(p) + h + 4;
            // Screen rows grow downward, so starting half the text's width below the middle
            // centres a title that runs upward.
            dc.DrawVerticalText(plotRect_.left - yOffset + metrics_.ascent + 4,
                                (plotRect_.top + plotRect_.bottom) / 2 + dc.GetTextWidth(text) / 2, text);
        }
    }
}

}  // namespace bw
