#pragma once
// The direction buttons of the load dialogs as pure tables of (dialog, projection): what
// each of the six buttons stands for, so the painting and the rules read one table.
// A signed axis is +-1 x, +-2 y, +-3 z; a button without a direction holds 0 and is hidden.
#include <array>

namespace bw {

constexpr int kLoadButtons = 6;
using TLoadButtons = std::array<int, kLoadButtons>;

// What a dialog's buttons choose.
enum class TLoadButtonSet {
    Force,          // joint force and dynamic load: down, up, left, right
    PointLoad,      // member point load: down, up, right, left
    Distributed,    // member distributed load: down, up, left, right
    Moment,         // joint and member moments: about the axis towards the viewer, +/-
};

// The screen axes of a 2D projection (1 front .. 6 bottom) as signed global axes.
struct TScreenAxes {
    int down = 0;
    int right = 0;
    int towardsViewer = 0;
};
TScreenAxes ScreenAxesOf(int projection);

// The signed global axis of each button in the projection (1..7, 7 the 3D one, where all
// six are -y, +y, +x, -x, +z, -z). A moment's axis is that of its vector.
TLoadButtons LoadButtonAxes(TLoadButtonSet set, int projection);

// The model windows' distributed-load symbols the global distributed load's buttons show
// in a plane view (down, up, left, right); none in 3D, where they draw the projected load.
TLoadButtons DistributedLoadButtonSymbols(int projection);

// The member-local dialogs' radio buttons in their order: -y, -x, -z, +y, +x, +z.
TLoadButtons LocalLoadButtonAxes();

// The forms of a member load and their kind codes: base 3 point, 4 distributed, 5 moment,
// plus 10 for y and 20 for z; negative in member axes.
enum class TMemberLoadForm { Point = 3, Distributed = 4, Moment = 5 };
int MemberLoadKindOf(TMemberLoadForm form, int axis, bool local);

// A joint load's direction code: 1..3 forces, 4..6 moments, negative in the joint's axes.
int JointLoadDirectionOf(bool moment, int axis, bool local);

}  // namespace bw
