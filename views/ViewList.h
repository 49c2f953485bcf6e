#pragma once
// The open model windows by kind, with the active kind, and the window layouts.
#include <vector>

#include "views/ViewSurface.h"

namespace bw {

class TViewList {
public:
    void Add(TViewSurface* view, int kind);
    void Remove(TViewSurface* view);
    void Clear();

    int GetCount() const { return int(entries_.size()); }
    // The view of entry i (1-based); none outside 1..count.
    TViewSurface* GetAt(int i) const;
    int KindAt(int i) const;
    // The first view of the kind; none when no window of it is open.
    TViewSurface* ViewOfKind(int kind) const;

    // Makes the kind active and activates its window.
    void Activate(int kind);
    void SetActiveKind(int kind) { activeKind_ = kind; }
    int ActiveKind() const { return activeKind_; }

    // Places every window for layout n (0 start-up, 1 Editing, 2 Result, 3 Calc,
    // 4 Report) in the client rectangle. When a window is minimised, a row of
    // minimised windows of the given height is kept free at the bottom.
    void ApplyLayout(int layout, const TIntRect& client, int minimisedHeight) const;

private:
    struct Entry {
        TViewSurface* view;
        int kind;
    };
    std::vector<Entry> entries_;
    int activeKind_ = kNoWindow;
};

// The application's list (one per process, as the application holds it).
TViewList& ApplicationViewList();

// The views of the application's list by kind: none (an empty rectangle) when no window
// of the kind is open.
TViewSurface* GetViewByKind(int kind);
// The Frame, Load or Plot window's view of the kind; none when it is not open, and for
// the other kinds.
TViewSurface* GetModelViewByKind(int kind);
int GetActiveViewKind();
TDrawTarget* GetViewDrawContext(int kind);
void GetViewRect(TIntRect& rect, int kind);
const TPaletteColourTable* GetViewGdiObject(int kind);
// 1 for the Frame window's view state, 3 for the Load window's, else 5.
int ViewKindOf(const TViewProjection* state);
// Every listed view is drawn again; the number of entries.
int RefreshAllViews();
// The view of the kind drawn again: with `drawRectOnly` its drawing rectangle, else its
// whole window; nothing when no window of the kind is open.
void RedrawView(int kind, bool drawRectOnly);
// RedrawView of the Frame, Load and Plot windows, in that order.
void RedrawModelViews(bool drawRectOnly);
// Nothing of the drawing rectangle of any listed view waits to be drawn any more; the
// number of entries.
int ValidateAllViews();

}  // namespace bw
