// The Frame window's view offscreen over a portal frame: its three bars in their frame with
// the section choice on the Member bar, the choice following the selection, the keys that
// clear the selection and drop the results, the member tip with its section, and the
// window's own commands before the model view's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QToolBar>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "graphics/SymbolList.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "results/ResultsStore.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/FrameView.h"
#include "shell/ui/MenuManager.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/shell/ui/ViewTestFrames.h"
#include "tests/support/EditingTest.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"
#include "tools/sections/RecentSections.h"
#include "views/ViewList.h"

namespace bw {
namespace {

// Drives the Frame window's view through its public commands, keys and tool bars and checks what
// reaches the document and the bars. The constructor builds a portal whose three members share
// section {1, 1}. A test then calls Make, which puts the view in a child frame, and CreateToolBars
// when it needs the bars. The helpers read those bars back through the view's frame, so they work
// only after both calls. Members are destroyed in reverse order of declaration, so the frame goes
// before the menus, commands, window state and document declared above it.
class FrameViews : public test::EditingTest<test::ControlsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    FrameViews() : settings_(folder_.File("settings.conf")) {
        // Asked for before the constructor touches the document and long before Make creates a
        // widget, because Qt widgets need an application object.
        test::TestApp();
        // The sections must be in the table before the members below refer to them by {1, 1}. The
        // second one, {1, 2}, is the alternative that the section choice test offers.
        test::AddNamedSections(document.Sections(), 1, 2);
        TFrameModel& model = document.Model();
        model.Initialise();
        test::AddViewTestPortal(model);
        for (int m = 1; m <= 3; ++m) model.Members.At(m).Section = {1, 1};
    }
    // The body of a destructor runs before the members go, so the application-wide list is emptied
    // while the frame, window state and document still exist. The next test then starts with an
    // empty list.
    ~FrameViews() override { ApplicationViewList().Clear(); }

    BWFrameView& Make() {
        view_ = new BWFrameView("Settings\\Frame Window", document, windows, geometry_, generate_);
        // The symbols are handed over before the view is shown, so they are in place for its first
        // paint. The painter gets a pointer to the fixture's list, which must therefore stay alive
        // as long as the view draws.
        view_->Painter().SetSymbols(&symbols_);
        frame_ = test::ShowInChildFrame(view_, "Frame", menus_, 700, 400);
        return *view_;
    }
    // Bars are numbered from 1: Generate is 1, Member 2 and Joint 3. The cast result is not
    // checked, so the view has to sit in a child frame already.
    QToolBar* Bar(int index) { return dynamic_cast<TChildFrame*>(view_->Frame())->Bars().Bar(index); }
    // Turns a bar into a list of numbers that can be compared in one step, order included: a
    // command gives its id, a separator 0 and the section choice -1.
    static QList<int> Buttons(QToolBar* bar) {
        QList<int> buttons;
        for (const QAction* action : bar->actions()) {
            // widgetForAction takes a pointer to a non-const action, hence the const_cast; the
            // action itself is not altered. The combo box is looked for first, so that it gets its
            // own mark instead of whatever command its action carries.
            if (qobject_cast<QComboBox*>(bar->widgetForAction(const_cast<QAction*>(action)))) {
                buttons << -1;  // the section choice
                continue;
            }
            buttons << (action->isSeparator() ? 0 : CommandOf(action));
        }
        return buttons;
    }
    // Null when the Member bar holds no combo box, so the tests assert on it before use.
    QComboBox* SectionChoice() { return Bar(2)->findChild<QComboBox*>(); }

    TModelDocument document;
    TWindowState windows{document};

private:
    test::SettingsFolder folder_;
    ScopedSettingsFile settings_;
    TSymbolList symbols_;
    TGeometryCommands geometry_{document};
    TGenerateCommands generate_{document};
    TCommandRouter router_{[] { return std::vector<TCommandTarget*>{}; }};
    TMenuManager menus_{router_};
    BWFrameView* view_ = nullptr;
    std::unique_ptr<TChildFrame> frame_;
};

TEST_F(FrameViews, TheThreeBarsWithTheirButtonsDockingAndTheSectionChoice) {
    BWFrameView& view = Make();
    // The result 1 means success and is not a count: three bars are there afterwards.
    ASSERT_EQ(view.CreateToolBars(), 1);
    ASSERT_EQ(dynamic_cast<TChildFrame*>(view.Frame())->Bars().GetCount(), 3);
    const char* titles[] = {"Generate", "Member", "Joint"};
    // Bars count from 1 and the array from 0, so bar 2 is compared with titles[1], "Member".
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Bar(i)->windowTitle().toStdString(), titles[i - 1]);
    EXPECT_EQ(Buttons(Bar(1)),
              (QList<int>{cmd::GenerateBeam, cmd::GenerateArc, cmd::GeneratePortal, cmd::GenerateFrame, 0,
                          cmd::ClipToggle, cmd::MaskToggle}));
    EXPECT_EQ(Buttons(Bar(2)), (QList<int>{cmd::AddMember, cmd::AddConnectedMembers, cmd::DeleteMember,
                                           cmd::SubdivideMember, 0, -1, cmd::SectionType, 0, cmd::PinnedEnds,
                                           cmd::RigidEnds, 0, cmd::RotateSection90, 0, cmd::GridLock}));
    EXPECT_EQ(Buttons(Bar(3)), (QList<int>{cmd::FixedRestraint, cmd::PinnedRestraint, cmd::NoRestraint, 0,
                                           cmd::RigidJoint, cmd::PinnedJoint, 0, cmd::JointSpringButton}));
    for (int i = 1; i <= 3; ++i) {
        for (const QAction* action : Bar(i)->actions()) {
            // Separators and actions without a command are passed over, since neither has to carry
            // an icon.
            if (!action->isSeparator() && CommandOf(action) != 0) {
                EXPECT_FALSE(action->icon().isNull()) << CommandOf(action);
            }
        }
    }
    // The main window that holds the bars is reached through a bar's parent, and it is the one to
    // ask where each bar is docked.
    auto* owner = qobject_cast<QMainWindow*>(Bar(1)->parentWidget());
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->toolBarArea(Bar(1)), Qt::TopToolBarArea);
    EXPECT_EQ(owner->toolBarArea(Bar(2)), Qt::TopToolBarArea);
    EXPECT_EQ(owner->toolBarArea(Bar(3)), Qt::LeftToolBarArea);
    // The Member bar may dock only at the top or the bottom, not at the sides.
    EXPECT_EQ(Bar(2)->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    ASSERT_NE(SectionChoice(), nullptr);
    EXPECT_EQ(SectionChoice()->width(), 150);
}

TEST_F(FrameViews, TheSectionChoiceFollowsTheSelection) {
    Make().CreateToolBars();
    QComboBox* choice = SectionChoice();
    ASSERT_NE(choice, nullptr);
    // The choice is disabled as long as no member is selected, even though all members have a
    // section.
    EXPECT_FALSE(choice->isEnabled()) << "nothing selected";
    // Puts {1, 2} among the recent sections before the selection changes, so the list filled for
    // the new selection already contains it.
    document.RecentSections().Push({1, 2});
    {
        // The inner braces matter: the step ends at the closing brace, and the choice is looked at
        // only after that. MarkChanged names the selection as what changed within the step.
        TModelDocument::TEditStep step(document);
        TSelectionEdit(document.Model()).AddMemberToSet(2, 1);
        document.MarkChanged(Change::Selection);
    }
    EXPECT_TRUE(choice->isEnabled());
    // One recent section, the member's own section and the library entry make three. Had the
    // member's own section been the recent one, it would not have needed appending.
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(0), "S12");
    EXPECT_EQ(choice->itemText(1), "S11");
    EXPECT_EQ(choice->itemText(2), "Sections Library...");
    EXPECT_EQ(choice->currentIndex(), 1) << "the member's own section, appended";
    // Choosing the recent section gives it to the member.
    choice->activated(0);
    // Only the selected member 2 moves from section 1 to section 2. Member 1 has the same old
    // section and must keep it.
    EXPECT_EQ(document.Model().Members.At(2).Section.section, 2);
    EXPECT_EQ(document.Model().Members.At(1).Section.section, 1);
    // S12 is entry 0, so the choice moves from 1 to 0 once the member has that section.
    EXPECT_EQ(choice->currentIndex(), 0);
}

TEST_F(FrameViews, DeleteClearsTheSelectionF4DropsTheResultsAndTheMemberTipNamesItsSection) {
    BWFrameView& view = Make();
    // The tip is searched for a comma and the section's name, so the rest of its wording can
    // change without breaking the test.
    EXPECT_NE(view.MemberName(1, 0, 0, 0).find(", S11"), std::string::npos) << view.MemberName(1, 0, 0, 0);
    // An empty reference takes the section away; the tip then has no comma at all, not a comma
    // followed by nothing.
    document.Model().Members.At(1).Section = {};
    EXPECT_EQ(view.MemberName(1, 0, 0, 0).find(','), std::string::npos);
    TSelectionEdit(document.Model()).AddMemberToSet(3, 1);
    view.KeyDown(Qt::Key_Delete, false);
    EXPECT_EQ(document.Model().Members.Count(), 2);
    EXPECT_EQ(document.UndoStack().PendingDescription(), "Delete Items");
    // Deleting member 3 left two members, so number 2 is still valid. Backspace must take the
    // count from 2 to 1, just as Delete took it from 3 to 2.
    TSelectionEdit(document.Model()).AddMemberToSet(2, 1);
    view.KeyDown(Qt::Key_Backspace, false);
    EXPECT_EQ(document.Model().Members.Count(), 1);
    // F4 drops the results although the model stays as it is, and leaves the history alone.
    document.Results().SetFamilyPresent(ResultFamily::Static, 1);
    // Read after the results are marked present and just before the key, so a difference could
    // come only from F4 itself.
    const int history = document.UndoStack().Count();
    view.KeyDown(Qt::Key_F4, false);
    EXPECT_EQ(document.Results().IsFamilyPresent(ResultFamily::Static), 0);
    EXPECT_EQ(document.UndoStack().Count(), history);
    EXPECT_EQ(document.Model().Members.Count(), 1);
}

// The window answers its own commands before the model view's: the add tools show which
// is on, and Properties is the window's only while its selection has something to show;
// otherwise the command goes on along the route, to the Load window's Properties.
TEST_F(FrameViews, TheAddToolsShowWhichIsOnAndPropertiesAreTheWindowsOnlyWithSomethingToShow) {
    BWFrameView& view = Make();
    struct State {
        bool answered, enabled, checked;
        bool operator==(const State&) const = default;
    };
    const auto state = [&](int command) {
        // A fresh object for each query, so that a check mark left by one command cannot show up
        // in the answer for the next.
        TCommandUI ui;
        const bool answered = view.OnUpdateCommand(command, ui);
        return State{answered, ui.enabled, ui.checked};
    };
    EXPECT_TRUE(view.CommandNotify(cmd::AddConnectedMembers));
    EXPECT_TRUE(view.IsAdding());
    EXPECT_EQ(state(cmd::AddConnectedMembers), (State{true, true, true}));
    // The add tools exclude each other: with the connected tool on, the other two stay enabled but
    // unchecked.
    EXPECT_EQ(state(cmd::AddMember), (State{true, true, false}));
    EXPECT_EQ(state(cmd::AddSpringMember), (State{true, true, false}));
    view.KeyDown(Qt::Key_Escape, false);
    EXPECT_FALSE(view.IsAdding());
    EXPECT_EQ(state(cmd::AddConnectedMembers), (State{true, true, false}));

    EXPECT_FALSE(state(cmd::LoadProperties).answered) << "nothing selected";
    // The command and its update must agree: an update left unanswered goes with a command that
    // returns false and so can travel on.
    EXPECT_FALSE(view.CommandNotify(cmd::LoadProperties));
    TSelectionEdit(document.Model()).AddJointToSet(1, 1);
    EXPECT_EQ(state(cmd::LoadProperties), (State{true, true, false})) << "one joint alone";
    // The second joint is added to the first, so the same selection goes from one joint, which is
    // answered, to two, which are not.
    TSelectionEdit(document.Model()).AddJointToSet(2, 1);
    EXPECT_FALSE(state(cmd::LoadProperties).answered) << "two joints";
}

}  // namespace
}  // namespace bw
