#pragma once
// The grid window on screen: paints a grid core's cells and maps the mouse, the keys and
// the in-place editors to it. The core stays the only state; this is pixels and events.
#include <QAbstractScrollArea>
#include <QFont>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "tables/grid/GridCore.h"
#include "tables/ui/GridPainter.h"

class QComboBox;
class QLineEdit;
class QTimer;

namespace bw {

class TBrowserGridWidget : public QAbstractScrollArea, private IGridTextMeasure, private IGridRepaint {
    Q_OBJECT
public:
    // Without a core the widget makes its own.
    explicit TBrowserGridWidget(QWidget* parent = nullptr, TGridCore* core = nullptr);
    ~TBrowserGridWidget() override;

    TGridCore& Core() { return *core_; }
    const TGridCore& Core() const { return *core_; }

    // The font at zoom 100; cells are drawn in it scaled by the core's zoom.
    void SetGridFont(const QFont& font);
    const QFont& GridFont() const { return font_; }
    QFont ZoomedFont() const;

    // Where a point of the viewport falls: grid row and column (0 for the headers), or -1
    // outside the cells (the caption strip, beyond the last row or column).
    struct THit {
        int Row = -1, Column = -1;
        int EdgeColumn = 0;  // a header edge being grabbed: the column left of it
    };
    THit HitTest(const QPoint& point) const;
    // The cell's rectangle in viewport coordinates (scrolled; headers fixed).
    QRect CellRect(int gridRow, int gridColumn) const;
    const TGridMetrics& Metrics() const { return metrics_; }
    int TopOfCells() const;

    // Row refresh and width rescale, then layout and scroll ranges: the step before a paint.
    void SyncLayout();
    void EnsureVisible(int gridRow, int gridColumn);

    // Editing the current cell; false when it cannot be edited.
    bool StartEdit(const std::optional<QString>& typed = std::nullopt);
    bool IsEditing() const { return editor_ != nullptr; }
    QWidget* Editor() const { return editor_; }
    // Stores the edit and closes the editor; false when the table refused the text, which
    // the user is told, and the editor stays.
    bool CommitEdit();
    void CancelEdit();

    // A right-button release over a cell, at a global point: the holder shows the menu.
    void SetContextMenuHandler(std::function<void(const QPoint&)> handler) { contextMenu_ = std::move(handler); }
    // Commands the keys ask for (Delete clears); the holder routes them.
    void SetCommandHandler(std::function<bool(int)> handler) { command_ = std::move(handler); }

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab in an editor stores the edit and moves on, as it does in the grid.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // IGridTextMeasure
    int TextWidth(const std::string& text) const override;
    int BoldTextWidth(const std::string& text) const override;
    int LineHeight() const override;
    int ExternalLeading() const override;
    int CharWidth() const override;
    // IGridRepaint
    void InvalidateCells(int top, int left, int bottom, int right) override;
    void InvalidateAll() override;
    void InvalidateCaption() override;

    const QFontMetrics& ZoomedMetrics() const;
    QRect CaptionRect() const;
    // Visible grid rows and columns of the scrolled part, inclusive.
    void VisibleRange(int& firstRow, int& lastRow, int& firstColumn, int& lastColumn) const;
    void PaintHeaders(QPainter& painter, int firstRow, int lastRow, int firstColumn, int lastColumn) const;
    void PaintCells(QPainter& painter, int firstRow, int lastRow, int firstColumn, int lastColumn) const;
    void PressLeft(const THit& hit, Qt::KeyboardModifiers modifiers);
    void DragTo(const THit& hit);
    // The cell under a point taken back inside the cells shown: where a drag that left
    // them selects to.
    THit EdgeHit(QPoint point) const;
    // While a drag selects beyond the cells shown, the grid scrolls towards the pointer.
    void AutoScrollStep();
    void MoveCurrentBy(int rows, int columns);
    void MakeCurrent(int gridRow, int gridColumn);
    void ToggleCheckBox(int gridRow, int gridColumn);
    void FitColumnToTexts(int gridColumn);
    void PlaceEditor();
    void CloseEditor();
    // False when the text was refused.
    bool StoreEdit(const QString& text);
    void RefuseEdit(const std::string& reason);

    std::unique_ptr<TGridCore> ownCore_;
    TGridCore* core_;
    QFont font_;
    mutable std::unique_ptr<QFontMetrics> zoomedMetrics_;
    mutable int metricsZoom_ = 0;
    TGridMetrics metrics_;
    TGridColours colours_;

    // What the last left press selected: Shift extends a selection of that kind.
    enum class TDrag { None, Cells, Rows, Columns };
    TDrag drag_ = TDrag::None;
    bool dragging_ = false, resizing_ = false;
    QPoint dragPoint_;
    QTimer* autoScroll_;
    int anchorRow_ = 0, anchorColumn_ = 0;
    int resizeColumn_ = 0, resizeStartX_ = 0, resizeStartWidth_ = 0;

    QPointer<QWidget> editor_;
    int editRow_ = 0, editColumn_ = 0;
    bool closingEditor_ = false, refusing_ = false;

    std::function<void(const QPoint&)> contextMenu_;
    std::function<bool(int)> command_;
};

}  // namespace bw
