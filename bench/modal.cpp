// The modal solution on regular 3D building frames (floor masses at every joint,
// consistent member mass): 10 and 20 modes, assembly, Lanczos iteration, Sturm check and
// recovery into the results store; against ARPACK's shift-invert Lanczos on the same K
// and M with a CHOLMOD factorisation (Debian's libarpack2-dev and libsuitesparse-dev),
// linked into this benchmark only, when both are installed.
//
// Everything runs on one thread (OpenBLAS set to one, OpenMP with no active level), as
// printed at the start; all_threads_s is our solution again on every core (its own loops
// and the BLAS).
// Lanczos runs on the skyline below the sparse factorisation's size (vectors: its basis).
// The benchmark's time is the whole modal solution; counters: dof, modes, vectors (q),
// iterations, sturm_ok (1 when the check counted what was found), f1_Hz, fmax_Hz, and
// with the reference ref_s (its analyse, factorisation and Lanczos iterations, run after
// ours in every iteration, its mean), ratio (ours / reference) and ref_difference
// (largest relative difference of the frequencies). Freed blocks are kept for reuse as
// the program keeps them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <thread>
#include <string>
#include <vector>

#include "analysis/modal/ModalAnalysis.h"
#include "analysis/solver/SolverThreads.h"
#include "results/ResultsStore.h"
#include "analysis/static/ActiveDof.h"
#include "analysis/static/ModelElements.h"
#include "bench/support/BuildingFrame.h"
#include "bench/support/Yardstick.h"
#include "core/containers/Allocation.h"
#include "mechanics/element/ElementContext.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "tests/support/StandardSectionGroup.h"

#if BW_HAVE_ARPACK
#include <cholmod.h>
extern "C" {
void dsaupd_c(int* ido, char const* bmat, int n, char const* which, int nev, double tol, double* resid, int ncv,
              double* v, int ldv, int* iparam, int* ipntr, double* workd, double* workl, int lworkl, int* info);
void dseupd_c(int rvec, char const* howmny, int const* select, double* d, double* z, int ldz, double sigma,
              char const* bmat, int n, char const* which, int nev, double tol, double* resid, int ncv, double* v,
              int ldv, int* iparam, int* ipntr, double* workd, double* workl, int lworkl, int* info);
}
#endif

extern "C" void omp_set_max_active_levels(int levels);

namespace {

using namespace bw;
using Clock = std::chrono::steady_clock;

constexpr double kFloorMass = 12e3;  // kg at every floor joint, in each direction

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The generated frame's two sections in the library, with their masses.
void LoadSections(const bench::TBuildingFrame& frame, TSectionLibrary& sections) {
    const auto values = [](const TElementSection& e, double mass) {
        return test::TPropertyValues{{kPropMass, mass}, {kPropA, e.A}, {kPropIx, e.Ix}, {kPropIy, e.Iy},
                                     {kPropJ, e.J},     {kPropE, e.E}, {kPropG, e.G}};
    };
    test::AddStandardGroup(sections, {values(frame.column, 130.0), values(frame.beam, 75.0)});
}

void BuildModel(const bench::TBuildingFrame& frame, TFrameModel& model) {
    model.Initialise();
    for (const TPoint3D& p : frame.joints) model.AddJoint(p);
    for (const bench::TFrameMember& m : frame.members) {
        model.AddMember(m.joint1 + 1, m.joint2 + 1);
        model.Members.At(model.Members.Count()).Section = {1, m.isColumn ? 1 : 2};
    }
    for (std::size_t j = 0; j < frame.joints.size(); ++j) {
        const int joint = static_cast<int>(j) + 1;
        if (frame.equations[j][0] < 0) {
            model.SetJointRestraint(joint, {1, 1, 1, 1, 1, 1});
        } else {
            model.SetJointMasses(joint, {kFloorMass, kFloorMass, kFloorMass, 0, 0, 0});
        }
    }
    ComputeMemberLengths(model);
    model.RebuildJointLinks();
}

#if BW_HAVE_ARPACK
// K and M of the model in CHOLMOD's upper-triangle form, element by element as the
// analysis assembles them, formed once; each Solve is the reference's analyse,
// factorisation and Lanczos iterations.
class TReference {
public:
    TReference(const TFrameModel& model, const TSectionLibrary& sections, const TActiveDof& dof) : n_(dof.equationCount) {
        cholmod_start(&cm_);
        const std::size_t entries = static_cast<std::size_t>(model.Members.Count()) * 78 + 6 * model.Masses.Count();
        cholmod_triplet* tk = cholmod_allocate_triplet(n_, n_, entries, 1, CHOLMOD_REAL, &cm_);
        cholmod_triplet* tm = cholmod_allocate_triplet(n_, n_, entries, 1, CHOLMOD_REAL, &cm_);
        const auto add = [](cholmod_triplet* t, int a, int b, double v) {
            if (a <= 0 || b <= 0 || a > b || v == 0.0) return;
            static_cast<int*>(t->i)[t->nnz] = a - 1;
            static_cast<int*>(t->j)[t->nnz] = b - 1;
            static_cast<double*>(t->x)[t->nnz] = v;
            ++t->nnz;
        };
        ElementContext context;
        TAnalysisJointSteps steps;
        const ResultKey key{1, 0, 1};
        for (int member = 1; member <= model.Members.Count(); ++member) {
            const TMember& r = model.Members.At(member);
            int eqs[12];
            for (int d = 0; d < 6; ++d) {
                eqs[d] = dof.equations[r.EndJoint(1) - 1][d];
                eqs[6 + d] = dof.equations[r.EndJoint(2) - 1][d];
            }
            MemberStiffness(member, model, sections, key, context, &steps);
            TMatrix12 mass;
            MemberMass(model, sections, member, 0, mass, &steps);
            for (int a = 0; a < 12; ++a) {
                for (int b = 0; b < 12; ++b) {
                    add(tk, eqs[a], eqs[b], context.K[a][b]);
                    add(tm, eqs[a], eqs[b], mass[a][b]);
                }
            }
        }
        for (const TJointMass& record : model.Masses) {
            for (int d = 0; d < 6; ++d) {
                const int e = dof.equations[record.Joint - 1][d];
                add(tm, e, e, record.Masses[d]);
            }
        }
        k_ = cholmod_triplet_to_sparse(tk, tk->nnz, &cm_);
        m_ = cholmod_triplet_to_sparse(tm, tm->nnz, &cm_);
        cholmod_free_triplet(&tk, &cm_);
        cholmod_free_triplet(&tm, &cm_);
    }
    TReference(const TReference&) = delete;
    TReference& operator=(const TReference&) = delete;
    ~TReference() {
        cholmod_free_sparse(&k_, &cm_);
        cholmod_free_sparse(&m_, &cm_);
        cholmod_finish(&cm_);
    }

    // The lowest `modes` frequencies by shift-invert Lanczos about 0: OP = K^-1 M, B = M;
    // none when ARPACK failed.
    std::vector<double> Solve(int modes) {
        const int n = n_;
        std::vector<double> frequencies;
        cholmod_factor* l = cholmod_analyze(k_, &cm_);
        cholmod_factorize(k_, l, &cm_);
        const int ncv = std::min(n, std::max(2 * modes + 1, modes + 20));
        const int lworkl = ncv * (ncv + 8);
        std::vector<double> resid(n), v(static_cast<std::size_t>(n) * ncv), workd(3 * static_cast<std::size_t>(n)),
            workl(lworkl);
        int iparam[11] = {1, 0, 500, 1, 0, 0, 3, 0, 0, 0, 0};
        int ipntr[11] = {};
        int ido = 0, info = 0;
        const double tol = 1e-12;
        cholmod_dense* x = cholmod_zeros(n, 1, CHOLMOD_REAL, &cm_);
        cholmod_dense* y = cholmod_zeros(n, 1, CHOLMOD_REAL, &cm_);
        double one[2] = {1, 0}, zero[2] = {0, 0};
        const auto multiplyM = [&](const double* in, double* result) {
            std::copy(in, in + n, static_cast<double*>(x->x));
            cholmod_sdmult(m_, 0, one, zero, x, y, &cm_);
            std::copy(static_cast<double*>(y->x), static_cast<double*>(y->x) + n, result);
        };
        const auto solveK = [&](const double* in, double* result) {
            std::copy(in, in + n, static_cast<double*>(x->x));
            cholmod_dense* s = cholmod_solve(CHOLMOD_A, l, x, &cm_);
            std::copy(static_cast<double*>(s->x), static_cast<double*>(s->x) + n, result);
            cholmod_free_dense(&s, &cm_);
        };
        std::vector<double> scratch(n);
        for (;;) {
            dsaupd_c(&ido, "G", n, "LM", modes, tol, resid.data(), ncv, v.data(), n, iparam, ipntr, workd.data(),
                     workl.data(), lworkl, &info);
            double* in = workd.data() + ipntr[0] - 1;
            double* result = workd.data() + ipntr[1] - 1;
            if (ido == -1) {
                multiplyM(in, scratch.data());
                solveK(scratch.data(), result);
            } else if (ido == 1) {
                solveK(workd.data() + ipntr[2] - 1, result);
            } else if (ido == 2) {
                multiplyM(in, result);
            } else {
                break;
            }
        }
        if (info >= 0) {
            std::vector<int> select(ncv);
            std::vector<double> d(modes), z(static_cast<std::size_t>(n) * modes);
            dseupd_c(0, "A", select.data(), d.data(), z.data(), n, 0.0, "G", n, "LM", modes, tol, resid.data(), ncv,
                     v.data(), n, iparam, ipntr, workd.data(), workl.data(), lworkl, &info);
            std::sort(d.begin(), d.end());
            for (double lambda : d) frequencies.push_back(std::sqrt(std::max(0.0, lambda)) / (2 * std::numbers::pi));
        }
        if (info < 0) frequencies.clear();
        cholmod_free_dense(&x, &cm_);
        cholmod_free_dense(&y, &cm_);
        cholmod_free_factor(&l, &cm_);
        return frequencies;
    }

private:
    const int n_;
    cholmod_common cm_;
    cholmod_sparse* k_ = nullptr;
    cholmod_sparse* m_ = nullptr;
};
#endif

// Once per run: the threads every figure but all_threads_s is measured with, and the
// program's reuse of freed blocks.
int AllCores() {
    static const int cores = [] {
        omp_set_max_active_levels(0);
        SetFactorisationThreads(1);
        KeepFreedBlocksForReuse(kProgramKeptBlockBytes);  // as the program runs
        const int all = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        std::printf("Threads: OpenBLAS %d, OpenMP 1, for ours and the reference; all_threads_s on %d\n",
                    FactorisationThreads(), all);
        return all;
    }();
    return cores;
}

void ModalBuildingFrame(benchmark::State& state) {
    const int cores = AllCores();
    const bench::TBuildingFrame frame = bench::MakeBuildingFrame(
        static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    const int modes = static_cast<int>(state.range(3));
    TSectionLibrary sections;
    LoadSections(frame, sections);
    TFrameModel model;
    BuildModel(frame, model);
    TActiveDof dof;
    if (SetUpActiveDOF(model, dof) != 0) state.SkipWithError("numbering failed");
    TModalSettings settings;
    settings.modes = modes;
    TResultsStore store;
    TAnalysisFailure failure;
    TModalOutcome outcome;
    const auto ours = [&] {
        const auto start = Clock::now();
        const int code = SolveModal(model, sections, store, dof, settings, {}, failure, outcome);
        const double seconds = Seconds(start);
        if (code != AnalysisCode::Ok) state.SkipWithError(("modal solution answered " + std::to_string(code)).c_str());
        return seconds;
    };
#if BW_HAVE_ARPACK
    TReference reference(model, sections, dof);
    std::vector<double> referenceFrequencies;
    bench::TimeAgainstYardstick(state, "ref_s", ours, [&] {
        const auto start = Clock::now();
        referenceFrequencies = reference.Solve(modes);
        return Seconds(start);
    });
#else
    for (auto _ : state) state.SetIterationTime(ours());
#endif
    SetFactorisationThreads(cores);
    const auto allStart = Clock::now();
    TModalOutcome allOutcome;
    SolveModal(model, sections, store, dof, settings, {}, failure, allOutcome, TWorkerPool(cores));
    state.counters["all_threads_s"] = Seconds(allStart);
    SetFactorisationThreads(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    state.counters["dof"] = dof.equationCount;
    state.counters["modes"] = outcome.modesStored;
    state.counters["vectors"] = outcome.solution.vectorCount;
    state.counters["iterations"] = outcome.solution.iterations;
    state.counters["sturm_ok"] = outcome.solution.sturmCount == outcome.solution.sturmExpected ? 1 : 0;
    if (outcome.modesStored > 0) {
        state.counters["f1_Hz"] = store.modeFrequencies.front();
        state.counters["fmax_Hz"] = store.modeFrequencies.back();
    }
#if BW_HAVE_ARPACK
    if (referenceFrequencies.size() == store.modeFrequencies.size()) {
        double difference = 0.0;
        for (std::size_t i = 0; i < referenceFrequencies.size(); ++i) {
            difference = std::max(difference, std::fabs(store.modeFrequencies[i] / referenceFrequencies[i] - 1.0));
        }
        state.counters["ref_difference"] = difference;
    } else {
        state.counters["ref_difference"] = -1.0;
    }
#endif
}

// 1,056 / 9,984 / 29,700 / 100,224 equations (tall), 101,400 flat and cube-like, for 10
// and 20 modes.
BENCHMARK(ModalBuildingFrame)->Args({3, 3, 11, 10})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ModalBuildingFrame)->Args({3, 3, 11, 20})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ModalBuildingFrame)->Args({7, 7, 26, 10})->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ModalBuildingFrame)->Args({7, 7, 26, 20})->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ModalBuildingFrame)->Args({10, 9, 45, 10})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ModalBuildingFrame)->Args({10, 9, 45, 20})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ModalBuildingFrame)->Args({15, 11, 87, 10})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ModalBuildingFrame)->Args({15, 11, 87, 20})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ModalBuildingFrame)->Args({64, 64, 4, 10})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ModalBuildingFrame)->Args({64, 64, 4, 20})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ModalBuildingFrame)->Args({25, 25, 25, 10})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ModalBuildingFrame)->Args({25, 25, 25, 20})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
