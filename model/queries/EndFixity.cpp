/*
 * Judges a member end from its stored fixity and, when pinnedFlag is set, from whether the joint
 * there is pinned. MemberEndFixity folds the answers for both ends into one code, and the two
 * rotation checks run k from 4 to 6 with pinned joints disregarded.
 */
#include "model/queries/EndFixity.h"

#include "model/records/FrameModel.h"

namespace bw {

int IsEndFixed(const TFrameModel& model, int m, int e, int k, bool pinnedFlag) {
    const TMember& member = model.Members.At(m);
    // Any e other than 1 means end 2.
    const int end = e == 1 ? 1 : 2;
    if (!member.EndFixity.IsFixed(end, k)) return 0;
    if (pinnedFlag && model.Joints.At(member.EndJoint(end)).IsPinned()) return 0;
    return 1;
}

uint16_t MemberEndFixity(const TFrameModel& model, int m, int k, bool pinnedFlag) {
    const bool fixed1 = IsEndFixed(model, m, 1, k, pinnedFlag);
    const bool fixed2 = IsEndFixed(model, m, 2, k, pinnedFlag);
    // The code names the released end: fixed at end 1 only gives End2Released.
    if (fixed1) return fixed2 ? FixityCode::BothFixed : FixityCode::End2Released;
    return fixed2 ? FixityCode::End1Released : FixityCode::BothReleased;
}

int RotationsFixed(const TFrameModel& model, int m) {
    for (int k = 4; k <= 6; ++k)
        if (MemberEndFixity(model, m, k, false) != FixityCode::BothFixed) return 0;
    return 1;
}

int MemberRotationsFixed(const TFrameModel& model, int m, int e) {
    for (int k = 4; k <= 6; ++k)
        if (!IsEndFixed(model, m, e, k, false)) return 0;
    return 1;
}

}  // namespace bw
