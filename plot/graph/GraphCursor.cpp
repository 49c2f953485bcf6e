// The graph's value cursor: a dashed line on one series with a disc on the curve, dragged
// by the mouse, and the read-out of its x and y under the plot. Line and disc are drawn
// inverting, so that drawing them again takes them away and a drag redraws only them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "controls/RectTracker.h"
#include "graphics/DrawScopes.h"
#include "plot/graph/Graph.h"

namespace bw {

namespace {

// The text "6.666+e66" is the room kept for one number.
constexpr const char* kValueRoomText = "6.666+e66";

bool Inside(const TIntRect& r, const TIntPoint& p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The ends of the axes map onto the plot's right and bottom edges, which count as in it.
bool InPlot(const TIntRect& r, const TIntPoint& p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// Distance from p to the segment a-b, in pixels.
double SegmentDistance(const TIntPoint& p, const TIntPoint& a, const TIntPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

}  // namespace

bool GraphCursorShape(double value, int kind, TCursorShape& shape) {
    if (kind == 0) {
        shape = TCursorShape::SizeWE;
        return true;
    }
    if (kind == 1) {
        shape = TCursorShape::SizeNS;
        return true;
    }
    if (kind != 2) return false;
    switch (std::lround(value) / 30) {
        case 0:
        case 5: shape = TCursorShape::SizeWE; return true;
        case 1: shape = TCursorShape::SizeNWSE; return true;
        case 2:
        case 3: shape = TCursorShape::SizeNS; return true;
        case 4: shape = TCursorShape::SizeNESW; return true;
        default: return false;
    }
}

// Follows the mouse while the button is held: each move takes the cursor off, moves it to
// the point's x on its series and draws it and the values there.
class TGraphCursorTracker : public TRectTracker {
public:
    explicit TGraphCursorTracker(TGraph& graph) : graph_(graph) {}

protected:
    void DrawShape() override { graph_.MoveCursorTo(current_); }
    void EraseShape() override { graph_.EraseCursor(); }

private:
    TGraph& graph_;
};

void TGraph::DrawCursorLine() {
    TDrawTarget& dc = *context_;
    const TDrawSnapshotScope kept(dc);
    dc.ResetPen();
    dc.SetROP2(kRopNotXorPen);
    dc.SetPenKind(cursorPenKind_);
    dc.MoveTo(cursorPoint_.x, plotRect_.top);
    dc.LineTo(cursorPoint_.x, plotRect_.bottom - 1);
}

void TGraph::DrawCursorMarker() {
    TDrawTarget& dc = *context_;
    const TIntRect marker{cursorPoint_.x - 2, cursorPoint_.y - 2, cursorPoint_.x + 4, cursorPoint_.y + 4};
    if (!dc.RectVisible(marker)) return;
    const TDrawSnapshotScope kept(dc);
    dc.ResetPen();
    dc.SetROP2(kRopNotXorPen);
    dc.FillEllipse(marker, kPenSolid, kOutlineSolid);
}

void TGraph::DrawCursor() {
    if (!HasSeries(cursorSeries_) || Series(cursorSeries_).pointCount <= 1) return;
    const TDrawSnapshotScope kept(*context_);
    DrawCursorLine();
    DrawCursorMarker();
    cursorShown_ = true;
}

void TGraph::EraseCursor() {
    if (!cursorShown_) return;
    DrawCursorLine();
    DrawCursorMarker();
    cursorShown_ = false;
}

void TGraph::MoveCursorTo(const TIntPoint& p) {
    if (!HasSeries(cursorSeries_)) return;
    const TGraphSeries& s = Series(cursorSeries_);
    cursorPoint_ = p;
    cursorX_ = ScreenToValueX(p.x, s.xPanel);
    cursorY_ = source_->FindValueAt(1, cursorX_, cursorSeries_, *this);
    cursorPoint_.y = ValueToScreenY(cursorY_, s.yPanel);
    DrawCursor();
    DrawCursorValues();
}

int TGraph::SeriesNear(const TIntPoint& p) const {
    for (int s = 1; s <= SeriesCount(); ++s) {
        const TGraphSeries& series = Series(s);
        if (!series.visible) continue;
        TIntPoint a = SeriesPointToScreen(s, 1);
        for (int i = 2; i <= series.pointCount; ++i) {
            const TIntPoint b = SeriesPointToScreen(s, i);
            if (SegmentDistance(p, a, b) <= 4.0) return s;
            a = b;
        }
    }
    return 0;
}

bool TGraph::TrackCursor(int x, int y) {
    const TIntPoint p{x, y};
    const TIntRect corner{rect_.right - 16, rect_.bottom - 16, rect_.right - 2, rect_.bottom - 2};
    if (Inside(corner, p) || !cursorEnabled_ || !InPlot(plotRect_, p)) return false;
    const int seriesBefore = cursorSeries_;
    if (std::abs(x - cursorPoint_.x) >= 4) {
        const int near = SeriesNear(p);
        if (near == 0) return false;
        cursorSeries_ = near;
    }
    const TDrawScope scope(context_);
    TGraphCursorTracker tracker(*this);
    tracker.SetBounds(plotRect_.left, plotRect_.top, plotRect_.right - 1, plotRect_.bottom - 1);
    const int shown = tracker.Track(context_, x, y, cursorPoint_.x, cursorPoint_.y, TRectTracker::kDrag,
                                    TRectTracker::kHorizontal, 0);
    TCursorShape shape;
    if (GraphCursorShape(cursorX_, kind_, shape)) context_->SetCursor(TCursor{shape}, false);
    if (cursorSeries_ > SeriesCount()) cursorSeries_ = SeriesCount();
    // A click that only chose another series puts the cursor on it at the next paint.
    if (!shown && cursorSeries_ != seriesBefore) Invalidate();
    DrawCursorReadout();
    return true;
}

void TGraph::UpdateCursorShape() {
    const TIntPoint p = context_->GetCursorPoint();
    const TIntRect bounds{plotRect_.left - 3, plotRect_.top, plotRect_.right + 3, plotRect_.bottom};
    const bool overLine = !series_.empty() && Inside(bounds, p) && cursorEnabled_ && std::abs(p.x - cursorPoint_.x) <= 3;
    context_->SetCursor(TCursor{overLine ? TCursorShape::SizeWE : TCursorShape::Arrow}, false);
}

void TGraph::DrawCursorReadout() {
    if (!HasSeries(cursorSeries_)) return;
    TDrawTarget& dc = *context_;
    const TSelectedFont font(dc, font_);
    const TGraphSeries& s = Series(cursorSeries_);
    const TGraphAxis& xAxis = Panel(s.xPanel).x;
    const TGraphAxis& yAxis = Panel(s.yPanel).y;
    const std::string labelX = xAxis.title + " = ", labelY = s.name + " = ";
    const int room = dc.GetTextWidth(kValueRoomText) + 8;
    const TIntRect& strip = readoutRect_;
    const int h = lineHeight_;
    dc.EraseRect(strip);
    // A label and the box of its value from `left`, both kept within the strip.
    const auto pair = [&](int left, const std::string& label, const std::string& unit, TIntRect& labelBox,
                          TIntRect& valueBox) {
        labelBox = {left, strip.top, std::min(left + dc.GetTextWidth(label), strip.right), strip.top + h};
        dc.EraseRect(labelBox);
        dc.DrawTextInBox(label, labelBox, 0, false, false);
        const int valueLeft = std::min(labelBox.right + 4, strip.right);
        valueBox = {valueLeft, strip.top, std::min(valueLeft + dc.GetTextWidth(" " + unit) + room, strip.right),
                    strip.top + h};
    };
    pair(strip.left, labelY, yAxis.unit, readoutBoxes_[0], readoutBoxes_[1]);
    pair(std::min(readoutBoxes_[1].right + 4, strip.right), labelX, xAxis.unit, readoutBoxes_[2], readoutBoxes_[3]);
    DrawCursorValues();
}

void TGraph::DrawCursorValues() {
    if (!HasSeries(cursorSeries_) || !Series(cursorSeries_).visible) return;
    TDrawTarget& dc = *context_;
    const TSelectedFont font(dc, font_);
    const TGraphSeries& s = Series(cursorSeries_);
    // Counts of a stack series are whole numbers.
    const int decimals = s.style == GraphStyle::UnitStacks ? 0 : 3;
    const auto show = [&](double value, const std::string& unit, const TIntRect& box) {
        std::string text = FormatReal(value, decimals, numbers_.fixed) + " " + unit;
        if (dc.GetTextWidth(text) > box.right - box.left) text = FormatRealScientific(value, decimals) + " " + unit;
        dc.EraseRect(box);
        dc.DrawTextInBox(text, box, 0, true, false);
    };
    show(cursorY_, Panel(s.yPanel).y.unit, readoutBoxes_[1]);
    show(cursorX_, Panel(s.xPanel).x.unit, readoutBoxes_[3]);
}

}  // namespace bw
