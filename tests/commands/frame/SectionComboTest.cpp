// The Member bar's section choice: what it lists for the Frame window's selection, what each
// item means, and the assignment of a recent section as one undoable edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/frame/SectionCombo.h"
#include "model/records/ModelSelection.h"
#include "sections/SectionLibrary.h"
#include "document/ModelDocument.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/document/DocumentRecorders.h"
#include "tests/support/EditingTest.h"
#include "tools/sections/RecentSections.h"

namespace bw {
namespace {

// Sections "S11".."S23" in two groups; three members, all of section S11.
class SectionCombo : public test::EditingTest<test::DialogsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    // Builds a one-bay frame: four joints at the corners of an outline 4 wide and 3 high, with
    // sections filled in before any test reads them.
    SectionCombo() {
        test::AddNamedSections(document.Sections(), 2, 3);
        TFrameModel& m = document.Model();
        m.Initialise();
        for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{0, 3, 0}, TPoint3D{4, 3, 0}, TPoint3D{4, 0, 0}})
            m.AddJoint(p);
        // Member m2 runs from joint m2 to the next, so 1-2 is a column, 2-3 the beam and 3-4 the
        // other column. {1, 1} is group 1, section 1, listed as "S11".
        for (int m2 = 1; m2 <= 3; ++m2) {
            m.AddMember(m2, m2 + 1);
            m.Members.At(m2).Section = {1, 1};
        }
        document.Subscribe(recorder);
    }
    // recorder is declared after document and is therefore destroyed before it. Unsubscribing
    // here, while both still exist, keeps the document from holding a listener that is gone.
    ~SectionCombo() override { document.Unsubscribe(recorder); }

    // Adds to set 1, the Frame window's selection, without clearing it first, so a second call
    // would widen the selection.
    void Select(std::initializer_list<int> members) {
        for (int m : members) TSelectionEdit(document.Model()).AddMemberToSet(m, 1);
    }
    // Recent sections, the first given standing first.
    void Recent(std::initializer_list<SectionRef> refs) {
        std::vector<SectionRef> all(refs);
        // Push puts its section at the front, so the list is pushed from its end: for {2, 1}, {1,
        // 1} the second goes in first and {2, 1} ends at position 1.
        for (auto it = all.rbegin(); it != all.rend(); ++it) document.RecentSections().Push(*it);
    }
    // Reads the model, library and recent list as they stand at the call, so a test sets these up
    // first. The call can also shorten the document's recent list, when an entry is no longer in
    // the library.
    TSectionComboFill Fill() {
        return FillSectionCombo(document.Model(), document.Sections(), document.RecentSections());
    }

    TModelDocument document;
    test::ChangeSpy recorder;
};

TEST_F(SectionCombo, ListsTheRecentSectionsThenTheLibraryAndSelectsTheCommonOne) {
    Recent({{2, 1}, {1, 1}});
    Select({1, 2});
    const TSectionComboFill fill = Fill();
    ASSERT_TRUE(fill.filled);
    EXPECT_EQ(fill.items, (std::vector<std::string>{"S21", "S11", "Sections Library..."}));
    // Positions count from 1: S11, which both members have, is the second recent section. It was
    // found there, so it is listed and not appended.
    EXPECT_EQ(fill.selected, 2);
    EXPECT_TRUE(fill.listed);
    EXPECT_FALSE(fill.appended);
}

TEST_F(SectionCombo, MembersOfTwoSectionsSelectNothing) {
    document.Model().Members.At(2).Section = {2, 3};
    Recent({{2, 3}, {1, 1}});
    Select({1, 2});
    const TSectionComboFill fill = Fill();
    EXPECT_EQ(fill.items.size(), 3u);
    // Members 1 and 2 now have S11 and S23. Both are in the list, yet there is no common section
    // to show, and 0 stands for no selection.
    EXPECT_EQ(fill.selected, 0);
    EXPECT_FALSE(fill.listed || fill.appended);
}

TEST_F(SectionCombo, ACommonSectionNotRecentIsAppendedBeforeTheLibrary) {
    Recent({{2, 1}});
    Select({3});
    const TSectionComboFill fill = Fill();
    EXPECT_EQ(fill.items, (std::vector<std::string>{"S21", "S11", "Sections Library..."}));
    EXPECT_EQ(fill.selected, 2);
    EXPECT_TRUE(fill.appended);
    // With one recent section, position 2 is the appended item. It names what the members already
    // have, so it must not be read as a recent section or as the library.
    EXPECT_EQ(SectionComboChoiceAt(2, 1, true), TSectionComboChoice::OwnSection) << "choosing it does nothing";
}

TEST_F(SectionCombo, NoMemberSelectedKeepsTheList) {
    Recent({{2, 1}});
    // With no member selected the fill reports that it did not run, which is different from a
    // filled list with nothing selected in it.
    EXPECT_FALSE(Fill().filled);
    // Members without a section: nothing to append, nothing selected.
    document.Model().Members.At(1).Section = {};
    Select({1});
    const TSectionComboFill fill = Fill();
    EXPECT_EQ(fill.items, (std::vector<std::string>{"S21", "Sections Library..."}));
    EXPECT_EQ(fill.selected, 0);
}

TEST_F(SectionCombo, ARecentSectionGoneFromTheLibraryIsDropped) {
    Recent({{2, 9}, {2, 1}});
    Select({1});
    EXPECT_EQ(Fill().items, (std::vector<std::string>{"S21", "S11", "Sections Library..."}));
    // Each group holds three sections, so {2, 9} names none. Fill() removes it from the document's
    // own list, not just from the items, and the appended S11 does not become a recent section.
    EXPECT_EQ(document.RecentSections().Count(), 1);
}

TEST_F(SectionCombo, EachItemsMeaning) {
    struct Case {
        int index, recent;
        bool appended;
        TSectionComboChoice choice;
    } cases[] = {
        {1, 2, false, TSectionComboChoice::RecentSection},  {2, 2, true, TSectionComboChoice::RecentSection},
        {3, 2, false, TSectionComboChoice::SectionsLibrary}, {3, 2, true, TSectionComboChoice::OwnSection},
        {4, 2, true, TSectionComboChoice::SectionsLibrary},  {1, 0, false, TSectionComboChoice::SectionsLibrary},
        {0, 2, false, TSectionComboChoice::None},            {5, 2, true, TSectionComboChoice::None},
    };
    // With two recent sections, 1 and 2 are recent. Position 3 is the library, or the members' own
    // section when one was appended, which moves the library to 4. Zero and anything past the
    // library mean nothing.
    for (const Case& c : cases)
        EXPECT_EQ(SectionComboChoiceAt(c.index, c.recent, c.appended), c.choice) << c.index << " " << c.appended;
}

TEST_F(SectionCombo, ARecentSectionGoesToTheSelectionAsOneUndoableStep) {
    Recent({{2, 2}, {1, 1}});
    Select({1, 3});
    recorder.heard = 0;
    ASSERT_TRUE(AssignRecentSection(document, 1));
    TFrameModel& m = document.Model();
    for (int member : {1, 3}) EXPECT_EQ(m.Members.At(member).Section.section, 2) << member;
    EXPECT_EQ(m.Members.At(2).Section.section, 1);
    // The finished edit is still the pending step here; undo takes it back from that state.
    EXPECT_EQ(document.UndoStack().PendingDescription(), "Section Type");
    ASSERT_EQ(recorder.heard, 1);
    EXPECT_TRUE(recorder.last.Has(Change::Attributes));
    ASSERT_TRUE(document.UndoEdit());
    EXPECT_EQ(m.Members.At(1).Section.section, 1);
}

TEST_F(SectionCombo, TheSectionTheMembersHaveChangesNothing) {
    Recent({{2, 2}, {1, 1}});
    Select({1, 2});
    recorder.heard = 0;
    const int history = document.UndoStack().Count();
    // Entry 2 is S11, which both members already have, so the call returns false and opens no
    // step.
    EXPECT_FALSE(AssignRecentSection(document, 2));
    EXPECT_EQ(document.UndoStack().Count(), history);
    EXPECT_FALSE(document.UndoStack().Pending());
    EXPECT_EQ(recorder.heard, 0);
    // The choice still moves S11 to the front, so the recent list is now S11, S22.
    EXPECT_EQ(document.RecentSections().At(1).group, 1) << "still the most recent now";
    // Out of range, or with steps: refused.
    EXPECT_FALSE(AssignRecentSection(document, 3));
    int n = 0;
    ASSERT_EQ(document.Steps().AddStep(n, document.Model()), 0);
    // After that reordering entry 2 is S22, which would be a real change for the members, so the
    // refusal here comes from the construction step.
    EXPECT_FALSE(AssignRecentSection(document, 2));
}

}  // namespace
}  // namespace bw
