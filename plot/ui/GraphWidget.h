#pragma once
// A window that shows one x-y graph over all of its client area: it draws the graph on its
// surface, gives a press to the graph's value cursor (which drags it along its series until
// the button is released), lets the graph choose the pointer as the mouse moves, lays the
// graph out again when resized, and copies it to the clipboard with Ctrl+C.
#include <memory>

#include "graphics/ui/DrawWidget.h"
#include "plot/graph/Graph.h"

namespace bw::ui {

class TGraphWidget : public TDrawWidget {
    Q_OBJECT
public:
    explicit TGraphWidget(QWidget* parent = nullptr);
    ~TGraphWidget() override;

    // A new graph of the kind over the source (which must outlive it), in the client area.
    TGraph& CreateGraph(TGraphDataSource& source, int kind = 0);
    TGraph* Graph() { return graph_.get(); }
    // The graph as a picture on the clipboard; false without a graph.
    bool CopyToClipboard();

protected:
    void DrawSurface() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<TGraph> graph_;
};

}  // namespace bw::ui
