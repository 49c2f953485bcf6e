#pragma once
// Results of one member solved by hand with the linear element kernels, as the
// analysis would store them, for the tests of the values along members.
#include <vector>

#include "ElementTestSupport.h"
#include "mechanics/along/MemberActionsAlong.h"
#include "mechanics/element/ElementStiffness.h"
#include "mechanics/element/MemberLoads.h"
#include "mechanics/element/MemberShape.h"

namespace bw::test {

// Member load codes in member axes.
constexpr int kPointY = -13, kUniformY = -14, kPointZ = -23, kUniformZ = -24, kMomentX = -5;

inline TMemberLoadValues Load(int kind, double a, double b, double w1, double w2) {
    TMemberLoadValues v;
    v.kind = kind;
    v.a = a;
    v.b = b;
    v.value3 = w1;
    v.value4 = w2;
    return v;
}

inline TMemberLoadValues Uniform(int kind, double w) { return Load(kind, 0.0, 0.0, w, w); }

// A member along global x from the origin, length L (member axes = global axes).
inline TMemberElement BeamAlongX(double length) {
    return SampleElement({0.0, 0.0, 0.0}, {length, 0.0, 0.0});
}

// Solves the member held at the positions not in `free` (0-based) under its
// member loads and the joint loads; end actions, shape coefficients and joint
// displacements as the linear recovery forms them.
inline TMemberResultInputs SolvedMember(const TMemberElement& e,
                                        const std::vector<TMemberLoadValues>& loads,
                                        const std::vector<int>& free,
                                        const TVector12& jointLoads = {}) {
    const TMatrix12 k = MemberAxisStiffness(e);
    TVector12 p = jointLoads, fixedEnd{};
    for (const TMemberLoadValues& l : loads) {
        const TVector12 v = MemberLoadVector(e, l, 1.0);
        for (int i = 0; i < 12; ++i) {
            p[i] += v[i];
            fixedEnd[i] += v[i];
        }
    }
    const TVector12 d = SolveFree(k, p, free);
    TMemberResultInputs in;
    in.key = {0, 0, 1};
    in.element = e;
    for (int i = 0; i < 12; ++i) {
        double s = 0.0;
        for (int j = 0; j < 12; ++j) s += k[i][j] * d[j];
        in.endActions[i] = s - fixedEnd[i];
    }
    TVector12 dd = d;
    in.shape = MemberShapeFromEnds(e, dd);
    for (const TMemberLoadValues& l : loads) AddShape(in.shape, MemberLoadShape(e, l));
    in.jointDisplacements = d;
    in.memberLoads = loads;
    return in;
}

// Rotations free at both ends, torsion held at end 1: a simply supported beam.
inline std::vector<int> PinnedEnds() { return {4, 5, 10, 11, 6}; }

inline double ValueAt(const TMemberActionsAlong& m, int kind, double x) {
    std::vector<double> out(1, 0.0);
    m.Values(kind, {x}, out);
    return out[0];
}

}  // namespace bw::test
