/*
 * Runs the point, distributed and moment load dialogs for the selected members, in global or
 * member axes, as one class driven by a table of control ids. The form and the axes pick the
 * layout, the button set and the units. On OK the checked button gives the kind code and the sign,
 * then every selected member's entries are evaluated with its own variables, converted and checked
 * into a plan. Loads are added only after the whole plan has passed, so a refused entry leaves the
 * case untouched.
 */
#include "dialogs/loads/MemberLoadDialog.h"

#include <cmath>
#include <cstdlib>

#include "controls/Messages.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/StoredValues.h"
#include "controls/NumericEntry.h"
#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/loads/LoadCases.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/symbols/SymbolIds.h"
#include "results/CalcVariables.h"

namespace bw {

namespace {

// Distances this close beyond a member's ends still lie on it.
constexpr double kDistanceTolerance = 1e-9;

// The ids follow the order of TMemberLoadLayout, and a 0 marks a control the template lacks. Point
// and moment layouts have no right magnitude or right distance, and global ones have no picture.
constexpr TMemberLoadLayout kGlobalPoint = {
    dlg::GlobalPointLoad::kTemplate, dlg::GlobalPointLoad::Button1, dlg::GlobalPointLoad::Magnitude,
    dlg::GlobalPointLoad::MagnitudeUnit, 0, 0, dlg::GlobalPointLoad::Distance, dlg::GlobalPointLoad::DistanceUnit, 0, 0, 0, 0};
constexpr TMemberLoadLayout kLocalPoint = {
    dlg::LocalPointLoad::kTemplate, dlg::LocalPointLoad::Button1, dlg::LocalPointLoad::Magnitude,
    dlg::LocalPointLoad::MagnitudeUnit, 0, 0, dlg::LocalPointLoad::Distance, dlg::LocalPointLoad::DistanceUnit, 0, 0,
    dlg::LocalPointLoad::Picture, bmp::LocalPointLoadPicture};
constexpr TMemberLoadLayout kGlobalMoment = {
    dlg::GlobalMoment::kTemplate, dlg::GlobalMoment::Button1, dlg::GlobalMoment::Magnitude,
    dlg::GlobalMoment::MagnitudeUnit, 0, 0, dlg::GlobalMoment::Distance, dlg::GlobalMoment::DistanceUnit, 0, 0, 0, 0};
constexpr TMemberLoadLayout kLocalMoment = {
    dlg::LocalMoment::kTemplate, dlg::LocalMoment::Button1, dlg::LocalMoment::Magnitude,
    dlg::LocalMoment::MagnitudeUnit, 0, 0, dlg::LocalMoment::Distance, dlg::LocalMoment::DistanceUnit, 0, 0,
    dlg::LocalMoment::Picture, bmp::LocalMomentPicture};
constexpr TMemberLoadLayout kGlobalDistributed = {
    dlg::GlobalDistributedLoad::kTemplate,         dlg::GlobalDistributedLoad::Button1,
    dlg::GlobalDistributedLoad::LeftMagnitude,     dlg::GlobalDistributedLoad::LeftMagnitudeUnit,
    dlg::GlobalDistributedLoad::RightMagnitude,    dlg::GlobalDistributedLoad::RightMagnitudeUnit,
    dlg::GlobalDistributedLoad::LeftDistance,      dlg::GlobalDistributedLoad::LeftDistanceUnit,
    dlg::GlobalDistributedLoad::RightDistance,     dlg::GlobalDistributedLoad::RightDistanceUnit,
    0,                                             0};
constexpr TMemberLoadLayout kLocalDistributed = {
    dlg::LocalDistributedLoad::kTemplate,         dlg::LocalDistributedLoad::Button1,
    dlg::LocalDistributedLoad::LeftMagnitude,     dlg::LocalDistributedLoad::LeftMagnitudeUnit,
    dlg::LocalDistributedLoad::RightMagnitude,    dlg::LocalDistributedLoad::RightMagnitudeUnit,
    dlg::LocalDistributedLoad::LeftDistance,      dlg::LocalDistributedLoad::LeftDistanceUnit,
    dlg::LocalDistributedLoad::RightDistance,     dlg::LocalDistributedLoad::RightDistanceUnit,
    dlg::LocalDistributedLoad::Picture,           bmp::LocalDistributedLoadPicture};

// Moment leaves the switch for the final return, so a reference is returned on every path.
const TMemberLoadLayout& LayoutOf(TMemberLoadForm form, bool global) {
    switch (form) {
        case TMemberLoadForm::Point: return global ? kGlobalPoint : kLocalPoint;
        case TMemberLoadForm::Distributed: return global ? kGlobalDistributed : kLocalDistributed;
        case TMemberLoadForm::Moment: break;
    }
    return global ? kGlobalMoment : kLocalMoment;
}

TLoadButtonSet ButtonSetOf(TMemberLoadForm form) {
    switch (form) {
        case TMemberLoadForm::Point: return TLoadButtonSet::PointLoad;
        case TMemberLoadForm::Distributed: return TLoadButtonSet::Distributed;
        case TMemberLoadForm::Moment: break;
    }
    return TLoadButtonSet::Moment;
}

}  // namespace

// The base class is constructed before layout_, so its template id has to come from a separate
// LayoutOf call and not from the member.
TMemberLoadDialog::TMemberLoadDialog(const TLoadTarget& target, TMemberLoadForm form, bool global)
    : TLoadDialog(LayoutOf(form, global).templateId, target), form_(form), global_(global),
      layout_(LayoutOf(form, global)) {}

// PlanLoads reads the evaluated values by this order: magnitudes first, then distances. A change
// here must be made there too.
std::vector<int> TMemberLoadDialog::Fields() const {
    if (IsDistributed())
        return {layout_.magnitude, layout_.rightMagnitude, layout_.distance, layout_.rightDistance};
    return {layout_.magnitude, layout_.distance};
}

bool TMemberLoadDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    if (global_) {
        // Global buttons depend on the projection of the Load window, whereas the local dialogs
        // have fixed radio buttons.
        ShowDirectionButtons(layout_.firstButton, LoadButtonAxes(ButtonSetOf(form_), Target().projection),
                             form_ == TMemberLoadForm::Moment);
        if (IsDistributed()) ShowButtonSymbols(DistributedLoadButtonSymbols(Target().projection));
    } else {
        // The member and its load fill the template's rectangle, to be read at a glance.
        picture_.fill = true;
        if (picture_.Attach(*this, layout_.picture)) picture_.picture.LoadBitmap(layout_.bitmap);
        // The first local button stands for -y, so that is the direction a local dialog starts
        // with.
        CheckRadioInGroup(layout_.firstButton);
    }
    const std::string magnitudeUnit = form_ == TMemberLoadForm::Point     ? ForceUnitText()
                                      : form_ == TMemberLoadForm::Moment ? MomentUnitText()
                                                                         : DistForceUnitText();
    const std::string one = FormatReal(1.0, Numbers());
    Item(layout_.magnitudeUnit).SetText(magnitudeUnit);
    Item(layout_.magnitude).SetText(one);
    Item(layout_.distanceUnit).SetText(LengthUnitText());
    if (IsDistributed()) {
        Item(layout_.rightMagnitudeUnit).SetText(magnitudeUnit);
        Item(layout_.rightMagnitude).SetText(one);
        Item(layout_.rightDistanceUnit).SetText(LengthUnitText());
        // Two zero distances make the load cover the whole member.
        Item(layout_.distance).SetText(FormatReal(0.0, Numbers()));
        Item(layout_.rightDistance).SetText(FormatReal(0.0, Numbers()));
    } else {
        // Left as an expression, not a number, so that PlanLoads evaluates it anew after defining
        // each member's variables.
        Item(layout_.distance).SetText("L/2");
    }
    if (!global_) Item(layout_.magnitude).FocusAndSelectAll();
    return true;
}

// Each change of the left magnitude overwrites the right one, even a value typed there before; a
// change of the right field is not copied back.
void TMemberLoadDialog::OnEditChange(int id) {
    // One entry makes a uniform load; the right one may be changed afterwards.
    if (IsDistributed() && id == layout_.magnitude) Item(layout_.rightMagnitude).SetText(Item(id).GetText());
}

bool TMemberLoadDialog::EntriesMakeSense() const {
    bool sound = true;
    for (int id : Fields()) {
        double value = 0.0;
        if (ReadRealText(Item(id).GetText(), value, 0)) continue;
        sound = false;
        // The local distributed load reports every field that fails.
        if (global_ || !IsDistributed()) break;
    }
    // Stands after the loop, so several failing fields of a local dialog bring up this warning
    // once.
    if (!sound && !global_) WarnById(texts::General::NumbersMakeNoSense);
    return sound;
}

// Fills the plan with one load per selected member and stops with a warning at the first that is
// refused. The plan may then be partly filled, so the caller must drop it when this returns false.
bool TMemberLoadDialog::PlanLoads(int sign, std::vector<TPlannedLoad>& plan) const {
    const TFrameModel& model = Model();
    for (int m : Target().SelectedMembers()) {
        // Must come before Evaluate, which reads whatever variables are defined at that moment;
        // otherwise this member would get the previous one's values.
        DefineMemberVariables(model, Target().sections, m);
        const std::vector<int> fields = Fields();
        double typed[4] = {};
        for (size_t k = 0; k < fields.size(); ++k) typed[k] = Evaluate(fields[k]);
        TPlannedLoad load{m, {}, EntryLength(model, -m)};
        const auto magnitude = [&](double value) {
            switch (form_) {
                // The button alone gives the sense of a point load and a global moment.
                case TMemberLoadForm::Point: return ForceFromUser(std::fabs(value)) * sign;
                case TMemberLoadForm::Moment: return MomentFromUser(global_ ? std::fabs(value) : value) * sign;
                case TMemberLoadForm::Distributed: break;
            }
            return DistForceFromUser(value) * sign;
        };
        // The 1.0 keeps some tolerance for very short members, and the length scales it for long
        // ones: a length of 9 allows 1e-8.
        const double tolerance = kDistanceTolerance * (1.0 + load.length);
        bool onMember = true;
        if (IsDistributed()) {
            // In values, 0 and 1 are the distances and 2 and 3 the magnitudes, whereas typed has
            // the magnitudes first.
            load.values[2] = magnitude(typed[0]);
            load.values[3] = magnitude(typed[1]);
            load.values[0] = LengthFromUser(std::fabs(typed[2]));
            load.values[1] = LengthFromUser(std::fabs(typed[3]));
            // The distances are measured from opposite ends: on a length of 6, 2 and 3 leave 1
            // loaded, while 4 and 3 add up to 7 and are refused.
            onMember = load.values[0] + load.values[1] <= load.length + tolerance;
        } else {
            load.values[2] = load.values[3] = magnitude(typed[0]);
            load.values[0] = LengthFromUser(std::fabs(typed[1]));
            // The second distance is the rest of the member: 2 on a length of 6 gives 4. Both
            // magnitudes hold the same value.
            load.values[1] = load.length - load.values[0];
            onMember = load.values[0] <= load.length + tolerance;
        }
        bool finite = true;
        for (double v : load.values) finite = finite && std::isfinite(v);
        const std::string name = MemberDisplayText(model, m, false);
        // Tested before onMember, because a comparison with NaN is false and would report a
        // senseless entry as lying off the member.
        if (!finite) {
            WarnByIdWithArgs(texts::LoadDialogMessages::NoSenseForMember, name);
            return false;
        }
        if (!onMember) {
            WarnByIdWithArgs(texts::LoadDialogMessages::OffTheMember, name);
            return false;
        }
        const TLoadCase* loads = Target().StaticCase();
        // The name counts the loads already in the case and those planned so far: with 5 in the
        // case and 2 planned, this one is number 8.
        const std::string item = StoredItemName(TStoredItem::MemberLoad, (loads ? loads->MemberLoads.Count() : 0) +
                                                                             int(plan.size()) + 1,
                                                loads ? loads->Number : 0);
        const TStoredField stored[4] = {TStoredField::LoadFirstDistance, TStoredField::LoadSecondDistance,
                                        TStoredField::LoadFirstMagnitude, TStoredField::LoadSecondMagnitude};
        // The fields in stored stand in the order of load.values, so one index serves both.
        for (int k = 0; k < 4; ++k) {
            const std::string refusal = StoredValueRefusal(stored[k], 1, item, load.values[k]);
            if (refusal.empty()) continue;
            WarnWithArgs(refusal);
            return false;
        }
        plan.push_back(load);
    }
    return true;
}

void TMemberLoadDialog::OnOK() {
    if (!UpdateData(1)) return;
    const int button = CheckedButton(layout_.firstButton);
    // Without a checked visible button there is no direction, so the dialog stays open.
    if (button < 0) return;
    // The entries are checked as they read for the first member.
    const std::vector<int> members = Target().SelectedMembers();
    DefineMemberVariables(Model(), Target().sections, members.empty() ? 0 : members.front());
    if (!EntriesMakeSense()) return;
    // The same table that filled the buttons is read again, so the index of the checked button
    // leads back to its axis.
    const int axis = global_ ? LoadButtonAxes(ButtonSetOf(form_), Target().projection)[button]
                             : LocalLoadButtonAxes()[button];
    // The kind keeps only the axis and the sign goes into the magnitudes: a global point load
    // along -y has axis -2, kind 3 + 10 = 13 and sign -1.
    const int kind = MemberLoadKindOf(form_, axis, !global_);
    const int sign = axis < 0 ? -1 : 1;
    std::vector<TPlannedLoad> plan;
    // The model has not been changed up to here, so after a refusal the user can correct the entry
    // and press OK again.
    if (!PlanLoads(sign, plan)) return;
    // A combined case refuses the loads, and the members get none.
    if (TLoadCase* loads = Target().StaticCase())
        for (const TPlannedLoad& p : plan)
            loads->AddMemberLoad(p.member, static_cast<int16_t>(kind), p.values[0], p.values[1], p.values[2],
                                 p.values[3], 0.0, false, p.length);
    Accept();
}

namespace {
int RunMemberLoadDialog(const TLoadTarget& target, TMemberLoadForm form, bool global) {
    const std::vector<int> members = target.SelectedMembers();
    TScopedProgramVariables variables;
    // The first selected member's variables, or those for 0 when none is selected, are defined
    // before the dialog opens; OnOK and PlanLoads define them again for their own use.
    DefineMemberVariables(target.model, target.sections, members.empty() ? 0 : members.front());
    TMemberLoadDialog dialog(target, form, global);
    return dialog.RunModal() ? 1 : 0;
}
}  // namespace

int EditMemberPointLoad(const TLoadTarget& target, bool global) {
    return RunMemberLoadDialog(target, TMemberLoadForm::Point, global);
}
int EditMemberDistributedLoad(const TLoadTarget& target, bool global) {
    return RunMemberLoadDialog(target, TMemberLoadForm::Distributed, global);
}
int EditMemberMoment(const TLoadTarget& target, bool global) {
    return RunMemberLoadDialog(target, TMemberLoadForm::Moment, global);
}

}  // namespace bw
