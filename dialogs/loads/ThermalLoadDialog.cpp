/*
 * Turns one set of typed temperatures, coefficient and depth into a thermal load for each selected
 * member. Opening fills the fields, taking the depth from the first selected member. OK first
 * checks that the texts can be read, then evaluates them again for each member into a plan, and
 * appends to the static case only when the whole plan has passed. The variables an expression may
 * use are shared, so DefineMemberVariables has to run for a member before its values are
 * evaluated.
 */
#include "dialogs/loads/ThermalLoadDialog.h"

#include <cmath>

#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "dialogs/DialogFields.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/loads/LoadCases.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/CalcVariables.h"
#include "views/ViewSurface.h"

namespace bw {

namespace {
using namespace dlg::MemberTemperature;
constexpr int kAxisY = 2, kAxisZ = 3;
// Stored as the depth of a load without a gradient; the Depth text is then not evaluated for that
// member.
constexpr double kUnusedDepth = 1.0;
constexpr double kDefaultTop = 10.0, kDefaultBottom = -10.0;
}  // namespace

TMemberTemperatureDialog::TMemberTemperatureDialog(const TLoadTarget& target) : TLoadDialog(kTemplate, target) {}

bool TMemberTemperatureDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const int first = TModelSelection(Model()).FirstSelectedMember(kLoadWindow);
    DefineMemberVariables(Model(), Target().sections, first);
    for (int id : {TopUnit, BottomUnit}) Item(id).SetText(TemperatureChangeUnitText());
    Item(CoefficientUnit).SetText(ThermalCoeffUnitText());
    Item(DepthUnit).SetText(DeflectionUnitText());
    CheckRadioInGroup(AxisY);
    Item(Top).SetText(FormatReal(kDefaultTop, Numbers()));
    Item(Bottom).SetText(FormatReal(kDefaultBottom, Numbers()));
    Item(Coefficient).SetText(FormatReal(ThermalCoeffToUser(kDefaultCoefficient), Numbers()));
    // With nothing selected first is below 1, and no member may then be asked for its section.
    const double depth = first >= 1 ? SectionDepthOfMember(Model(), Target().sections, first) : kDefaultDepth;
    Item(Depth).SetText(FormatDeflection(depth, Numbers()));
    return true;
}

void TMemberTemperatureDialog::OnOK() {
    if (!UpdateData(1)) return;
    DefineMemberVariables(Model(), Target().sections, TModelSelection(Model()).FirstSelectedMember(kLoadWindow));
    // The values read here are dropped: this pass only finds a text that cannot be read, puts the
    // focus on it and keeps the dialog open.
    for (int id : {Top, Bottom, Coefficient, Depth}) {
        double value = 0.0;
        if (!ReadRealText(Item(id).GetText(), value, 0)) {
            Item(id).FocusAndSelectAll();
            return;
        }
    }
    const int16_t axis = Item(AxisZ).GetCheck() == 1 ? kAxisZ : kAxisY;
    // Every member's values first: one that makes no sense adds nothing at all.
    std::vector<TThermalLoad> plan;
    for (int m : Target().SelectedMembers()) {
        DefineMemberVariables(Model(), Target().sections, m);
        TThermalLoad load;
        load.Member = m;
        load.Axis = axis;
        load.TopTemp = TemperatureChangeFromUser(Evaluate(Top));
        load.BottomTemp = TemperatureChangeFromUser(Evaluate(Bottom));
        load.ThermalCoeff = ThermalCoeffFromUser(Evaluate(Coefficient));
        // HasThermalGradient is handed the load as filled so far, so the temperatures must be set
        // before this line.
        load.Depth = HasThermalGradient(load) ? DeflectionFromUser(Evaluate(Depth)) : kUnusedDepth;
        // An expression that suits the first member may still give no finite number for this one.
        if (!std::isfinite(load.TopTemp) || !std::isfinite(load.BottomTemp) || !std::isfinite(load.ThermalCoeff) ||
            !std::isfinite(load.Depth)) {
            WarnByIdWithArgs(texts::LoadDialogMessages::NoSenseForMember, MemberDisplayText(Model(), m, false));
            return;
        }
        const TLoadCase* loads = Target().StaticCase();
        // The name carries the number the load would get: with 3 loads stored and 2 planned it is
        // 3 + 2 + 1 = 6.
        const std::string item = StoredItemName(TStoredItem::ThermalLoad,
                                                (loads ? loads->ThermalLoads.Count() : 0) + int(plan.size()) + 1,
                                                loads ? loads->Number : 0);
        if (RefuseUnstorable(*this, Top, TStoredField::TopTemperature, 1, item, load.TopTemp) ||
            RefuseUnstorable(*this, Bottom, TStoredField::BottomTemperature, 1, item, load.BottomTemp) ||
            RefuseUnstorable(*this, Coefficient, TStoredField::ThermalCoefficient, 1, item, load.ThermalCoeff) ||
            RefuseUnstorable(*this, Depth, TStoredField::ThermalDepth, 1, item, load.Depth))
            return;
        if (const std::string refusal = ThermalDepthRefusal(load, item); !refusal.empty()) {
            WarnWithArgs(refusal);
            FocusControl(Depth, true);
            return;
        }
        plan.push_back(load);
    }
    // Reached only when no member was refused. Without a static case nothing is added, yet the
    // dialog still ends with OK.
    if (TLoadCase* loads = Target().StaticCase())
        for (const TThermalLoad& p : plan)
            loads->AddThermalLoad(p.Member, p.Axis, p.TopTemp, p.BottomTemp, p.ThermalCoeff, p.Depth);
    Accept();
}

int EditThermalLoad(const TLoadTarget& target) {
    TMemberTemperatureDialog dialog(target);
    return dialog.RunModal() ? 1 : 0;
}

}  // namespace bw
