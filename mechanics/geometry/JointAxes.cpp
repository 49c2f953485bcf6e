#include "mechanics/geometry/JointAxes.h"

#include <cmath>

#include "model/records/FrameModel.h"

namespace bw {

TPoint3D JointAxisAngles(const TFrameModel& model, int joint) {
    const TJoint& j = model.Joints.At(joint);
    if (j.IsLinked(0)) {
        for (int16_t g : j.LinkGroups) {
            if (g > 0 && g <= model.LinkGroups.Count()) return model.LinkGroups.At(g).Vector;
        }
    }
    if (j.HasLocalAxes()) return j.Orientation;
    return {};
}

TMatrix3 JointAxesRotation(const TPoint3D& a) {
    const double cx = std::cos(a.x), sx = std::sin(a.x);
    const double cy = std::cos(a.y), sy = std::sin(a.y);
    const double cz = std::cos(a.z), sz = std::sin(a.z);
    const TMatrix3 rx = {{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
    const TMatrix3 ry = {{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
    const TMatrix3 rz = {{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
    return MultiplyMatrix3(rz, MultiplyMatrix3(ry, rx));
}

void VectorTransform3(const TPoint3D& angles, double v[3]) {
    if (IsZeroVector(angles)) return;
    const TMatrix3 r = JointAxesRotation(angles);
    const double in[3] = {v[0], v[1], v[2]};
    for (int i = 0; i < 3; ++i) v[i] = r[i][0] * in[0] + r[i][1] * in[1] + r[i][2] * in[2];
}

void InverseVectorTransform3(const TPoint3D& angles, double v[3]) {
    if (IsZeroVector(angles)) return;
    const TMatrix3 r = JointAxesRotation(angles);
    const double in[3] = {v[0], v[1], v[2]};
    for (int i = 0; i < 3; ++i) v[i] = r[0][i] * in[0] + r[1][i] * in[1] + r[2][i] * in[2];
}

}  // namespace bw
