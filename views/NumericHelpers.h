#pragma once
// Rounding, signs, minima and maxima, exchanges, and a 16-millisecond tick timer.
#include <cstdint>
#include <functional>
#include <string>

#include "core/geometry/Vector3D.h"
#include "core/numbers/Rounding.h"

namespace bw {

// 0 for 0, else -1 or 1.
int16_t SignOf(double x);
double MaxDouble(double a, double b);
double MinDouble(double a, double b);
float MinFloat(float a, float b);
void SwapInt(int& a, int& b);
void SwapInt(int32_t (&a)[2], int32_t (&b)[2]);
void SwapInt(double& a, double& b);
// x, y or z for axis 0, 1, 2; 0 for any other axis.
double Component(const TPoint3D& v, int axis);

// Ticks of 16 ms from a 32-bit count that may wrap.
class TTickTimer {
public:
    using TClock = std::function<int32_t()>;
    // The system's steady clock in 16 ms units unless a clock is given (tests).
    explicit TTickTimer(TClock clock = {});

    void StartTickTimer();
    // Ticks since the start; a count that wrapped adds 2147483647.
    int32_t ElapsedTicks() const;
    // Waits until n ticks have passed.
    void Pause(int32_t n) const;

private:
    TClock clock_;
    int32_t start_ = 0;
};

// The program's one timer.
TTickTimer& TickTimer();

}  // namespace bw
