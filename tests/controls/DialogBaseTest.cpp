#include "controls/Dialog.h"
#include "controls/Messages.h"
#include "controls/PropertySheet.h"
#include "graphics/RecordingContext.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

using test::ControlsTest;

// A small dialog on the Get Text template (static 707, edit 706, OK, Cancel).
class TextDialog : public TDialog {
public:
    TextDialog() : TDialog(705) {}
    void DoDataExchange(TDataExchange& dx) override {
        DDX_Text(dx, 706, name);
        DDX_Int(dx, 706, number, 1, 10);
    }
    std::string name;
    int number = 5;
};

using DialogBase = ControlsTest;

TEST_F(DialogBase, BuildsControlsFromItsTemplate) {
    TextDialog d;
    EXPECT_EQ(d.Caption(), "Get Text");
    ASSERT_NE(d.FindControl(706), nullptr);
    EXPECT_EQ(d.FindControl(706)->kind, TControlKind::Edit);
    EXPECT_EQ(d.Item(707).GetText(), "Text");
    EXPECT_EQ(d.Item(kIdOk).GetText(), "OK");
}

TEST_F(DialogBase, MissingControlIsHarmless) {
    TextDialog d;
    TControlProxy missing = d.Item(4711);
    missing.SetText("x");
    missing.Enable(false);
    missing.Show(false);
    missing.SetRect({1, 2, 3, 4});
    missing.SetFocus();
    EXPECT_EQ(missing.GetText(), "");
    EXPECT_EQ(missing.GetRect(), TIntRect{});
    EXPECT_FALSE(missing.IsEnabled());
    EXPECT_FALSE(missing.IsVisible());
    EXPECT_EQ(d.FocusedId(), 0);
    // The dialog's own controls were not touched.
    EXPECT_TRUE(d.Item(706).IsEnabled());
    EXPECT_TRUE(d.Item(706).IsVisible());
}

TEST_F(DialogBase, TwoProxiesInOneExpressionKeepTheirOwnControls) {
    TextDialog d;
    d.Item(706).SetText("typed");
    d.Item(707).SetText(d.Item(706).GetText());
    EXPECT_EQ(d.Item(707).GetText(), "typed");
    EXPECT_EQ(d.Item(706).GetText(), "typed");
    d.Item(706).SetText("other");
    EXPECT_EQ(d.Item(707).GetText(), "typed");
}

TEST_F(DialogBase, SetRectWithGetRectKeepsThePlaceAndSwapExchanges) {
    TextDialog d;
    d.Item(706).SetRect({10, 20, 110, 40});
    d.Item(707).SetRect({10, 0, 60, 15});
    d.Item(706).SetRect(d.Item(706).GetRect());
    EXPECT_EQ(d.Item(706).GetRect(), (TIntRect{10, 20, 110, 40}));
    d.SwapControlRects(706, 707);
    EXPECT_EQ(d.Item(706).GetRect(), (TIntRect{10, 0, 60, 15}));
    d.OffsetControl(706, 5, -1);
    EXPECT_EQ(d.Item(706).GetRect(), (TIntRect{15, -1, 65, 14}));
}

TEST_F(DialogBase, RunModalIsTrueOnlyForOk) {
    TextDialog ok;
    hosts.QueueScript([](TDialog& d) {
        d.UserSetText(706, "7");
        d.UserOk();
    });
    EXPECT_TRUE(ok.RunModal());
    EXPECT_EQ(ok.number, 7);

    TextDialog cancelled;
    hosts.QueueScript([](TDialog& d) { d.UserCancel(); });
    EXPECT_FALSE(cancelled.RunModal());

    // A template that does not exist: creation fails, not accepted.
    TDialog none(9999);
    EXPECT_FALSE(none.RunModal());
    EXPECT_FALSE(none.Open());
}

TEST_F(DialogBase, FailedExchangeKeepsTheDialogOpenWithFocusOnTheControl) {
    TextDialog d;
    d.Open();
    d.UserSetText(706, "12");
    d.UserOk();
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(d.FocusedId(), 706);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Please enter an integer between 1 and 10.");
    d.UserSetText(706, "abc");
    d.UserOk();
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(d.number, 5);
}

TEST_F(DialogBase, RadioClickClearsTheOthersOfItsGroup) {
    TDialog d(701);  // Numerics template: radios 726 and 727 in one group
    d.UserClick(726);
    EXPECT_EQ(d.Item(726).GetCheck(), 1);
    d.UserClick(727);
    EXPECT_EQ(d.Item(726).GetCheck(), 0);
    EXPECT_EQ(d.Item(727).GetCheck(), 1);
    int which = -1;
    TDataExchange dx(d, true);
    DDX_Radio(dx, 726, which);
    EXPECT_EQ(which, 1);
}

TEST_F(DialogBase, DisabledOrHiddenButtonsDoNotAct) {
    TextDialog d;
    d.Open();
    d.Item(kIdOk).Enable(false);
    d.UserOk();
    EXPECT_FALSE(d.IsEnded());
    d.Item(kIdOk).Enable(true);
    d.Item(kIdOk).Show(false);
    d.UserOk();
    EXPECT_FALSE(d.IsEnded());
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// A drawing window whose client area lies at (300, 200) on the screen.
class ContextAt : public TRecordingContext {
public:
    TIntPoint ClientToScreen(const TIntPoint& p) const override { return {p.x + 300, p.y + 200}; }
};

TEST_F(DialogBase, DialogsAndSheetsCentreOverTheWindowOfADrawingContext) {
    const ContextAt context;
    TextDialog d;
    EXPECT_FALSE(d.CentreRequest().has_value());
    d.CenterOn(context);
    EXPECT_EQ(d.CentreRequest(), (TIntRect{300, 200, 940, 680}));
    TPropertySheet sheet;
    CenterOnView(sheet, context);
    EXPECT_EQ(sheet.CentreRequest(), (TIntRect{300, 200, 940, 680}));
}

}  // namespace
}  // namespace bw
