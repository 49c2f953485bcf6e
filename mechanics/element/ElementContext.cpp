#include "mechanics/element/ElementContext.h"

#include "mechanics/element/ElementStiffness.h"
#include "mechanics/element/Matrix12.h"
#include "mechanics/element/MemberLoads.h"
#include "mechanics/element/MemberMass.h"
#include "mechanics/element/RigidOffset.h"

namespace bw {

namespace {

void ApplyJointSteps(const TFrameModel& model, int member, TMatrix12& k,
                     const TJointTransformSteps* steps) {
    if (!steps) return;
    steps->ApplyLinkedJoints(model, member, k);
    steps->ApplyJointAxes(model, member, k);
}

bool IsModelMember(const TFrameModel& model, int member) {
    return member >= 1 && member <= model.Members.Count();
}

// The member of a load, or 0 when the load or its member does not exist.
template <class List>
int LoadedMember(const TFrameModel& model, const List& loads, int i) {
    if (i < 1 || i > loads.Count()) return 0;
    const int member = loads.At(i).Member;
    return IsModelMember(model, member) ? member : 0;
}

void Deliver(const TMemberElement& e, TVector12 v, bool global, TVector12& out) {
    if (global) EquivalentJointLoads(e, v);
    out = v;
}

}  // namespace

void ElementContext::Init(const TFrameModel& model, const ResultKey& key) {
    model_ = &model;
    key_ = key;
    linear_ = !IsNonlinearStaticKey(key);
}

void ElementContext::SetUpMember(int member) {
    member_ = member;
    element_ = MemberElementOf(*model_, member);
    K = ZeroMatrix12();
}

void ElementContext::LinearStiffness(int member) {
    SetUpMember(member);
    K = MemberAxisStiffness(element_);
    TransformMatrix12(element_.end1, element_.end2, element_.roll, K);
}

void ElementContext::ApplyTransform(const TMatrix12& t) { ApplyTransform12(K, t); }

int MemberStiffness(int member, const TFrameModel& model, const ResultKey& key,
                    ElementContext& context, const TJointTransformSteps* steps) {
    if (IsNonlinearStaticKey(key)) return 0;  // the tangent stiffness goes here
    context.LinearStiffness(member);
    const TMemberElement& e = context.Element();
    if (HasRigidOffsets(e)) context.ApplyTransform(RigidOffsetTransform12(e.offset1, e.offset2));
    ApplyJointSteps(model, member, context.K, steps);
    return 1;
}

int MemberMass(const TFrameModel& model, int member, int type, TMatrix12& out,
               const TJointTransformSteps* steps) {
    TMatrix12 m;
    if (!MemberMass(MemberElementOf(model, member), type, m)) return 0;
    ApplyJointSteps(model, member, m, steps);
    out = m;
    return 1;
}

int MemberLoadVector(const ResultKey& key, int i, int globalFlag, double factor,
                     const TFrameModel& model, TVector12& out) {
    out = TVector12{};
    if (IsNonlinearStaticKey(key)) return 0;  // stability functions and displaced axes go here
    const TLoadCase* loadCase = StaticLoadCaseOf(model, key.index);
    if (!loadCase) return 0;
    const int member = LoadedMember(model, loadCase->MemberLoads, i);
    if (!member) return 0;
    const TMemberElement e = MemberElementOf(model, member);
    Deliver(e, MemberLoadVector(e, MemberLoadValuesOf(loadCase->MemberLoads.At(i)), factor),
            globalFlag != 0, out);
    return 1;
}

int MemberThermalVector(const TFrameModel& model, const ResultKey& key, int i, int globalFlag,
                        double factor, TVector12& out) {
    out = TVector12{};
    if (IsNonlinearStaticKey(key)) return 0;  // displaced axes go here
    const TLoadCase* loadCase = StaticLoadCaseOf(model, key.index);
    if (!loadCase) return 0;
    const int member = LoadedMember(model, loadCase->ThermalLoads, i);
    if (!member) return 0;
    const TMemberElement e = MemberElementOf(model, member);
    Deliver(e,
            MemberThermalVector(e, ThermalLoadValuesOf(loadCase->ThermalLoads.At(i)), factor),
            globalFlag == 1, out);
    return 1;
}

}  // namespace bw
