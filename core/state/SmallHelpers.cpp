#include "core/state/SmallHelpers.h"

#include <algorithm>
#include <climits>

#include "platform/KeyState.h"

namespace bw {

bool IsKeyDown(int keyCode) { return plat::CurrentKeyState().IsDown(keyCode); }

uint32_t BitMask(int n) {
    const int bit = ((n - 1) % 32 + 32) % 32;  // also for n < 1
    return uint32_t{1} << bit;
}

void TIntRange::Init(int a, int b) {
    first_ = a;
    last_ = b;
    direction_ = a < b ? kAscending : (a > b ? kDescending : kSingle);
    current_ = a;
    firstCall_ = true;
}

int TIntRange::Next() {
    if (firstCall_) {
        firstCall_ = false;
        current_ = first_;
        return current_;
    }
    if (direction_ != kAscending) return 0;
    if (current_ == first_) phase_ = kRising;
    if (current_ == last_) phase_ = kFalling;
    current_ += phase_ == kRising ? 1 : -1;
    return current_;
}

bool InsertPoints(TGrowableArray<TPoint32>& points, int p, const TPoint32& point, int n) {
    if (n <= 0) return true;
    const int index0 = std::max(p, 1) - 1;
    const int size = points.GetSize();
    if (index0 < size) return points.InsertAt(index0, point, n);
    if (n > INT_MAX - index0) return false;
    if (!points.SetSize(index0 + n)) return false;
    std::fill(points.Data() + index0, points.Data() + index0 + n, point);
    return true;
}

}  // namespace bw
