#include "mechanics/element/ModelMember.h"

#include "mechanics/geometry/MemberGeometry.h"
#include "model/queries/EndFixity.h"
#include "model/queries/MemberSections.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

int RotationFixity(const TFrameModel& model, int member, int dof) {
    return MemberEndFixity(model, member, dof, true);
}

template <class Load>
const Load* CaseLoad(const TFrameModel& model, int caseIndex,
                     const TRecordList<Load> TLoadCase::*list, int i) {
    const TLoadCase* loadCase = StaticLoadCaseOf(model, caseIndex);
    if (!loadCase) return nullptr;
    const TRecordList<Load>& loads = loadCase->*list;
    if (i < 1 || i > loads.Count()) return nullptr;
    const Load& load = loads.At(i);
    return load.Member >= 1 && load.Member <= model.Members.Count() ? &load : nullptr;
}

}  // namespace

bool IsAnalysedElement(const TMemberCommon& r, int jointCount) {
    const int a = r.EndJoint(1), b = r.EndJoint(2);
    return !(r.MemberFlags & MemberFlag::Inactive) && a >= 1 && a <= jointCount && b >= 1 && b <= jointCount;
}

TMemberElement MemberElementOf(const TFrameModel& model, const TSectionLibrary& sections, int member) {
    const TMember& record = model.Members.At(member);
    const TMemberGeometry g(model.Joints, record);
    TMemberElement e;
    TElementSection& s = e.section;
    const auto property = [&](int p) {
        double value = 0.0;
        LookUpMemberSection(model, sections, member, p, value);
        return value;
    };
    s.mass = property(kPropMass);
    s.A = property(kPropA);
    s.Ix = property(kPropIx);
    s.Iy = property(kPropIy);
    s.J = property(kPropJ);
    s.E = property(kPropE);
    s.G = property(kPropG);
    const SectionRef ref = record.Section;
    if (g.HasFlag(MemberAttribute::ShearXY)) s.shearArea1 = SectionShearArea(sections, ref, 1);
    if (g.HasFlag(MemberAttribute::ShearXZ)) s.shearArea2 = SectionShearArea(sections, ref, 2);
    e.fixity.torsion = RotationFixity(model, member, 4);
    e.fixity.aboutY = RotationFixity(model, member, 5);
    e.fixity.aboutZ = RotationFixity(model, member, 6);
    e.length = record.Length;
    e.end1 = g.EndPosition(1);
    e.end2 = g.EndPosition(2);
    e.roll = record.RollAngle;
    e.offset1 = g.EndOffsetVector(1, 1);
    e.offset2 = g.EndOffsetVector(2, 1);
    return e;
}

TMemberLoadValues MemberLoadValuesOf(const TMemberLoad& load) {
    TMemberLoadValues v;
    v.kind = load.Kind;
    v.a = load.LeftDistance;
    v.b = load.RightDistance;
    v.value3 = load.LeftMagnitude;
    v.value4 = load.RightMagnitude;
    return v;
}

TThermalLoadValues ThermalLoadValuesOf(const TThermalLoad& load) {
    TThermalLoadValues v;
    v.axis = load.Axis;
    v.top = load.TopTemp;
    v.bottom = load.BottomTemp;
    v.depth = load.Depth;
    v.alpha = load.ThermalCoeff;
    return v;
}

int IsMemberEffective(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int member,
                      const TVector12& d, bool caseTestsTension) {
    if (!IsStaticKey(key) || !caseTestsTension) return 1;
    double e = 0.0, a = 0.0;
    LookUpMemberSection(model, sections, member, kPropE, e);
    LookUpMemberSection(model, sections, member, kPropA, a);
    const double n = (d[6] - d[0]) * e * a / model.Members.At(member).Length;
    return IsAxiallyEffective(model, member, n);
}

const TLoadCase* StaticLoadCaseOf(const TFrameModel& model, int caseIndex) {
    if (caseIndex < 1 || caseIndex > model.LoadCases.Count()) return nullptr;
    return &model.LoadCases.Case(caseIndex);
}

const TMemberLoad* CaseMemberLoad(const TFrameModel& model, int caseIndex, int i) {
    return CaseLoad(model, caseIndex, &TLoadCase::MemberLoads, i);
}

const TThermalLoad* CaseThermalLoad(const TFrameModel& model, int caseIndex, int i) {
    return CaseLoad(model, caseIndex, &TLoadCase::ThermalLoads, i);
}

}  // namespace bw
