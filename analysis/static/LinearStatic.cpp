/*
 * Solves the load cases of a linear structure with one assembly and one factorisation, then
 * recovers reactions, joint displacements and element results into the static slots of the store.
 * The steps run in a fixed order and hand data on through shared arrays: assembly also collects
 * the load of prescribed displacements, load building adds it to the cases, and the solver turns
 * those loads into displacements in the same storage. Matrices and load vectors are formed on
 * workers but added in order. The recovery functions at the end need only joint displacements and
 * a slot, so they can be called without the solution class.
 */
#include "analysis/static/LinearStatic.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <new>
#include <vector>

#include "results/ResultsStore.h"
#include "analysis/solver/EquationStructure.h"
#include "core/containers/GatedStorage.h"
#include "analysis/solver/SystemSolver.h"
#include "analysis/static/ActiveDof.h"
#include "analysis/static/JointReactions.h"
#include "mechanics/element/ModelMember.h"
#include "analysis/static/ModelElements.h"
#include "mechanics/element/ElementContext.h"
#include "mechanics/element/MemberRecovery.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {

// Members are handed to the workers this many at a time, the abort polled between batches,
// and taken by a worker this many at a time.
constexpr int kMemberBatch = 1024;
constexpr int kMemberGrain = 64;

// The structure's degrees of freedom as the equations see them ("q"), with the
// prescribed values of the restrained ones.
class TDofSpace {
public:
    // Keeps references to the model and the numbering, so both have to outlive it.
    TDofSpace(const TFrameModel& model, const TActiveDof& dof) : model_(model), dof_(dof) {
        blocks_.BuildJointBlocks(model);
    }

    // q-values of a joint's six directions from the free and prescribed values.
    void JointValues(int joint, const double* free, double q[6]) const {
        for (int k = 0; k < 6; ++k) {
            const int eq = dof_.equations[joint - 1][k];
            const int r = dof_.restrained[joint - 1][k];
            // The equation decides first. A restrained direction has -1 there and its number from
            // 1 up in restrained; an unsolved one has 0 in both and reads as zero.
            q[k] = eq > 0 ? free[eq - 1] : (r > 0 ? dof_.prescribed[r - 1] : 0.0);
        }
    }

    void ToGlobal(int joint, const double q[6], double u[6]) const { blocks_.ToGlobal(joint, q, u); }
    void LoadToDofs(int joint, const double p[6], double q[6]) const { blocks_.LoadToDofs(joint, p, q); }

private:
    const TFrameModel& model_;
    const TActiveDof& dof_;
    TJointDofBlocks blocks_;
};

// One element of the structure: its twelve joint directions and its matrix at them.
struct TElementDofs {
    // End 1's six directions come first, then end 2's: y (d = 1) at end 2 sits at 6 + 1 = 7.
    std::array<int, 12> equations{};
    std::array<int, 12> restrained{};
    // Row by row, entry (r, c) at 12 * r + c. It belongs to the current element only when the pass
    // formed it; otherwise it may still hold an earlier element's matrix.
    std::array<double, 144> k{};
};

// Indexes with the joint numbers unchecked, so callers put the element through IsAnalysedElement
// first.
void ElementEquations(const TActiveDof& dof, int joint1, int joint2, TElementDofs& e) {
    const int joints[2] = {joint1, joint2};
    for (int end = 0; end < 2; ++end) {
        for (int d = 0; d < 6; ++d) {
            e.equations[6 * end + d] = dof.equations[joints[end] - 1][d];
            e.restrained[6 * end + d] = dof.restrained[joints[end] - 1][d];
        }
    }
}

void FlattenMatrix(const TMatrix12& k, TElementDofs& e) {
    for (int r = 0; r < 12; ++r) std::copy(k[r].begin(), k[r].end(), e.k.begin() + 12 * r);
}

// Lives for one Run. Its inputs and the failure record are held by reference and must outlast it;
// the steps pass their results on through the members below, so they cannot be reordered.
class TStaticSolution {
public:
    TStaticSolution(const TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store,
                    const TActiveDof& dof, const TAbortPoll& abort, TAnalysisFailure& failure,
                    const TWorkerPool& workers)
        : model_(model), sections_(sections), store_(store), dof_(dof), abort_(abort), failure_(failure),
          workers_(workers), space_(model, dof), n_(dof.equationCount), nr_(dof.restrainedCount),
          cases_(model.LoadCases.Count()), contexts_(static_cast<std::size_t>(workers.Threads())) {
        // One context per worker, since forming a member's matrix writes into it. The key names
        // case 1: the stiffness is formed once under it and serves the other cases too.
        for (ElementContext& context : contexts_) context.Init(model, sections, ResultKey{0, 0, 1});
    }

    int Run() {
        // Without load cases the analysis succeeds and leaves the store untouched.
        if (cases_ == 0) return AnalysisCode::Ok;
        if (int code = Assemble(); code != AnalysisCode::Ok) return code;
        if (Cancelled()) return AnalysisCode::Cancelled;
        if (int code = Factorise(); code != AnalysisCode::Ok) return code;
        if (Cancelled()) return AnalysisCode::Cancelled;
        if (int code = Loads(); code != AnalysisCode::Ok) return code;
        if (Cancelled()) return AnalysisCode::Cancelled;
        // The cases are solved together. free_ goes in as loads and comes out as displacements, so
        // the loads are gone afterwards; Recover reads it in that second meaning. A failure other
        // than lack of memory is reported as non-finite.
        if (const int code = matrix_.Solve(free_, cases_); code != kSolverOk) {
            return code == kErrorOutOfMemory ? OutOfMemory() : Fail(AnalysisCode::NonFinite);
        }
        if (Cancelled()) return AnalysisCode::Cancelled;
        return Recover();
    }

private:
    // An empty poll is not called and counts as "go on".
    bool Cancelled() const { return abort_ && abort_(); }
    // Records and returns the code in one step. Joint, direction and load case are set separately
    // by the caller that knows them.
    int Fail(int code) {
        failure_.code = code;
        return code;
    }
    int OutOfMemory() { return Fail(AnalysisCode::OutOfMemory); }

    // Which matrices a pass needs: none (the couplings only), every one, or those of the
    // elements that reach a restrained direction.
    enum class TMatrices { None, All, AtSupports };

    // Only -1 counts. A direction numbered 0 has no reaction to collect, so it does not make an
    // element worth forming.
    static bool ReachesSupport(const TElementDofs& e) {
        return std::find(e.equations.begin(), e.equations.end(), kRestrainedDof) != e.equations.end();
    }

    // Calls visit(element) for every active member and spring member, in order, its matrix
    // formed as the pass asks. The members' matrices are formed on the workers a batch at a
    // time.
    template <class Visit>
    bool ForEachElement(TMatrices matrices, Visit visit) {
        TElementDofs e;
        const int joints = model_.Joints.Count();
        // Whether this element's matrix is formed; a pass at the supports skips the rest.
        const auto form = [matrices](const TElementDofs& element) {
            return matrices == TMatrices::All || (matrices == TMatrices::AtSupports && ReachesSupport(element));
        };
        const int members = model_.Members.Count();
        // One entry per place in a batch: 300 members need 300 entries, 5000 need 1024, reused
        // batch after batch.
        batch_.resize(static_cast<std::size_t>(std::min(members, kMemberBatch)));
        const bool walked = FormInBatches(
            workers_, members, kMemberBatch, kMemberGrain, [this] { return !Cancelled(); },
            [&](int item, int place, int worker) {
                const int m = item + 1;
                TBatchElement& b = batch_[place];
                const TMember& r = model_.Members.At(m);
                b.visited = IsAnalysedElement(r, joints);
                if (!b.visited) return;
                ElementEquations(dof_, r.EndJoint(1), r.EndJoint(2), b.element);
                const bool formed = form(b.element);
                // In a pass at the supports an element without a matrix is left out altogether. In
                // a pass for the couplings it is still visited, as its equations are what the
                // visitor wants.
                b.visited = formed || matrices != TMatrices::AtSupports;
                if (!formed) return;
                ElementContext& context = contexts_[worker];
                MemberStiffness(m, model_, sections_, ResultKey{0, 0, 1}, context, &steps_);
                // Copied out at once, because this worker's next member uses the same context.
                FlattenMatrix(context.K, b.element);
            },
            [&](int, int place) { return !batch_[place].visited || visit(batch_[place].element); });
        // False means that the poll stopped the walk or that visit refused an element. Callers
        // tell the two apart by the code their visitor left behind.
        if (!walked) return false;
        // Spring members follow once the members are through, formed one at a time on the calling
        // thread.
        for (int sm = 1; sm <= model_.SpringMembers.Count(); ++sm) {
            const TSpringMember& r = model_.SpringMembers.At(sm);
            if (!IsAnalysedElement(r, joints)) continue;
            ElementEquations(dof_, r.EndJoint(1), r.EndJoint(2), e);
            const bool formed = form(e);
            if (matrices == TMatrices::AtSupports && !formed) continue;
            if (formed) FlattenMatrix(SpringMemberStiffnessAtJoints(model_, sm), e);
            if (!visit(e)) return false;
        }
        return true;
    }

    // Walks the elements twice. The first pass reports only which equations each element couples,
    // from which the matrix storage is defined; the second adds the numbers. Both passes therefore
    // have to visit the same elements.
    int Assemble() {
        TEquationStructure structure(n_);
        int code = kSolverOk;
        const bool walked = ForEachElement(TMatrices::None, [&](const TElementDofs& e) {
            code = structure.AddElement(e.equations);
            return code == kSolverOk;
        });
        // The visitor refuses only after setting code, so a stopped walk with code still kSolverOk
        // was cancelled.
        if (!walked && code == kSolverOk) return Fail(AnalysisCode::Cancelled);
        if (code != kSolverOk) return OutOfMemory();
        if (matrix_.DefineStructure(structure) != kSolverOk) return OutOfMemory();
        if (!GatedAssign(prescribedLoad_, static_cast<std::size_t>(n_), 0.0)) return OutOfMemory();

        const bool assembled = ForEachElement(TMatrices::All, [&](const TElementDofs& e) {
            code = matrix_.Assemble(e.equations, e.k);
            // Prescribed support displacements load the free equations through K.
            for (int c = 0; c < 12 && code == kSolverOk; ++c) {
                const int r = e.restrained[c];
                // Supports that do not move add no load, so their columns are skipped.
                if (r <= 0 || e.equations[c] != kRestrainedDof || dof_.prescribed[r - 1] == 0.0) continue;
                for (int row = 0; row < 12; ++row) {
                    // The known column of K moves to the load side with its sign changed: a
                    // coupling of 2000 and a settlement of -0.01 give -2000 * -0.01 = +20. Rows
                    // without an equation are left out; those at supports are used in Recover for
                    // the reactions.
                    if (e.equations[row] > 0) prescribedLoad_[e.equations[row] - 1] -= e.k[12 * row + c] * dof_.prescribed[r - 1];
                }
            }
            return code == kSolverOk;
        });
        if (!assembled && code == kSolverOk) return Fail(AnalysisCode::Cancelled);
        if (code == kSolverNonFinite) return Fail(AnalysisCode::NonFinite);
        if (code != kSolverOk) return OutOfMemory();
        for (int i = 1; i <= model_.Springs.Count(); ++i) {
            const int eq = JointSpringEquation(model_, dof_, i);
            if (eq == 0) continue;
            // A joint spring acts on a single direction, so it is a 1 by 1 matrix on the diagonal
            // and couples nothing new. On a restrained direction the lookup gives 0 and the spring
            // adds no stiffness.
            const int one[1] = {eq};
            const double k[1] = {model_.Springs.At(i).Stiffness};
            if (matrix_.Assemble(one, k) != kSolverOk) return Fail(AnalysisCode::NonFinite);
        }
        return AnalysisCode::Ok;
    }

    int Factorise() {
        const int code = matrix_.Factorise(TPivotCheck::PositiveDefinite);
        if (code == kSolverOk) return AnalysisCode::Ok;
        if (code == kErrorOutOfMemory) return OutOfMemory();
        // The solver knows only equation numbers; Locate turns the failing one into a joint and
        // direction for the failure record. Linked directions share an equation, so the one
        // reported is the first that uses it.
        dof_.Locate(matrix_.PivotFailure().equation, failure_.joint, failure_.direction);
        return Fail(code == kSolverMechanism ? AnalysisCode::Mechanism : AnalysisCode::NonFinite);
    }

    // Adds a global six-vector of loads at a joint to case c. A load on a direction with
    // nothing to resist it (a moment on a pinned joint) is a mechanism, not a load to drop.
    bool AddJointVector(int c, int joint, const double p[6]) {
        double q[6], scale = 1.0;
        space_.LoadToDofs(joint, p, q);
        // Starts at 1 so that small loads do not shrink the rounding tolerance below 1e-9. A load
        // of 5e6 raises it to 5e-3.
        for (int k = 0; k < 6; ++k) scale = std::max(scale, std::fabs(p[k]));
        for (int k = 0; k < 6; ++k) {
            if (q[k] == 0.0) continue;
            // A NaN gets past the zero test above, since it compares unequal to everything, and is
            // stopped here before it can spoil the case.
            if (!std::isfinite(q[k])) {
                failure_.loadCase = c + 1;
                Fail(AnalysisCode::NonFinite);
                return false;
            }
            const int eq = dof_.equations[joint - 1][k];
            const int r = dof_.restrained[joint - 1][k];
            if (eq > 0) {
                // Cases lie one after the other, n_ values each: with n_ = 30, equation 4 of the
                // second case (c = 1) is at 30 + 4 - 1 = 33. Adding lets several loads, and linked
                // directions, share an equation.
                free_[static_cast<std::size_t>(c) * n_ + eq - 1] += q[k];
            } else if (r > 0) {
                // Goes straight into the support and takes no part in the solution. Recover takes
                // it off the reaction.
                held_[static_cast<std::size_t>(c) * nr_ + r - 1] += q[k];
            } else if (std::fabs(q[k]) > 1e-9 * scale) {  // more than the rounding of a turned load
                failure_.joint = joint;
                failure_.direction = k + 1;
                failure_.loadCase = c + 1;
                Fail(AnalysisCode::Mechanism);
                return false;
            }
        }
        return true;
    }

    bool AddMemberVector(int c, int member, const TVector12& v) {
        const TMember& r = model_.Members.At(member);
        // The first six values act at end 1, the last six at end 2. If end 1 fails, end 2 is not
        // tried and the failure record keeps end 1's details.
        return AddJointVector(c, r.EndJoint(1), v.data()) && AddJointVector(c, r.EndJoint(2), v.data() + 6);
    }

    bool LoadedMemberActive(int member) const {
        // The range is tested first because the member number comes from the load record and is
        // used as an index next. A load on a member left out of the analysis is skipped, not
        // reported.
        return member >= 1 && member <= model_.Members.Count() &&
               IsAnalysedElement(model_.Members.At(member), model_.Joints.Count());
    }

    // The vectors of loads 1..count of a case, formed on the workers: form(i, v) answers
    // whether load i gives one. They are added to the case in order afterwards.
    template <class Form>
    void FormLoadVectors(int count, Form form) {
        vectors_.resize(static_cast<std::size_t>(count));
        // Cleared for each list of loads, whereas vectors_ keeps old contents. An entry of
        // vectors_ counts only where formed_ is 1.
        formed_.assign(static_cast<std::size_t>(count), 0);
        workers_.ForChunks(count, kMemberGrain, [&](int begin, int end, int) {
            for (int i = begin; i < end; ++i) formed_[i] = form(i + 1, vectors_[i]) ? 1 : 0;
        });
    }

    int Loads() {
        const std::size_t cases = static_cast<std::size_t>(cases_);
        // Both start from zero because the loads are added into them.
        if (!GatedAssign(free_, cases * n_, 0.0) || !GatedAssign(held_, cases * nr_, 0.0)) return OutOfMemory();
        for (int c = 0; c < cases_; ++c) {
            const TLoadCase& lc = model_.LoadCases.Case(c + 1);
            const ResultKey key{0, 0, c + 1};
            for (const TJointLoad& load : lc.JointLoads) {
                if (!load.Active || load.Joint < 1 || load.Joint > model_.Joints.Count()) continue;
                if (load.Direction < 1 || load.Direction > 6) continue;
                // A single direction becomes a full global vector, since at a joint with turned
                // axes it can load several of the joint's own directions.
                double p[6] = {};
                p[load.Direction - 1] = load.Magnitude;
                if (!AddJointVector(c, load.Joint, p)) return failure_.code;
            }
            FormLoadVectors(lc.MemberLoads.Count(), [&](int i, TVector12& v) {
                const TMemberLoad& load = lc.MemberLoads.At(i);
                return load.Active && LoadedMemberActive(load.Member) &&
                       MemberLoadVector(key, i, TLoadAxes::Global, 1.0, model_, sections_, v);
            });
            for (int i = 1; i <= lc.MemberLoads.Count(); ++i) {
                // Added here in list order and not by the workers: loads on neighbouring members
                // reach the same equations, and a fixed order keeps the rounding independent of
                // the number of workers.
                if (formed_[i - 1] && !AddMemberVector(c, lc.MemberLoads.At(i).Member, vectors_[i - 1])) return failure_.code;
            }
            FormLoadVectors(lc.ThermalLoads.Count(), [&](int i, TVector12& v) {
                const TThermalLoad& load = lc.ThermalLoads.At(i);
                return load.Active && LoadedMemberActive(load.Member) &&
                       MemberThermalVector(model_, sections_, key, i, TLoadAxes::Global, 1.0, v);
            });
            for (int i = 1; i <= lc.ThermalLoads.Count(); ++i) {
                if (formed_[i - 1] && !AddMemberVector(c, lc.ThermalLoads.At(i).Member, vectors_[i - 1])) return failure_.code;
            }
            double* f = free_.data() + c * static_cast<std::size_t>(n_);
            // Prescribed displacements belong to the supports and not to a load case, so each case
            // gets the same share.
            for (int e = 0; e < n_; ++e) f[e] += prescribedLoad_[e];
        }
        return AnalysisCode::Ok;
    }

    int Recover() {
        TResultFamily& family = store_.Family(ResultFamily::Static);
        // The store has to hold a slot for each case beforehand; too few are reported as lack of
        // memory.
        if (family.slotCount < cases_) return OutOfMemory();
        const int joints = model_.Joints.Count();
        // Reactions: what the elements take from the restrained directions, less the loads
        // applied there.
        std::vector<double> reactions;
        if (!GatedAssign(reactions, static_cast<std::size_t>(cases_) * nr_, 0.0)) return OutOfMemory();
        jointDisplacements_.resize(static_cast<std::size_t>(cases_));
        for (std::vector<double>& u : jointDisplacements_)
            if (!GatedAssign(u, 6 * static_cast<std::size_t>(joints), 0.0)) return OutOfMemory();
        // The matrices at the supports are formed again, because the assembly kept only their sum.
        const bool walked = ForEachElement(TMatrices::AtSupports, [&](const TElementDofs& e) {
            for (int c = 0; c < cases_; ++c) {
                const double* u = free_.data() + static_cast<std::size_t>(c) * n_;
                double q[12];
                for (int a = 0; a < 12; ++a) {
                    const int eq = e.equations[a], r = e.restrained[a];
                    // The same choice as in JointValues, made for both ends at once in the
                    // directions the element matrix uses.
                    q[a] = eq > 0 ? u[eq - 1] : (r > 0 ? dof_.prescribed[r - 1] : 0.0);
                }
                for (int a = 0; a < 12; ++a) {
                    if (e.equations[a] != kRestrainedDof) continue;
                    double s = 0.0;
                    for (int b = 0; b < 12; ++b) s += e.k[12 * a + b] * q[b];
                    // Element shares meet under the restrained number, so elements at one support,
                    // or at linked ones, add up to one reaction.
                    reactions[static_cast<std::size_t>(c) * nr_ + e.restrained[a] - 1] += s;
                }
            }
            return true;
        });
        if (!walked) return Fail(AnalysisCode::Cancelled);

        for (int c = 0; c < cases_; ++c) {
            TResultSlot& slot = family.slots[c];
            const double* u = free_.data() + static_cast<std::size_t>(c) * n_;
            // Members recover from the displacements in full precision; the slot keeps singles.
            for (int j = 1; j <= joints; ++j) {
                double q[6];
                double* g = jointDisplacements_[c].data() + 6 * static_cast<std::size_t>(j - 1);
                space_.JointValues(j, u, q);
                space_.ToGlobal(j, q, g);
                for (int k = 0; k < 6; ++k) slot.displacements[6 * (j - 1) + k] = static_cast<float>(g[k]);
            }
            double* supportForces = reactions.data() + static_cast<std::size_t>(c) * nr_;
            // A downward load of 5 right on a support whose elements carry nothing gives 0 - (-5)
            // = +5: the support pushes up by what is put on it.
            for (int r = 0; r < nr_; ++r) supportForces[r] -= held_[static_cast<std::size_t>(c) * nr_ + r];
            // In a static state a joint spring is stretched by the displacement itself, so the
            // case's solution is passed as it stands.
            if (!StoreJointReactions(model_, dof_, supportForces, u, slot)) return Fail(AnalysisCode::NonFinite);
            if (Cancelled()) return Fail(AnalysisCode::Cancelled);
        }
        // Comes after the loop because it handles the cases together and needs the joint
        // displacements of them all.
        if (int code = RecoverMembers(family); code != AnalysisCode::Ok) return code;
        for (int c = 0; c < cases_; ++c) {
            // Left until joints and members are both in the slot. The finite tests before it look
            // at doubles; a value such as 1e40 passes them but exceeds the range of a single,
            // about 3.4e38.
            if (!SlotHoldsItsResults(family.slots[c])) {
                failure_.loadCase = c + 1;
                return Fail(AnalysisCode::TooLarge);
            }
        }
        return AnalysisCode::Ok;
    }

    // Every case's members in one pass, each member set up once for all of them.
    int RecoverMembers(TResultFamily& family) {
        // Each member then reads only its own loads: recovery stays linear in the model's size.
        std::vector<TCaseLoadIndex> loads;
        // The reserve is required, not just faster: results keeps pointers to the entries of
        // loads, and a reallocation while adding cases would leave them dangling.
        loads.reserve(static_cast<std::size_t>(cases_));
        std::vector<TSlotRecovery> results;
        for (int c = 0; c < cases_; ++c) {
            loads.emplace_back(model_.LoadCases.Case(c + 1), model_.Members.Count());
            // Holds pointers only. Displacements, slot and load index have to stay in place until
            // the recovery returns.
            results.push_back({ResultKey{0, 0, c + 1}, &jointDisplacements_[c], &family.slots[c], &loads.back()});
        }
        const int code = RecoverMembersIntoSlots(model_, sections_, results, abort_, workers_);
        return code == AnalysisCode::Ok ? code : Fail(code);
    }

    const TFrameModel& model_;
    const TSectionLibrary& sections_;
    TResultsStore& store_;
    const TActiveDof& dof_;
    const TAbortPoll& abort_;
    TAnalysisFailure& failure_;
    const TWorkerPool& workers_;
    TDofSpace space_;
    // Equations, restrained directions and load cases; the first two are also the strides of the
    // arrays kept case after case.
    int n_, nr_, cases_;
    std::vector<ElementContext> contexts_;  // one per worker
    TAnalysisJointSteps steps_;
    // A batch of members as the workers leave them: whether the pass visits it, and its
    // equations and matrix.
    struct TBatchElement {
        bool visited = false;
        TElementDofs element;
    };
    std::vector<TBatchElement> batch_;
    std::vector<TVector12> vectors_;  // a case's load vectors as the workers form them
    // char and not bool: workers write neighbouring entries at the same time, and vector<bool>
    // would pack them into shared bytes.
    std::vector<char> formed_;
    TSystemSolver matrix_;
    std::vector<double> prescribedLoad_;  // -K u of the prescribed displacements
    std::vector<double> free_;            // loads, then displacements, case after case
    std::vector<double> held_;            // loads applied at restrained directions
    std::vector<std::vector<double>> jointDisplacements_;  // per case: global, six per joint
};

}  // namespace

int SolveLinearStatic(const TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store,
                      const TActiveDof& dof, const TAbortPoll& abort, TAnalysisFailure& failure,
                      const TWorkerPool& workers) {
    // Cleared first so that no joint, direction or load case of an earlier run stays beside the
    // new code.
    failure = {};
    try {
        TStaticSolution solution(model, sections, store, dof, abort, failure, workers);
        const int code = solution.Run();
        // Also covers the codes Run returns without Fail, such as a cancellation between two
        // steps.
        failure.code = code;
        return code;
    } catch (const std::bad_alloc&) {
        // Containers sized without GatedAssign throw when memory runs out; this gives them the
        // same code as a refused gated allocation.
        failure.code = AnalysisCode::OutOfMemory;
        return failure.code;
    }
}

namespace {

// The six values per joint of an element's two end joints, end 1 first.
TVector12 EndJointValues(const std::vector<double>& joints, const TMemberCommon& r) {
    TVector12 d;
    for (int end = 1; end <= 2; ++end) {
        // For end 2 at joint 5, k = 2 copies joints[6 * 4 + 2], entry 26, to d[8].
        for (int k = 0; k < 6; ++k) d[6 * (end - 1) + k] = joints[6 * static_cast<std::size_t>(r.EndJoint(end) - 1) + k];
    }
    return d;
}

}  // namespace

int RecoverMembersIntoSlot(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key,
                           const std::vector<double>& joints, TResultSlot& slot, const TAbortPoll& abort,
                           const TCaseLoadIndex* loads, const TWorkerPool& workers) {
    // A list of one result. It is a local, which is enough because the call below finishes with it
    // before returning.
    const TSlotRecovery one{key, &joints, &slot, loads};
    return RecoverMembersIntoSlots(model, sections, std::span<const TSlotRecovery>(&one, 1), abort, workers);
}

namespace {

// What one worker recovers a member's results with, one entry per result.
struct TRecoveryWork {
    // Sized once for the number of results and reused member after member, so the walk does not
    // allocate these arrays for each one.
    explicit TRecoveryWork(std::size_t results) : requests(results), actions(results), shapes(results) {}
    std::vector<TMemberResultRequest> requests;
    std::vector<TVector12> actions;
    std::vector<TMemberShape> shapes;
};

// Member m's end actions and shape coefficients into every result's slot (zeros for a
// member left out); false when one is not finite.
bool RecoverMember(const TFrameModel& model, const TSectionLibrary& sections, std::span<const TSlotRecovery> results,
                   int m, TRecoveryWork& work) {
    const TMember& r = model.Members.At(m);
    const bool analysed = IsAnalysedElement(r, model.Joints.Count());
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Zeroed before the test, so a member left out does not keep results of an earlier run.
        // Member 3 starts at 12 * 2 = 24 in the actions and at 16 * 2 = 32 in the shapes.
        std::fill_n(results[i].slot->memberActions.data() + 12 * static_cast<std::size_t>(m - 1), 12, 0.0f);
        std::fill_n(results[i].slot->memberShapes.data() + 16 * static_cast<std::size_t>(m - 1), 16, 0.0f);
        if (!analysed) continue;
        work.shapes[i] = TMemberShape{};
        // The request points into this worker's own arrays and is set anew for each member, so
        // results of different workers do not mix.
        work.requests[i] = {results[i].key, EndJointValues(*results[i].joints, r), results[i].loads, &work.actions[i],
                            &work.shapes[i]};
    }
    // When the recovery gives nothing for a member, its zeros stay and the walk goes on; only a
    // non-finite value makes this function return false.
    if (!analysed || !RecoverMemberResults(model, sections, m, work.requests)) return true;
    for (std::size_t i = 0; i < results.size(); ++i) {
        float* a = results[i].slot->memberActions.data() + 12 * static_cast<std::size_t>(m - 1);
        float* s = results[i].slot->memberShapes.data() + 16 * static_cast<std::size_t>(m - 1);
        for (int k = 0; k < 12; ++k) {
            if (!std::isfinite(work.actions[i][k])) return false;
            a[k] = static_cast<float>(work.actions[i][k]);
        }
        for (int k = 0; k < 16; ++k) {
            if (!std::isfinite(work.shapes[i][k])) return false;
            s[k] = static_cast<float>(work.shapes[i][k]);
        }
    }
    return true;
}

}  // namespace

int RecoverMembersIntoSlots(const TFrameModel& model, const TSectionLibrary& sections,
                            std::span<const TSlotRecovery> results, const TAbortPoll& abort,
                            const TWorkerPool& workers) {
    std::vector<TRecoveryWork> work(static_cast<std::size_t>(workers.Threads()), TRecoveryWork(results.size()));
    // Set by several workers at once, hence atomic. It only ever turns true, so the order in which
    // they write does not matter.
    std::atomic<bool> nonFinite{false};
    const bool walked = FormInBatches(
        workers, model.Members.Count(), kMemberBatch, kMemberGrain, [&] { return !(abort && abort()); },
        [&](int item, int, int worker) {
            if (!RecoverMember(model, sections, results, item + 1, work[worker])) nonFinite = true;
        },
        [&](int, int) { return !nonFinite; });
    // Tested before walked: a non-finite value stops the walk as well and would otherwise be
    // reported as a cancellation.
    if (nonFinite) return AnalysisCode::NonFinite;
    if (!walked) return AnalysisCode::Cancelled;
    // Spring members are recovered result by result, once the members are complete.
    for (const TSlotRecovery& result : results)
        if (const int code = RecoverSpringMembersIntoSlot(model, *result.joints, *result.slot); code != AnalysisCode::Ok)
            return code;
    return AnalysisCode::Ok;
}

int RecoverSpringMembersIntoSlot(const TFrameModel& model, const std::vector<double>& joints, TResultSlot& slot) {
    const int count = model.SpringMembers.Count();
    // Sizes the array as well as clearing it, so the slot need not be prepared for spring members,
    // and those skipped below read zero.
    if (!GatedAssign(slot.springMemberActions, 12 * static_cast<std::size_t>(count), 0.0f))
        return AnalysisCode::OutOfMemory;
    for (int s = 1; s <= count; ++s) {
        const TSpringMember& r = model.SpringMembers.At(s);
        if (!IsAnalysedElement(r, model.Joints.Count())) continue;
        // The end actions follow from the end displacements alone; no load list enters here.
        const TVector12 f = SpringMemberEndActions(model, s, EndJointValues(joints, r));
        float* actions = slot.springMemberActions.data() + 12 * static_cast<std::size_t>(s - 1);
        for (int k = 0; k < 12; ++k) {
            if (!std::isfinite(f[k])) return AnalysisCode::NonFinite;
            actions[k] = static_cast<float>(f[k]);
        }
    }
    return AnalysisCode::Ok;
}

}  // namespace bw
