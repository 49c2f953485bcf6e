#pragma once
// The user-defined code's editor: the top dialog offers one button per rule group; each
// opens the group's dialog, which stores the group's switches and texts when it closes
// with OK. Cancelling the top dialog takes back everything the group dialogs stored
// since it opened.
#include <array>

#include "controls/Dialog.h"
#include "design/codes/user/UserCodeRules.h"

namespace bw {

// A group's rows: switch, rule text and unit label, with the ids of row 1 and what its
// label shows.
class TUserRulesDialog : public TDialog {
public:
    enum class Label { None, Stress, Deflection, Fixed };

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(TDataExchange& dx) override;

protected:
    TUserRulesDialog(int templateId, int firstSwitch, TUserRuleBlock& block,
                     const std::array<Label, kMostUserRulesInGroup>& labels);

private:
    int SwitchId(int row) const { return firstSwitch_ + 3 * row; }
    int RuleId(int row) const { return SwitchId(row) + 1; }
    int LabelId(int row) const { return SwitchId(row) + 2; }

    int firstSwitch_;
    TUserRuleBlock& block_;
    std::array<Label, kMostUserRulesInGroup> labels_;
    TUserRuleBlock edited_;
};

class TBendingRulesDialog final : public TUserRulesDialog {
public:
    explicit TBendingRulesDialog(TUserRuleBlock& block);
};
class TTensionRulesDialog final : public TUserRulesDialog {
public:
    explicit TTensionRulesDialog(TUserRuleBlock& block);
};
class TCompressionRulesDialog final : public TUserRulesDialog {
public:
    explicit TCompressionRulesDialog(TUserRuleBlock& block);
};
class TCombinedRulesDialog final : public TUserRulesDialog {
public:
    explicit TCombinedRulesDialog(TUserRuleBlock& block);
};

class TUserCodeDialog final : public TDialog {
public:
    TUserCodeDialog();
    bool OnInitDialog() override;
    void OnCommand(int id) override;
};

// The group editors behind the top dialog's buttons: true when the group's dialog closed
// with OK (and so stored the group).
bool EditBendingRules();
bool EditTensionRules();
bool EditCompressionRules();
bool EditCombinedRules();

// The Edit User Code command: true when the top dialog closed with OK; otherwise every
// switch and all sixteen texts are back as they were when it opened.
bool EditUserCode();

}  // namespace bw
