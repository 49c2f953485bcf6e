#include "mechanics/element/MemberRecovery.h"

#include "mechanics/element/MemberEndActions.h"
#include "mechanics/element/MemberLoads.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/geometry/MemberGeometry.h"

namespace bw {

namespace {

bool IsInactive(const TFrameModel& model, int member) {
    return MemberGeometry(model, member).HasFlag(MemberAttribute::Inactive) != 0;
}

// Calls add(values) for the active member loads and thermal loads of one case
// that act on the member.
template <class MemberLoadFn, class ThermalLoadFn>
void ForEachActiveLoad(const TLoadCase& loadCase, int member, MemberLoadFn memberLoad,
                       ThermalLoadFn thermalLoad) {
    for (const TMemberLoad& load : loadCase.MemberLoads)
        if (load.Member == member && load.Active) memberLoad(MemberLoadValuesOf(load));
    for (const TThermalLoad& load : loadCase.ThermalLoads)
        if (load.Member == member && load.Active) thermalLoad(ThermalLoadValuesOf(load));
}

}  // namespace

int MemberEndForces(const TFrameModel& model, ElementContext& context, const ResultKey& key,
                    int member, TVector12& d, TVector12& f) {
    if (IsNonlinearStaticKey(key)) return 0;  // tangent stiffness H Kn G goes here
    if (context.Model() != &model) context.Init(model, key);
    context.SetUpMember(member);
    f = LinearMemberEndForces(context.Element(), d);
    return 1;
}

int RecoverMemberEndActions(const TFrameModel& model, const ResultKey& key, int member,
                            const TVector12& jointDisplacements, TVector12& out) {
    if (IsNonlinearStaticKey(key)) return 0;
    if (IsInactive(model, member)) {
        out = TVector12{};
        return 1;
    }
    ElementContext context;
    context.Init(model, key);
    context.SetUpMember(member);
    const TMemberElement& e = context.Element();
    TVector12 d = MemberEndDisplacementsFromJoints(e, jointDisplacements);
    TVector12 f = LinearMemberEndForces(e, d);
    if (IsStaticKey(key)) {
        if (const TLoadCase* loadCase = StaticLoadCaseOf(model, key.index))
            ForEachActiveLoad(
                *loadCase, member,
                [&](const TMemberLoadValues& load) {
                    SubtractLoadVector(f, MemberLoadVector(e, load, 1.0));
                },
                [&](const TThermalLoadValues& load) {
                    SubtractLoadVector(f, MemberThermalVector(e, load, 1.0));
                });
    }
    out = f;
    return 1;
}

int MemberEndActionsGlobal(const TFrameModel& model, const ResultKey& key, int member, int end,
                           const TVector12& stored, double out[6]) {
    if (IsNonlinearStaticKey(key)) return 0;  // displaced axes with "P-D" go here
    EndActionsToGlobal(MemberElementOf(model, member), stored, end, out);
    return 1;
}

double MemberEndAction(const float* memberArray, int member, int k) {
    return memberArray[12 * (member - 1) + (k - 1)];
}

int MemberShapeFromEnds(const TFrameModel& model, const ResultKey& key, int member, TVector12& d,
                        TMemberShape& out) {
    if (IsNonlinearStaticKey(key)) return 0;  // rigid-body removal and stability form go here
    const TMemberShape shape = MemberShapeFromEnds(MemberElementOf(model, member), d);
    for (int i = 0; i < 16; ++i)
        if (i != 2 && i != 3) out[i] = shape[i];
    return 1;
}

int MemberLoadShape(const TFrameModel& model, const ResultKey& key, int i, TMemberShape& out) {
    out = TMemberShape{};
    if (!IsStaticKey(key) || IsNonlinearStaticKey(key)) return 0;  // displaced axes go here
    const TMemberLoad* load = CaseMemberLoad(model, key.index, i);
    if (!load) return 0;
    out = MemberLoadShape(MemberElementOf(model, load->Member), MemberLoadValuesOf(*load));
    return 1;
}

int ThermalLoadShape(const TFrameModel& model, const ResultKey& key, int i, TMemberShape& out) {
    out = TMemberShape{};
    if (!IsStaticKey(key) || IsNonlinearStaticKey(key)) return 0;
    const TThermalLoad* load = CaseThermalLoad(model, key.index, i);
    if (!load) return 0;
    out = ThermalLoadShape(MemberElementOf(model, load->Member), ThermalLoadValuesOf(*load));
    return 1;
}

int RecoverMemberShape(const TFrameModel& model, const ResultKey& key, int member,
                       const TVector12& jointDisplacements, bool everyStaticCase,
                       TMemberShape& out) {
    if (IsNonlinearStaticKey(key)) return 0;  // stability form goes here
    TMemberShape shape{};
    if (!IsInactive(model, member)) {
        const TMemberElement e = MemberElementOf(model, member);
        TVector12 d = MemberEndDisplacementsFromJoints(e, jointDisplacements);
        shape = MemberShapeFromEnds(e, d);
        const auto addLoads = [&](const TLoadCase& loadCase) {
            ForEachActiveLoad(
                loadCase, member,
                [&](const TMemberLoadValues& load) { AddShape(shape, MemberLoadShape(e, load)); },
                [&](const TThermalLoadValues& load) {
                    AddShape(shape, ThermalLoadShape(e, load));
                });
        };
        if (IsStaticKey(key)) {
            if (everyStaticCase) {
                for (int c = 1; c <= model.LoadCases.Count(); ++c)
                    if (!model.LoadCases.Case(c).IsFactored()) addLoads(model.LoadCases.Case(c));
            } else if (const TLoadCase* loadCase = StaticLoadCaseOf(model, key.index)) {
                addLoads(*loadCase);
            }
        }
    }
    for (int i = 0; i < 16; ++i)
        if (i != 2 && i != 3) out[i] = shape[i];
    return 1;
}

}  // namespace bw
