#include "model/queries/PlaneFrame.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "model/records/FrameModel.h"

namespace bw {

namespace {

constexpr double kPlaneTolerance = 0.0001;  // metres out of the plane
constexpr double kAngleTolerance = 0.001;   // radians

// |angle| lies within the tolerance of a whole multiple of `step`, on either side.
bool NearMultiple(double angle, double step) {
    const double r = std::fmod(std::fabs(angle), step);
    return std::fmin(r, step - r) <= kAngleTolerance;
}

bool NearRightAngle(double beta) { return std::fabs(std::fabs(beta) - std::numbers::pi / 2) < kAngleTolerance; }

bool PlanarMemberRecord(const TMemberCommon& m) {
    if (!NearMultiple(m.RollAngle, std::numbers::pi / 2)) return false;
    for (int e = 1; e <= 2; ++e)
        if (m.HasEndOffset(e) && std::fabs(m.EndOffsets[e - 1].z) > kPlaneTolerance) return false;
    return true;
}

// The roll angle of a loaded member; 0 for a load on a member the model does not have.
double RollAngleOf(const TFrameModel& model, int m) {
    return m >= 1 && m <= model.Members.Count() ? model.Members.At(m).RollAngle : 0.0;
}

bool OutOfPlaneDirection(int d) {
    d = std::abs(d);
    return d == 3 || d == 4 || d == 5;
}

}  // namespace

int IsPlanarGeometry(const TFrameModel& model) {
    for (const TJoint& j : model.Joints)
        if (std::fabs(j.Position.z) >= kPlaneTolerance) return 0;
    for (const TMember& m : model.Members)
        if (!PlanarMemberRecord(m)) return 0;
    for (const TSpringMember& s : model.SpringMembers)
        if (!PlanarMemberRecord(s)) return 0;
    return 1;
}

int IsPlanarModel(const TFrameModel& model) {
    if (!IsPlanarGeometry(model)) return 0;
    for (const TJointSupport& s : model.Supports)
        for (int d : {3, 4, 5})
            if (s.Restrains(d) && s.Displacements[d - 1] != 0.0f) return 0;
    return 1;
}

int IsPlanarLoading(const TFrameModel& model) {
    for (int c = 1; c <= model.LoadCases.Count(); ++c) {
        const TLoadCase& lc = model.LoadCases.Case(c);
        for (const TJointLoad& l : lc.JointLoads)
            if (OutOfPlaneDirection(l.Direction)) return 0;
        for (const TMemberLoad& l : lc.MemberLoads) {
            const int k = l.EffectiveKind();
            const double beta = RollAngleOf(model, l.Member);
            if (k == 5 || k == 15 || k == 23 || k == 24 || k == -5) return 0;
            if ((k == -25 || k == -14 || k == -13) && !NearMultiple(beta, std::numbers::pi)) return 0;
            if ((k == -24 || k == -23 || k == -15) && !NearRightAngle(beta)) return 0;
        }
        for (const TThermalLoad& l : lc.ThermalLoads) {
            const double beta = RollAngleOf(model, l.Member);
            if (l.Axis == 2 && !NearMultiple(beta, std::numbers::pi)) return 0;
            if (l.Axis == 3 && !NearRightAngle(beta)) return 0;
        }
    }
    return 1;
}

int IsPlanarTimeHistory(const TFrameModel& model) {
    for (int c = 1; c <= model.TimeHistoryCases.Count(); ++c) {
        const TTimeHistoryCase& thc = model.TimeHistoryCases.Case(c);
        if (thc.Kind == 2)
            for (const TExcitation& e : thc.Excitations)
                if (e.InUse > 0 && e.Direction[2] != 0.0) return 0;
        for (const TTimeHistoryLoad& l : thc.Loads)
            if (OutOfPlaneDirection(l.Direction)) return 0;
    }
    return 1;
}

void CheckPlanar(const TFrameModel& model, std::array<int32_t, 4>& report) {
    report = {0, 0, 0, 0};
    if (!IsPlanarModel(model)) return;
    report[0] = IsPlanarLoading(model);
    report[1] = 1;
    report[2] = IsPlanarTimeHistory(model);
}

}  // namespace bw
