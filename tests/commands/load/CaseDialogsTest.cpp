// The static case dialogs by control id: the name's length, the factors of a combined
// case, the choice of cases to delete, and the refusals with their messages.
#include <gtest/gtest.h>

#include <string>

#include "core/numbers/NumberFormat.h"
#include "dialogs/cases/CaseDialogs.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/commands/load/CaseFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

using test::CaseTest;
// Drives the naming, combined-case and deletion dialogs as a user would and checks the outcome in
// three places: the result of Run, the model or the dialog's own lists, and the messages shown.
// Cases are added through the fixture first, since the dialogs work on the model's case lists. A
// refused OK leaves the dialog open, so a script either corrects the entry and confirms again or
// cancels to let Run return.
const std::string kTooLong = "That load case name is too long";

class CaseDialogs : public CaseTest {};

// The limit counts characters, not bytes. The two bytes C3 A9 are one UTF-8 character: 30 x's and
// that character are 32 bytes but 31 characters, and are taken, while 31 x's and that character
// are 32 characters and are refused.
TEST_F(CaseDialogs, NamesOfOneToThirtyOneCharactersAreTakenAndOthersRefused) {
    AddStatic(CaseType::Ordinary, "Dead");
    struct Case {
        std::string name;
        bool taken;
    } cases[] = {{"Live", true}, {std::string(31, 'x'), true}, {"", false}, {std::string(32, 'x'), false},
                 {std::string(31, 'x') + "\xC3\xA9", false}, {std::string(30, 'x') + "\xC3\xA9", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages gather across rounds, so they are cleared for the comparison at the end of
        // each.
        platform.boxes.Clear();
        // An accepted rename in the round before has changed the case, and the script expects to
        // find "Dead" in the field when the dialog opens.
        Cases().Case(1).Name = "Dead";
        // Each of the two naming dialogs refuses alike and stays open.
        TLoadCaseDialog rename(Cases().Case(1));
        EXPECT_EQ(Run(rename,
                      [&](TDialog& d) {
                          EXPECT_EQ(d.Item(dlg::LoadCase::Name).GetText(), "Dead");
                          d.UserSetText(dlg::LoadCase::Name, c.name);
                          d.UserOk();
                          // After a refusal the dialog is still open; cancelling ends it, and Run
                          // then returns kIdCancel, which tells the refused names from the taken
                          // ones.
                          if (!d.IsEnded()) d.UserCancel();
                      }),
                  c.taken ? kIdOk : kIdCancel);
        EXPECT_EQ(Cases().Case(1).Name, c.taken ? c.name : "Dead");
        // 7 is neither of the values the dialog writes, so finding it again shows that a cancelled
        // dialog leaves the caller's variable alone. An accepted one writes 0, as the box was not
        // ticked.
        int duplicate = 7;
        TStaticLoadCaseDialog added(Cases().Case(1), duplicate, true);
        EXPECT_EQ(Run(added,
                      [&](TDialog& d) {
                          d.UserSetText(dlg::StaticCase::Name, c.name);
                          d.UserOk();
                          if (!d.IsEnded()) d.UserCancel();
                      }),
                  c.taken ? kIdOk : kIdCancel);
        EXPECT_EQ(duplicate, c.taken ? 0 : 7);
        // One message from each of the two dialogs, hence the same text twice.
        const std::vector<std::string> refused{kTooLong, kTooLong};
        EXPECT_EQ(Messages(), c.taken ? std::vector<std::string>() : refused);
    }
}

TEST_F(CaseDialogs, TheDuplicateBoxOpensClearAndIsOfferedOnlyWithACaseToCopy) {
    AddStatic(CaseType::Ordinary, "Dead");
    for (const bool offered : {true, false}) {
        int duplicate = 0;
        TStaticLoadCaseDialog dialog(Cases().Case(1), duplicate, offered);
        EXPECT_EQ(Run(dialog,
                      [&](TDialog& d) {
                          EXPECT_EQ(d.Item(dlg::StaticCase::Duplicate).GetCheck(), 0);
                          EXPECT_EQ(d.Item(dlg::StaticCase::Duplicate).IsEnabled(), offered);
                          // The click is made in both rounds. It ticks the box when copying is
                          // offered, giving 1, and has no effect on the disabled box, giving 0.
                          d.UserClick(dlg::StaticCase::Duplicate);
                          d.UserOk();
                      }),
                  kIdOk);
        EXPECT_EQ(duplicate, offered ? 1 : 0);
    }
}

TEST_F(CaseDialogs, ACombinedCaseShowsOneFactorRowPerCaseBeforeItAndTakesNumbersOnly) {
    AddStatic(CaseType::Ordinary, "Dead");
    AddStatic(CaseType::Ordinary, "Live");
    AddJointLoad(1);
    AddJointLoad(2);
    // The combined case is number 3, so its table has k - 1 = 2 rows, and row r stands for case r.
    const int k = AddStatic(CaseType::Factored, "ULS");
    // Only case 1 gets a factor beforehand; the row of case 2 therefore opens with 0 and shows how
    // a missing factor is presented.
    Cases().Case(k).SetFactor(1, 1.2);
    TCombinedLoadCaseDialog dialog(Cases(), k, kNumbers);
    EXPECT_EQ(Run(dialog,
                  [&](TDialog& d) {
                      // Casting to a reference throws if the dialog is of another type, so no null
                      // check is needed.
                      auto& combined = dynamic_cast<TCombinedLoadCaseDialog&>(d);
                      TFactorTable& table = combined.Factors();
                      ASSERT_EQ(table.RowCount(), k - 1);
                      EXPECT_EQ(table.Heading(1), "Load Case");
                      EXPECT_EQ(table.Heading(2), "Factor");
                      EXPECT_EQ(table.CellText(1, 1), "Dead");
                      EXPECT_EQ(table.CellText(2, 1), "Live");
                      EXPECT_EQ(table.CellText(1, 2), FormatReal(1.2, kNumbers));
                      EXPECT_EQ(table.CellText(2, 2), FormatReal(0.0, kNumbers));
                      table.SetCellText(2, 1, "Renamed");  // the names take no entry
                      EXPECT_EQ(table.CellText(2, 1), "Live");
                      // Text that is no number is held in the cell until OK, which refuses it with
                      // a message and keeps the dialog open. The next entry, "3/2", is worked out
                      // as a quotient and stored as 1.5.
                      table.SetCellText(2, 2, "one and a half");
                      d.UserOk();
                      EXPECT_FALSE(d.IsEnded());
                      table.SetCellText(2, 2, "3/2");
                      d.UserOk();
                  }),
              kIdOk);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The numbers entered do not make sense"});
    EXPECT_DOUBLE_EQ(Cases().Case(k).GetFactor(1), 1.2);
    EXPECT_DOUBLE_EQ(Cases().Case(k).GetFactor(2), 1.5);
    // Case 2 had no factor before, so confirming must also mark it as included, not just store the
    // number.
    EXPECT_EQ(Cases().Case(k).IsFactorIncluded(2), 1);
    // The combined case's loads follow its factors at once: 1.2 × 1000 and 1.5 × 1000.
    ASSERT_EQ(Cases().Case(k).JointLoads.Count(), 2);
    // Adding the two magnitudes, 1200 + 1500, keeps the check independent of the order in which
    // the loads are listed.
    EXPECT_DOUBLE_EQ(Cases().Case(k).JointLoads.At(1).Magnitude + Cases().Case(k).JointLoads.At(2).Magnitude, 2700.0);
}

TEST_F(CaseDialogs, ACombinedCaseConfirmedUnchangedCountsAsCancelled) {
    AddStatic(CaseType::Ordinary, "Dead");
    const int k = AddStatic(CaseType::Factored, "ULS");
    // One dialog object is run twice. The first OK finds nothing changed and gives kIdCancel, so a
    // caller that acts on kIdOk does nothing for it; the second starts from the same state and
    // differs by the name alone.
    TCombinedLoadCaseDialog dialog(Cases(), k, kNumbers);
    EXPECT_EQ(Run(dialog,
                  [](TDialog& d) {
                      EXPECT_EQ(dynamic_cast<TCombinedLoadCaseDialog&>(d).Factors().RowCount(), 1);
                      d.UserOk();
                  }),
              kIdCancel);
    // A name typed alone is a change.
    EXPECT_EQ(Run(dialog,
                  [](TDialog& d) {
                      d.UserSetText(dlg::CombinedCase::Name, "Ultimate");
                      d.UserOk();
                  }),
              kIdOk);
    EXPECT_EQ(Cases().Case(k).Name, "Ultimate");
}

TEST_F(CaseDialogs, TheDeleteListHasTheStaticThenAfterAnEmptyLineTheTimeHistoryCases) {
    AddStatic(CaseType::Ordinary, "Dead");
    AddStatic(CaseType::Ordinary, "Live");
    AddTimeHistory(TimeHistoryKind::Dynamic, "Shaker");
    AddTimeHistory(TimeHistoryKind::Seismic, "Quake");
    // The list reads Dead, Live, an empty line, Shaker, Quake. Items 1 and 4 are thus static case
    // 2 and, after two static cases and the empty line, time-history case 4 - 2 = 2. Selecting
    // items 0 and 1 would leave no static case and is refused, while all time-history cases may
    // go.
    struct Case {
        std::vector<int> items;  // 0-based list items selected
        bool ends;
        std::vector<int> statics, timeHistories;
        std::vector<std::string> messages;
    } cases[] = {
        {{1, 4}, true, {2}, {2}, {}},
        {{2}, true, {}, {}, {}},  // the empty line deletes nothing
        {{0, 1}, false, {}, {}, {"You can not delete all load cases"}},
        {{3, 4}, true, {}, {1, 2}, {}},
    };
    for (const Case& c : cases) {
        platform.boxes.Clear();
        // A new dialog for each round starts with nothing selected. It only reports the choice and
        // deletes nothing, which is why the list still has five lines in every round.
        TDeleteCaseDialog dialog(Cases(), Model().TimeHistoryCases, false);
        EXPECT_EQ(Run(dialog,
                      [&](TDialog& d) {
                          EXPECT_EQ(d.Item(dlg::GeneralSelection::Multi).IsVisible(), true);
                          TListBox list(d, dlg::GeneralSelection::Multi);
                          // The list box counts its lines from 1, while the selection calls
                          // further down count from 0.
                          for (int i = 1; i <= 5; ++i) EXPECT_FALSE(list.IsSelected(i)) << i;
                          ASSERT_EQ(list.GetCount(), 5);
                          EXPECT_EQ(list.GetText(1), "Dead");
                          EXPECT_EQ(list.GetText(3), "");
                          EXPECT_EQ(list.GetText(5), "Quake");
                          for (int item : c.items) d.UserSetSelected(dlg::GeneralSelection::Multi, item, true);
                          d.UserOk();
                          if (!d.IsEnded()) d.UserCancel();
                      }),
                  c.ends ? kIdOk : kIdCancel);
        // The chosen numbers are compared only after an accepted OK; a refused round is judged by
        // its result and its message.
        if (c.ends) {
            EXPECT_EQ(dialog.StaticCases(), c.statics);
            EXPECT_EQ(dialog.TimeHistoryCases(), c.timeHistories);
        }
        EXPECT_EQ(Messages(), c.messages);
    }
}

TEST_F(CaseDialogs, WhileStepsExistNoStaticCaseIsDeletedButTimeHistoryCasesAre) {
    AddStatic(CaseType::Ordinary, "Dead");
    AddStatic(CaseType::Ordinary, "Live");
    AddTimeHistory(TimeHistoryKind::Dynamic, "Shaker");
    // The last argument says that steps exist. It bars static cases only: item 1 is "Live" and is
    // refused, item 3 is "Shaker", the first line after the empty one, and is accepted.
    TDeleteCaseDialog dialog(Cases(), Model().TimeHistoryCases, true);
    EXPECT_EQ(Run(dialog,
                  [](TDialog& d) {
                      d.UserSetSelected(dlg::GeneralSelection::Multi, 1, true);
                      d.UserOk();
                      EXPECT_FALSE(d.IsEnded());
                      // The static case has to be deselected first, or the second OK would be
                      // refused like the first.
                      d.UserSetSelected(dlg::GeneralSelection::Multi, 1, false);
                      d.UserSetSelected(dlg::GeneralSelection::Multi, 3, true);
                      d.UserOk();
                  }),
              kIdOk);
    EXPECT_EQ(Messages(), std::vector<std::string>{"You can not delete load cases once steps have been added"});
    EXPECT_TRUE(dialog.StaticCases().empty());
    EXPECT_EQ(dialog.TimeHistoryCases(), std::vector<int>{1});
}

}  // namespace
}  // namespace bw
