#pragma once
// The utilisation every code reports: action over capacity (or allowable value) times 100,
// rounded half away from zero to a whole percent; above 100 fails. A ratio that is no
// finite number, or a capacity that is not above 0, fails too: a check that could not be
// worked out never passes.
#include "core/numbers/UtilisationPercent.h"

namespace bw {

struct TUtilisation {
    int Percent = 0;
    bool Failed = false;
    // False when the ratio was no finite number or the capacity not above 0.
    bool Defined = true;
};

// Half away from zero, clamped to +-(kMaxUtilisationPercent - 1); kMaxUtilisationPercent
// for a value that is no finite number.
int RoundPercent(double percent);
// |action| / capacity.
TUtilisation UtilisationOf(double action, double capacity);

}  // namespace bw
