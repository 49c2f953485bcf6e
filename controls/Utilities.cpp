#include "controls/Utilities.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "core/geometry/PlaneGeometry.h"
#include "core/strings/StringLists.h"
#include "platform/SystemInfo.h"

namespace bw {

namespace {

const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
constexpr int kJapan = 4;

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::tm Local(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// The date and time texts are built here rather than with strftime, so they do not
// depend on the process locale the interface library sets.
std::string LongDate(const std::tm& tm) {
    return std::string(kDays[tm.tm_wday]) + ", " + kMonths[tm.tm_mon] + " " + std::to_string(tm.tm_mday) + ", " +
           std::to_string(tm.tm_year + 1900);
}

std::string ShortDate(const std::tm& tm) {
    return Two(tm.tm_mon + 1) + "/" + Two(tm.tm_mday) + "/" + Two(tm.tm_year % 100);
}

std::string Clock24(const std::tm& tm) { return Two(tm.tm_hour) + ":" + Two(tm.tm_min) + ":" + Two(tm.tm_sec); }

std::string Lower(std::string t) {
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
}

struct P {
    int x, y;
};

int& Coord(P& p, bool xAxis) { return xAxis ? p.x : p.y; }

// Moves m (outside the edge) along the segment towards o (on the other side) until its
// coordinate equals the edge, by integer bisection.
void MoveToEdge(P& m, P o, int edge, bool xAxis) {
    const bool belowEdge = Coord(m, xAxis) < edge;
    for (;;) {
        if (Coord(o, xAxis) == edge) {
            m = o;
            return;
        }
        P mid{(m.x + o.x) / 2, (m.y + o.y) / 2};
        const int c = Coord(mid, xAxis);
        if (c == edge) {
            m = mid;
            return;
        }
        if (belowEdge ? c < edge : c > edge) m = mid;
        else o = mid;
    }
}

// Clips the pair along one axis against the open range (low, high); false when the
// segment's range does not overlap it.
bool ClipAxis(P& a, P& b, int low, int high, bool xAxis) {
    const bool swapped = Coord(a, xAxis) > Coord(b, xAxis);
    if (swapped) std::swap(a, b);
    bool overlap = low < Coord(b, xAxis) && Coord(a, xAxis) < high;
    if (overlap) {
        if (Coord(a, xAxis) < low) MoveToEdge(a, b, low, xAxis);
        if (high < Coord(b, xAxis)) MoveToEdge(b, a, high, xAxis);
    }
    if (swapped) std::swap(a, b);
    return overlap;
}

}  // namespace

std::string FormatDate(std::time_t time, int kind, int countryCode) {
    const std::tm tm = Local(time);
    switch (kind) {
        case 0: return LongDate(tm);
        case 1: return LongDate(tm) + " " + Clock24(tm);
        case 2: return ShortDate(tm);
        case 3: return ShortDate(tm) + " " + Clock24(tm);
        case 4: {
            const std::string day = std::string(kDays[tm.tm_wday]).substr(0, 3);
            const std::string month = std::string(kMonths[tm.tm_mon]).substr(0, 3);
            if (countryCode == kJapan) return std::to_string(tm.tm_year + 1900) + month + Two(tm.tm_mday) + " " + day;
            return day + ", " + month + " " + Two(tm.tm_mday) + ", " + std::to_string(tm.tm_year + 1900);
        }
        default: return {};
    }
}

std::string FormatTime(std::time_t time, bool withSeconds) {
    const std::tm tm = Local(time);
    const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    std::string text = std::to_string(hour12) + ":" + Two(tm.tm_min);
    if (withSeconds) text += ":" + Two(tm.tm_sec);
    return text + (tm.tm_hour < 12 ? " AM" : " PM");
}

int16_t VectorAngle(int dx, int dy) {
    if (dx == 0) return dy > 0 ? 180 : 0;
    const int a = static_cast<int>(std::atan2(-static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / M_PI);
    if (dx > 0) return static_cast<int16_t>(90 - a);
    if (dy < 0) return static_cast<int16_t>(450 - a);
    if (dy > 0) return static_cast<int16_t>(90 - a);
    return 270;
}

int TickCount16() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return static_cast<int>((ms >> 4) & 0x7FFFFFFF);
}

int WaitTicks(int n, int& endTime) {
    const int start = TickCount16();
    int now = start;
    while (std::abs(now - start) < n) now = TickCount16();
    endTime = now;
    return std::abs(now - start);
}

void Beep() { plat::Beep(); }

TIntRect OffsetRectBy(const TIntRect& r, int dx, int dy) {
    return TIntRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

double MakeNaN() { return std::numeric_limits<double>::quiet_NaN(); }

int IsNaN(double value) { return std::isnan(value) ? 1 : 0; }

void SubstituteArgs(std::string a0, std::string a1, std::string a2, std::string a3, std::string& text) {
    SubstitutePlaceholders(text, a0, a1, a2, a3);
}

int16_t MatchChoice(std::string& text, const std::vector<std::string>& choices, bool caseSensitive) {
    if (text.empty()) return -1;
    const std::string typed = caseSensitive ? text : Lower(text);
    std::vector<int> alive;
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].size() >= typed.size()) alive.push_back(static_cast<int>(i));
    for (size_t at = 0; at < typed.size() && !alive.empty(); ++at) {
        std::vector<int> kept;
        for (int i : alive) {
            char c = choices[i][at];
            if (!caseSensitive && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c == typed[at]) kept.push_back(i);
        }
        alive.swap(kept);
    }
    if (alive.empty()) return -1;
    text = choices[alive.front()];
    return static_cast<int16_t>(alive.front() + 1);
}

bool SegmentsCross(const TSegment& a, const TSegment& b) {
    TIntPoint meet;
    return SegmentsIntersect({a.x1, a.y1}, {a.x2, a.y2}, {b.x1, b.y1}, {b.x2, b.y2}, meet);
}

bool ClipSegmentToRect(TSegment& segment, const TScreenRect& rect) {
    P a{segment.x1, segment.y1}, b{segment.x2, segment.y2};
    if (!ClipAxis(a, b, rect.left, rect.right, true)) return false;
    if (!ClipAxis(a, b, rect.top, rect.bottom, false)) return false;
    segment = {a.x, a.y, b.x, b.y};
    return true;
}

void TCycleCounter::Start(int first, int last) {
    first_ = first;
    last_ = last;
    direction_ = first < last ? 1 : first > last ? 2 : 0;
    current_ = first < last ? first - 1 : first;
    started_ = true;
}

int TCycleCounter::Next() {
    if (started_) {
        started_ = false;
        current_ = first_;
        return current_;
    }
    current_ = current_ + 1 > last_ ? first_ : current_ + 1;
    return current_;
}

}  // namespace bw
