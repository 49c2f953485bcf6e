/*
 * Derives button states and the pages button's text from the state passed in alone, so the answers
 * hold only until that state changes.
 */
#include "print/PreviewBar.h"

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
}

bool PreviewButtonEnabled(const TPreviewBarState& state, int id) {
    namespace Bar = dlg::PreviewBar;
    // With two pages shown from page 3 of 4, the last visible page is 3 + 2 - 1 = 4, and NextPage
    // is disabled.
    const int shown = state.zoom == 0 ? state.zoomOutPages : 1;
    switch (id) {
        case Bar::NextPage: return state.currentPage + shown - 1 < state.pageCount;
        case Bar::PrevPage: return state.currentPage > 1;
        case Bar::Pages:
            // Two pages already shown keep the button enabled even for a one-page job, so the user
            // can go back.
            return state.zoom == 0 && (state.pageCount > 1 || state.TwoPagesShown()) && state.targetAllowsTwoPages;
        case Bar::ZoomIn: return state.zoom < TPreviewBarState::kMaxZoom;
        case Bar::ZoomOut: return state.zoom > 0;
        case Bar::Titles: return state.titlesEditable;
        case Bar::Colours: return state.targetOffersColours;
        default: return true;
    }
}

std::string PagesButtonText(const TPreviewBarState& state) {
    return GetStrMenuText(state.zoomOutPages == 1 ? texts::PreviewTexts::TwoPage : texts::PreviewTexts::OnePage);
}

}  // namespace bw
