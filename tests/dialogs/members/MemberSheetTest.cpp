// The member property sheet on a small frame, played by control id through the headless
// sheet host: what each page shows, what OK writes, and the refusals with their texts.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "controls/ListControls.h"
#include "core/units/UnitConversion.h"
#include "dialogs/members/MemberSheet.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/members/MemberSheetFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

using namespace dlg::MemberPage;

// Runs the sheet for one entry, whose sign selects its kind: -4 is member 4 by itself, 2 is design
// member 2. A script types into the Member page, the first page, and presses OK or Cancel; the
// test then reads what reached the model. RunSheet returns true only when the sheet was accepted.
class MemberSheet : public test::MemberSheetTest {
protected:
    // Runs the sheet on the entry; the script gets the Member page.
    bool RunSheet(int entry, std::function<void(TPropertySheet&, TDialog&)> script) {
        // The lambda holds script by reference. This works because the sheet is run, and the
        // script used up, before RunSheet returns.
        QueueSheet([&](TPropertySheet& sheet) { script(sheet, *sheet.GetPage(1)); });
        return RunMemberPropertySheet(model, sections, kNumbers, entry);
    }
    std::string Selected(TDialog& page, int id) {
        TComboBox list(page, id);
        return list.GetText(list.GetSel());
    }
};

TEST_F(MemberSheet, TitlesNameTheEntry) {
    // Entry 2 refers to a design member, so the design members must exist before the sheet's data
    // is built.
    MakeDesignMembers();
    for (const auto& [entry, title] : {std::pair{-4, "Member 4 Properties"}, std::pair{2, "Design Member 2 Properties"}}) {
        TMemberSheetData data(model, sections, entry, kNumbers);
        TMemberSheet sheet(data);
        EXPECT_EQ(sheet.Caption(), title);
    }
}

TEST_F(MemberSheet, DesignPagesFollowTheCode) {
    struct Case {
        int code;
        std::vector<int> pages;
    };
    // The values are dialog template ids in page order. Codes 2 and 3 share six pages, to which 3
    // adds a seventh; codes 1 and 6 use one and the same list.
    const Case cases[] = {{2, {565, 566, 554, 553, 556, 567}},
                          {3, {565, 566, 554, 553, 556, 567, 569}},
                          {1, {361, 555, 554, 562, 553, 556}},
                          {6, {361, 555, 554, 562, 553, 556}}};
    MakeDesignMembers();
    for (const Case& c : cases) {
        EXPECT_EQ(DesignPageTemplates(c.code), c.pages) << c.code;
        TMemberSheetData data(model, sections, 1, kNumbers);
        TMemberSheet sheet(data);
        // Each design page is made as a plain TMemberSheetPage, since only the templates and their
        // order are under test.
        TMemberSheetSetup setup{c.code, [](int id, TMemberSheetData& d) {
                                    return std::make_unique<TMemberSheetPage>(id, d);
                                }};
        sheet.AddPages(setup);
        std::vector<int> shown;
        // Starts at 2 because page 1 is the Member page, which is checked separately.
        for (int n = 2; n <= sheet.GetPageCount(); ++n) shown.push_back(sheet.GetPage(n)->TemplateId());
        EXPECT_EQ(sheet.GetPage(1)->TemplateId(), kTemplate);
        EXPECT_EQ(shown, c.pages) << c.code;
    }
    // A single member has the Member page alone.
    TMemberSheetData data(model, sections, -3, kNumbers);
    TMemberSheet sheet(data);
    // Entry -3 gets no design pages even though a code and a page maker are supplied and member 3
    // belongs to a design member.
    sheet.AddPages({2, [](int id, TMemberSheetData& d) { return std::make_unique<TMemberSheetPage>(id, d); }});
    EXPECT_EQ(sheet.GetPageCount(), 1);
}

TEST_F(MemberSheet, ADesignMemberShowsItsMembersAndEditsEveryOne) {
    MakeDesignMembers();
    EXPECT_TRUE(RunSheet(1, [&](TPropertySheet& sheet, TDialog& page) {
        EXPECT_EQ(page.Item(EndsLabel).GetText(), "Members:");
        EXPECT_EQ(page.Item(Ends).GetText(), "1, 2");
        EXPECT_EQ(page.Caption(), "Design Member");
        // The total of the chain, 4 + 4. Length and slope are shown but disabled for a design
        // member, while orientation and section go to each of its members.
        EXPECT_EQ(page.Item(Length).GetText(), FormatLength(8.0, kNumbers));
        EXPECT_FALSE(page.Item(Length).IsEnabled());
        EXPECT_FALSE(page.Item(Slope).IsEnabled());
        EXPECT_TRUE(page.Item(Orientation).IsEnabled());
        page.UserSetText(Orientation, "90");
        // Row 0 is group 1. The Section list is not touched, so the section 1 found afterwards
        // comes from choosing the group.
        page.UserSelect(Group, 0);
        page.UserSetText(Label, "Rafter of the long bay");
        EXPECT_TRUE(sheet.PressOk());
    }));
    for (int m : {1, 2}) {
        EXPECT_DOUBLE_EQ(model.Members.At(m).RollAngle, AngleFromUser(90.0)) << m;
        EXPECT_EQ(model.Members.At(m).Section.group, 1) << m;
        EXPECT_EQ(model.Members.At(m).Section.section, 1) << m;
    }
    EXPECT_EQ(model.DesignMembers.At(1).Name, "Rafter of the long bay");
    EXPECT_EQ(model.Members.At(3).Section.group, 0) << "the other design member stays";
    // OK must not move or reconnect anything: member 2 still ends at joint 3, and that joint is
    // still at x = 8.
    EXPECT_EQ(model.Members.At(2).EndJoints[1], 3);
    EXPECT_DOUBLE_EQ(model.Joints.At(3).Position.x, 8.0);
}

TEST_F(MemberSheet, AGroupSelectsItsFirstSectionAndNoneStoresNoSection) {
    // Starts on the second section, so that the fall back to B1 in the second run can be told from
    // a selection that was merely kept.
    model.Members.At(1).Section = {1, 2};
    EXPECT_TRUE(RunSheet(-1, [&](TPropertySheet& sheet, TDialog& page) {
        EXPECT_EQ(Selected(page, Group), "Beams");
        EXPECT_EQ(Selected(page, Section), "B2");
        page.UserSelect(Group, 2);  // "None", after the two groups
        EXPECT_EQ(Selected(page, Group), "None");
        EXPECT_EQ(TComboBox(page, Section).GetCount(), 1);
        EXPECT_EQ(Selected(page, Section), "None");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(model.Members.At(1).Section.group, 0);
    EXPECT_EQ(model.Members.At(1).Section.section, 0);

    EXPECT_TRUE(RunSheet(-1, [&](TPropertySheet& sheet, TDialog& page) {
        page.UserSelect(Group, 0);
        EXPECT_EQ(Selected(page, Section), "B1");
        // List rows count from 0 and section numbers from 1, so row 1 is stored as section 2.
        page.UserSelect(Section, 1);
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(model.Members.At(1).Section.group, 1);
    EXPECT_EQ(model.Members.At(1).Section.section, 2);
}

TEST_F(MemberSheet, SetSectionCorrectsWhatTheLibraryLacks) {
    struct Case {
        SectionRef in, out;
    };
    // Group 1 has two sections, so numbers 0 and 3 become 1, the first one. Group 3 does not exist
    // and gives {0, 0}, as does group 0 whatever its section. Group 2 exists but is empty, so it
    // is kept with section 0.
    const Case cases[] = {{{1, 0}, {1, 1}}, {{1, 3}, {1, 1}}, {{1, 2}, {1, 2}}, {{3, 1}, {0, 0}},
                          {{0, 5}, {0, 0}}, {{2, 0}, {2, 0}}};
    for (const Case& c : cases) {
        TMemberSheetData data(model, sections, -1, kNumbers);
        data.SetSection(c.in);
        EXPECT_EQ(data.section.group, c.out.group) << c.in.group << "," << c.in.section;
        EXPECT_EQ(data.section.section, c.out.section) << c.in.group << "," << c.in.section;
    }
}

// Joint 1 stays at the origin and joint 2 is moved. With both fields typed, the slope must turn
// the new length: in metres, 5 at 30 degrees puts joint 2 at (4.33, 2.5), while the old length
// would give (3.46, 2).
TEST_F(MemberSheet, LengthIsAppliedBeforeSlope) {
    struct Case {
        const char* length;  // display units; none: left alone
        const char* slope;
        double typedLength;  // the length's value in display units; 0: 4 m as before
        double degrees;      // the slope afterwards
    };
    const Case cases[] = {
        {"2+3", nullptr, 5.0, 0.0},  // an expression, converted from the display unit
        {nullptr, "30", 0.0, 30.0},  // the slope keeps the length
        {"5", "30", 5.0, 30.0},      // the new slope at the new length
    };
    for (const Case& c : cases) {
        // An accepted run moves joint 2, so it is put back for each case; otherwise a case would
        // start from the result of the one before.
        model.SetJointPosition(2, {4, 0, 0});
        EXPECT_TRUE(RunSheet(-1, [&](TPropertySheet& sheet, TDialog& page) {
            EXPECT_TRUE(page.Item(Length).IsEnabled());
            EXPECT_EQ(page.Item(Ends).GetText(), "Joint 1  --  Joint 2");
            if (c.length) page.UserSetText(Length, c.length);
            if (c.slope) page.UserSetText(Slope, c.slope);
            EXPECT_TRUE(sheet.PressOk());
        }));
        // 4.0 is already in internal units and is used as it is; only a typed length is converted.
        const double length = c.typedLength > 0.0 ? LengthFromUser(c.typedLength) : 4.0;
        const double slope = AngleFromUser(c.degrees);
        const TPoint3D p = model.Joints.At(2).Position;
        EXPECT_NEAR(p.x, length * std::cos(slope), 1e-9) << (c.length ? c.length : "-") << (c.slope ? c.slope : "-");
        EXPECT_NEAR(p.y, length * std::sin(slope), 1e-9) << (c.length ? c.length : "-") << (c.slope ? c.slope : "-");
    }
}

TEST_F(MemberSheet, RefusalsKeepTheSheetOpenAndTheModelAsItWas) {
    struct Case {
        int entry, id;
        std::string text, message;
    };
    MakeDesignMembers();
    // The label texts are one character over their limits: 16 for a member, which may have 15, and
    // 32 for a design member, which may have 31.
    const Case cases[] = {
        {-1, Length, "abc", "The number entered does not make sense"},
        {-1, Orientation, "5)", "The number entered does not make sense"},
        {-1, Length, "0", "You can not collapse a member to zero length"},
        {-1, Label, "sixteen letters.", "Label must be no longer than 15 characters long"},
        {2, Label, std::string(32, 'a'), "Label must be no longer than 31 characters long"},
    };
    for (const Case& c : cases) {
        platform.boxes.Clear();
        EXPECT_FALSE(RunSheet(c.entry, [&](TPropertySheet& sheet, TDialog& page) {
            page.UserSetText(c.id, c.text);
            // A refused OK returns false and leaves the sheet open, so the user can correct the
            // text. The script ends there, and the run counts as not accepted.
            EXPECT_FALSE(sheet.PressOk());
            EXPECT_FALSE(sheet.IsEnded());
        })) << c.text;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.text;
        EXPECT_DOUBLE_EQ(model.Joints.At(2).Position.x, 4.0);
        EXPECT_EQ(model.Members.At(1).Label, "");
        EXPECT_EQ(model.DesignMembers.At(2).Name, "");
    }
    // A 31-letter name is a design member's.
    EXPECT_TRUE(RunSheet(2, [&](TPropertySheet& sheet, TDialog& page) {
        page.UserSetText(Label, std::string(31, 'a'));
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(model.DesignMembers.At(2).Name, std::string(31, 'a'));
}

// The stored values carry digits that could be lost in a field's text. Exact comparison therefore
// shows that OK does not read untouched fields back into the model. The first run changes fields
// and cancels; the second changes only the label.
TEST_F(MemberSheet, CancelAndUntouchedFieldsLeaveTheModelExact) {
    model.SetJointPosition(2, {4.0000004, 0.0000003, 0});
    model.Members.At(1).RollAngle = 0.12345678901;
    EXPECT_FALSE(RunSheet(-1, [&](TPropertySheet& sheet, TDialog& page) {
        page.UserSetText(Length, "7");
        page.UserSetText(Orientation, "45");
        sheet.PressCancel();
    }));
    EXPECT_TRUE(RunSheet(-1, [&](TPropertySheet& sheet, TDialog& page) {
        page.UserSetText(Label, "Beam");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(model.Joints.At(2).Position.x, 4.0000004);
    EXPECT_EQ(model.Joints.At(2).Position.y, 0.0000003);
    EXPECT_EQ(model.Members.At(1).RollAngle, 0.12345678901);
    EXPECT_EQ(model.Members.At(1).Label, "Beam");
}

// A second page that shows the shared record, as the design pages do.
class SharedPage : public TMemberSheetPage {
public:
    using TMemberSheetPage::TMemberSheetPage;
    // Copies the length from the shared record each time the page is reloaded; together with
    // OnInitDialog this covers both the first showing and later returns.
    void ReloadPage() override { shownLength = data_.length; }
    bool OnInitDialog() override {
        shownLength = data_.length;
        return TMemberSheetPage::OnInitDialog();
    }
    double shownLength = 0.0;
};

TEST_F(MemberSheet, PagesShareWhatTheOthersStored) {
    TMemberSheetData data(model, sections, -1, kNumbers);
    TMemberSheet sheet(data);
    SharedPage second(kTemplate, data);
    // An empty setup adds the Member page alone, so the page added next is number 2.
    sheet.AddPages({});
    sheet.AddPage(&second);
    QueueSheet([&](TPropertySheet& s) {
        s.GetPage(1)->UserSetText(Length, "6");
        // Changing pages makes the first page store its typed length in the shared record before
        // the second page reads it. The model itself is written only at OK.
        EXPECT_TRUE(s.SetActivePage(2));
        EXPECT_TRUE(data.changed);
        EXPECT_DOUBLE_EQ(second.shownLength, LengthFromUser(6.0));
        EXPECT_TRUE(s.SetActivePage(1));
        // On the way back the field is filled from the shared record, so it shows the stored
        // length in the sheet's own number format.
        EXPECT_EQ(s.GetPage(1)->Item(Length).GetText(), FormatLength(LengthFromUser(6.0), kNumbers));
        EXPECT_TRUE(s.PressOk());
    });
    EXPECT_TRUE(sheet.RunModal());
    // Member 1 lies along x from the origin, so its new length is simply the x of joint 2.
    EXPECT_NEAR(model.Joints.At(2).Position.x, LengthFromUser(6.0), 1e-9);
}

TEST_F(MemberSheet, ASetSheetActsOnEveryMarkedEntry) {
    MakeDesignMembers();
    // Members 3 and 4 both belong to design member 2, so the walk below must list that entry once
    // and not twice. Member 1 is marked last but decides the opening entry, as the lowest number.
    TSelectionEdit(model).AddMemberToSet(3, 1);
    TSelectionEdit(model).AddMemberToSet(4, 1);
    TSelectionEdit(model).AddMemberToSet(1, 1);
    TMemberSheetData data(model, sections, 1, false, kNumbers);
    EXPECT_EQ(data.entry, 1) << "the entry of the lowest marked member";
    TMemberSheetPage page(kTemplate, data);
    std::vector<int> entries;
    for (int e = page.FirstEntry(); page.IsValidEntry(e); e = page.NextEntry(e)) entries.push_back(e);
    EXPECT_EQ(entries, (std::vector<int>{1, 2})) << "design member 1 counts with one member marked";
    TSelectionEdit(model).ClearSet(1);
    // The page looks at the marks in the model on each call: the same page object gives 0 as soon
    // as the set is cleared.
    EXPECT_EQ(page.FirstEntry(), 0);
    EXPECT_FALSE(TMemberSheetData(model, sections, 2, kNumbers).IsSingleMember());
    EXPECT_TRUE(TMemberSheetData(model, sections, -1, kNumbers).IsSingleMember())
        << "a member of a design member is one member as an entry of its own";
}

}  // namespace
}  // namespace bw
