#pragma once
// Headless implementations of the platform interfaces: they record what the
// program asked and answer from a script, so tests can see what a user would.
#include <deque>
#include <set>
#include <vector>

#include "platform/KeyState.h"
#include "platform/MessageBox.h"

namespace plat {

class HeadlessMessageBoxes : public MessageBoxes {
public:
    Answer Show(const MessageRequest& request) override;

    // Answers given in turn; when none is left a box takes its default button.
    void QueueAnswer(Answer answer) { answers_.push_back(answer); }
    const std::vector<MessageRequest>& Shown() const { return shown_; }
    void Clear() {
        shown_.clear();
        answers_.clear();
    }

private:
    std::vector<MessageRequest> shown_;
    std::deque<Answer> answers_;
};

class HeadlessKeyState : public KeyState {
public:
    bool IsDown(int keyCode) const override { return down_.count(keyCode) != 0; }
    void Press(int keyCode) { down_.insert(keyCode); }
    void Release(int keyCode) { down_.erase(keyCode); }

private:
    std::set<int> down_;
};

}  // namespace plat
