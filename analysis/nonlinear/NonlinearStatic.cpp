/*
 * Solves the requested load cases of a frame by Newton iteration, raising the loads in equal
 * increments and carrying the displacements from one increment to the next. Each pass decides
 * which one-way members act, builds the tangent and the out-of-balance forces, tests convergence
 * and, if needed, solves for a correction. The passes share the equation values, the in/out marks
 * and the member end actions, so activity has to be updated before evaluation, and evaluation has
 * to precede the step. A converged case is written to its result slot as floats; a failed one has
 * its slot zeroed.
 */
#include "analysis/nonlinear/NonlinearStatic.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "analysis/RunAnalysis.h"
#include "results/ResultsStore.h"
#include "analysis/solver/EquationStructure.h"
#include "core/containers/GatedStorage.h"
#include "analysis/solver/SystemSolver.h"
#include "analysis/static/ActiveDof.h"
#include "analysis/static/JointReactions.h"
#include "analysis/static/ModelElements.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "mechanics/element/Matrix12.h"
#include "mechanics/element/MemberShape.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/element/RigidOffset.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "mechanics/nonlinear/NonlinearMember.h"
#include "mechanics/nonlinear/StabilityFunctions.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

namespace message = texts::NonlinearMessages;

// A member that changes between in and out this often within one increment has no
// consistent state: it is reported instead of iterated on.
constexpr int kCycleSwitches = 4;
// Members assembled between two looks at the abort test.
constexpr int kPollEvery = 256;

std::string Int(int v) { return FormatInteger(v); }
std::string Real(double v) { return FormatRealScientific(v, 3); }

double Norm(const std::vector<double>& v) {
    double s = 0.0;
    for (double x : v) s += x * x;
    return std::sqrt(s);
}

// 0/0 counts as met: nothing to measure and nothing left over.
double Ratio(double part, double whole) {
    // A remainder with nothing to measure it against becomes HUGE_VAL, which fails an ordinary
    // tolerance. For example, 2 out of 8 gives 0.25, 0 out of 0 gives 0, and 2 out of 0 gives
    // HUGE_VAL.
    if (part == 0.0) return 0.0;
    return whole > 0.0 ? part / whole : HUGE_VAL;
}

// "3", or "3 (Wind)" for a named case.
std::string CaseLabel(int caseIndex, const std::string& name) {
    return name.empty() ? Int(caseIndex) : Int(caseIndex) + " (" + name + ")";
}

// Turns the case's integer options into the switches the member mechanics read. Both one-way tests
// stay off here because UpdateActivity settles them between iterations; a second test inside the
// mechanics could disagree with active_.
TNonlinearSettings MechanicsSettings(const TAnalysisSettings& s) {
    TNonlinearSettings out;
    out.stabilityFunctions = s.MemberPDelta != 0;
    out.coordinateUpdating = s.CoordUpdating != 0;
    out.displacedAxes = s.FramePDelta != 0;
    out.tensionOnlyTest = false;  // the switching is done here, between iterations
    out.compressionOnlyTest = false;
    out.axialShortening = s.AxialShortening != 0;
    return out;
}

// The loads' active flags of one case, put back as they were when the case is done.
class TActiveFlagsGuard {
public:
    // The load lists count from 1 and the saved flags from 0, so load i is kept at i - 1.
    explicit TActiveFlagsGuard(TLoadCase& lc) : lc_(lc) {
        for (int i = 1; i <= lc.MemberLoads.Count(); ++i) member_.push_back(lc.MemberLoads.At(i).Active);
        for (int i = 1; i <= lc.ThermalLoads.Count(); ++i) thermal_.push_back(lc.ThermalLoads.At(i).Active);
    }
    ~TActiveFlagsGuard() {
        // The loop is bounded by both the present list and the saved flags, so a list whose length
        // changed meanwhile is not indexed past either end.
        for (int i = 1; i <= lc_.MemberLoads.Count() && i <= static_cast<int>(member_.size()); ++i) {
            lc_.SetMemberLoadActive(i, member_[i - 1] != 0);
        }
        for (int i = 1; i <= lc_.ThermalLoads.Count() && i <= static_cast<int>(thermal_.size()); ++i) {
            lc_.SetThermalLoadActive(i, thermal_[i - 1] != 0);
        }
    }
    // A copy would restore the same flags a second time, at the end of its own life.
    TActiveFlagsGuard(const TActiveFlagsGuard&) = delete;
    TActiveFlagsGuard& operator=(const TActiveFlagsGuard&) = delete;

    // Takes the 1-based load number and does not check it. The answer is the flag from before the
    // case began, whatever switching has done to the load since.
    bool MemberLoadWasActive(int i) const { return member_[i - 1] != 0; }
    bool ThermalLoadWasActive(int i) const { return thermal_[i - 1] != 0; }

private:
    TLoadCase& lc_;
    std::vector<uint8_t> member_, thermal_;
};

// One member as the iterations see it: its equations and the transformation from its
// equations' values to the displacements of its ends in global axes (rigid offsets,
// linked joints and joint axes).
struct TMemberDofs {
    int member = 0;
    // Twelve slots, six for each end. A positive value is a 1-based equation number; otherwise a
    // positive entry in restrained is a 1-based restrained number. A slot with neither takes the
    // value 0.
    std::array<int, 12> equations{};
    std::array<int, 12> restrained{};
    TMatrix12 t{};
    TMemberElement element;
    // True just when the member is marked one-way and the case has the matching option on; other
    // members stay in throughout.
    bool switchable = false;
};

// Holds the state of one load case and is meant for a single Solve call: SetUp appends to members_
// and springs_, and u_, active_ and the end actions carry on from increment to increment. The
// model, load case, dof tables, run and log are held by reference and must outlive it.
class TCaseSolver {
public:
    TCaseSolver(TFrameModel& model, const TSectionLibrary& sections, TLoadCase& lc, int caseIndex,
                const TActiveDof& dof, const TNonlinearRun& run, TCalcLog& log)
        : model_(model), sections_(sections), lc_(lc), caseIndex_(caseIndex), dof_(dof), run_(run), log_(log),
          settings_(lc.Settings), n_(dof.equationCount), nr_(dof.restrainedCount),
          label_(CaseLabel(caseIndex, lc.Name)) {}

    // Fills the slot when the case converges; the outcome says how it went.
    int Solve(TResultSlot& slot, TNonlinearCaseOutcome& outcome, std::vector<double>& current) {
        outcome_ = &outcome;
        current_ = &current;
        outcome.loadCase = caseIndex_;
        // Switching turns the loads of members off and on in the model itself. The guard puts them
        // back on every return path below, and flags_ points at this local object, so it is valid
        // only during Solve.
        TActiveFlagsGuard flags(lc_);
        flags_ = &flags;
        if (int code = SetUp(); code != AnalysisCode::Ok) return code;
        // Limits keep the loops meaningful whatever the settings hold: 0 increments becomes 1, and
        // a minimum of 8 with a maximum of 5 becomes 5. The minimum is at least 1, so each
        // increment takes at least one step.
        const int increments = std::clamp(settings_.Increments, 1, 10000);
        const int maxIterations = std::max(1, settings_.MaxIterations);
        const int minIterations = std::clamp(settings_.MinIterations, 1, maxIterations);
        for (int inc = 1; inc <= increments; ++inc) {
            // With 4 increments the factors are 0.25, 0.5, 0.75 and exactly 1, so the final state
            // carries the full loads.
            factor_ = static_cast<double>(inc) / increments;
            outcome.increment = inc;
            log_.LogLine(
                2, 3,
                FormatLogText(message::Increment, Int(inc), Int(increments), NumberText(factor_, log_.Numbers())));
            // Only the switch counts start afresh. Displacements and in/out marks continue from
            // the previous increment, which gives the iteration its starting point.
            std::fill(switches_.begin(), switches_.end(), 0);
            // k is the number of Newton steps finished in this increment. The pass with k = 0
            // measures the imbalance caused by the new load factor before a step is taken.
            for (int k = 0;; ++k) {
                outcome.iterations = k;
                bool changed = false;
                // Evaluate leaves out switched-out members, so the in/out set has to be settled
                // for the current displacements first.
                if (int code = UpdateActivity(changed); code != AnalysisCode::Ok) return code;
                if (int code = Evaluate(); code != AnalysisCode::Ok) return code;
                const double forceRatio = Ratio(Norm(residual_), Reference());
                // At k = 0 lastStep_ still belongs to the previous increment, or is 0 in the
                // first. That does no harm, because the minimum iteration count prevents
                // acceptance on that pass.
                const double displacementRatio = Ratio(lastStep_, Norm(u_));
                if (k > 0)
                    log_.LogLine(2, 2,
                                 FormatLogText(message::Iteration, Int(k), Real(forceRatio), Real(displacementRatio)));
                // A switch on this pass forces at least one more step even when the ratios are
                // met, so the accepted state is one whose members kept their in/out marks.
                if (!changed && k >= minIterations && Met(forceRatio, displacementRatio)) break;
                // The limit is looked at after evaluating, so the result of the last permitted
                // step still gets its convergence test. With a limit of 20, pass k = 20 may
                // converge, but a 21st step is not taken.
                if (k >= maxIterations) {
                    return Stop(NonlinearCode::NotConverged,
                                FormatLogText(message::NotConverged, label_, Int(maxIterations), Int(inc)));
                }
                if (Cancelled()) return Stop(AnalysisCode::Cancelled, FormatLogText(message::Cancelled));
                if (int code = Step(); code != AnalysisCode::Ok) return code;
                ++outcome.totalIterations;
            }
        }
        log_.LogLine(1, 2, FormatLogText(message::Converged, Int(increments), Int(outcome.totalIterations)));
        // The loop was left straight after an Evaluate, so the reactions and end actions belong to
        // the displacements in u_.
        return Store(slot);
    }

private:
    // Records the failure in the case outcome, logs it and hands the code back, so that callers
    // can report and return in one statement.
    int Stop(int code, const std::string& message) {
        outcome_->code = code;
        outcome_->message = message;
        log_.LogError(message);
        return code;
    }
    // The abort callback is optional; without one the run cannot be cancelled.
    bool Cancelled() const { return run_.abort && run_.abort(); }
    int OutOfMemory() { return Stop(AnalysisCode::OutOfMemory, FormatLogText(message::OutOfMemory)); }
    int NotANumber() { return Stop(AnalysisCode::NonFinite, FormatLogText(message::NonFinite, label_)); }

    // Settings other than the two single norms require both ratios. With a tolerance of 0.001, a
    // force ratio of 0.0005 and a displacement ratio of 0.002, the force norm accepts, while the
    // displacement norm and the combined test do not.
    bool Met(double force, double displacement) const {
        const double tol = settings_.Tolerance;
        switch (settings_.ConvergenceNorm) {
            case ConvergenceNorm::Forces: return force <= tol;
            case ConvergenceNorm::Displacements: return displacement <= tol;
            default: return force <= tol && displacement <= tol;
        }
    }

    // What the residual is measured against: the applied loads and the reactions.
    double Reference() const { return std::hypot(Norm(applied_), Norm(reactions_)); }

    // Copies the numbering of two 1-based joints into the element order: slots 0 to 5 for the
    // first joint and 6 to 11 for the second.
    void Fill(std::array<int, 12>& eq, std::array<int, 12>& r, int joint1, int joint2) const {
        const int joints[2] = {joint1, joint2};
        for (int end = 0; end < 2; ++end) {
            for (int d = 0; d < 6; ++d) {
                eq[6 * end + d] = dof_.equations[joints[end] - 1][d];
                r[6 * end + d] = dof_.restrained[joints[end] - 1][d];
            }
        }
    }

    // Gathers the analysed elements, then fixes the matrix layout from their equations and sizes
    // the work arrays. Elements must all be added to the structure before DefineStructure, since
    // Evaluate assembles into that layout.
    int SetUp() {
        const int joints = model_.Joints.Count();
        TEquationStructure structure(n_);
        for (int m = 1; m <= model_.Members.Count(); ++m) {
            const TMember& r = model_.Members.At(m);
            if (!IsAnalysedElement(r, joints)) continue;
            TMemberDofs md;
            md.member = m;
            Fill(md.equations, md.restrained, r.EndJoint(1), r.EndJoint(2));
            md.element = MemberElementOf(model_, sections_, m);
            md.switchable = ((r.MemberFlags & MemberFlag::TensionOnly) && settings_.TensionOnly) ||
                            ((r.MemberFlags & MemberFlag::CompressionOnly) && settings_.CompressionOnly);
            // The transformation is built by multiplying from the left, so equation values pass
            // through the joint axes first, then the joint links, then the rigid offsets. Changing
            // the order of these blocks would change the displacements found at the member ends.
            md.t = IdentityMatrix12();
            TMatrix12 step;
            if (JointAxesTransform12(JointAxisAngles(model_, r.EndJoint(1)), JointAxisAngles(model_, r.EndJoint(2)), step)) {
                md.t = step;
            }
            if (LinkedJointTransform(model_, r.EndJoint(1), r.EndJoint(2), step)) md.t = Multiply(step, md.t);
            if (HasRigidOffsets(md.element)) {
                md.t = Multiply(RigidOffsetTransform12(md.element.offset1, md.element.offset2), md.t);
            }
            if (structure.AddElement(md.equations) != kSolverOk) return OutOfMemory();
            members_.push_back(md);
        }
        for (int s = 1; s <= model_.SpringMembers.Count(); ++s) {
            const TSpringMember& r = model_.SpringMembers.At(s);
            if (!IsAnalysedElement(r, joints)) continue;
            TSpring sp;
            Fill(sp.equations, sp.restrained, r.EndJoint(1), r.EndJoint(2));
            // A spring member's stiffness does not depend on the displacements here, so it is
            // computed once and reused by each evaluation. It is stored flat by rows: entry (i, j)
            // sits at 12 * i + j.
            const TMatrix12 k = SpringMemberStiffnessAtJoints(model_, s);
            for (int i = 0; i < 12; ++i) std::copy(k[i].begin(), k[i].end(), sp.k.begin() + 12 * i);
            if (structure.AddElement(sp.equations) != kSolverOk) return OutOfMemory();
            springs_.push_back(sp);
        }
        if (matrix_.DefineStructure(structure) != kSolverOk) return OutOfMemory();
        blocks_.BuildJointBlocks(model_);
        const std::size_t m = static_cast<std::size_t>(model_.Members.Count());
        // The per-member arrays are sized by the model's member count and indexed by member number
        // - 1, so skipped members also own an entry. All members start switched in, with zero end
        // actions. A refused allocation ends the case as out of memory.
        if (!GatedAssign(u_, static_cast<std::size_t>(n_), 0.0) || !GatedAssign(residual_, static_cast<std::size_t>(n_), 0.0) ||
            !GatedAssign(applied_, static_cast<std::size_t>(n_), 0.0) ||
            !GatedAssign(reactions_, static_cast<std::size_t>(nr_), 0.0) ||
            !GatedAssign(heldLoads_, static_cast<std::size_t>(nr_), 0.0) || !GatedAssign(active_, m, char(1)) ||
            !GatedAssign(switches_, m, 0) || !GatedAssign(endActions_, m, TVector12{}) ||
            !GatedAssign(stateActions_, m, TVector12{}) || !GatedAssign(axialSteps_, m, TAxialStep{})) {
            return OutOfMemory();
        }
        return AnalysisCode::Ok;
    }

    // Returns a times b. Zero entries of a skip the inner loop, which pays off because these
    // transformations are largely zeros.
    static TMatrix12 Multiply(const TMatrix12& a, const TMatrix12& b) {
        TMatrix12 c{};
        for (int i = 0; i < 12; ++i) {
            for (int k = 0; k < 12; ++k) {
                if (a[i][k] == 0.0) continue;
                for (int j = 0; j < 12; ++j) c[i][j] += a[i][k] * b[k][j];
            }
        }
        return c;
    }

    // The twelve equation-space values of an element at load factor `factor`.
    void ElementValues(const std::array<int, 12>& eq, const std::array<int, 12>& r, double factor, TVector12& q) const {
        // Free slots read the current solution and restrained ones the prescribed movement scaled
        // by the factor. A prescribed 0.01 at factor 0.25 gives 0.0025, so support movements grow
        // along with the loads.
        for (int a = 0; a < 12; ++a) {
            q[a] = eq[a] > 0 ? u_[eq[a] - 1] : (r[a] > 0 ? factor * dof_.prescribed[r[a] - 1] : 0.0);
        }
    }

    // Gives the displacements at the member's own ends in global axes, after joint axes, links and
    // offsets, at the current factor.
    TVector12 EndDisplacements(const TMemberDofs& md) const {
        TVector12 q;
        ElementValues(md.equations, md.restrained, factor_, q);
        return MultiplyMatrix12(md.t, q);
    }

    // The state is taken from stateActions_, which includes the axial force predicted by the last
    // step, and not from endActions_. Right after Evaluate the two are equal.
    TNonlinearMember MemberState(const TMemberDofs& md, const TVector12& ends) const {
        TTangentState state;
        state.settings = MechanicsSettings(settings_);
        state.endActions = stateActions_[md.member - 1];
        state.twoDimensional = run_.planeFrame;
        return MakeNonlinearMember(md.element, state, ends, false, false);
    }

    // Scatters equation-space forces: free equations into `free`, restrained ones into
    // the reactions.
    void Scatter(const std::array<int, 12>& eq, const std::array<int, 12>& r, const double* f,
                 std::vector<double>& free) {
        // Adds to what is already there, so the targets must be cleared beforehand. A slot that is
        // neither free nor restrained is dropped.
        for (int a = 0; a < 12; ++a) {
            if (eq[a] > 0) {
                free[eq[a] - 1] += f[a];
            } else if (eq[a] == kRestrainedDof && r[a] > 0) {
                reactions_[r[a] - 1] += f[a];
            }
        }
    }

    // Turning a member back on revives only the loads that were active when the case began; a load
    // the user had off stays off.
    void SetMemberLoadsActive(int member, bool on) {
        for (int i = 1; i <= lc_.MemberLoads.Count(); ++i) {
            if (lc_.MemberLoads.At(i).Member == member) lc_.SetMemberLoadActive(i, on && flags_->MemberLoadWasActive(i));
        }
        for (int i = 1; i <= lc_.ThermalLoads.Count(); ++i) {
            if (lc_.ThermalLoads.At(i).Member == member) lc_.SetThermalLoadActive(i, on && flags_->ThermalLoadWasActive(i));
        }
    }

    // Tension-only and compression-only members in or out by the axial force that their
    // elongation gives at the current displacements.
    int UpdateActivity(bool& changed) {
        // Only switchable members are tested, including those now out, so that they can come back
        // in. The caller must set changed to false first, as this method only ever raises it.
        for (const TMemberDofs& md : members_) {
            if (!md.switchable) continue;
            const TVector12 ends = EndDisplacements(md);
            const TNonlinearMember nm = MemberState(md, ends);
            TVector12 local = ends;
            ToMemberAxes(nm, local);
            const TElementSection& s = md.element.section;
            // The force comes from the elongation and not from the end actions, because a member
            // that is out has none. Extension is positive: E * A / length = 50000 with end
            // movements 0.003 and 0.001 gives 50000 * 0.002 = 100.
            const double axial = s.E * s.A / md.element.length * (local[6] - local[0]);
            const bool on = IsAxiallyEffective(model_, md.member, axial) != 0;
            char& state = active_[md.member - 1];
            if (on == (state != 0)) continue;
            state = on ? 1 : 0;
            changed = true;
            SetMemberLoadsActive(md.member, on);
            // The old forces are dropped so that a member coming back in starts from a state
            // without axial force.
            if (!on) endActions_[md.member - 1] = stateActions_[md.member - 1] = TVector12{};
            log_.LogLine(2, 2,
                         FormatLogText(on ? message::SwitchedIn : message::SwitchedOut, Int(md.member),
                                       ForceWithUnit(axial, log_.Numbers())));
            // The limit applies to one member within one increment: out, in, out, in is the fourth
            // switch and stops the case, naming the member.
            if (++switches_[md.member - 1] >= kCycleSwitches) {
                outcome_->member = md.member;
                return Stop(NonlinearCode::Cycling, FormatLogText(message::Cycling, label_, Int(md.member)));
            }
        }
        return AnalysisCode::Ok;
    }

    // The member's loads at the factor, member axes at the member ends.
    TVector12 MemberLoads(const TNonlinearMember& nm, int member, double factor) const {
        // Sums the active member and thermal loads on this member. Loads of a switched-out member
        // are inactive and so add nothing.
        TVector12 q{};
        for (int i = 1; i <= lc_.MemberLoads.Count(); ++i) {
            const TMemberLoad& load = lc_.MemberLoads.At(i);
            if (load.Member != member || !load.Active) continue;
            const TVector12 v = NonlinearMemberLoadVector(nm, MemberLoadValuesOf(load), factor, false);
            for (int k = 0; k < 12; ++k) q[k] += v[k];
        }
        for (int i = 1; i <= lc_.ThermalLoads.Count(); ++i) {
            const TThermalLoad& load = lc_.ThermalLoads.At(i);
            if (load.Member != member || !load.Active) continue;
            const TVector12 v = NonlinearThermalVector(nm, ThermalLoadValuesOf(load), factor, false);
            for (int k = 0; k < 12; ++k) q[k] += v[k];
        }
        return q;
    }

    // Tangent, internal forces and residual at the current displacements and factor.
    int Evaluate() {
        // Works from u_, factor_, active_ and stateActions_, and leaves the tangent in matrix_,
        // the imbalance in residual_ and the support forces in reactions_. It can be repeated
        // because the sums are rebuilt from zero each time.
        const double factor = factor_;
        std::fill(applied_.begin(), applied_.end(), 0.0);
        std::fill(residual_.begin(), residual_.end(), 0.0);
        std::fill(reactions_.begin(), reactions_.end(), 0.0);
        std::fill(heldLoads_.begin(), heldLoads_.end(), 0.0);
        if (matrix_.ClearValues() != kSolverOk) return OutOfMemory();
        // Fills applied_ and heldLoads_, which are needed at the end of this method for the
        // residual and the reactions.
        if (int code = JointLoads(factor); code != AnalysisCode::Ok) return code;
        std::vector<double>& internal = residual_;  // the internal forces first, the residual after
        std::array<double, 144> flat;
        for (const TMemberDofs& md : members_) {
            // Tested on the member number and before the activity check, so members 256, 512 and
            // so on poll even when they are switched out.
            if (md.member % kPollEvery == 0 && Cancelled())
                return Stop(AnalysisCode::Cancelled, FormatLogText(message::Cancelled));
            if (!active_[md.member - 1]) continue;
            const TVector12 ends = EndDisplacements(md);
            const TNonlinearMember nm = MemberState(md, ends);
            TMatrix12 k = NonlinearMemberStiffness(nm, ends);
            // The stiffness arrives for the member ends in global axes and is carried over to the
            // equations with the same transformation that produced the end displacements.
            ApplyTransform12(k, md.t);
            TVector12 d = ends;
            TVector12 actions = NonlinearEndForces(nm, d);
            const TVector12 loads = MemberLoads(nm, md.member, factor);
            // The part caused by loads along the member is taken off, so member loads enter the
            // balance through the internal forces and not through applied_.
            for (int a = 0; a < 12; ++a) actions[a] -= loads[a];
            // Both copies start equal here. The following step then shifts only the axial terms of
            // stateActions_, while endActions_ keeps the forces that belong to the evaluated
            // displacements.
            endActions_[md.member - 1] = stateActions_[md.member - 1] = actions;
            // Keeps the chord direction and axial stiffness of this evaluation for
            // PredictAxialForces, which runs after the next solve.
            axialSteps_[md.member - 1] = {nm.axes[0], NaturalAxialStiffness(nm.element, nm.state)};
            // Works in place, so it must follow the saving of the actions, which are kept in
            // member axes.
            ToGlobalAxes(nm, actions);
            // The transpose takes end forces back to the equations, matching the way md.t took
            // equation values to the ends; this keeps the residual consistent with the tangent.
            const TVector12 f = MultiplyTransposed12(md.t, actions);
            for (int i = 0; i < 12; ++i) std::copy(k[i].begin(), k[i].end(), flat.begin() + 12 * i);
            const int code = matrix_.Assemble(md.equations, flat);
            if (code == kSolverNonFinite) return NotANumber();
            if (code != kSolverOk) return OutOfMemory();
            Scatter(md.equations, md.restrained, f.data(), internal);
        }
        for (const TSpring& sp : springs_) {
            TVector12 q;
            ElementValues(sp.equations, sp.restrained, factor, q);
            double f[12];
            for (int a = 0; a < 12; ++a) {
                f[a] = 0.0;
                for (int b = 0; b < 12; ++b) f[a] += sp.k[12 * a + b] * q[b];
            }
            if (matrix_.Assemble(sp.equations, sp.k) != kSolverOk) return NotANumber();
            Scatter(sp.equations, sp.restrained, f, internal);
        }
        // A joint spring acts on a single equation, so it is assembled as a 1 by 1 element and its
        // force k * u goes straight into the internal forces. Springs for which no equation is
        // found are skipped.
        for (int i = 1; i <= model_.Springs.Count(); ++i) {
            const int eq = JointSpringEquation(model_, dof_, i);
            if (eq == 0) continue;
            const double k = model_.Springs.At(i).Stiffness;
            const int one[1] = {eq};
            const double stiffness[1] = {k};
            if (matrix_.Assemble(one, stiffness) != kSolverOk) return NotANumber();
            internal[eq - 1] += k * u_[eq - 1];
        }
        for (int e = 0; e < n_; ++e) {
            // Each entry is read as an internal force and overwritten as a residual in one
            // statement, which is what makes sharing the array possible. A non-finite value is
            // stopped here, before it reaches the solver.
            residual_[e] = applied_[e] - internal[e];
            if (!std::isfinite(residual_[e])) return NotANumber();
        }
        // A load put directly on a support is borne by it without passing through a member.
        // Internal forces of 10 with a held load of 3 in the same direction leave a reaction of 7.
        for (int r = 0; r < nr_; ++r) reactions_[r] -= heldLoads_[r];
        return AnalysisCode::Ok;
    }

    // Spreads each active joint load over the joint's six degrees of freedom and sorts the parts
    // into free, held and unsupported ones. Loads with a joint or direction out of range are
    // ignored.
    int JointLoads(double factor) {
        for (const TJointLoad& load : lc_.JointLoads) {
            if (!load.Active || load.Joint < 1 || load.Joint > model_.Joints.Count()) continue;
            if (load.Direction < 1 || load.Direction > 6) continue;
            double p[6] = {}, q[6];
            p[load.Direction - 1] = factor * load.Magnitude;
            blocks_.LoadToDofs(load.Joint, p, q);
            // The threshold separates a real load part from rounding left by the change of axes. A
            // load of 5000 tolerates 0.000005, and loads of 1 or less tolerate 1e-9.
            const double scale = std::max(1.0, std::fabs(p[load.Direction - 1]));
            for (int k = 0; k < 6; ++k) {
                if (q[k] == 0.0) continue;
                if (!std::isfinite(q[k])) return NotANumber();
                const int eq = dof_.equations[load.Joint - 1][k];
                const int r = dof_.restrained[load.Joint - 1][k];
                if (eq > 0) {
                    applied_[eq - 1] += q[k];
                } else if (r > 0) {
                    heldLoads_[r - 1] += q[k];
                } else if (std::fabs(q[k]) > 1e-9 * scale) {
                    outcome_->joint = load.Joint;
                    // Directions are reported from 1 to 6, while k runs from 0 to 5.
                    outcome_->direction = k + 1;
                    return Stop(AnalysisCode::Mechanism, MechanismText(load.Joint, k + 1));
                }
            }
        }
        return AnalysisCode::Ok;
    }

    std::string MechanismText(int joint, int direction) const {
        // Directions 1 to 6 pick consecutive text ids starting at TranslationX; another value
        // leaves the direction blank instead of reaching an unrelated text.
        const std::string where = direction >= 1 && direction <= 6
                                      ? GetStrMenuText(texts::AnalysisMessages::TranslationX + (direction - 1))
                                      : "";
        return FormatLogText(message::Mechanism, label_, Int(joint), where, Int(outcome_->increment));
    }

    // One Newton step on the tangent; a tangent that is not positive definite means the
    // loads are beyond a buckling load (or the structure is a mechanism).
    int Step() {
        // The factorisation is asked to tolerate an indefinite matrix, so that negative pivots can
        // be counted below and reported as instability. A pivot failure is a separate answer and
        // is handled first.
        const int code = matrix_.Factorise(TPivotCheck::Indefinite);
        if (code == kErrorOutOfMemory) return OutOfMemory();
        if (code == kSolverNonFinite) return NotANumber();
        if (code == kSolverMechanism) {
            int joint = 0, direction = 0;
            // Translates the failed equation back to a joint and direction for the message and the
            // outcome.
            dof_.Locate(matrix_.PivotFailure().equation, joint, direction);
            outcome_->joint = joint;
            outcome_->direction = direction;
            // Before any axial force or switching has acted the structure itself is free.
            const bool asBuilt = outcome_->totalIterations == 0 && std::all_of(active_.begin(), active_.end(), [](char a) { return a != 0; });
            // totalIterations is raised only after a step succeeds, so it is still 0 during the
            // very first step of the case. Later failures, or ones with a member already out, are
            // reported as instability.
            if (asBuilt) return Stop(AnalysisCode::Mechanism, MechanismText(joint, direction));
            return Stop(NonlinearCode::Unstable, FormatLogText(message::Unstable, label_, Int(outcome_->increment)));
        }
        if (code != kSolverOk) return NotANumber();
        // A negative pivot means that the tangent is not positive definite. The system could still
        // be solved, but the step would lead away from a stable equilibrium, so the case ends.
        if (matrix_.NegativePivotCount() > 0) {
            return Stop(NonlinearCode::Unstable, FormatLogText(message::Unstable, label_, Int(outcome_->increment)));
        }
        // The residual is copied because Solve replaces its right-hand side with the solution.
        std::vector<double> step = residual_;
        if (matrix_.Solve(step, 1) != kSolverOk) return NotANumber();
        // Uses the chords and stiffnesses of the latest evaluation, which are the ones this
        // tangent was built from.
        PredictAxialForces(step);
        for (int e = 0; e < n_; ++e) {
            u_[e] += step[e];
            if (!std::isfinite(u_[e])) return NotANumber();
        }
        // The size of this correction is compared with the norm of u_ on the next pass.
        lastStep_ = Norm(step);
        // Refreshes the caller's displacements after each step, so they follow the iteration as it
        // proceeds.
        KeepCurrent();
        return AnalysisCode::Ok;
    }

    // The axial force of each member's next state: the one the step gives on the tangent.
    // The chord's stretch of second order in its turn, which a large sideways step of a
    // stiff chord makes large, is left to the next step to take out instead of swinging
    // the stability functions and the chord stiffness with it.
    void PredictAxialForces(const std::vector<double>& step) {
        // Switched-out members are passed over, which leaves their state at the zeros set when
        // they went out.
        for (const TMemberDofs& md : members_) {
            if (!active_[md.member - 1]) continue;
            TVector12 q;
            // Restrained slots add nothing, because prescribed movements depend on the factor
            // alone and do not change between the steps of an increment.
            for (int a = 0; a < 12; ++a) q[a] = md.equations[a] > 0 ? step[md.equations[a] - 1] : 0.0;
            const TVector12 d = MultiplyMatrix12(md.t, q);
            const TAxialStep& a = axialSteps_[md.member - 1];
            // The stretch is the relative end movement projected on the chord. Chord (1, 0, 0),
            // end movements 0.001 and 0.003 and stiffness 50000 give a stretch of 0.002, so
            // state[0] falls by 100 and state[6] rises by 100, which is added tension.
            const double stretch =
                a.chord[0] * (d[6] - d[0]) + a.chord[1] * (d[7] - d[1]) + a.chord[2] * (d[8] - d[2]);
            TVector12& state = stateActions_[md.member - 1];
            state[0] -= a.stiffness * stretch;
            state[6] += a.stiffness * stretch;
        }
    }

    // Follows the same rule as ElementValues for free, restrained and absent directions, then
    // turns the six values into global axes.
    void JointDisplacement(int joint, double g[6]) const {
        double q[6];
        for (int k = 0; k < 6; ++k) {
            const int eq = dof_.equations[joint - 1][k];
            const int r = dof_.restrained[joint - 1][k];
            q[k] = eq > 0 ? u_[eq - 1] : (r > 0 ? factor_ * dof_.prescribed[r - 1] : 0.0);
        }
        blocks_.ToGlobal(joint, q, g);
    }

    // Lays out six global values per joint, with joint j starting at 6 * (j - 1), so joint 3
    // begins at index 12.
    void KeepCurrent() {
        const int joints = model_.Joints.Count();
        current_->assign(6 * static_cast<std::size_t>(joints), 0.0);
        for (int j = 1; j <= joints; ++j) JointDisplacement(j, current_->data() + 6 * (j - 1));
    }

    // Expects the slot's arrays to be sized already, since values are written by index. A failure
    // part way leaves some of them filled; SolveNonlinearStatic zeroes the slot when the returned
    // code is not Ok.
    int Store(TResultSlot& slot) {
        KeepCurrent();
        for (std::size_t i = 0; i < current_->size(); ++i) slot.displacements[i] = static_cast<float>((*current_)[i]);
        if (!StoreJointReactions(model_, dof_, reactions_.data(), u_.data(), slot)) return NotANumber();
        // Cleared first because the loop skips switched-out members, whose actions and shapes are
        // thereby stored as zeros.
        std::fill(slot.memberActions.begin(), slot.memberActions.end(), 0.0f);
        std::fill(slot.memberShapes.begin(), slot.memberShapes.end(), 0.0f);
        for (const TMemberDofs& md : members_) {
            if (!active_[md.member - 1]) continue;
            const TVector12 ends = EndDisplacements(md);
            const TNonlinearMember nm = MemberState(md, ends);
            TVector12 d = ends;
            TMemberShape shape = NonlinearMemberShapeFromEnds(nm, d);
            // The active flags are still those left by the last switching, as the guard restores
            // them only when Solve returns. The shape therefore includes the same loads as the end
            // actions.
            for (int i = 1; i <= lc_.MemberLoads.Count(); ++i) {
                const TMemberLoad& load = lc_.MemberLoads.At(i);
                if (load.Member == md.member && load.Active) {
                    AddShape(shape, NonlinearMemberLoadShape(nm, MemberLoadValuesOf(load)));
                }
            }
            for (int i = 1; i <= lc_.ThermalLoads.Count(); ++i) {
                const TThermalLoad& load = lc_.ThermalLoads.At(i);
                if (load.Member == md.member && load.Active) {
                    AddShape(shape, ThermalLoadShape(md.element, ThermalLoadValuesOf(load)));
                }
            }
            const TVector12& actions = endActions_[md.member - 1];
            // Members take fixed blocks of 12 actions and 16 shape values. Member 3 starts at 24
            // and 32, whether or not the members before it were analysed.
            float* a = slot.memberActions.data() + 12 * static_cast<std::size_t>(md.member - 1);
            float* s = slot.memberShapes.data() + 16 * static_cast<std::size_t>(md.member - 1);
            for (int k = 0; k < 12; ++k) {
                if (!std::isfinite(actions[k])) return NotANumber();
                a[k] = static_cast<float>(actions[k]);
            }
            for (int k = 0; k < 16; ++k) {
                if (!std::isfinite(shape[k])) return NotANumber();
                s[k] = static_cast<float>(shape[k]);
            }
        }
        // Spring members are recovered from the global joint displacements in current_, which
        // KeepCurrent must have filled by then.
        const int code = RecoverSpringMembersIntoSlot(model_, *current_, slot);
        if (code == AnalysisCode::NonFinite) return NotANumber();
        if (code != AnalysisCode::Ok) return code;
        if (!SlotHoldsItsResults(slot)) return Stop(AnalysisCode::TooLarge, FormatLogText(message::TooLarge, label_));
        return AnalysisCode::Ok;
    }

    // A spring member as the iterations use it: its numbering and its constant 12 by 12 stiffness,
    // flat by rows as Assemble takes it.
    struct TSpring {
        std::array<int, 12> equations{};
        std::array<int, 12> restrained{};
        std::array<double, 144> k{};
    };

    TFrameModel& model_;
    const TSectionLibrary& sections_;
    TLoadCase& lc_;
    const int caseIndex_;
    const TActiveDof& dof_;
    const TNonlinearRun& run_;
    TCalcLog& log_;
    // A copy, so the settings stay fixed for the whole solve.
    const TAnalysisSettings settings_;
    const int n_, nr_;
    const std::string label_;  // how the messages name the case
    // This pointer and the next two are set at the start of Solve; the helper methods rely on them
    // and must not run before that.
    TNonlinearCaseOutcome* outcome_ = nullptr;
    std::vector<double>* current_ = nullptr;
    const TActiveFlagsGuard* flags_ = nullptr;
    std::vector<TMemberDofs> members_;
    std::vector<TSpring> springs_;
    TJointDofBlocks blocks_;
    TSystemSolver matrix_;
    std::vector<double> u_;          // equation values
    std::vector<double> residual_;   // internal forces during Evaluate, then applied - internal
    std::vector<double> applied_;    // joint loads on the free equations
    std::vector<double> reactions_;  // per restrained degree of freedom
    std::vector<double> heldLoads_;  // joint loads applied at restrained directions
    std::vector<char> active_;       // per member: in (1) or switched out (0)
    std::vector<int> switches_;      // per member: switches in the current increment
    std::vector<TVector12> endActions_;  // per member: the latest end actions, member axes
    // Per member: the end actions its next evaluation takes as its state (the latest
    // ones, their axial force as the last step predicts it), and its chord direction
    // and axial stiffness at the latest evaluation.
    std::vector<TVector12> stateActions_;
    // What an evaluation leaves behind for predicting axial force: the chord's direction in global
    // axes and the axial stiffness along it.
    struct TAxialStep {
        std::array<double, 3> chord{};
        double stiffness = 0.0;
    };
    std::vector<TAxialStep> axialSteps_;
    // Norm of the latest correction, used for the displacement ratio.
    double lastStep_ = 0.0;
    double factor_ = 0.0;  // the load factor of the increment
};

}  // namespace

// Runs the requested cases one after another and returns Ok, CaseFailed, or the code that ended
// the run early. An ordinary failure leaves the other cases to go on, whereas cancellation or lack
// of memory stops them all.
int SolveNonlinearStatic(TFrameModel& model, const TSectionLibrary& sections, const TAnalysisRequest& request,
                         TResultsStore& store, const TActiveDof& dof, const TNonlinearRun& run,
                         TNonlinearOutcome& outcome) {
    outcome = {};
    const int cases = model.LoadCases.Count();
    TResultFamily& family = store.Family(ResultFamily::Nonlinear);
    // Stands in when the caller supplies no log, so the code below can write without testing for
    // one.
    TCalcLog unlogged;
    TCalcLog& log = run.log ? *run.log : unlogged;
    log.SetLogLevel(request.Reporting);
    log.LogBeginOutput();
    int answer = AnalysisCode::Ok;
    try {
        // Missing slots are reported through the same path as a failed allocation, before a slot
        // is indexed.
        if (family.slotCount < cases) throw std::bad_alloc();
        outcome.converged.assign(static_cast<std::size_t>(cases), 0);
        auto& arrays = store.nonlinearDisplacements;
        // One entry per case, empty at first, so cases that were not requested keep an empty list.
        arrays.assign(static_cast<std::size_t>(cases), {});
        for (int c = 1; c <= cases && c <= kMaxStaticCases; ++c) {
            if (!request.NonlinearCase(c)) continue;
            TLoadCase& lc = model.LoadCases.Case(c);
            // Common settings are written into the load case itself, and this has to happen before
            // the solver is built because it copies them.
            if (!request.NonlinearSettings.UseCaseSettings) lc.SetSettings(request.NonlinearSettings);
            const TAnalysisSettings& s = lc.Settings;
            const std::string options = s.Describe();
            log.LogLine(1, 7, FormatLogText(message::Case, CaseLabel(c, lc.Name)));
            log.LogLine(1, 2,
                        FormatLogText(message::Options, options.empty() ? FormatLogText(message::NoOptions) : options,
                                      Int(s.Increments), Int(s.MinIterations) + "-" + Int(s.MaxIterations),
                                      NumberText(s.Tolerance, log.Numbers()) + ", " + s.NormName()));
            TResultSlot& slot = family.slots[static_cast<std::size_t>(c - 1)];
            TNonlinearCaseOutcome caseOutcome;
            std::vector<double>& current = arrays[static_cast<std::size_t>(c - 1)];
            // A fresh solver for each case keeps displacements, switch states and end actions from
            // leaking into the next one.
            const int code = TCaseSolver(model, sections, lc, c, dof, run, log).Solve(slot, caseOutcome, current);
            caseOutcome.code = code;
            outcome.cases.push_back(caseOutcome);
            if (code == AnalysisCode::Ok) {
                // Marked only after Solve has both converged and stored its results.
                outcome.converged[static_cast<std::size_t>(c - 1)] = 1;
                continue;
            }
            // A case that stopped keeps nothing that could pass for a result.
            std::fill(slot.displacements.begin(), slot.displacements.end(), 0.0f);
            std::fill(slot.reactions.begin(), slot.reactions.end(), 0.0f);
            std::fill(slot.memberActions.begin(), slot.memberActions.end(), 0.0f);
            std::fill(slot.memberShapes.begin(), slot.memberShapes.end(), 0.0f);
            std::fill(slot.springMemberActions.begin(), slot.springMemberActions.end(), 0.0f);
            slot.reactionTotals.fill(0.0f);
            // An empty list, and not a list of zeros, distinguishes a stopped case from one that
            // did not move.
            current.clear();
            if (code == AnalysisCode::Cancelled || code == AnalysisCode::OutOfMemory) {
                answer = code;
                break;
            }
            // Stays set even when later cases converge, so the return value tells that at least
            // one case failed; the converged marks tell which ones succeeded.
            answer = NonlinearCode::CaseFailed;
        }
    } catch (const std::bad_alloc&) {
        answer = AnalysisCode::OutOfMemory;
        log.LogError(FormatLogText(message::OutOfMemory));
    }
    if (answer == AnalysisCode::Cancelled || answer == AnalysisCode::OutOfMemory) {
        // An interrupted run withdraws the marks of cases that had already converged as well, and
        // drops all kept displacements, so a partial run does not count as a set of results.
        std::fill(outcome.converged.begin(), outcome.converged.end(), 0);
        store.nonlinearDisplacements.clear();
    }
    // Reached after failures too, so the output opened by LogBeginOutput is closed once the cases
    // have been dealt with.
    log.LogEndOutput();
    return answer;
}

}  // namespace bw
