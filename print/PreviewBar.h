#pragma once
// The print preview's tool bar: which of its buttons can be pressed at a moment, and the
// text of the one/two pages button.
#include <string>

namespace bw {

struct TPreviewBarState {
    static constexpr int kMaxZoom = 2;  // 0 shows whole pages, 1 and 2 are closer looks

    int pageCount = 1;    // pages of the job
    int currentPage = 1;  // the first page shown
    int zoom = 0;
    // Pages side by side at zoom 0; kept while zoomed in, where one page shows.
    int zoomOutPages = 1;
    bool targetAllowsTwoPages = false;
    bool targetOffersColours = false;
    // The target has page titles and the program can edit them.
    bool titlesEditable = false;

    bool TwoPagesShown() const { return zoom == 0 && zoomOutPages == 2; }
};

// Whether button `id` of the preview bar is enabled; Print and Close always are.
bool PreviewButtonEnabled(const TPreviewBarState& state, int id);
// "&Two Page" while one page is shown (counting the zoomed-out pages), else "&One Page".
std::string PagesButtonText(const TPreviewBarState& state);

}  // namespace bw
