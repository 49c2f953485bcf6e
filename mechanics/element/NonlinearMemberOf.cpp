#include "mechanics/element/NonlinearMemberOf.h"

#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/element/MemberEndActions.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/geometry/MemberGeometry.h"

namespace bw {

namespace {

TVector12 EndJointDisplacements(const TFrameModel& model, const TMemberResultsSource& results,
                                const ResultKey& key, int member) {
    const TMemberGeometry g = MemberGeometry(model, member);
    TVector12 d{};
    for (int end = 1; end <= 2; ++end) {
        double six[6] = {};
        if (!results.JointDisplacements(key, g.EndJoint(end), six)) continue;
        for (int i = 0; i < 6; ++i) d[6 * (end - 1) + i] = six[i];
    }
    return d;
}

}  // namespace

TVector12 ResultMemberEndDisplacements(const TFrameModel& model, const TSectionLibrary& sections,
                                       const TMemberResultsSource& results, const ResultKey& key, int member) {
    return MemberEndDisplacementsFromJoints(MemberElementOf(model, sections, member),
                                            EndJointDisplacements(model, results, key, member));
}

TNonlinearMember NonlinearMemberOf(const TFrameModel& model, const TSectionLibrary& sections,
                                   const TMemberResultsSource& results, const ResultKey& key, int member) {
    const TMemberElement e = MemberElementOf(model, sections, member);
    TTangentState state;
    state.settings = results.CaseSettings(key.index);
    state.twoDimensional = results.TwoDimensional();
    // Before the first iteration the results hold nothing: no axial force yet.
    if (!results.EndActions(key, member, state.endActions)) state.endActions = TVector12{};
    const TVector12 d =
        MemberEndDisplacementsFromJoints(e, EndJointDisplacements(model, results, key, member));
    const TMemberGeometry g = MemberGeometry(model, member);
    return MakeNonlinearMember(e, state, d, g.HasFlag(MemberAttribute::TensionOnly) != 0,
                               g.HasFlag(MemberAttribute::CompressionOnly) != 0);
}

}  // namespace bw
