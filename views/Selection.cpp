#include "views/Selection.h"

#include <algorithm>

#include "controls/RectTracker.h"
#include "graphics/Colours.h"
#include "graphics/Cursors.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewDrawing.h"
#include "graphics/DrawTarget.h"
#include "graphics/ViewExtents.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "platform/KeyState.h"
#include "views/ScreenGeometry.h"
#include "views/StructureDrawing.h"
#include "views/ViewStateProjection.h"

namespace bw {

namespace {

// A joint's highlight reaches this far from its point (one pixel further right and down).
constexpr int kJointHighlightReach = 3;
constexpr int kHighlightPenWidth = 3;
// A wide pen draws its line this much right and down of the points it is given.
constexpr int kWidePenShift = (kHighlightPenWidth - 1) / 2;
// The area of a removed member highlight reaches this far beyond its points.
constexpr int kHighlightMargin = 3;
constexpr int kWaitCursor = 4;
constexpr int kCrossCursor = 2;

// The joints' points and, with an offset, the drawn end points, grown by `margin`.
TIntRect LinkBounds(const TLinkOnScreen& link, int margin) {
    TIntRect r{link.joints[0].x, link.joints[0].y, link.joints[0].x, link.joints[0].y};
    auto take = [&r](const TIntPoint& p) {
        r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)};
    };
    take(link.joints[1]);
    if (link.HasOffset()) {
        take(link.ends[0]);
        take(link.ends[1]);
    }
    return {r.left - margin, r.top - margin, r.right + margin, r.bottom + margin};
}

// The square FillRect fills around a joint's point.
TIntRect JointHighlightRect(const TIntPoint& p) {
    return {p.x - kJointHighlightReach, p.y - kJointHighlightReach, p.x + kJointHighlightReach + 1,
            p.y + kJointHighlightReach + 1};
}

// Where the clip lets drawing through or, with `wholeDrawRect`, anywhere in the drawing
// rectangle (which holds outside a drawing pass as well); the structure pass's test,
// with its 2-pixel margin.
bool LinkIsOnScreen(const TDrawTarget& dc, const TLinkOnScreen& link, bool wholeDrawRect) {
    return RectOnScreen(dc, LinkBounds(link, 0), wholeDrawRect);
}

// A highlight line in the wide pen, centred over the line from a to b.
void DrawHighlightLine(TDrawTarget& dc, TIntPoint a, TIntPoint b, const TColour& colour) {
    a = {a.x - kWidePenShift, a.y - kWidePenShift};
    b = {b.x - kWidePenShift, b.y - kWidePenShift};
    if (!dc.ClipLine(a, b)) return;
    dc.SetTextColour(colour);
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
}

// What a gesture does with a record it caught: selects it or, in toggle mode when it is
// selected, deselects it (a member with its end joints when they are to go too).
void CatchRecord(TFrameModel& model, int s, TMarkedRecord record, int number, bool toggle, bool withEndJoints) {
    TSelectionEdit selection(model);
    switch (record) {
        case TMarkedRecord::Joint:
            if (toggle && selection.IsJointInSet(number, s)) selection.RemoveJointFromSet(number, s, true);
            else selection.AddJointToSet(number, s, true);
            break;
        case TMarkedRecord::Member:
            if (toggle && selection.IsMemberInSet(number, s)) DeselectMember(model, s, number, true, withEndJoints);
            else SelectMember(model, s, number, true);
            break;
        case TMarkedRecord::SpringMember:
            if (toggle && selection.IsSpringMemberInSet(number, s))
                selection.RemoveSpringMemberFromSet(number, s, true);
            else
                selection.AddSpringMemberToSet(number, s, true);
            break;
    }
}

TMarkedRecord RecordOfPick(int kind) {
    if (kind == kPickMember) return TMarkedRecord::Member;
    if (kind == kPickSpringMember) return TMarkedRecord::SpringMember;
    return TMarkedRecord::Joint;
}

// Every visible member and spring member whose drawn segment `caught` takes.
template <class Caught>
void CatchLinks(const TSelectionView& view, bool toggle, Caught caught) {
    TFrameModel& model = view.model;
    for (int m = 1; m <= model.Members.Count(); ++m)
        if (IsMemberVisible(model, view.clipping, m) && caught(LinkOnScreen(view, TMarkedRecord::Member, m)))
            CatchRecord(model, view.kind, TMarkedRecord::Member, m, toggle, false);
    for (int i = 1; i <= model.SpringMembers.Count(); ++i)
        if (IsSpringMemberVisible(model, view.clipping, i) &&
            caught(LinkOnScreen(view, TMarkedRecord::SpringMember, i)))
            CatchRecord(model, view.kind, TMarkedRecord::SpringMember, i, toggle, false);
}

// Whether a list may hold records of set s: a counted set that counts none holds none,
// which spares every redraw a scan of a large model.
template <class List>
bool MayHoldSet(const List& list, int s) {
    return s < 1 || s > kCountedSets || list.SetCounts[s - 1] > 0;
}

// Every record of the window's set: its joints, then its members, then its spring members.
template <class F>
void ForEachSelected(const TSelectionView& view, F f) {
    const TFrameModel& model = view.model;
    const TModelSelection selection(model);
    const int s = view.kind;
    if (MayHoldSet(model.Joints, s))
        for (int j = 1; j <= model.Joints.Count(); ++j)
            if (selection.IsJointInSet(j, s)) f(TMarkedRecord::Joint, j);
    if (MayHoldSet(model.Members, s))
        for (int m = 1; m <= model.Members.Count(); ++m)
            if (selection.IsMemberInSet(m, s)) f(TMarkedRecord::Member, m);
    if (MayHoldSet(model.SpringMembers, s))
        for (int i = 1; i <= model.SpringMembers.Count(); ++i)
            if (selection.IsSpringMemberInSet(i, s)) f(TMarkedRecord::SpringMember, i);
}

// A selected member always has its end joints selected.
void SelectEndJointsOfMembers(TFrameModel& model, int s) {
    TSelectionEdit selection(model);
    for (int m = 1; m <= model.Members.Count(); ++m) {
        if (!selection.IsMemberInSet(m, s)) continue;
        for (int e = 1; e <= 2; ++e) selection.AddJointToSet(model.Members.At(m).EndJoint(e), s, true);
    }
}

}  // namespace

void SelectMember(TFrameModel& model, int s, int m, bool redraw) {
    TSelectionEdit selection(model);
    if (plat::CurrentKeyState().IsDown(plat::Key::F9)) selection.AddDesignMemberToSet(m, s, redraw);
    else selection.AddMemberToSet(m, s, redraw);
}

void DeselectMember(TFrameModel& model, int s, int m, bool redraw, bool withEndJoints) {
    TSelectionEdit selection(model);
    if (plat::CurrentKeyState().IsDown(plat::Key::F9)) selection.RemoveDesignMemberFromSet(m, s, redraw, withEndJoints);
    else selection.RemoveMemberFromSet(m, s, redraw, withEndJoints);
}

// ---- highlights

void TWindowSelection::DrawHighlight(const TSelectionView& view, TDrawTarget& dc, TMarkedRecord record,
                                     int number) const {
    if (record == TMarkedRecord::Joint) {
        const TIntPoint p = JointOnScreenPoint(view, number);
        if (!PointOnScreen(dc, p, false)) return;
        const TDrawSnapshotScope saved(dc);
        dc.ResetPen();
        dc.SetTextColour(colours_.selection);
        dc.FillRect(JointHighlightRect(p), kPenSolid, kOutlineNone);
        return;
    }
    const TLinkOnScreen link = LinkOnScreen(view, record, number);
    if (!LinkIsOnScreen(dc, link, false)) return;
    const TDrawSnapshotScope saved(dc);
    dc.ResetPen();
    dc.SetPenWidth(kHighlightPenWidth);
    DrawHighlightLine(dc, link.ends[0], link.ends[1], colours_.selection);
    if (record != TMarkedRecord::Member) return;
    for (std::size_t e = 0; e < 2; ++e)
        if (link.offset[e]) DrawHighlightLine(dc, link.joints[e], link.ends[e], colours_.memberOffsets);
}

void TWindowSelection::InvalidateHighlight(const TSelectionView& view, const TDrawTarget& dc, TMarkedRecord record,
                                           int number) {
    // Against the whole drawing rectangle: the area is kept also when the mark comes
    // outside a drawing pass.
    if (record == TMarkedRecord::Joint) {
        const TIntPoint p = JointOnScreenPoint(view, number);
        if (!PointOnScreen(dc, p, true)) return;
        // All of the square: FillRect without an outline fills one pixel beyond its
        // rectangle on the right and at the bottom.
        const TIntRect r = JointHighlightRect(p);
        AddPendingRect({r.left, r.top, r.right + 1, r.bottom + 1});
        return;
    }
    const TLinkOnScreen link = LinkOnScreen(view, record, number);
    if (LinkIsOnScreen(dc, link, true)) AddPendingRect(LinkBounds(link, kHighlightMargin));
}

void TWindowSelection::DrawSelection(const TSelectionView& view, TDrawTarget& dc) const {
    ForEachSelected(view, [&](TMarkedRecord record, int number) { DrawHighlight(view, dc, record, number); });
}

void TWindowSelection::DrawSelectionOverlay(const TSelectionView& view, TDrawTarget& dc) const {
    if (!DrawsForScreen(dc, false)) return;
    const TContextClipScope clip(dc, GetViewDrawRect(view.projection.State()));
    DrawSelection(view, dc);
}

void TWindowSelection::InvalidateSelection(const TSelectionView& view, TDrawTarget& dc) {
    ClearPending();
    ForEachSelected(view, [&](TMarkedRecord record, int number) { InvalidateHighlight(view, dc, record, number); });
    InvalidatePending(dc);
}

void TWindowSelection::MarkChanged(const TSelectionView& view, TDrawTarget& dc, TMarkedRecord record, int number,
                                   bool marked) {
    if (!marked) {
        InvalidateHighlight(view, dc, record, number);
        return;
    }
    const TContextClipScope clip(dc, GetViewDrawRect(view.projection.State()));
    DrawHighlight(view, dc, record, number);
}

void TWindowSelection::AddPendingRect(const TIntRect& rect) {
    pending_ = IsRectEmpty(pending_) ? rect : UnionRect(pending_, rect);
}

void TWindowSelection::InvalidatePending(TDrawTarget& dc) {
    if (IsRectEmpty(pending_)) return;
    dc.Invalidate(&pending_, true);
    ClearPending();
}

// ---- mouse selection

void TWindowSelection::SelectByMouse(const TSelectionView& view, TDrawTarget& dc, const TIntPoint& point,
                                     int keyFlags, int track) {
    const bool toggle = (keyFlags & (kMouseShift | kMouseControl)) != 0;
    ClearPending();
    const TIntRect drawRect = GetViewDrawRect(view.projection.State());
    bool rectDrawn = false, lineDrawn = false;
    TIntRect rect;
    TIntPoint lineEnd;
    if (track != 0) {
        if (selectionTool == kLineSelection) {
            TLineTracker line;
            line.penKind = kPenDotted;
            line.colour = ColourBlack;
            line.penWidth = 1;
            // A line let go after Escape was shown, but the user took it back.
            lineDrawn = TrackLine(line, &dc, point.x, point.y, lineEnd, drawRect.left, drawRect.top, drawRect.right,
                                  drawRect.bottom) == 1 &&
                        !line.Cancelled();
        } else {
            rectDrawn = TrackRubberBandRect(&dc, point.x, point.y, rect) == 1;
        }
        selectionTool = defaultSelectionTool;
    }
    {
        const TContextClipScope clip(dc, drawRect);
        dc.ResetPen();
        // The old highlights' areas collect in the pending area.
        if (!toggle) TSelectionEdit(view.model).ClearSet(view.kind, true);
        if (rectDrawn) {
            dc.SetCursor(LoadDrawCursor(kWaitCursor), false);
            SelectInRect(view, rect, toggle);
        } else if (lineDrawn) {
            SelectAcrossLine(view, point, lineEnd, toggle);
        } else if (TPickResult picked; TPicker(view, &dc).PickItem(point.x, point.y, picked, kSelectionPickPoints,
                                                                     kDesignSingleMembers) &&
                                       picked.number != 0) {
            CatchRecord(view.model, view.kind, RecordOfPick(picked.kind), picked.number, toggle, true);
        }
        SelectEndJointsOfMembers(view.model, view.kind);
        dc.ResetPen();
        dc.SetCursor(LoadDrawCursor(kCrossCursor), false);
    }
    InvalidatePending(dc);
}

void TWindowSelection::SelectInRect(const TSelectionView& view, const TIntRect& rect, bool toggle) const {
    TFrameModel& model = view.model;
    for (int j = 1; j <= model.Joints.Count(); ++j)
        if (IsJointVisible(model, view.clipping, j) && PointInRect(JointOnScreenPoint(view, j), rect))
            CatchRecord(model, view.kind, TMarkedRecord::Joint, j, toggle, false);
    // With F7 held a rectangle also catches what it only cuts.
    const bool cutting = plat::CurrentKeyState().IsDown(plat::Key::F7);
    CatchLinks(view, toggle, [&](const TLinkOnScreen& link) {
        if (cutting) return SegmentCrossesRect(link.ends[0], link.ends[1], rect);
        return PointInRect(link.ends[0], rect) && PointInRect(link.ends[1], rect);
    });
}

void TWindowSelection::SelectAcrossLine(const TSelectionView& view, const TIntPoint& from, const TIntPoint& to,
                                        bool toggle) const {
    CatchLinks(view, toggle, [&](const TLinkOnScreen& link) {
        TIntPoint meet;
        return SegmentsIntersect(link.ends[1], link.ends[0], from, to, meet);
    });
}

// ---- remembered bits

void TSelectionMemo::RememberJoint(const TFrameModel& model, int j) {
    joints_.push_back({j, TModelSelection(model).IsJointInSet(j, set_)});
}

void TSelectionMemo::RememberMember(const TFrameModel& model, int m) {
    members_.push_back({m, TModelSelection(model).IsMemberInSet(m, set_)});
}

void TSelectionMemo::Restore(TFrameModel& model, bool redraw) const {
    TSelectionEdit selection(model);
    for (const auto& [m, selected] : members_) {
        if (selected) selection.AddMemberToSet(m, set_, redraw);
        else selection.RemoveMemberFromSet(m, set_, redraw, false);
    }
    for (const auto& [j, selected] : joints_) {
        if (selected) selection.AddJointToSet(j, set_, redraw);
        else selection.RemoveJointFromSet(j, set_, redraw);
    }
}

}  // namespace bw
