#include "analysis/timehistory/TimeHistorySolution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <numbers>

#include "analysis/modal/ModalSystem.h"
#include "results/ResultsStore.h"
#include "analysis/static/ActiveDof.h"
#include "analysis/static/JointReactions.h"
#include "mechanics/element/ModelMember.h"
#include "analysis/static/ModelElements.h"
#include "results/ResultsFile.h"
#include "analysis/timehistory/TimeHistorySeries.h"
#include "mechanics/element/ElementContext.h"
#include "mechanics/element/MemberMass.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/records/FrameModel.h"

namespace bw {

TRayleighDamping RayleighFromRatio(double ratio, double frequency1, double frequency2) {
    if (!(frequency1 > 0.0) && !(frequency2 > 0.0)) return {};
    if (!(frequency1 > 0.0)) frequency1 = frequency2;
    if (!(frequency2 > 0.0)) frequency2 = frequency1;
    const double w1 = 2.0 * std::numbers::pi * frequency1, w2 = 2.0 * std::numbers::pi * frequency2;
    return {2.0 * ratio * w1 * w2 / (w1 + w2), 2.0 * ratio / (w1 + w2)};
}

double RayleighRatioAt(const TRayleighDamping& d, double frequency) {
    const double w = 2.0 * std::numbers::pi * frequency;
    return w > 0.0 ? d.alpha / (2.0 * w) + d.beta * w / 2.0 : 0.0;
}

TRayleighDamping CaseDamping(const TTimeHistoryCase& thc, const std::vector<double>& modeFrequencies) {
    const TRayleighDamping own{thc.RayleighAlpha, thc.RayleighBeta};
    if (thc.DampingEntry != DampingInput::Ratio) return own;
    if (thc.Frequency1 > 0.0 || thc.Frequency2 > 0.0)
        return RayleighFromRatio(thc.DampingRatio, thc.Frequency1, thc.Frequency2);
    // The first two natural frequencies; rigid-body modes carry no damping ratio.
    std::vector<double> f;
    for (double x : modeFrequencies)
        if (x > 1e-9 && std::isfinite(x)) f.push_back(x);
    if (f.empty()) return own;
    return RayleighFromRatio(thc.DampingRatio, f[0], f.size() > 1 ? f[1] : f[0]);
}

namespace {

constexpr int kPollEvery = 256;

bool IgnoresMass(const TMember& r) { return (r.MemberFlags & FlagBit(MemberAttribute::IgnoreMass)) != 0; }

// An element with a restrained direction: its stiffness and mass rows feed the reactions.
struct TSupportElement {
    std::vector<int> equations;   // > 0 free, -1 restrained, 0 unsolved
    std::vector<int> restrained;  // restrained number of each direction, 0 for none
    std::vector<double> k;        // row-major, empty for a joint mass
    std::vector<double> m;        // empty for an element without mass
};

// A joint load on one equation (or restrained direction) of the structure.
struct TLoadTerm {
    int equation = 0;    // > 0 free
    int restrained = 0;  // > 0 a restrained direction
    double coefficient = 0.0;
    int series = 0;      // load index into the case's samples
};

class TTimeHistorySolution {
public:
    TTimeHistorySolution(const TFrameModel& model, const TSectionLibrary& sections, const TActiveDof& dof,
                         TLoadLibrary& library, const TTimeHistoryOptions& options, TResultsFile& file,
                         const TAbortPoll& abort, TAnalysisFailure& failure)
        : model_(model), sections_(sections), dof_(dof), library_(library), options_(options), file_(file),
          abort_(abort), failure_(failure), n_(dof.equationCount), nr_(dof.restrainedCount),
          joints_(model.Joints.Count()), members_(model.Members.Count()) {}

    int Run(const std::string& path) {
        const TTimeHistoryCaseList& cases = model_.TimeHistoryCases;
        if (cases.Count() == 0) return AnalysisCode::Ok;
        if (int code = AssembleModalSystem(model_, sections_, dof_, options_.massType, abort_, system_);
            code != AnalysisCode::Ok)
            return Fail(code);
        if (int code = SupportElements(); code != AnalysisCode::Ok) return code;
        if (!file_.Create(path, joints_, members_)) return Fail(kTimeHistoryFileError);
        slot_.displacements.assign(6 * std::size_t(joints_), 0.0f);
        slot_.reactions.assign(6 * std::size_t(joints_), 0.0f);
        slot_.memberActions.assign(12 * std::size_t(members_), 0.0f);
        slot_.memberShapes.assign(16 * std::size_t(members_), 0.0f);
        for (int c = 1; c <= cases.Count(); ++c) {
            failure_.loadCase = c;
            if (int code = SolveCase(c, cases.Case(c)); code != AnalysisCode::Ok) return code;
        }
        failure_.loadCase = 0;
        if (file_.Finish() != 0) return Fail(kTimeHistoryFileError);
        return AnalysisCode::Ok;
    }

private:
    bool Cancelled() const { return abort_ && abort_(); }
    int Fail(int code) {
        failure_.code = code;
        return code;
    }

    // q = B' p: a global six-vector of a joint in the joint's equation terms.
    void ToDofs(int joint, const double p[6], double q[6]) const {
        if (!system_.hasBlock[joint - 1]) {
            std::copy_n(p, 6, q);
            return;
        }
        const TJointBlock& b = system_.jointBlocks[joint - 1];
        for (int c = 0; c < 6; ++c) {
            q[c] = 0.0;
            for (int r = 0; r < 6; ++r) q[c] += b[r][c] * p[r];
        }
    }

    static void Flatten(const TMatrix12& a, std::vector<double>& out) {
        out.resize(144);
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 12; ++c) out[12 * r + c] = a[r][c];
    }

    void EndDirections(int joint1, int joint2, TSupportElement& e) const {
        e.equations.resize(12);
        e.restrained.resize(12);
        const int joints[2] = {joint1, joint2};
        for (int end = 0; end < 2; ++end)
            for (int d = 0; d < 6; ++d) {
                e.equations[6 * end + d] = dof_.equations[joints[end] - 1][d];
                e.restrained[6 * end + d] = dof_.restrained[joints[end] - 1][d];
            }
    }

    static bool TouchesSupport(const TSupportElement& e) {
        return std::any_of(e.equations.begin(), e.equations.end(), [](int q) { return q == kRestrainedDof; });
    }

    int SupportElements() {
        ElementContext context;
        context.Init(model_, sections_, ResultKey{2, 0, 1});
        TAnalysisJointSteps steps;
        for (int m = 1; m <= members_; ++m) {
            if (m % kPollEvery == 0 && Cancelled()) return Fail(AnalysisCode::Cancelled);
            const TMember& r = model_.Members.At(m);
            if (!IsAnalysedElement(r, joints_)) continue;
            TSupportElement e;
            EndDirections(r.EndJoint(1), r.EndJoint(2), e);
            if (!TouchesSupport(e)) continue;
            MemberStiffness(m, model_, sections_, ResultKey{2, 0, 1}, context, &steps);
            Flatten(context.K, e.k);
            TMatrix12 mass;
            if (!IgnoresMass(r) && MemberMass(model_, sections_, m, options_.massType, mass, &steps))
                Flatten(mass, e.m);
            support_.push_back(std::move(e));
        }
        for (int s = 1; s <= model_.SpringMembers.Count(); ++s) {
            const TSpringMember& r = model_.SpringMembers.At(s);
            if (!IsAnalysedElement(r, joints_)) continue;
            TSupportElement e;
            EndDirections(r.EndJoint(1), r.EndJoint(2), e);
            if (!TouchesSupport(e)) continue;
            Flatten(SpringMemberStiffnessAtJoints(model_, s), e.k);
            support_.push_back(std::move(e));
        }
        // Joint masses at supported joints move with the ground.
        for (const TJointMass& record : model_.Masses) {
            const int j = record.Joint;
            if (j < 1 || j > joints_) continue;
            TSupportElement e;
            e.equations.assign(dof_.equations[j - 1].begin(), dof_.equations[j - 1].end());
            e.restrained.assign(dof_.restrained[j - 1].begin(), dof_.restrained[j - 1].end());
            if (!TouchesSupport(e)) continue;
            e.m.assign(36, 0.0);
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 6; ++c) {
                    double s = 0.0;
                    for (int k = 0; k < 6; ++k) {
                        const double br = system_.hasBlock[j - 1] ? system_.jointBlocks[j - 1][k][r] : (k == r);
                        const double bc = system_.hasBlock[j - 1] ? system_.jointBlocks[j - 1][k][c] : (k == c);
                        s += br * double(record.Masses[k]) * bc;
                    }
                    e.m[6 * r + c] = s;
                }
            support_.push_back(std::move(e));
        }
        return AnalysisCode::Ok;
    }

    // The equation values of a rigid translation along g: free (n) and restrained (nr).
    void Influence(const std::array<double, 3>& g, std::vector<double>& free, std::vector<double>& held) const {
        free.assign(n_, 0.0);
        held.assign(nr_, 0.0);
        for (int j = 1; j <= joints_; ++j) {
            double q[3] = {g[0], g[1], g[2]};
            InverseVectorTransform3(JointAxisAngles(model_, j), q);
            for (int k = 0; k < 3; ++k) {
                const int eq = dof_.equations[j - 1][k], r = dof_.restrained[j - 1][k];
                if (eq > 0) free[eq - 1] = q[k];
                else if (r > 0) held[r - 1] = q[k];
            }
        }
    }

    // out = M_fr r_r: the mass coupling the free equations to restrained directions that
    // move by r_r. Only elements at supports have such terms.
    void SupportCoupling(const std::vector<double>& held, std::vector<double>& out) const {
        for (const TSupportElement& e : support_) {
            if (e.m.empty()) continue;
            const std::size_t s = e.equations.size();
            for (std::size_t row = 0; row < s; ++row) {
                const int eq = e.equations[row];
                if (eq <= 0) continue;
                double sum = 0.0;
                for (std::size_t b = 0; b < s; ++b)
                    if (e.equations[b] == kRestrainedDof && e.restrained[b] > 0)
                        sum += e.m[s * row + b] * held[e.restrained[b] - 1];
                out[eq - 1] += sum;
            }
        }
    }

    int SolveCase(int c, const TTimeHistoryCase& thc) {
        const double dt = thc.TimeStep;
        const int steps = thc.StepCount;
        if (!(dt > 0.0) || !std::isfinite(dt) || steps < 1) return Fail(kTimeHistoryTimeSettings);
        TCaseSamples samples;
        if (!SampleTimeHistorySeries(thc, library_, samples)) return Fail(AnalysisCode::OutOfMemory);
        const TRayleighDamping damping = CaseDamping(thc, options_.modeFrequencies);
        if (!std::isfinite(damping.alpha) || !std::isfinite(damping.beta) || damping.alpha < 0.0 || damping.beta < 0.0)
            return Fail(kTimeHistoryBadDamping);

        // Loads: dynamic joint loads, or -M r a_g per ground acceleration in use.
        std::vector<TLoadTerm> terms;
        std::vector<std::vector<double>> mr, rFree, rHeld;
        std::vector<const std::vector<double>*> ground;
        std::vector<double> startCoupling(n_, 0.0);  // -M_fr r_r a_g(0)
        if (thc.Kind == TimeHistoryKind::Seismic) {
            for (int e = 0; e < 3; ++e) {
                const TExcitation& x = thc.Excitations[e];
                if (x.InUse <= 0) continue;
                std::vector<double> free, held, m(n_, 0.0), coupling(n_, 0.0);
                Influence(x.Direction, free, held);
                if (n_ > 0 && system_.M.Multiply(free, m) != kSolverOk) return Fail(AnalysisCode::OutOfMemory);
                SupportCoupling(held, coupling);
                const double ag0 = samples.excitations[e][0];
                for (int i = 0; i < n_; ++i) {
                    m[i] += coupling[i];
                    startCoupling[i] -= coupling[i] * ag0;
                }
                rFree.push_back(std::move(free));
                rHeld.push_back(std::move(held));
                mr.push_back(std::move(m));
                ground.push_back(&samples.excitations[e]);
            }
        } else {
            for (int i = 1; i <= thc.Loads.Count(); ++i) {
                const TTimeHistoryLoad& l = thc.Loads.At(i);
                if (l.Joint < 1 || l.Joint > joints_ || l.Direction < 1 || l.Direction > 6) continue;
                double p[6] = {}, q[6];
                p[l.Direction - 1] = l.Factor;
                ToDofs(l.Joint, p, q);
                for (int k = 0; k < 6; ++k) {
                    if (q[k] == 0.0) continue;
                    TLoadTerm t;
                    t.equation = dof_.equations[l.Joint - 1][k];
                    t.restrained = dof_.restrained[l.Joint - 1][k];
                    t.coefficient = q[k];
                    t.series = i - 1;
                    if (t.equation > 0 || t.restrained > 0) terms.push_back(t);
                }
            }
        }
        auto loadAt = [&](int step, std::vector<double>& f, std::vector<double>& held) {
            std::fill(f.begin(), f.end(), 0.0);
            std::fill(held.begin(), held.end(), 0.0);
            for (const TLoadTerm& t : terms) {
                const double v = t.coefficient * samples.loads[t.series][step];
                if (t.equation > 0) f[t.equation - 1] += v;
                else held[t.restrained - 1] += v;
            }
            for (std::size_t e = 0; e < mr.size(); ++e) {
                const double ag = (*ground[e])[step];
                for (int i = 0; i < n_; ++i) f[i] -= mr[e][i] * ag;
            }
        };

        // The effective stiffness K + 2/dt C + 4/dt^2 M = cK (K + cM/cK M), factorised once.
        const double cK = 1.0 + 2.0 * damping.beta / dt;
        const double cM = 2.0 * damping.alpha / dt + 4.0 / (dt * dt);
        TSystemSolver effective;
        if (n_ > 0) {
            if (effective.CopyFrom(system_.K) != kSolverOk || effective.AddScaled(system_.M, cM / cK) != kSolverOk)
                return Fail(AnalysisCode::OutOfMemory);
            const int code = effective.Factorise(TPivotCheck::PositiveDefinite);
            if (code == kErrorOutOfMemory) return Fail(AnalysisCode::OutOfMemory);
            if (code != kSolverOk) {
                dof_.Locate(effective.PivotFailure().equation, failure_.joint, failure_.direction);
                return Fail(code == kSolverMechanism ? AnalysisCode::Mechanism : AnalysisCode::NonFinite);
            }
        }

        std::vector<double> u(n_, 0.0), v(n_, 0.0), a(n_, 0.0), f(n_, 0.0), held(nr_, 0.0);
        std::vector<double> w(n_), z(n_), mz(n_), kw(n_), un(n_);
        loadAt(0, f, held);
        if (thc.Kind == TimeHistoryKind::Seismic) {
            // At rest as the ground starts: the relative acceleration is -r a_g, plus a_c
            // from M_ff a_c = -M_fr r_r a_g where a consistent mass ties free directions
            // to the supports.
            if (int code = StartFromRest(startCoupling, u, a); code != AnalysisCode::Ok) return code;
            for (std::size_t e = 0; e < rFree.size(); ++e)
                for (int i = 0; i < n_; ++i) a[i] -= rFree[e][i] * (*ground[e])[0];
        } else if (int code = StartFromRest(f, u, a); code != AnalysisCode::Ok) {
            return code;
        }
        if (const int e = file_.BeginCase(c, dt, steps)) return Fail(e == FileError::FileTooLarge ? kTimeHistoryFileTooLarge : kTimeHistoryFileError);
        if (int code = Store(c, 0, u, v, a, held, ground, rFree, rHeld, damping); code != AnalysisCode::Ok) return code;

        const double a2 = 4.0 / (dt * dt), a3 = 4.0 / dt, a4 = 2.0 / dt;
        for (int step = 1; step <= steps; ++step) {
            if (Cancelled()) return Fail(AnalysisCode::Cancelled);
            loadAt(step, f, held);
            if (n_ > 0) {
                // rhs = f + M (a2 u + a3 v + a) + C (a4 u + v), C = alpha M + beta K.
                for (int i = 0; i < n_; ++i) {
                    w[i] = a4 * u[i] + v[i];
                    z[i] = a2 * u[i] + a3 * v[i] + a[i] + damping.alpha * w[i];
                }
                if (system_.M.Multiply(z, mz) != kSolverOk) return Fail(AnalysisCode::OutOfMemory);
                if (damping.beta != 0.0) {
                    if (system_.K.Multiply(w, kw) != kSolverOk) return Fail(AnalysisCode::OutOfMemory);
                } else {
                    std::fill(kw.begin(), kw.end(), 0.0);
                }
                for (int i = 0; i < n_; ++i) un[i] = (f[i] + mz[i] + damping.beta * kw[i]) / cK;
                if (effective.Solve(un, 1) != kSolverOk) return Fail(AnalysisCode::NonFinite);
                for (int i = 0; i < n_; ++i) {
                    if (!std::isfinite(un[i])) return Fail(AnalysisCode::NonFinite);
                    const double du = un[i] - u[i];
                    const double vn = a4 * du - v[i];
                    a[i] = a2 * du - a3 * v[i] - a[i];
                    v[i] = vn;
                    u[i] = un[i];
                }
            }
            if (int code = Store(c, step, u, v, a, held, ground, rFree, rHeld, damping); code != AnalysisCode::Ok)
                return code;
        }
        if (file_.EndCase() != 0) return Fail(kTimeHistoryFileError);
        return AnalysisCode::Ok;
    }

    // At rest at t = 0 and in equilibrium with the loads of t = 0 (a start from zero
    // acceleration would lag the load by half a step for ever). The directions without mass
    // (lumped masses, joint masses without rotary inertia) follow the load statically,
    // K_ss u_s = f_s; the massed ones start from M_mm a_m = f_m - K_ms u_s.
    int StartFromRest(const std::vector<double>& f, std::vector<double>& u, std::vector<double>& a) {
        if (n_ == 0 || std::all_of(f.begin(), f.end(), [](double x) { return x == 0.0; })) return AnalysisCode::Ok;
        if (int code = FormStartMatrices(); code != AnalysisCode::Ok) return code;
        // A mass that is singular beyond its massless directions leaves the start at zero.
        if (!massedMassFactorised_) return AnalysisCode::Ok;
        std::vector<double> ku(n_, 0.0);
        if (hasMassless_) {
            for (int i = 0; i < n_; ++i) u[i] = massed_[i] ? 0.0 : f[i];
            if (masslessStiffness_.Solve(u, 1) != kSolverOk) return Fail(AnalysisCode::NonFinite);
            if (system_.K.Multiply(u, ku) != kSolverOk) return Fail(AnalysisCode::OutOfMemory);
        }
        for (int i = 0; i < n_; ++i) a[i] = massed_[i] ? f[i] - ku[i] : 0.0;
        if (massedMass_.Solve(a, 1) != kSolverOk) return Fail(AnalysisCode::NonFinite);
        for (int i = 0; i < n_; ++i)
            if (!std::isfinite(u[i]) || !std::isfinite(a[i])) return Fail(AnalysisCode::NonFinite);
        return AnalysisCode::Ok;
    }

    // The factorised M_mm and K_ss of StartFromRest, formed once for all the cases.
    int FormStartMatrices() {
        if (startMatricesFormed_) return AnalysisCode::Ok;
        startMatricesFormed_ = true;
        // Massed as the modal solution counts them.
        massed_.resize(n_);
        for (int i = 0; i < n_; ++i) massed_[i] = system_.mDiagonal[i] > 0.0 ? 1 : 0;
        hasMassless_ = std::find(massed_.begin(), massed_.end(), 0) != massed_.end();
        if (massedMass_.CopyFrom(system_.M) != kSolverOk) return Fail(AnalysisCode::OutOfMemory);
        if (hasMassless_ && massedMass_.KeepEquations(massed_) != kSolverOk) return Fail(AnalysisCode::OutOfMemory);
        const int massCode = massedMass_.Factorise(TPivotCheck::PositiveDefinite);
        if (massCode == kErrorOutOfMemory) return Fail(AnalysisCode::OutOfMemory);
        massedMassFactorised_ = massCode == kSolverOk;
        if (!massedMassFactorised_ || !hasMassless_) return AnalysisCode::Ok;
        std::vector<char> massless(massed_.size());
        for (std::size_t i = 0; i < massed_.size(); ++i) massless[i] = massed_[i] ? 0 : 1;
        if (masslessStiffness_.CopyFrom(system_.K) != kSolverOk || masslessStiffness_.KeepEquations(massless) != kSolverOk)
            return Fail(AnalysisCode::OutOfMemory);
        // A part of the effective stiffness, which did factorise: no mechanism is left here.
        const int code = masslessStiffness_.Factorise(TPivotCheck::PositiveDefinite);
        if (code == kErrorOutOfMemory) return Fail(AnalysisCode::OutOfMemory);
        if (code != kSolverOk) return Fail(AnalysisCode::NonFinite);
        return AnalysisCode::Ok;
    }

    // Recovers one increment into the scratch slot and writes it to the file.
    int Store(int c, int step, const std::vector<double>& u, const std::vector<double>& v, const std::vector<double>& a,
              const std::vector<double>& held, const std::vector<const std::vector<double>*>& ground,
              const std::vector<std::vector<double>>& rFree, const std::vector<std::vector<double>>& rHeld,
              const TRayleighDamping& damping) {
        globals_.assign(6 * std::size_t(joints_), 0.0);
        for (int j = 1; j <= joints_; ++j) {
            double* g = globals_.data() + 6 * std::size_t(j - 1);
            system_.JointDisplacements(dof_, j, u.data(), g);
            for (int k = 0; k < 6; ++k) slot_.displacements[6 * (j - 1) + k] = static_cast<float>(g[k]);
        }
        // Reactions of the absolute motion: K u + C v + M a_abs at the restrained
        // directions, less the loads applied there.
        reactions_.assign(nr_, 0.0);
        for (const TSupportElement& e : support_) {
            const std::size_t s = e.equations.size();
            double q[12], qv[12], qa[12];
            for (std::size_t b = 0; b < s; ++b) {
                const int eq = e.equations[b], r = e.restrained[b];
                q[b] = eq > 0 ? u[eq - 1] : 0.0;
                qv[b] = eq > 0 ? v[eq - 1] : 0.0;
                qa[b] = eq > 0 ? a[eq - 1] : 0.0;
                for (std::size_t g = 0; g < ground.size(); ++g) {
                    const double ag = (*ground[g])[step];
                    if (eq > 0) qa[b] += rFree[g][eq - 1] * ag;
                    else if (eq == kRestrainedDof && r > 0) qa[b] += rHeld[g][r - 1] * ag;
                }
            }
            for (std::size_t row = 0; row < s; ++row) {
                if (e.equations[row] != kRestrainedDof || e.restrained[row] <= 0) continue;
                double sum = 0.0;
                for (std::size_t b = 0; b < s; ++b) {
                    if (!e.k.empty()) sum += e.k[s * row + b] * (q[b] + damping.beta * qv[b]);
                    if (!e.m.empty()) sum += e.m[s * row + b] * (damping.alpha * qv[b] + qa[b]);
                }
                reactions_[e.restrained[row] - 1] += sum;
            }
        }
        for (int r = 0; r < nr_; ++r) reactions_[r] -= held[r];
        // A joint spring's reaction is its stiffness's part of K u + C v: the Rayleigh
        // damping's beta K damps the spring too.
        springStretch_.resize(u.size());
        for (std::size_t e = 0; e < u.size(); ++e) springStretch_[e] = u[e] + damping.beta * v[e];
        if (!StoreJointReactions(model_, dof_, reactions_.data(), springStretch_.data(), slot_))
            return Fail(AnalysisCode::NonFinite);
        if (int code = RecoverMembersIntoSlot(model_, sections_, ResultKey{2, 0, c}, globals_, slot_, abort_);
            code != AnalysisCode::Ok)
            return Fail(code);
        if (!SlotHoldsItsResults(slot_)) {
            failure_.loadCase = c;
            return Fail(AnalysisCode::TooLarge);
        }
        if (file_.WriteIncrement(slot_) != 0) return Fail(kTimeHistoryFileError);
        return AnalysisCode::Ok;
    }

    const TFrameModel& model_;
    const TSectionLibrary& sections_;
    const TActiveDof& dof_;
    TLoadLibrary& library_;
    const TTimeHistoryOptions& options_;
    TResultsFile& file_;
    const TAbortPoll& abort_;
    TAnalysisFailure& failure_;
    const int n_, nr_, joints_, members_;
    TModalSystem system_;
    bool startMatricesFormed_ = false, massedMassFactorised_ = false, hasMassless_ = false;
    std::vector<char> massed_;          // per equation
    TSystemSolver massedMass_;          // M_mm beside unit rows, factorised
    TSystemSolver masslessStiffness_;   // K_ss beside unit rows, factorised
    std::vector<TSupportElement> support_;
    TResultSlot slot_;
    std::vector<double> globals_;
    std::vector<double> reactions_;
    std::vector<double> springStretch_;
};

}  // namespace

int SolveTimeHistory(const TFrameModel& model, const TSectionLibrary& sections, const TActiveDof& dof,
                     TLoadLibrary& library, const TTimeHistoryOptions& options, const std::string& path,
                     TResultsFile& file, TResultsStore* store, const TAbortPoll& abort, TAnalysisFailure& failure) {
    failure = {};
    int code = AnalysisCode::Ok;
    try {
        code = TTimeHistorySolution(model, sections, dof, library, options, file, abort, failure).Run(path);
    } catch (const std::bad_alloc&) {
        code = AnalysisCode::OutOfMemory;
    }
    failure.code = code;
    if (code != AnalysisCode::Ok) {
        file.Abandon();
        return code;
    }
    if (store != nullptr && model.TimeHistoryCases.Count() > 0 &&
        store->Family(ResultFamily::TimeHistory).slotCount >= model.TimeHistoryCases.Count() &&
        file.Open(model.Joints.Count(), model.Members.Count())) {
        for (int c = 1; c <= model.TimeHistoryCases.Count(); ++c) {
            file.ReadIncrement(c, TIncrementRequest{}, *store);
            file.ReadEnvelopes(c);
        }
        file.ReadCaseMaxima(1, *store);
        file.Close();
        store->SetFamilyPresent(ResultFamily::TimeHistory, 1);
    }
    return code;
}

}  // namespace bw
