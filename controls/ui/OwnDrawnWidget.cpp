/*
 * Qt paints, presses, keys and focus changes are passed on to a control that draws itself, looked
 * up afresh through find_ for each event. The handlers reach it through Control(), which first
 * makes the control draw into this widget's context; the destructor takes that context back. After
 * a press or a handled key afterUserAction runs last, since the dialog may end there.
 */
#include "controls/ui/OwnDrawnWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "graphics/ui/QtDrawing.h"
#include "platform/qt/QtBusy.h"

namespace bw::ui {

TOwnDrawnWidget::TOwnDrawnWidget(std::function<TOwnDrawnControl*()> control, QWidget* parent)
    : TDrawWidget(parent), find_(std::move(control)) {
    // What the control leaves undrawn looks like the dialog behind it.
    DrawContext().SetBackColour(FromQColor(palette().color(QPalette::Window)));
    // Without tracking, Qt sends moves only while a button is down, and CursorAt would not be
    // asked on hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Asks find_ and not Control(), which would lend the dying context once more. A control that has
// since been given another context keeps it.
TOwnDrawnWidget::~TOwnDrawnWidget() {
    if (TOwnDrawnControl* control = find_()) {
        if (control->DrawContext() == &DrawContext()) control->SetDrawContext(nullptr);
    }
}

TOwnDrawnControl* TOwnDrawnWidget::Control() {
    TOwnDrawnControl* control = find_();
    if (control && control->DrawContext() != &DrawContext()) control->SetDrawContext(&DrawContext());
    return control;
}

// A control that prefers 40 by 10 gives 40 by 16 when no minimum size is set; a missing one gives
// 16 by 16.
QSize TOwnDrawnWidget::sizeHint() const {
    int w = 0, h = 0;
    if (TOwnDrawnControl* control = find_()) control->PreferredSize(w, h);
    return QSize(w, h).expandedTo(minimumSize()).expandedTo(QSize(16, 16));
}

void TOwnDrawnWidget::DrawSurface() {
    if (TOwnDrawnControl* control = Control()) {
        control->EraseBackground();
        control->PaintControl();
    }
}

// False for other buttons or a missing control sends the caller to the base class. The callback
// runs even when the control declined the press, and the control is not touched after it.
bool TOwnDrawnWidget::Press(QMouseEvent* event, bool doubleClick) {
    TOwnDrawnControl* control = event->button() == Qt::LeftButton ? Control() : nullptr;
    if (!control) return false;
    int flags = 0;
    if (event->modifiers() & Qt::ShiftModifier) flags |= kMouseShift;
    if (event->modifiers() & Qt::ControlModifier) flags |= kMouseControl;
    const TIntPoint p = DevicePoint(event->position());
    const bool handled = control->MouseDown(p.x, p.y, flags, doubleClick);
    if (afterUserAction) afterUserAction();
    return handled;
}

void TOwnDrawnWidget::mousePressEvent(QMouseEvent* event) {
    if (!Press(event, false)) TDrawWidget::mousePressEvent(event);
}

void TOwnDrawnWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!Press(event, true)) TDrawWidget::mouseDoubleClickEvent(event);
}

void TOwnDrawnWidget::mouseMoveEvent(QMouseEvent* event) {
    const TIntPoint p = DevicePoint(event->position());
    TOwnDrawnControl* control = Control();
    if (!control || !control->CursorAt(p.x, p.y)) unsetCursor();
    TDrawWidget::mouseMoveEvent(event);
}

void TOwnDrawnWidget::keyPressEvent(QKeyEvent* event) {
    TOwnDrawnControl* control = Control();
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (control && control->KeyDown(plat::qt::ProgramKeyOf(*event), alt, 0)) {
        if (afterUserAction) afterUserAction();
        return;
    }
    TDrawWidget::keyPressEvent(event);
}

void TOwnDrawnWidget::focusInEvent(QFocusEvent* event) {
    TDrawWidget::focusInEvent(event);
    if (TOwnDrawnControl* control = Control()) control->FocusChanged(true);
}

void TOwnDrawnWidget::focusOutEvent(QFocusEvent* event) {
    TDrawWidget::focusOutEvent(event);
    if (TOwnDrawnControl* control = Control()) control->FocusChanged(false);
}

void TOwnDrawnWidget::changeEvent(QEvent* event) {
    TDrawWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange) return;
    if (TOwnDrawnControl* control = Control()) control->EnabledChanged();
}

}  // namespace bw::ui
