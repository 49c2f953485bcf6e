// Whether the model, its loads and its time-history cases fit a plane frame in
// the global XY plane, so that the analysis may treat it as one.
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

bool OutOfPlaneDirection(int d) {
    d = std::abs(d);
    return d == 3 || d == 4 || d == 5;
}

}  // namespace

int TFrameModel::IsPlanarGeometry() const {
    for (const TJoint& j : Joints)
        if (std::fabs(j.Position.z) >= kPlaneTolerance) return 0;
    for (const TMember& m : Members)
        if (!PlanarMemberRecord(m)) return 0;
    for (const TSpringMember& s : SpringMembers)
        if (!PlanarMemberRecord(s)) return 0;
    return 1;
}

int TFrameModel::IsPlanarModel() const {
    if (!IsPlanarGeometry()) return 0;
    for (const TJointSupport& s : Supports)
        for (int d : {3, 4, 5})
            if (s.Restrains(d) && s.Displacements[d - 1] != 0.0f) return 0;
    return 1;
}

int TFrameModel::IsPlanarLoading() const {
    for (int c = 1; c <= LoadCases.Count(); ++c) {
        const TLoadCase& lc = LoadCases.Case(c);
        for (const TJointLoad& l : lc.JointLoads)
            if (OutOfPlaneDirection(l.Direction)) return 0;
        for (const TMemberLoad& l : lc.MemberLoads) {
            const int k = l.EffectiveKind();
            const double beta = l.Member >= 1 && l.Member <= Members.Count() ? Members.At(l.Member).RollAngle : 0.0;
            if (k == 5 || k == 15 || k == 23 || k == 24 || k == -5) return 0;
            if ((k == -25 || k == -14 || k == -13) && !NearMultiple(beta, std::numbers::pi)) return 0;
            if ((k == -24 || k == -23 || k == -15) && !NearRightAngle(beta)) return 0;
        }
        for (const TThermalLoad& l : lc.ThermalLoads) {
            const double beta = l.Member >= 1 && l.Member <= Members.Count() ? Members.At(l.Member).RollAngle : 0.0;
            if (l.Axis == 2 && !NearMultiple(beta, std::numbers::pi)) return 0;
            if (l.Axis == 3 && !NearRightAngle(beta)) return 0;
        }
    }
    return 1;
}

int TFrameModel::IsPlanarTimeHistory() const {
    for (int c = 1; c <= TimeHistoryCases.Count(); ++c) {
        const TTimeHistoryCase& thc = TimeHistoryCases.Case(c);
        if (thc.Kind == 2)
            for (const TExcitation& e : thc.Excitations)
                if (e.InUse > 0 && e.Direction[2] != 0.0) return 0;
        for (const TTimeHistoryLoad& l : thc.Loads)
            if (OutOfPlaneDirection(l.Direction)) return 0;
    }
    return 1;
}

void TFrameModel::CheckPlanar(std::array<int32_t, 4>& report) const {
    report = {0, 0, 0, 0};
    if (!IsPlanarModel()) return;
    report[0] = IsPlanarLoading();
    report[1] = 1;
    report[2] = IsPlanarTimeHistory();
}

}  // namespace bw
