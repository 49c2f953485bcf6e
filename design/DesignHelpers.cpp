#include "design/DesignHelpers.h"

#include <cmath>

#include "model/records/FrameModel.h"

namespace bw {

namespace {
constexpr double kFactorTolerance = 0.001;
}

bool HasAllowableStressIncrease(const TFrameModel& model, int c) {
    if (c < 1 || c > model.LoadCases.Count()) return false;
    return std::fabs(model.LoadCases.Case(c).AllowableStressFactor - 1.0) > kFactorTolerance;
}

}  // namespace bw
