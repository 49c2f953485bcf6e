#pragma once
// The main frame's status bar as the program sees it: numbered text panes (pane 0
// the message line, pane 1 the model's title) and a progress control.
#include <string>

namespace bw {

class TStatusPanes {
public:
    virtual ~TStatusPanes() = default;
    virtual std::string PaneText(int pane) const = 0;
    // Shows the text and repaints the bar at once.
    virtual void SetPaneText(int pane, const std::string& text) = 0;
    // Shows the progress control with range 0..n at position 0, or hides it.
    virtual void ShowProgress(bool show, int range) = 0;
    virtual bool ProgressShown() const = 0;
    virtual void StepProgress(long n) = 0;
};

// The main frame's bar while it exists; none headless.
void SetStatusPanes(TStatusPanes* panes);
TStatusPanes* CurrentStatusPanes();

// The text of a pane with a trailing "*" kept when the old text had one.
std::string TextKeepingModifiedMark(const std::string& oldText, const std::string& text);
// "*" appended (flag set, when not already there) or the trailing "*" removed.
std::string TextWithModifiedMark(const std::string& text, bool modified);

void SetStatusBarText(int pane, const std::string& text);
void SetStatusBarModified(int pane, bool modified);

}  // namespace bw
