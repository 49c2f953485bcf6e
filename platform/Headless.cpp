#include "platform/Headless.h"

namespace plat {

Answer DefaultAnswer(const MessageRequest& request) {
    static constexpr Answer kOk[] = {Answer::Ok};
    static constexpr Answer kOkCancel[] = {Answer::Ok, Answer::Cancel};
    static constexpr Answer kYesNo[] = {Answer::Yes, Answer::No};
    static constexpr Answer kYesNoCancel[] = {Answer::Yes, Answer::No, Answer::Cancel};
    static constexpr Answer kRetryCancel[] = {Answer::Retry, Answer::Cancel};
    static constexpr Answer kAbortRetryIgnore[] = {Answer::Abort, Answer::Retry, Answer::Ignore};
    const Answer* row = kOk;
    int count = 1;
    switch (request.buttons) {
        case Buttons::Ok: row = kOk; count = 1; break;
        case Buttons::OkCancel: row = kOkCancel; count = 2; break;
        case Buttons::YesNo: row = kYesNo; count = 2; break;
        case Buttons::YesNoCancel: row = kYesNoCancel; count = 3; break;
        case Buttons::RetryCancel: row = kRetryCancel; count = 2; break;
        case Buttons::AbortRetryIgnore: row = kAbortRetryIgnore; count = 3; break;
    }
    const int at = request.defaultButton >= 1 && request.defaultButton <= count ? request.defaultButton : 1;
    return row[at - 1];
}

Answer HeadlessMessageBoxes::Show(const MessageRequest& request) {
    shown_.push_back(request);
    if (answers_.empty()) return DefaultAnswer(request);
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

template <>
MessageBoxes& ServiceSlot<MessageBoxes>::Fallback() {
    static HeadlessMessageBoxes headless;
    return headless;
}

template <>
KeyState& ServiceSlot<KeyState>::Fallback() {
    static HeadlessKeyState headless;
    return headless;
}

}  // namespace plat
