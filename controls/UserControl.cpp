#include "controls/UserControl.h"

#include "graphics/DrawScopes.h"

namespace bw {

int TUserControl::Create(TDialog& parent, const TIntRect& rect, int id) {
    TControlState control;
    control.id = id;
    control.kind = TControlKind::User;
    if (!parent.AddControl(control) || !Attach(parent, id)) return 0;
    Move(rect.left, rect.top, rect.right, rect.bottom);
    return 1;
}

TIntRect TUserControl::ClientRect() const { return ClientRectFor(GetRect()); }

void TUserControl::PaintControl() {
    if (!DrawContext()) return;
    const TDrawScope scope(DrawContext());
    Paint();
}

bool TUserControl::MouseDown(int x, int y, int flags, bool doubleClick) {
    // A double click is the window's own business.
    if (doubleClick) return false;
    Control().SetFocus();
    SendCommandToParent();
    return DrawContext() && OnMouseDown(x, y, flags & kMouseShift ? 1 : 0) != 0;
}

bool TUserControl::KeyDown(int key, bool systemKey, int flags) {
    return DrawContext() && OnKey(key & 0xFF, systemKey ? 1 : 0, flags) != 0;
}

bool TUserControl::CursorAt(int x, int y) { return DrawContext() && OnSetCursor(x, y) != 0; }

void TPictureControl::Paint() {
    if (fill) picture.DrawFitted(ClientRect(), CurrentDrawContext());
    else picture.Draw(ClientRect(), CurrentDrawContext());
}

}  // namespace bw
