/*
 * Gives the joint dialogs their selected joints and the helpers they share for flags, labels and
 * typed expressions. Joints are numbered from 1, which leaves 0 free to mean no joint.
 */
#include "dialogs/joints/JointDialogContext.h"

#include <cmath>

#include "controls/Dialog.h"
#include "core/eval/Evaluator.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "results/CalcVariables.h"

namespace bw {

std::vector<int> TJointDialogContext::SelectedJoints() const {
    std::vector<int> joints;
    for (int j = 1; j <= model.Joints.Count(); ++j)
        if (TModelSelection(model).IsJointInSet(j, set)) joints.push_back(j);
    return joints;
}

int TJointDialogContext::FirstJoint() const { return TModelSelection(model).FirstSelectedJoint(set); }

TPoint3D TJointDialogContext::FirstJointAngles() const {
    const int j = FirstJoint();
    return j >= 1 ? model.Joints.At(j).Orientation : TPoint3D{};
}

void SetJointFlag(TFrameModel& model, int j, uint16_t flag, bool on) {
    uint16_t& flags = model.Joints.At(j).JointFlags;
    flags = on ? static_cast<uint16_t>(flags | flag) : static_cast<uint16_t>(flags & ~flag);
}

bool EvaluateForJoints(const TFrameModel& model, const std::vector<int>& joints, const std::string& text,
                       std::vector<double>& values) {
    std::vector<double> found;
    found.reserve(joints.size());
    // Held across the whole loop and released on the early return as well.
    const TScopedProgramVariables variables;
    for (int j : joints) {
        DefineJointVariables(model, j);
        double v = 0.0;
        if (!TryEvaluateExpression(text, v) || !std::isfinite(v)) return false;
        found.push_back(v);
    }
    // Handed over only when every joint has a value, so a failure leaves the caller's vector as it
    // was. An empty joint list succeeds with an empty result.
    values = std::move(found);
    return true;
}

// Each call appends another mark, so it belongs once in a dialog's opening.
void MarkLocalLabels(TDialog& dialog, int firstLabel, int count) {
    for (int id = firstLabel; id < firstLabel + count; ++id) dialog.Item(id).SetText(dialog.Item(id).GetText() + "'");
}

}  // namespace bw
