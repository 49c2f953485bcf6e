/*
 * Guards the array index: a selection outside 0..5 prints nothing.
 */
#include "controls/PrintTitles.h"

namespace bw {

std::string TPrintTitleItem::PrintedText() const {
    return selection >= 0 && selection <= 5 ? texts[static_cast<size_t>(selection)] : std::string();
}

}  // namespace bw
