#include "bench/support/FrameElement.h"

namespace bw::bench {

void LocalFrameStiffness(const TFrameSection& s, double length, TMatrix12& k) {
    for (auto& row : k) row.fill(0.0);
    const double l = length, l2 = l * l, l3 = l2 * l;
    const double axial = s.youngsModulus * s.area / l;
    const double torsion = s.shearModulus * s.torsionConstant / l;
    const double ez = s.youngsModulus * s.inertiaZ, ey = s.youngsModulus * s.inertiaY;

    k[0][0] = k[6][6] = axial;
    k[0][6] = -axial;
    k[3][3] = k[9][9] = torsion;
    k[3][9] = -torsion;
    // Bending in the local x-y plane: uy and rz.
    k[1][1] = k[7][7] = 12 * ez / l3;
    k[1][7] = -12 * ez / l3;
    k[1][5] = k[1][11] = 6 * ez / l2;
    k[5][7] = k[7][11] = -6 * ez / l2;
    k[5][5] = k[11][11] = 4 * ez / l;
    k[5][11] = 2 * ez / l;
    // Bending in the local x-z plane: uz and ry.
    k[2][2] = k[8][8] = 12 * ey / l3;
    k[2][8] = -12 * ey / l3;
    k[2][4] = k[2][10] = -6 * ey / l2;
    k[4][8] = k[8][10] = 6 * ey / l2;
    k[4][4] = k[10][10] = 4 * ey / l;
    k[4][10] = 2 * ey / l;
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < i; ++j) k[i][j] = k[j][i];
    }
}

void GlobalFrameStiffness(const TFrameSection& section, const TPoint3D& end1, const TPoint3D& end2,
                          double roll, TMatrix12& k) {
    LocalFrameStiffness(section, Distance3(end1, end2), k);
    TransformMatrix12(end1, end2, roll, k);
}

}  // namespace bw::bench
