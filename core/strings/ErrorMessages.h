#pragma once
#include <string>

#include "resources/TextId.h"

namespace bw {

// The error box: OK button, exclamation icon; " Error ID: " and the number
// follow the text when the number is not 0.
void ShowErrorText(long number, const std::string& text);
// ShowErrorText with item of list (both taken as signed 16-bit values).
void ShowErrorMessage(long number, int list, int item);
inline void ShowErrorMessage(long number, TTextId text) { ShowErrorMessage(number, text.list, text.item); }

// The message ShowErrorText shows.
std::string ErrorBoxText(long number, const std::string& text);

}  // namespace bw
