#pragma once
// The member most AIJ tests stand on: SS400 with E = 205 GPa (F = 2.4 t/cm2 = 235.44 MPa),
// an I section B 200, tf 12, D 400, tw 8 mm, 4 m between restraints.
#include "design/codes/aij/AijAllowables.h"
#include "sections/SectionLibrary.h"

namespace bw::aij {

inline TAijMemberInput I400() {
    TAijMemberInput m;
    m.shape = kShapeISection;
    m.E = 205e9;
    m.B = 0.2;
    m.tf = 0.012;
    m.D = 0.4;
    m.tw = 0.008;
    m.rx = 0.16;
    m.ry = 0.045;
    m.grade = 1;
    m.Lcx = m.Lcy = 4.0;
    m.Lbx = 4.0;
    m.A = 0.0078;
    return m;
}

}  // namespace bw::aij
