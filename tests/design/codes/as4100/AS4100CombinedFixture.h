#pragma once
// Round capacities of one member for the hand-worked combined-action and biaxial examples,
// and design actions built from N*, M*x and M*y.
#include "design/codes/as4100/AS4100Checker.h"

namespace bw::test {

// Msx 400, Msy 100 kNm, Ns = Nt 2000 kN, Ncx 1800, Ncy 2000 kN, Mbx 300 kNm with alpha_m 1.2,
// compact about both axes, kf 1.
inline TAS4100Capacities RoundCapacities() {
    TAS4100Capacities c;
    c.Msx = 400e3f;
    c.Msy = 100e3f;
    c.Ns = c.Nt = 2000e3f;
    c.Ncx = 1800e3f;
    c.Ncy = 2000e3f;
    c.Mbx = 300e3f;
    c.alphaM = 1.2f;
    c.kf = 1.0f;
    c.classX = c.classY = 1;
    return c;
}

inline TAS4100DesignActions Actions(double N, double Mx, double My, bool tension = false) {
    TAS4100DesignActions a;
    a.N = N;
    a.Mx = Mx;
    a.My = My;
    a.inTension = tension;
    return a;
}

}  // namespace bw::test
