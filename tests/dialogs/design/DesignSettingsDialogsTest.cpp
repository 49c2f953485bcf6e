// The frame type, allowable stress increase and capacity factor dialogs, played through
// the headless host: what they show, what OK stores, which changes clear the entries'
// check results, and the refusal of a factor that is no number above 0.
#include "dialogs/design/DesignSettingsDialogs.h"

#include <gtest/gtest.h>

#include "design/codes/CodeCheckers.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "model/design/DesignData.h"
#include "model/queries/DesignEntryQueries.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/members/MemberSheetFixture.h"

namespace bw::test {
namespace {

constexpr TNumericsFormat kNumbers{};

// Gives each design entry a nonzero result up front, so a test sees whether a dialog cleared
// results by counting the entries that still have one.
class DesignSettingsDialogs : public MemberSheetTest {
protected:
    DesignSettingsDialogs() {
        model.EnableDesignData(1);
        for (int k = 1; k <= model.DesignEntries.Count(); ++k) {
            model.DesignData.EnsureRecord(sections, k);
            // The 75 has no meaning beyond being nonzero. EntriesWithResults looks at this first
            // efficiency and at no other.
            model.DesignData.EntryRecord(sections, k)->Efficiency[0] = 75;
        }
    }
    // Entries whose results are still there.
    int EntriesWithResults() {
        // Counts 4 before anything is cleared and 0 after a change that matters.
        int n = 0;
        for (int k = 1; k <= model.DesignEntries.Count(); ++k)
            if (model.DesignData.EntryRecord(sections, k)->Efficiency[0] != 0) ++n;
        return n;
    }
    // The user types the texts into the factor column, row by row from 1, then OK.
    void QueueFactors(std::vector<std::string> texts, std::vector<std::string>* names = nullptr) {
        // The script runs after this function has returned, so the texts are captured by value.
        // The names pointer is copied too, but what it points to must live until the dialog has
        // run.
        hosts.QueueScript([texts, names](TDialog& d) {
            auto& table = dynamic_cast<TFactorListDialog&>(d).Table();
            if (names)
                for (int row = 1; row <= table.RowCount(); ++row) names->push_back(table.CellText(row, 1));
            // An empty text skips its row, leaving the value shown: {"", "1.5"} changes row 2
            // alone. The texts count from 0 and the table rows from 1.
            for (std::size_t i = 0; i < texts.size(); ++i)
                if (!texts[i].empty()) table.SetCellText(static_cast<int>(i) + 1, 2, texts[i]);
            d.UserOk();
        });
    }
    // Each call reaches the checker held in checkers, so a factor stored by one dialog is still
    // there for the next. The cast to a reference throws std::bad_cast if code 2 has a checker of
    // another type.
    TAS4100Checker& Checker() { return dynamic_cast<TAS4100Checker&>(checkers.For(2)); }

    TCodeCheckers checkers;
};

TEST_F(DesignSettingsDialogs, ACapacityFactorChangeClearsEveryEntrysResultsBeyondATolerance) {
    // Fixes the starting factor. The first run moves it by 0.0005, inside the tolerance, and the
    // second from 0.9005 to 0.8, well outside it.
    Checker().SetCapacityFactor(1, 0.9);
    std::vector<std::string> names;
    QueueFactors({"0.9005"}, &names);
    EXPECT_TRUE(EditCapacityFactors(Checker(), model, sections, kNumbers));
    // The tolerance decides about the results and not about the factor: even the small change is
    // stored.
    EXPECT_DOUBLE_EQ(Checker().CapacityFactor(1), 0.9005);
    EXPECT_EQ(EntriesWithResults(), 4) << "a change of 0.0005 clears nothing";
    // The table has one row for each strength kind, named by the checker's own text.
    EXPECT_EQ(static_cast<int>(names.size()), Checker().StrengthKindCount());
    EXPECT_EQ(names.front(), Checker().CheckKindText(1));

    QueueFactors({"0.8"});
    EXPECT_TRUE(EditCapacityFactors(Checker(), model, sections, kNumbers));
    EXPECT_DOUBLE_EQ(Checker().CapacityFactor(1), 0.8);
    EXPECT_EQ(EntriesWithResults(), 0);
}

TEST_F(DesignSettingsDialogs, AFactorThatIsNoNumberAboveZeroIsRefusedAndCancelRestoresAll) {
    // Two cases give two rows: a valid change in the first and the refused texts in the second.
    AddCases(2);
    bool stayed = false;
    hosts.QueueScript([&](TDialog& d) {
        auto& table = dynamic_cast<TFactorListDialog&>(d).Table();
        // A good value beside the bad one. It must not reach the model either, since the dialog
        // ends with Cancel.
        table.SetCellText(1, 2, "1.33");
        for (const char* refused : {"abc", "0", "-1.2"}) {
            table.SetCellText(2, 2, refused);
            EXPECT_EQ(table.CellText(2, 2), refused) << "kept as typed";
            d.UserOk();
            // Turns true once an OK has left the dialog open. Checked after the run, it also
            // proves that the script was played at all.
            stayed = stayed || !d.IsEnded();
            EXPECT_FALSE(d.IsEnded()) << refused;
        }
        d.UserCancel();
    });
    EXPECT_FALSE(EditAllowableStressIncrease(model, sections, kNumbers));
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "A factor must be a number above 0");
    // Case 1 must still have 1.0 and not the 1.33 typed into its row.
    for (int i = 1; i <= 2; ++i) EXPECT_DOUBLE_EQ(model.LoadCases.Case(i).AllowableStressFactor, 1.0) << i;
    EXPECT_EQ(EntriesWithResults(), 4);
}

TEST_F(DesignSettingsDialogs, AnAllowableStressIncreaseIsStoredPerCase) {
    AddCases(2);
    std::vector<std::string> names;
    // The blank leaves case 1 at its 1.0, so the 1.5 has to land in case 2 by row and not by the
    // order of changes.
    QueueFactors({"", "1.5"}, &names);
    EXPECT_TRUE(EditAllowableStressIncrease(model, sections, kNumbers));
    EXPECT_EQ(names, (std::vector<std::string>{"Case 1", "Case 2"}));
    EXPECT_DOUBLE_EQ(model.LoadCases.Case(1).AllowableStressFactor, 1.0);
    EXPECT_DOUBLE_EQ(model.LoadCases.Case(2).AllowableStressFactor, 1.5);
    // Raising the factor of a single case is enough to clear the results of all four entries.
    EXPECT_EQ(EntriesWithResults(), 0);
}

TEST_F(DesignSettingsDialogs, TheFrameTypeShowsItsChoiceAndAChangeClearsTheResults) {
    // One run of the dialog: the type stored before it, the button clicked, the two check states
    // expected on opening, then the type and the number of entries with results after OK.
    struct Case {
        int16_t stored;
        int click;  // 0 none
        int sway, braced;
        int16_t after;
        int withResults;
    };
    using namespace dlg::FrameType;
    // The order of the rows matters, as nothing is reset between them. The second row clears the
    // results, so the third expects 0 entries with results although it changes nothing itself.
    const Case cases[] = {
        {1, 0, 1, 0, 1, 4},       // OK alone: nothing changes
        {1, Braced, 1, 0, 2, 0},  // braced now: the checks differ
        {0, 0, 0, 0, 0, 0},       // no type stored: neither shown, OK keeps none
    };
    for (const Case& c : cases) {
        model.DesignData.Settings.FrameType = c.stored;
        // Neither -1 is a state expected of a button, so the checks below fail if the script never
        // ran.
        int sway = -1, braced = -1;
        hosts.QueueScript([&](TDialog& d) {
            sway = d.Item(Sway).GetCheck();
            braced = d.Item(Braced).GetCheck();
            if (c.click != 0) d.UserClick(c.click);
            d.UserOk();
        });
        // OK returns true even when nothing changed or no type is stored.
        EXPECT_TRUE(RunFrameTypeDialog(model, sections));
        EXPECT_EQ(sway, c.sway) << c.stored;
        EXPECT_EQ(braced, c.braced) << c.stored;
        EXPECT_EQ(model.DesignData.Settings.FrameType, c.after) << c.stored;
        EXPECT_EQ(EntriesWithResults(), c.withResults) << c.stored;
    }
    // The type is 0 from the last row. Had Cancel stored the click on Sway, it would now be 1.
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(Sway);
        d.UserCancel();
    });
    EXPECT_FALSE(RunFrameTypeDialog(model, sections));
    EXPECT_EQ(model.DesignData.Settings.FrameType, 0);
}

}  // namespace
}  // namespace bw::test
