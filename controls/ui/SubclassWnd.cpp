#include "controls/ui/SubclassWnd.h"

namespace bw::ui {

bool CSubclassWnd::Attach(QWidget* window) {
    if (hooked_) hooked_->removeEventFilter(this);
    hooked_ = window;
    if (window) window->installEventFilter(this);
    return true;
}

bool CSubclassWnd::eventFilter(QObject* watched, QEvent* event) {
    return watched == hooked_ && WindowProc(event);
}

}  // namespace bw::ui
