/*
 * Solves a frame for its vibration modes and puts their shapes, frequencies and member results
 * into the modes family of the results store. SolveModal resets the two output records and runs
 * one short-lived TModalSolution, which assembles stiffness and mass, hands them to one of two
 * eigensolvers, then scales and stores what came back. The family is freed first, freed again when
 * an error ends the run, and marked present only once the members are recovered, so half-written
 * modes are not shown as results. A solution that did not converge still stores the modes it
 * found.
 */
#include "analysis/modal/ModalAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <numbers>
#include <vector>

#include "analysis/modal/ModalSystem.h"
#include "analysis/modal/ShiftInvertLanczos.h"
#include "results/ResultsStore.h"
#include "analysis/static/ActiveDof.h"
#include "analysis/static/LinearStatic.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {

// Holds references to the caller's objects and owns only system_, so an instance must not outlive
// the SolveModal call that made it.
class TModalSolution {
public:
    TModalSolution(const TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store,
                   const TActiveDof& dof, const TModalSettings& settings, const TAbortPoll& abort,
                   TAnalysisFailure& failure, TModalOutcome& outcome, const TWorkerPool& workers)
        : model_(model), sections_(sections), store_(store), dof_(dof), settings_(settings), abort_(abort),
          failure_(failure), outcome_(outcome), workers_(workers) {}

    int Run() {
        store_.FreeFamily(ResultFamily::Modes);
        // A request for 0 modes seeks 1, and one for 50 seeks 20.
        outcome_.modesSought = std::clamp(settings_.modes, 1, kMaxModes);
        if (int code = AssembleModalSystem(model_, sections_, dof_, settings_.massType, abort_, system_, workers_);
            code != AnalysisCode::Ok) {
            return Fail(code);
        }
        if (Cancelled()) return Fail(AnalysisCode::Cancelled);
        for (double m : system_.mDiagonal) outcome_.massedEquations += m > 0.0 ? 1 : 0;

        TSubspaceRequest request;
        request.modes = outcome_.modesSought;
        request.iterationLimit = std::max(1, settings_.iterationLimit);
        request.tolerance = settings_.tolerance;
        request.abort = abort_;
        // The lambda reads the mass rows kept in system_, which must stay unchanged until the
        // solver returns.
        request.massProduct = [this](const double* x, double* y, int count) {
            return system_.MassProduct(x, y, count);
        };
        TEigenSolution& s = outcome_.solution;
        // Both solvers have the same signature, so the choice is a plain function pointer.
        const auto solve = settings_.eigensolver == TModalEigensolver::Subspace ? SolveSubspace : SolveShiftInvert;
        const int code = solve(system_.K, system_.M, system_.kDiagonal, system_.mDiagonal, request, s);
        if (code == AnalysisCode::Mechanism) {
            // The pivot's equation number means nothing to a user, so it is turned into a joint
            // and direction here; Fail changes only the code and leaves both in place.
            dof_.Locate(s.pivot.equation, failure_.joint, failure_.direction);
            return Fail(code);
        }
        // Missing convergence passes this test on purpose: the modes found are stored below and
        // the code is still returned with them.
        if (code != AnalysisCode::Ok && code != AnalysisCode::ModalNotConverged) return Fail(code);
        if (s.modesFound > 0) {
            if (int stored = Store(); stored != AnalysisCode::Ok) return Fail(stored);
        }
        failure_.code = code;
        return code;
    }

private:
    bool Cancelled() const { return abort_ && abort_(); }
    int Fail(int code) {
        store_.FreeFamily(ResultFamily::Modes);
        outcome_.modesStored = 0;
        failure_.code = code;
        return code;
    }

    // Fills one slot per mode found, then recovers all members together. An early return may leave
    // slots partly filled; Run passes the code to Fail, which frees them.
    int Store() {
        const TEigenSolution& s = outcome_.solution;
        const int joints = model_.Joints.Count(), members = model_.Members.Count();
        if (store_.AllocateFamily(ResultFamily::Modes, s.modesFound, joints, members, [this] { Cancelled(); }) != 0) {
            return AnalysisCode::OutOfMemory;
        }
        const int n = dof_.equationCount;
        // Sized once before the loop, because results keeps a pointer to each inner vector until
        // the recovery after it.
        std::vector<std::vector<double>> shapes(static_cast<std::size_t>(s.modesFound));
        std::vector<TSlotRecovery> results;
        for (int mode = 1; mode <= s.modesFound; ++mode) {
            if (Cancelled()) return AnalysisCode::Cancelled;
            std::vector<double>& u = shapes[mode - 1];
            u.resize(6 * static_cast<std::size_t>(joints));
            const double* phi = s.vectors.data() + static_cast<std::size_t>(mode - 1) * n;
            for (int j = 1; j <= joints; ++j) system_.JointDisplacements(dof_, j, phi, u.data() + 6 * (j - 1));
            Normalise(u);
            TResultSlot& slot = store_.Family(ResultFamily::Modes).slots[mode - 1];
            for (std::size_t i = 0; i < u.size(); ++i) {
                if (!std::isfinite(u[i])) return AnalysisCode::NonFinite;
                slot.displacements[i] = static_cast<float>(u[i]);
            }
            results.push_back({ResultKey{1, 0, mode}, &u, &slot, nullptr});
            // The eigenvalue is the square of the angular frequency: 3947.84 gives 62.83 rad/s,
            // divided by 2 pi that is 10 Hz. A value below zero counts as 0, which keeps the root
            // real.
            store_.modeFrequencies[mode - 1] = std::sqrt(std::max(0.0, s.eigenvalues[mode - 1])) / (2.0 * std::numbers::pi);
        }
        // Every mode's members in one pass, each member set up once for all of them.
        if (int code = RecoverMembersIntoSlots(model_, sections_, results, abort_, workers_); code != AnalysisCode::Ok) {
            return code;
        }
        store_.SetFamilyPresent(ResultFamily::Modes, 1);
        outcome_.modesStored = s.modesFound;
        return AnalysisCode::Ok;
    }

    // Largest translation +1; a mode that moves no joint (pure rotations) by its largest
    // rotation instead.
    static void Normalise(std::vector<double>& u) {
        // Part 0 looks at components 0 to 2 of each joint, part 1 at 3 to 5.
        for (int part = 0; part < 2; ++part) {
            double largest = 0.0;
            for (std::size_t j = 0; j < u.size(); j += 6) {
                for (int k = 3 * part; k < 3 * part + 3; ++k) {
                    // The sign is kept, so dividing makes this component +1 even when it was
                    // negative: 0.2 and -0.5 become -0.4 and 1.
                    if (std::fabs(u[j + k]) > std::fabs(largest)) largest = u[j + k];
                }
            }
            // Avoids dividing by zero; a shape that is zero throughout is left as it is.
            if (largest == 0.0) continue;
            for (double& v : u) v /= largest;
            return;
        }
    }

    const TFrameModel& model_;
    const TSectionLibrary& sections_;
    TResultsStore& store_;
    const TActiveDof& dof_;
    const TModalSettings& settings_;
    const TAbortPoll& abort_;
    TAnalysisFailure& failure_;
    TModalOutcome& outcome_;
    const TWorkerPool& workers_;
    TModalSystem system_;
};

}  // namespace

// The eigensolver is not taken from the request and keeps its default, shift-invert Lanczos.
TModalSettings ModalSettingsOf(const TAnalysisRequest& request) {
    TModalSettings s;
    s.modes = request.ModeCount;
    s.massType = request.MassMatrixType;
    s.iterationLimit = request.ModalIterationLimit;
    s.tolerance = request.ModalConvergence;
    return s;
}

int SolveModal(const TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store, const TActiveDof& dof,
               const TModalSettings& settings, const TAbortPoll& abort, TAnalysisFailure& failure,
               TModalOutcome& outcome, const TWorkerPool& workers) {
    failure = {};
    outcome = {};
    try {
        return TModalSolution(model, sections, store, dof, settings, abort, failure, outcome, workers).Run();
    } catch (const std::bad_alloc&) {
        // Leaves the same state as TModalSolution::Fail, which an exception bypasses.
        store.FreeFamily(ResultFamily::Modes);
        outcome.modesStored = 0;
        failure.code = AnalysisCode::OutOfMemory;
        return failure.code;
    }
}

double ModePeriod(double frequency) {
    return frequency > 0.0 ? 1.0 / frequency : std::numeric_limits<double>::infinity();
}

}  // namespace bw
