/*
 * Draws a grid held by a TGridCore in a scrollable viewport and turns mouse and key events into
 * calls on that core. The core owns cells, columns and selection, and calls back to measure text
 * and request repaints. SyncLayout takes the core's shape into metrics_ and the scroll bar ranges;
 * painting, hit testing and scrolling work from those, so it has to run after a change of shape or
 * size, and it runs before each paint. Row 0 and column 0 are headers, data cells count from 1. An
 * edit goes through StartEdit, StoreEdit and CloseEditor, with one editor at a time.
 */
#include "tables/ui/BrowserGridWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "resources/CommandIds.h"

namespace bw {

namespace {

constexpr int kEdgeGrab = 3;           // pixels either side of a header edge that grab it
constexpr int kFitPadding = 8;         // room beside a column's widest text
// Points become pixels at this fixed density, whatever the screen reports.
constexpr int kReferencePixelsPerInch = 96;
constexpr int kAutoScrollMs = 50;      // one row or column per step while a drag is outside

// A font already sized in pixels comes back unchanged. One sized in points is converted: 9 points
// give 9 * 96 / 72 = 12 pixels. ZoomedFont multiplies pixelSize(), which Qt reports as -1 for a
// font sized in points, so font_ must have passed through here.
QFont PixelSized(const QFont& font) {
    QFont sized = font;
    if (sized.pixelSize() <= 0) {
        const qreal points = sized.pointSizeF() > 0 ? sized.pointSizeF() : 9.0;
        sized.setPixelSize(std::max(1, qRound(points * kReferencePixelsPerInch / 72.0)));
    }
    return sized;
}

}  // namespace

// Without a core the widget makes and owns one. A core passed in stays the caller's and must
// outlive the widget, because the destructor still calls it.
TBrowserGridWidget::TBrowserGridWidget(QWidget* parent, TGridCore* core)
    : QAbstractScrollArea(parent), ownCore_(core ? nullptr : std::make_unique<TGridCore>()),
      core_(core ? core : ownCore_.get()), font_(PixelSized(QApplication::font())), autoScroll_(new QTimer(this)) {
    autoScroll_->setInterval(kAutoScrollMs);
    connect(autoScroll_, &QTimer::timeout, this, &TBrowserGridWidget::AutoScrollStep);
    core_->SetTextMeasure(this);
    core_->SetRepaint(this);
    setFocusPolicy(Qt::StrongFocus);
    // Move events are needed with no button down too, to show the split cursor over a header edge.
    viewport()->setMouseTracking(true);
    // Qt then does not clear the background first, so paintEvent has to fill the whole exposed
    // area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SyncLayout();
}

// A core that was passed in may live on, so it must not keep pointers to this widget.
TBrowserGridWidget::~TBrowserGridWidget() {
    core_->SetTextMeasure(nullptr);
    core_->SetRepaint(nullptr);
}

void TBrowserGridWidget::SetGridFont(const QFont& font) {
    font_ = PixelSized(font);
    // The cached metrics are keyed by zoom alone. A new font at the same zoom would go on using
    // the old ones unless the key is reset.
    metricsZoom_ = 0;
    SyncLayout();
    viewport()->update();
}

// Integer division rounds down: at half the default zoom a 13 pixel font becomes 6. The lower
// bound of 1 keeps the size valid for Qt, which refuses a pixel size of 0.
QFont TBrowserGridWidget::ZoomedFont() const {
    QFont zoomed = font_;
    zoomed.setPixelSize(std::max(1, font_.pixelSize() * core_->Columns().Zoom() / TGridColumns::kDefaultZoom));
    return zoomed;
}

// Rebuilt only when the zoom differs from the one it was built for. The reference is good until
// the next rebuild, so callers use it at once and do not keep it.
const QFontMetrics& TBrowserGridWidget::ZoomedMetrics() const {
    if (!zoomedMetrics_ || metricsZoom_ != core_->Columns().Zoom()) {
        zoomedMetrics_ = std::make_unique<QFontMetrics>(ZoomedFont());
        metricsZoom_ = core_->Columns().Zoom();
    }
    return *zoomedMetrics_;
}

// Text measuring in the zoomed grid font. Widths serve to fit columns, so they include the
// cell's margins: a fitted text is drawn whole.

int TBrowserGridWidget::TextWidth(const std::string& text) const {
    return ZoomedMetrics().horizontalAdvance(QString::fromStdString(text)) + kCellTextMargins;
}
// Bold metrics are built on each call; the cache holds the plain font only.
int TBrowserGridWidget::BoldTextWidth(const std::string& text) const {
    QFont bold = ZoomedFont();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(QString::fromStdString(text)) + kCellTextMargins;
}
int TBrowserGridWidget::LineHeight() const { return ZoomedMetrics().height(); }
int TBrowserGridWidget::ExternalLeading() const { return ZoomedMetrics().leading(); }
int TBrowserGridWidget::CharWidth() const { return ZoomedMetrics().averageCharWidth(); }

// Layout.

QRect TBrowserGridWidget::CaptionRect() const {
    if (!core_->CaptionShown()) return {};
    return QRect(0, 0, viewport()->width(), core_->CaptionHeight());
}

// The y where row 1 starts when unscrolled: below the caption, if shown, and the column headers.
int TBrowserGridWidget::TopOfCells() const {
    return (core_->CaptionShown() ? core_->CaptionHeight() : 0) + metrics_.HeaderHeight;
}

// Brings metrics_, the scroll bars and an open editor into line with the core. The core's pending
// column changes are applied first, since measuring before them would give the old shape.
void TBrowserGridWidget::SyncLayout() {
    core_->Columns().SyncBeforePaint();
    metrics_ = MeasureGrid(*core_, ZoomedMetrics());
    const int cellsHeight = std::max(0, viewport()->height() - TopOfCells());
    const int cellsWidth = std::max(0, viewport()->width() - metrics_.RowHeaderWidth);
    verticalScrollBar()->setSingleStep(std::max(1, metrics_.RowHeight));
    verticalScrollBar()->setPageStep(std::max(1, cellsHeight));
    // The range is what does not fit: 100 rows of 20 pixels in a 500 pixel area scroll from 0 to
    // 1500. Content that fits gives 0, and the bar hides under the as-needed policy. QScrollBar
    // pulls its value back into a shortened range.
    verticalScrollBar()->setRange(0, std::max(0, core_->GetRowCount() * metrics_.RowHeight - cellsHeight));
    horizontalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setPageStep(std::max(1, cellsWidth));
    horizontalScrollBar()->setRange(0, std::max(0, metrics_.DataWidth() - cellsWidth));
    // Column widths, zoom or scroll position may have moved the cell under the editor.
    if (editor_) PlaceEditor();
}

// Viewport coordinates of a cell. Headers ignore the scroll offset along their fixed side: row 0
// never moves vertically and column 0 never horizontally. With cells starting at 40, rows of 20
// and a scroll of 30, row 3 has its top at 40 + 2 * 20 - 30 = 50, which may lie under the headers
// or outside the viewport.
QRect TBrowserGridWidget::CellRect(int gridRow, int gridColumn) const {
    const int captionBottom = core_->CaptionShown() ? core_->CaptionHeight() : 0;
    int top = captionBottom, height = metrics_.HeaderHeight;
    if (gridRow > 0) {
        top = TopOfCells() + (gridRow - 1) * metrics_.RowHeight - verticalScrollBar()->value();
        height = metrics_.RowHeight;
    }
    int left = 0, width = metrics_.RowHeaderWidth;
    // A column past the last one falls back to the row header's rectangle, so callers keep the
    // column within the count.
    if (gridColumn > 0 && gridColumn <= metrics_.ColumnCount()) {
        left = metrics_.RowHeaderWidth + metrics_.ColumnX(gridColumn) - horizontalScrollBar()->value();
        width = metrics_.ColumnWidth(gridColumn);
    }
    return QRect(left, top, width, height);
}

// The reverse of CellRect, plus the header edge under the pointer. Callers take a negative row or
// column as a miss. With cells starting at 40, rows of 20 and a scroll of 45, y = 50 gives (50 -
// 40 + 45) / 20 + 1 = row 3.
TBrowserGridWidget::THit TBrowserGridWidget::HitTest(const QPoint& point) const {
    THit hit;
    const int captionBottom = core_->CaptionShown() ? core_->CaptionHeight() : 0;
    if (point.y() < captionBottom) return hit;
    if (point.y() < TopOfCells()) {
        hit.Row = 0;
    } else {
        const int row = (point.y() - TopOfCells() + verticalScrollBar()->value()) / std::max(1, metrics_.RowHeight) + 1;
        if (row > core_->GetRowCount()) return hit;
        hit.Row = row;
    }
    if (point.x() < metrics_.RowHeaderWidth) {
        hit.Column = 0;
    } else {
        const int x = point.x() - metrics_.RowHeaderWidth + horizontalScrollBar()->value();
        // ColumnAt gives 0 where no column lies, which here means right of the last one.
        const int column = metrics_.ColumnAt(x);
        if (hit.Row == 0) {
            // The edge right of a column, or of the column left of the pointer.
            for (int c : {column, column - 1}) {
                // ColumnX(c + 1) is the right edge of column c, so the last column's edge is the
                // end of the data. Checking column - 1 as well lets an edge be grabbed from both
                // of its sides.
                if (c >= 1 && c <= metrics_.ColumnCount() && std::abs(x - metrics_.ColumnX(c + 1)) <= kEdgeGrab)
                    hit.EdgeColumn = c;
            }
            if (column == 0 && metrics_.ColumnCount() > 0 &&
                std::abs(x - metrics_.DataWidth()) <= kEdgeGrab)
                hit.EdgeColumn = metrics_.ColumnCount();
        }
        if (column == 0) {
            // Past the last column there is no cell, unless the pointer is still within reach of
            // the last edge. That hit reports the last column, so that callers which drop negative
            // hits still see the edge and can start a resize.
            if (hit.EdgeColumn == 0) hit.Row = -1;
            hit.Column = hit.EdgeColumn ? hit.EdgeColumn : -1;
            return hit;
        }
        hit.Column = column;
    }
    return hit;
}

// The cells at least partly in view, as inclusive ranges. With rows of 20, a scroll of 45 and 100
// pixels of height, the first row is 45 / 20 + 1 = 3 and the last 145 / 20 + 1 = 8, or the row
// count if that is smaller. With no rows the last row is 0, so loops over the range do nothing.
void TBrowserGridWidget::VisibleRange(int& firstRow, int& lastRow, int& firstColumn, int& lastColumn) const {
    const int rowHeight = std::max(1, metrics_.RowHeight);
    const int scrollY = verticalScrollBar()->value();
    firstRow = scrollY / rowHeight + 1;
    lastRow = std::min(core_->GetRowCount(), (scrollY + std::max(0, viewport()->height() - TopOfCells())) / rowHeight + 1);
    const int scrollX = horizontalScrollBar()->value();
    const int columns = metrics_.ColumnCount();
    firstColumn = std::max(1, metrics_.ColumnAt(scrollX));
    const int right = scrollX + std::max(0, viewport()->width() - metrics_.RowHeaderWidth);
    lastColumn = metrics_.ColumnAt(right);
    // The right border lies beyond the data, so the last column is in view.
    if (lastColumn == 0) lastColumn = columns;
    // An empty range, first above last, for a grid without columns.
    if (columns == 0) firstColumn = 1, lastColumn = 0;
}

// Scrolls by the least amount that brings the cell fully into view. A header index of 0 leaves
// that direction alone.
void TBrowserGridWidget::EnsureVisible(int gridRow, int gridColumn) {
    if (gridRow >= 1) {
        const int top = (gridRow - 1) * metrics_.RowHeight;
        const int visible = std::max(0, viewport()->height() - TopOfCells());
        QScrollBar* bar = verticalScrollBar();
        if (top < bar->value()) bar->setValue(top);
        else if (top + metrics_.RowHeight > bar->value() + visible) bar->setValue(top + metrics_.RowHeight - visible);
    }
    if (gridColumn >= 1 && gridColumn <= metrics_.ColumnCount()) {
        const int left = metrics_.ColumnX(gridColumn), right = metrics_.ColumnX(gridColumn + 1);
        const int visible = std::max(0, viewport()->width() - metrics_.RowHeaderWidth);
        QScrollBar* bar = horizontalScrollBar();
        // A column wider than the view shows its left edge: with left 100, right 400 and 200
        // visible, right - visible is 200, and the smaller value, 100, is used.
        if (left < bar->value()) bar->setValue(left);
        else if (right > bar->value() + visible) bar->setValue(std::min(left, right - visible));
    }
}

// Repaint requests.

void TBrowserGridWidget::InvalidateCells(int top, int left, int bottom, int right) {
    // Limits outside the grid are cut to it, so a caller may pass a range larger than the grid;
    // one lying wholly outside it repaints nothing.
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, core_->GetRowCount());
    right = std::min(right, metrics_.ColumnCount());
    if (top > bottom || left > right) return;
    // Headers stay in place, so a range from a header spans it and the scrolled cells.
    QRect area = CellRect(top, left).united(CellRect(bottom, right));
    // The space right of the last column changes with the columns' widths.
    if (right == metrics_.ColumnCount()) area.setRight(viewport()->width());
    area = area.intersected(viewport()->rect());
    if (!area.isEmpty()) viewport()->update(area);
}

void TBrowserGridWidget::InvalidateAll() { viewport()->update(); }

// Without a caption the rectangle is empty and nothing is repainted.
void TBrowserGridWidget::InvalidateCaption() { viewport()->update(CaptionRect()); }

// Painting.

bool TBrowserGridWidget::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
        // The refresh and rescale may change the grid's shape; they run before painting.
        SyncLayout();
        // The event still goes on to the base class below, which calls paintEvent with the layout
        // just made.
        break;
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        const THit hit = HitTest(help->pos());
        std::string tip;
        if (hit.Row >= 0 && hit.Column >= 0) {
            const TCellLook look = core_->Cells().CellLook(hit.Row, hit.Column);
            // A cell's own tip, else its text when the cell shows it cut off.
            tip = look.TipText;
            if (tip.empty() && !CellTextShownWhole(CellRect(hit.Row, hit.Column), look, ZoomedFont())) tip = look.Text;
        }
        // An empty tip takes down the one left from the previous cell. The rectangle passed with a
        // new tip makes Qt hide it once the pointer leaves that cell.
        if (tip.empty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), QString::fromStdString(tip), viewport(),
                                CellRect(hit.Row, hit.Column));
        return true;
    }
    default: break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TBrowserGridWidget::PaintCells(QPainter& painter, int firstRow, int lastRow, int firstColumn,
                                    int lastColumn) const {
    const QFont font = ZoomedFont();
    const TGridSelection& selection = core_->Selection();
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const QRect rect = CellRect(r, c);
            PaintCell(painter, rect, core_->Cells().CellLook(r, c), font, colours_);
            // The selection colour goes over the painted cell and leaves its last pixel on the
            // right and at the bottom uncovered.
            if (selection.IsCellInSelection(r, c)) painter.fillRect(rect.adjusted(0, 0, -1, -1), colours_.Selection);
        }
    }
    const int row = selection.CurrentRow(), column = selection.CurrentColumn();
    // The frame is drawn after the cells, so that no neighbour painted later covers it. The inset
    // of 1 keeps the 2 pixel pen inside the cell.
    if (row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn) {
        painter.setPen(QPen(colours_.CurrentFrame, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(CellRect(row, column).adjusted(1, 1, -1, -1));
    }
}

// Draws the column headers, then the row headers, then the corner where they meet.
void TBrowserGridWidget::PaintHeaders(QPainter& painter, int firstRow, int lastRow, int firstColumn,
                                      int lastColumn) const {
    const QFont font = ZoomedFont();
    const TGridSelection& selection = core_->Selection();
    const QRect cellsArea(metrics_.RowHeaderWidth, 0, viewport()->width(), viewport()->height());
    painter.save();
    // A half scrolled column starts left of the row header's right edge; the clip keeps it out of
    // the corner and the row header strip.
    painter.setClipRect(cellsArea);
    for (int c = firstColumn; c <= lastColumn; ++c) {
        const QRect rect = CellRect(0, c);
        PaintCell(painter, rect, core_->Cells().CellLook(0, c), font, colours_);
        if (selection.IsColumnInColumnSelection(c)) painter.fillRect(rect.adjusted(0, 0, -1, -1), colours_.Selection);
    }
    painter.restore();
    painter.save();
    // Likewise a half scrolled first row must not paint over the column headers.
    painter.setClipRect(QRect(0, TopOfCells(), viewport()->width(), viewport()->height()));
    for (int r = firstRow; r <= lastRow; ++r) {
        const QRect rect = CellRect(r, 0);
        PaintCell(painter, rect, core_->Cells().CellLook(r, 0), font, colours_);
        if (selection.IsRowInRowSelection(r)) painter.fillRect(rect.adjusted(0, 0, -1, -1), colours_.Selection);
    }
    painter.restore();
    TCellLook corner;
    corner.Header = true;
    PaintCell(painter, CellRect(0, 0), corner, font, colours_);
    if (selection.IsTableSelected()) painter.fillRect(CellRect(0, 0).adjusted(0, 0, -1, -1), colours_.Selection);
}

// Relies on the SyncLayout made in viewportEvent just before. The order is cells, headers,
// caption, each within its own clip, so what stays in place lies above what scrolls.
void TBrowserGridWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    int firstRow, lastRow, firstColumn, lastColumn;
    VisibleRange(firstRow, lastRow, firstColumn, lastColumn);
    const int captionBottom = core_->CaptionShown() ? core_->CaptionHeight() : 0;
    painter.save();
    painter.setClipRect(QRect(metrics_.RowHeaderWidth, TopOfCells(), viewport()->width(), viewport()->height()));
    PaintCells(painter, firstRow, lastRow, firstColumn, lastColumn);
    painter.restore();
    painter.save();
    painter.setClipRect(QRect(0, captionBottom, viewport()->width(), viewport()->height()));
    PaintHeaders(painter, firstRow, lastRow, firstColumn, lastColumn);
    painter.restore();
    if (core_->CaptionShown())
        PaintCaptionStrip(painter, CaptionRect(), QString::fromStdString(core_->Caption()),
                          palette().color(QPalette::Button));
}

void TBrowserGridWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    SyncLayout();
}

// The whole viewport is repainted rather than shifted, because headers and caption do not move
// with the cells.
void TBrowserGridWidget::scrollContentsBy(int, int) {
    if (editor_) PlaceEditor();
    viewport()->update();
}

// Mouse.

void TBrowserGridWidget::MakeCurrent(int gridRow, int gridColumn) {
    core_->Selection().SelectCell(gridRow, gridColumn);
    core_->Selection().MoveCurrentCell(gridRow, gridColumn);
    anchorRow_ = gridRow;
    anchorColumn_ = gridColumn;
}

// Starts a selection according to where the press fell: the corner selects the table, a column
// header columns, a row header rows, and a cell cells. The kind is kept in drag_, which DragTo
// then follows.
void TBrowserGridWidget::PressLeft(const THit& hit, Qt::KeyboardModifiers modifiers) {
    const bool extend = (modifiers & Qt::ShiftModifier) && anchorRow_ >= 0 && anchorColumn_ >= 0;
    if (hit.Row == 0 && hit.Column == 0) {
        if (core_->Selection().BeginSelectionAt(0, 0)) core_->Selection().SelectTable();
        drag_ = TDrag::None;
        return;
    }
    if (hit.Row == 0) {
        // drag_ keeps its value after the button is released, so a Shift click on a second header
        // extends from the first: a click on column 2 and a Shift click on column 5 select columns
        // 2 to 5. After another kind of press the anchor starts anew.
        if (!extend || drag_ != TDrag::Columns) anchorColumn_ = hit.Column;
        drag_ = TDrag::Columns;
        DragTo(hit);
        return;
    }
    if (hit.Column == 0) {
        if (!extend || drag_ != TDrag::Rows) anchorRow_ = hit.Row;
        drag_ = TDrag::Rows;
        DragTo(hit);
        return;
    }
    core_->Commands().LeftClick(hit.Row, hit.Column);
    drag_ = TDrag::Cells;
    if (extend && anchorRow_ >= 1 && anchorColumn_ >= 1) {
        DragTo(hit);
        return;
    }
    const TGridSelection& selection = core_->Selection();
    // Read before MakeCurrent, which would make it true for any cell. A first click on a check box
    // thus only selects it, and a click on the current one toggles it.
    const bool wasCurrent = hit.Row == selection.CurrentRow() && hit.Column == selection.CurrentColumn();
    MakeCurrent(hit.Row, hit.Column);
    if (wasCurrent && core_->Cells().CellLook(hit.Row, hit.Column).Type == TCellType::CheckBox)
        ToggleCheckBox(hit.Row, hit.Column);
}

// Selects from the anchor to the hit. The smaller and larger of the two are taken, so a drag may
// go in any direction: from row 5, column 3 to row 2, column 6 gives rows 2 to 5 and columns 3 to
// 6. Misses, and headers the drag has no use for, leave the selection as it is.
void TBrowserGridWidget::DragTo(const THit& hit) {
    if (hit.Row < 0 || hit.Column < 0) return;
    TGridSelection& selection = core_->Selection();
    switch (drag_) {
    case TDrag::Columns:
        if (hit.Column >= 1)
            selection.SelectRange(TGridRange::Columns(std::min(anchorColumn_, hit.Column), std::max(anchorColumn_, hit.Column)));
        break;
    case TDrag::Rows:
        if (hit.Row >= 1)
            selection.SelectRange(TGridRange::Rows(std::min(anchorRow_, hit.Row), std::max(anchorRow_, hit.Row)));
        break;
    case TDrag::Cells:
        if (hit.Row >= 1 && hit.Column >= 1)
            selection.SelectRange(TGridRange::CellsRange(std::min(anchorRow_, hit.Row), std::min(anchorColumn_, hit.Column),
                                                         std::max(anchorRow_, hit.Row), std::max(anchorColumn_, hit.Column)));
        break;
    case TDrag::None: break;
    }
}

void TBrowserGridWidget::mousePressEvent(QMouseEvent* event) {
    // When the text is refused the press is dropped, so the editor stays open on its cell and the
    // selection does not move away from it.
    if (editor_ && !CommitEdit()) return;
    setFocus();
    const THit hit = HitTest(event->position().toPoint());
    if (hit.Row < 0 || hit.Column < 0) return;
    if (event->button() == Qt::LeftButton) {
        // Edges are tested before the selection, so that grabbing one does not select the column.
        if (hit.EdgeColumn > 0) {
            resizing_ = true;
            resizeColumn_ = hit.EdgeColumn;
            resizeStartX_ = event->position().toPoint().x();
            resizeStartWidth_ = metrics_.ColumnWidth(hit.EdgeColumn);
            return;
        }
        PressLeft(hit, event->modifiers());
        dragging_ = true;
    } else if (event->button() == Qt::RightButton) {
        const bool outsideSelection = core_->Commands().RightPress(hit.Row, hit.Column);
        // A right press outside the selection moves to the cell pressed, while one inside keeps
        // the selection for the context menu that mouseReleaseEvent opens.
        if (outsideSelection && hit.Row >= 1 && hit.Column >= 1) MakeCurrent(hit.Row, hit.Column);
        drag_ = TDrag::None;
    }
    SyncLayout();
}

void TBrowserGridWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton)) {
        viewport()->setCursor(HitTest(point).EdgeColumn > 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
        return;
    }
    if (resizing_) {
        // The width comes from the whole distance since the press, so steps do not add up rounding
        // or drift: 80 wide, pressed at x = 200 and now at 230, gives 110.
        core_->Columns().SetGridColumnWidth(resizeColumn_, resizeStartWidth_ + point.x() - resizeStartX_);
        SyncLayout();
        return;
    }
    if (!dragging_) return;
    dragPoint_ = point;
    const QRect cells(metrics_.RowHeaderWidth, TopOfCells(), viewport()->width() - metrics_.RowHeaderWidth,
                      viewport()->height() - TopOfCells());
    if (cells.contains(point)) {
        autoScroll_->stop();
        DragTo(HitTest(point));
        return;
    }
    // A drag along a header strip is outside the cell area too. EdgeHit moves the point to the
    // nearest cell, whose column or row is all a header drag needs, and the timer ignores the
    // direction such a drag does not scroll.
    DragTo(EdgeHit(point));
    if (!autoScroll_->isActive()) autoScroll_->start();
}

// The hit for the cell nearest to a point outside the cells. The point is pulled to the last pixel
// of the data or the viewport, whichever comes first: with cells from 40, five rows of 20, no
// scroll and a viewport 300 high, y = 350 becomes 139, which is row 5.
TBrowserGridWidget::THit TBrowserGridWidget::EdgeHit(QPoint point) const {
    const int lastY = std::min(viewport()->height(),
                               TopOfCells() + core_->GetRowCount() * metrics_.RowHeight - verticalScrollBar()->value()) - 1;
    const int lastX = std::min(viewport()->width(),
                               metrics_.RowHeaderWidth + metrics_.DataWidth() - horizontalScrollBar()->value()) - 1;
    // With no rows lastY lies above the cells; std::max keeps the bounds in order, as std::clamp
    // requires.
    point.setY(std::clamp(point.y(), TopOfCells(), std::max(TopOfCells(), lastY)));
    point.setX(std::clamp(point.x(), metrics_.RowHeaderWidth, std::max(metrics_.RowHeaderWidth, lastX)));
    THit hit = HitTest(point);
    hit.EdgeColumn = 0;
    return hit;
}

// Runs on each timer tick while a drag is held outside, since a pointer at rest sends no move
// events. Vertically a step is one row, horizontally the bar's single step of 20 pixels.
void TBrowserGridWidget::AutoScrollStep() {
    if (!dragging_) {
        autoScroll_->stop();
        return;
    }
    const int dy = dragPoint_.y() < TopOfCells() ? -1 : dragPoint_.y() >= viewport()->height() ? 1 : 0;
    const int dx = dragPoint_.x() < metrics_.RowHeaderWidth ? -1 : dragPoint_.x() >= viewport()->width() ? 1 : 0;
    // A drag over row headers scrolls only up and down, one over column headers only across.
    if (drag_ != TDrag::Columns && dy != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + dy * verticalScrollBar()->singleStep());
    if (drag_ != TDrag::Rows && dx != 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx * horizontalScrollBar()->singleStep());
    // The scroll has brought another cell to the edge, so the selection is extended to it.
    DragTo(EdgeHit(dragPoint_));
}

// drag_ and the anchors are left as they are, since a later Shift click extends from them.
void TBrowserGridWidget::mouseReleaseEvent(QMouseEvent* event) {
    const THit hit = HitTest(event->position().toPoint());
    if (event->button() == Qt::RightButton && hit.Row >= 0 && hit.Column >= 0 && contextMenu_)
        contextMenu_(event->globalPosition().toPoint());
    if (event->button() == Qt::LeftButton) {
        dragging_ = resizing_ = false;
        autoScroll_->stop();
    }
}

void TBrowserGridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const THit hit = HitTest(event->position().toPoint());
    if (hit.Row < 0 || hit.Column < 0) return;
    if (hit.EdgeColumn > 0) {
        FitColumnToTexts(hit.EdgeColumn);
        return;
    }
    // The core has beeped for a cell that cannot be edited.
    if (!core_->Commands().DoubleClick(hit.Row, hit.Column) && hit.Row >= 1 && hit.Column >= 1 &&
        !core_->Selection().RangeHasReadOnlyCells(TGridRange::Cell(hit.Row, hit.Column)))
        StartEdit();
    SyncLayout();
}

// The padding is added to the width the core works out: 120 becomes 128.
void TBrowserGridWidget::FitColumnToTexts(int gridColumn) {
    core_->Columns().SetGridColumnWidth(gridColumn, core_->Columns().AutoColumnWidth(gridColumn, true) + kFitPadding);
    SyncLayout();
}

// Shared by mouse and Space. A checked box is stored as "0" and an unchecked one as "1", through
// the same StoreCell that typed text uses.
void TBrowserGridWidget::ToggleCheckBox(int gridRow, int gridColumn) {
    const TCellLook look = core_->Cells().CellLook(gridRow, gridColumn);
    if (look.ReadOnly || look.Disabled) {
        core_->Messages().Beep();
        return;
    }
    core_->Cells().StoreCell(gridRow, gridColumn, look.CheckState ? "0" : "1");
    core_->Repaints().RedrawCell(gridRow, gridColumn);
}

// Keys.

void TBrowserGridWidget::MoveCurrentBy(int rows, int columns) {
    const int rowCount = core_->GetRowCount(), columnCount = core_->GetColCount();
    if (rowCount < 1 || columnCount < 1) return;
    int row = std::clamp(core_->Selection().CurrentRow(), 1, rowCount);
    int column = std::clamp(core_->Selection().CurrentColumn(), 1, columnCount);
    // Disabled cells are stepped over.
    for (;;) {
        const int nextRow = std::clamp(row + rows, 1, rowCount);
        const int nextColumn = std::clamp(column + columns, 1, columnCount);
        // Nothing changed, so the edge is reached and no further cell can be found; the current
        // cell stays where it was. This is also what ends the loop. With row 4 disabled, Down from
        // row 3 tries 4, then goes on to 5.
        if (nextRow == row && nextColumn == column) return;
        row = nextRow;
        column = nextColumn;
        if (core_->Selection().CanBecomeCurrent(row, column)) break;
    }
    MakeCurrent(row, column);
    EnsureVisible(row, column);
}

void TBrowserGridWidget::keyPressEvent(QKeyEvent* event) {
    // While an editor is open, keys that reach the grid must not move the current cell under it.
    if (editor_) {
        if (event->key() == Qt::Key_Escape) CancelEdit();
        return;
    }
    // One row less than fits, so a row of the old page stays in view: 200 pixels of rows 20 high
    // give 10 - 1 = 9. It is at least 1, or the page keys would do nothing in a low window.
    const int page = std::max(1, (viewport()->height() - TopOfCells()) / std::max(1, metrics_.RowHeight) - 1);
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int rows = core_->GetRowCount(), columns = core_->GetColCount();
    switch (event->key()) {
    case Qt::Key_Up: MoveCurrentBy(-1, 0); return;
    case Qt::Key_Down: MoveCurrentBy(1, 0); return;
    case Qt::Key_Left: MoveCurrentBy(0, -1); return;
    case Qt::Key_Right: MoveCurrentBy(0, 1); return;
    case Qt::Key_Tab: MoveCurrentBy(0, 1); return;
    case Qt::Key_Backtab: MoveCurrentBy(0, -1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: MoveCurrentBy(1, 0); return;
    case Qt::Key_PageUp: MoveCurrentBy(-page, 0); return;
    case Qt::Key_PageDown: MoveCurrentBy(page, 0); return;
    // A step of the full row or column count overshoots, and MoveCurrentBy clamps it to the edge.
    case Qt::Key_Home: control ? MoveCurrentBy(-rows, 0) : MoveCurrentBy(0, -columns); return;
    case Qt::Key_End: control ? MoveCurrentBy(rows, 0) : MoveCurrentBy(0, columns); return;
    case Qt::Key_F2: StartEdit(); return;
    case Qt::Key_Escape: return;
    case Qt::Key_Delete:
        // The window's command handler has the first say; the core clears the cell only when there
        // is no handler or it returns false.
        if (!(command_ && command_(cmd::EditClear)) && core_->Clipboard().CanClear())
            core_->Clipboard().ClearSelectedCell();
        return;
    case Qt::Key_Space: {
        const int row = core_->Selection().CurrentRow(), column = core_->Selection().CurrentColumn();
        if (row >= 1 && column >= 1 && core_->Cells().CellLook(row, column).Type == TCellType::CheckBox) {
            ToggleCheckBox(row, column);
            return;
        }
        // On other cells Space counts as typed text and starts an edit below.
        break;
    }
    default: break;
    }
    const QString typed = event->text();
    // A printable character opens the editor with that character in place of the cell's text.
    // Control combinations are left to the base class.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !control) {
        StartEdit(typed);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// Editing.

bool TBrowserGridWidget::eventFilter(QObject* watched, QEvent* event) {
    // Watches the editor's line, for a choice list the line inside the combo box. Returning true
    // keeps Tab from Qt's own focus change, also when the text was refused and the editor has to
    // stay.
    if (editor_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            if (CommitEdit()) MoveCurrentBy(0, key == Qt::Key_Tab ? 1 : -1);
            return true;
        }
        // A line of text has no rows to move through: Up and Down store it and move, so
        // that what is typed next goes to the next cell (a choice list keeps its arrows).
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && qobject_cast<QLineEdit*>(editor_)) {
            if (CommitEdit()) MoveCurrentBy(key == Qt::Key_Down ? 1 : -1, 0);
            return true;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

// Opens an editor over the current cell, with `typed` as its text or else the cell's own. True
// when an editor is open afterwards, including one that was open already. Read-only and disabled
// cells beep; cell types other than Edit and ChoiceList are turned down silently.
bool TBrowserGridWidget::StartEdit(const std::optional<QString>& typed) {
    if (editor_) return true;
    const int row = core_->Selection().CurrentRow(), column = core_->Selection().CurrentColumn();
    if (row < 1 || column < 1) return false;
    const TCellLook look = core_->Cells().CellLook(row, column);
    if (look.ReadOnly || look.Disabled) {
        core_->Messages().Beep();
        return false;
    }
    if (look.Type != TCellType::Edit && look.Type != TCellType::ChoiceList) return false;
    // The cell is remembered here because storing and placing the editor go by it, not by the
    // current cell.
    editRow_ = row;
    editColumn_ = column;
    core_->NotifyParent(IGridListener::kEditStarting);
    const QString text = typed ? *typed : QString::fromStdString(look.Text);
    QLineEdit* line = nullptr;
    if (look.Type == TCellType::ChoiceList) {
        auto* combo = new QComboBox(viewport());
        combo->setEditable(true);
        // Enter would otherwise add the typed text to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        TChoiceList choices;
        core_->Cells().GetChoiceList(row, column, choices);
        for (int n = 1; n <= choices.Count(); ++n) combo->addItem(QString::fromStdString(choices.Item(n)));
        // Adding items to an empty combo box selects the first one. Clearing that before setting
        // the text lets the cell show a value that is not in the list.
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
        // Picking an item stores it at once, without waiting for Enter or a loss of focus.
        connect(combo, &QComboBox::activated, this, [this, combo](int index) {
            if (closingEditor_) return;
            if (StoreEdit(combo->itemText(index))) CloseEditor();
        });
        line = combo->lineEdit();
        editor_ = combo;
    } else {
        line = new QLineEdit(text, viewport());
        editor_ = line;
    }
    line->setFrame(false);
    line->installEventFilter(this);
    // Qt sends editingFinished on Enter and when the line loses the focus, so clicking elsewhere
    // commits too. Hiding the editor in CloseEditor also takes its focus, hence the check.
    connect(line, &QLineEdit::editingFinished, this, [this] {
        if (!closingEditor_) CommitEdit();
    });
    editor_->setFont(ZoomedFont());
    PlaceEditor();
    editor_->show();
    editor_->setFocus();
    // After a typed character the cursor goes behind it, so the next one follows on. With the
    // cell's own text all is selected, and typing replaces it.
    if (typed) line->end(false);
    else line->selectAll();
    return true;
}

void TBrowserGridWidget::PlaceEditor() {
    if (editor_) editor_->setGeometry(CellRect(editRow_, editColumn_).adjusted(1, 1, -1, -1));
}

// The listener hears of the validation before the store. StoreCell fills `refusal` when it does
// not take the text; an empty one means success. The cell is redrawn in both cases.
bool TBrowserGridWidget::StoreEdit(const QString& text) {
    core_->NotifyParent(IGridListener::kCellValidating);
    std::string refusal;
    core_->Cells().StoreCell(editRow_, editColumn_, text.toStdString(), &refusal);
    core_->Repaints().RedrawCell(editRow_, editColumn_);
    if (refusal.empty()) return true;
    RefuseEdit(refusal);
    return false;
}

// The editor stays open with the text typed, selected, for the user to mend or Escape.
void TBrowserGridWidget::RefuseEdit(const std::string& reason) {
    refusing_ = true;
    core_->Messages().Beep();
    core_->Messages().WarnText(reason);
    refusing_ = false;
    // The message may let other events run, so the editor may be gone by now.
    if (!editor_) return;
    editor_->setFocus();
    if (auto* combo = qobject_cast<QComboBox*>(editor_.data()); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
    else if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) line->selectAll();
}

// True when no edit is left open, also when there was none. False means the text was refused and
// the editor stays, so callers must not move on.
bool TBrowserGridWidget::CommitEdit() {
    // The editor loses the focus to the message of a refusal: that is no second commit.
    if (refusing_) return false;
    if (!editor_ || closingEditor_) return true;
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor_.data())) text = combo->currentText();
    else if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) text = line->text();
    if (!StoreEdit(text)) return false;
    CloseEditor();
    return true;
}

// The typed text is dropped; nothing is stored.
void TBrowserGridWidget::CancelEdit() { CloseEditor(); }

void TBrowserGridWidget::CloseEditor() {
    if (!editor_) return;
    closingEditor_ = true;
    QWidget* editor = editor_;
    // Cleared before hide(), because hiding takes the focus and can send editingFinished, which
    // must find no editor to commit.
    editor_ = nullptr;
    editor->hide();
    // Deletion waits for the event loop, since this can run inside one of the editor's own signals
    // or its event filter.
    editor->deleteLater();
    closingEditor_ = false;
    setFocus();
    viewport()->update();
}

}  // namespace bw
