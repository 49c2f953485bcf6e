#include "dialogs/joints/JointSpringDialogs.h"

#include <cstdlib>

#include "controls/ControlHelpers.h"
#include "controls/NumericEntry.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "dialogs/DialogFields.h"
#include "dialogs/joints/JointButtonTables.h"
#include "graphics/ViewState.h"
#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

constexpr int kNoneButton = 1;
constexpr int kFirstChoice = 2;

// Fills the set in control order with the projection's codes; the rest are hidden.
template <class Buttons>
void AddButtons(TDialog& dialog, TDirectionButtonSet& set, Buttons& buttons, int firstId, const std::vector<int>& codes,
                const TPoint3D& angles) {
    set.Clear();
    for (size_t k = 0; k < buttons.size(); ++k) {
        buttons[k].Attach(dialog, firstId + static_cast<int>(k));
        set.Add(buttons[k], k < codes.size() ? codes[k] : TDirectionButtonSet::kHiddenCode, angles);
    }
}

// The text checked once with the first joint's variables, then for every joint; false
// after the number message.
bool ValuesForJoints(const TJointDialogContext& context, const std::string& text, std::vector<double>& values) {
    if (EvaluateForJoints(context.model, context.SelectedJoints(), text, values)) return true;
    WarnNotANumber();
    return false;
}

}  // namespace

// ---- Joint Springs

TJointSpringsDialog::TJointSpringsDialog(const TJointDialogContext& context)
    : TDialog(dlg::JointSprings::kTemplate), context_(context), pictures_(context.symbols, context.view) {}

bool TJointSpringsDialog::OnInitDialog() {
    using namespace dlg::JointSprings;
    TDialog::OnInitDialog();
    Item(Stiffness).SetText(FormatReal(1.0));
    const TPoint3D angles = context_.oriented ? context_.FirstJointAngles() : TPoint3D{};
    pictures_.SetUpSymbolSizes(context_.model);
    AddButtons(*this, set_, buttons_, Button1, SpringButtonCodes(pictures_.Projection()), angles);
    RadioGroupIndex(*this, ButtonGroup, 1, kFirstChoice);
    ShowUnit(kFirstChoice);
    Item(Stiffness).FocusAndSelectAll();
    return true;
}

void TJointSpringsDialog::ShowUnit(int position) {
    using namespace dlg::JointSprings;
    const bool none = position == kNoneButton;
    Item(StiffnessLabel).Enable(!none);
    Item(Stiffness).Enable(!none);
    const int code = set_.CodeAt(position);
    Item(Units).SetText(none ? std::string() : IsRotationCode(code) ? TorsionSpringUnitText() : SpringConstantUnitText());
}

void TJointSpringsDialog::OnCommand(int id) {
    using namespace dlg::JointSprings;
    if (const int position = set_.PositionOfControl(id)) return ShowUnit(position);
    TDialog::OnCommand(id);
}

void TJointSpringsDialog::OnOK() {
    using namespace dlg::JointSprings;
    const int position = RadioGroupIndex(*this, ButtonGroup, 0, 0);
    if (position <= 0) return;
    UpdateData(1);
    const std::string text = Item(Stiffness).GetText();
    TFrameModel& model = context_.model;
    const std::vector<int> joints = context_.SelectedJoints();
    if (position == kNoneButton) {
        for (int j : joints) model.RemoveJointSpring(j, 0, false);
        EndDialog(kIdOk);
        return;
    }
    std::vector<double> values;
    if (!ValuesForJoints(context_, text, values)) return FocusControl(Stiffness, true);
    const int code = set_.CodeAt(position);
    const int direction = context_.oriented ? -code : code;
    for (size_t i = 0; i < joints.size(); ++i) {
        const double k = IsRotationCode(code) ? TorsionSpringFromUser(values[i]) : SpringConstantFromUser(values[i]);
        model.SetJointSpring(joints[i], k, direction);
        SetJointFlag(model, joints[i], JointFlag::RestraintInJointAxes, context_.oriented);
    }
    EndDialog(kIdOk);
}

bool EditJointSprings(const TJointDialogContext& context) {
    TJointSpringsDialog dialog(context);
    return dialog.RunModal();
}

// ---- Joint Displacements

TJointDisplacementsDialog::TJointDisplacementsDialog(const TJointDialogContext& context)
    : TDialog(dlg::JointDisplacements::kTemplate), context_(context), pictures_(context.symbols, context.view) {}

bool TJointDisplacementsDialog::OnInitDialog() {
    using namespace dlg::JointDisplacements;
    TDialog::OnInitDialog();
    const TPoint3D angles = context_.oriented ? context_.FirstJointAngles() : TPoint3D{};
    if (context_.oriented) MarkLocalLabels(*this, LabelX, 6);
    pictures_.SetUpSymbolSizes(context_.model);
    AddButtons(*this, set_, buttons_, Button1, DisplacementButtonCodes(pictures_.Projection()), angles);
    const std::array<bool, 6> inPlane = InPlaneDirections(pictures_.Projection());
    for (int k = 0; k < 6; ++k) {
        Item(LabelX + k).Enable(inPlane[k]);
        Item(DirectionX + k).Enable(inPlane[k]);
    }
    RadioGroupIndex(*this, ButtonGroup, 1, kFirstChoice);
    CheckRadioInGroup(DirectionY);
    Item(Magnitude).SetText(FormatReal(1.0));
    ShowUnit(kFirstChoice);
    Item(Magnitude).FocusAndSelectAll();
    return true;
}

void TJointDisplacementsDialog::ShowUnit(int position) {
    using namespace dlg::JointDisplacements;
    const bool none = position == kNoneButton;
    Item(MagnitudeLabel).Enable(!none);
    Item(Magnitude).Enable(!none);
    const int code = set_.CodeAt(position);
    Item(Units).SetText(none ? std::string() : IsRotationCode(code) ? RotationUnitText() : DeflectionUnitText());
}

void TJointDisplacementsDialog::OnCommand(int id) {
    using namespace dlg::JointDisplacements;
    if (const int position = set_.PositionOfControl(id)) {
        const int code = set_.CodeAt(position);
        for (int k = 0; k < 6; ++k) Item(DirectionX + k).SetCheck(code != 0 && std::abs(code) == k + 1 ? 1 : 0);
        return ShowUnit(position);
    }
    if (id >= DirectionX && id < DirectionX + 6) {
        // The first button of that direction in the positive sense, when there is one.
        if (const int position = set_.FindCode(id - DirectionX + 1)) {
            RadioGroupIndex(*this, ButtonGroup, 1, position);
            ShowUnit(position);
        }
        return;
    }
    TDialog::OnCommand(id);
}

void TJointDisplacementsDialog::OnOK() {
    using namespace dlg::JointDisplacements;
    const int position = RadioGroupIndex(*this, ButtonGroup, 0, 0);
    if (position <= 0) return;
    UpdateData(1);
    TFrameModel& model = context_.model;
    const std::vector<int> joints = context_.SelectedJoints();
    if (position == kNoneButton) {
        for (int j : joints) model.RemoveJointSupport(j, 0, false);
        EndDialog(kIdOk);
        return;
    }
    std::vector<double> values;
    if (!ValuesForJoints(context_, Item(Magnitude).GetText(), values)) return FocusControl(Magnitude, true);
    const int code = set_.CodeAt(position);
    const TSixFlags flags = DisplacementFlags(code);
    for (size_t i = 0; i < joints.size(); ++i) {
        // The button's sense multiplies the typed value.
        const double typed = code < 0 ? -values[i] : values[i];
        const double value = IsRotationCode(code) ? RotationFromUser(typed) : DeflectionFromUser(typed);
        model.SetJointDisplacement(joints[i], value, flags);
        SetJointFlag(model, joints[i], JointFlag::RestraintInJointAxes, context_.oriented);
    }
    EndDialog(kIdOk);
}

bool EditJointDisplacements(const TJointDialogContext& context) {
    TJointDisplacementsDialog dialog(context);
    return dialog.RunModal();
}

// ---- Joint Masses

TJointMassesDialog::TJointMassesDialog(const TJointDialogContext& context)
    : TDialog(dlg::JointMasses::kTemplate), context_(context) {}

bool TJointMassesDialog::OnInitDialog() {
    using namespace dlg::JointMasses;
    TDialog::OnInitDialog();
    for (int k = 0; k < 6; ++k) {
        Item(ValueFirst + k).SetText(FormatReal(1.0));
        Item(UnitFirst + k).SetText(k < 3 ? MassUnitText() : MassInertiaUnitText());
    }
    CheckRadioInGroup(Add);
    Item(ValueFirst).FocusAndSelectAll();
    return true;
}

void TJointMassesDialog::EnableValues(bool on) {
    using namespace dlg::JointMasses;
    for (int id = LabelFirst; id <= UnitLast; ++id) Item(id).Enable(on);
}

void TJointMassesDialog::OnCommand(int id) {
    using namespace dlg::JointMasses;
    if (id == Delete || id == Add) return EnableValues(id == Add);
    TDialog::OnCommand(id);
}

void TJointMassesDialog::OnOK() {
    using namespace dlg::JointMasses;
    UpdateData(1);
    TFrameModel& model = context_.model;
    std::array<double, 6> values{};
    for (int k = 0; k < 6; ++k) {
        if (!ReadRealText(Item(ValueFirst + k).GetText(), values[k])) return FocusControl(ValueFirst + k, true);
    }
    // With no joint there is nothing to add to or delete from: OK leaves like Cancel.
    if (model.Joints.Count() == 0) return EndDialog(kIdCancel);
    const bool add = Item(Add).GetCheck() == 1;
    for (int k = 0; k < 6; ++k) values[k] = k < 3 ? MassFromUser(values[k]) : MassInertiaFromUser(values[k]);
    for (int j : context_.SelectedJoints()) {
        if (add) model.SetJointMasses(j, values);
        else model.RemoveJointMass(j, 0, false);
    }
    EndDialog(kIdOk);
}

bool EditJointMasses(const TJointDialogContext& context) {
    TJointMassesDialog dialog(context);
    return dialog.RunModal();
}

}  // namespace bw
