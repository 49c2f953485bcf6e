/*
 * Puts the pinned flag, the orientation angles and the label on the selected joints, each through
 * a modal dialog started by an Edit function. The type dialog writes the model in its own OnOK.
 * The orientation dialog only leaves checked texts in an array owned by EditJointOrientation,
 * which evaluates them again for each joint and stores the angles. The label function stores its
 * text once the text dialog has ended with OK. Opening values come from the first selected joint.
 */
#include "dialogs/joints/JointTypeDialogs.h"

#include <cmath>

#include "controls/ControlHelpers.h"
#include "controls/NumericEntry.h"
#include "controls/TextDialogs.h"
#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "dialogs/DialogFields.h"
#include "dialogs/joints/JointButtonTables.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelLists.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/CalcVariables.h"

namespace bw {

namespace {
// These codes go to the button set only; OnOK reads the Pinned radio instead.
constexpr int kRigidCode = 0, kPinnedCode = 1;

// The three angles, in the order of the dialog's rows.
double& Angle(TPoint3D& p, int k) { return k == 0 ? p.x : k == 1 ? p.y : p.z; }
}  // namespace

// ---- Joint Type

TJointTypeDialog::TJointTypeDialog(const TJointDialogContext& context)
    : TDialog(dlg::JointType::kTemplate, context.numbers),
      context_(context),
      pictures_(context.symbols, context.view) {}

bool TJointTypeDialog::OnInitDialog() {
    using namespace dlg::JointType;
    TDialog::OnInitDialog();
    set_.Clear();
    buttons_[0].Attach(*this, Rigid);
    buttons_[1].Attach(*this, Pinned);
    set_.Add(buttons_[0], kRigidCode);
    set_.Add(buttons_[1], kPinnedCode);
    const int first = context_.FirstJoint();
    // A first joint below 1 means there is none to read; the test keeps At from being called and
    // the dialog opens on Rigid.
    const bool pinned = first >= 1 && context_.model.Joints.At(first).IsPinned();
    CheckRadioInGroup(pinned ? Pinned : Rigid);
    return true;
}

void TJointTypeDialog::OnOK() {
    UpdateData(1);
    const bool pinned = Item(dlg::JointType::Pinned).GetCheck() == 1;
    // A mixed selection becomes uniform: OK without a click gives every selected joint the first
    // one's type.
    for (int j : context_.SelectedJoints()) SetJointFlag(context_.model, j, JointFlag::Pinned, pinned);
    EndDialog(kIdOk);
}

bool EditJointType(const TJointDialogContext& context) {
    TJointTypeDialog dialog(context);
    return dialog.RunModal();
}

// ---- Joint Orientation

namespace {
using namespace dlg::JointOrientation;
// The three arrays run in parallel: index k is the same row here, in texts_ and in Angle.
constexpr int kAngleEdits[] = {AngleX, AngleY, AngleZ};
constexpr int kAngleLabels[] = {LabelX, LabelY, LabelZ};
constexpr int kUnitLabels[] = {UnitX, UnitY, UnitZ};
}  // namespace

// texts is kept by reference and written in OnOK, so the caller's array must outlive the dialog.
TJointOrientationDialog::TJointOrientationDialog(const TJointDialogContext& context, std::array<std::string, 3>& texts)
    : TDialog(kTemplate, context.numbers), context_(context), texts_(texts) {}

bool TJointOrientationDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    diagram_.Attach(*this, Diagram);
    const std::array<bool, 3> typed = TypedOrientationAngles(context_.view.Projection());
    for (int k = 0; k < 3; ++k) {
        Item(kAngleEdits[k]).SetText(texts_[k]);
        Item(kUnitLabels[k]).SetText(AngleUnitText());
        for (int id : {kAngleLabels[k], kAngleEdits[k], kUnitLabels[k]}) Item(id).Enable(typed[k]);
    }
    // Comes after the SetText calls because the preview is read from the edits, not from texts_.
    ReadPreview();
    // θy first, as in 3D; a plane view leaves one angle to type, which takes the focus.
    int focus = AngleY;
    // Skipped when θy can be typed. With typed = {false, false, true} the focus ends on AngleZ.
    for (int k = 0; k < 3 && !typed[1]; ++k)
        if (typed[k]) focus = kAngleEdits[k];
    Item(focus).FocusAndSelectAll();
    return true;
}

void TJointOrientationDialog::ReadPreview() {
    for (int k = 0; k < 3; ++k) {
        double v = 0.0;
        // A text that is no number yet keeps the angle the preview had.
        if (ReadRealText(Item(kAngleEdits[k]).GetText(), v, 1)) Angle(preview_, k) = AngleFromUser(v);
    }
    Item(Diagram).Invalidate();
}

void TJointOrientationDialog::OnEditChange(int id) {
    if (id == AngleX || id == AngleY || id == AngleZ) return ReadPreview();
    TDialog::OnEditChange(id);
}

void TJointOrientationDialog::OnOK() {
    UpdateData(1);
    for (int k = 0; k < 3; ++k) texts_[k] = Item(kAngleEdits[k]).GetText();
    // Every joint's angles must be numbers before any is stored.
    const std::vector<int> joints = context_.SelectedJoints();
    // The values are dropped here: this pass only tests the texts, and EditJointOrientation
    // computes them again after OK. A failure returns before EndDialog, so the dialog stays open
    // on the offending row.
    for (int k = 0; k < 3; ++k) {
        std::vector<double> values;
        if (!EvaluateForJoints(context_.model, joints, texts_[k], values)) {
            WarnNotANumber();
            return FocusControl(kAngleEdits[k], true);
        }
    }
    EndDialog(kIdOk);
}

bool EditJointOrientation(const TJointDialogContext& context) {
    std::array<std::string, 3> texts;
    {
        const TScopedProgramVariables variables;
        DefineJointVariables(context.model, context.FirstJoint());
        TPoint3D angles = context.FirstJointAngles();
        // These texts are also what gets stored if the user types nothing, so a plain OK gives
        // every selected joint the first joint's angles as formatted here, including the rows that
        // are disabled.
        for (int k = 0; k < 3; ++k) texts[k] = FormatAngle(Angle(angles, k), context.numbers);
    }
    TJointOrientationDialog dialog(context, texts);
    if (!dialog.RunModal()) return false;
    const std::vector<int> joints = context.SelectedJoints();
    // values[k][i] is angle k of joints[i]: with joints 4 and 9, values[1][0] is θy of joint 4.
    // All three rows are evaluated before the storing loop, so a failure returns with no joint
    // changed.
    std::array<std::vector<double>, 3> values;
    for (int k = 0; k < 3; ++k)
        if (!EvaluateForJoints(context.model, joints, texts[k], values[k])) return false;
    for (size_t i = 0; i < joints.size(); ++i) {
        TPoint3D angles;
        // Evaluated numbers are in the display angle unit and are converted only now, as in the
        // preview.
        for (int k = 0; k < 3; ++k) Angle(angles, k) = AngleFromUser(values[k][i]);
        context.model.Joints.At(joints[i]).SetOrientation(angles);
    }
    return true;
}

// ---- Joint Labels

bool EditJointLabels(const TJointDialogContext& context) {
    const int first = context.FirstJoint();
    std::string text = first >= 1 ? context.model.Joints.At(first).Label : std::string();
    TGetTextDialog dialog(GetStrMenuText(texts::Labels::JointLabel),
                          GetStrMenuText(texts::JointsColumns::Label), text, kLabelLength,
                          FormatStrMenuText(texts::Labels::LabelTooLong, std::to_string(kLabelLength)));
    if (!dialog.RunModal()) return false;
    // All selected joints receive the same text, so they end up sharing one label.
    for (int j : context.SelectedJoints()) CheckLabelLength(context.model.Joints, j, text, true);
    return true;
}

}  // namespace bw
