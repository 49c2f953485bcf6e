/*
 * Looks up an element's geometry by kind on each call, then either gathers the displacements of
 * its two end joints or carries a twelve-value vector across its end offsets in place.
 */
#include "results/ElementEnds.h"

#include "mechanics/element/RigidOffset.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/records/FrameModel.h"
#include "results/ResultsStore.h"

namespace bw {

namespace {

TMemberGeometry GeometryOf(const TFrameModel& model, int kind, int element) {
    return kind == kSpringMemberElement ? SpringMemberGeometry(model, element) : MemberGeometry(model, element);
}

}  // namespace

void MemberEndDisplacements(const TFrameModel& model, const TResultSlot& slot, int kind, int element,
                            TVector12& out) {
    const TMemberGeometry g = GeometryOf(model, kind, element);
    for (int end = 1; end <= 2; ++end) {
        float six[6];
        GetJointResult(slot.displacements, six, g.EndJoint(end));
        // End 1 fills out[0] to out[5] and end 2 out[6] to out[11]; k = 3 at end 2 lands in
        // out[9].
        for (int k = 0; k < 6; ++k) out[6 * (end - 1) + k] = six[k];
    }
}

void MemberOffsetTransform(const TFrameModel& model, int kind, int element, TVector12& v) {
    const TMemberGeometry g = GeometryOf(model, kind, element);
    // With no offset at either end the vector stays as it came.
    if (!g.HasEndOffset(1) && !g.HasEndOffset(2)) return;
    OffsetDisplacementTransfer12(g.EndOffsetVector(1, 1), g.EndOffsetVector(2, 1), v);
}

void OffsetForceTransfer12(const TFrameModel& model, int kind, int element, TVector12& v) {
    const TMemberGeometry g = GeometryOf(model, kind, element);
    if (!g.HasEndOffset(1) && !g.HasEndOffset(2)) return;
    OffsetForceTransfer12(g.EndOffsetVector(1, 1), g.EndOffsetVector(2, 1), v);
}

}  // namespace bw
