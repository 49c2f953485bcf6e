// The Compression and Combined pages run alone on the selected entries: the end-condition
// pictures follow the typed factors, the buckling lengths take "L" per entry and flag
// only real changes, and the moment factors are stored negative.
#include "dialogs/design/CompressionPages.h"

#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/design/DesignPagesFixture.h"

namespace bw::test {
namespace {

namespace page = dlg::CompressionPage;

using CompressionPage = DesignPagesTest;

// The checked pictures of an axis, 1..6, 0 for none; -1 when several are.
int CheckedPicture(TDialog& d, int first) {
    // Holds 0 until a checked picture is met. A second one turns it to -1, and from there it stays
    // -1 because a number is taken only while it is 0: pictures 2 and 5 checked give 0, 2, -1.
    int checked = 0;
    // Needs the six picture ids of an axis to be consecutive, since picture p is looked up at
    // first + p - 1.
    for (int p = 1; p <= 6; ++p)
        if (d.Item(first + p - 1).GetCheck() == 1) checked = checked == 0 ? p : -1;
    return checked;
}

TEST_F(CompressionPage, ThePicturesFollowTheFactors) {
    // 1.0005 lies 0.0005 from picture 1's factor, inside the tolerance, while the 0.9 below
    // matches no picture, so the two axes open in different states.
    Record(1).Kx = 1.0005f;
    Record(1).Ky = 0.9f;
    Select({1});
    RunAlone(designpage::Compression, [&](TPropertySheet&, TDialog& d) {
        EXPECT_EQ(CheckedPicture(d, page::MajorPicture1), 1) << "1.0005 is within 0.001 of 1.0";
        EXPECT_EQ(CheckedPicture(d, page::MinorPicture1), 0);
        EXPECT_EQ(d.FocusedId(), page::Lcx);
        // Typing alone must move the check, before any OK: 0.65 belongs to picture 2.
        d.UserSetText(page::Kx, "0.65");
        EXPECT_EQ(CheckedPicture(d, page::MajorPicture1), 2);
        d.UserSetText(page::Kx, "0.7");
        EXPECT_EQ(CheckedPicture(d, page::MajorPicture1), 0);
        // The leading part would read as picture 2's factor. The stray bracket must make the whole
        // text unreadable instead of being dropped.
        d.UserSetText(page::Kx, "0.65)");
        EXPECT_EQ(CheckedPicture(d, page::MajorPicture1), 0) << "a text that does not read checks none";
        EXPECT_TRUE(Messages().empty()) << "typing shows no message";
        // The opposite direction: clicking picture 5 (first id + 4) writes its factor, 2.1, into
        // the Ky field.
        d.UserClick(page::MinorPicture1 + 4);
        EXPECT_EQ(d.Item(page::Ky).GetText(), FormatReal(2.1, numbers));
        EXPECT_EQ(CheckedPicture(d, page::MinorPicture1), 5);
        EXPECT_EQ(CheckedPicture(d, page::MajorPicture1), 0) << "the axes' pictures are apart";
        // Leaves a readable but unsaved factor behind, so the check after the run can tell that
        // closing without OK drops it.
        d.UserSetText(page::Kx, "0.8");
    });
    // The last script ended with Cancel: nothing stored.
    EXPECT_FLOAT_EQ(Record(1).Kx, 1.0005f);
    // A second sheet stores what the pictures alone filled in, with nothing typed. The ids + 1 and
    // + 5 are picture 2 (0.65) and picture 6 (2.0). The factors do not rise with the picture
    // number, as picture 5 stands for 2.1.
    RunAlone(designpage::Compression, [&](TPropertySheet& sheet, TDialog& d) {
        d.UserClick(page::MajorPicture1 + 1);
        d.UserClick(page::MinorPicture1 + 5);
        EXPECT_TRUE(sheet.PressOk());
    });
    EXPECT_FLOAT_EQ(Record(1).Kx, 0.65f);
    EXPECT_FLOAT_EQ(Record(1).Ky, 2.0f);
}

// Three entries of unequal length share one typed "L", so a value worked out once and copied to
// the others would fail here.
TEST_F(CompressionPage, LengthsFollowEachEntryAndFlagOnlyRealChanges) {
    // Entry 1 (4 m) was set to 3.5 m, entry 2 (6 m) to 5 m; entry 3 (3 m) is 0.00005 m off.
    Record(1).Lcx = 3.5f;
    Record(2).Lcx = 5.0f;
    // Too small a step to count as a change, yet larger than the 1e-5 allowed in the check below.
    // The record must therefore be written back to 3.0 while its flag stays clear.
    Record(3).Lcx = 3.00005f;
    for (int k = 1; k <= 3; ++k) {
        // Starts from no flags, so a bit found after the run was set by it.
        Record(k).LengthFlags = 0;
        // Gives 0.5, 1.0 and 1.5. Were they equal, a copy of the first entry's factor into the
        // others would go unnoticed.
        Record(k).Kx = 0.5f * k;
    }
    Select({1, 2, 3});
    const bool ok = RunAlone(designpage::Compression, [&](TPropertySheet& sheet, TDialog& d) {
        // With several entries selected the field shows the first one's length, here entry 1's 3.5
        // m.
        EXPECT_EQ(d.Item(page::Lcx).GetText(), FormatLength(3.5, numbers));
        EXPECT_EQ(d.Item(page::LcxUnit).GetText(), LengthUnitText());
        // A refused OK leaves the sheet open with one message, so the same script can correct the
        // text and press OK again.
        d.UserSetText(page::Lcx, "Q");
        EXPECT_FALSE(sheet.PressOk()) << "a length that does not read keeps the sheet";
        EXPECT_EQ(Messages().size(), 1u);
        d.UserSetText(page::Lcx, "L");
        EXPECT_TRUE(sheet.PressOk());
    });
    ASSERT_TRUE(ok);
    const double lengths[] = {4.0, 6.0, 3.0};
    // Entries 1 and 2 move from 3.5 to 4 m and from 5 to 6 m. Entry 3 moves by 0.00005 m and must
    // not be flagged.
    const bool flagged[] = {true, true, false};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(Record(k).Lcx, lengths[k - 1], 1e-5) << k;
        EXPECT_EQ((Record(k).LengthFlags & DesignLength::Lcx) != 0, flagged[k - 1]) << k;
        EXPECT_FLOAT_EQ(Record(k).Kx, 0.5f * k) << "an untouched factor keeps each entry's own";
    }
    // The selection has to survive the OK.
    for (int m = 1; m <= 3; ++m) EXPECT_TRUE(TModelSelection(model).IsMemberInSet(m, kFrameSelection));
}

TEST_F(CompressionPage, HalfTheLengthForEveryEntry) {
    // Entry 1 is left out of the selection. Half its length would be 2 m, so a 4 m that stays
    // shows it was not touched.
    Record(1).Lcy = 4.0f;
    Select({2, 3});
    ASSERT_TRUE(RunAlone(designpage::Compression, [&](TPropertySheet& sheet, TDialog& d) {
        d.UserSetText(page::Lcy, "L/2");
        EXPECT_TRUE(sheet.PressOk());
    }));
    // Half of 6 m here and half of 3 m below, from the same typed text.
    EXPECT_NEAR(Record(2).Lcy, 3.0, 1e-5);
    EXPECT_NEAR(Record(3).Lcy, 1.5, 1e-5);
    EXPECT_NE(Record(2).LengthFlags & DesignLength::Lcy, 0);
    EXPECT_NEAR(Record(1).Lcy, 4.0, 1e-5) << "an entry not selected stays";
}

using CombinedPage = DesignPagesTest;

// Cmx is typed with a minus sign and Cmy without one, and both must end up as -0.85, so the stored
// sign does not depend on what the user typed.
TEST_F(CombinedPage, AGivenFactorIsStoredNegativeAndShownPositive) {
    SetDesignCode(model, DesignCode::ASD);
    Select({1, 2});
    // A nonzero result, so that clearing it can be seen.
    Record(1).Efficiency[0] = 80;
    ASSERT_TRUE(RunAlone(designpage::Combined, [&](TPropertySheet& sheet, TDialog& d) {
        EXPECT_EQ(d.FocusedId(), dlg::CombinedPage::Cmx);
        d.UserSetText(dlg::CombinedPage::Cmx, "-0.85");
        d.UserSetText(dlg::CombinedPage::Cmy, "0.85");
        EXPECT_TRUE(sheet.PressOk());
    }));
    for (int k : {1, 2}) {
        EXPECT_FLOAT_EQ(Record(k).Cmx, -0.85f) << k;
        EXPECT_FLOAT_EQ(Record(k).Cmy, -0.85f) << k;
    }
    EXPECT_EQ(Record(1).Efficiency[0], 0) << "new factors clear the results";
    // Opens the page again on the stored -0.85 to check the way back: the field drops the sign.
    RunAlone(designpage::Combined, [&](TPropertySheet&, TDialog& d) {
        EXPECT_EQ(d.Item(dlg::CombinedPage::Cmx).GetText(), FormatReal(0.85, numbers));
    });
}

}  // namespace
}  // namespace bw::test

namespace bw::test {
namespace {

// In the member property sheet of a design member the pages share one working copy: what
// one page stored the next shows, and OK writes the design member's record.
TEST_F(CompressionPage, PagesOfTheMemberSheetShareTheirValues) {
    TDesignMember chain;
    // Members 1 and 2 become one design member of 4 + 6 = 10 m.
    chain.MemberNumbers.Add(1);
    chain.MemberNumbers.Add(2);
    model.DesignMembers.Add(chain);
    // The links must be rebuilt after the chain is added and before a record is asked for, so that
    // position 1 in the entry list means the design member and no longer member 1.
    model.RebuildDesignMemberLinks();
    ASSERT_EQ(model.DesignData.EnsureRecord(sections, 1), 1);
    // Equal to the design member's own length, which is why the field below shows "L" and not a
    // number.
    Record(1).Lcx = 10.0f;
    // Only queued here. The script is played when RunMemberPropertySheet opens the sheet further
    // down, so it must be in place before that call.
    hosts.QueueSheetScript([&](TPropertySheet& sheet) {
        ASSERT_EQ(sheet.GetPageCount(), 7)
            << "Member, Bending, Tension, Compression, Steel Grade, Constraints, Serviceability";
        ASSERT_TRUE(sheet.SetActivePage(4));
        TDialog& compression = *sheet.GetPage(4);
        EXPECT_EQ(compression.TemplateId(), designpage::Compression);
        EXPECT_EQ(compression.Item(page::Lcx).GetText(), "L") << "the design member's 10 m";
        compression.UserSetText(page::Kx, "1.2");
        EXPECT_EQ(CheckedPicture(compression, page::MajorPicture1), 4);
        // Leaving page 4 stores its fields in the working copy and coming back loads them again.
        // The Kx text checked next has made that round trip.
        ASSERT_TRUE(sheet.SetActivePage(5));
        ASSERT_TRUE(sheet.SetActivePage(4));
        EXPECT_EQ(compression.Item(page::Kx).GetText(), FormatReal(1.2, numbers)) << "shown again from the copy";
        EXPECT_TRUE(sheet.PressOk());
    });
    ASSERT_TRUE(RunMemberPropertySheet(model, sections, numbers, 1,
                                       {DesignCode::AS4100, [](int id, TMemberSheetData& data) {
                                            return std::unique_ptr<TMemberSheetPage>(MakeDesignPage(id, data));
                                        }}));
    EXPECT_FLOAT_EQ(Record(1).Kx, 1.2f);
    EXPECT_NEAR(Record(1).Lcx, 10.0, 1e-5);
    // The untouched "L" reads back as the same 10 m, so no typed length may be flagged.
    EXPECT_EQ(Record(1).LengthFlags & DesignLength::Lcx, 0);
}

}  // namespace
}  // namespace bw::test
