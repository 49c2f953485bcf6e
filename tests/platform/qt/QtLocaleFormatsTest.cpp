// The date and time texts of a locale through Qt, for one moment in local time.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/qt/QtLocaleFormats.h"

namespace plat::qt {
namespace {

// Takes the full year and a month from 1 to 12, while tm counts years from 1900 and months from 0:
// January 2027 becomes 127 and 0. A tm_isdst of -1 leaves it to mktime to work out whether
// daylight saving applies.
std::time_t LocalMoment(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST(QtLocaleFormats, AUsLocaleGivesItsShortAndLongDatesAndItsTimes) {
    const QtLocaleFormats formats(QLocale(QLocale::English, QLocale::UnitedStates));
    const DateTimeTexts texts = formats.Format(LocalMoment(2027, 1, 30, 15, 5, 9));
    ASSERT_FALSE(texts.shortDates.empty());
    EXPECT_EQ(texts.shortDates.front(), "1/30/27");
    ASSERT_EQ(texts.longDates.size(), 1u);
    EXPECT_EQ(texts.longDates.front(), "Saturday, January 30, 2027");
    ASSERT_EQ(texts.times.size(), 2u);
    // rfind from position 0 matches a prefix only. 15:05:09 must begin with 3:05 and 3:05:09,
    // while the rest, such as the space before the AM/PM mark, may differ with Qt's locale data.
    EXPECT_EQ(texts.times[0].rfind("3:05", 0), 0u) << texts.times[0];
    EXPECT_EQ(texts.times[1].rfind("3:05:09", 0), 0u) << texts.times[1];
}

TEST(QtLocaleFormats, AGermanLocaleWritesTheDayFirst) {
    const QtLocaleFormats formats(QLocale(QLocale::German, QLocale::Germany));
    const DateTimeTexts texts = formats.Format(LocalMoment(2027, 1, 30, 15, 5, 9));
    EXPECT_EQ(texts.shortDates.front(), "30.01.27");
    EXPECT_EQ(texts.longDates.front(), "Samstag, 30. Januar 2027");
    EXPECT_EQ(texts.times[0], "15:05");
}

}  // namespace
}  // namespace plat::qt
