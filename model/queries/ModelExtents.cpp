/*
 * Measures the space a model takes up. One pass over the joints and one over the members widen a
 * box by what the caller asked to include, and ComputeModelExtents then gives thickness to the
 * flat directions of the full box.
 */
#include "model/queries/ModelExtents.h"

#include <cmath>

#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"

namespace bw {

namespace {

constexpr double kFlatExtent = 1e-6;
constexpr double kThicknessShare = 0.1;

// While any is false the point sets both sides of the box, so the zeros it starts with do not
// count as a point.
void Widen(TModelBox& box, const TPoint3D& p, bool& any) {
    const double v[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
        if (!any || v[i] < box[i]) box[i] = v[i];
        if (!any || v[i] > box[i + 3]) box[i + 3] = v[i];
    }
    any = true;
}

}  // namespace

int GetBoundingBox(const TFrameModel& model, TModelBox& box, int kind, int s,
                   const std::function<bool(int)>& insideClipBox) {
    const TModelSelection selection(model);
    auto takeJoint = [&](int j) {
        if (kind == 1) return true;
        if (kind == 2) return model.Joints.IsShownByMask(j) && (!insideClipBox || insideClipBox(j));
        if (kind == 3) return s == 0 || selection.IsJointInSet(j, s);
        return false;
    };
    auto takeMember = [&](int m) {
        if (kind == 1) return true;
        if (kind == 2) {
            const TMember& member = model.Members.At(m);
            return model.Members.IsShownByMask(m) &&
                   (!insideClipBox || (insideClipBox(member.EndJoint(1)) && insideClipBox(member.EndJoint(2))));
        }
        if (kind == 3) return s == 0 || selection.IsMemberInSet(m, s);
        return false;
    };
    TModelBox found{};
    bool any = false;
    for (int j = 1; j <= model.Joints.Count(); ++j)
        if (takeJoint(j)) Widen(found, model.Joints.At(j).Position, any);
    for (int m = 1; m <= model.Members.Count(); ++m) {
        if (!takeMember(m)) continue;
        // Ends without an offset stand at joints, which the loop above takes by its own test; a
        // chosen member does not bring in its joints.
        for (int e = 1; e <= 2; ++e)
            if (model.Members.At(m).HasEndOffset(e)) Widen(found, MemberEndPosition(model, m, e), any);
    }
    if (any) box = found;
    return any ? 1 : 0;
}

void ComputeModelExtents(const TFrameModel& model, TModelBox& box) {
    if (model.Joints.Count() == 0) return;
    TModelBox b{};
    GetBoundingBox(model, b, 1, 0);
    std::array<double, 3> s{};
    // Shares come from the measured box, so thickness given to one axis is not lent on to the
    // next.
    for (int a = 0; a < 3; ++a) s[a] = kThicknessShare * (b[a + 3] - b[a]);
    // The other two axes that may lend a flat axis its thickness, in order.
    constexpr int kLenders[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    TModelBox out = b;
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(b[a + 3] - b[a]) >= kFlatExtent) continue;
        const int first = kLenders[a][0], second = kLenders[a][1];
        // With x 0 to 10, y 0 to 5 and z flat at 3, the shares are 1, 0.5 and 0: z borrows 1 from
        // x and becomes 2.5 to 3.5. If the first lender has no share the second is used, and a
        // single point stays a point.
        const double t = std::fabs(s[first]) < kFlatExtent ? s[second] : s[first];
        out[a] = b[a] - t / 2.0;
        out[a + 3] = out[a] + t;
    }
    const bool ordered = out[0] <= out[3] && out[1] <= out[4] && out[2] <= out[5];
    box = ordered ? out : b;
}

}  // namespace bw
