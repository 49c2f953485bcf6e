#pragma once
// What the joint attribute dialogs work on: the model, the selection set whose joints they
// edit (1, the Frame window's), the view they show their pictures in, and whether
// restraints, springs and displacements act in each joint's own axes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry/Vector3D.h"

namespace bw {

class TFrameModel;
struct TNumericsFormat;
class TSymbolList;
class TViewState;

struct TJointDialogContext {
    TFrameModel& model;
    const TNumericsFormat& numbers;  // the document's, that the fields are written in
    const TViewState& view;
    const TSymbolList& symbols;
    int set = 1;
    bool oriented = true;

    // The selected joints in joint order.
    std::vector<int> SelectedJoints() const;
    // The first selected joint, 0 for none.
    int FirstJoint() const;
    // Its orientation angles, zero without a joint.
    TPoint3D FirstJointAngles() const;
};

// Sets or clears the flag of joint j's flag word.
void SetJointFlag(TFrameModel& model, int j, uint16_t flag, bool on);

// Evaluates the text for every joint with that joint's X, Y and Z defined; false
// (nothing stored in `values`) when any value is not a finite number.
bool EvaluateForJoints(const TFrameModel& model, const std::vector<int>& joints, const std::string& text,
                       std::vector<double>& values);

// The direction labels with "'" appended, for a dialog that works in the joints' axes.
void MarkLocalLabels(class TDialog& dialog, int firstLabel, int count);

}  // namespace bw
