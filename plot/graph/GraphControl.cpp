/*
 * Hosts one graph inside a dialog control and passes painting, mouse presses and pointer changes
 * on to it. CreateContent has to succeed before there is anything to show; until then, and after
 * DestroyContent, the handlers do nothing to a graph. Before each use the graph is given the
 * control's current drawing context.
 */
#include "plot/graph/GraphControl.h"

#include "graphics/FontTable.h"

namespace bw {

TGraphControl::~TGraphControl() = default;

TIntRect TGraphControl::GraphRect() const {
    const TIntRect c = ClientRect();
    return {c.left + 1, c.top + 1, c.right - 1, c.bottom - 1};
}

bool TGraphControl::CreateContent(int kind, TGraphDataSource& source) {
    // A second call keeps the existing graph and ignores the new kind and source; DestroyContent
    // has to come first to change them.
    if (graph_) return true;
    TDrawTarget* dc = DrawContext();
    // The graph's constructor measures its font through the context, so none can be built without
    // one.
    if (!dc) return false;
    graph_ = std::make_unique<TGraph>(*dc, GraphRect(), kind, source);
    SetFont(graph_->Font());
    const TColour back = dc->GetBackColour();
    graph_->SetSeriesColours(0, back, back);
    return true;
}

void TGraphControl::DestroyContent() { graph_.reset(); }

TFontSpec TGraphControl::GetFont() const { return graph_ ? graph_->Font() : DefaultFontSpec(); }

void TGraphControl::SetFont(const TFontSpec& font) {
    // Without a graph the font is dropped, not remembered for a later one.
    if (graph_) graph_->SetFont(font);
}

void TGraphControl::Paint() {
    TDrawTarget* dc = DrawContext();
    if (!graph_ || !dc) return;
    // Set before SetRect, which asks this context whether it is drawing to decide on an immediate
    // layout.
    graph_->SetContext(*dc);
    const TIntRect client = ClientRect();
    dc->FrameRect(client);
    dc->Validate(&client);
    // The control follows its window's size.
    if (!(graph_->Rect() == GraphRect())) graph_->SetRect(GraphRect());
    graph_->Draw();
}

int TGraphControl::OnMouseDown(int x, int y, int) {
    if (graph_ && DrawContext()) {
        graph_->SetContext(*DrawContext());
        // The result is ignored: the press returns 1 whether or not a drag ran.
        graph_->TrackCursor(x, y);
    }
    return 1;
}

int TGraphControl::OnSetCursor(int, int) {
    if (graph_ && DrawContext()) {
        graph_->SetContext(*DrawContext());
        graph_->UpdateCursorShape();
    }
    return 1;
}

}  // namespace bw
