// The analysis's factorisation on regular 3D building frames, tall (1,000 to 100,000
// equations), flat (100,000 in 4 storeys) and cube-like (100,000), against the reference:
// CHOLMOD supernodal on the same matrix with the best of its orderings (AMD, METIS,
// nested dissection), on OpenBLAS with one thread. Each frame is one line of figures:
//   kind (0 skyline, 1 sparse: the automatic choice), dof, assemble_s, factor_s (one
//   thread), factor_all_s (every core), storage_MB, gflop (operations of our factor),
//   solve_case_s (per load case, two solved together), residual (largest |K u - f| over
//   largest |f|), ref_factor_s, ref_analyse_s, ref_MB, ref_gflop, ratio (factor_s over
//   ref_factor_s), ref_factor_all_s (the reference with the BLAS on every core, its only
//   parallelism), all_threads_ratio (factor_all_s over ref_factor_all_s), memory_ratio (storage_MB over ref_MB), ref_difference (largest
//   difference of the two solutions over the largest displacement), and skyline_s and
//   skyline_ratio: the skyline on the same matrix, where it is not too slow (the
//   tall frames).
// The benchmark sets OpenBLAS to one thread itself (and OMP_THREAD_LIMIT=1 for any
// OpenMP) and prints the setting; factor_all_s and ref_factor_all_s alone run on every
// core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <span>
#include <string>
#include <vector>

#include "analysis/solver/EquationStructure.h"
#include "analysis/solver/SolverThreads.h"
#include "analysis/solver/SparseCholesky.h"
#include "analysis/solver/SystemSolver.h"
#include "bench/support/BuildingFrame.h"
#include "mechanics/element/ElementStiffness.h"

#if BW_HAVE_CHOLMOD
#include <cholmod.h>
#endif

extern "C" void omp_set_max_active_levels(int levels);

namespace {

using bw::bench::TBuildingFrame;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The member's stiffness from member mechanics, as the analysis assembles it.
void MemberStiffness(const TBuildingFrame& frame, const bw::bench::TFrameMember& m, bw::TMatrix12& k) {
    bw::TMemberElement e;
    e.section = frame.SectionOf(m);
    e.end1 = frame.joints[m.joint1];
    e.end2 = frame.joints[m.joint2];
    e.length = bw::Distance3(e.end1, e.end2);
    k = bw::GlobalMemberStiffness(e);
}

// Largest |K u - f| over largest |f|, member by member, for every case.
double Residual(const TBuildingFrame& frame, const std::vector<double>& u, const std::vector<double>& f,
                int cases) {
    const int n = frame.equationCount;
    std::vector<double> r(f);
    bw::TMatrix12 k;
    for (const auto& m : frame.members) {
        MemberStiffness(frame, m, k);
        const auto eqs = frame.MemberEquations(m);
        for (int c = 0; c < cases; ++c) {
            const double* uc = u.data() + static_cast<std::size_t>(c) * n;
            double* rc = r.data() + static_cast<std::size_t>(c) * n;
            for (int a = 0; a < 12; ++a) {
                if (eqs[a] <= 0) continue;
                double s = 0.0;
                for (int b = 0; b < 12; ++b) {
                    if (eqs[b] > 0) s += k[a][b] * uc[eqs[b] - 1];
                }
                rc[eqs[a] - 1] -= s;
            }
        }
    }
    double worst = 0.0, scale = 0.0;
    for (double v : r) worst = std::max(worst, std::fabs(v));
    for (double v : f) scale = std::max(scale, std::fabs(v));
    return worst / scale;
}


#if BW_HAVE_CHOLMOD
struct TReferenceFigures {
    double analyse = 0.0, factor = 0.0, megabytes = 0.0, gflop = 0.0, difference = 0.0;
};

// The same matrix through CHOLMOD: the best of its orderings, the supernodal factor, and
// the gravity case solved to compare with ours.
TReferenceFigures ReferenceFactorisation(const TBuildingFrame& frame, const std::vector<double>& loads,
                                         const std::vector<double>& ours) {
    TReferenceFigures out;
    const int n = frame.equationCount;
    cholmod_common cm;
    cholmod_start(&cm);
    cm.supernodal = CHOLMOD_SUPERNODAL;
    cm.nmethods = 3;  // AMD, METIS and nested dissection: the best of them is kept
    cm.method[0].ordering = CHOLMOD_AMD;
    cm.method[1].ordering = CHOLMOD_METIS;
    cm.method[2].ordering = CHOLMOD_NESDIS;
    const std::size_t entries = frame.members.size() * 78;
    cholmod_triplet* t = cholmod_allocate_triplet(n, n, entries, 1, CHOLMOD_REAL, &cm);
    auto* ti = static_cast<int*>(t->i);
    auto* tj = static_cast<int*>(t->j);
    auto* tx = static_cast<double*>(t->x);
    std::size_t count = 0;
    bw::TMatrix12 k;
    for (const auto& m : frame.members) {
        MemberStiffness(frame, m, k);
        const auto eqs = frame.MemberEquations(m);
        for (int a = 0; a < 12; ++a) {
            for (int b = 0; b < 12; ++b) {
                if (eqs[a] <= 0 || eqs[b] <= 0 || eqs[a] > eqs[b]) continue;
                ti[count] = eqs[a] - 1;
                tj[count] = eqs[b] - 1;
                tx[count] = k[a][b];
                ++count;
            }
        }
    }
    t->nnz = count;
    cholmod_sparse* a = cholmod_triplet_to_sparse(t, count, &cm);
    cholmod_free_triplet(&t, &cm);

    const auto analyseStart = Clock::now();
    cholmod_factor* l = cholmod_analyze(a, &cm);
    out.analyse = Seconds(analyseStart);
    out.gflop = cm.fl * 1e-9;
    const auto factorStart = Clock::now();
    cholmod_factorize(a, l, &cm);
    out.factor = Seconds(factorStart);
    // What CHOLMOD holds once factorised: the matrix, the factor and its workspace.
    out.megabytes = static_cast<double>(cm.memory_inuse) / (1024.0 * 1024.0);

    cholmod_dense* b = cholmod_zeros(n, 1, CHOLMOD_REAL, &cm);
    std::copy(loads.begin(), loads.begin() + n, static_cast<double*>(b->x));
    cholmod_dense* x = cholmod_solve(CHOLMOD_A, l, b, &cm);
    const auto* xv = static_cast<const double*>(x->x);
    double largest = 0.0, difference = 0.0;
    for (int e = 0; e < n; ++e) {
        largest = std::max(largest, std::fabs(ours[e]));
        difference = std::max(difference, std::fabs(ours[e] - xv[e]));
    }
    out.difference = cm.status == CHOLMOD_OK ? difference / largest : -1.0;
    cholmod_free_dense(&x, &cm);
    cholmod_free_dense(&b, &cm);
    cholmod_free_factor(&l, &cm);
    cholmod_free_sparse(&a, &cm);
    cholmod_finish(&cm);
    return out;
}
#endif

struct TOurFigures {
    double assemble = 0.0, factor = 0.0, megabytes = 0.0, gflop = 0.0, solve = 0.0, residual = 0.0;
    int kind = 0;
    std::vector<double> gravity;
};

// Structure, assembly from member mechanics, factorisation and two load cases, with the
// solver of the given kind (the automatic choice when none).
// The frame's stiffness in a solver of the given kind.
bool AssembleStiffness(const TBuildingFrame& frame, bw::TSolverKind kind, bw::TSystemSolver& matrix) {
    bw::TEquationStructure structure(frame.equationCount);
    for (const auto& m : frame.members) {
        if (structure.AddElement(frame.MemberEquations(m)) != bw::kSolverOk) return false;
    }
    if (matrix.DefineStructure(structure, kind) != bw::kSolverOk) return false;
    bw::TMatrix12 k;
    std::array<double, 144> flat;
    for (const auto& m : frame.members) {
        MemberStiffness(frame, m, k);
        for (int a = 0; a < 12; ++a) std::copy(k[a].begin(), k[a].end(), flat.begin() + 12 * a);
        if (matrix.Assemble(frame.MemberEquations(m), flat) != bw::kSolverOk) return false;
    }
    return true;
}

bool OurFactorisation(const TBuildingFrame& frame, const std::vector<double>& loads, const bw::TSolverKind* kind,
                      TOurFigures& out) {
    const int n = frame.equationCount;
    constexpr int kCases = 2;
    auto start = Clock::now();
    bw::TSystemSolver matrix;
    const bw::TSolverKind chosen = kind ? *kind : bw::ChooseSolverKind(n);
    if (!AssembleStiffness(frame, chosen, matrix)) return false;
    out.assemble = Seconds(start);
    start = Clock::now();
    if (matrix.Factorise(bw::TPivotCheck::PositiveDefinite) != bw::kSolverOk) return false;
    out.factor = Seconds(start);
    out.megabytes = static_cast<double>(matrix.StorageBytes()) / (1024.0 * 1024.0);
    out.kind = static_cast<int>(chosen);
    if (const auto* sparse = dynamic_cast<const bw::TSparseCholesky*>(&matrix.Underlying())) {
        out.gflop = sparse->FactorOperations() * 1e-9;
    }
    std::vector<double> u(loads);
    start = Clock::now();
    if (matrix.Solve(u, kCases) != bw::kSolverOk) return false;
    out.solve = Seconds(start) / kCases;
    out.residual = Residual(frame, u, loads, kCases);
    out.gravity.assign(u.begin(), u.begin() + n);
    return true;
}

// Once per run: the threads every figure but factor_all_s is measured with.
int AllCores() {
    static const int cores = [] {
        // The environment is read when the libraries load, so the settings are made through
        // their calls as well; OpenMP has no active parallel level (see SparseCholesky.cpp).
        setenv("OMP_THREAD_LIMIT", "1", 1);
        setenv("OPENBLAS_NUM_THREADS", "1", 1);
        omp_set_max_active_levels(0);
        bw::SetFactorisationThreads(1);
        const int all = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        std::printf("Threads: OpenBLAS %d, OpenMP 1 (OPENBLAS_NUM_THREADS=1, OMP_THREAD_LIMIT=1); factor_all_s on %d\n",
                    bw::FactorisationThreads(), all);
        return all;
    }();
    return cores;
}

void BuildingFactorisation(benchmark::State& state) {
    const int cores = AllCores();
    const TBuildingFrame frame = bw::bench::MakeBuildingFrame(
        static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    const bool withSkyline = state.range(3) != 0;
    const std::vector<double> loads = bw::bench::BuildingLoadCases(frame);
    TOurFigures ours, all, skyline;
    double factor = 0.0, allFactor = 0.0, skylineFactor = 0.0;
#if BW_HAVE_CHOLMOD
    TReferenceFigures ref;
    double refFactor = 0.0, refAllFactor = 0.0;
#endif
    for (auto _ : state) {
        if (!OurFactorisation(frame, loads, nullptr, ours)) state.SkipWithError("our factorisation");
        factor += ours.factor;
        state.SetIterationTime(ours.factor);
#if BW_HAVE_CHOLMOD
        ref = ReferenceFactorisation(frame, loads, ours.gravity);
        refFactor += ref.factor;
#endif
        if (withSkyline) {
            const bw::TSolverKind kind = bw::TSolverKind::Skyline;
            if (!OurFactorisation(frame, loads, &kind, skyline)) state.SkipWithError("skyline");
            skylineFactor += skyline.factor;
        }
        // Every core last: the pool's threads spin a while after their work, which would
        // take cores from a one-thread measurement that followed at once.
        bw::SetFactorisationThreads(cores);
        if (!OurFactorisation(frame, loads, nullptr, all)) state.SkipWithError("all threads");
#if BW_HAVE_CHOLMOD
        refAllFactor += ReferenceFactorisation(frame, loads, all.gravity).factor;
#endif
        bw::SetFactorisationThreads(1);
        allFactor += all.factor;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["kind"] = ours.kind;
    state.counters["dof"] = frame.equationCount;
    state.counters["assemble_s"] = ours.assemble;
    state.counters["factor_s"] = factor / runs;
    state.counters["factor_all_s"] = allFactor / runs;
    state.counters["storage_MB"] = ours.megabytes;
    state.counters["gflop"] = ours.gflop;
    state.counters["solve_case_s"] = ours.solve;
    state.counters["residual"] = ours.residual;
    if (withSkyline) {
        state.counters["skyline_s"] = skylineFactor / runs;
        state.counters["skyline_ratio"] = factor > 0.0 ? skylineFactor / factor : 0.0;
    }
#if BW_HAVE_CHOLMOD
    state.counters["ref_analyse_s"] = ref.analyse;
    state.counters["ref_factor_s"] = refFactor / runs;
    state.counters["ref_MB"] = ref.megabytes;
    state.counters["ref_gflop"] = ref.gflop;
    state.counters["ratio"] = refFactor > 0.0 ? factor / refFactor : 0.0;
    state.counters["ref_factor_all_s"] = refAllFactor / runs;
    state.counters["all_threads_ratio"] = refAllFactor > 0.0 ? allFactor / refAllFactor : 0.0;
    state.counters["memory_ratio"] = ref.megabytes > 0.0 ? ours.megabytes / ref.megabytes : 0.0;
    state.counters["ref_difference"] = ref.difference;
#endif
}

// The Sturm count's factorisation: L D L^T of K - sigma D, D the diagonal of K, so that
// the count is the eigenvalues of D^-1 K below sigma. Seconds of the factorisation, and
// its negative pivots.
bool OurSturmCount(const TBuildingFrame& frame, bw::TSolverKind kind, double sigma, double& seconds, int& count) {
    bw::TSystemSolver k, d, shifted;
    if (!AssembleStiffness(frame, kind, k) || d.ShareStructure(k) != bw::kSolverOk) return false;
    std::vector<double> diagonal(frame.equationCount, 0.0);
    bw::TMatrix12 member;
    for (const auto& m : frame.members) {
        MemberStiffness(frame, m, member);
        const auto eqs = frame.MemberEquations(m);
        for (int a = 0; a < 12; ++a) {
            if (eqs[a] > 0) diagonal[eqs[a] - 1] += member[a][a];
        }
    }
    for (int e = 1; e <= frame.equationCount; ++e) {
        const int equation[1] = {e};
        if (d.Assemble(equation, std::span<const double>(&diagonal[e - 1], 1)) != bw::kSolverOk) return false;
    }
    if (shifted.CopyFrom(k) != bw::kSolverOk || shifted.AddScaled(d, -sigma) != bw::kSolverOk) return false;
    const auto start = Clock::now();
    if (shifted.Factorise(bw::TPivotCheck::Indefinite) != bw::kSolverOk) return false;
    seconds = Seconds(start);
    count = shifted.NegativePivotCount();
    return true;
}

// The Sturm count's factorisation of the sparse solver against the skyline's (where it is
// not too slow) and against the sparse L L^T of K, all on one thread: sturm_s, count,
// skyline_sturm_s, skyline_count, counts_agree (1 when both counted alike), llt_s and
// sturm_over_llt; sturm_all_s is the sparse count again with the BLAS on every core.
void BuildingSturmCount(benchmark::State& state) {
    const TBuildingFrame frame = bw::bench::MakeBuildingFrame(
        static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    const bool withSkyline = state.range(3) != 0;
    constexpr double kSigma = 1e-3;
    const std::vector<double> loads = bw::bench::BuildingLoadCases(frame);
    const int cores = AllCores();
    double sturm = 0.0, sturmAll = 0.0, skylineSturm = 0.0;
    int count = 0, countAll = 0, skylineCount = -1;
    TOurFigures llt;
    const bw::TSolverKind sparse = bw::TSolverKind::Sparse, skyline = bw::TSolverKind::Skyline;
    for (auto _ : state) {
        if (!OurSturmCount(frame, sparse, kSigma, sturm, count)) state.SkipWithError("sparse Sturm count");
        state.SetIterationTime(sturm);
        if (withSkyline && !OurSturmCount(frame, skyline, kSigma, skylineSturm, skylineCount)) {
            state.SkipWithError("skyline Sturm count");
        }
        if (!OurFactorisation(frame, loads, &sparse, llt)) state.SkipWithError("sparse L L^T");
        bw::SetFactorisationThreads(cores);
        if (!OurSturmCount(frame, sparse, kSigma, sturmAll, countAll)) state.SkipWithError("all threads");
        bw::SetFactorisationThreads(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    state.counters["sturm_all_s"] = sturmAll;
    state.counters["dof"] = frame.equationCount;
    state.counters["sturm_s"] = sturm;
    state.counters["count"] = count;
    state.counters["llt_s"] = llt.factor;
    state.counters["sturm_over_llt"] = llt.factor > 0.0 ? sturm / llt.factor : 0.0;
    if (withSkyline) {
        state.counters["skyline_sturm_s"] = skylineSturm;
        state.counters["skyline_count"] = skylineCount;
        state.counters["counts_agree"] = count == skylineCount ? 1 : 0;
    }
}

// Bays in x, bays in z, storeys, and whether the skyline runs too. Tall: 1,056 / 3,024 /
// 9,984 / 29,700 / 100,224 equations; flat: 101,400 in 4 storeys; cube-like: 101,400 in
// 25 storeys on 25 by 25 bays. The small ones are repeated to steady their times.
BENCHMARK(BuildingFactorisation)->Args({3, 3, 11, 1})->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingFactorisation)->Args({5, 5, 14, 1})->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingFactorisation)->Args({7, 7, 26, 1})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingFactorisation)->Args({10, 9, 45, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingFactorisation)->Args({15, 11, 87, 0})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingFactorisation)->Args({64, 64, 4, 0})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingFactorisation)->Args({25, 25, 25, 0})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BuildingSturmCount)->Args({3, 3, 11, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingSturmCount)->Args({7, 7, 26, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingSturmCount)->Args({10, 9, 45, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingSturmCount)->Args({15, 11, 87, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingSturmCount)->Args({64, 64, 4, 0})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingSturmCount)->Args({25, 25, 25, 0})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
