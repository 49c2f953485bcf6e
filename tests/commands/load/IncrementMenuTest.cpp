// The increments of the current time-history case as menu items, the envelope choices,
// and choosing an increment read back from a results file written here.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "commands/load/IncrementMenu.h"
#include "resources/CommandIds.h"
#include "results/ResultsFile.h"
#include "results/ResultsStore.h"
#include "tests/commands/load/CaseFixture.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Writes a small results file for one time-history case, then checks that the increment menu lists
// its steps and that choosing one brings its values into the document's results. WriteCase has to
// come first in a test, as it adds the cases, writes the file and prepares the results store. Each
// increment carries its own number as a displacement, so the value read back tells which one was
// loaded.
class IncrementMenu : public test::CaseTest {
protected:
    // Time-history case 1 with increments 0..3 of 0.01 s, the displacement of joint 1
    // along x being the increment's number, and its maximum envelope.
    void WriteCase() {
        AddStatic(CaseType::Ordinary, "Dead");
        AddTimeHistory(TimeHistoryKind::Dynamic, "Shaker");
        const int joints = Model().Joints.Count(), members = Model().Members.Count();
        TResultsFile& file = document.ResultsFile();
        ASSERT_TRUE(file.Create(dir.File("frame.bth"), joints, members));
        ASSERT_EQ(file.BeginCase(1, 0.01, 3), 0);
        // Four slots are written for a last increment of 3, since increment 0 counts too.
        for (int i = 0; i <= 3; ++i) {
            TResultSlot slot;
            // The arrays are sized from the model: six values per joint and twelve actions per
            // member, so three joints give 18 displacements.
            slot.displacements.assign(6 * joints, 0.0f);
            slot.reactions.assign(6 * joints, 0.0f);
            slot.memberActions.assign(12 * members, 0.0f);
            slot.memberShapes.assign(16 * members, 0.0f);
            slot.displacements[0] = static_cast<float>(i);
            ASSERT_EQ(file.WriteIncrement(slot), 0);
        }
        ASSERT_EQ(file.EndCase(), 0);
        ASSERT_EQ(file.Finish(), 0);
        ASSERT_EQ(document.Results().AllocateFamily(ResultFamily::TimeHistory, 1, joints, members), 0);
        document.Results().SetFamilyPresent(ResultFamily::TimeHistory, 1);
    }
    double ShownDisplacement() const {
        // -1 stands for no slot or an empty one; it cannot be mistaken for an increment, whose
        // values run from 0 to 3.
        const TResultSlot* slot = document.Results().SlotFor({2, 0, 1});
        return slot && !slot->displacements.empty() ? slot->displacements[0] : -1.0;
    }
    TIncrementMenuList list{document};
    // Built from the list, so it must be declared after it: members are initialised in the order
    // of their declaration.
    TCommandMap rows = RowsOf(list);
    test::TempDir dir;

private:
    static TCommandMap RowsOf(TIncrementMenuList& list) {
        TCommandMap rows;
        EXPECT_TRUE(rows.Add(list.Table()));
        return rows;
    }
};

TEST_F(IncrementMenu, AStaticCaseCurrentListsNoIncrements) {
    WriteCase();
    // WriteCase leaves the static case current, so the menu is empty although the file holds
    // increments.
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(ChooseIncrement(document, Envelope::None, 2));
}

TEST_F(IncrementMenu, TheIncrementsOfTheCurrentCaseEndWithASeparatorAndOneIsChecked) {
    WriteCase();
    document.SetCurrentResultKey({2, 3, 1}, true);
    // Increments 1 to 3 and the closing separator make four positions; increment 0 is not listed.
    // Position p is therefore increment p, and its command is kFirstCommand + p - 1.
    ASSERT_EQ(list.Count(), 4);
    TItemEntry last;
    ASSERT_EQ(list.GetItem(4, last), 1);
    EXPECT_EQ(last.separator, 1);
    EXPECT_EQ(list.Title(), "Select Time History Increment");
    EXPECT_EQ(list.MaxMenuItems(), 25);
    EXPECT_EQ(list.ItemTag(), 3);

    EXPECT_TRUE(rows.Execute(TIncrementMenuList::kFirstCommand + 1));  // increment 2
    EXPECT_EQ(list.CurrentPosition(), 2);
    EXPECT_DOUBLE_EQ(ShownDisplacement(), 2.0);
    EXPECT_TRUE(ChooseIncrement(document, Envelope::None, 3));
    EXPECT_DOUBLE_EQ(ShownDisplacement(), 3.0);

    // An envelope the file holds shows with no increment checked; one it lacks is not
    // offered and changes nothing.
    const int mask = document.ResultsFile().Entry(1).envelopeMask;
    const std::pair<int, int> envelopes[] = {{cmd::MaximumEnvelope, Envelope::Maximum},
                                             {cmd::MinimumEnvelope, Envelope::Minimum},
                                             {cmd::AbsoluteEnvelope, Envelope::Absolute}};
    for (const auto& [command, envelope] : envelopes) {
        // Envelope number e has bit e - 1 in the mask, so number 3 is tested with 1 << 2 = 4. The
        // expectations follow the file instead of assuming which envelopes it holds.
        const bool stored = (mask & (1 << (envelope - 1))) != 0;
        TCommandUI ui;
        ASSERT_TRUE(rows.Update(command, ui));
        EXPECT_EQ(ui.enabled, stored) << envelope;
        EXPECT_EQ(ChooseIncrement(document, envelope, 0), stored) << envelope;
        EXPECT_EQ(list.CurrentPosition(), stored ? 0 : list.CurrentPosition());
        // Cleared so that the mark read next comes from this update and not from the one before
        // the choice.
        ui = {};
        rows.Update(command, ui);
        EXPECT_EQ(ui.checked, stored) << envelope;
    }
}

}  // namespace
}  // namespace bw
