#include "controls/ControlWindow.h"

#include "resources/dialogs/DialogIds.h"
#include "tests/controls/CommandRecorder.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

using ControlWindows = test::ControlsTest;
namespace ids = dlg::Analyse;

using Recorder = test::CommandRecorder;

TEST_F(ControlWindows, EnableAnswersWhetherTheControlWasEnabledBefore) {
    Recorder d;
    TButton button;
    ASSERT_TRUE(button.Attach(d, ids::Linear));
    EXPECT_NE(button.Enable(0), 0);
    EXPECT_EQ(button.Enable(0), 0);
    EXPECT_EQ(button.IsEnabled(), 0);
    EXPECT_FALSE(d.Item(ids::Linear).IsEnabled()) << "the dialog sees the same control";
    EXPECT_EQ(button.Enable(1), 0);
    EXPECT_EQ(button.IsEnabled(), 1);

    TStatic none;
    EXPECT_EQ(none.Enable(1), 0) << "without a control everything answers 0";
    EXPECT_EQ(none.IsVisible(), 0);
    EXPECT_EQ(none.GetText(), "");
    EXPECT_FALSE(none.Attach(d, 4711));
}

TEST_F(ControlWindows, MoveTakesTheCornersAndGetRectGivesThemBack) {
    Recorder d;
    TWnd window;
    window.Attach(d, ids::Modes);
    window.Move(10, 20, 110, 45);
    const TIntRect r = window.GetRect();
    EXPECT_EQ(r, (TIntRect{10, 20, 110, 45}));
    EXPECT_EQ(r.right - r.left, 100);
    EXPECT_EQ(r.bottom - r.top, 25);

    window.Show(0);
    EXPECT_EQ(window.IsVisible(), 0);
    window.SetText("12");
    EXPECT_EQ(d.Item(ids::Modes).GetText(), "12");
}

TEST_F(ControlWindows, ATakerGivesWayToTheNextAndOutlivingItsDialogIsSafe) {
    TCheckButton first, second;
    {
        Recorder d;
        first.Attach(d, ids::Linear);
        second.Attach(d, ids::Linear);
        EXPECT_FALSE(first.IsAttached());
        EXPECT_EQ(d.FindControl(ids::Linear)->window, &second);
        second.SetCheck(1);
        EXPECT_EQ(d.Item(ids::Linear).GetCheck(), 1);
    }
    EXPECT_FALSE(second.IsAttached()) << "the dialog went first";
    second.SetCheck(1);
    EXPECT_EQ(second.GetCheck(), 1);
    EXPECT_EQ(second.GetRect(), TIntRect{});
}

// CycleCheck from state 0, four clicks in a row.
struct CycleCase {
    const char* what;
    int control;
    bool threeState;
    std::vector<int> states;
};

TEST_F(ControlWindows, CycleCheckGoesThroughTheStatesOfTheButtonsKind) {
    const CycleCase cases[] = {
        {"check box", ids::Linear, false, {1, 0, 1, 0}},
        {"three-state check box", ids::Linear, true, {1, 2, 0, 1}},
        {"radio button", ids::Plane2D, false, {1, 0, 1, 0}},
        {"push button", kIdOk, false, {0, 0, 0, 0}},
        {"default push button", kIdOk, true, {0, 0, 0, 0}},
    };
    for (const CycleCase& c : cases) {
        Recorder d;
        TCheckButton button;
        button.Attach(d, c.control);
        button.SetThreeState(c.threeState);
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i) {
            button.CycleCheck();
            seen.push_back(button.GetCheck());
        }
        EXPECT_EQ(seen, c.states) << c.what;
    }
    Recorder d;
    TCheckButton odd;
    odd.Attach(d, ids::Linear);
    odd.SetCheck(5);
    EXPECT_EQ(odd.CycleCheck(), 0);
    EXPECT_EQ(odd.GetCheck(), 5) << "a state the button does not know is left alone";
}

TEST_F(ControlWindows, AButtonKindIsCheckableOnlyForCheckBoxesAndRadioButtons) {
    Recorder d;
    TCheckButton check, radio, push, loose;
    check.Attach(d, ids::Linear);
    radio.Attach(d, ids::Space3D);
    push.Attach(d, kIdOk);  // the default button
    EXPECT_EQ(check.ButtonKind(), 2);
    EXPECT_EQ(radio.ButtonKind(), 1);
    EXPECT_EQ(push.ButtonKind(), 0);
    EXPECT_EQ(loose.ButtonKind(), 0);
}

TEST_F(ControlWindows, ThreeStatesAreTheCheckBoxsOwnSetting) {
    Recorder d;
    TCheckButton box;
    box.Attach(d, ids::Linear);
    EXPECT_EQ(box.GetThreeState(), 0) << "an ordinary check box has two states";
    box.SetThreeState(1);
    EXPECT_NE(box.GetThreeState(), 0);
    std::vector<int> clicks;
    for (int i = 0; i < 3; ++i) {
        d.UserClick(ids::Linear);
        clicks.push_back(box.GetCheck());
    }
    EXPECT_EQ(clicks, (std::vector<int>{1, 2, 0}));
    box.SetThreeState(0);
    EXPECT_EQ(box.GetThreeState(), 0) << "switching back gives the two-state box again";
    d.UserClick(ids::Linear);
    d.UserClick(ids::Linear);
    EXPECT_EQ(box.GetCheck(), 0);
    EXPECT_EQ(d.commands, (std::vector<int>(5, ids::Linear)));
}

TEST_F(ControlWindows, CreateButtonAddsTheKindOfButtonAsked) {
    Recorder d;
    TCheckButton check, radio, push, again;
    ASSERT_EQ(check.CreateButton(2, {5, 5, 85, 25}, 1, d, "Extra", 5001), 1);
    const TControlState* made = d.FindControl(5001);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->kind, TControlKind::Check);
    EXPECT_EQ(made->text, "Extra");
    EXPECT_NE(check.GetThreeState(), 0) << "an automatic three-state box";
    EXPECT_EQ(check.GetRect(), (TIntRect{5, 5, 85, 25}));
    ASSERT_EQ(radio.CreateButton(1, {}, 0, d, "One", 5002), 1);
    EXPECT_EQ(d.FindControl(5002)->kind, TControlKind::Radio);
    ASSERT_EQ(push.CreateButton(7, {}, 0, d, "Go", 5003), 1);
    EXPECT_EQ(d.FindControl(5003)->kind, TControlKind::Button);
    EXPECT_EQ(again.CreateButton(2, {}, 0, d, "Twice", 5001), 0) << "the id is taken";
    EXPECT_FALSE(again.IsAttached());
}

TEST_F(ControlWindows, APressButtonSendsItsCommandAtThePress) {
    Recorder d;
    TPressButton press;
    press.Attach(d, kIdCancel);
    d.UserPress(kIdCancel);  // and released outside the button
    EXPECT_EQ(d.commands, std::vector<int>{kIdCancel});
    d.UserClick(kIdCancel);  // pressed and released on it: still one command
    EXPECT_EQ(d.commands, (std::vector<int>{kIdCancel, kIdCancel}));

    Recorder plain;
    plain.UserPress(kIdCancel);
    EXPECT_TRUE(plain.commands.empty()) << "an ordinary button waits for the click";
}

}  // namespace
}  // namespace bw
