/*
 * Declares the message functions and the numbers they share with their callers. A style is built
 * from a button set, an icon and a default button, and ShowMessage() takes it apart again. The
 * TTextId overloads only unpack list and item and call the function with two ints, so behaviour is
 * changed there alone.
 */
#pragma once
// Message boxes named by string list and item, with the usual style values.
#include <string>

#include "resources/TextId.h"

namespace bw {

// Style values, combined by OR.
constexpr int MB_OK = 0x0;
// The button sets fill bits 0 to 3 and exclude each other: OR-ing two of them yields a different
// set, as 0x1 | 0x4 is 0x5, retry and cancel.
constexpr int MB_OKCANCEL = 0x1;
constexpr int MB_ABORTRETRYIGNORE = 0x2;
constexpr int MB_YESNOCANCEL = 0x3;
constexpr int MB_YESNO = 0x4;
constexpr int MB_RETRYCANCEL = 0x5;
// The icons fill bits 4 to 7 and are numbers too: 0x10 | 0x20 is 0x30, the exclamation mark.
constexpr int MB_ICONHAND = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONEXCLAMATION = 0x30;
constexpr int MB_ICONASTERISK = 0x40;
// With neither of these the first button is the default.
constexpr int MB_DEFBUTTON2 = 0x100;
constexpr int MB_DEFBUTTON3 = 0x200;

// Results.
constexpr int IDOK = 1;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Returns the ID of the button pressed, 1 to 7, or 0 for any other answer.
int ShowMessage(const std::string& text, int buttons, int icon);
int MessageById(int list, int item, int buttons, int icon);
inline int MessageById(TTextId text, int buttons, int icon) { return MessageById(text.list, text.item, buttons, icon); }
int MessageWithArgs(const std::string& text, const std::string& a0, const std::string& a1,
                    const std::string& a2, const std::string& a3, int buttons, int icon);
int MessageByIdWithArgs(int list, int item, const std::string& a0, const std::string& a1,
                        const std::string& a2, const std::string& a3, int buttons, int icon);
inline int MessageByIdWithArgs(TTextId text, const std::string& a0, const std::string& a1, const std::string& a2,
                               const std::string& a3, int buttons, int icon) {
    return MessageByIdWithArgs(text.list, text.item, a0, a1, a2, a3, buttons, icon);
}
// True only for Yes.
bool AskYesNoById(int list, int item);
inline bool AskYesNoById(TTextId text) { return AskYesNoById(text.list, text.item); }
void WarnById(int list, int item);
inline void WarnById(TTextId text) { WarnById(text.list, text.item); }
// Arguments left out are passed as empty texts.
int WarnWithArgs(const std::string& text, const std::string& a0 = {}, const std::string& a1 = {},
                 const std::string& a2 = {}, const std::string& a3 = {});
void WarnByIdWithArgs(int list, int item, const std::string& a0 = {}, const std::string& a1 = {},
                      const std::string& a2 = {}, const std::string& a3 = {});
inline void WarnByIdWithArgs(TTextId text, const std::string& a0 = {}, const std::string& a1 = {},
                             const std::string& a2 = {}, const std::string& a3 = {}) {
    WarnByIdWithArgs(text.list, text.item, a0, a1, a2, a3);
}
// Asks "<text>. Continue ?".
bool ConfirmContinue(const std::string& text);
bool ConfirmContinueById(int list, int item);
inline bool ConfirmContinueById(TTextId text) { return ConfirmContinueById(text.list, text.item); }

}  // namespace bw
