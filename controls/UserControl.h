#pragma once
// The program's own dialog controls ("user" controls of the templates: previews, colour
// boxes, diagrams). A dialog takes the template's control over with an object of a class
// derived from TUserControl, keeps the values the control shows, and invalidates it after
// each change; Paint draws from those values on the current drawing context, which is the
// control's own while it paints.
#include "controls/ButtonBitmap.h"
#include "controls/ControlWindow.h"
#include "controls/OwnDrawnControl.h"

namespace bw {

class TUserControl : public TWnd, public TOwnDrawnControl {
public:
    ~TUserControl() override { Detach(); }

    // Adds a user control to the dialog at the rectangle (client coordinates) and takes
    // it over; 0 when the id is taken.
    int Create(TDialog& parent, const TIntRect& rect, int id);

    // Draws the control on the current drawing context.
    virtual void Paint() = 0;
    // A press at (x, y) of the client area, after the dialog got the control's command;
    // `shift` when Shift was held. Non-zero when handled.
    virtual int OnMouseDown(int /*x*/, int /*y*/, int /*shift*/) { return 0; }
    // Non-zero when the control set the cursor for the point itself.
    virtual int OnSetCursor(int /*x*/, int /*y*/) { return 0; }
    // A key; `systemKey` with Alt held. Non-zero when handled.
    virtual int OnKey(int /*key*/, int /*systemKey*/, int /*flag*/) { return 0; }

    // The client rectangle of the control's window.
    TIntRect ClientRect() const;

    TOwnDrawnControl* AsOwnDrawn() override { return this; }
    void PaintControl() override;
    bool MouseDown(int x, int y, int flags, bool doubleClick) override;
    bool KeyDown(int key, bool systemKey, int flags) override;
    bool CursorAt(int x, int y) override;
};

// A user control that shows a picture centred in it, at its own size or, with `fill`,
// as large as the control holds it in its proportions.
class TPictureControl : public TUserControl {
public:
    TButtonBitmap picture;
    bool fill = false;
    void Paint() override;
};

}  // namespace bw
