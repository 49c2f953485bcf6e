// The Check dialog played through the headless host: the first run's boxes, the stored
// sets, the group boxes, the report level, the case lists of both forms, what OK keeps
// and what Cancel leaves, and the list of cases a run offers.
#include "dialogs/design/CheckDialog.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "controls/ListControls.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "design/DesignCode.h"
#include "report/CalcLog.h"
#include "resources/dialogs/DialogData.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "results/ResultKeyNames.h"
#include "tests/dialogs/DialogsFixture.h"

namespace bw::test {
namespace {

namespace Dlg = dlg::CheckDialog;
namespace LimitDlg = dlg::LimitStateCheckDialog;
// Runs the Check dialog in its short and its limit state form and follows the choices into four
// places: the remembered settings, the settings of the run, the log level and the settings file. A
// test sets the design code, which decides the form, then queues a script that acts on the open
// dialog and ends it with OK or Cancel. OK needs at least one chosen case before it closes and
// stores anything, which is why scripts that expect success select one first. Settings go to a
// temporary file, so each test starts as a first run.
constexpr const char* kSection = "Settings";

// Kinds and groups are numbered from 1 and number k sits in bit k, so kind 2 alone is the value 4.
// Bit 0 stands for no kind, which is why a full set reads 0xFFFFFFFE.
bool Bit(uint32_t set, int k) { return ((set >> k) & 1u) != 0; }

class CheckDialogTest : public DialogsTest {
protected:
    CheckDialogTest() {
        AddCases(3);
        // Runs after the members are built, so it reads the empty temporary file opened by
        // settingsFile and leaves the defaults of a first run in globals.
        LoadCheckSettings(globals, kSection);
    }
    void UseCode(int code) { SetDesignCode(model, code); }
    // The case number is the last part of the key and counts from 1, while the selection vectors
    // count from 0: position 2 belongs to case 3.
    std::vector<ResultKey> Keys(int n) const {
        std::vector<ResultKey> keys;
        for (int c = 1; c <= n; ++c) keys.push_back({0, 0, c});
        return keys;
    }
    // Opens the model's form over `keys`, lets `play` act, and gives the result.
    bool RunWith(const std::vector<ResultKey>& keys, THeadlessDialogHosts::Script play, bool designing = false) {
        // Queued first, because RunCheckDialog does not return until the script has ended the
        // dialog.
        hosts.QueueScript(std::move(play));
        return RunCheckDialog(designing, keys, model, globals, log, run);
    }
    bool RunWith(THeadlessDialogHosts::Script play) { return RunWith(Keys(3), std::move(play)); }
    // The stored set `name`, or nothing when it is not 124 bytes.
    bool StoredSet(const std::string& name, std::array<uint8_t, kStoredCheckSetSize>& bytes) {
        return ReadProfileBinary(kSection, name, bytes.data(), bytes.size());
    }

    TempDir dir;
    // Needs dir for its path, so it must stay declared after it.
    ScopedSettingsFile settingsFile{dir.File("settings.conf")};
    TCheckSettings globals;
    TCalcLog log;
    TDesignCheckSettings run;
};

// Maps a kind to its control: kind k is at index k - 1. The table avoids relying on the control
// ids being consecutive.
const int kAllowableKinds[] = {Dlg::Kind1, Dlg::Kind2,  Dlg::Kind3,  Dlg::Kind4, Dlg::Kind5,  Dlg::Kind6,
                               Dlg::Kind7, Dlg::Kind8,  Dlg::Kind9,  Dlg::Kind10, Dlg::Kind11, Dlg::Kind12};

TEST_F(CheckDialogTest, AFirstRunHasEveryBoxCheckedAndEnabled) {
    for (int code : {DesignCode::ASD, DesignCode::AS4100}) {
        UseCode(code);
        std::vector<int> unchecked;
        int boxes = 0;
        EXPECT_FALSE(RunWith([&](TDialog& d) {
            for (const TControlState& c : d.Controls()) {
                // Hidden boxes are left out, so the count below is of what the user sees in this
                // form.
                if (c.kind != TControlKind::Check || !c.visible) continue;
                ++boxes;
                if (c.check != 1 || !c.enabled) unchecked.push_back(c.id);
            }
            d.UserCancel();
        }));
        // The message is evaluated only when the expectation fails, and then the list has a first
        // element; front() on an empty list would be undefined.
        EXPECT_TRUE(unchecked.empty()) << "code " << code << ": box " << unchecked.front();
        // The kinds and their group boxes (tension has none).
        EXPECT_EQ(boxes, code == DesignCode::ASD ? 12 + 3 : 18 + 4);
    }
}

TEST(CheckDialogTemplate, EveryCheckBoxReadsDifferently) {
    const res::DialogTemplate* form = res::FindDialogTemplate(Dlg::kTemplate);
    ASSERT_NE(form, nullptr);
    std::set<std::string> texts;
    for (int i = 0; i < form->count; ++i) {
        const res::DialogControl& c = form->controls[i];
        if (c.kind != res::kCtlCheck) continue;
        std::string text = c.text;
        // The ampersand only marks the access key. Without it, two boxes that differ just in that
        // mark count as the same text.
        std::erase(text, '&');
        EXPECT_TRUE(texts.insert(text).second) << text << " stands twice";
    }
}

TEST_F(CheckDialogTest, AStoredSetOfAnotherSizeCountsAsMissing) {
    struct Case {
        std::size_t bytes;
        uint32_t expected;
    } cases[] = {{123, 0xFFFFFFFEu}, {125, 0xFFFFFFFEu}, {124, 1u << 2}};
    for (const Case& c : cases) {
        std::vector<uint8_t> value(c.bytes, 0);
        // The byte is set in all three values, so reading a set of the wrong size would give kind
        // 2 alone and not the full default. A set is 31 integers of 4 bytes, 124 in all, and byte
        // 4 begins the second.
        value[4] = 1;  // kind 2, low byte first
        ASSERT_TRUE(WriteProfileBinary(kSection, "Checks", value.data(), value.size()));
        TCheckSettings loaded;
        LoadCheckSettings(loaded, kSection);
        EXPECT_EQ(loaded.RememberedKinds, c.expected) << c.bytes << " bytes";
        EXPECT_EQ(loaded.RememberedGroups, 0xFFFFFFFEu) << "no \"Member Checks\": every group on";
    }
}

TEST_F(CheckDialogTest, UncheckingBendingDisablesItsBoxesKeepsTheirMarksAndTurnsTheKindsOff) {
    UseCode(DesignCode::ASD);
    std::vector<int> disabledStillMarked;
    ASSERT_TRUE(RunWith([&](TDialog& d) {
        // The box starts checked, so one click turns the group off.
        d.UserClick(Dlg::BendingGroup);
        for (int k = 0; k < 6; ++k)
            if (!d.Item(kAllowableKinds[k]).IsEnabled() && d.Item(kAllowableKinds[k]).GetCheck() == 1)
                disabledStillMarked.push_back(k + 1);
        EXPECT_TRUE(d.Item(Dlg::Kind7).IsEnabled()) << "tension belongs to no group";
        EXPECT_TRUE(d.Item(Dlg::Kind8).IsEnabled());
        // Without a chosen case the OK below would be refused and the run would not return true.
        d.UserSetSelected(Dlg::Cases, 0, true);
        d.UserOk();
    }));
    EXPECT_EQ(disabledStillMarked, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (int k = 1; k <= 12; ++k) {
        // The run drops kinds 1 to 6 because their group is off, while the remembered set keeps
        // their marks. The two sets therefore differ on purpose after the same OK.
        EXPECT_EQ(Bit(run.Kinds, k), k > 6) << "kind " << k;
        EXPECT_TRUE(Bit(globals.RememberedKinds, k)) << "kind " << k << "'s box stays checked";
    }
    EXPECT_FALSE(Bit(globals.RememberedGroups, CheckGroup::Bending));
    EXPECT_TRUE(Bit(globals.RememberedGroups, CheckGroup::Combined));

    // Both sets are stored as 31 integers, and the next run of the program starts from them.
    std::array<uint8_t, kStoredCheckSetSize> kinds{}, groups{};
    ASSERT_TRUE(StoredSet("Checks", kinds));
    ASSERT_TRUE(StoredSet("Member Checks", groups));
    EXPECT_EQ(groups[0], 0) << "Bending";
    // Each group takes 4 bytes, so byte 0 belongs to group 1 and byte 4 to group 2.
    EXPECT_EQ(groups[4], 1) << "Compression";
    // Loaded into a fresh object, so the values can only have come from the file.
    TCheckSettings next;
    LoadCheckSettings(next, kSection);
    EXPECT_EQ(next.RememberedKinds, globals.RememberedKinds);
    EXPECT_EQ(next.RememberedGroups, globals.RememberedGroups);

    // Opened again the group is off, its boxes disabled with their marks.
    EXPECT_FALSE(RunWith([&](TDialog& d) {
        EXPECT_EQ(d.Item(Dlg::BendingGroup).GetCheck(), 0);
        EXPECT_FALSE(d.Item(Dlg::Kind3).IsEnabled());
        EXPECT_EQ(d.Item(Dlg::Kind3).GetCheck(), 1);
        // Switching the group on again enables its boxes without the user having to mark them
        // anew.
        d.UserClick(Dlg::BendingGroup);
        EXPECT_TRUE(d.Item(Dlg::Kind3).IsEnabled());
        d.UserCancel();
    }));
}

TEST_F(CheckDialogTest, TheReportRadiosSetTheLogLevelAndTheShortFormHasNoFourthLevel) {
    struct Case {
        int code;
        int levelBefore;
        int shownRadio;
        bool fullShown;
        // On the short form level 3 has no radio, so it shows as Detailed, and OK lowers the log
        // to 2. The limit state form shows level 3 as it is and keeps it.
        int levelAfter;
    } cases[] = {{DesignCode::ASD, 3, Dlg::ReportDetailed, false, 2},
                 {DesignCode::AIJ, 1, Dlg::ReportBrief, false, 1},
                 {DesignCode::AS4100, 3, LimitDlg::ReportFull, true, 3},
                 {DesignCode::NZS3404, 0, LimitDlg::ReportNone, true, 0}};
    for (const Case& c : cases) {
        UseCode(c.code);
        log.SetLogLevel(c.levelBefore);
        int shown = 0;
        bool fullShown = false;
        ASSERT_TRUE(RunWith([&](TDialog& d) {
            // The ids of the short form are used to search both forms, so the report radios must
            // have the same ids in each.
            for (int id : {Dlg::ReportNone, Dlg::ReportBrief, Dlg::ReportDetailed, Dlg::ReportFull})
                if (d.Item(id).GetCheck() == 1) shown = id;
            fullShown = d.Item(Dlg::ReportFull).IsVisible();
            d.UserSetSelected(Dlg::Cases, 1, true);
            d.UserOk();
        }));
        EXPECT_EQ(shown, c.shownRadio) << "code " << c.code;
        EXPECT_EQ(fullShown, c.fullShown) << "code " << c.code;
        EXPECT_EQ(log.GetLogLevel(), c.levelAfter) << "code " << c.code;
    }
    // Another radio gives its level.
    UseCode(DesignCode::AS4100);
    ASSERT_TRUE(RunWith([](TDialog& d) {
        d.UserClick(LimitDlg::ReportBrief);
        d.UserSetSelected(LimitDlg::Cases, 0, true);
        d.UserOk();
    }));
    EXPECT_EQ(log.GetLogLevel(), 1);
}

TEST_F(CheckDialogTest, TheLimitStateFormClosesWithOnlyServiceabilityCasesChosen) {
    UseCode(DesignCode::AS4100);
    std::vector<std::string> serviceabilityNames;
    ASSERT_TRUE(RunWith([&](TDialog& d) {
        EXPECT_TRUE(d.Item(LimitDlg::ServiceabilityCases).IsVisible());
        // Copied out, since the control belongs to a dialog that is gone once the run returns.
        serviceabilityNames = d.FindControl(LimitDlg::ServiceabilityCases)->items;
        d.UserSetSelected(LimitDlg::ServiceabilityCases, 2, true);
        d.UserOk();
    }));
    EXPECT_EQ(serviceabilityNames.size(), 3u);
    EXPECT_EQ(serviceabilityNames[2], GetResultKeyName(model, {0, 0, 3}, true));
    EXPECT_EQ(globals.Strength, (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_EQ(globals.Serviceability, (std::vector<uint8_t>{0, 0, 1}));
    EXPECT_EQ(run.Serviceability[2], 1);
    EXPECT_EQ(run.Strength[2], 0);
    // The run receives the three offered keys and not just the chosen one; the flags beside them
    // tell which cases to check.
    EXPECT_EQ(run.Keys.size(), 3u);
    // This form ends at kind 18, so the bit for 19 must be clear even though the remembered
    // default has it set.
    EXPECT_TRUE(Bit(run.Kinds, 17) && Bit(run.Kinds, 18) && !Bit(run.Kinds, 19));

    // The next opening selects the same positions.
    EXPECT_FALSE(RunWith([](TDialog& d) {
        EXPECT_FALSE(TListBox(d, LimitDlg::Cases).IsSelected(3));
        // The list box counts from 1 and UserSetSelected from 0, so the item chosen as 2 is asked
        // for as 3.
        EXPECT_TRUE(TListBox(d, LimitDlg::ServiceabilityCases).IsSelected(3));
        d.UserCancel();
    }));
}

TEST_F(CheckDialogTest, WithNoCaseChosenOKStaysOpenAndKeepsNothing) {
    UseCode(DesignCode::ASD);
    log.SetLogLevel(1);
    // Starts as true, so the test fails if the script never gets as far as the refused OK.
    bool endedAtFirstOk = true;
    EXPECT_FALSE(RunWith([&](TDialog& d) {
        d.UserClick(Dlg::Kind9);
        d.UserClick(Dlg::ReportNone);
        d.UserOk();
        // Read before Cancel, which ends the dialog in any case.
        endedAtFirstOk = d.IsEnded();
        d.UserCancel();
    }));
    EXPECT_FALSE(endedAtFirstOk);
    EXPECT_EQ(log.GetLogLevel(), 1);
    EXPECT_TRUE(Bit(globals.RememberedKinds, 9));
    EXPECT_FALSE(ProfileValueExists(kSection, "Checks"));
}

TEST_F(CheckDialogTest, CancelLeavesEveryGlobalAsItWas) {
    UseCode(DesignCode::AS4100);
    globals.Strength = {1, 0, 1};
    globals.Serviceability = {0, 1, 0};
    // A value unlike the defaults, so a reset would show up as well as a change.
    globals.EnabledKinds = 1u << 4;
    log.SetLogLevel(2);
    const TCheckSettings before = globals;
    EXPECT_FALSE(RunWith([](TDialog& d) {
        // The script touches a group, a kind, two cases and the report level, so that each
        // remembered setting had something to lose.
        d.UserClick(LimitDlg::CombinedGroup);
        d.UserClick(LimitDlg::Kind1);
        d.UserSetSelected(LimitDlg::Cases, 1, true);
        d.UserSetSelected(LimitDlg::Cases, 0, false);
        d.UserClick(LimitDlg::ReportNone);
        d.UserCancel();
    }));
    EXPECT_EQ(globals.EnabledKinds, before.EnabledKinds);
    EXPECT_EQ(globals.RememberedKinds, before.RememberedKinds);
    EXPECT_EQ(globals.RememberedGroups, before.RememberedGroups);
    EXPECT_EQ(globals.Strength, before.Strength);
    EXPECT_EQ(globals.Serviceability, before.Serviceability);
    EXPECT_EQ(log.GetLogLevel(), 2);
    EXPECT_FALSE(ProfileValueExists(kSection, "Checks"));
    EXPECT_FALSE(ProfileValueExists(kSection, "Member Checks"));
}

TEST_F(CheckDialogTest, TheSelectionsTakeTheLengthOfTheOfferedList) {
    UseCode(DesignCode::ASD);
    // Adds to the three cases of the fixture, which makes the 120 that the keys ask for.
    AddCases(117);
    const std::vector<ResultKey> keys = Keys(120);
    ASSERT_TRUE(RunWith(keys, [](TDialog& d) {
        d.UserSetSelected(Dlg::Cases, 99, true);
        d.UserSetSelected(Dlg::Cases, 109, true);
        d.UserOk();
    }));
    // The remembered selection grows with the list offered, so position 109 is kept as well as 99.
    ASSERT_EQ(globals.Strength.size(), 120u);
    EXPECT_EQ(globals.Strength[109], 1);
    EXPECT_EQ(run.Strength[99], 1) << "the run takes the positions it can hold";
    // A shorter list later is selected by position, its title names the run.
    std::string title;
    ASSERT_TRUE(RunWith(
        Keys(2),
        [&](TDialog& d) {
            title = d.Caption();
            EXPECT_EQ(TListBox(d, Dlg::Cases).GetCount(), 2);
            d.UserSetSelected(Dlg::Cases, 1, true);
            d.UserOk();
        },
        true));
    EXPECT_EQ(title, "Design");
    // The vector shrinks to the two cases offered, and the choices at 99 and 109 are gone with the
    // rest.
    EXPECT_EQ(globals.Strength, (std::vector<uint8_t>{0, 1}));
}

TEST_F(CheckDialogTest, ARunOffersEveryStaticCaseThenTheNonlinearOnesWithResults) {
    // A document of its own, because the offered cases depend on its results store as well as on
    // its model.
    TModelDocument document;
    TFrameModel& m = document.Model();
    for (int i = 1; i <= 3; ++i) {
        int number = 0;
        ASSERT_EQ(m.LoadCases.AddCase(CaseType::Ordinary, number), 0);
    }
    ASSERT_EQ(m.LoadCases.Count(), 3);
    TResultsStore& store = document.Results();
    ASSERT_EQ(store.AllocateFamily(ResultFamily::Nonlinear, 3, 0, 0), 0);
    store.SetFamilyPresent(ResultFamily::Nonlinear, 1);
    // Slots count from 0, so slot 1 is case 2. Its key {0, 1, 2} is then left out, although its
    // static key {0, 0, 2} is still offered.
    store.Family(ResultFamily::Nonlinear).slots[1].solved = false;
    const std::vector<ResultKey> expected{{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 1, 1}, {0, 1, 3}};
    EXPECT_EQ(DesignCaseKeys(document), expected);
}

}  // namespace
}  // namespace bw::test
