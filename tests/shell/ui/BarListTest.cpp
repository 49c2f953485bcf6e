// The bars docked along a window's top: a bar that does not fit beside those before it
// starts a row of its own, goes back up when the window is wide enough again, and leaves
// a row the user made alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QToolBar>
#include <QWidget>

#include "resources/CommandIds.h"
#include "shell/ui/BarList.h"
#include "shell/ui/MenuManager.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

using test::AppFirst;

// The main window's Standard, Display and Selection bars.
constexpr int kBarResources[] = {128, 32011, 30820};

class BarListTest : public ::testing::Test, protected AppFirst {
protected:
    BarListTest() {
        main.setCentralWidget(new QWidget);
        for (const int resource : kBarResources) {
            int index = 0;
            EXPECT_TRUE(bars.CreateBar(index) && bars.LoadBar(index, resource));
        }
        main.show();
        Settle();
    }
    QToolBar& Bar(int index) const { return *bars.Bar(index); }
    int Wide(int index) const { return Bar(index).sizeHint().width(); }
    // The window laid out at the width, and the rows wrapped after it.
    void WidthTo(int width) {
        main.resize(width, 300);
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }
    bool StartsRow(int index) const { return main.toolBarBreak(&Bar(index)); }

    TCommandRouter router{[] { return std::vector<TCommandTarget*>{}; }};
    TMenuManager menus{router};
    QMainWindow main;
    TBarList bars{&main, menus, cmd::MainBarToggleFirst, cmd::MainBarToggleLast};
};

TEST_F(BarListTest, ABarThatDoesNotFitStartsARowAndGoesBackUpWhenThereIsRoom) {
    // Some room to spare for the gaps between the bars.
    const int all = Wide(1) + Wide(2) + Wide(3) + 60;
    WidthTo(all);
    EXPECT_FALSE(StartsRow(2));
    EXPECT_FALSE(StartsRow(3));
    EXPECT_EQ(Bar(3).y(), Bar(1).y()) << "one row";

    WidthTo(Wide(1) + Wide(2) + 40);
    EXPECT_FALSE(StartsRow(2));
    EXPECT_TRUE(StartsRow(3)) << "the third no longer fits beside the first two";
    EXPECT_GT(Bar(3).y(), Bar(1).y());
    EXPECT_GE(Bar(3).width(), Wide(3)) << "shown whole in its row";

    WidthTo(all);
    EXPECT_FALSE(StartsRow(3)) << "back beside the others";
    EXPECT_EQ(Bar(3).y(), Bar(1).y());
}

TEST_F(BarListTest, ARowTheUserMadeStaysAndASavedLayoutKeepsOnlyThatRow) {
    const int all = Wide(1) + Wide(2) + Wide(3) + 60;
    WidthTo(all);
    main.insertToolBarBreak(&Bar(2));
    Settle();
    WidthTo(all + 10);
    EXPECT_TRUE(StartsRow(2)) << "the user's row, though there is room above";

    // The second row holds the second and third bars until the third no longer fits there.
    WidthTo(Wide(2) + Wide(3) / 2 + 10);
    ASSERT_TRUE(StartsRow(3));
    bars.UnwrapRows();
    EXPECT_FALSE(StartsRow(3)) << "the row begun for want of room is joined again";
    EXPECT_TRUE(StartsRow(2)) << "the user's row stays";
}

}  // namespace
}  // namespace bw
