/*
 * Adds a force or a moment to each selected joint in the target's static load case, with a
 * magnitude typed as an expression that may differ from joint to joint. One class serves four
 * variants: moment_ and local_ select the title, the buttons, the unit and the stored direction.
 * OnOK works in two passes, first evaluating and checking every joint into a plan, then writing
 * the plan, so one refused joint leaves the load case unchanged.
 */
#include "dialogs/loads/JointLoadDialog.h"

#include <cmath>

#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "dialogs/DialogFields.h"
#include "model/loads/LoadCases.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/CalcVariables.h"
#include "views/ViewSurface.h"

namespace bw {

namespace {
using namespace dlg::JointLoad;
}  // namespace

void DefineFirstJointVariables(const TLoadTarget& target) {
    DefineJointVariables(target.model, TModelSelection(target.model).FirstSelectedJoint(kLoadWindow));
}

TJointLoadDialog::TJointLoadDialog(const TLoadTarget& target, bool moment, bool local)
    : TLoadDialog(kTemplate, target), moment_(moment), local_(local) {}

std::string TJointLoadDialog::Title() const {
    // Local adds 1 and moment adds 2, so a local moment takes GlobalLoad + 3. The four title ids
    // must stay consecutive in that order.
    return GetStrMenuText(texts::JointLoadTitles::GlobalLoad + ((local_ ? 1 : 0) + (moment_ ? 2 : 0)));
}

bool TJointLoadDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    DefineFirstJointVariables(Target());
    // In the joint's own axes the pictures turn with the first joint.
    const int first = TModelSelection(Model()).FirstSelectedJoint(kLoadWindow);
    // Zero angles leave the pictures unturned, both for global loads and when no joint is
    // selected.
    const TPoint3D angles = local_ && first >= 1 ? Model().Joints.At(first).Orientation : TPoint3D{};
    ShowDirectionButtons(Button1, LoadButtonAxes(Buttons(), Target().projection), moment_, angles);
    Item(Magnitude).SetText(FormatReal(1.0, Numbers()));
    ShowUnit();
    SetTitle(Title());
    Item(Magnitude).FocusAndSelectAll();
    return true;
}

void TJointLoadDialog::ShowUnit() { Item(Units).SetText(moment_ ? MomentUnitText() : ForceUnitText()); }

void TJointLoadDialog::OnCommand(int id) {
    if (id >= Button1 && id < Button1 + kLoadButtons) {
        ShowUnit();
        return;
    }
    TDialog::OnCommand(id);
}

void TJointLoadDialog::OnOK() {
    if (!UpdateData(1)) return;
    const int button = CheckedButton(Button1);
    if (button < 0) return;
    DefineFirstJointVariables(Target());
    double first = 0.0;
    // An early test of the text with the first joint's variables; the number read here is not
    // stored, as the loop evaluates the expression anew for each joint.
    if (!ReadRealText(Item(Magnitude).GetText(), first, 0)) {
        Item(Magnitude).FocusAndSelectAll();
        return;
    }
    const int axis = LoadButtonAxes(Buttons(), Target().projection)[button];
    const int direction = JointLoadDirectionOf(moment_, axis, local_);
    // The sign of the axis is carried by the magnitude: typing 10 with a button of axis -3 stores
    // the converted 10 negated.
    const double sense = axis < 0 ? -1.0 : 1.0;
    // Every joint's magnitude first: one that makes no sense adds nothing at all.
    const TLoadCase* loads = Target().StaticCase();
    // Used to name the record in a refusal: if the case already holds 4 joint loads, the first
    // planned one is called number 5 and the next 6.
    const int firstLoad = loads ? loads->JointLoads.Count() + 1 : 1, loadCase = loads ? loads->Number : 0;
    std::vector<std::pair<int, double>> plan;
    for (int j : Target().SelectedJoints()) {
        // Must precede Evaluate, which otherwise would still see the previous joint's variables.
        DefineJointVariables(Model(), j);
        const double typed = Evaluate(Magnitude);
        const double magnitude = (moment_ ? MomentFromUser(typed) : ForceFromUser(typed)) * sense;
        // Turns away both NaN and infinity, whichever the expression gives for this joint; the
        // warning names the joint.
        if (!std::isfinite(magnitude)) {
            WarnByIdWithArgs(texts::LoadDialogMessages::NoSenseForJoint, Model().Joints.JointText(j, false));
            Item(Magnitude).FocusAndSelectAll();
            return;
        }
        const std::string item = StoredItemName(TStoredItem::JointLoad, firstLoad + int(plan.size()), loadCase);
        if (RefuseUnstorable(*this, Magnitude, TStoredField::JointLoad, 1, item, magnitude)) return;
        plan.emplace_back(j, magnitude);
    }
    // Written in the plan's order, the same order in which the record numbers above were counted.
    if (TLoadCase* loads = Target().StaticCase())
        for (const auto& [joint, magnitude] : plan)
            loads->AddJointLoad(joint, magnitude, static_cast<int16_t>(direction));
    Accept();
}

int EditJointLoad(const TLoadTarget& target, bool local) {
    TJointLoadDialog dialog(target, false, local);
    return dialog.RunModal() ? 1 : 0;
}

int EditJointMoment(const TLoadTarget& target, bool local) {
    TJointLoadDialog dialog(target, true, local);
    return dialog.RunModal() ? 1 : 0;
}

}  // namespace bw
