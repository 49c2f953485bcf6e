// The user-code editor: the group dialogs' rows, labels and focus, storing a group on OK,
// and the top dialog's Cancel taking back every switch and text.
#include "dialogs/design/UserCodeDialogs.h"

#include <gtest/gtest.h>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/units/Units.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/support/DisplayUnits.h"

namespace bw::test {
namespace {

using namespace UserRuleGroup;

// Runs the editors against a settings file in a temporary folder, with scripts queued beforehand
// to act as the user. The rule switches are shared by the whole program, so they are cleared
// before and after each test. Scripts are taken in the order queued, one for each dialog that
// opens, so the top dialog's script must be queued before the one for the group it opens.
class UserCodeDialogsTest : public DialogsTest {
protected:
    void SetUp() override {
        ClearUserRuleSwitches();
        InitUnits();
        ASSERT_TRUE(UseMegapascalsAndMillimetres());
    }
    void TearDown() override { ClearUserRuleSwitches(); }

    // The user in the top dialog clicks `button` and runs the group dialog with `group`,
    // then closes the top dialog with `ok`.
    void QueueTopDialog(int button, bool ok) {
        // Captures by value because the script runs only when the dialog opens, after this
        // function has returned.
        hosts.QueueScript([button, ok](TDialog& d) {
            // The group dialog opens and closes inside this click, using the next queued script;
            // the top dialog is closed after that.
            d.UserClick(button);
            ok ? d.UserOk() : d.UserCancel();
        });
    }

    // Must stand before the settings file, which takes its path from it. Destruction runs the
    // other way, so the folder outlives the file's scope.
    TempDir dir;
    ScopedSettingsFile settingsFile{dir.File("settings.conf")};
};

TEST_F(UserCodeDialogsTest, AFreshGroupDialogShowsTheDefaultsAndTheUnits) {
    std::vector<std::string> texts, labels;
    std::vector<int> checks;
    int focus = 0;
    hosts.QueueScript([&](TDialog& d) {
        for (int row = 0; row < 6; ++row) {
            // The control ids of a row lie three apart from those of the next, for the switch, the
            // rule and the unit alike.
            checks.push_back(d.Item(dlg::BendingRules::Switch1 + 3 * row).GetCheck());
            texts.push_back(d.Item(dlg::BendingRules::Rule1 + 3 * row).GetText());
            labels.push_back(d.Item(dlg::BendingRules::Unit1 + 3 * row).GetText());
        }
        focus = d.FocusedId();
        d.UserCancel();
    });
    EXPECT_FALSE(EditBendingRules());
    // With nothing stored, the rows show the built-in texts, and all switches are off.
    EXPECT_EQ(texts, (std::vector<std::string>{"0.6*Fy", "250", "0.4*Fy", "250", "L/300", "10"}));
    EXPECT_EQ(checks, (std::vector<int>(6, 0)));
    EXPECT_EQ(labels, (std::vector<std::string>{"MPa", "MPa", "MPa", "MPa", "mm", "mm"}));
    EXPECT_EQ(focus, dlg::BendingRules::Rule1);
    EXPECT_FALSE(ProfileValueExists("UserCheck", "Bending1")) << "Cancel stores nothing";
}

TEST_F(UserCodeDialogsTest, TheOtherGroupsLabels) {
    struct Case {
        bool (*edit)();
        int firstLabel;
        std::vector<std::string> labels;
    } cases[] = {
        {EditTensionRules, dlg::TensionRules::Unit1, {"MPa", "MPa", "MPa"}},
        {EditCompressionRules, dlg::CompressionRules::Unit1, {"", "MPa", "MPa"}},
        {EditCombinedRules, dlg::CombinedRules::Unit1, {"< 1.0", "< 1.0", "mm", "mm"}},
    };
    // Each group differs in its number of rows, so the loop reads as many labels as the case
    // expects. Rows compared with a plain ratio show a limit instead of a unit.
    for (const Case& c : cases) {
        std::vector<std::string> labels;
        hosts.QueueScript([&](TDialog& d) {
            for (std::size_t row = 0; row < c.labels.size(); ++row)
                labels.push_back(d.Item(c.firstLabel + 3 * static_cast<int>(row)).GetText());
            d.UserCancel();
        });
        c.edit();
        EXPECT_EQ(labels, c.labels);
    }
}

TEST_F(UserCodeDialogsTest, OkStoresEveryRowUnderItsOwnKey) {
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(dlg::BendingRules::Switch1);
        // Nine ids past the first rule is row 4, as 3 rows * 3 ids = 9.
        d.UserSetText(dlg::BendingRules::Rule1 + 9, "0.45*Fy");
        d.UserOk();
    });
    EXPECT_TRUE(EditBendingRules());
    EXPECT_TRUE(IsUserRuleOn(Bending, 1));
    // Changing a rule's text does not switch the rule on; the switch is a separate control.
    EXPECT_FALSE(IsUserRuleOn(Bending, 4));
    EXPECT_EQ(GetProfileText("UserCheck", "Bending4"), "0.45*Fy");
    // Rows the user left alone are written too, so after one OK the whole group is in the
    // settings.
    for (const char* key : {"Bending1", "Bending2", "Bending3", "Bending5", "Bending6"})
        EXPECT_TRUE(ProfileValueExists("UserCheck", key)) << key;
}

TEST_F(UserCodeDialogsTest, OkInTheTopDialogKeepsTheGroupsChanges) {
    QueueTopDialog(dlg::UserCode::Bending, true);
    // This second script serves the group dialog that the click in the first one opens.
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(dlg::BendingRules::Switch1);
        d.UserOk();
    });
    EXPECT_TRUE(EditUserCode());
    EXPECT_TRUE(IsUserRuleOn(Bending, 1));
}

// Cancel in the top dialog: the switches back, and all sixteen keys rewritten with the
// texts they had when it opened.
TEST_F(UserCodeDialogsTest, CancelInTheTopDialogTakesEverythingBack) {
    ASSERT_TRUE(WriteUserRule(Bending, 1, "0.66*Fy"));
    // A rule that is on beforehand shows that Cancel restores the earlier switches and does not
    // just clear them all.
    SetUserRuleOn(Tension, 2, true);
    QueueTopDialog(dlg::UserCode::Bending, false);
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(dlg::BendingRules::Switch1);
        d.UserSetText(dlg::BendingRules::Rule1, "0.75*Fy");
        // The group's own OK has already stored 0.75*Fy and the switch by the time the top dialog
        // is cancelled, so Cancel has to undo stored values.
        d.UserOk();
    });
    EXPECT_FALSE(EditUserCode());
    EXPECT_FALSE(IsUserRuleOn(Bending, 1));
    EXPECT_TRUE(IsUserRuleOn(Tension, 2));
    EXPECT_EQ(GetProfileText("UserCheck", "Bending1"), "0.66*Fy");
    int keys = 0;
    // Groups count from 0 and rules from 1. Each key that exists adds one to the sum, 6 + 3 + 3 +
    // 4 = 16 over the four groups.
    for (int g = 0; g < kUserRuleGroups; ++g)
        for (int k = 1; k <= UserRuleCount(g); ++k) keys += ProfileValueExists("UserCheck", UserRuleKey(g, k));
    EXPECT_EQ(keys, 16);
    // This rule was never stored before, so what Cancel writes for it is its default text.
    EXPECT_EQ(GetProfileText("UserCheck", "Combined3"), "10");
}

TEST_F(UserCodeDialogsTest, TheTopDialogFocusesOk) {
    int focus = 0;
    hosts.QueueScript([&](TDialog& d) {
        focus = d.FocusedId();
        d.UserOk();
    });
    EXPECT_TRUE(EditUserCode());
    EXPECT_EQ(focus, kIdOk);
}

}  // namespace
}  // namespace bw::test
