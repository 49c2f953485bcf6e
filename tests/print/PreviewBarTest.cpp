// The preview bar's buttons: paging, zoom and the one/two pages button follow what the
// preview shows and what the printed window allows.
#include <gtest/gtest.h>

#include "print/PreviewBar.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {
namespace {

namespace Bar = dlg::PreviewBar;

TPreviewBarState Shown(int pages, int current, int zoom, int zoomOutPages, bool twoAllowed) {
    TPreviewBarState s;
    s.pageCount = pages;
    s.currentPage = current;
    s.zoom = zoom;
    s.zoomOutPages = zoomOutPages;
    s.targetAllowsTwoPages = twoAllowed;
    return s;
}

TEST(PreviewBar, PagingStopsAtTheJobsEnds) {
    struct Case {
        TPreviewBarState state;
        bool next, prev;
    } cases[] = {
        {Shown(1, 1, 0, 1, true), false, false},
        {Shown(3, 1, 0, 1, true), true, false},
        {Shown(3, 3, 0, 1, true), false, true},
        // Two pages side by side: pages 2 and 3 of 3 are the last ones.
        {Shown(3, 2, 0, 2, true), false, true},
        {Shown(4, 2, 0, 2, true), true, true},
        // Zoomed in one page shows, whatever the zoomed-out count.
        {Shown(3, 2, 1, 2, true), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state.pageCount << " pages from " << c.state.currentPage);
        EXPECT_EQ(PreviewButtonEnabled(c.state, Bar::NextPage), c.next);
        EXPECT_EQ(PreviewButtonEnabled(c.state, Bar::PrevPage), c.prev);
    }
}

TEST(PreviewBar, TheTwoPagesButtonNeedsTheWholePagesAndTheWindowsLeave) {
    struct Case {
        TPreviewBarState state;
        bool enabled;
        const char* text;
    } cases[] = {
        {Shown(5, 1, 0, 1, true), true, "&Two Page"},
        {Shown(1, 1, 0, 1, true), false, "&Two Page"},
        // Back to one page is offered even for a job of one page.
        {Shown(1, 1, 0, 2, true), true, "&One Page"},
        // A window that never shows two pages keeps the button off for any job.
        {Shown(50, 1, 0, 1, false), false, "&Two Page"},
        // Zoomed in: off, the text from the zoomed-out count.
        {Shown(5, 1, 1, 2, true), false, "&One Page"},
        {Shown(5, 1, 2, 1, true), false, "&Two Page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state.pageCount << " pages, zoom " << c.state.zoom);
        EXPECT_EQ(PreviewButtonEnabled(c.state, Bar::Pages), c.enabled);
        EXPECT_EQ(PagesButtonText(c.state), c.text);
    }
}

TEST(PreviewBar, ZoomHasThreeStepsAndTitlesAndColoursFollowTheWindow) {
    TPreviewBarState s = Shown(2, 1, 0, 1, true);
    EXPECT_TRUE(PreviewButtonEnabled(s, Bar::ZoomIn));
    EXPECT_FALSE(PreviewButtonEnabled(s, Bar::ZoomOut));
    s.zoom = TPreviewBarState::kMaxZoom;
    EXPECT_FALSE(PreviewButtonEnabled(s, Bar::ZoomIn));
    EXPECT_TRUE(PreviewButtonEnabled(s, Bar::ZoomOut));

    EXPECT_FALSE(PreviewButtonEnabled(s, Bar::Colours));
    EXPECT_FALSE(PreviewButtonEnabled(s, Bar::Titles));
    s.targetOffersColours = true;
    s.titlesEditable = true;
    EXPECT_TRUE(PreviewButtonEnabled(s, Bar::Colours));
    EXPECT_TRUE(PreviewButtonEnabled(s, Bar::Titles));
    EXPECT_TRUE(PreviewButtonEnabled(s, Bar::Print));
    EXPECT_TRUE(PreviewButtonEnabled(s, Bar::Close));
}

}  // namespace
}  // namespace bw
