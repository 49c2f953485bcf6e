#include "model/file/FileMessages.h"

#include "core/strings/StringLists.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"

namespace bw {

void WarnModelText(int list, int item, const std::string& a0, const std::string& a1) {
    plat::ShowWarning(FormatStrMenuText(list, item, a0, a1));
}

}  // namespace bw

namespace bw {

void ShowLowMemoryWarning(int list, int item, bool advise) {
    std::string text = GetStrMenuText(texts::General::NotEnoughMemoryTo) + GetStrMenuText(list, item);
    if (advise) text += GetStrMenuText(texts::FrameTexts::LowMemoryAdvice);
    plat::ShowWarning(text);
}

}  // namespace bw
