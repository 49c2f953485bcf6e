#pragma once
// The segments of a member between the restraints of its critical flange (clause 5.3.2),
// whether each has full lateral restraint, and its twist, load height and lateral
// rotation restraint factors (Table 5.6.3).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "resources/TextId.h"

namespace bw {

class TAS4100Log;
class TRestraintPointList;
struct TAS4100Section;

struct TSegmentRecord {
    float start = 0;   // position of its first restraint along the member, m
    float length = 0;
    float kl = 1, kr = 1, kt = 1;
    int32_t startType = 0, endType = 0;  // restraint types at the critical flange
    int32_t laterallyRestrained = 1;
};

// Restraint arrangement codes 1 "FF" .. 8 "LL"; 0 where neither end is fully or partially
// restrained, which these rules do not cover.
namespace SegmentArrangement {
constexpr int Unsupported = 0;
constexpr int FF = 1, FP = 2, FL = 3, FU = 4, PP = 5, PL = 6, PU = 7, LL = 8;
}  // namespace SegmentArrangement

// The arrangement of a segment from the types at its two ends.
int ArrangementCodeOf(int32_t startType, int32_t endType);
// "FF" .. "LL"; empty for any other code.
std::string ArrangementTextOf(int code);

// Segments numbered from 1.
class TSegmentList {
public:
    // A record with the default factors; false (error code 8) when the list did not grow.
    bool AddSegment(double start, double length, int32_t startType, int32_t endType);
    void Clear();
    int GetCount() const { return static_cast<int>(segments_.size()); }
    int ErrorCode() const { return errorCode_; }
    const TSegmentRecord& At(int i) const { return segments_[static_cast<std::size_t>(i - 1)]; }
    TSegmentRecord& At(int i) { return segments_[static_cast<std::size_t>(i - 1)]; }
    int ArrangementCode(int i) const;
    std::string ArrangementText(int i) const;
    // Ends restrained against lateral rotation by a laterally restrained neighbour or by a
    // rotational restraint type: 0, 1 or 2.
    int RotationallyRestrainedEnds(int i) const;
    bool HasUnrestrainedEnd(int i) const;
    void SetFactors(int i, double kl, double kr, double kt);

private:
    std::vector<TSegmentRecord> segments_;
    int errorCode_ = 0;
};

// What the segments read of one member under one load case.
struct TSegmentInputs {
    const TRestraintPointList* points = nullptr;
    // Mz' at a position along the member (m).
    std::function<double(double)> majorMoment;
    // The load case puts transverse member loads on the member that bend it about x.
    bool transverseMajor = false;
    // End moments about x: M1 the smaller, M2 the larger magnitude.
    double M1 = 0, M2 = 0;
    int lateralRestraint = 3;  // 1: every segment counts as fully laterally restrained
    int loadHeight = 1;        // 1 shear centre, 2 top flange
};

// The position of restraint point i and its type at the critical flange, the top flange
// where Mz' there is not positive; false when that type is none.
bool GetCriticalRestraint(const TSegmentInputs& in, int i, double& position, int32_t& type);
// The full lateral restraint test of clause 5.3.2.4 for a (sub-)segment of the length;
// the label names it in the row (fetched when the log keeps the row).
bool IsSegmentLaterallyRestrained(const TAS4100Log& log, const TAS4100Section& section, const TSegmentInputs& in,
                                  double length, TTextId label);
double TwistRestraintFactor(const TAS4100Log& log, const TAS4100Section& section, const TSegmentList& list, int i);
double LoadHeightFactor(const TAS4100Log& log, int loadHeight, const TSegmentList& list, int i);
double RotationRestraintFactor(const TAS4100Log& log, const TSegmentList& list, int i);
// The segment list of the member, rebuilt, with its factors.
void FindSegments(const TAS4100Log& log, const TAS4100Section& section, const TSegmentInputs& in,
                  TSegmentList& list);

}  // namespace bw
