#pragma once
// What the tables, plots, design checks and exports read of the results store beyond its
// slots: joint values in display units, the unit headings, vectors in joint axes, and the
// end actions of a design entry.
#include <array>
#include <string>
#include <vector>

#include "core/geometry/Vector3D.h"
#include "mechanics/results/ResultKey.h"

namespace bw {

class TFrameModel;
class TResultsStore;

// Translation k (1..3) of a joint in the store, in the display deflection unit; 0 when
// the key has no results.
double JointDeflectionValue(const TResultsStore& store, const ResultKey& key, int joint, int k);
// Rotation k (4..6) of a joint, in the display rotation unit.
double JointRotationValue(const TResultsStore& store, const ResultKey& key, int joint, int k);
// The translations dx, dy, dz of a joint in the key's slot, in metres; zeros when the
// slot holds no such joint.
std::array<double, 3> JointTranslation(const TResultsStore& store, const ResultKey& key, int joint);
// The display units of deflections and rotations; empty for a mode shape, whose values
// are normalised.
std::string DeflectionHeading(const ResultKey& key);
std::string RotationHeading(const ResultKey& key);

// Six values (three forces or translations, three moments or rotations) turned from
// global axes into the axes the orientation angles give; unchanged for a zero vector.
void VectorDirection(const TPoint3D& orientation, double values[6]);
// The six values of a joint from a slot's displacement or reaction array, turned into the
// axes of the joint's orientation vector (global axes for a zero vector). The caller makes
// sure the array holds the joint.
void JointValuesInJointAxes(const TFrameModel& model, const std::vector<float>& jointArray, int joint,
                            double values[6]);

// End action k (1..12) of design entry `entry` in the key's slot: 1 to 6 at the first
// end of the entry's first member, 7 to 12 at the second end of its last member. The
// caller makes sure the slot exists.
double MemberEndValue(const TFrameModel& model, const TResultsStore& store, const ResultKey& key, int k,
                      int entry);

// The value of action kind `kind` (1-6 Px' to Mz', 25 and 26 the axial force read as
// tension or compression) of spring member `spring` at each station, in its own axes. A
// spring's actions do not vary along it: every station reads the end 1 action, as a
// member's values along it start from its end 1 actions. False, with `out` untouched, for
// another kind or when the key's slot holds no spring-member actions.
bool SpringMemberValuesAlong(const TResultsStore& store, const ResultKey& key, int spring, int kind,
                             const std::vector<double>& stations, std::vector<double>& out);

}  // namespace bw
