#pragma once
// The message boxes of the model file and the merge: the text of a list item,
// with its placeholders filled, in an OK box with the exclamation icon.
#include <string>

#include "resources/TextId.h"

namespace bw {

void WarnModelText(int list, int item, const std::string& a0 = {}, const std::string& a1 = {});
inline void WarnModelText(TTextId text, const std::string& a0 = {}, const std::string& a1 = {}) {
    WarnModelText(text.list, text.item, a0, a1);
}

}  // namespace bw

namespace bw {

// "There is not enough memory to " followed by the reason (list, item), and with
// `advise` the advice to save and quit, in an OK box with the exclamation icon.
void ShowLowMemoryWarning(int list, int item, bool advise = false);
inline void ShowLowMemoryWarning(TTextId reason, bool advise = false) {
    ShowLowMemoryWarning(reason.list, reason.item, advise);
}

}  // namespace bw
