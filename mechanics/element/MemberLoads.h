#pragma once
// Equivalent load vectors of loads along a member: the twelve end forces and
// moments statically equivalent to the load, the negatives of the reactions it
// causes with both member ends held (releases and shear deformation included).
//
// The vectors are formed in member axes at the member ends. That is what the
// recovery of end actions subtracts from K d; the load set-up carries the same
// vector through the rigid offsets to the joints in global axes
// (EquivalentJointLoads), so both sides use one vector.
#include "core/geometry/MemberTransform.h"
#include "mechanics/element/MemberElement.h"
#include "model/loads/LoadKinds.h"

namespace bw {

// A member load kind is decoded by DecodeLoadKind alone. TMemberLoadKind is the
// view of its answer (0-based axis) that some readers along members still take.
enum class TMemberLoadForm { None, PointForce, Distributed, PointMoment };
struct TMemberLoadKind {
    TMemberLoadForm form = TMemberLoadForm::None;
    int axis = 0;  // 0 x, 1 y, 2 z
    bool global = false;
};
inline TMemberLoadKind DecodeMemberLoadKind(int code) {
    const TLoadKindCode k = DecodeLoadKind(code);
    TMemberLoadKind kind;
    if (!k.Valid()) return kind;
    kind.form = k.IsPoint() ? TMemberLoadForm::PointForce
                : k.IsDistributed() ? TMemberLoadForm::Distributed
                                    : TMemberLoadForm::PointMoment;
    kind.axis = k.Axis - 1;
    kind.global = k.Global;
    return kind;
}

// The fields of a member load record as read here (lengths m, forces N,
// intensities N/m, moments N m). Global distributed loads are per unit of the
// member's length projected on the plane normal to the load.
struct TMemberLoadValues {
    int kind = 0;
    double a = 0.0;       // from end 1 to the load or to the start of the loaded length
    double b = 0.0;       // from the end of the loaded length to end 2
    double value3 = 0.0;  // force, moment or start intensity
    double value4 = 0.0;  // end intensity
};

// The load's two intensities (or its force or moment) as member-axis vectors:
// factor applied, global distributed loads projected, global axes resolved.
// tolerance is 0.0001 (|w1| + |w2|), below which a component is dropped.
struct TMemberLoadComponents {
    TPoint3D q1, q2;
    double tolerance = 0.0;
};
TMemberLoadComponents MemberLoadComponents(const TMemberElement& element,
                                           const TMemberLoadValues& load, double factor);
// The end-1 share of the axial components of a point force or distributed load.
double AxialEnd1Share(const TMemberLoadValues& load, double length, double q1x, double q2x);

// A full-length uniform distributed load (a, b and the intensity difference all
// below 0.00001).
bool IsUniformMemberLoad(const TMemberLoadValues& load);

struct TThermalLoadValues {
    int axis = 0;        // 2: temperature changes across y', 3: across z'
    double top = 0.0;    // Tt, degrees
    double bottom = 0.0; // Tb
    double depth = 0.0;  // d, metres
    double alpha = 0.0;  // per degree
};

// End forces F1, F2 along a plane's transverse axis and end moments M1, M2
// positive in the sense that turns x' towards that axis.
struct TPlaneEndTerms {
    double F1 = 0.0, M1 = 0.0, F2 = 0.0, M2 = 0.0;
    TPlaneEndTerms& operator+=(const TPlaneEndTerms& o) {
        F1 += o.F1;
        M1 += o.M1;
        F2 += o.F2;
        M2 += o.M2;
        return *this;
    }
    TPlaneEndTerms& operator-=(const TPlaneEndTerms& o) {
        F1 -= o.F1;
        M1 -= o.M1;
        F2 -= o.F2;
        M2 -= o.M2;
        return *this;
    }
};

// One load piece in one plane, reaching from distance c before end 2 to end 2:
// order 0 a point moment of -q, 1 a point force q, 2 a uniform intensity q,
// 3 an intensity rising from 0 with slope q. v = EI / (G As), 0 without shear
// deformation. fixity is the code of the plane's rotation.
TPlaneEndTerms FixedEndTerms(double q, double length, double c, int order, int fixity,
                             double v);

// Member axes, at the member ends. factor scales value 3 and value 4.
TVector12 MemberLoadVector(const TMemberElement& element, const TMemberLoadValues& load,
                           double factor);
TVector12 MemberThermalVector(const TMemberElement& element, const TThermalLoadValues& load,
                              double factor);

// A member-axis vector at the member ends becomes the global vector at the joints.
void EquivalentJointLoads(const TMemberElement& element, TVector12& v);

}  // namespace bw
