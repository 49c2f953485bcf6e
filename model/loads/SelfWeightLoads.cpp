/*
 * Turns section masses into distributed member loads for the self-weight case.
 * UpdateSelfWeightCase finds the case, clears its member loads, checks the sections of the whole
 * model, adds the loads member by member and then has the factored cases rebuilt. The check comes
 * before the first load is added, so a bad section leaves no half-filled case.
 */
#include "model/loads/SelfWeightLoads.h"

#include <cmath>

#include "model/loads/LoadCases.h"
#include "model/queries/MemberEnds.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {
constexpr int kMassPerLength = 1;        // section property 1, kg/m
constexpr double kAlongY = 1e-5;         // m: a member this close to parallel to Y
constexpr double kZeroMass = 1e-6;       // kg/m
constexpr int16_t kGlobalYDistributed = 14;
constexpr int16_t kLocalXDistributed = -4;
}  // namespace

SectionMassProblem FindSectionMassProblem(const TFrameModel& model, const TSectionLibrary& sections, bool ignoreZero) {
    SectionMassProblem found = SectionMassProblem::None;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        int group = 0, section = 0;
        GetMemberSection(model, m, group, section);
        if (group == 0 || section == 0) return SectionMassProblem::MissingSection;
        double mass = 0.0;
        // NaN needs its own test: the comparison with kZeroMass is false for it, so it would pass
        // as a good mass.
        if (LookUpMemberSection(model, sections, m, kMassPerLength, mass) == 0 || std::isnan(mass))
            return SectionMassProblem::InvalidMass;
        // Noted but not returned, so a missing section at a later member still takes precedence.
        if (!ignoreZero && std::fabs(mass) < kZeroMass) found = SectionMassProblem::ZeroMass;
    }
    return found;
}

int SelfWeightCaseNumber(const TFrameModel& model) {
    for (int c = model.LoadCases.Count(); c >= 1; --c)
        if (model.LoadCases.Case(c).CaseType == CaseType::SelfWeight) return c;
    return 0;
}

void AddMemberSelfWeight(TFrameModel& model, const TSectionLibrary& sections, int m, int c) {
    if (model.Members.At(m).MemberFlags & MemberFlag::IgnoreSelfWeight) return;
    const TPoint3D a = MemberEndPosition(model, m, 1), b = MemberEndPosition(model, m, 2);
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    double mass = 0.0;
    if (LookUpMemberSection(model, sections, m, kMassPerLength, mass) == 0) mass = 0.0;
    const double weight = kSelfWeightGravity * mass * length;
    const bool alongY = std::fabs(dx) < kAlongY && std::fabs(dz) < kAlongY;
    // A zero-length member along Y has no length to spread over: it weighs nothing.
    const double spread = alongY ? length : std::sqrt(dx * dx + dz * dz);
    // For a member from (0, 0, 0) to (3, 4, 0) with 10 kg/m, the length is 5 and the weight about
    // 490.3. Spread over the 3 m projection this gives w of about -163.4, so w times the
    // projection is the weight again.
    const double w = spread > 0.0 ? -weight / spread : 0.0;
    model.LoadCases.Case(c).AddMemberLoad(m, alongY ? kLocalXDistributed : kGlobalYDistributed, 0.0, 0.0, w, w, 0.0,
                                          true, length);
}

bool UpdateSelfWeightCase(TFrameModel& model, const TSectionLibrary& sections, const std::function<void()>& pump) {
    const int s = SelfWeightCaseNumber(model);
    // Having nothing to generate is no failure.
    if (model.Members.Count() == 0 || s == 0) return false;
    // AddMemberSelfWeight appends, so the loads of an earlier run must go first or the weight
    // would count twice.
    model.LoadCases.DeleteMemberLoads(0, s, 0);
    if (FindSectionMassProblem(model, sections, true) != SectionMassProblem::None) return true;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        if (pump) pump();
        AddMemberSelfWeight(model, sections, m, s);
    }
    return model.LoadCases.RebuildFactoredCases(false) != 0;
}

}  // namespace bw
