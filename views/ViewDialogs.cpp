/*
 * Shows the projection, grid spacing and depth dialogs for a view state passed by reference.
 * OnInitDialog copies the state into the controls. The projection dialog only records a choice,
 * which ChooseProjection applies afterwards, while the other two write to the state in OnOK, once
 * their input has passed. Coordinates go through ShowPoint and ReadPoint, which convert between
 * model units and the user's units.
 */
#include "views/ViewDialogs.h"

#include "controls/NumericEntry.h"
#include "controls/Utilities.h"
#include "core/units/UnitConversion.h"
#include "graphics/ClipBox.h"
#include "graphics/ViewExtents.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/symbols/SymbolIds.h"

namespace bw {

namespace {

struct TProjectionButton {
    int control;
    int bitmap;
    int type;
};

// The position pairs an entry with buttons_[i] and means nothing else: the projection type is read
// from the entry, so the order need not follow the type numbers.
constexpr std::array<TProjectionButton, kProjectionCount> kProjectionButtons{{
    {dlg::View::Top, bmp::ViewTop, kTopView},
    {dlg::View::ThreeD, bmp::View3D, k3DView},
    {dlg::View::Left, bmp::ViewLeft, kLeftView},
    {dlg::View::Front, bmp::ViewFront, kFrontView},
    {dlg::View::Right, bmp::ViewRight, kRightView},
    {dlg::View::Rear, bmp::ViewRear, kRearView},
    {dlg::View::Bottom, bmp::ViewBottom, kBottomView},
}};

// The x, y and z edits of a point, with their labels and unit labels.
struct TPointFields {
    // Index 0, 1, 2 is x, y, z in all three arrays, matching Coordinate.
    std::array<int, 3> labels;
    std::array<int, 3> edits;
    std::array<int, 3> units;
};

constexpr TPointFields kGridFields{{dlg::GridSpacing::XLabel, dlg::GridSpacing::YLabel, dlg::GridSpacing::ZLabel},
                                   {dlg::GridSpacing::X, dlg::GridSpacing::Y, dlg::GridSpacing::Z},
                                   {dlg::GridSpacing::XUnit, dlg::GridSpacing::YUnit, dlg::GridSpacing::ZUnit}};
constexpr TPointFields kDepthFields{{dlg::Depth::XLabel, dlg::Depth::YLabel, dlg::Depth::ZLabel},
                                    {dlg::Depth::X, dlg::Depth::Y, dlg::Depth::Z},
                                    {dlg::Depth::XUnit, dlg::Depth::YUnit, dlg::Depth::ZUnit}};

// Returns a reference so that ReadPoint can write through it; any index other than 0 or 1 means z.
double& Coordinate(TPoint3D& p, int i) { return i == 0 ? p.x : i == 1 ? p.y : p.z; }

// The point is taken by value because Coordinate needs one it may modify.
void ShowPoint(TDialog& d, const TPointFields& fields, TPoint3D p, int unitKind) {
    for (int i = 0; i < 3; ++i) {
        d.Item(fields.edits[i]).SetText(FormatInUserUnits(Coordinate(p, i), unitKind, d.Numbers()));
        d.Item(fields.units[i]).SetText(UnitTextOf(unitKind));
    }
}

// The first `count` coordinates typed, in model units; the others stay as `p` has them.
// False when one is no number.
bool ReadPoint(TDialog& d, const TPointFields& fields, int count, int unitKind, TPoint3D& p) {
    // Works on a copy so that a failure leaves `p` whole: if x reads well and y does not, the new
    // x is dropped too.
    TPoint3D read = p;
    for (int i = 0; i < count; ++i) {
        double v = 0.0;
        if (!ReadWholeRealText(d.Item(fields.edits[i]).GetText(), v)) return false;
        Coordinate(read, i) = FromUserUnits(v, unitKind);
    }
    p = read;
    return true;
}

void InvalidateView(TViewState& state) {
    // A state without an owner has no window to redraw.
    if (TViewStateOwner* owner = state.Owner()) owner->InvalidateViewRect(nullptr, true);
}

}  // namespace

// --- View -----------------------------------------------------------------------

TViewDialog::TViewDialog(const TViewState& state)
    : TDialog(dlg::View::kTemplate), state_(state), chosen_(state.Projection()) {}

bool TViewDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (size_t i = 0; i < kProjectionButtons.size(); ++i) {
        const TProjectionButton& b = kProjectionButtons[i];
        // A button that cannot be attached is skipped, and the others still work.
        if (!buttons_[i].Attach(*this, b.control)) continue;
        buttons_[i].LoadBitmap(b.bitmap);
        if (b.type == state_.Projection()) buttons_[i].SetCheck(1);
    }
    if (const TDrawTarget* context = state_.DrawContext()) CenterOn(*context);
    return true;
}

void TViewDialog::OnCommand(int id) {
    for (const TProjectionButton& b : kProjectionButtons) {
        if (b.control != id) continue;
        // Set before the dialog ends, so that Chosen is right when RunModal returns.
        chosen_ = b.type;
        EndDialog(kIdOk);
        return;
    }
    TDialog::OnCommand(id);
}

int ChooseProjection(TViewState& state) {
    TViewDialog dialog(state);
    // Cancelling and picking the current type both count as no change, so the projection is not
    // set again.
    if (!dialog.RunModal() || dialog.Chosen() == state.Projection()) return 0;
    SetProjectionType(state, dialog.Chosen());
    return 1;
}

// --- Grid Spacing -----------------------------------------------------------------

TGridSpacingDialog::TGridSpacingDialog(TViewState& state, const TNumericsFormat& numbers)
    : TDialog(dlg::GridSpacing::kTemplate, numbers), state_(state) {}

bool TGridSpacingDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    CheckRadioInGroup(state_.GridSnap() ? dlg::GridSpacing::On : dlg::GridSpacing::Off);
    CheckRadioInGroup(state_.GridVisible() ? dlg::GridSpacing::Visible : dlg::GridSpacing::Invisible);
    ShowPoint(*this, kGridFields, state_.GridSpacing(), state_.UnitKind());
    // A planar frame has no z spacing to edit. The hidden z edit is still filled above, but OnOK
    // does not read it.
    if (state_.Planar()) {
        Item(kGridFields.labels[2]).Show(false);
        Item(kGridFields.edits[2]).Show(false);
        Item(kGridFields.units[2]).Show(false);
    }
    return true;
}

// Only the On and Off clicks carry the visibility with them. Visible and Invisible go to the base
// class, so the user can still choose a visible grid without snap, or the reverse.
void TGridSpacingDialog::OnCommand(int id) {
    // A grid turned on is one the user wants to see.
    if (id == dlg::GridSpacing::On) CheckRadioInGroup(dlg::GridSpacing::Visible);
    else if (id == dlg::GridSpacing::Off) CheckRadioInGroup(dlg::GridSpacing::Invisible);
    else TDialog::OnCommand(id);
}

void TGridSpacingDialog::OnOK() {
    // Starts from the present spacing, so that in a planar frame, where count is 2, the stored z
    // survives unchanged.
    TPoint3D spacing = state_.GridSpacing();
    const int count = state_.Planar() ? 2 : 3;
    bool valid = ReadPoint(*this, kGridFields, count, state_.UnitKind(), spacing);
    // The grid doubles its spacing until the lines are far enough apart: a spacing of
    // zero or less would never get there.
    for (int i = 0; valid && i < count; ++i) valid = Coordinate(spacing, i) > 0.0;
    // Bad input leaves the dialog open and the state untouched, since nothing is stored before
    // this point.
    if (!valid) {
        Beep();
        return;
    }
    state_.SetGridSpacing(spacing);
    state_.SetGridSnap(Item(dlg::GridSpacing::On).GetCheck() == 1);
    state_.SetGridVisible(Item(dlg::GridSpacing::Visible).GetCheck() == 1);
    // Comes after the new settings are stored and before the redraw at the end, so that the redraw
    // does not use grids made for the old spacing.
    state_.InvalidateGrids();
    EndDialog(kIdOk);
    InvalidateView(state_);
}

bool RunGridDialog(TViewState& state, const TNumericsFormat& numbers) {
    TGridSpacingDialog dialog(state, numbers);
    return dialog.RunModal();
}

// --- Depth ------------------------------------------------------------------------

int DepthCoordinate(TViewState& state) {
    // Right and left views look along X, top and bottom along Y; front and rear fall to the
    // default, Z.
    switch (state.ViewProjectionKind()) {
        case kRightView:
        case kLeftView:
            return kDepthFocusX;
        case kTopView:
        case kBottomView:
            return kDepthFocusY;
        default:
            return kDepthFocusZ;
    }
}

TDepthDialog::TDepthDialog(TViewState& state, int focus, const TNumericsFormat& numbers)
    : TDialog(dlg::Depth::kTemplate, numbers), state_(state), focus_(focus) {}

bool TDepthDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    ShowPoint(*this, kDepthFields, state_.DepthPoint(), state_.UnitKind());
    // kDepthFocusFromView and any value out of range take the view's own depth coordinate. This
    // also keeps focus - 1 within 0..2 for the array below.
    const int focus = focus_ >= kDepthFocusX && focus_ <= kDepthFocusZ ? focus_ : DepthCoordinate(state_);
    Item(kDepthFields.edits[focus - 1]).SetFocus();
    return true;
}

void TDepthDialog::OnOK() {
    TPoint3D depth = state_.DepthPoint();
    // All three coordinates are read, planar or not, and unlike a grid spacing they may be zero or
    // negative.
    if (!ReadPoint(*this, kDepthFields, 3, state_.UnitKind(), depth)) {
        Beep();
        return;
    }
    // DepthPoint gives access to the state's own point, so this assignment stores it. The clip
    // frames are updated next, before the redraw, so that they follow the new point.
    state_.DepthPoint() = depth;
    UpdateClipFrames(state_);
    EndDialog(kIdOk);
    InvalidateView(state_);
}

bool RunDepthDialog(TViewState& state, int focus, const TNumericsFormat& numbers) {
    TDepthDialog dialog(state, focus, numbers);
    return dialog.RunModal();
}

}  // namespace bw
