#include "controls/UserControl.h"

#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "tests/controls/CommandRecorder.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

using UserControls = test::ControlsTest;
namespace ids = dlg::Analyse;

// Writes down what it sees, and what the dialog had seen by then.
class Preview : public TUserControl {
public:
    explicit Preview(const test::CommandRecorder& dialog) : dialog_(dialog) {}
    void Paint() override { painted.push_back(CurrentDrawContext()); }
    int OnMouseDown(int x, int y, int shift) override {
        seen.push_back({x, y, shift, int(dialog_.commands.size()), dialog_.FocusedId()});
        return handles;
    }
    int OnKey(int key, int systemKey, int) override {
        keys.push_back(key * 10 + systemKey);
        return 1;
    }
    void OnAttach() override { ++attaches; }

    struct Press {
        int x, y, shift, commandsBefore, focus;
    };
    std::vector<Press> seen;
    std::vector<TDrawTarget*> painted;
    std::vector<int> keys;
    int handles = 1, attaches = 0;

private:
    const test::CommandRecorder& dialog_;
};

TEST_F(UserControls, APressTakesTheFocusAndSendsTheCommandBeforeTheControlSeesIt) {
    test::CommandRecorder d;
    Preview preview(d);
    ASSERT_TRUE(preview.Attach(d, ids::Modes));
    EXPECT_EQ(preview.attaches, 1);
    EXPECT_FALSE(preview.MouseDown(3, 4, 0, false)) << "without a window it only sends the command";
    EXPECT_TRUE(preview.seen.empty());
    EXPECT_EQ(d.commands, std::vector<int>{ids::Modes});

    TRecordingContext dc({0, 0, 50, 40});
    preview.SetDrawContext(&dc);
    EXPECT_TRUE(preview.MouseDown(7, 9, kMouseShift | kMouseControl, false));
    ASSERT_EQ(preview.seen.size(), 1u);
    EXPECT_EQ(preview.seen[0].x, 7);
    EXPECT_EQ(preview.seen[0].y, 9);
    EXPECT_EQ(preview.seen[0].shift, 1);
    EXPECT_EQ(preview.seen[0].commandsBefore, 2) << "the dialog had the command first";
    EXPECT_EQ(preview.seen[0].focus, ids::Modes) << "and the control the focus";
    preview.handles = 0;
    EXPECT_FALSE(preview.MouseDown(1, 1, 0, false)) << "not handled: the window's own handling follows";

    EXPECT_TRUE(preview.KeyDown('A', true, 0));
    EXPECT_EQ(preview.keys, std::vector<int>{'A' * 10 + 1});

    preview.PaintControl();
    EXPECT_EQ(preview.painted, std::vector<TDrawTarget*>{&dc}) << "on its own context, made current";
    EXPECT_EQ(dc.passes, 1);
    EXPECT_EQ(CurrentDrawContext(), nullptr);
    EXPECT_EQ(preview.ClientRect(), (TIntRect{0, 0, 50, 40})) << "its window's client area";
}

TEST_F(UserControls, CreateAddsAUserControlToTheDialog) {
    test::CommandRecorder d;
    Preview made(d), again(d);
    ASSERT_EQ(made.Create(d, {10, 10, 60, 40}, 5100), 1);
    EXPECT_EQ(d.FindControl(5100)->kind, TControlKind::User);
    EXPECT_EQ(made.GetRect(), (TIntRect{10, 10, 60, 40}));
    EXPECT_EQ(made.ClientRect(), (TIntRect{0, 0, 50, 30}));
    EXPECT_EQ(again.Create(d, {}, 5100), 0);
}

}  // namespace
}  // namespace bw
