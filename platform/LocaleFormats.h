#pragma once
// The user's regional date and time formats, each applied to one moment. Headless, a
// fixed set of formats in English, answered for a moment a test may fix.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/Service.h"

namespace plat {

// A moment shown in every format of each kind that the locale offers, in its own order.
struct DateTimeTexts {
    std::vector<std::string> shortDates;
    std::vector<std::string> longDates;
    std::vector<std::string> times;
};

class LocaleFormats {
public:
    virtual ~LocaleFormats() = default;
    virtual std::time_t Now() const = 0;
    // The moment in local time.
    virtual DateTimeTexts Format(std::time_t moment) const = 0;
};

template <>
LocaleFormats& ServiceSlot<LocaleFormats>::Fallback();

inline LocaleFormats& CurrentLocaleFormats() { return ServiceSlot<LocaleFormats>::Get(); }

// Short dates "01/30/27" and "1/30/2027", the long date "Saturday, January 30, 2027",
// times "3:05:09 PM" and "15:05:09"; the clock's time unless `now` is set.
class HeadlessLocaleFormats : public LocaleFormats {
public:
    std::time_t Now() const override { return now ? *now : std::time(nullptr); }
    DateTimeTexts Format(std::time_t moment) const override;

    std::optional<std::time_t> now;
};

}  // namespace plat
