/*
 * Keeps the view surfaces in order, each with its window kind, and finds, activates, arranges and
 * redraws them. The free functions all work on one shared list, created at its first use. The list
 * holds plain pointers and deletes no view, so a view must be removed before it is destroyed. A
 * lookup by kind gives the first match, or null when there is none.
 */
#include "views/ViewList.h"

#include <algorithm>

#include "graphics/DrawScopes.h"

namespace bw {

void TViewList::Add(TViewSurface* view, int kind) {
    if (!view) return;
    // Keeps a view in the list once: adding it again gives it the new kind and moves it to the
    // end.
    Remove(view);
    entries_.push_back({view, kind});
}

void TViewList::Remove(TViewSurface* view) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.view == view; }),
                   entries_.end());
    // The active kind survives as long as another view of that kind remains.
    if (!ViewOfKind(activeKind_)) activeKind_ = kNoWindow;
}

void TViewList::Clear() {
    entries_.clear();
    activeKind_ = kNoWindow;
}

// Positions count from 1; 0 and GetCount() + 1 give null.
TViewSurface* TViewList::GetAt(int i) const { return i >= 1 && i <= GetCount() ? entries_[i - 1].view : nullptr; }

int TViewList::KindAt(int i) const { return i >= 1 && i <= GetCount() ? entries_[i - 1].kind : kNoWindow; }

TViewSurface* TViewList::ViewOfKind(int kind) const {
    for (const Entry& e : entries_)
        if (e.kind == kind) return e.view;
    return nullptr;
}

void TViewList::Activate(int kind) {
    TViewSurface* view = ViewOfKind(kind);
    if (!view) return;
    // Recorded before the frame is activated, so that code run by the activation already sees the
    // new kind. An unknown kind leaves the old one active.
    activeKind_ = kind;
    if (view->Frame()) view->Frame()->ActivateFrame();
}

void TViewList::ApplyLayout(int layout, const TIntRect& client, int minimisedHeight) const {
    // First ask with the whole area; when any window goes to the minimised row, ask
    // again with that row left free, so that no window covers the icons.
    bool anyMinimised = false;
    for (const Entry& e : entries_) {
        TLayoutPlacement p;
        if (e.view->LayoutRect(layout, client, p) && p.code == kPlaceMinimised) anyMinimised = true;
    }
    TIntRect area = client;
    // A client bottom of 600 with a row of 30 gives 570. The limit at area.top keeps a very low
    // client area from turning inside out.
    if (anyMinimised) area.bottom = std::max(area.top, area.bottom - minimisedHeight);
    for (const Entry& e : entries_) {
        TLayoutPlacement p;
        if (!e.view->LayoutRect(layout, area, p) || !e.view->Frame()) continue;
        e.view->Frame()->ApplyPlacement(p);
    }
}

TViewList& ApplicationViewList() {
    static TViewList list;
    return list;
}

TViewSurface* GetViewByKind(int kind) { return ApplicationViewList().ViewOfKind(kind); }

TViewSurface* GetModelViewByKind(int kind) {
    TViewSurface* view = GetViewByKind(kind);
    return view && view->ModelViewPoints() ? view : nullptr;
}

int GetActiveViewKind() { return ApplicationViewList().ActiveKind(); }

TDrawTarget* GetViewDrawContext(int kind) {
    TViewSurface* view = GetViewByKind(kind);
    return view ? view->DrawContext() : nullptr;
}

void GetViewRect(TIntRect& rect, int kind) {
    const TViewSurface* view = GetViewByKind(kind);
    // Without such a view the rectangle is emptied, not left as it was.
    rect = view ? view->DrawRect() : TIntRect{};
}

const TPaletteColourTable* GetViewGdiObject(int kind) {
    const TViewSurface* view = GetViewByKind(kind);
    return view ? view->GdiObject() : nullptr;
}

int ViewKindOf(const TViewProjection* state) {
    for (const int kind : {kFrameWindow, kLoadWindow}) {
        const TViewSurface* view = GetViewByKind(kind);
        if (state && view && view->ViewState() == state) return kind;
    }
    // Also the answer for a null state and for one that neither window shows.
    return kPlotWindow;
}

int RefreshAllViews() {
    const TViewList& list = ApplicationViewList();
    for (int i = 1; i <= list.GetCount(); ++i)
        if (TViewSurface* view = list.GetAt(i)) view->Invalidate();
    return list.GetCount();
}

void RedrawView(int kind, bool drawRectOnly) {
    TViewSurface* view = GetViewByKind(kind);
    if (!view) return;
    TDrawTarget* context = view->DrawContext();
    // Without a drawing context there is no rectangle to ask for, so the whole view is
    // invalidated.
    if (!drawRectOnly || !context) return view->Invalidate();
    const TIntRect rect = view->DrawRect();
    context->Invalidate(&rect, true);
}

void RedrawModelViews(bool drawRectOnly) {
    for (const int kind : {kFrameWindow, kLoadWindow, kPlotWindow}) RedrawView(kind, drawRectOnly);
}

int ValidateAllViews() {
    const TViewList& list = ApplicationViewList();
    for (int i = 1; i <= list.GetCount(); ++i) {
        TViewSurface* view = list.GetAt(i);
        TDrawTarget* context = view ? view->DrawContext() : nullptr;
        // Views without a drawing context are passed over but still count in the result.
        if (!context) continue;
        TDrawScope scope(context, nullptr, false);
        const TIntRect all = context->GetDrawRect();
        context->Validate(&all);
    }
    return list.GetCount();
}

}  // namespace bw
