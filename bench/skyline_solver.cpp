// The skyline solver on regular 3D building frames from about 1,000 to 100,000 equations:
// profile before and after the equation ordering, assembly, factorisation and solution
// times, peak memory, and the factorisation time against a reference sparse Cholesky
// factorisation of the same matrix.
//
// The benchmark's own time is the factorisation; the counters give the rest:
//   dof, profile_in (coefficients in the frame's own numbering), profile (after ordering),
//   assemble_s, factor_s, solve_case_s (per load case, two cases solved together),
//   storage_MB (the solver's arrays), peak_MB (the process's resident peak during
//   assembly, factorisation and solution), residual (largest |K u - f| / largest |f|),
//   ref_factor_s, ref_analyse_s, ref_peak_MB, ratio (factor_s / ref_factor_s),
//   ref_difference (largest difference of the two solutions over the largest displacement),
//   ref_simplicial_s and ratio_simplicial: the reference again in its simplicial form, which
//   needs no BLAS, so that the comparison does not hang on the BLAS the machine has.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/solver/EquationStructure.h"
#include "analysis/solver/SkylineMatrix.h"
#include "bench/support/BuildingFrame.h"
#include "mechanics/element/ElementStiffness.h"

#if BW_HAVE_CHOLMOD
#include <cholmod.h>
#endif

namespace {

using bw::bench::TBuildingFrame;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The resident high-water mark is reset so that each measurement starts from what the
// process holds at that moment.
void ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

double PeakMemoryMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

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
    double analyse = 0.0, factor = 0.0, peakMB = 0.0, difference = 0.0;
};

// The same matrix through CHOLMOD: analyse (its fill-reducing ordering), factorise, and
// the gravity case solved to compare with ours.
TReferenceFigures ReferenceFactorisation(const TBuildingFrame& frame, const std::vector<double>& loads,
                                         const std::vector<double>& ours, bool supernodal) {
    TReferenceFigures out;
    const int n = frame.equationCount;
    cholmod_common cm;
    cholmod_start(&cm);
    cm.supernodal = supernodal ? CHOLMOD_SUPERNODAL : CHOLMOD_SIMPLICIAL;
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
    const auto factorStart = Clock::now();
    cholmod_factorize(a, l, &cm);
    out.factor = Seconds(factorStart);
    out.peakMB = static_cast<double>(cm.memory_usage) / (1024.0 * 1024.0);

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

void SkylineBuildingFrame(benchmark::State& state) {
    const TBuildingFrame frame = bw::bench::MakeBuildingFrame(
        static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    const int n = frame.equationCount;
    const std::vector<double> loads = bw::bench::BuildingLoadCases(frame);
    constexpr int kCases = 2;

    double assemble = 0.0, factor = 0.0, solve = 0.0, peak = 0.0, residual = 0.0;
    double profileIn = 0.0, profile = 0.0, storage = 0.0;
    double refFactor = 0.0, refAnalyse = 0.0, refPeak = 0.0, refDifference = 0.0, refSimplicial = 0.0;
    for (auto _ : state) {
        ResetPeakMemory();
        // The structure and the ordering are part of assembly: they come from the members.
        auto start = Clock::now();
        bw::TEquationStructure structure(n);
        for (const auto& m : frame.members) {
            const auto eqs = frame.MemberEquations(m);
            if (structure.AddElement(eqs) != bw::kSolverOk) state.SkipWithError("structure");
        }
        bw::TSkylineMatrix matrix;
        if (matrix.DefineStructure(structure) != bw::kSolverOk) state.SkipWithError("profile");
        bw::TMatrix12 k;
        std::array<double, 144> flat;
        for (const auto& m : frame.members) {
            MemberStiffness(frame, m, k);
            for (int a = 0; a < 12; ++a) std::copy(k[a].begin(), k[a].end(), flat.begin() + 12 * a);
            const auto eqs = frame.MemberEquations(m);
            if (matrix.Assemble(eqs, flat) != bw::kSolverOk) state.SkipWithError("assemble");
        }
        assemble += Seconds(start);

        start = Clock::now();
        if (matrix.Factorise(bw::TPivotCheck::PositiveDefinite) != bw::kSolverOk) state.SkipWithError("factorise");
        const double factorTime = Seconds(start);
        factor += factorTime;
        state.SetIterationTime(factorTime);

        std::vector<double> u(loads);
        start = Clock::now();
        if (matrix.Solve(u, kCases) != bw::kSolverOk) state.SkipWithError("solve");
        solve += Seconds(start) / kCases;
        peak = std::max(peak, PeakMemoryMB());

        profileIn = static_cast<double>(matrix.CallerProfileSize());
        profile = static_cast<double>(matrix.ProfileSize());
        storage = static_cast<double>(matrix.StorageBytes()) / (1024.0 * 1024.0);
        residual = Residual(frame, u, loads, kCases);
#if BW_HAVE_CHOLMOD
        matrix = bw::TSkylineMatrix();  // our arrays go before the reference runs
        const TReferenceFigures ref = ReferenceFactorisation(frame, loads, u, true);
        refSimplicial += ReferenceFactorisation(frame, loads, u, false).factor;
        refFactor += ref.factor;
        refAnalyse += ref.analyse;
        refPeak = ref.peakMB;
        refDifference = ref.difference;
#endif
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["dof"] = n;
    state.counters["profile_in"] = profileIn;
    state.counters["profile"] = profile;
    state.counters["assemble_s"] = assemble / runs;
    state.counters["factor_s"] = factor / runs;
    state.counters["solve_case_s"] = solve / runs;
    state.counters["storage_MB"] = storage;
    state.counters["peak_MB"] = peak;
    state.counters["residual"] = residual;
#if BW_HAVE_CHOLMOD
    state.counters["ref_analyse_s"] = refAnalyse / runs;
    state.counters["ref_factor_s"] = refFactor / runs;
    state.counters["ref_peak_MB"] = refPeak;
    state.counters["ratio"] = refFactor > 0.0 ? factor / refFactor : 0.0;
    state.counters["ref_difference"] = refDifference;
    state.counters["ref_simplicial_s"] = refSimplicial / runs;
    state.counters["ratio_simplicial"] = refSimplicial > 0.0 ? factor / refSimplicial : 0.0;
#endif
}

// Bays in x, bays in z, storeys: 1,056 / 3,024 / 9,984 / 29,700 / 100,224 equations; the
// small ones are repeated to steady their times.
BENCHMARK(SkylineBuildingFrame)->Args({3, 3, 11})->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SkylineBuildingFrame)->Args({5, 5, 14})->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SkylineBuildingFrame)->Args({7, 7, 26})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SkylineBuildingFrame)->Args({10, 9, 45})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SkylineBuildingFrame)->Args({15, 11, 87})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
