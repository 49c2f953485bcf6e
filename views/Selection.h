#pragma once
// A model window's selection: the highlights drawn over its structure for the records
// of its set (numbered as its window kind: 1 frame, 3 load, 5 plot), the area of removed
// highlights that waits for the next repaint, and the mouse gestures that change the
// set (which pick through views/Picking.h).
//
// The bits in the model's records are the selection. Every change here goes through the
// model's set operations, which keep the counts and tell the model's owner of each mark
// they make or take away; the window hands the marks of its own set to MarkChanged (at
// once, or with the document's notification) and then calls InvalidatePending.
#include <array>
#include <utility>
#include <vector>

#include "controls/MouseKeys.h"
#include "core/files/Colour.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"
#include "model/records/ModelObserver.h"
#include "views/Picking.h"

namespace bw {

class TDrawTarget;
class TViewStateProjection;

// The named colours the highlights are drawn in: "Selection" and "Member Offsets".
struct TSelectionColours {
    TColour selection;
    TColour memberOffsets;
};

enum TSelectionTool : int { kRectangleSelection = 0, kLineSelection = 1 };

// The tolerance of a click's pick, in points.
constexpr int kSelectionPickPoints = 3;

// The member operations of the gestures, in set `s`: while F9 is held on the member's
// whole design member. Selecting a member selects its end joints too.
void SelectMember(TFrameModel& model, int s, int m, bool redraw);
void DeselectMember(TFrameModel& model, int s, int m, bool redraw, bool withEndJoints);

class TWindowSelection {
public:
    explicit TWindowSelection(const TSelectionColours& colours) : colours_(colours) {}
    void SetColours(const TSelectionColours& colours) { colours_ = colours; }

    // One record's highlight, drawn at once when the record is on screen.
    void DrawHighlight(const TSelectionView& view, TDrawTarget& dc, TMarkedRecord record, int number) const;
    // Adds the area one record's highlight covers to the pending area, when it is on screen.
    void InvalidateHighlight(const TSelectionView& view, const TDrawTarget& dc, TMarkedRecord record, int number);
    // The highlights of the window's set: every selected joint, then member, then spring member.
    void DrawSelection(const TSelectionView& view, TDrawTarget& dc) const;
    // After the window's model is drawn: DrawSelection clipped to the view's drawing
    // rectangle; printed pages and pictures never show the selection.
    void DrawSelectionOverlay(const TSelectionView& view, TDrawTarget& dc) const;
    // Every highlight of the set is to be drawn again (before the set is cleared).
    void InvalidateSelection(const TSelectionView& view, TDrawTarget& dc);
    // A record entered (`marked`) or left the window's set: drawn at once, or its area
    // kept for the next repaint.
    void MarkChanged(const TSelectionView& view, TDrawTarget& dc, TMarkedRecord record, int number, bool marked);

    // The screen area of the highlights that must go; empty when nothing is pending.
    const TIntRect& PendingRect() const { return pending_; }
    void AddPendingRect(const TIntRect& rect);
    void ClearPending() { pending_ = {}; }
    // Invalidates the pending area (with erase) and empties it.
    void InvalidatePending(TDrawTarget& dc);

    // The selection gesture from a button-down point: with `track` 0 only what lies under
    // the point, otherwise after a rectangle or a line dragged from it. Shift or Control
    // in the key flags toggles what is caught instead of replacing the set; while F7 is
    // held a rectangle catches the members it cuts. `dc` draws for the window.
    void SelectByMouse(const TSelectionView& view, TDrawTarget& dc, const TIntPoint& point, int keyFlags, int track);

    // A tool command: the tool serves the next drag; chosen with Shift held it serves
    // that drag only, otherwise it also becomes the tool every drag returns to.
    void ChooseTool(int tool, bool shiftHeld) {
        selectionTool = tool;
        if (!shiftHeld) defaultSelectionTool = tool;
    }
    // The tool of the next drag, and the one it returns to after every drag.
    int selectionTool = kRectangleSelection;
    int defaultSelectionTool = kRectangleSelection;

private:
    void SelectInRect(const TSelectionView& view, const TIntRect& rect, bool toggle) const;
    void SelectAcrossLine(const TSelectionView& view, const TIntPoint& from, const TIntPoint& to, bool toggle) const;

    TSelectionColours colours_;
    TIntRect pending_;
};

// The set bits of some records, put back later through the set operations so that the
// counts follow the bits: what a click remembers before it tries a drag.
class TSelectionMemo {
public:
    explicit TSelectionMemo(int s) : set_(s) {}
    void RememberJoint(const TFrameModel& model, int j);
    void RememberMember(const TFrameModel& model, int m);
    // Members first: putting a member back puts its end joints in the set as well.
    void Restore(TFrameModel& model, bool redraw) const;

private:
    int set_;
    std::vector<std::pair<int, bool>> joints_, members_;
};

}  // namespace bw
