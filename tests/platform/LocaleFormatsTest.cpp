// The headless date and time formats: fixed English texts for the moment a test sets.
#include <gtest/gtest.h>

#include "platform/LocaleFormats.h"

namespace plat {
namespace {

TEST(HeadlessLocaleFormats, GiveEnglishTextsOfTheMomentSet) {
    std::tm local{};
    local.tm_year = 2027 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 5;
    local.tm_hour = 9;
    local.tm_min = 7;
    local.tm_sec = 3;
    local.tm_isdst = -1;
    HeadlessLocaleFormats formats;
    formats.now = std::mktime(&local);
    const DateTimeTexts texts = formats.Format(formats.Now());
    EXPECT_EQ(texts.shortDates, (std::vector<std::string>{"01/05/27", "1/5/2027"}));
    EXPECT_EQ(texts.longDates, (std::vector<std::string>{"Tuesday, January 5, 2027"}));
    EXPECT_EQ(texts.times, (std::vector<std::string>{"9:07:03 AM", "09:07:03"}));
}

}  // namespace
}  // namespace plat
