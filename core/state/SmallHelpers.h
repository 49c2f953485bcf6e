#pragma once
// Small services shared by many windows and calculations.
#include <cstdint>

#include "core/containers/GrowableArray.h"

namespace bw {

// True while the key (a virtual key code) is held down.
bool IsKeyDown(int keyCode);

// The word with only bit (n-1) mod 32 set, for a bit number n counted from 1.
uint32_t BitMask(int n);

// A frame counter that runs first, first+1, ..., last, last-1, ..., first, first+1, ...
// without end; a descending or single range gives its first value and then 0.
class TIntRange {
public:
    void Init(int a, int b);
    int Next();

private:
    enum Direction { kSingle = 0, kAscending = 1, kDescending = 2 };
    enum Phase { kRising = 1, kFalling = 2 };

    int first_ = 0;
    int last_ = 0;
    int direction_ = kSingle;
    int phase_ = kRising;
    int current_ = 0;
    bool firstCall_ = true;
};

struct TPoint32 {
    int32_t x, y;
};

// Puts n copies of the point at the 1-based position p, moving the points from p on
// up by n; beyond the end the array first grows to p-1 points (new points zero).
// False when memory ran out (the array's status is then 8).
bool InsertPoints(TGrowableArray<TPoint32>& points, int p, const TPoint32& point, int n);

}  // namespace bw
