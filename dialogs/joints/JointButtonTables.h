#pragma once
// The joint dialogs' picture buttons by projection (1 front .. 6 bottom, 7 3D): the code
// each button stands for, and which direction fields a plane view leaves to type. In a
// plane view a button shows one of the Frame window's plane symbols, so what it means
// follows from the symbol in that view.
#include <array>
#include <vector>

namespace bw {

// Restraint codes of the Restraints dialog's buttons 1..11 (1..9 in a plane view).
std::vector<int> RestraintPatternCodes(int projection);
// Spring directions of buttons 1..7 (1..4 in a plane view); 0 no spring.
std::vector<int> SpringButtonCodes(int projection);
// Displacement codes (DisplacementCode) of buttons 1..13 (1..7 in a plane view); 0 none.
std::vector<int> DisplacementButtonCodes(int projection);

// The directions x, y, z, θx, θy, θz that lie in the view: all in 3D, else the two
// translations of the screen's plane and the rotation about its normal.
std::array<bool, 6> InPlaneDirections(int projection);
// The orientation angles θx, θy, θz that can be typed: all in 3D, else the one about the
// screen's normal.
std::array<bool, 3> TypedOrientationAngles(int projection);

// A spring direction or displacement code about an axis (|code| 4..6): its value is in
// the rotational unit.
bool IsRotationCode(int code);

}  // namespace bw
