#pragma once
// What the analysis engine assembles member by member: the 12x12 stiffness and
// mass in global axes at the end joints, and the equivalent load vectors of the
// member and thermal loads of a static case.
//
// Each entry dispatches on the result key. The linear path is built here; a
// nonlinear static key (tangent stiffness, stability functions, displaced axes)
// is refused with 0 until that path exists, never answered with linear terms.
#include "core/geometry/MemberTransform.h"
#include "mechanics/element/MemberElement.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/results/ResultKey.h"
#include "model/records/FrameModel.h"

namespace bw {

// One assembling pass: Init once, then one member at a time. K is read after
// each member and before the next one starts.
class ElementContext {
public:
    void Init(const TFrameModel& model, const ResultKey& key);
    // Reads the member's section values, shear areas, fixity and geometry; K := 0.
    void SetUpMember(int member);
    // K := the member's linear stiffness in global axes at the member ends
    // (before the rigid offsets).
    void LinearStiffness(int member);
    // K := T' K T.
    void ApplyTransform(const TMatrix12& t);

    const TMemberElement& Element() const { return element_; }
    const TFrameModel* Model() const { return model_; }
    const ResultKey& Key() const { return key_; }
    bool IsLinear() const { return linear_; }

    TMatrix12 K{};

private:
    const TFrameModel* model_ = nullptr;
    ResultKey key_;
    bool linear_ = true;
    int member_ = 0;
    TMemberElement element_;
};

// context.K := the member's final matrix: global axes, through the rigid
// offsets onto the joints, then the linked-joint and joint-axes steps when
// given. 1, or 0 for a nonlinear static key.
int MemberStiffness(int member, const TFrameModel& model, const ResultKey& key,
                    ElementContext& context, const TJointTransformSteps* steps = nullptr);

// type 0 consistent, 1 lumped, in member axes. 0 (out unchanged) for any
// other type.
int ConsistentMass(const TFrameModel& model, int member, int type, TMatrix12& out);
// The same in global axes at the joints.
int MemberMass(const TFrameModel& model, int member, int type, TMatrix12& out,
               const TJointTransformSteps* steps = nullptr);

// Member load i (1-based) of the static case named by key.index. globalFlag
// set: global axes at the end joints (offsets applied), ready for the load
// set-up's own linked-joint and joint-axes steps; clear: member axes at the
// member ends, as the recovery of end actions subtracts it. factor scales the
// magnitudes. 0 (out zero) for a key of another kind, a nonlinear key, or a
// load that does not exist.
int MemberLoadVector(const ResultKey& key, int i, int globalFlag, double factor,
                     const TFrameModel& model, TVector12& out);
int MemberThermalVector(const TFrameModel& model, const ResultKey& key, int i, int globalFlag,
                        double factor, TVector12& out);

}  // namespace bw
