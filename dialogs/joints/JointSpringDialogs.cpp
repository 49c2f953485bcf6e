/*
 * Edits the springs, prescribed displacements and masses of the selected joints. The first two
 * share one flow in TDirectionValueDialog: opening gives each button the code that the subclass
 * lists for the projection, choosing a button updates the value field and units, and OK evaluates
 * the text for each joint, converts it, checks it and then stores it. The subclasses supply codes,
 * units, conversion and storage. The masses dialog has no picture buttons and gives the same six
 * numbers to every joint. Values reach the model only after all of them have passed their checks.
 */
#include "dialogs/joints/JointSpringDialogs.h"

#include <algorithm>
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

// Button 1 means removal, which matches the code lists, where the "none" entry comes first.
constexpr int kNoneButton = 1;
constexpr int kFirstChoice = 2;

// Returns the buttons as base pointers, so one dialog class can hold either kind; Button must
// derive from TDirectionButton.
template <class Button>
std::vector<std::unique_ptr<TDirectionButton>> MakeButtons(int n) {
    std::vector<std::unique_ptr<TDirectionButton>> buttons;
    for (int k = 0; k < n; ++k) buttons.push_back(std::make_unique<Button>());
    return buttons;
}

// These counts match the longest code lists, those of the 3D view. A plane view fills 4 and 7 of
// them and the rest are hidden.
constexpr int kSpringButtons = 7;
constexpr int kDisplacementButtons = 13;

}  // namespace

// ---- picture buttons and a value

TDirectionValueDialog::TDirectionValueDialog(int templateId, const TJointDialogContext& context,
                                             const TDirectionValueIds& ids,
                                             std::vector<std::unique_ptr<TDirectionButton>> buttons)
    : TDialog(templateId, context.numbers), context_(context), ids_(ids), pictures_(context.symbols, context.view),
      buttons_(std::move(buttons)) {}

bool TDirectionValueDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    Item(ids_.edit).SetText(FormatReal(1.0, Numbers()));
    // The pictures follow the first selected joint's axes, even when other selected joints are
    // turned differently. Zero angles make the buttons draw in the global axes.
    const TPoint3D angles = context_.oriented ? context_.FirstJointAngles() : TPoint3D{};
    pictures_.SetUpSymbolSizes(context_.model);
    const std::vector<int> codes = Codes(pictures_.Projection());
    set_.Clear();
    for (size_t k = 0; k < buttons_.size(); ++k) {
        buttons_[k]->Attach(*this, ids_.firstButton + static_cast<int>(k));
        // A button beyond the end of the code list is hidden: in a plane view the springs have 4
        // codes for 7 buttons, so k = 4 to 6 get kHiddenCode.
        set_.Add(*buttons_[k], k < codes.size() ? codes[k] : TDirectionButtonSet::kHiddenCode, angles);
    }
    // Has to follow the loop, since Choose looks up the position's code in the set.
    Choose(kFirstChoice);
    Item(ids_.edit).FocusAndSelectAll();
    return true;
}

// Brings the whole dialog in line with one button, whether it was clicked or chosen by code.
// ButtonChosen comes last so that a subclass can update its own controls.
void TDirectionValueDialog::Choose(int position) {
    // With 1 as the third argument the call sets the group; OnOK passes 0 to read it back.
    RadioGroupIndex(*this, ids_.group, 1, position);
    const bool none = position == kNoneButton;
    Item(ids_.label).Enable(!none);
    Item(ids_.edit).Enable(!none);
    Item(ids_.units).SetText(none ? std::string() : UnitText(set_.CodeAt(position)));
    ButtonChosen(position);
}

void TDirectionValueDialog::OnCommand(int id) {
    if (const int position = set_.PositionOfControl(id)) return Choose(position);
    TDialog::OnCommand(id);
}

void TDirectionValueDialog::OnOK() {
    const int position = RadioGroupIndex(*this, ids_.group, 0, 0);
    // With no button chosen the dialog simply stays open.
    if (position <= 0) return;
    UpdateData(1);
    const std::vector<int> joints = context_.SelectedJoints();
    // Removal never looks at the value text, whose field is disabled for this button.
    if (position == kNoneButton) {
        for (int j : joints) RemoveAll(j);
        return EndDialog(kIdOk);
    }
    std::vector<double> values;
    // The text may depend on the joint: "2*X" for joints with X of 1 and 3 gives 2 and 6. A single
    // failure puts the focus back in the field with the model unchanged.
    if (!EvaluateForJoints(context_.model, joints, Item(ids_.edit).GetText(), values)) {
        WarnNotANumber();
        return FocusControl(ids_.edit, true);
    }
    const int code = set_.CodeAt(position);
    // Nothing is written unless every joint's value is one the model can keep.
    for (size_t i = 0; i < joints.size(); ++i) {
        // Converted in place, so the check below and the later Store both see the internal value.
        values[i] = Internal(code, values[i]);
        if (RefuseUnstorable(*this, ids_.edit, Field(), std::clamp(std::abs(code), 1, 6),
                             StoredItemName(TStoredItem::Joint, joints[i]), values[i]))
            return;
    }
    for (size_t i = 0; i < joints.size(); ++i) {
        Store(joints[i], code, values[i]);
        // Written for both settings, so storing in global axes also clears a flag left from an
        // earlier edit.
        SetJointFlag(context_.model, joints[i], JointFlag::RestraintInJointAxes, context_.oriented);
    }
    EndDialog(kIdOk);
}

// ---- Joint Springs

TJointSpringsDialog::TJointSpringsDialog(const TJointDialogContext& context)
    : TDirectionValueDialog(dlg::JointSprings::kTemplate, context,
                            {dlg::JointSprings::ButtonGroup, dlg::JointSprings::Button1,
                             dlg::JointSprings::StiffnessLabel, dlg::JointSprings::Stiffness, dlg::JointSprings::Units},
                            MakeButtons<TSpringButton>(kSpringButtons)) {}

std::vector<int> TJointSpringsDialog::Codes(int projection) const { return SpringButtonCodes(projection); }

std::string TJointSpringsDialog::UnitText(int code) const {
    return IsRotationCode(code) ? TorsionSpringUnitText() : SpringConstantUnitText();
}

void TJointSpringsDialog::RemoveAll(int j) { Context().model.RemoveJointSpring(j, 0, false); }

double TJointSpringsDialog::Internal(int code, double typed) const {
    return IsRotationCode(code) ? TorsionSpringFromUser(typed) : SpringConstantFromUser(typed);
}

void TJointSpringsDialog::Store(int j, int code, double value) {
    // A spring in the joint's own axes is stored with the negative direction.
    Context().model.SetJointSpring(j, value, Context().oriented ? -code : code);
}

bool EditJointSprings(const TJointDialogContext& context) {
    TJointSpringsDialog dialog(context);
    return dialog.RunModal();
}

// ---- Joint Displacements

TJointDisplacementsDialog::TJointDisplacementsDialog(const TJointDialogContext& context)
    : TDirectionValueDialog(dlg::JointDisplacements::kTemplate, context,
                            {dlg::JointDisplacements::ButtonGroup, dlg::JointDisplacements::Button1,
                             dlg::JointDisplacements::MagnitudeLabel, dlg::JointDisplacements::Magnitude,
                             dlg::JointDisplacements::Units},
                            MakeButtons<TDisplacementButton>(kDisplacementButtons)) {}

bool TJointDisplacementsDialog::OnInitDialog() {
    using namespace dlg::JointDisplacements;
    if (Context().oriented) MarkLocalLabels(*this, LabelX, 6);
    // Only directions lying in the view can be picked: a front view leaves x, y and θz enabled.
    // The loop needs the six label ids, and the six direction ids, to be consecutive in the order
    // x, y, z, θx, θy, θz.
    const std::array<bool, 6> inPlane = InPlaneDirections(Context().view.Projection());
    for (int k = 0; k < 6; ++k) {
        Item(LabelX + k).Enable(inPlane[k]);
        Item(DirectionX + k).Enable(inPlane[k]);
    }
    // Comes last because it ends by choosing the default button, which also sets the direction
    // boxes through ButtonChosen.
    return TDirectionValueDialog::OnInitDialog();
}

std::vector<int> TJointDisplacementsDialog::Codes(int projection) const { return DisplacementButtonCodes(projection); }

std::string TJointDisplacementsDialog::UnitText(int code) const {
    return IsRotationCode(code) ? RotationUnitText() : DeflectionUnitText();
}

void TJointDisplacementsDialog::RemoveAll(int j) { Context().model.RemoveJointSupport(j, 0, false); }

// Typing 3 with button -2 gives -3, and typing -3 there gives 3, before the units are converted.
double TJointDisplacementsDialog::Internal(int code, double typed) const {
    // The button's sense multiplies the typed value.
    const double signedValue = code < 0 ? -typed : typed;
    return IsRotationCode(code) ? RotationFromUser(signedValue) : DeflectionFromUser(signedValue);
}

// The sense is already in the value's sign, so the flags carry the direction alone.
void TJointDisplacementsDialog::Store(int j, int code, double value) {
    Context().model.SetJointDisplacement(j, value, DisplacementFlags(code));
}

// Keeps the six direction boxes in step with the picture button. For the "none" button the code is
// 0, which matches no k + 1, so all six are cleared.
void TJointDisplacementsDialog::ButtonChosen(int position) {
    using namespace dlg::JointDisplacements;
    const int direction = std::abs(Buttons().CodeAt(position));
    for (int k = 0; k < 6; ++k) Item(DirectionX + k).SetCheck(direction == k + 1 ? 1 : 0);
}

void TJointDisplacementsDialog::OnCommand(int id) {
    using namespace dlg::JointDisplacements;
    // DirectionX to DirectionX + 5 stand for codes 1 to 6, so DirectionX + 2 looks for code 3. If
    // no button has that code, the current choice stays.
    if (id >= DirectionX && id < DirectionX + 6) {
        // The first button of that direction in the positive sense, when there is one.
        if (const int position = Buttons().FindCode(id - DirectionX + 1)) Choose(position);
        return;
    }
    TDirectionValueDialog::OnCommand(id);
}

bool EditJointDisplacements(const TJointDialogContext& context) {
    TJointDisplacementsDialog dialog(context);
    return dialog.RunModal();
}

// ---- Joint Masses

TJointMassesDialog::TJointMassesDialog(const TJointDialogContext& context)
    : TDialog(dlg::JointMasses::kTemplate, context.numbers), context_(context) {}

bool TJointMassesDialog::OnInitDialog() {
    using namespace dlg::JointMasses;
    TDialog::OnInitDialog();
    for (int k = 0; k < 6; ++k) {
        Item(ValueFirst + k).SetText(FormatReal(1.0, Numbers()));
        // The first three values are masses and the last three are mass inertias; OnOK splits its
        // conversion at the same k.
        Item(UnitFirst + k).SetText(k < 3 ? MassUnitText() : MassInertiaUnitText());
    }
    CheckRadioInGroup(Add);
    Item(ValueFirst).FocusAndSelectAll();
    return true;
}

void TJointMassesDialog::EnableValues(bool on) {
    using namespace dlg::JointMasses;
    // Switches every id in the run, so no control that must stay enabled may have an id between
    // LabelFirst and UnitLast.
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
    // All six texts are read before anything is converted or stored. The first one that is not a
    // number gets the focus and the dialog stays open.
    for (int k = 0; k < 6; ++k) {
        if (!ReadRealText(Item(ValueFirst + k).GetText(), values[k])) return FocusControl(ValueFirst + k, true);
    }
    // With no joint there is nothing to add to or delete from: OK leaves like Cancel.
    if (model.Joints.Count() == 0) return EndDialog(kIdCancel);
    const bool add = Item(Add).GetCheck() == 1;
    for (int k = 0; k < 6; ++k) values[k] = k < 3 ? MassFromUser(values[k]) : MassInertiaFromUser(values[k]);
    const std::vector<int> joints = context_.SelectedJoints();
    // Every joint gets the same six values, so checking them once is enough, and a refusal names
    // the first selected joint. Deleting stores no values and skips the check.
    if (add && !joints.empty()) {
        for (int k = 0; k < 6; ++k)
            if (RefuseUnstorable(*this, ValueFirst + k, TStoredField::Mass, k + 1,
                                 StoredItemName(TStoredItem::Joint, joints.front()), values[k]))
                return;
    }
    for (int j : joints) {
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
