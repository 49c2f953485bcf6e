#include "platform/LocaleFormats.h"

namespace plat {

namespace {

std::string Formatted(const char* picture, const std::tm& local) {
    char buffer[128];
    const std::size_t length = std::strftime(buffer, sizeof buffer, picture, &local);
    return std::string(buffer, length);
}

// The number without its leading zero.
std::string Unpadded(const char* picture, const std::tm& local) {
    std::string text = Formatted(picture, local);
    if (text.size() > 1 && text[0] == '0') text.erase(0, 1);
    return text;
}

}  // namespace

DateTimeTexts HeadlessLocaleFormats::Format(std::time_t moment) const {
    std::tm local{};
    localtime_r(&moment, &local);
    DateTimeTexts texts;
    texts.shortDates = {Formatted("%m/%d/%y", local),
                        Unpadded("%m", local) + "/" + Unpadded("%d", local) + "/" + Formatted("%Y", local)};
    texts.longDates = {Formatted("%A, %B ", local) + Unpadded("%d", local) + Formatted(", %Y", local)};
    texts.times = {Unpadded("%I", local) + Formatted(":%M:%S %p", local), Formatted("%H:%M:%S", local)};
    return texts;
}

template <>
LocaleFormats& ServiceSlot<LocaleFormats>::Fallback() {
    static HeadlessLocaleFormats headless;
    return headless;
}

}  // namespace plat
