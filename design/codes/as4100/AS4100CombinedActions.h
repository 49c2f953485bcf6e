#pragma once
// The moment capacities of members under axial force and bending (clause 8) that depend on
// the design axial force of the load case: the reduced section capacity Mr about each axis,
// the in-plane member capacity Mi about each axis and the out-of-plane member capacity Mox.
// Each takes the capacities it builds on from the member's record and names them below: the
// caller works those out for the load case first. The axial terms all use phi of the tension
// kind (6), in compression too.
#include "design/codes/as4100/AS4100MemberMoment.h"
#include "mechanics/results/ResultKey.h"

namespace bw {

class TAS4100Log;
struct TAS4100Capacities;
struct TAS4100DesignActions;
struct TAS4100Section;
struct TCheckContext;

// Mr about axis 0 (Mrx) or 1 (Mry). Reads Nt (in tension) or Ns, Msx or Msy, classX or classY
// and kf. 0 with its line when N* is above phi Nt or phi Ns.
double ReducedMomentCapacity(const TAS4100Log& log, const TAS4100Section& section, const TAS4100Capacities& c,
                             const TAS4100DesignActions& actions, double phi, int axis);

// Mi about axis 0 (Mix) or 1 (Miy). In tension Mi = Mr (reads Mrx or Mry only); in
// compression reads kf, Ncx or Ncy, Msx or Msy, classX or classY, and Mrx or Mry.
double InPlaneMemberCapacity(const TAS4100Log& log, const TAS4100Section& section, const TAS4100Capacities& c,
                             const TAS4100DesignActions& actions, double phi, int axis);

// What the out-of-plane capacity reads of the member besides its section and record.
struct TOutOfPlaneInputs {
    TTorsionStiffness k;  // E, G, Iy, J, Iw
    double Lz = 0;        // the summed stored lengths of the entry's members
    // The load case puts a transverse load on the member bending it about the major axis.
    bool transverse = false;
    // The member moment capacity with alpha_m = 1 (UniformMomentMemberCapacity over the load
    // case's segments); 0 when not worked out, which leaves the general form.
    double Mbxo = 0;
};
// All but Mbxo, which needs the load case's segments; `section` is the entry's as read for
// the check.
TOutOfPlaneInputs ReadOutOfPlaneInputs(const TCheckContext& ctx, int entry, const ResultKey& key,
                                       const TAS4100Section& section);

// Mox. Reads Nt, Mbx and Mrx in tension; in compression kf, Ncy, Mbx, classX and Mrx.
double OutOfPlaneMemberCapacity(const TAS4100Log& log, const TAS4100Section& section, const TAS4100Capacities& c,
                                const TAS4100DesignActions& actions, double phi, const TOutOfPlaneInputs& in);

}  // namespace bw
