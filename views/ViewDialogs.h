#pragma once
// The three small dialogs of a model view: View chooses the projection, Grid Spacing sets
// the grid and its snap, Depth places the depth point. Each works on the view state it
// is given; lengths show in the state's unit kind.
#include <array>

#include "controls/Dialog.h"
#include "controls/PictureButton.h"
#include "graphics/ViewState.h"

namespace bw {

// The seven picture buttons, one per projection type; a click closes the dialog with OK.
class TViewDialog : public TDialog {
public:
    explicit TViewDialog(const TViewState& state);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    // The projection type chosen; the state's own until a button is clicked.
    int Chosen() const { return chosen_; }

private:
    const TViewState& state_;
    int chosen_;
    std::array<TPictureButton, kProjectionCount> buttons_;
};

// Runs the View dialog; 1 when the user chose another type (now the state's), else 0.
int ChooseProjection(TViewState& state);

class TGridSpacingDialog : public TDialog {
public:
    TGridSpacingDialog(TViewState& state, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    TViewState& state_;
};

// True when the user changed the grid (OK).
bool RunGridDialog(TViewState& state, const TNumericsFormat& numbers);

// Which edit of the Depth dialog takes the focus.
enum EDepthFocus { kDepthFocusFromView = 0, kDepthFocusX = 1, kDepthFocusY = 2, kDepthFocusZ = 3 };

class TDepthDialog : public TDialog {
public:
    TDepthDialog(TViewState& state, int focus, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    TViewState& state_;
    int focus_;
};

// The coordinate along the viewing direction of the projection (for 3D, of the type it
// resembles most): kDepthFocusX, Y or Z.
int DepthCoordinate(TViewState& state);

// True when the user moved the depth point (OK).
bool RunDepthDialog(TViewState& state, int focus, const TNumericsFormat& numbers);

}  // namespace bw
