/*
 * Plain numeric helpers stand beside a coarse tick timer that reads its counts through one
 * replaceable clock function. Elapsed time is measured from the last start, while a pause takes
 * its own starting count and leaves that start alone.
 */
#include "views/NumericHelpers.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

namespace bw {

// The zero test keeps 0 / 0 out of the division; -2.5 gives 2.5 / -2.5 = -1.
int16_t SignOf(double x) { return x == 0.0 ? 0 : static_cast<int16_t>(std::fabs(x) / x); }

double MaxDouble(double a, double b) { return a > b ? a : b; }
double MinDouble(double a, double b) { return a > b ? b : a; }
float MinFloat(float a, float b) { return a < b ? a : b; }

void SwapInt(int& a, int& b) { std::swap(a, b); }
void SwapInt(int32_t (&a)[2], int32_t (&b)[2]) { std::swap(a, b); }
void SwapInt(double& a, double& b) { std::swap(a, b); }

double Component(const TPoint3D& v, int axis) {
    switch (axis) {
        case 0: return v.x;
        case 1: return v.y;
        case 2: return v.z;
        default: return 0.0;
    }
}

namespace {

// The division drops the remainder, so 47 ms reads as 2; the mask keeps 31 bits, so the narrowed
// count is never negative.
int32_t SteadyTicks() {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    return static_cast<int32_t>((ms / 16) & 0x7FFFFFFF);
}

}  // namespace

TTickTimer::TTickTimer(TClock clock) : clock_(clock ? std::move(clock) : TClock(SteadyTicks)) {}

void TTickTimer::StartTickTimer() { start_ = clock_(); }

int32_t TTickTimer::ElapsedTicks() const {
    // Widened to 64 bits so that the subtraction cannot overflow; a negative difference means the
    // count wrapped.
    const int64_t d = static_cast<int64_t>(clock_()) - start_;
    return static_cast<int32_t>(d < 0 ? d + 2147483647 : d);
}

void TTickTimer::Pause(int32_t n) const {
    const int32_t from = clock_();
    // The count is coarse; short sleeps keep the wait from spinning the processor.
    while (std::abs(static_cast<int64_t>(clock_()) - from) < n) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TTickTimer& TickTimer() {
    static TTickTimer timer;
    return timer;
}

}  // namespace bw
