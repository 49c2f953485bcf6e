#pragma once
// How a member load splits into pieces that each run from some distance c
// before end 2 up to end 2: a point force (order 1), a uniform intensity
// (order 2) and an intensity rising with a slope (order 3); a trapezoid that
// stops short of end 2 is the difference of two such sets. Shared by the load
// vectors and the shape coefficients, which differ only in what a piece yields.
#include "mechanics/element/MemberLoads.h"

namespace bw::load_pieces {

// A loaded length ending within this share of L of end 2 reaches end 2.
constexpr double kEndTolerance = 0.0001;

inline bool StopsShortOfEnd2(const TMemberLoadValues& load, double length) {
    return load.b > kEndTolerance * length;
}

// piece(q, c, order) returns a value with += and -=; q1, q2 are the start and
// end intensities (or the force) of the load's component.
template <class T, class Piece>
T Sum(const TLoadKindCode& kind, const TMemberLoadValues& load, double length, double q1,
      double q2, Piece piece) {
    T total{};
    const double c = length - load.a;
    if (kind.IsPoint()) return piece(q1, c, 1);
    if (!kind.IsDistributed()) return total;
    const bool shortOfEnd = StopsShortOfEnd2(load, length);
    total = piece(q1, c, 2);
    if (shortOfEnd) total -= piece(q2, load.b, 2);
    if (q1 != q2) {
        const double slope = (q2 - q1) / (length - load.a - load.b);
        total += piece(slope, c, 3);
        if (shortOfEnd) total -= piece(slope, load.b, 3);
    }
    return total;
}

// g_j = q c^j / j!, j = 0 .. order + 2.
struct TMoments {
    double g[6] = {};
    TMoments(double q, double c, int order) {
        g[0] = q;
        for (int j = 1; j <= order + 2; ++j) g[j] = g[j - 1] * c / j;
    }
};

}  // namespace bw::load_pieces
