#pragma once
// Values of one member result quantity (a result-kind code) at stations along
// a member, for one result: member actions, moments about the global axes,
// tension and compression, stresses, displacements, rotations and slopes. The
// base comes from what the analysis stored for the member ends (end actions,
// shape coefficients, joint displacements); the loads between the ends are then
// added station by station, so a station sees the exact effect of every load
// before it. In a nonlinear static result with the "P-d" setting and an axial
// force above 1 N the member is a beam-column (hyperbolic or circular shapes) in
// each bending plane, read in the form (closed or series, BeamColumnShapes.h) its
// stored shape coefficients were formed in.
//
// Stations are distances from end 1 in metres (rigid offsets included), in any
// order and not clamped to the member. Values are written one per station; the
// kinds that do not vary along the member fill the whole output.
#include <vector>

#include "core/geometry/MemberTransform.h"
#include "mechanics/along/MemberStresses.h"
#include "mechanics/element/MemberElement.h"
#include "mechanics/element/MemberLoads.h"
#include "mechanics/element/MemberShape.h"
#include "mechanics/nonlinear/TangentStiffness.h"
#include "mechanics/results/ResultKey.h"

namespace bw {

// Everything one member's values along it depend on, read by the caller from
// the model and the results store.
struct TMemberResultInputs {
    ResultKey key;
    // Geometry, section values, fixity; shear areas only where the member's
    // shear attributes (8, 9) are set.
    TMemberElement element;
    TStressSection stressSection;
    // The settings of the key's load case; read only for a nonlinear static key.
    TNonlinearSettings settings;
    bool twoDimensional = false;
    bool tensionOnly = false;      // member attribute 3
    bool compressionOnly = false;  // member attribute 4
    TVector12 endActions{};        // stored end actions (member axes, joint on member)
    TMemberShape shape{};          // stored shape coefficients (positions 3, 4 unused)
    TVector12 jointDisplacements{};  // the end joints' displacements, global axes
    // A time-history item that shows an envelope of its case: its deflections follow
    // from the end displacements and its bending moments from the end actions alone.
    bool timeHistoryCaseInfo = false;
    // Its envelope is the absolute one, magnitudes at both ends.
    bool absoluteEnvelope = false;
    // A maximum or minimum envelope's end actions of the other extreme: the diagram's
    // extreme at end 2 is the other extreme of that end's action, turned.
    bool hasOpposingEndActions = false;
    TVector12 opposingEndActions{};
    // The loads along the member that count for the result: those of the key's
    // case (of every case of the construction step), active ones only. Only a
    // static key reads them.
    std::vector<TMemberLoadValues> memberLoads;
    std::vector<TThermalLoadValues> thermalLoads;
};

// The member set-up for one member and result; Values may be called for any
// number of kinds and station lists.
class TMemberActionsAlong {
public:
    explicit TMemberActionsAlong(TMemberResultInputs inputs);

    // out is grown to the number of stations when shorter; kinds outside -2..37
    // and kind 0 leave it as it is.
    void Values(int kind, const std::vector<double>& stations, std::vector<double>& out) const;

    // Turns "Tx'", "My'" and "Mz'" at each station into the moments about the global X, Y
    // and Z axes, in place.
    void ToGlobalMoments(std::vector<double>& tx, std::vector<double>& my, std::vector<double>& mz) const;

    const TMemberResultInputs& Inputs() const { return in_; }
    // Whether the x'-y' plane (xy) or the x'-z' plane is read as a beam-column.
    bool BeamColumn(bool xy) const { return xy ? beamColumnXY_ : beamColumnXZ_; }
    double AxialForce() const { return p_; }

private:
    struct TComponents;
    void BaseValues(int kind, const std::vector<double>& x, std::vector<double>& out) const;
    void StressValues(int kind, const std::vector<double>& x, std::vector<double>& out) const;
    void GlobalMoments(int kind, const std::vector<double>& x, std::vector<double>& out) const;
    void AddLoads(int kind, const std::vector<double>& x, std::vector<double>& out) const;
    void AddMemberLoad(int kind, const TMemberLoadValues& load, const std::vector<double>& x,
                       std::vector<double>& out) const;
    bool LoadsApply() const;
    TComponents ComponentsOf(const TMemberLoadValues& load, int resultKind) const;

    TMemberResultInputs in_;
    bool nonlinear_ = false;
    bool beamColumnXY_ = false;
    bool beamColumnXZ_ = false;
    bool seriesXY_ = false;
    bool seriesXZ_ = false;
    bool chordMotion_ = false;
    bool displacedLoadAxes_ = false;
    double L_ = 0.0;
    double sX_ = 0.0, sY_ = 0.0, sZ_ = 0.0;
    double EIz_ = 0.0, EIy_ = 0.0, EA_ = 0.0, GJ_ = 0.0, GAs1_ = 0.0, GAs2_ = 0.0;
    TVector12 d_{};
    TPoint3D u1_, chordRate_;
    TVector12 f_{};
    double p_ = 0.0, kLz_ = 0.0, kLy_ = 0.0;
    TMatrix3 plainAxes_{}, loadAxes_{};
};

}  // namespace bw
