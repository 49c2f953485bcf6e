/*
 * Appends the joints and members of regular frames, portals, beams and arcs to a model. Each
 * generator works out its joint numbers from the joint count, relying on new joints being added at
 * the end of the list. GenerateFrame refuses to build on existing joints and puts the counts back
 * when it gives up; the portal and the beam add their joints without looking, and the arc can
 * share joints already there. ArcPlaneOf and ArcPlanePoint turn a view's plane into global
 * coordinates for the arc.
 */
#include "tools/generate/Generators.h"

#include <cmath>

#include "model/records/FrameModel.h"

namespace bw {

namespace {
// New members are oriented by the model's direction rule.
constexpr bool kOrientMembers = true;

bool AddMemberOriented(TFrameModel& model, int a, int b) { return model.AddMember(a, b, kOrientMembers) != 0; }
}  // namespace

// Widened before the 1 is added, so the largest int cannot overflow. Two bays, three storeys and
// two frames need 2 x 3 x 4 = 24 joints.
long long FrameJointCount(const TFrameGrid& g) {
    return static_cast<long long>(g.frames) * (static_cast<long long>(g.bays) + 1) * (static_cast<long long>(g.storeys) + 1);
}

// A storey of one frame has b + 1 columns and b beams; each pair of neighbouring frames adds b + 1
// ties a storey. For b = 2, s = 3, f = 2 that is 2 x 3 x 5 + 1 x 3 x 3 = 39.
long long FrameMemberCount(const TFrameGrid& g) {
    const long long b = g.bays, s = g.storeys, f = g.frames;
    return f * s * (2 * b + 1) + (f - 1) * s * (b + 1);
}

TGenerateOutcome GenerateFrame(TFrameModel& model, const TFrameGrid& g) {
    if (g.bays <= 0 || g.storeys <= 0 || g.frames <= 0) return TGenerateOutcome::Nothing;
    const long long joints = FrameJointCount(g);
    const long long members = FrameMemberCount(g);
    const int p = model.Joints.Count();
    const int q = model.Members.Count();
    // The limit is tested first, because the casts to int are only valid for counts within it.
    if (joints > kMaxGeneratedRecords || members > kMaxGeneratedRecords ||
        !model.ReserveAdditional(static_cast<int>(joints), static_cast<int>(members), 0, 0, 0, 0))
        return TGenerateOutcome::NoMemory;
    // Once the first joint is added, each failing exit has to go through here, or part of a frame
    // would stay in the model.
    const auto giveUp = [&](TGenerateOutcome why) {
        model.ReserveJoints(p);
        model.ReserveMembers(q);
        return why;
    };
    // Bays run fastest, then storeys, then frames. The numbering in `joint` below depends on this
    // nesting.
    for (int k = 0; k < g.frames; ++k)
        for (int j = 0; j <= g.storeys; ++j)
            for (int i = 0; i <= g.bays; ++i) {
                const TPoint3D at{i * g.baySpacing, j * g.storeyHeight, k * g.frameSpacing};
                int found = 0;
                // Generated joints count as existing too: a zero spacing stops here.
                if (model.FindJoint(at, found)) return giveUp(TGenerateOutcome::OnTopOfJoints);
                if (!model.AddJoint(at)) return giveUp(TGenerateOutcome::NoMemory);
            }
    const int perFrame = (g.bays + 1) * (g.storeys + 1);
    // With 2 bays and 3 storeys a frame has 12 joints, so joint(1, 2, 1) is p + 1 + 1 + 2 x 3 + 12
    // = p + 20.
    const auto joint = [&](int i, int j, int k) { return p + 1 + i + j * (g.bays + 1) + k * perFrame; };
    for (int k = 0; k < g.frames; ++k) {
        // Starts at 1 because the base level has no beams; a column joins level j - 1 to level j.
        for (int j = 1; j <= g.storeys; ++j) {
            for (int i = 0; i <= g.bays; ++i)
                if (!AddMemberOriented(model, joint(i, j - 1, k), joint(i, j, k))) return giveUp(TGenerateOutcome::NoMemory);
            for (int i = 1; i <= g.bays; ++i)
                if (!AddMemberOriented(model, joint(i - 1, j, k), joint(i, j, k))) return giveUp(TGenerateOutcome::NoMemory);
        }
        // The last frame has no next one to be tied to. The others can refer to frame k + 1
        // because all joints were made beforehand.
        if (k == g.frames - 1) break;
        for (int j = 1; j <= g.storeys; ++j)
            for (int i = 0; i <= g.bays; ++i)
                if (!AddMemberOriented(model, joint(i, j, k), joint(i, j, k + 1))) return giveUp(TGenerateOutcome::NoMemory);
    }
    return TGenerateOutcome::Generated;
}

// The apex stands tan(slope) x w / 2 above the eaves: w = 20, h = 6 and a slope of 1 in 10 put it
// at (10, 7).
bool GeneratePortal(TFrameModel& model, double w, double h, double slope) {
    const int p = model.Joints.Count();
    const TPoint3D points[] = {{0, 0, 0}, {0, h, 0}, {w / 2, h + std::tan(slope) * w / 2, 0}, {w, h, 0}, {w, 0, 0}};
    for (const TPoint3D& at : points)
        if (!model.AddJoint(at)) return false;
    // The right column runs from its base upwards.
    return AddMemberOriented(model, p + 1, p + 2) && AddMemberOriented(model, p + 2, p + 3) &&
           AddMemberOriented(model, p + 3, p + 4) && AddMemberOriented(model, p + 5, p + 4);
}

bool GenerateBeam(TFrameModel& model, const std::vector<double>& spans) {
    const int p = model.Joints.Count();
    if (!model.AddJoint({0, 0, 0})) return false;
    double x = 0.0;
    for (std::size_t k = 1; k <= spans.size(); ++k) {
        x += spans[k - 1];
        // Joint p + 1 is the origin, so span k ends at p + k + 1. Spans 4 and 5 give joints at 0,
        // 4 and 9; no spans leave a single joint and still return true.
        const int end = p + static_cast<int>(k) + 1;
        if (!model.AddJoint({x, 0, 0}) || !AddMemberOriented(model, end - 1, end)) return false;
    }
    return true;
}

TArcPlane ArcPlaneOf(int projectionType) {
    // Opposite views share their axes and differ only in the flag, which ArcPlanePoint does not
    // look at. Other values count as the front view.
    switch (projectionType) {
        case 2: return {0, 2, false};  // top
        case 3: return {2, 1, false};  // right
        case 4: return {2, 1, true};   // left
        case 5: return {0, 1, true};   // rear
        case 6: return {0, 2, true};   // bottom
        default: return {0, 1, false};  // front
    }
}

TPoint3D ArcPlanePoint(const TArcPlane& plane, double u, double v) {
    double c[3] = {0.0, 0.0, 0.0};
    c[plane.first] = u;
    c[plane.second] = v;
    return {c[0], c[1], c[2]};
}

// Neighbouring points are 2 r |sin(step / 2)| apart: radius 5 with steps of 30 degrees gives 2.59.
// One member round a full circle gives practically 0 and is refused, as are infinite or undefined
// values.
bool ArcPointsDistinct(const TArc& arc) {
    if (arc.members <= 0) return false;
    const double step = (arc.endAngle - arc.startAngle) / arc.members;
    const double chord = 2.0 * arc.radius * std::fabs(std::sin(step / 2.0));
    // Closer than the tolerance on both plane axes is one joint.
    return std::isfinite(chord) && chord >= kJointTolerance * std::sqrt(2.0);
}

bool GenerateArc(TFrameModel& model, const TArc& arc, const TArcPlane& plane) {
    const double step = (arc.endAngle - arc.startAngle) / arc.members;
    double angle = arc.startAngle;
    int previous = 0;
    // n members need n + 1 points. With `connect` the last point of a full circle finds the first
    // joint and closes the ring; without it a second joint is placed there.
    for (int point = 0; point <= arc.members; ++point, angle += step) {
        const TPoint3D at = ArcPlanePoint(plane, arc.centreU + arc.radius * std::cos(angle),
                                          arc.centreV + arc.radius * std::sin(angle));
        int joint = 0;
        if (!arc.connect || !model.FindJoint(at, joint)) {
            if (!model.AddJoint(at)) return false;
            joint = model.Joints.Count();
        }
        // A member from a joint to itself would have no length.
        if (previous != 0 && joint != previous && !AddMemberOriented(model, previous, joint)) return false;
        previous = joint;
    }
    return true;
}

}  // namespace bw
