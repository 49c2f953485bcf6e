#include "controls/ui/DialogGrid.h"

#include <QApplication>
#include <QKeyEvent>

namespace bw::ui {

bool TDialogGrid::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                QWidget::focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
                if (state() == QAbstractItemView::EditingState) break;  // the cell editor's own keys
                if (QWidget* dialog = window(); dialog != this) {
                    QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
                    QApplication::sendEvent(dialog, &copy);
                }
                return true;
            default:
                break;
        }
    }
    return QTableView::event(event);
}

bool TDialogGrid::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void TDialogGrid::focusInEvent(QFocusEvent* event) {
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0 && model()->columnCount() > 0)
        setCurrentIndex(model()->index(0, 0));
    QTableView::focusInEvent(event);
}

}  // namespace bw::ui
