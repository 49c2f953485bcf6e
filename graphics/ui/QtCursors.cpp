/*
 * Maps the drawing layer's cursor shapes to Qt's cursors and hides or shows the mouse cursor
 * through one shared flag. Qt keeps override cursors on a stack, so the flag lets one push stand
 * until one matching restore.
 */
#include "graphics/ui/QtCursors.h"

#include <QGuiApplication>

namespace bw::ui {

namespace {
bool& Hidden() {
    static bool hidden = false;
    return hidden;
}
}  // namespace

QCursor ToQCursor(const TCursor& cursor) {
    switch (cursor.shape) {
        case TCursorShape::Arrow: return QCursor(Qt::ArrowCursor);
        case TCursorShape::IBeam: return QCursor(Qt::IBeamCursor);
        case TCursorShape::Cross: return QCursor(Qt::CrossCursor);
        case TCursorShape::Wait: return QCursor(Qt::WaitCursor);
        case TCursorShape::SizeNS: return QCursor(Qt::SizeVerCursor);
        case TCursorShape::SizeWE: return QCursor(Qt::SizeHorCursor);
        case TCursorShape::SizeAll: return QCursor(Qt::SizeAllCursor);
        case TCursorShape::SizeNWSE: return QCursor(Qt::SizeFDiagCursor);
        case TCursorShape::SizeNESW: return QCursor(Qt::SizeBDiagCursor);
        // Leaves the switch, so that NoEntry and a value outside the enumeration both end in the
        // forbidden cursor.
        case TCursorShape::NoEntry: break;
    }
    return QCursor(Qt::ForbiddenCursor);
}

void HideCursorOnce() {
    // A second push would need a second restore before the cursor came back.
    if (Hidden()) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    Hidden() = true;
}

void ShowCursorOnce() {
    if (!Hidden()) return;
    QGuiApplication::restoreOverrideCursor();
    Hidden() = false;
}

bool IsCursorHidden() { return Hidden(); }

}  // namespace bw::ui
