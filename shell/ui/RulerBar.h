#pragma once
// The ruler above the Report window's text: the page's text width in the editor's unit
// with its ticks and numbers, the part of the paper past the right margin, and the
// indents and tab stops of the caret's paragraph. Dragging a marker changes them; a
// click on the band makes a tab stop and dragging one off the band removes it; the
// release applies the paragraph's new indents and tab stops to the selection. It reads
// the text, the page and the unit again whenever the program is idle.
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>

#include "report/RulerLayout.h"
#include "report/RulerMarkers.h"

class QTextEdit;

namespace plat::qt {
class IdleHook;
}

namespace bw {

class TRulerBar : public QWidget {
    Q_OBJECT
public:
    // The band and the strips below it that lead into the text.
    static constexpr int kHeight = 31;

    explicit TRulerBar(QTextEdit& text, QWidget* parent = nullptr);
    ~TRulerBar() override;

    // The editor's current unit (units::kUnset: nothing is drawn).
    void SetUnits(std::function<int()> units) { units_ = std::move(units); }
    // The page of the report's page setup.
    void SetPage(std::function<TRulerPage()> page) { page_ = std::move(page); }

    // Takes the page, the unit, the caret's paragraph, where the text starts and how far
    // it is scrolled, and repaints what changed; nothing while a drag is under way.
    void Update();

    const TRulerMarkers& Markers() const { return markers_; }
    const TRulerScale& Scale() const { return scale_; }
    const TRulerUnit& Unit() const { return unit_; }
    const TRulerPage& Page() const { return shownPage_; }
    // The line over the text that follows a dragged marker; none between drags.
    const QWidget* DragLine() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The marker images in the palette's button colours.
    void LoadImages();
    void DrawBand(class QPainter& painter) const;
    void DrawTicks(QPainter& painter) const;
    void DrawMarker(QPainter& painter, const TRulerMarker& marker, const QPixmap& image) const;
    void ShowDragLine();
    // Where the text's left edge lies on the ruler.
    int TextOrigin() const;

    QTextEdit& text_;
    std::function<int()> units_;
    std::function<TRulerPage()> page_;
    TRulerMarkers markers_;
    TRulerUnit unit_;
    TRulerPage shownPage_;
    TRulerScale scale_;
    TParaIndents shownIndents_;
    bool sunkenEdge_ = true;
    QPixmap block_, up_, down_, tab_;
    class TDragLine* dragLine_;
    std::unique_ptr<plat::qt::IdleHook> idle_;
};

}  // namespace bw
