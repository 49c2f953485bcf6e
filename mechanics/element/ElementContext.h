#pragma once
// What the analysis engine assembles member by member: the 12x12 stiffness and
// mass in global axes at the end joints, and the equivalent load vectors of the
// member and thermal loads of a static case.
//
// Each entry dispatches on the result key. A nonlinear static key (kind 0,
// sub-kind 1) takes the tangent stiffness, the beam-column load terms and, with
// "P-D", the displaced member axes; those read the case's settings and the
// member's current end actions and displacements through the analysis's results
// source. Without a source a nonlinear key is refused with 0, never answered
// with linear terms.
#include "core/geometry/MemberTransform.h"
#include "mechanics/element/MemberElement.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/nonlinear/NonlinearMember.h"
#include "mechanics/results/ResultKey.h"
#include "model/records/FrameModel.h"

namespace bw {

class TMemberResultsSource;
class TSectionLibrary;

// One assembling pass: Init once, then one member at a time. K is read after
// each member and before the next one starts.
class ElementContext {
public:
    // results: what a nonlinear key reads of the analysis (not owned); a
    // linear pass needs none. The case's settings are read here once. The members'
    // section values come from `sections`.
    void Init(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key,
              const TMemberResultsSource* results = nullptr);
    // Init again, keeping the source, unless set up for this model, library and key.
    void Prepare(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key);
    // Reads the member's section values, shear areas, fixity and geometry, and
    // for a nonlinear key its state in the results; K is left as it is.
    void SetUpMember(int member);
    // K := the member's linear stiffness in global axes at the member ends
    // (before the rigid offsets).
    void LinearStiffness(int member);
    // K := the member's tangent stiffness in global axes at the member ends
    // (before the rigid offsets); d: the current displacements of the member
    // ends, global axes, offsets applied. A linear context forms the linear
    // stiffness. 0 (K zero) for a nonlinear key without a results source.
    int NonlinearStiffness(int member, const TVector12& d);
    // K := T' K T.
    void ApplyTransform(const TMatrix12& t);

    const TMemberElement& Element() const { return element_; }
    const TFrameModel* Model() const { return model_; }
    const TSectionLibrary* Sections() const { return sections_; }
    const ResultKey& Key() const { return key_; }
    bool IsLinear() const { return linear_; }
    const TMemberResultsSource* Results() const { return results_; }
    // The case's settings; all off in a linear pass.
    const TNonlinearSettings& Settings() const { return settings_; }
    // Whether the nonlinear member is set up (a nonlinear key with a source).
    bool HasNonlinearMember() const { return !linear_ && results_ != nullptr; }
    // The current member in the nonlinear path; valid when HasNonlinearMember.
    const TNonlinearMember& Nonlinear() const { return nonlinear_; }

    TMatrix12 K{};

private:
    const TFrameModel* model_ = nullptr;
    const TSectionLibrary* sections_ = nullptr;
    ResultKey key_;
    bool linear_ = true;
    const TMemberResultsSource* results_ = nullptr;
    TNonlinearSettings settings_;
    int member_ = 0;
    TMemberElement element_;
    TNonlinearMember nonlinear_;
};

// context.K := the member's final matrix: global axes, through the rigid
// offsets onto the joints, then the linked-joint and joint-axes steps when
// given. A nonlinear key takes the tangent stiffness at the current joint
// displacements that the context's results source answers. 1, or 0 for a
// nonlinear key without a source. A context set up for another model or key
// is set up again for this one, keeping its source.
int MemberStiffness(int member, const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key,
                    ElementContext& context, const TJointTransformSteps* steps = nullptr);

// type 0 consistent, 1 lumped, in member axes. 0 (out unchanged) for any
// other type.
int ConsistentMass(const TFrameModel& model, const TSectionLibrary& sections, int member, int type, TMatrix12& out);
// The same in global axes at the joints.
int MemberMass(const TFrameModel& model, const TSectionLibrary& sections, int member, int type, TMatrix12& out,
               const TJointTransformSteps* steps = nullptr);
// The same for the member a linear context was last set up for (by MemberStiffness), from
// the element it already holds.
int MemberMass(const ElementContext& context, int member, int type, TMatrix12& out,
               const TJointTransformSteps* steps = nullptr);

// The axes a member's load vector is delivered in.
enum class TLoadAxes { Member, Global };

// Member load i (1-based) of the static case named by key.index. Global: global
// axes at the end joints (offsets applied), ready for the load set-up's own
// linked-joint and joint-axes steps; Member: member axes at the member ends, as
// the recovery of end actions subtracts it. factor scales the
// magnitudes. 0 (out zero) for a key of another kind or a load that does not
// exist. A nonlinear key needs results: the load vector then takes the beam-column terms of the member's axial force and, with
// "P-D", the displaced axes; without results it is refused with 0.
int MemberLoadVector(const ResultKey& key, int i, TLoadAxes axes, double factor, const TFrameModel& model,
                     const TSectionLibrary& sections, TVector12& out, const TMemberResultsSource* results = nullptr);
int MemberThermalVector(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int i,
                        TLoadAxes axes, double factor, TVector12& out, const TMemberResultsSource* results = nullptr);

}  // namespace bw
