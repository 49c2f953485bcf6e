#pragma once
// Static condensation of released end degrees of freedom: a released end action
// is zero, so its displacement follows from the others, d_r = K_rr^-1 (p_r - K_rc d_c).
// The stiffness becomes K_cc - K_cr K_rr^-1 K_rc, an equivalent load vector
// p_c - K_cr K_rr^-1 p_r, and a mass matrix is reduced with the same static
// modes, T = [I; -K_rr^-1 K_rc], M := T' M T, which keeps the member's rigid-body
// mass. Released rows and columns end as zeros.
//
// A released degree of freedom whose remaining stiffness vanishes (torsion
// released at both ends) is a free mechanism of the member alone: it carries no
// load and keeps no mass.
#include "core/geometry/MemberTransform.h"
#include "mechanics/element/EndFixity.h"

namespace bw {

class TReleaseCondensation {
public:
    // full: the member-axis stiffness with every degree of freedom held.
    TReleaseCondensation(const TMatrix12& full, TReleasedSet released);

    const TMatrix12& Stiffness() const { return condensed_; }

    void CondenseLoad(TVector12& p) const;
    TMatrix12 ReduceMass(const TMatrix12& m) const;
    // Fills the released positions of d from its held ones and the member's own
    // equivalent load p (null: no load).
    void RecoverReleased(TVector12& d, const TVector12* p = nullptr) const;

private:
    struct TStep {
        int dof = 0;
        bool mechanism = false;
        double pivot = 0.0;
        TVector12 row{};  // row `dof` of the stiffness when it was eliminated
    };
    TMatrix12 condensed_;
    TStep steps_[12];
    int stepCount_ = 0;
};

}  // namespace bw
