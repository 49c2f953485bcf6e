#pragma once
// The member moment capacity about the major axis of a member without full lateral
// restraint, segment by segment (clause 5.6).
#include <functional>
#include <vector>

#include "mechanics/results/ResultKey.h"

namespace bw {

class TAS4100Log;
class TSegmentList;
struct TAS4100DesignActions;
struct TAS4100Section;
struct TCheckContext;
struct TDesignRecord;
class TSectionLibrary;

// The section values the reference buckling moment reads, SI units.
struct TTorsionStiffness {
    double E = 0, G = 0, Iy = 0, J = 0, Iw = 0;
};

// Of the section as read for the check.
TTorsionStiffness TorsionStiffnessOf(const TAS4100Section& section);

// The moments Mz' along the member at positions along it (m), one per position.
using TMomentsAlong = std::function<void(const std::vector<double>& positions, std::vector<double>& moments)>;

// alpha_m of a segment from the moments Mz' along the member: 1.7 M*m / sqrt(M2^2 + M3^2 +
// M4^2) at its quarter points, M*m the largest magnitude within it; at most 2.5, and 1.0
// when the segment carries no moment.
double MomentModificationFactor(const TAS4100Log& log, const TMomentsAlong& majorMoment, double start,
                                double length);
// M_bx: the smallest of the segments' capacities, M_sx where the list is empty; alphaM gets
// the last segment's alpha_m that was worked out (1.0 when none).
double MajorMemberMomentCapacity(const TAS4100Log& log, const TAS4100Section& section, const TTorsionStiffness& k,
                                 const TSegmentList& segments, double Msx,
                                 const TMomentsAlong& majorMoment, float& alphaM);
// The member moment capacity with alpha_m = 1 over the same segments, without rows: what
// the out-of-plane capacity builds on.
double UniformMomentMemberCapacity(const TAS4100Section& section, const TTorsionStiffness& k,
                                   const TSegmentList& segments, double Msx);
// Mz' along the entry under the key, at positions along it (m).
TMomentsAlong MajorMomentAlong(const TCheckContext& ctx, int entry, const ResultKey& key);
// The entry's segments under the key, into the list; the design actions give its end
// moments, `section` is the entry's as read for the check.
void FindMemberSegments(const TCheckContext& ctx, int entry, const ResultKey& key, const TAS4100Section& section,
                        const TAS4100DesignActions& actions, TSegmentList& segments);
// The entry's M_bx over the segments found for the key, as above.
double MajorMemberMomentCapacity(const TCheckContext& ctx, int entry, const ResultKey& key,
                                 const TAS4100Section& section, const TSegmentList& segments, double Msx,
                                 float& alphaM);

}  // namespace bw
