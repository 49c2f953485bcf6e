/*
 * Gathers the check's plain input structs from the check context: section and record values, end
 * and span moments, and the case's lengths, levels and lookups. Most values are read at once,
 * while the extremes and the joint translations are looked up only when their callbacks run. Those
 * callbacks hold the context by reference, so a case input must not outlive the context it was
 * built from.
 */
#include "design/codes/aij/AijModelCase.h"

#include <algorithm>
#include <cmath>

#include "design/DesignCode.h"
#include "design/codes/CheckContext.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/results/ResultQuantities.h"
#include "results/ResultQueries.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw::aij {

namespace {

constexpr int kEndMoment1 = 6;
constexpr int kEndMoment2 = 12;

}  // namespace

TAijMemberInput AijMemberInputOf(const TCheckContext& ctx, const TDesignRecord& record) {
    const SectionRef ref = record.DesignSection;
    const auto property = [&](int p) { return SectionProperty(ctx.Sections, ref, p); };
    TAijMemberInput m;
    m.shape = GetSectionShape(ctx.Sections, ref);
    m.E = property(kPropE);
    m.D = property(kPropD);
    m.B = property(kPropB);
    m.tw = property(kPropTw);
    m.tf = property(kPropTf);
    m.rx = property(kPropRx);
    m.ry = property(kPropRy);
    m.A = property(kPropA);
    m.grade = record.SteelGrade;
    // For this code the record's Fy and Fu fields carry the strengths of thin and thick plates,
    // not yield and tensile strength.
    m.userThin = record.Fy;
    m.userThick = record.Fu;
    m.Kx = record.Kx;
    m.Ky = record.Ky;
    m.Lcx = record.Lcx;
    m.Lcy = record.Lcy;
    m.Lbx = record.Lbx;
    m.flangeHoles = record.FlangeHoles;
    m.webHoles = record.WebHoles;
    m.netAreaFactor = record.NetAreaFactor;
    return m;
}

TAijMajorMoments AijMajorMomentsOf(const TCheckContext& ctx, int entry, const ResultKey& key) {
    TAijMajorMoments m;
    m.end1 = MemberEndValue(ctx.Model, ctx.Results, key, kEndMoment1, entry);
    m.end2 = MemberEndValue(ctx.Model, ctx.Results, key, kEndMoment2, entry);
    const TResultExtremes along = ctx.ActionExtremes(entry, key, ResultKind::MomentZ);
    // Both extremes count by magnitude, so that a larger negative moment is not lost: 20 and -50
    // give 50.
    m.largest = std::max(std::fabs(along.max), std::fabs(along.min));
    return m;
}

TAijCaseInput AijCaseInputOf(const TCheckContext& ctx, int entry, const ResultKey& key) {
    TAijCaseInput in;
    in.numbers = ctx.Log.Numbers();
    in.keepsTexts = ctx.Log.KeepsCheckRow();
    in.extremes = [&ctx, entry, key](int quantity) {
        return ctx.ActionExtremes(entry, key, quantity);
    };
    const TDesignEntry& found = ctx.Entry(entry);
    in.length = found.StoredLength;
    in.vertical = IsEntryVerticalForDesign(found);
    in.endHeights = {found.EndPoint(1).y, found.EndPoint(2).y};
    in.baseLevel = LowestJointLevel(ctx.Model);
    // End 1 reads the first joint and any other number the second, so callers should pass only 1
    // or 2.
    in.endTranslation = [&ctx, joints = found.EndJoints, key](int end) {
        return JointTranslation(ctx.Results, key, joints[end == 1 ? 0 : 1]);
    };
    return in;
}

}  // namespace bw::aij
