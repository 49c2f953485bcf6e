/*
 * Builds the stiffness K and mass M of a frame over its active equations, and supplies the mass
 * product and the joint displacements that the modal solution needs. Assembly walks the elements
 * twice: the first walk gives only equation numbers, from which the structure shared by K and M is
 * defined, and the second adds the values. During the second walk the nonzero mass terms are also
 * set aside, then sorted and merged into rows, and MassProduct works from those rows instead of M.
 * Member matrices are formed by workers into a batch of places, and a separate visit adds them to
 * the system.
 */
#include "analysis/modal/ModalSystem.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "analysis/solver/EquationStructure.h"
#include "core/containers/GatedStorage.h"
#include "analysis/static/ActiveDof.h"
#include "analysis/static/JointReactions.h"
#include "mechanics/element/ModelMember.h"
#include "analysis/static/ModelElements.h"
#include "mechanics/element/ElementContext.h"
#include "mechanics/element/MemberMass.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {

// Members are handed to the workers this many at a time, the abort polled between batches,
// and taken by a worker this many at a time.
constexpr int kMemberBatch = 1024;
constexpr int kMemberGrain = 64;
// Member matrices are asked for as a mode shape's: always linear, every member effective.
const ResultKey kModeKey{1, 0, 1};

bool IgnoresMass(const TMember& r) { return (r.MemberFlags & FlagBit(MemberAttribute::IgnoreMass)) != 0; }

// One element's equations and its stiffness and mass at them, row-major (empty: none),
// held where the element was formed.
struct TElement {
    // Numbers count from 1; zero or less marks a direction without an equation, which the diagonal
    // sums and the kept mass terms pass over.
    std::vector<int> equations;
    std::span<const double> k;
    std::span<const double> m;
};

// A 12 by 12 matrix's values row by row.
std::span<const double> Values(const TMatrix12& a) {
    // The spans below read all rows through a pointer to the first value, which works only if the
    // rows lie back to back without padding.
    static_assert(sizeof(TMatrix12) == 144 * sizeof(double));
    return {a[0].data(), 144};
}

// A member of a batch as the workers leave it, with the matrices its element shows.
struct TBatchElement {
    bool analysed = false;
    // Its spans point at k and m below, so a filled entry must not be copied or moved: the spans
    // of the copy would still show the old matrices.
    TElement element;
    TMatrix12 k, m;
};

// Places 0 to 5 belong to the first joint and 6 to 11 to the second. With joints 4 and 7, place 8
// takes dof.equations[6][2], since joint numbers count from 1.
void TwelveEquations(const TActiveDof& dof, int joint1, int joint2, TElement& e) {
    e.equations.resize(12);
    const int joints[2] = {joint1, joint2};
    for (int end = 0; end < 2; ++end) {
        for (int d = 0; d < 6; ++d) e.equations[6 * end + d] = dof.equations[joints[end] - 1][d];
    }
}

class TAssembly {
public:
    TAssembly(const TFrameModel& model, const TSectionLibrary& sections, const TActiveDof& dof, int massType,
              const TAbortPoll& abort, TModalSystem& system, const TWorkerPool& workers)
        : model_(model), sections_(sections), dof_(dof), massType_(massType), abort_(abort), system_(system),
          workers_(workers), n_(dof.equationCount), contexts_(static_cast<std::size_t>(workers.Threads())) {
        // One context per worker, because forming a member leaves its stiffness in the context.
        for (ElementContext& context : contexts_) context.Init(model, sections, kModeKey);
    }

    int Run() {
        // Needed before the second walk, where JointMass reads the blocks.
        system_.BuildJointBlocks(model_);
        TEquationStructure structure(n_);
        int code = kSolverOk;
        const bool walked = ForEachElement(false, [&](const TElement& e) {
            code = structure.AddElement(e.equations);
            return code == kSolverOk;
        });
        // A walk can stop for two reasons. If code is still good, the visitor did not stop it, so
        // the abort poll did; this test must therefore come before the one on code.
        if (!walked && code == kSolverOk) return AnalysisCode::Cancelled;
        if (code != kSolverOk) return AnalysisCode::OutOfMemory;
        // The order of this chain matters: M takes over the structure of K, so K has to define it
        // first.
        if (system_.K.DefineStructure(structure) != kSolverOk || system_.M.ShareStructure(system_.K) != kSolverOk ||
            !GatedAssign(system_.kDiagonal, static_cast<std::size_t>(n_), 0.0) ||
            !GatedAssign(system_.mDiagonal, static_cast<std::size_t>(n_), 0.0)) {
            return AnalysisCode::OutOfMemory;
        }
        masses_.clear();
        // At most a lower triangle of each member's and joint's mass.
        masses_.reserve(78 * static_cast<std::size_t>(model_.Members.Count()) +
                        21 * static_cast<std::size_t>(model_.Masses.Count()));
        const bool assembled = ForEachElement(true, [&](const TElement& e) {
            code = Add(system_.K, system_.kDiagonal, e.equations, e.k);
            if (code == kSolverOk) code = Add(system_.M, system_.mDiagonal, e.equations, e.m);
            if (code == kSolverOk && !e.m.empty()) KeepMass(e);
            return code == kSolverOk;
        });
        if (!assembled && code == kSolverOk) return AnalysisCode::Cancelled;
        if (code == kSolverNonFinite) return AnalysisCode::NonFinite;
        if (code != kSolverOk) return AnalysisCode::OutOfMemory;
        return CompressMass();
    }

private:
    bool Cancelled() const { return abort_ && abort_(); }

    // Adds one element matrix to the system and keeps the running diagonal beside it. An element
    // without a matrix counts as success.
    static int Add(TLinearSolver& matrix, std::vector<double>& diagonal, const std::vector<int>& eqs,
                   std::span<const double> values) {
        if (values.empty()) return kSolverOk;
        const int code = matrix.Assemble(eqs, values);
        if (code != kSolverOk) return code;
        const std::size_t m = eqs.size();
        for (std::size_t r = 0; r < m; ++r) {
            if (eqs[r] <= 0) continue;
            for (std::size_t c = 0; c < m; ++c) {
                // Linked directions can give two local rows the same equation, and then their
                // coupling terms land on the diagonal as well. Equations {5, 5} with values {2, 1,
                // 1, 3} add 7 to diagonal[4], not 5.
                if (eqs[r] == eqs[c]) diagonal[eqs[r] - 1] += values[r * m + c];
            }
        }
        return kSolverOk;
    }

    // The element's mass coefficients that are not zero, on its active equations, in the
    // lower triangle.
    void KeepMass(const TElement& e) {
        const std::size_t m = e.equations.size();
        for (std::size_t r = 0; r < m; ++r) {
            if (e.equations[r] <= 0) continue;
            for (std::size_t c = 0; c < m; ++c) {
                const double v = e.m[r * m + c];
                // For two different equations only the term with the larger row passes: of
                // equations 9 and 4, the pair stored is row 8, column 3. When two local directions
                // share one equation, both mirror terms pass, and CompressMass adds them into the
                // one diagonal place.
                if (e.equations[c] > 0 && e.equations[c] <= e.equations[r] && v != 0.0) {
                    masses_.push_back({e.equations[r] - 1, e.equations[c] - 1, v});
                }
            }
        }
    }

    // The kept coefficients by rows, those of one place added together.
    int CompressMass() {
        std::vector<int>& start = system_.massRowStart;
        if (!GatedAssign(start, static_cast<std::size_t>(n_) + 1, 0)) return AnalysisCode::OutOfMemory;
        // A counting sort by row. Counts go one place up, so that after the running sum start[i]
        // is where row i begins: rows {0, 2, 2} with n = 3 give {0, 1, 0, 2}, then {0, 1, 1, 3}.
        for (const TCoefficient& t : masses_) ++start[t.row + 1];
        for (int i = 0; i < n_; ++i) start[i + 1] += start[i];
        std::vector<TCoefficient> byRow(masses_.size());
        // A copy to advance while placing, because start itself is still needed to bound the rows
        // below.
        std::vector<int> next(start.begin(), start.end() - 1);
        for (const TCoefficient& t : masses_) byRow[next[t.row]++] = t;
        // The unsorted list is dropped before the output grows, which keeps the peak memory down.
        masses_.clear();
        masses_.shrink_to_fit();
        system_.massColumns.clear();
        system_.massCoefficients.clear();
        int kept = 0;
        for (int i = 0; i < n_; ++i) {
            // Both bounds are read before start[i] is overwritten with its compressed offset;
            // start[i + 1] keeps the old offset until the next pass has used it.
            const auto begin = byRow.begin() + start[i], end = byRow.begin() + start[i + 1];
            // Being stable, the sort keeps terms of one place in the order they were added, so
            // their rounded sum does not depend on the sorting.
            std::stable_sort(begin, end,
                             [](const TCoefficient& a, const TCoefficient& b) { return a.column < b.column; });
            start[i] = kept;
            for (auto t = begin; t != end; ++t) {
                // The first test stops a row's first term from merging with the last column of the
                // row before. Within a row, columns {1, 1, 3} with values {2, 5, 4} become {1, 3}
                // with {7, 4}.
                if (kept > start[i] && system_.massColumns.back() == t->column) {
                    system_.massCoefficients.back() += t->value;
                    continue;
                }
                system_.massColumns.push_back(t->column);
                system_.massCoefficients.push_back(t->value);
                ++kept;
            }
        }
        start[n_] = kept;
        return AnalysisCode::Ok;
    }

    // Calls visit(element) for every member, spring member, joint spring and joint mass, in
    // order; with `values` the element carries its matrices, else only its equations. The
    // members' matrices are formed on the workers a batch at a time.
    template <class Visit>
    bool ForEachElement(bool values, Visit visit) {
        // The spans of e point into the two buffers below, which the next element overwrites, so a
        // visitor must use or copy the values before it returns.
        TElement e;
        TMatrix12 springStiffness;
        double jointValues[36];
        const int joints = model_.Joints.Count();
        const int members = model_.Members.Count();
        batch_.resize(static_cast<std::size_t>(std::min(members, kMemberBatch)));
        const bool walked = FormInBatches(
            workers_, members, kMemberBatch, kMemberGrain, [this] { return !Cancelled(); },
            [&](int item, int place, int worker) { FormMember(item + 1, values, contexts_[worker], batch_[place]); },
            [&](int, int place) { return !batch_[place].analysed || visit(batch_[place].element); });
        if (!walked) return false;
        for (int s = 1; s <= model_.SpringMembers.Count(); ++s) {
            const TSpringMember& r = model_.SpringMembers.At(s);
            if (!IsAnalysedElement(r, joints)) continue;
            TwelveEquations(dof_, r.EndJoint(1), r.EndJoint(2), e);
            e.k = {};
            e.m = {};
            if (values) {
                springStiffness = SpringMemberStiffnessAtJoints(model_, s);
                e.k = Values(springStiffness);
            }
            if (!visit(e)) return false;
        }
        for (int s = 1; s <= model_.Springs.Count(); ++s) {
            const int eq = JointSpringEquation(model_, dof_, s);
            if (eq == 0) continue;
            e.equations.assign(1, eq);
            jointValues[0] = model_.Springs.At(s).Stiffness;
            e.k = {jointValues, 1};
            e.m = {};
            if (!visit(e)) return false;
        }
        // A mass record holds three masses and three mass moments of inertia in global
        // axes; several records of one joint add up.
        for (const TJointMass& record : model_.Masses) {
            const int j = record.Joint;
            // Records naming a joint outside the model are passed over before the number is used
            // as an index.
            if (j < 1 || j > joints) continue;
            e.equations.assign(dof_.equations[j - 1].begin(), dof_.equations[j - 1].end());
            e.k = {};
            e.m = {};
            if (values) {
                JointMass(j, record, jointValues);
                e.m = {jointValues, 36};
            }
            if (!visit(e)) return false;
        }
        return true;
    }

    // Member m's equations, and with `values` its stiffness and mass.
    void FormMember(int m, bool values, ElementContext& context, TBatchElement& b) const {
        // Workers run this at the same time. It writes to its own worker's context and its own
        // place in the batch; the members and steps_ are shared and only passed as const.
        const TMember& r = model_.Members.At(m);
        b.analysed = IsAnalysedElement(r, model_.Joints.Count());
        if (!b.analysed) return;
        TElement& e = b.element;
        TwelveEquations(dof_, r.EndJoint(1), r.EndJoint(2), e);
        e.k = {};
        e.m = {};
        if (!values) return;
        MemberStiffness(m, model_, sections_, kModeKey, context, &steps_);
        // Copied because the worker's context is used again for its next member, while the element
        // must stay readable until it is visited.
        b.k = context.K;
        e.k = Values(b.k);
        // Otherwise e.m stays empty, and the member adds stiffness but no mass.
        if (!IgnoresMass(r) && MemberMass(context, m, massType_, b.m, &steps_)) e.m = Values(b.m);
    }

    // B' diag(m) B at the joint's equations.
    void JointMass(int joint, const TJointMass& record, double out[36]) const {
        std::fill_n(out, 36, 0.0);
        if (!system_.hasBlock[joint - 1]) {
            // Index 7 * k is the diagonal of a 6 by 6 matrix stored by rows: k = 2 gives 14, row
            // 2, column 2.
            for (int k = 0; k < 6; ++k) out[7 * k] = record.Masses[k];
            return;
        }
        const TJointBlock& b = system_.jointBlocks[joint - 1];
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                double s = 0.0;
                // A block that couples directions spreads a mass over several places. With b[0][0]
                // = 1, b[0][4] = 2 and a single mass of 3 in direction 0, out[0] is 3, out[4] and
                // out[24] are 6 and out[28] is 12.
                for (int k = 0; k < 6; ++k) s += b[k][r] * double(record.Masses[k]) * b[k][c];
                out[6 * r + c] = s;
            }
        }
    }

    const TFrameModel& model_;
    const TSectionLibrary& sections_;
    const TActiveDof& dof_;
    const int massType_;
    const TAbortPoll& abort_;
    TModalSystem& system_;
    const TWorkerPool& workers_;
    const int n_;
    std::vector<ElementContext> contexts_;  // one per worker
    TAnalysisJointSteps steps_;
    std::vector<TBatchElement> batch_;
    struct TCoefficient {
        int row, column;
        double value;
    };
    std::vector<TCoefficient> masses_;  // kept while assembling, by element
};

}  // namespace

// Works only after assembly has filled the mass rows, and reports a wrong state otherwise. The
// vectors x and y must not overlap, since y is cleared before x is read.
int TModalSystem::MassProduct(const double* x, double* y, int count) const {
    const int n = K.EquationCount();
    if (massRowStart.size() != static_cast<std::size_t>(n) + 1) return kSolverWrongState;
    const int* columns = massColumns.data();
    const double* values = massCoefficients.data();
    for (int c = 0; c < count; ++c) {
        const double* xc = x + static_cast<std::size_t>(c) * n;
        double* yc = y + static_cast<std::size_t>(c) * n;
        std::fill(yc, yc + n, 0.0);
        for (int i = 0; i < n; ++i) {
            // Columns ascend and never exceed the row, so the diagonal can only be the last entry;
            // testing for it once per row keeps the inner loop free of the check. A row without
            // entries adds nothing.
            const int last = massRowStart[i + 1] - 1;
            if (last < massRowStart[i]) continue;
            const double xi = xc[i];
            double s = 0.0;
            // Each term serves its own row through s and its mirror through yc. For the matrix {2,
            // 1; 1, 3} and x = {1, 2}, row 0 gives y0 = 2, then row 1 raises y0 to 4 and sets y1
            // to 1 + 6 = 7.
            for (int at = massRowStart[i]; at < last; ++at) {
                s += values[at] * xc[columns[at]];
                yc[columns[at]] += values[at] * xi;
            }
            // Each coefficient below the diagonal stands for its mirror too; the diagonal,
            // where there is one, closes the row.
            if (columns[last] == i) {
                yc[i] += s + values[last] * xi;
            } else {
                yc[i] += s + values[last] * xc[columns[last]];
                yc[columns[last]] += values[last] * xi;
            }
        }
    }
    return kSolverOk;
}

void TModalSystem::JointDisplacements(const TActiveDof& dof, int joint, const double* values, double u[6]) const {
    double q[6];
    for (int k = 0; k < 6; ++k) {
        const int eq = dof.equations[joint - 1][k];
        q[k] = eq > 0 ? values[eq - 1] : 0.0;
    }
    // Up to here the values are in the joint's own unknowns; the joint's block, where it has one,
    // turns them to global axes.
    ToGlobal(joint, q, u);
}

int AssembleModalSystem(const TFrameModel& model, const TSectionLibrary& sections, const TActiveDof& dof, int massType,
                        const TAbortPoll& abort, TModalSystem& system, const TWorkerPool& workers) {
    // An unknown mass type is not refused but solved with the consistent mass.
    if (massType != kConsistentMass && massType != kLumpedMass) massType = kConsistentMass;
    try {
        return TAssembly(model, sections, dof, massType, abort, system, workers).Run();
    } catch (const std::bad_alloc&) {
        return AnalysisCode::OutOfMemory;
    }
}

}  // namespace bw
