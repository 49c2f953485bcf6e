/*
 * Paints the joint dialogs' picture buttons and numbers them in a set. Adding a button to the set
 * gives it its position, code, angles and shared pictures; until then it draws no face. On
 * painting, the face is clipped and handed to PaintPicture, where a symbol button looks up the
 * symbol for its code and a joint type button draws its own lines. The set keeps plain pointers,
 * so the buttons must live as long as it uses them.
 */
#include "dialogs/joints/DirectionButtons.h"

#include <cstdlib>

#include "controls/ControlHelpers.h"
#include "dialogs/cases/DirectionPictures.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "views/FrameMarks.h"

namespace bw {

namespace {
// The circle of a pinned joint, as the Frame window draws it.
constexpr int kPinCircleSize = 8;
}  // namespace

TIntRect TFacePictureButton::GetPictureRect(const TIntRect& r, int grow) const {
    return CenterRect(r, kFaceSize, kFaceSize, grow);
}

void TFacePictureButton::PaintControl() {
    TDrawTarget* dc = DrawContext();
    if (dc != nullptr && HasPicture() && IsVisible()) {
        const TDrawScope scope(dc);
        if (dc->IsDrawing()) {
            const TDrawSnapshotScope saved(*dc);
            const TIntRect face = GetPictureRect(ClientRect(), 0);
            TDrawClipScope clip;
            clip.Intersect(face);
            PaintPicture(*dc, face);
        }
    }
    // Runs even without a picture, and only after the scopes above have closed, so the face's clip
    // is not in force here.
    TPictureButton::PaintControl();
}

// Pictures() is used without a check because PaintControl calls this only when HasPicture() holds.
void TSymbolButton::PaintPicture(TDrawTarget& dc, const TIntRect& face) {
    const TSymbolChoice symbol = Symbol(Pictures()->Views());
    DrawSymbolInRect(dc, Pictures()->Symbols(), face, symbol.Number());
}

TSymbolChoice TRestraintButton::Symbol(const TSymbolViews& views) const {
    return RestraintCodeSymbol(views, Code(), Angles(), IsGlobal());
}

TSymbolChoice TSpringButton::Symbol(const TSymbolViews& views) const {
    return SpringDirectionSymbol(views, Code(), Angles(), IsGlobal());
}

// Code -5 sets flags[4] alone; the sense is dropped here and passed on separately by Symbol. A
// code of 0 or beyond 6 leaves all six clear.
TSixFlags DisplacementFlags(int code) {
    TSixFlags flags{};
    const int d = std::abs(code);
    if (d >= 1 && d <= 6) flags[d - 1] = 1;
    return flags;
}

TSymbolChoice TDisplacementButton::Symbol(const TSymbolViews& views) const {
    return DisplacementSymbolId(views, DisplacementFlags(Code()), Code() > 0, Angles(), IsGlobal());
}

void TJointTypeButton::PaintPicture(TDrawTarget& dc, const TIntRect& face) {
    // Two members meeting at a corner; a pinned joint has the Frame window's circle there.
    const int inset = (face.right - face.left) / 5;
    // With a face 32 wide the inset is 6, so the corner sits 6 pixels in from the left and bottom
    // edges.
    const TIntPoint corner{face.left + inset, face.bottom - inset};
    dc.ResetPen();
    dc.SetPenWidth(2);
    dc.MoveTo(corner.x, face.top + inset);
    dc.LineTo(corner.x, corner.y);
    dc.LineTo(face.right - inset, corner.y);
    if (Code() == 1) DrawEndCircle(dc, corner.x, corner.y, kPinCircleSize);
}

void TDirectionButtonSet::Clear() {
    buttons_.fill(nullptr);
    codes_.fill(0);
    count_ = 0;
}

int TDirectionButtonSet::Add(TDirectionButton& button, int code, const TPoint3D& angles) {
    if (count_ >= kCapacity) return 0;
    buttons_[count_] = &button;
    codes_[count_] = code;
    ++count_;
    // count_ has just been raised, so positions start at 1 while the arrays start at 0. A hidden
    // button takes a position too.
    button.position_ = count_;
    button.code_ = code;
    button.angles_ = angles;
    button.pictures_ = pictures_;
    button.Show(code == kHiddenCode ? 0 : 1);
    button.Invalidate(1);
    return count_;
}

int TDirectionButtonSet::CodeAt(int n) const { return n >= 1 && n <= count_ ? codes_[n - 1] : 0; }

TDirectionButton* TDirectionButtonSet::ButtonAt(int n) const { return n >= 1 && n <= count_ ? buttons_[n - 1] : nullptr; }

int TDirectionButtonSet::FindCode(int code) const {
    for (int n = 1; n <= count_; ++n)
        if (codes_[n - 1] == code) return n;
    return 0;
}

int TDirectionButtonSet::PositionOfControl(int id) const {
    for (int n = 1; n <= count_; ++n)
        if (buttons_[n - 1]->IsAttached() && buttons_[n - 1]->Id() == id) return n;
    return 0;
}

}  // namespace bw
