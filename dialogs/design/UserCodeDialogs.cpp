/*
 * Edits the user's own design rules in two levels: a main dialog opens one dialog for each rule
 * group. A group dialog works on a copy of its block and hands it back on OK, after which
 * EditGroup stores it at once, while the main dialog is still open. EditUserCode therefore saves
 * the groups beforehand and writes them back when the main dialog is cancelled. The four group
 * dialogs differ just in template, first switch and row labels; the rest is in TUserRulesDialog.
 */
#include "dialogs/design/UserCodeDialogs.h"

#include "core/units/UnitConversion.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

using Label = TUserRulesDialog::Label;
// One letter for each row keeps the label tables below readable. S and D have their label replaced
// by the current unit's text; N and F both leave the template's text.
constexpr Label S = Label::Stress, D = Label::Deflection, N = Label::None, F = Label::Fixed;

// The group's block through its dialog; stored when the dialog closes with OK.
template <class Dialog>
bool EditGroup(int group) {
    // The dialog writes its result into this local, so it has to be declared before the dialog and
    // outlive it. On Cancel it is dropped and nothing is stored.
    TUserRuleBlock block = ReadUserRuleBlock(group);
    Dialog dialog(block);
    if (!dialog.RunModal()) return false;
    StoreUserRuleBlock(group, block);
    return true;
}

}  // namespace

TUserRulesDialog::TUserRulesDialog(int templateId, int firstSwitch, TUserRuleBlock& block,
                                   const std::array<Label, kMostUserRulesInGroup>& labels)
    : TDialog(templateId), firstSwitch_(firstSwitch), block_(block), labels_(labels), edited_(block) {}

bool TUserRulesDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // The copy must be taken before UpdateData(0), which fills the controls from edited_.
    edited_ = block_;
    for (int row = 0; row < block_.Count; ++row) {
        const Label label = labels_[static_cast<std::size_t>(row)];
        if (label == Label::Stress) Item(LabelId(row)).SetText(StressUnitText());
        if (label == Label::Deflection) Item(LabelId(row)).SetText(DeflectionUnitText());
    }
    UpdateData(0);
    FocusControl(RuleId(0), true);
    return false;
}

void TUserRulesDialog::DoDataExchange(TDataExchange& dx) {
    for (int row = 0; row < edited_.Count; ++row) {
        const auto r = static_cast<std::size_t>(row);
        DDX_Text(dx, RuleId(row), edited_.Texts[r]);
        // The switch passes through a local that is 0 or 1, so a stored value such as 5 ticks the
        // box and becomes 1 in edited_.
        int ticked = edited_.Switches[r] != 0 ? 1 : 0;
        DDX_Check(dx, SwitchId(row), ticked);
        edited_.Switches[r] = ticked;
    }
}

void TUserRulesDialog::OnOK() {
    // A failed transfer keeps the dialog open and leaves block_ untouched.
    if (!UpdateData(1)) return;
    block_ = edited_;
    EndDialog(kIdOk);
}

// Rows 1 to 4 carry the stress unit, rows 5 and 6 the deflection unit.
TBendingRulesDialog::TBendingRulesDialog(TUserRuleBlock& block)
    : TUserRulesDialog(dlg::BendingRules::kTemplate, dlg::BendingRules::Switch1, block, {S, S, S, S, D, D}) {}

TTensionRulesDialog::TTensionRulesDialog(TUserRuleBlock& block)
    : TUserRulesDialog(dlg::TensionRules::kTemplate, dlg::TensionRules::Switch1, block, {S, S, S, N, N, N}) {}

TCompressionRulesDialog::TCompressionRulesDialog(TUserRuleBlock& block)
    : TUserRulesDialog(dlg::CompressionRules::kTemplate, dlg::CompressionRules::Switch1, block, {N, S, S, N, N, N}) {}

TCombinedRulesDialog::TCombinedRulesDialog(TUserRuleBlock& block)
    : TUserRulesDialog(dlg::CombinedRules::kTemplate, dlg::CombinedRules::Switch1, block, {F, F, D, D, N, N}) {}

bool EditBendingRules() { return EditGroup<TBendingRulesDialog>(UserRuleGroup::Bending); }
bool EditTensionRules() { return EditGroup<TTensionRulesDialog>(UserRuleGroup::Tension); }
bool EditCompressionRules() { return EditGroup<TCompressionRulesDialog>(UserRuleGroup::Compression); }
bool EditCombinedRules() { return EditGroup<TCombinedRulesDialog>(UserRuleGroup::Combined); }

TUserCodeDialog::TUserCodeDialog() : TDialog(dlg::UserCode::kTemplate) {}

bool TUserCodeDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    UpdateData(0);
    FocusControl(kIdOk, false);
    return false;
}

// A group confirmed here is already stored, whatever the user then does with the main dialog.
void TUserCodeDialog::OnCommand(int id) {
    using namespace dlg::UserCode;
    switch (id) {
        case Bending: EditBendingRules(); break;
        case Tension: EditTensionRules(); break;
        case Compression: EditCompressionRules(); break;
        case Combined: EditCombinedRules(); break;
        default: TDialog::OnCommand(id); break;
    }
}

bool EditUserCode() {
    std::array<TUserRuleBlock, kUserRuleGroups> backup;
    // Has to run before the dialog opens, as the group dialogs overwrite the stored rules.
    for (int g = 0; g < kUserRuleGroups; ++g) backup[static_cast<std::size_t>(g)] = ReadUserRuleBlock(g);
    TUserCodeDialog dialog;
    if (dialog.RunModal()) return true;
    // Every switch first, then every text, so that all sixteen keys exist afterwards.
    for (int g = 0; g < kUserRuleGroups; ++g)
        for (int k = 1; k <= UserRuleCount(g); ++k)
            SetUserRuleOn(g, k, backup[static_cast<std::size_t>(g)].Switches[static_cast<std::size_t>(k - 1)] != 0);
    // Rules are numbered from 1 and the block's arrays from 0, hence k - 1. Groups the user did
    // not open are rewritten too, with the values just read from them.
    for (int g = 0; g < kUserRuleGroups; ++g)
        for (int k = 1; k <= UserRuleCount(g); ++k)
            WriteUserRule(g, k, backup[static_cast<std::size_t>(g)].Texts[static_cast<std::size_t>(k - 1)]);
    return false;
}

}  // namespace bw
