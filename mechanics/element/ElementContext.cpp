/*
 * Assembles the stiffness, mass and load terms of one member at a time, choosing the linear or
 * nonlinear path from the result key. An ElementContext holds the model, library, key and results
 * source for a pass; SetUpMember loads a member into it, and the stiffness methods then overwrite
 * K. MemberStiffness carries K on from the member ends to the joints, and one MemberMass overload
 * reuses the element left in the context. The load vector functions need no context and build the
 * element from the load's own member.
 */
#include "mechanics/element/ElementContext.h"

#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/element/ElementStiffness.h"
#include "mechanics/element/Matrix12.h"
#include "mechanics/element/MemberLoads.h"
#include "mechanics/element/MemberMass.h"
#include "mechanics/element/NonlinearMemberOf.h"
#include "mechanics/element/RigidOffset.h"

namespace bw {

namespace {

// Linked joints are applied before joint axes, for stiffness and mass alike, so that both matrices
// refer to the same joint directions. Null steps leave the matrix in global axes.
void ApplyJointSteps(const TFrameModel& model, int member, TMatrix12& k,
                     const TJointTransformSteps* steps) {
    if (!steps) return;
    steps->ApplyLinkedJoints(model, member, k);
    steps->ApplyJointAxes(model, member, k);
}

// The vector is taken by value because the conversion to joint loads works on it in place.
void Deliver(const TMemberElement& e, TVector12 v, bool global, TVector12& out) {
    if (global) EquivalentJointLoads(e, v);
    out = v;
}

}  // namespace

void ElementContext::Init(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key,
                          const TMemberResultsSource* results) {
    model_ = &model;
    sections_ = &sections;
    key_ = key;
    linear_ = !IsNonlinearStaticKey(key);
    results_ = results;
    // A linear key, or a nonlinear one without a source, gets default settings, so no settings of
    // an earlier case stay behind.
    settings_ = linear_ || !results ? TNonlinearSettings{} : results->CaseSettings(key.index);
}

void ElementContext::Prepare(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key) {
    // Model and library are compared by address. When all three match, the settings read earlier
    // are kept, even if the case's settings have changed since.
    if (model_ != &model || sections_ != &sections || !(key_ == key)) Init(model, sections, key, results_);
}

void ElementContext::SetUpMember(int member) {
    member_ = member;
    if (HasNonlinearMember()) {
        nonlinear_ = NonlinearMemberOf(*model_, *sections_, *results_, key_, member);
        // The element is copied out so that Element() serves both paths.
        element_ = nonlinear_.element;
    } else {
        element_ = MemberElementOf(*model_, *sections_, member);
    }
}

void ElementContext::LinearStiffness(int member) {
    SetUpMember(member);
    // The stiffness is formed in member axes first and then turned to global axes using the end
    // points and the roll.
    K = MemberAxisStiffness(element_);
    TransformMatrix12(element_.end1, element_.end2, element_.roll, K);
}

int ElementContext::NonlinearStiffness(int member, const TVector12& d) {
    if (linear_) {
        LinearStiffness(member);
        return 1;
    }
    SetUpMember(member);
    if (!HasNonlinearMember()) {
        // K is cleared so that the previous member's matrix cannot be assembled by mistake.
        K = ZeroMatrix12();
        return 0;
    }
    K = NonlinearMemberStiffness(nonlinear_, d);
    return 1;
}

void ElementContext::ApplyTransform(const TMatrix12& t) { ApplyTransform12(K, t); }

int MemberStiffness(int member, const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key,
                    ElementContext& context, const TJointTransformSteps* steps) {
    context.Prepare(model, sections, key);
    if (IsNonlinearStaticKey(key)) {
        // On this return K still holds whatever it had before, so the caller must test the result
        // before reading it.
        if (!context.Results()) return 0;
        // The results source answers the case's current displacements.
        if (!context.NonlinearStiffness(member,
                                        ResultMemberEndDisplacements(model, sections, *context.Results(), key, member)))
            return 0;
    } else {
        context.LinearStiffness(member);
    }
    const TMemberElement& e = context.Element();
    // Offsets come before the joint steps: they move the matrix from the member ends to the
    // joints, where the joint steps apply.
    if (HasRigidOffsets(e)) context.ApplyTransform(RigidOffsetTransform12(e.offset1, e.offset2));
    ApplyJointSteps(model, member, context.K, steps);
    return 1;
}

int ConsistentMass(const TFrameModel& model, const TSectionLibrary& sections, int member, int type, TMatrix12& out) {
    return MemberAxisMass(MemberElementOf(model, sections, member), type, out) ? 1 : 0;
}

namespace {

int MassAtJoints(const TFrameModel& model, const TMemberElement& element, int member, int type, TMatrix12& out,
                 const TJointTransformSteps* steps) {
    // The element's mass already refers to global axes at the joints, so only the joint steps
    // remain; an unsupported type returns before they run.
    if (!MemberMass(element, type, out)) return 0;
    ApplyJointSteps(model, member, out, steps);
    return 1;
}

}  // namespace

int MemberMass(const TFrameModel& model, const TSectionLibrary& sections, int member, int type, TMatrix12& out,
               const TJointTransformSteps* steps) {
    return MassAtJoints(model, MemberElementOf(model, sections, member), member, type, out, steps);
}

// The element comes from the context but the joint steps use the member number, so it must be the
// member last set up. The context needs a model, as its pointer is dereferenced.
int MemberMass(const ElementContext& context, int member, int type, TMatrix12& out, const TJointTransformSteps* steps) {
    return MassAtJoints(*context.Model(), context.Element(), member, type, out, steps);
}

int MemberLoadVector(const ResultKey& key, int i, TLoadAxes axes, double factor, const TFrameModel& model,
                     const TSectionLibrary& sections, TVector12& out, const TMemberResultsSource* results) {
    // Clearing first means every return of 0 leaves a zero vector. The key's kind is tested before
    // its index is used as a load case.
    out = TVector12{};
    if (!IsStaticKey(key)) return 0;
    const bool nonlinear = IsNonlinearStaticKey(key);
    if (nonlinear && !results) return 0;
    const TMemberLoad* load = CaseMemberLoad(model, key.index, i);
    if (!load) return 0;
    if (nonlinear) {
        // The nonlinear routine takes the choice of axes itself, so its result bypasses Deliver,
        // which serves the linear path.
        out = NonlinearMemberLoadVector(NonlinearMemberOf(model, sections, *results, key, load->Member),
                                        MemberLoadValuesOf(*load), factor, axes == TLoadAxes::Global);
        return 1;
    }
    const TMemberElement e = MemberElementOf(model, sections, load->Member);
    Deliver(e, MemberLoadVector(e, MemberLoadValuesOf(*load), factor), axes == TLoadAxes::Global, out);
    return 1;
}

// Follows the same steps as MemberLoadVector, with i counting the case's thermal loads instead of
// its member loads.
int MemberThermalVector(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int i,
                        TLoadAxes axes, double factor, TVector12& out, const TMemberResultsSource* results) {
    out = TVector12{};
    if (!IsStaticKey(key)) return 0;
    const bool nonlinear = IsNonlinearStaticKey(key);
    if (nonlinear && !results) return 0;
    const TThermalLoad* load = CaseThermalLoad(model, key.index, i);
    if (!load) return 0;
    if (nonlinear) {
        out = NonlinearThermalVector(NonlinearMemberOf(model, sections, *results, key, load->Member),
                                     ThermalLoadValuesOf(*load), factor, axes == TLoadAxes::Global);
        return 1;
    }
    const TMemberElement e = MemberElementOf(model, sections, load->Member);
    Deliver(e, MemberThermalVector(e, ThermalLoadValuesOf(*load), factor), axes == TLoadAxes::Global, out);
    return 1;
}

}  // namespace bw
