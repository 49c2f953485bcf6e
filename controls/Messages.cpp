/*
 * Turns a Win32-style message box call into a platform request and its answer back into an ID
 * number. Every function ends in ShowMessage(): the ones with list and item fetch the text first,
 * and the ones with arguments then fill its placeholders. The Ask and Confirm functions reduce the
 * answer to whether it was Yes.
 */
#include "controls/Messages.h"

#include "core/strings/StringLists.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// The low four bits hold one number, not separate flags, so they are compared as a whole. An
// unlisted value gives a plain OK box.
plat::Buttons ButtonsOf(int style) {
    switch (style & 0xF) {
        case MB_OKCANCEL: return plat::Buttons::OkCancel;
        case MB_ABORTRETRYIGNORE: return plat::Buttons::AbortRetryIgnore;
        case MB_YESNOCANCEL: return plat::Buttons::YesNoCancel;
        case MB_YESNO: return plat::Buttons::YesNo;
        case MB_RETRYCANCEL: return plat::Buttons::RetryCancel;
        default: return plat::Buttons::Ok;
    }
}

plat::Icon IconOf(int style) {
    switch (style & 0xF0) {
        case MB_ICONHAND: return plat::Icon::Stop;
        case MB_ICONQUESTION: return plat::Icon::Question;
        case MB_ICONEXCLAMATION: return plat::Icon::Exclamation;
        case MB_ICONASTERISK: return plat::Icon::Information;
        default: return plat::Icon::None;
    }
}

}  // namespace

int ShowMessage(const std::string& text, int buttons, int icon) {
    // Both parameters are merged before decoding, so a flag may come in either. For example 0x124
    // gives YesNo (0x4), Question (0x20) and default button 2 (0x100).
    const int style = buttons | icon;
    plat::MessageRequest request;
    request.text = text;
    request.buttons = ButtonsOf(style);
    request.icon = IconOf(style);
    // Button 3 wins when both default flags are set.
    request.defaultButton = (style & MB_DEFBUTTON3) ? 3 : (style & MB_DEFBUTTON2) ? 2 : 1;
    const int answer = static_cast<int>(plat::ShowMessage(request));
    // Relies on the platform's answers having the same numbers as the ID constants. Anything
    // outside 1..7 becomes 0.
    return answer >= IDOK && answer <= IDNO ? answer : 0;
}

int MessageById(int list, int item, int buttons, int icon) {
    return ShowMessage(GetStrMenuText(list, item), buttons, icon);
}

int MessageWithArgs(const std::string& text, const std::string& a0, const std::string& a1,
                    const std::string& a2, const std::string& a3, int buttons, int icon) {
    // The placeholders are replaced in place, so the caller's text is copied first.
    std::string copy = text;
    SubstitutePlaceholders(copy, a0, a1, a2, a3);
    return ShowMessage(copy, buttons, icon);
}

int MessageByIdWithArgs(int list, int item, const std::string& a0, const std::string& a1,
                        const std::string& a2, const std::string& a3, int buttons, int icon) {
    return MessageWithArgs(GetStrMenuText(list, item), a0, a1, a2, a3, buttons, icon);
}

bool AskYesNoById(int list, int item) { return MessageById(list, item, MB_YESNO, MB_ICONQUESTION) == IDYES; }

void WarnById(int list, int item) { MessageById(list, item, MB_OK, MB_ICONEXCLAMATION); }

int WarnWithArgs(const std::string& text, const std::string& a0, const std::string& a1,
                 const std::string& a2, const std::string& a3) {
    return MessageWithArgs(text, a0, a1, a2, a3, MB_OK, MB_ICONEXCLAMATION);
}

void WarnByIdWithArgs(int list, int item, const std::string& a0, const std::string& a1,
                      const std::string& a2, const std::string& a3) {
    MessageByIdWithArgs(list, item, a0, a1, a2, a3, MB_OK, MB_ICONEXCLAMATION);
}

bool ConfirmContinue(const std::string& text) {
    // The text becomes the first argument of the stored question. Any answer other than Yes, 0
    // included, means do not continue.
    return MessageByIdWithArgs(texts::Confirm::Continue, text, {}, {}, {}, MB_YESNO, MB_ICONQUESTION) == IDYES;
}

bool ConfirmContinueById(int list, int item) { return ConfirmContinue(GetStrMenuText(list, item)); }

}  // namespace bw
