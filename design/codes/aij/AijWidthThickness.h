#pragma once
// Design constraint 6 of the AIJ code: the width-to-thickness ratios of the section's
// plates against the limits the standard sets for its strength F.
#include "core/numbers/NumberFormat.h"
#include "design/codes/aij/AijRows.h"

namespace bw::aij {

struct TAijPlateRatio {
    double width = 0.0, thickness = 0.0;
    double ratio = 0.0, limit = 0.0;
    int failedMessage = 0, passedMessage = 0;
};

// The plates of the shape in the order they are checked; none for the shapes the standard
// gives no rule (round and flat bars, cold-formed C and Z sections, unknown sections).
std::vector<TAijPlateRatio> AijPlateRatios(int shape, double D, double B, double tw, double tf, double F);

struct TAijWidthThickness {
    bool passed = true;
    TAijRows rows;
};
// Passes when no ratio exceeds its limit (and so when the shape has no rule).
// The rows carry texts only when the log keeps them (`keepsTexts`).
TAijWidthThickness AijCheckWidthThickness(int shape, double D, double B, double tw, double tf, double F,
                                          const TNumericsFormat& numbers, bool keepsTexts = true);

}  // namespace bw::aij
