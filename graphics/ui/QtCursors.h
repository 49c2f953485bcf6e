#pragma once
// The drawing layer's cursors on the window system, and hiding the mouse cursor once.
#include <QCursor>

#include "graphics/DrawTarget.h"

namespace bw::ui {

QCursor ToQCursor(const TCursor& cursor);

// The mouse cursor hidden, however often it is asked; and shown again, however often.
void HideCursorOnce();
void ShowCursorOnce();
bool IsCursorHidden();

}  // namespace bw::ui
