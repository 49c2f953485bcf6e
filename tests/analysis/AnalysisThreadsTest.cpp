// The analysis on several threads gives the one-thread results bit for bit: displacements,
// reactions, end actions, shapes, maxima and mode frequencies of a frame large enough
// that its members fill several of the workers' batches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AnalysisFixture.h"
#include "analysis/solver/SolverThreads.h"
#include "analysis/solver/SystemSolver.h"

namespace bw {
namespace {

class AnalysisThreads : public test::AnalysisTest {
protected:
    // nx by nz bays of 5 m by 6 m and `storeys` of 3.5 m, bases fixed; a floor load on
    // every beam and wind at the joints of one face, a temperature change on the columns
    // of the first storey; masses at the floors.
    void Building(int nx, int nz, int storeys) {
        const int levels = storeys + 1;
        const auto id = [&](int ix, int iz, int level) { return (ix * (nz + 1) + iz) * levels + level + 1; };
        for (int ix = 0; ix <= nx; ++ix)
            for (int iz = 0; iz <= nz; ++iz)
                for (int level = 0; level < levels; ++level) Joint(5.0 * ix, 3.5 * level, 6.0 * iz);
        const int gravity = AddCase(), wind = AddCase();
        for (int ix = 0; ix <= nx; ++ix) {
            for (int iz = 0; iz <= nz; ++iz) {
                Fix(id(ix, iz, 0));
                for (int level = 1; level < levels; ++level) {
                    const int column = Member(id(ix, iz, level - 1), id(ix, iz, level));
                    if (level == 1) model.LoadCases.Case(gravity).AddThermalLoad(column, 2, 30.0, 10.0, 1.2e-5, 0.3);
                    if (ix > 0) MemberLoad(gravity, Member(id(ix - 1, iz, level), id(ix, iz, level)), 14, 0, 0, -9e3, -9e3);
                    if (iz > 0) MemberLoad(gravity, Member(id(ix, iz - 1, level), id(ix, iz, level)), 14, 0, 0, -7e3, -7e3);
                    if (ix == 0) JointLoad(wind, id(ix, iz, level), 1, 4e3 * level);
                    model.SetJointMasses(id(ix, iz, level), {8e3, 8e3, 8e3, 0, 0, 0});
                }
            }
        }
    }

    struct TResults {
        std::vector<std::vector<float>> displacements, reactions, actions, shapes;
        std::vector<double> maxima;
        std::vector<double> frequencies;
    };

    TResults Analyse(int threads) {
        run = TAnalysisRun{};
        run.showMessages = false;
        run.threads = threads;
        TAnalysisRequest request;
        request.Dynamic = 1;
        request.ModeCount = 6;
        EXPECT_EQ(RunAnalysis(model, sections, store, run, request), AnalysisCode::Ok) << run.message;
        TResults r;
        for (int family : {ResultFamily::Static, ResultFamily::Modes}) {
            for (const TResultSlot& slot : store.Family(family).slots) {
                r.displacements.push_back(slot.displacements);
                r.reactions.push_back(slot.reactions);
                r.actions.push_back(slot.memberActions);
                r.shapes.push_back(slot.memberShapes);
            }
            for (int k = 1; k <= kFamilyMaximaCount; ++k) r.maxima.push_back(store.Maximum(family, k));
            r.maxima.push_back(store.Family(family).largestDisplacement);
            r.maxima.push_back(store.Family(family).largestReactionForce);
        }
        r.frequencies = store.modeFrequencies;
        return r;
    }
};

TEST_F(AnalysisThreads, SeveralThreadsGiveTheOneThreadResultsExactly) {
    // The skyline's factorisation is our own; the BLAS behind the sparse one rounds
    // differently on different numbers of threads.
    const TScopedSolverKind skyline(TSolverKind::Skyline);
    Building(4, 4, 24);  // 1,560 members: two batches of the workers
    const TResults one = Analyse(1);
    ASSERT_EQ(one.actions.size(), 2u + 6u);
    ASSERT_GT(one.maxima[0], 0.0);
    for (int threads : {2, 5}) {
        SCOPED_TRACE(threads);
        const TResults several = Analyse(threads);
        EXPECT_EQ(several.displacements, one.displacements);
        EXPECT_EQ(several.reactions, one.reactions);
        EXPECT_EQ(several.actions, one.actions);
        EXPECT_EQ(several.shapes, one.shapes);
        EXPECT_EQ(several.maxima, one.maxima);
        EXPECT_EQ(several.frequencies, one.frequencies);
    }
}

// The sparse factorisation's BLAS splits its sums by its threads: there the static
// displacements and the frequencies agree to the rounding of the stored values (a mode
// shape's sign and a repeated mode's mix may differ).
TEST_F(AnalysisThreads, TheSparseFactorisationOnSeveralThreadsAgreesToRounding) {
    const TScopedSolverKind sparse(TSolverKind::Sparse);
    Building(4, 4, 24);
    const TResults one = Analyse(1), several = Analyse(4);
    ASSERT_EQ(several.displacements.size(), one.displacements.size());
    for (std::size_t s = 0; s < 2; ++s) {  // the static cases
        float largest = 0.0f;
        for (float u : one.displacements[s]) largest = std::max(largest, std::fabs(u));
        ASSERT_GT(largest, 0.0f);
        for (std::size_t i = 0; i < one.displacements[s].size(); ++i)
            ASSERT_NEAR(several.displacements[s][i], one.displacements[s][i], 1e-5f * largest) << s << " " << i;
    }
    for (std::size_t m = 0; m < one.frequencies.size(); ++m)
        EXPECT_NEAR(several.frequencies[m], one.frequencies[m], 1e-9 * one.frequencies[m]);
}

// Twelve cantilevers side by side, each its own part of the factorisation's tree, analysed
// on the sparse factorisation on four threads: every tip deflects P L^3 / 3EI.
TEST_F(AnalysisThreads, CantileversSideBySideDeflectAsBendingTheoryOnFourThreads) {
    const TScopedSolverKind sparse(TSolverKind::Sparse);
    const int cantilevers = 12, pieces = 30;
    const double P = 5e3;
    const int c = AddCase();
    std::vector<std::pair<int, double>> tips;
    for (int k = 0; k < cantilevers; ++k) {
        const double length = 2.0 + 0.25 * k;
        const int first = model.Joints.Count() + 1;
        for (int i = 0; i <= pieces; ++i) Joint(length * i / pieces, 0.0, 3.0 * k);
        Chain(first, first + pieces);
        Fix(first);
        JointLoad(c, first + pieces, 2, -P);
        tips.emplace_back(first + pieces, length);
    }
    run = TAnalysisRun{};
    run.showMessages = false;
    run.threads = 4;
    ASSERT_EQ(RunAnalysis(model, sections, store, run, TAnalysisRequest{}), AnalysisCode::Ok) << run.message;
    ASSERT_EQ(FactorisationThreads(), 4);
    for (const auto& [tip, L] : tips) {
        SCOPED_TRACE(L);
        EXPECT_TRUE(test::Near(store.Family(ResultFamily::Static).slots[c - 1].displacements[6 * (tip - 1) + 1],
                               -P * L * L * L / (3 * EI())));
    }
}

}  // namespace
}  // namespace bw
