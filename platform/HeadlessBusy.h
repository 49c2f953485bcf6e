#pragma once
// Headless busy input and status bar: a settable clock, scripted key presses and
// clicks, and a record of what was shown.
#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "platform/BusyInput.h"
#include "platform/StatusBar.h"

namespace plat {

class HeadlessBusyInput : public BusyInput {
public:
    int64_t SteadyMilliseconds() override;
    void BeginWaitCursor() override { ++waitCursorDepth; }
    void EndWaitCursor() override { --waitCursorDepth; }
    void RestoreWaitCursor() override { ++restores; }
    void ShowArrowCursor(bool now) override { arrowShown = true; arrowForced = now; }
    int TakeKeyDown() override;
    bool TakeLeftClick() override;
    void BusyEnded() override;

    // A manual clock: from the first call on, time moves only by Advance.
    void UseManualClock(int64_t start = 0) { manual_ = true; now_ = start; }
    void Advance(int64_t ms) { now_ += ms; }
    // Each reading of the manual clock moves it on by `ms` afterwards: a long operation's
    // time passing while it works.
    void AdvanceOnEveryReading(int64_t ms) { step_ = ms; }
    void PressKey(int key) { keys_.push_back(key); }
    void Click() { click_ = true; }

    int waitCursorDepth = 0;
    int restores = 0;
    int polls = 0;  // TakeKeyDown calls
    bool arrowShown = false;
    bool arrowForced = false;
    int busyEnds = 0;
    std::vector<int> keysTaken;

private:
    bool manual_ = false;
    int64_t now_ = 0;
    int64_t step_ = 0;
    std::deque<int> keys_;
    bool click_ = false;
};

class HeadlessStatusBar : public StatusBar {
public:
    std::string GetText() const override { return text_; }
    void SetText(const std::string& text) override {
        text_ = text;
        texts.push_back(text);
    }
    bool HasProgress() const override { return hasProgress; }
    void SetProgressPaneWidth(int pixels) override { paneWidth = pixels; }
    void ShowProgress(bool show) override { shown = show; }
    bool IsProgressShown() const override { return shown; }
    int ProgressClientWidth() const override { return clientWidth; }
    void SetProgressWindowPos(int pos) override { windowPositions.push_back(pos); }

    bool hasProgress = true;
    int paneWidth = 0;
    bool shown = false;
    int clientWidth = 200;
    std::vector<int> windowPositions;
    std::vector<std::string> texts;

private:
    std::string text_;
};

}  // namespace plat
