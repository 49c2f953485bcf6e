#pragma once
// Which right-button menu the Frame window shows: the 3D view's with Shift or Ctrl held,
// none while the add-member tool is on (the click only leaves it), else the member menu
// when members are selected, the joint menu when only joints are, the Frame menu otherwise.
namespace bw {

constexpr int kFrameMemberMenu = 1001;
constexpr int kFrameJointMenu = 1002;
constexpr int kFrameMenu = 1005;
constexpr int kThreeDViewMenu = 1006;

struct TFrameMenuState {
    bool shiftOrControl = false;
    bool adding = false;  // the add-member tool is on
    int selectedMembers = 0;
    int selectedJoints = 0;
};

// The menu's resource; 0: no menu.
int FrameContextMenu(const TFrameMenuState& state);

}  // namespace bw
