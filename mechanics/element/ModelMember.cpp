#include "mechanics/element/ModelMember.h"

#include "mechanics/geometry/MemberGeometry.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

int RotationFixity(const TFrameModel& model, int member, int dof) {
    return model.MemberEndFixity(member, dof, true);
}

}  // namespace

TMemberElement MemberElementOf(const TFrameModel& model, int member) {
    const TMember& record = model.Members.At(member);
    const TMemberGeometry g(model.Joints, record);
    TMemberElement e;
    TElementSection& s = e.section;
    const SectionRef ref = record.Section;
    s.mass = SectionProperty(ref, kPropMass);
    s.A = SectionProperty(ref, kPropA);
    s.Ix = SectionProperty(ref, kPropIx);
    s.Iy = SectionProperty(ref, kPropIy);
    s.J = SectionProperty(ref, kPropJ);
    s.E = SectionProperty(ref, kPropE);
    s.G = SectionProperty(ref, kPropG);
    if (g.HasFlag(MemberAttribute::ShearXY)) s.shearArea1 = SectionShearArea(ref, 1);
    if (g.HasFlag(MemberAttribute::ShearXZ)) s.shearArea2 = SectionShearArea(ref, 2);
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

int IsMemberEffective(const TFrameModel& model, const ResultKey& key, int member,
                      const TVector12& d, bool caseTestsTension) {
    if (!IsStaticKey(key) || !caseTestsTension) return 1;
    const SectionRef ref = model.Members.At(member).Section;
    const double n = (d[6] - d[0]) * SectionProperty(ref, kPropE) * SectionProperty(ref, kPropA) /
                     model.Members.At(member).Length;
    return IsAxiallyEffective(model, member, n);
}

const TLoadCase* StaticLoadCaseOf(const TFrameModel& model, int caseIndex) {
    if (caseIndex < 1 || caseIndex > model.LoadCases.Count()) return nullptr;
    return &model.LoadCases.Case(caseIndex);
}

}  // namespace bw
