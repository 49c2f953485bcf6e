// The kit's window helpers: a grid window made and shown over a grid core, windows shown
// and hidden, and nothing without a window.
#include <gtest/gtest.h>

#include <QWidget>

#include "tables/grid/GridCore.h"
#include "tables/ui/BrowserGridWidget.h"
#include "tables/ui/WindowHelpers.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

TEST(WindowHelpers, CreateAndShowMakesAShownGridWindowOverTheCore) {
    test::TestApp();
    // The core outlives the window its parent deletes.
    TGridCore grid;
    QWidget parent;
    parent.show();
    TBrowserGridWidget* window = CreateAndShow(&grid, &parent, 1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(&window->Core(), &grid);
    EXPECT_EQ(window->parentWidget(), &parent);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(CreateAndShow(nullptr, &parent, 1), nullptr);
    EXPECT_EQ(CreateAndShow(&grid, nullptr, 1), nullptr);

    HideWindowIfAny(window);
    EXPECT_FALSE(window->isVisible());
    ShowWindowIfAny(window);
    EXPECT_TRUE(window->isVisible());
    ShowWindowIfAny(nullptr);
    HideWindowIfAny(nullptr);
}

}  // namespace
}  // namespace bw
