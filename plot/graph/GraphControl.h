#pragma once
// The x-y graph as a control of a dialog (a "user" control of its template): it owns one
// graph in its client area, less a pixel on each side for the frame, paints it, and gives
// presses to the graph's value cursor and the pointer to the graph.
#include <memory>

#include "controls/UserControl.h"
#include "plot/graph/Graph.h"

namespace bw {

class TGraphControl : public TUserControl {
public:
    ~TGraphControl() override;

    // A graph of the kind over the source (which must outlive it) when the control has
    // none, on the control's background and with its own font; false without a window.
    bool CreateContent(int kind, TGraphDataSource& source);
    void DestroyContent();
    TGraph* Graph() { return graph_.get(); }
    // The graph's font; the default font without a graph.
    TFontSpec GetFont() const;
    void SetFont(const TFontSpec& font);

    void Paint() override;
    int OnMouseDown(int x, int y, int shift) override;
    int OnSetCursor(int x, int y) override;

private:
    // The client area less the frame.
    TIntRect GraphRect() const;

    std::unique_ptr<TGraph> graph_;
};

}  // namespace bw
