#pragma once
// The checks before an analysis for what a model holds twice: two joints at one place
// (analysed as two parts that do not meet) and two members between the same joints.
// The Analyse command asks about them, the model imports warn of them and the
// verification tool prints them, all from here, so that each says the same of a file.
#include <string>
#include <vector>

namespace bw {

class TFrameModel;

// The first pair of joints closer than the coincidence tolerance (joints that a spring
// member or a link joins stand together on purpose), and the first pair of members
// joining the same two joints; false when there is none.
bool FindCoincidentJoints(const TFrameModel& model, int& first, int& second);
bool FindDuplicateMembers(const TFrameModel& model, int& first, int& second);

// The texts of what those find: the coincident joints first, then the duplicate
// members; none for a model that holds neither.
std::vector<std::string> ModelDoubleTexts(const TFrameModel& model);

}  // namespace bw
