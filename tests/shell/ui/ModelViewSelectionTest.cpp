// The model view's selection, on the shared view over a portal frame: what the window has
// selected, the click and the drag that select, the picks, and the Select commands.
#include <gtest/gtest.h>

#include "controls/TrackerInput.h"
#include "graphics/ClipBox.h"
#include "model/records/ModelSelection.h"
#include "platform/KeyState.h"
#include "resources/CommandIds.h"
#include "tests/document/DocumentRecorders.h"
#include "tests/shell/ui/ModelViewFixture.h"

namespace bw {
namespace {

using ModelViewSelection = test::ModelViewFixture;

TEST_F(ModelViewSelection, TheSelectionTestsReadThisWindowsCounts) {
    auto view = Make(kLoadWindow);
    TFrameModel& model = document.Model();
    EXPECT_FALSE(view->Selection().AnythingSelected());
    TSelectionEdit(model).AddJointToSet(1, kFrameWindow);
    EXPECT_FALSE(view->Selection().JointsSelected()) << "another window's selection";
    TSelectionEdit(model).AddJointToSet(2, kLoadWindow);
    EXPECT_TRUE(view->Selection().JointsSelected());
    EXPECT_TRUE(view->Selection().OneJointSelected());
    EXPECT_TRUE(view->Selection().AnythingSelected());
    EXPECT_FALSE(view->Selection().MembersSelected());
    TSelectionEdit(model).AddMemberToSet(1, kLoadWindow);
    TSelectionEdit(model).AddMemberToSet(2, kLoadWindow);
    EXPECT_TRUE(view->Selection().MembersSelected());
    EXPECT_FALSE(view->Selection().OneMemberSelected());
    EXPECT_FALSE(view->Selection().OneJointSelected()) << "a member brings its end joints";
    EXPECT_FALSE(view->Selection().SpringMembersSelected());
    EXPECT_FALSE(view->Selection().OneSpringMemberSelected());
}

TEST_F(ModelViewSelection, AClickSelectsTheJointUnderItAndADragTheMembersInside) {
    THeadlessTrackerInput gestures;
    const plat::ScopedService<TTrackerInput> gestureScope(gestures);
    auto view = Make(kFrameWindow);
    // The ordinary mouse mode comes with the first deactivation.
    view->Deactivate();
    ASSERT_EQ(view->State()->MouseMode(), kMouseNormal);
    view->UpdateJointScreenPositions();
    const TScreenPoint j2 = view->Points().JointPositionInView(2, kFrontView);
    const TScreenPoint j3 = view->Points().JointPositionInView(3, kFrontView);
    // Off both members at the joint: the background, then the joint's highlight.
    const auto pixel = [&] { return view->grab().toImage().pixelColor(j2.x - 2, j2.y - 2); };
    const QColor background = pixel();

    TPickResult picked;
    EXPECT_TRUE(view->Selection().PickItem(j2.x + 1, j2.y, picked, 2, kDesignSingleMembers));
    EXPECT_EQ(picked.kind, kPickJoint);
    EXPECT_EQ(picked.number, 2);

    TFrameModel& model = document.Model();
    view->LeftButtonDown(j2.x + 1, j2.y, 0, false);
    EXPECT_TRUE(TModelSelection(model).IsJointInSet(2, kFrameWindow));
    EXPECT_EQ(model.Joints.SetCounts[0], 1);
    EXPECT_EQ(model.Members.SetCounts[0], 0);
    QApplication::processEvents();
    EXPECT_NE(pixel(), background) << "the joint is highlighted";

    // A rectangle round the beam catches it and its end joints, and nothing else.
    gestures.Queue(TTrackMessage::Kind::MouseMove, j3.x + 10, j3.y + 10, 1100);
    gestures.Queue(TTrackMessage::Kind::LeftUp, j3.x + 10, j3.y + 10, 1130);
    view->LeftButtonDown(j2.x - 10, j2.y - 10, 0, false);
    EXPECT_EQ(model.Members.SetCounts[0], 1);
    EXPECT_TRUE(TModelSelection(model).IsMemberInSet(2, kFrameWindow));
    EXPECT_EQ(model.Joints.SetCounts[0], 2);
    EXPECT_TRUE(TModelSelection(model).IsJointInSet(3, kFrameWindow));

    // In pan mode the press pans and selects nothing.
    EXPECT_TRUE(view->CommandNotify(cmd::ViewPan));
    view->LeftButtonDown(j2.x + 200, j2.y + 100, 0, false);
    EXPECT_TRUE(TModelSelection(model).IsMemberInSet(2, kFrameWindow));
}

TEST_F(ModelViewSelection, TheSelectCommandsSelectInTheirWindowAndThoseWithDialogsNeedThem) {
    auto view = Make(kLoadWindow);
    TFrameModel& model = document.Model();
    EXPECT_TRUE(view->CommandNotify(cmd::SelectAll));
    EXPECT_EQ(model.Members.SetCounts[kLoadWindow - 1], 3);
    EXPECT_EQ(model.Joints.SetCounts[kLoadWindow - 1], 4);
    EXPECT_EQ(model.Members.SetCounts[kFrameWindow - 1], 0);
    EXPECT_TRUE(view->CommandNotify(cmd::SelectHorizontal));
    EXPECT_EQ(model.Members.SetCounts[kLoadWindow - 1], 1) << "the beam alone";

    TCommandUI ui;
    ASSERT_TRUE(view->OnUpdateCommand(cmd::SelectJoint, ui));
    EXPECT_FALSE(ui.enabled) << "no dialog to ask for the number";
    std::vector<int> asked;
    view->Selection().SetSelectByDialog([&](int rule, bool add, int kind, const TMemberShown&) {
        asked = {rule, add ? 1 : 0, kind};
        TSelectionEdit(model).AddJointToSet(1, kind, true);
        return true;
    });
    ui = {};
    view->OnUpdateCommand(cmd::SelectJoint, ui);
    EXPECT_TRUE(ui.enabled);
    EXPECT_TRUE(view->CommandNotify(cmd::SelectJoint));
    EXPECT_EQ(asked, (std::vector<int>{kSelectJoint, 0, kLoadWindow}));
    EXPECT_TRUE(TModelSelection(model).IsJointInSet(1, kLoadWindow));

    // The tool commands' check marks follow the current tool.
    EXPECT_TRUE(view->CommandNotify(cmd::SelectLineTool));
    ui = {};
    view->OnUpdateCommand(cmd::SelectLineTool, ui);
    EXPECT_TRUE(ui.checked);
    ui = {};
    view->OnUpdateCommand(cmd::SelectRectangleTool, ui);
    EXPECT_FALSE(ui.checked);

    model.Initialise();
    ui = {};
    view->OnUpdateCommand(cmd::SelectAll, ui);
    EXPECT_FALSE(ui.enabled) << "an empty model";
}

TEST_F(ModelViewSelection, OnlyTheNormalModeSelectsAtAClick) {
    THeadlessTrackerInput gestures;
    const plat::ScopedService<TTrackerInput> gestureScope(gestures);
    auto view = Make(kFrameWindow);
    view->UpdateJointScreenPositions();
    const TScreenPoint j2 = view->Points().JointPositionInView(2, kFrontView);
    // The crosshair belongs to the add-member tool, which places rather than selects.
    view->State()->SetMouseMode(kMousePick);
    view->LeftButtonDown(j2.x, j2.y, 0, false);
    EXPECT_FALSE(TModelSelection(document.Model()).IsJointInSet(2, kFrameWindow));
    view->State()->SetMouseMode(kMouseNormal);
    view->LeftButtonDown(j2.x, j2.y, 0, false);
    EXPECT_TRUE(TModelSelection(document.Model()).IsJointInSet(2, kFrameWindow));
}

// The rules that ask for a number or a name: the installed dialog may offer only some,
// and one it refuses leaves the selection and the history as they were.
TEST_F(ModelViewSelection, ARefusedDialogSelectsNothingAndOnlyTheOfferedRulesAreEnabled) {
    auto view = Make(kFrameWindow);
    TFrameModel& model = document.Model();
    int asked = 0;
    view->Selection().SetSelectByDialog([&](int, bool, int, const TMemberShown&) {
        ++asked;
        return false;
    });
    view->Selection().SetRulesOffered([](int rule) { return rule == kSelectJoint; });
    struct Offer {
        int command;
        bool enabled;
    };
    for (const Offer o : {Offer{cmd::SelectJoint, true}, Offer{cmd::SelectMember, false},
                          Offer{cmd::SelectAll, true}, Offer{cmd::SelectHorizontal, true}}) {
        TCommandUI ui;
        ASSERT_TRUE(view->OnUpdateCommand(o.command, ui)) << o.command;
        EXPECT_EQ(ui.enabled, o.enabled) << o.command;
    }

    test::ChangeSpy spy;
    document.Subscribe(spy);
    EXPECT_TRUE(view->CommandNotify(cmd::SelectJoint));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(spy.heard, 0) << "no step, no notification";
    EXPECT_EQ(model.Joints.SetCounts[kFrameWindow - 1], 0);
    document.Unsubscribe(spy);
}

// The Frame window's clipping box governs every window: what a Select command catches
// outside it in another window leaves that window's set again.
TEST_F(ModelViewSelection, ASelectCommandKeepsOnlyWhatTheFrameWindowsClippingShows) {
    auto frame = Make(kFrameWindow);
    auto load = Make(kLoadWindow);
    TViewState& state = *frame->State();
    // The left-hand column inside the box, the right-hand one outside.
    SetViewModelBox(state, {6, -1, 6, -1, 1, -1}, false);
    state.SetClipFrameStyle(kClipFrameGray);
    frame->Points().SetAllViewsChanged();
    frame->UpdateJointScreenPositions();

    EXPECT_TRUE(load->CommandNotify(cmd::SelectAll));
    const TFrameModel& model = document.Model();
    EXPECT_TRUE(TModelSelection(model).IsJointInSet(1, kLoadWindow));
    EXPECT_TRUE(TModelSelection(model).IsJointInSet(2, kLoadWindow));
    EXPECT_FALSE(TModelSelection(model).IsJointInSet(3, kLoadWindow));
    EXPECT_FALSE(TModelSelection(model).IsJointInSet(4, kLoadWindow));
    EXPECT_TRUE(TModelSelection(model).IsMemberInSet(1, kLoadWindow));
    EXPECT_FALSE(TModelSelection(model).IsMemberInSet(3, kLoadWindow));
}

}  // namespace
}  // namespace bw
