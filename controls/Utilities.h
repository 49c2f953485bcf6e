#pragma once
// Small shared services: date and time texts, the compass bearing of a screen
// vector, a coarse tick counter, the "no value" number, abbreviation matching,
// integer segment tests for fence selection and a cycling frame counter.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "core/settings/IntRect.h"

namespace bw {

// kind 0 long date, 1 long date and time, 2 short date, 3 short date and time,
// 4 "Sat, Jan 31, 2027" (year first for Japan); any other kind gives "".
std::string FormatDate(std::time_t time, int kind, int countryCode = 0);
// "3:05:09 PM" / "3:05 PM".
std::string FormatTime(std::time_t time, bool withSeconds);

// Compass bearing in whole degrees, clockwise from straight up (y grows downwards).
int16_t VectorAngle(int dx, int dy);

// Steady milliseconds shifted right by 4 (units of 16 ms).
int TickCount16();
// Busy-waits until |TickCount16 - start| >= n; returns the elapsed count.
int WaitTicks(int n, int& endTime);

// The warning beep.
void Beep();

// A copy of the rectangle moved by dx, dy.
TIntRect OffsetRectBy(const TIntRect& rect, int dx, int dy);

double MakeNaN();
int IsNaN(double value);

void SubstituteArgs(std::string a0, std::string a1, std::string a2, std::string a3, std::string& text);

// Completes an abbreviation against the choices; the 1-based choice or -1. On a
// match the text becomes the choice as the list writes it; otherwise it is left as
// the user typed it.
int16_t MatchChoice(std::string& text, const std::vector<std::string>& choices, bool caseSensitive);

struct TSegment {
    int x1, y1, x2, y2;
};
struct TScreenRect {
    int left, top, right, bottom;
};
bool SegmentsCross(const TSegment& a, const TSegment& b);
bool ClipSegmentToRect(TSegment& segment, const TScreenRect& rect);

class TCycleCounter {
public:
    void Start(int first, int last);
    int Next();

private:
    int first_ = 0, last_ = 0, direction_ = 0, current_ = 0;
    bool started_ = false;
};

}  // namespace bw
