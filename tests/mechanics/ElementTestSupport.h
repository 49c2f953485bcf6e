#pragma once
// Small helpers of the element tests: a sample section, rigid-body motions and a
// dense solver for hand-built supports.
#include <cmath>
#include <vector>

#include "core/geometry/MemberTransform.h"
#include "core/geometry/Vector3D.h"
#include "mechanics/element/MemberElement.h"

namespace bw::test {

inline TElementSection SampleSection(double shearArea1 = 0.0, double shearArea2 = 0.0) {
    TElementSection s;
    s.A = 0.01;
    s.Ix = 2e-4;
    s.Iy = 5e-5;
    s.J = 1e-5;
    s.E = 200e9;
    s.G = 80e9;
    s.shearArea1 = shearArea1;
    s.shearArea2 = shearArea2;
    s.mass = 78.5;
    return s;
}

// A member between joints at jointA and jointB with global offsets.
inline TMemberElement SampleElement(const TPoint3D& jointA, const TPoint3D& jointB,
                                    const TPoint3D& offset1 = {}, const TPoint3D& offset2 = {},
                                    double roll = 0.0) {
    TMemberElement e;
    e.section = SampleSection();
    e.end1 = AddVectors(jointA, offset1);
    e.end2 = AddVectors(jointB, offset2);
    e.offset1 = offset1;
    e.offset2 = offset2;
    e.roll = roll;
    e.length = Distance3(e.end1, e.end2);
    return e;
}

// Joint displacements (global) of a rigid motion: translation t plus rotation r
// about the origin, at the two joint positions.
inline TVector12 RigidMotion(const TPoint3D& jointA, const TPoint3D& jointB, const TPoint3D& t,
                             const TPoint3D& r) {
    TVector12 d{};
    const TPoint3D joints[2] = {jointA, jointB};
    for (int e = 0; e < 2; ++e) {
        const TPoint3D u = AddVectors(t, Cross3(r, joints[e]));
        d[6 * e + 0] = u.x;
        d[6 * e + 1] = u.y;
        d[6 * e + 2] = u.z;
        d[6 * e + 3] = r.x;
        d[6 * e + 4] = r.y;
        d[6 * e + 5] = r.z;
    }
    return d;
}

// Solves K x = f on the free positions (0-based); the other positions of x are 0.
inline TVector12 SolveFree(const TMatrix12& k, const TVector12& f, const std::vector<int>& free) {
    const int n = static_cast<int>(free.size());
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) a[i][j] = k[free[i]][free[j]];
        a[i][n] = f[free[i]];
    }
    for (int c = 0; c < n; ++c) {
        int p = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        std::swap(a[c], a[p]);
        for (int r = 0; r < n; ++r) {
            if (r == c) continue;
            const double f2 = a[r][c] / a[c][c];
            for (int j = c; j <= n; ++j) a[r][j] -= f2 * a[c][j];
        }
    }
    TVector12 x{};
    for (int i = 0; i < n; ++i) x[free[i]] = a[i][n] / a[i][i];
    return x;
}

inline double MaxAbs(const TVector12& v) {
    double m = 0.0;
    for (double x : v) m = std::fmax(m, std::fabs(x));
    return m;
}

}  // namespace bw::test
