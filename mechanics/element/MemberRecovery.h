#pragma once
// After a solution: a member's twelve end actions and sixteen shape
// coefficients from the displacements of its end joints, and the stored end
// actions served back. Dispatches on the result key: a nonlinear static key
// takes the tangent path (H Kn G, rigid-body removal, displaced axes with "P-D",
// the stability form of the shapes), reading the case's settings and the
// member's current end actions and displacements through the analysis's results
// source; without a source it is refused with 0.
//
// Loads are taken at the member ends: the recovery subtracts the member-axis
// load vectors before any offset step, the same vectors the load set-up carries
// through the offsets to the joints, so a loaded member with rigid offsets
// stores the actions at its ends.
#include <span>
#include <vector>

#include "core/geometry/MemberTransform.h"
#include "mechanics/element/ElementContext.h"
#include "mechanics/element/MemberShape.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/results/ResultKey.h"
#include "model/records/FrameModel.h"

namespace bw {

// The member loads and thermal loads of one static case by the member they act on,
// built once per case so that recovering every member reads only its own loads rather
// than the whole list each time. Loads keep their list order, so sums come out the same.
class TCaseLoadIndex {
public:
    TCaseLoadIndex() = default;
    // Loads on members outside 1..memberCount are left out.
    TCaseLoadIndex(const TLoadCase& loadCase, int memberCount);

    const TLoadCase* Case() const { return case_; }
    // 1-based positions in the case's member-load and thermal-load lists of the loads on
    // `member`; empty for a member outside the index.
    std::span<const int> MemberLoads(int member) const { return Of(memberStart_, memberLoads_, member); }
    std::span<const int> ThermalLoads(int member) const { return Of(thermalStart_, thermalLoads_, member); }

private:
    static std::span<const int> Of(const std::vector<int>& start, const std::vector<int>& loads, int member);
    const TLoadCase* case_ = nullptr;
    std::vector<int> memberStart_, memberLoads_;  // loads of member m at [start[m-1], start[m])
    std::vector<int> thermalStart_, thermalLoads_;
};

// Calls add(values) for the active member loads and thermal loads of one case
// that act on the member, through the index when it is the case's.
template <class MemberLoadFn, class ThermalLoadFn>
void ForEachActiveLoad(const TLoadCase& loadCase, int member, MemberLoadFn memberLoad,
                       ThermalLoadFn thermalLoad, const TCaseLoadIndex* index = nullptr) {
    if (index && index->Case() == &loadCase) {
        for (int i : index->MemberLoads(member))
            if (const TMemberLoad& load = loadCase.MemberLoads.At(i); load.Active)
                memberLoad(MemberLoadValuesOf(load));
        for (int i : index->ThermalLoads(member))
            if (const TThermalLoad& load = loadCase.ThermalLoads.At(i); load.Active)
                thermalLoad(ThermalLoadValuesOf(load));
        return;
    }
    for (const TMemberLoad& load : loadCase.MemberLoads)
        if (load.Member == member && load.Active) memberLoad(MemberLoadValuesOf(load));
    for (const TThermalLoad& load : loadCase.ThermalLoads)
        if (load.Member == member && load.Active) thermalLoad(ThermalLoadValuesOf(load));
}

// d: the global displacements of the member ends (offsets already applied),
// replaced by their member-axis values; f := K d in member axes (nonlinear:
// (H Kn G) d with the context's results source). The context is set up again
// when it was for another model or key.
int MemberEndForces(const TFrameModel& model, const TSectionLibrary& sections, ElementContext& context,
                    const ResultKey& key, int member, TVector12& d, TVector12& f);

// The twelve end actions to store for one member and result: joint
// displacements (global, end-1 joint then end-2 joint) carried through the
// offsets, K d, and for a static key minus the load vectors of the active
// member and thermal loads of the key's case on the member. An inactive member
// (attribute 2) gets zeros. `loads`, when it indexes the key's case, is where
// the member's loads are found; otherwise the case's lists are searched.
int RecoverMemberEndActions(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int member,
                            const TVector12& jointDisplacements, TVector12& out,
                            const TMemberResultsSource* results = nullptr, const TCaseLoadIndex* loads = nullptr);

// The forces then the moments that the joint exerts on end `end` (1 or 2), in
// global axes, from the member's stored member-axis end actions ("P-D": through
// the displaced axes of the result).
int MemberEndActionsGlobal(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int member,
                           int end, const TVector12& stored, double out[6],
                           const TMemberResultsSource* results = nullptr);

// Component k (1-12) of member n's stored end actions; memberArray holds
// twelve values per member, member 1 first.
double MemberEndAction(const float* memberArray, int member, int k);

// The end part of the shape coefficients; d as for MemberEndForces. Positions
// 3 and 4 of out are left as they are.
int MemberShapeFromEnds(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int member,
                        TVector12& d, TMemberShape& out, const TMemberResultsSource* results = nullptr);
// The part of member load i, or of thermal load i, of the static case named by
// key.index (out zeroed first). 0 for a load that does not exist, or a member
// load of a nonlinear key without results. A temperature load bends the
// member alike under axial force.
int MemberLoadShape(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int i,
                    TMemberShape& out, const TMemberResultsSource* results = nullptr);
int ThermalLoadShape(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int i,
                     TMemberShape& out);

// The shape coefficients to store for one member and result: the end part
// from the joint displacements and, for a static key, the parts of the active
// member and thermal loads on the member, of the key's case or, with
// everyStaticCase (staged solution), of every case that is not a factored
// copy. Positions 3 and 4 of out are left as they are; an inactive member gets
// zeros elsewhere. `loads` as for RecoverMemberEndActions.
int RecoverMemberShape(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int member,
                       const TVector12& jointDisplacements, bool everyStaticCase, TMemberShape& out,
                       const TMemberResultsSource* results = nullptr, const TCaseLoadIndex* loads = nullptr);

// One linear result of a member for RecoverMemberResults: the displacements of its end
// joints (global, end-1 joint then end-2 joint), where its end actions and shape go, and
// `loads` as for RecoverMemberEndActions.
struct TMemberResultRequest {
    ResultKey key;
    TVector12 jointDisplacements{};
    const TCaseLoadIndex* loads = nullptr;
    TVector12* actions = nullptr;
    TMemberShape* shape = nullptr;
};

// RecoverMemberEndActions and RecoverMemberShape (of each key's case alone) for linear
// results of one member, the member set up once for all of them. 0 for a nonlinear static
// key among them (nothing written).
int RecoverMemberResults(const TFrameModel& model, const TSectionLibrary& sections, int member,
                         std::span<const TMemberResultRequest> requests);

}  // namespace bw
