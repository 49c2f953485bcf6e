/*
 * Passes pane texts to whichever panes are installed, carrying the trailing "*" over from the old
 * text; with none installed the setters do nothing.
 */
#include "document/StatusBar.h"

namespace bw {

namespace {
TStatusPanes* gPanes = nullptr;
}

// The pointer is borrowed: pass null before the panes are destroyed, or later calls reach a dead
// object.
void SetStatusPanes(TStatusPanes* panes) { gPanes = panes; }
TStatusPanes* CurrentStatusPanes() { return gPanes; }

std::string TextKeepingModifiedMark(const std::string& oldText, const std::string& text) {
    // Old "a*" with new "b" gives "b*"; an unmarked old text returns the new one untouched.
    const bool marked = !oldText.empty() && oldText.back() == '*';
    return marked ? TextWithModifiedMark(text, true) : text;
}

std::string TextWithModifiedMark(const std::string& text, bool modified) {
    // Only a trailing mark counts: a file name may hold a '*' of its own.
    const bool marked = !text.empty() && text.back() == '*';
    if (modified) return marked ? text : text + "*";
    return marked ? text.substr(0, text.size() - 1) : text;
}

void SetStatusBarText(int pane, const std::string& text) {
    if (gPanes) gPanes->SetPaneText(pane, TextKeepingModifiedMark(gPanes->PaneText(pane), text));
}

void SetStatusBarModified(int pane, bool modified) {
    if (gPanes) gPanes->SetPaneText(pane, TextWithModifiedMark(gPanes->PaneText(pane), modified));
}

}  // namespace bw
