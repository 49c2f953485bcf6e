// The design settings pages' shared protocol, through a small page that edits Lbx in the
// Member page's length field: the first selected entry's value shown, "L/2" evaluated
// per entry, the typed-length flag only where the value moved, only what the user changed
// written to several entries, the results cleared, and Cancel or a refused text writing
// nothing.
#include "dialogs/design/DesignSettingsPage.h"

#include <gtest/gtest.h>

#include "controls/NumericEntry.h"
#include "core/units/UnitConversion.h"
#include "design/codes/CodeDispatch.h"
#include "dialogs/DialogFields.h"
#include "dialogs/design/DesignPages.h"
#include "model/design/DesignData.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/members/MemberSheetFixture.h"

namespace bw::test {
namespace {

constexpr TNumericsFormat kNumbers{};
// Length and Slope are borrowed for their edit fields alone. In this test page they hold Lbx and
// Kx.
constexpr int kLbxField = dlg::MemberPage::Length;
constexpr int kKxField = dlg::MemberPage::Slope;

// Lbx in metres and Kx, in two fields of a template that has them.
class TLbxPage final : public TDesignSettingsPage {
public:
    explicit TLbxPage(TMemberSheetData& data) : TDesignSettingsPage(dlg::MemberPage::kTemplate, data) {}
    // The control that has the focus when the page opens, as the first test checks.
    int GetMainControlId() override { return kLbxField; }

protected:
    // Fills the fields from the working copy, which starts as the first selected entry's record.
    // The length is shown in the user's unit.
    void Load() override {
        Item(kLbxField).SetText(FormatLength(data_.design.Lbx, Numbers()));
        Item(kKxField).SetText(FieldReal(data_.design.Kx));
    }
    // Reads both fields before it writes either, so a refused text leaves the working copy whole.
    // Returning false keeps the page open, and LengthFromUser takes the typed number back to
    // metres.
    bool Store() override {
        double lbx = 0.0, kx = 0.0;
        if (!ReadFiniteField(*this, kLbxField, lbx) || !ReadFiniteField(*this, kKxField, kx)) return false;
        data_.design.Lbx = static_cast<float>(LengthFromUser(lbx));
        data_.design.Kx = static_cast<float>(kx);
        return true;
    }
    // Called for each selected entry. It reads the field texts again and does not take the number
    // kept by Store, because "L/2" differs by entry: 2 m for a 4 m entry, 1.5 m for a 3 m one. The
    // position argument is not needed here.
    void WriteEntry(TDesignRecord& record, int) override {
        // A single entry takes every field. With several, a field the user left alone still shows
        // the first entry's value and must not be written to the others.
        const bool all = !ActsOnSeveralEntries();
        double value = 0.0;
        if ((all || Changed(kLbxField)) && ReadRealText(Item(kLbxField).GetText(), value, 1)) {
            const double lbx = LengthFromUser(value);
            // The comparison has to come before the assignment below, while the record still has
            // its old length. A flag that is already set is left set even when the length did not
            // move.
            if (!NearlyEqual4(record.Lbx, lbx)) record.LengthFlags |= DesignLength::Lbx;
            record.Lbx = static_cast<float>(lbx);
        }
        // Kx follows the same rule as the length, but has no unit to convert and no flag to set.
        if ((all || Changed(kKxField)) && ReadRealText(Item(kKxField).GetText(), value, 1))
            record.Kx = static_cast<float>(value);
    }
};

class DesignSettingsPage : public MemberSheetTest {
protected:
    DesignSettingsPage() {
        model.EnableDesignData(1);
        // Entries -1, -2, -3, -4 of 4, 4, 3 and 4 m.
        for (int k = 1; k <= model.DesignEntries.Count(); ++k) model.DesignData.EnsureRecord(sections, k);
    }
    // Takes a member number and not a position: member m on its own is entry -m, whose place in
    // the list is then looked up. Tests that form design members go by position 1 instead.
    TDesignRecord& Record(int m) { return *model.DesignData.EntryRecord(sections, EntryPosition(model, -m)); }
    void Select(std::initializer_list<int> members) {
        for (int m : members) TSelectionEdit(model).AddMemberToSet(m, 1);
    }
    // Runs the page alone on the selection with the script playing the user.
    bool RunAlone(std::function<void(TPropertySheet&, TDialog&)> script) {
        // The script is captured by reference. That holds because the sheet is run by the next
        // call, before RunAlone returns.
        QueueSheet([&](TPropertySheet& sheet) { script(sheet, *sheet.GetPage(1)); });
        return RunDesignPageAlone([](TMemberSheetData& d) { return std::make_unique<TLbxPage>(d); }, model, sections,
                                  kNumbers);
    }
};

TEST_F(DesignSettingsPage, AnExpressionIsEvaluatedForEachSelectedEntry) {
    // Entry 1 is the first one selected, so its 1.5 is what the field must show. It differs from
    // the half length of 2.0 and has to be flagged.
    Record(1).Lbx = 1.5f;
    Record(2).Lbx = 2.0f;  // already half its 4 m
    Record(3).Lbx = 3.0f;
    for (int m : {1, 2, 3}) Record(m).Efficiency[0] = 80;
    // Entry 4 is not selected and serves as the control: its results and flags must come through
    // unchanged.
    Record(4).Efficiency[0] = 70;
    Select({1, 2, 3});
    std::string shown;
    int focus = 0;
    EXPECT_TRUE(RunAlone([&](TPropertySheet& sheet, TDialog& page) {
        shown = page.Item(kLbxField).GetText();
        focus = page.FocusedId();
        // Works out to 2 m for entries 1 and 2, both 4 m long, and to 1.5 m for entry 3 of 3 m.
        page.UserSetText(kLbxField, "L/2");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(shown, FormatLength(1.5, kNumbers)) << "the first selected entry's value";
    EXPECT_EQ(focus, kLbxField);
    EXPECT_FLOAT_EQ(Record(1).Lbx, 2.0f);
    EXPECT_FLOAT_EQ(Record(2).Lbx, 2.0f);
    EXPECT_FLOAT_EQ(Record(3).Lbx, 1.5f);
    EXPECT_EQ(Record(1).LengthFlags & DesignLength::Lbx, DesignLength::Lbx);
    EXPECT_EQ(Record(2).LengthFlags & DesignLength::Lbx, 0) << "unchanged within 0.0001 m";
    EXPECT_EQ(Record(3).LengthFlags & DesignLength::Lbx, DesignLength::Lbx);
    // Entry 2 is among them: OK clears its results even though its length did not move.
    for (int m : {1, 2, 3}) EXPECT_EQ(Record(m).Efficiency[0], 0) << m;
    EXPECT_EQ(Record(4).Efficiency[0], 70) << "not selected";
    EXPECT_EQ(Record(4).LengthFlags, 0);
}

TEST_F(DesignSettingsPage, SeveralEntriesKeepTheFieldsTheUserLeftAlone) {
    // The page shows entry 1's 0.7. Entry 3 has another value, so a copy of the shown factor would
    // be seen.
    Record(1).Kx = 0.7f;
    Record(3).Kx = 0.85f;
    Record(1).Lbx = 1.0f;
    Record(3).Lbx = 3.0f;
    Select({1, 3});
    EXPECT_TRUE(RunAlone([&](TPropertySheet& sheet, TDialog& page) {
        // A plain number gives both entries the same length. Kx is not touched, so WriteEntry
        // passes it by.
        page.UserSetText(kLbxField, "2.5");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_FLOAT_EQ(Record(1).Lbx, 2.5f);
    EXPECT_FLOAT_EQ(Record(3).Lbx, 2.5f);
    EXPECT_FLOAT_EQ(Record(3).Kx, 0.85f) << "the first entry's Kx is not copied";
    EXPECT_FLOAT_EQ(Record(1).Kx, 0.7f);
}

TEST_F(DesignSettingsPage, CancelAndARefusedTextWriteNothing) {
    Record(1).Lbx = 1.0f;
    Record(1).Efficiency[0] = 80;
    Select({1});
    EXPECT_FALSE(RunAlone([&](TPropertySheet& sheet, TDialog& page) {
        // The text is valid, so Cancel alone is what keeps it out of the record.
        page.UserSetText(kLbxField, "3");
        sheet.PressCancel();
    }));
    EXPECT_FLOAT_EQ(Record(1).Lbx, 1.0f);
    EXPECT_EQ(Record(1).Efficiency[0], 80);

    bool refused = false;
    EXPECT_FALSE(RunAlone([&](TPropertySheet& sheet, TDialog& page) {
        // The division has no second operand, so Store returns false and the sheet stays open.
        page.UserSetText(kLbxField, "L/");
        refused = !sheet.PressOk();
        // The refused OK has not ended the sheet, so the script must cancel it. That is also why
        // RunAlone returns false.
        sheet.PressCancel();
    }));
    EXPECT_TRUE(refused) << "a text that does not evaluate keeps the page open";
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "The number entered does not make sense");
    EXPECT_FLOAT_EQ(Record(1).Lbx, 1.0f);
    EXPECT_EQ(Record(1).Efficiency[0], 80);
}

TEST_F(DesignSettingsPage, NoSelectedEntryAppliesNothingAndAMissingPageRunsNoDialog) {
    Record(1).Lbx = 1.0f;
    // Nothing is selected, yet the page opens and OK counts as accepted. There is just no entry to
    // write to.
    EXPECT_TRUE(RunAlone([&](TPropertySheet& sheet, TDialog& page) {
        page.UserSetText(kLbxField, "3");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_FLOAT_EQ(Record(1).Lbx, 1.0f);
    // A template without a page.
    EXPECT_FALSE(RunDesignPageAlone(dlg::MemberPage::kTemplate, model, sections, kNumbers));
    // The one run is the page opened above. The call without a page returned false before showing
    // anything.
    EXPECT_EQ(hosts.modalRuns, 1);
}

TEST_F(DesignSettingsPage, ADesignMemberIsActedOnWhenAnyOfItsMembersIsSelected) {
    MakeDesignMembers();
    // Forming design members changes the entry list, so position 1 needs a record for the design
    // member that now stands there.
    model.DesignData.EnsureRecord(sections, 1);
    // Member 2 stands in for the whole design member, of which member 1 is also a part.
    Select({2});
    EXPECT_TRUE(RunAlone([&](TPropertySheet& sheet, TDialog& page) {
        page.UserSetText(kLbxField, "L/2");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_FLOAT_EQ(model.DesignData.EntryRecord(sections, 1)->Lbx, 4.0f) << "half the design member's 8 m";
    // Member 1 was not selected before the run, so OK must have added it to the set.
    EXPECT_TRUE(TModelSelection(model).IsMemberInSet(1, 1)) << "OK selects the whole design member";
}

TEST_F(DesignSettingsPage, InTheMemberSheetOnlyLeavingTheMemberPageApplies) {
    MakeDesignMembers();
    model.DesignData.EnsureRecord(sections, 1);
    TDesignRecord& record = *model.DesignData.EntryRecord(sections, 1);
    // A value that neither "L" nor "L/4" of the 8 m would give, so the first run can be seen to
    // leave it alone.
    record.Lbx = 1.0f;
    // The factory answers for the bending page alone and returns null for other ids, which leave
    // no page behind. The sheet therefore has two: the Member page and the test page.
    const TMemberSheetSetup setup{2, [](int id, TMemberSheetData& d) -> std::unique_ptr<TMemberSheetPage> {
                                      if (id != designpage::BendingRestraints) return nullptr;
                                      return std::make_unique<TLbxPage>(d);
                                  }};
    // OK on the Member page: the design page was never opened.
    QueueSheet([](TPropertySheet& sheet) { EXPECT_TRUE(sheet.PressOk()); });
    EXPECT_TRUE(RunMemberPropertySheet(model, sections, kNumbers, 1, setup));
    // Looked up again by position, so the check does not depend on the earlier reference outliving
    // the run.
    EXPECT_FLOAT_EQ(model.DesignData.EntryRecord(sections, 1)->Lbx, 1.0f);
    // The design page reached and edited: L is the design member's 8 m.
    QueueSheet([](TPropertySheet& sheet) {
        ASSERT_EQ(sheet.GetPageCount(), 2);
        // Opening page 2 is what makes the edit count, in contrast to the first run. There OK was
        // pressed without the page ever being shown.
        ASSERT_TRUE(sheet.SetActivePage(2));
        sheet.GetPage(2)->UserSetText(kLbxField, "L/4");
        EXPECT_TRUE(sheet.PressOk());
    });
    EXPECT_TRUE(RunMemberPropertySheet(model, sections, kNumbers, 1, setup));
    // A quarter of 8 m.
    EXPECT_FLOAT_EQ(model.DesignData.EntryRecord(sections, 1)->Lbx, 2.0f);
}

TEST_F(DesignSettingsPage, ClearingResultsSkipsEntriesWithoutARecord) {
    Record(2).Efficiency[0] = 60;
    // A result past the first slot, with its bit set in RecordedChecks below. Clearing must reach
    // the whole array and the record of which checks were made.
    Record(2).Efficiency[3] = 40;
    Record(2).RecordedChecks = SetBit32(0, 3, true);
    // The count returned is the number of entries cleared. With these arguments it covers the
    // whole entry list.
    EXPECT_EQ(ClearEntryDesignResults(model, sections, 0, 0), model.DesignEntries.Count());
    EXPECT_EQ(Record(2).Efficiency[3], 0);
    EXPECT_FALSE(TestBit32(Record(2).RecordedChecks, 3));
    // Turned off after the records were made, so the 0 comes from the switch and not from an empty
    // entry list.
    model.EnableDesignData(0);
    EXPECT_EQ(ClearEntryDesignResults(model, sections, 0, 0), 0) << "design data off";
}

// Bending and tension pages are chosen separately, each from the code number alone, so no model is
// needed here.
TEST(DesignPages, TheCodeChoosesTheBendingAndTensionPages) {
    EXPECT_EQ(designpage::BendingFor(2), designpage::BendingRestraints);
    EXPECT_EQ(designpage::BendingFor(3), designpage::BendingRestraints);
    EXPECT_EQ(designpage::BendingFor(8), designpage::Bending);
    EXPECT_EQ(designpage::TensionFor(3), designpage::TensionHoles);
    EXPECT_EQ(designpage::TensionFor(10), designpage::Tension);
}

}  // namespace
}  // namespace bw::test
