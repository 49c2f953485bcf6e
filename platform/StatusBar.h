#pragma once
// The main window's status bar as the progress services use it: the text of the
// first pane and a progress control whose window range is 0..2000.
#include <string>

#include "platform/Service.h"

namespace plat {

class StatusBar {
public:
    virtual ~StatusBar() = default;
    virtual std::string GetText() const = 0;
    // Shows the text in the first pane and repaints it at once.
    virtual void SetText(const std::string& text) = 0;
    // False when the status bar has no progress control.
    virtual bool HasProgress() const = 0;
    virtual void SetProgressPaneWidth(int pixels) = 0;
    virtual void ShowProgress(bool show) = 0;
    virtual bool IsProgressShown() const = 0;
    // Client width of the progress control in pixels.
    virtual int ProgressClientWidth() const = 0;
    // Position in the window range 0..2000.
    virtual void SetProgressWindowPos(int pos) = 0;
};

template <>
StatusBar& ServiceSlot<StatusBar>::Fallback();

inline StatusBar& CurrentStatusBar() { return ServiceSlot<StatusBar>::Get(); }

}  // namespace plat
