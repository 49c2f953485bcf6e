#pragma once
// Renumbering the joints and members of a model by position: the lists are sorted in
// place along three global axes (coordinates closer than 0.012 m counting as equal),
// every reference to a joint or member number follows, and the stored static, nonlinear
// and mode-shape results are reordered with their joints and members.
#include <array>

#include "core/geometry/Vector3D.h"

namespace bw {

class TFrameModel;
class TResultsStore;

// The Renumber dialog's choices; the command keeps them for the run of the program.
struct TRenumberSettings {
    bool joints = true;
    bool members = true;
    std::array<int, 3> axes{1, 2, 3};  // 1 x, 2 y, 3 z: first, second, third
};

// The axis orders the dialog offers: by bays (x, y, z), by floors (y, z, x), by frames
// (z, y, x).
enum class TRenumberOrder { Bays = 1, Floors = 2, Frames = 3 };
std::array<int, 3> AxesOf(TRenumberOrder order);
TRenumberOrder OrderOf(const std::array<int, 3>& axes);

// Coordinates that differ by this or more are apart (metres).
constexpr double kRenumberTolerance = 0.012;

// -1, 0 or 1 by the axes in turn; an axis on which a and b lie closer than the tolerance
// leaves the decision to the next.
int ComparePositions(const TPoint3D& a, const TPoint3D& b, const std::array<int, 3>& axes);

// Sorts the joints and/or members; `results` (may be null) has its static, nonlinear and
// mode rows reordered. False when memory ran out, perhaps half way: the caller puts the
// model back.
bool RenumberJointsAndMembers(TFrameModel& model, TResultsStore* results, const TRenumberSettings& settings);

}  // namespace bw
