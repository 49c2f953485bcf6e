#include "mechanics/element/MemberRecovery.h"

#include <algorithm>
#include <array>

#include "mechanics/element/ElementStiffness.h"
#include "mechanics/element/MemberEndActions.h"
#include "mechanics/element/MemberLoads.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/element/NonlinearMemberOf.h"
#include "mechanics/geometry/MemberGeometry.h"

namespace bw {

namespace {

bool IsInactive(const TFrameModel& model, int member) {
    return MemberGeometry(model, member).HasFlag(MemberAttribute::Inactive) != 0;
}

// start[m] := the first position of member m + 1's loads (CSR form), then the
// positions member by member in list order.
template <class List>
void IndexLoads(const List& list, int memberCount, std::vector<int>& start, std::vector<int>& loads) {
    start.assign(static_cast<std::size_t>(memberCount) + 1, 0);
    const auto inRange = [&](int m) { return m >= 1 && m <= memberCount; };
    for (const auto& load : list)
        if (inRange(load.Member)) ++start[static_cast<std::size_t>(load.Member)];
    for (std::size_t m = 1; m < start.size(); ++m) start[m] += start[m - 1];
    loads.assign(static_cast<std::size_t>(start.back()), 0);
    std::vector<int> next(start.begin(), start.end() - 1);
    for (int i = 1; i <= list.Count(); ++i) {
        const int m = list.At(i).Member;
        if (inRange(m)) loads[static_cast<std::size_t>(next[static_cast<std::size_t>(m - 1)]++)] = i;
    }
}

// A member-axis matrix by its coefficients that are not zero (two thirds of a beam's
// stiffness are), row by row: its products are the full matrix's, term for term.
class TSparseMatrix12 {
public:
    explicit TSparseMatrix12(const TMatrix12& m) {
        for (int r = 0; r < 12; ++r) {
            for (int c = 0; c < 12; ++c) {
                if (m[r][c] == 0.0) continue;
                columns_[count_] = c;
                values_[count_++] = m[r][c];
            }
            rowEnd_[r] = count_;
        }
    }
    TVector12 Multiply(const TVector12& v) const {
        TVector12 out{};
        for (int r = 0, at = 0; r < 12; ++r) {
            double s = 0.0;
            for (; at < rowEnd_[r]; ++at) s += values_[at] * v[columns_[at]];
            out[r] = s;
        }
        return out;
    }

private:
    std::array<double, 144> values_{};
    std::array<int, 144> columns_{};
    std::array<int, 12> rowEnd_{};
    int count_ = 0;
};

// Positions 3 and 4 are left as they are.
void CopyShape(const TMemberShape& shape, TMemberShape& out) {
    for (int i = 0; i < 16; ++i)
        if (i != 2 && i != 3) out[i] = shape[i];
}

// One member of one result, on the linear or the nonlinear path by its key (the
// nonlinear one needs results).
class TRecoveryMember {
public:
    TRecoveryMember(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int member,
                    const TMemberResultsSource* results) {
        context_.Init(model, sections, key, results);
        context_.SetUpMember(member);
    }
    const TMemberElement& Element() const { return context_.Element(); }
    bool Nonlinear() const { return context_.HasNonlinearMember(); }

    TVector12 EndForces(TVector12& d) const {
        return Nonlinear() ? NonlinearEndForces(context_.Nonlinear(), d)
                           : LinearMemberEndForces(Element(), d);
    }
    TVector12 LoadVector(const TMemberLoadValues& load) const {
        return Nonlinear() ? NonlinearMemberLoadVector(context_.Nonlinear(), load, 1.0, false)
                           : MemberLoadVector(Element(), load, 1.0);
    }
    TVector12 ThermalVector(const TThermalLoadValues& load) const {
        return Nonlinear() ? NonlinearThermalVector(context_.Nonlinear(), load, 1.0, false)
                           : MemberThermalVector(Element(), load, 1.0);
    }
    TMemberShape EndShape(TVector12& d) const {
        return Nonlinear() ? NonlinearMemberShapeFromEnds(context_.Nonlinear(), d)
                           : MemberShapeFromEnds(Element(), d);
    }
    TMemberShape LoadShape(const TMemberLoadValues& load) const {
        return Nonlinear() ? NonlinearMemberLoadShape(context_.Nonlinear(), load)
                           : MemberLoadShape(Element(), load);
    }

private:
    ElementContext context_;
};

// f less the load vectors of a static key's case.
void SubtractCaseLoads(const TRecoveryMember& m, const TFrameModel& model, const ResultKey& key, int member,
                       const TCaseLoadIndex* loads, TVector12& f) {
    if (IsStaticKey(key)) {
        if (const TLoadCase* loadCase = StaticLoadCaseOf(model, key.index))
            ForEachActiveLoad(
                *loadCase, member,
                [&](const TMemberLoadValues& load) { SubtractLoadVector(f, m.LoadVector(load)); },
                [&](const TThermalLoadValues& load) {
                    SubtractLoadVector(f, m.ThermalVector(load));
                },
                loads);
    }
}

// The end actions of a set-up member from its end displacements (global, offsets
// applied): K d less the load vectors of a static key's case.
TVector12 EndActionsOf(const TRecoveryMember& m, const TFrameModel& model, const ResultKey& key, int member,
                       TVector12 d, const TCaseLoadIndex* loads) {
    TVector12 f = m.EndForces(d);
    SubtractCaseLoads(m, model, key, member, loads, f);
    return f;
}

// shape plus the shapes of a static key's loads (of every static case but the factored
// ones when asked).
void AddCaseLoadShapes(const TRecoveryMember& m, const TFrameModel& model, const ResultKey& key, int member,
                       bool everyStaticCase, const TCaseLoadIndex* loads, TMemberShape& shape) {
    const auto addLoads = [&](const TLoadCase& loadCase) {
        ForEachActiveLoad(
            loadCase, member,
            [&](const TMemberLoadValues& load) { AddShape(shape, m.LoadShape(load)); },
            [&](const TThermalLoadValues& load) {
                AddShape(shape, ThermalLoadShape(m.Element(), load));
            },
            loads);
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

// The shape coefficients of a set-up member: the end part and a static key's loads.
TMemberShape ShapeOf(const TRecoveryMember& m, const TFrameModel& model, const ResultKey& key, int member, TVector12 d,
                     bool everyStaticCase, const TCaseLoadIndex* loads) {
    TMemberShape shape = m.EndShape(d);
    AddCaseLoadShapes(m, model, key, member, everyStaticCase, loads, shape);
    return shape;
}

}  // namespace

TCaseLoadIndex::TCaseLoadIndex(const TLoadCase& loadCase, int memberCount) : case_(&loadCase) {
    memberCount = std::max(memberCount, 0);
    IndexLoads(loadCase.MemberLoads, memberCount, memberStart_, memberLoads_);
    IndexLoads(loadCase.ThermalLoads, memberCount, thermalStart_, thermalLoads_);
}

std::span<const int> TCaseLoadIndex::Of(const std::vector<int>& start, const std::vector<int>& loads, int member) {
    if (member < 1 || static_cast<std::size_t>(member) >= start.size()) return {};
    const auto first = static_cast<std::size_t>(start[static_cast<std::size_t>(member - 1)]);
    const auto end = static_cast<std::size_t>(start[static_cast<std::size_t>(member)]);
    return std::span<const int>(loads.data() + first, end - first);
}

int MemberEndForces(const TFrameModel& model, const TSectionLibrary& sections, ElementContext& context,
                    const ResultKey& key, int member, TVector12& d, TVector12& f) {
    context.Prepare(model, sections, key);
    if (IsNonlinearStaticKey(key) && !context.HasNonlinearMember()) return 0;
    context.SetUpMember(member);
    f = context.HasNonlinearMember() ? NonlinearEndForces(context.Nonlinear(), d)
                                     : LinearMemberEndForces(context.Element(), d);
    return 1;
}

int RecoverMemberEndActions(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int member,
                            const TVector12& jointDisplacements, TVector12& out, const TMemberResultsSource* results,
                            const TCaseLoadIndex* loads) {
    if (IsNonlinearStaticKey(key) && !results) return 0;
    if (IsInactive(model, member)) {
        out = TVector12{};
        return 1;
    }
    const TRecoveryMember m(model, sections, key, member, results);
    out = EndActionsOf(m, model, key, member, MemberEndDisplacementsFromJoints(m.Element(), jointDisplacements), loads);
    return 1;
}

int MemberEndActionsGlobal(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int member,
                           int end, const TVector12& stored, double out[6], const TMemberResultsSource* results) {
    if (!IsNonlinearStaticKey(key)) {
        EndActionsToGlobal(MemberElementOf(model, sections, member), stored, end, out);
        return 1;
    }
    if (!results) return 0;
    NonlinearEndActionsToGlobal(NonlinearMemberOf(model, sections, *results, key, member), stored, end, out);
    return 1;
}

double MemberEndAction(const float* memberArray, int member, int k) {
    return memberArray[12 * (member - 1) + (k - 1)];
}

int MemberShapeFromEnds(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int member,
                        TVector12& d, TMemberShape& out, const TMemberResultsSource* results) {
    if (IsNonlinearStaticKey(key) && !results) return 0;
    CopyShape(TRecoveryMember(model, sections, key, member, results).EndShape(d), out);
    return 1;
}

int MemberLoadShape(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int i,
                    TMemberShape& out, const TMemberResultsSource* results) {
    out = TMemberShape{};
    if (!IsStaticKey(key) || (IsNonlinearStaticKey(key) && !results)) return 0;
    const TMemberLoad* load = CaseMemberLoad(model, key.index, i);
    if (!load) return 0;
    out = TRecoveryMember(model, sections, key, load->Member, results).LoadShape(MemberLoadValuesOf(*load));
    return 1;
}

int ThermalLoadShape(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int i,
                     TMemberShape& out) {
    out = TMemberShape{};
    if (!IsStaticKey(key)) return 0;
    const TThermalLoad* load = CaseThermalLoad(model, key.index, i);
    if (!load) return 0;
    out = ThermalLoadShape(MemberElementOf(model, sections, load->Member), ThermalLoadValuesOf(*load));
    return 1;
}

int RecoverMemberShape(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int member,
                       const TVector12& jointDisplacements, bool everyStaticCase, TMemberShape& out,
                       const TMemberResultsSource* results, const TCaseLoadIndex* loads) {
    if (IsNonlinearStaticKey(key) && !results) return 0;
    TMemberShape shape{};
    if (!IsInactive(model, member)) {
        const TRecoveryMember m(model, sections, key, member, results);
        shape = ShapeOf(m, model, key, member, MemberEndDisplacementsFromJoints(m.Element(), jointDisplacements),
                        everyStaticCase, loads);
    }
    CopyShape(shape, out);
    return 1;
}

int RecoverMemberResults(const TFrameModel& model, const TSectionLibrary& sections, int member,
                         std::span<const TMemberResultRequest> requests) {
    for (const TMemberResultRequest& r : requests)
        if (IsNonlinearStaticKey(r.key)) return 0;
    if (requests.empty()) return 1;
    if (IsInactive(model, member)) {
        for (const TMemberResultRequest& r : requests) {
            *r.actions = TVector12{};
            CopyShape(TMemberShape{}, *r.shape);
        }
        return 1;
    }
    // A linear key's element and member-axis stiffness are the same for every result;
    // each result's end displacements are turned to member axes once, for the actions and
    // the shape alike.
    const TRecoveryMember m(model, sections, requests.front().key, member, nullptr);
    const TMemberElement& e = m.Element();
    const TSparseMatrix12 k(MemberAxisStiffness(e));
    for (const TMemberResultRequest& r : requests) {
        TVector12 d = MemberEndDisplacementsFromJoints(e, r.jointDisplacements);
        GlobalToMember12(e.end1, e.end2, e.roll, d);
        TVector12 f = k.Multiply(d);
        SubtractCaseLoads(m, model, r.key, member, r.loads, f);
        *r.actions = f;
        TMemberShape shape = MemberShapeFromMemberEnds(e, d);
        AddCaseLoadShapes(m, model, r.key, member, false, r.loads, shape);
        CopyShape(shape, *r.shape);
    }
    return 1;
}

}  // namespace bw
