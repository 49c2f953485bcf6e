/*
 * Tests allowable stress factors against 1, directly or through a load case.
 */
#include "design/DesignHelpers.h"

#include <cmath>

#include "model/records/FrameModel.h"

namespace bw {

namespace {
constexpr double kFactorTolerance = 0.001;
}

// The difference counts either way: 0.9 passes as 1.33 does.
bool RaisesAllowableStresses(double factor) { return std::fabs(factor - 1.0) > kFactorTolerance; }

bool HasAllowableStressIncrease(const TFrameModel& model, int c) {
    if (c < 1 || c > model.LoadCases.Count()) return false;
    return RaisesAllowableStresses(model.LoadCases.Case(c).AllowableStressFactor);
}

}  // namespace bw
