#pragma once
// The design actions of one member under one load case, and the amplification of its
// first-order moments for a braced member in compression (clause 4.4).
#include <array>

#include "design/codes/as4100/AS4100Checker.h"

namespace bw {

class TAS4100Log;
class TFrameModel;
struct TCheckContext;

// pi^2 as the buckling formulas take it.
constexpr double kPiSquared = 9.869604401089357849;

// Why a load case cannot be checked: 0 it can; 1 a sway frame needs second-order results;
// 2 an amplification factor above 1.4; 3 an axial force not below the buckling load, which
// fails the member (its failed row says so) rather than leaving the case out.
namespace ActionStatus {
constexpr int Checkable = 0;
constexpr int SwayFrame = 1;
constexpr int LargeAmplification = 2;
constexpr int BeyondBuckling = 3;
}  // namespace ActionStatus

// What the buckling load of one axis reads.
struct TAxisBuckling {
    double E = 0, I = 0, ke = 1, L = 0;
    // The load case bends the member about this axis with transverse member loads.
    bool transverse = false;
};

struct TDesignActionInputs {
    TAS4100DesignActions actions;  // first-order values, end moments ordered
    bool secondOrder = false;      // nonlinear results with P-delta or P-Delta effects
    bool sway = false;             // the frame type is a sway frame
    std::array<TAxisBuckling, 2> axes;
};

// Nom = pi^2 E I / (ke L)^2, with its rows.
double ElasticBucklingLoad(const TAS4100Log& log, const TAxisBuckling& axis);
// delta_b of one axis; infinity when N* is not below Nom.
double MomentFactor(const TAS4100Log& log, double N, double Nom, double M1, double M2, bool transverse);
// 1 for a member in tension, else MomentFactor of the axis's end moments.
double AmplificationFactor(const TAS4100Log& log, const TAS4100DesignActions& actions, int axis, double Nom,
                           bool transverse);
// The design actions amplified where they must be, the buckling loads and factors into the
// capacities, the "Design Actions" block; the status.
int ComputeDesignActions(const TAS4100Log& log, const TDesignActionInputs& in, TAS4100Capacities& c,
                         TAS4100DesignActions& out);

// Whether the key's static case puts on the entry's members a force perpendicular to the
// member in the plane that bends it about the axis (0 major: member y; 1 minor: member z)
// or a moment about that axis; false for any other axis or key.
bool HasTransverseLoads(const TCheckContext& ctx, int entry, const ResultKey& key, int axis);
// The entry's first-order actions under the key, read from the analysis results.
TDesignActionInputs ReadDesignActionInputs(const TCheckContext& ctx, int entry, const ResultKey& key);

}  // namespace bw
