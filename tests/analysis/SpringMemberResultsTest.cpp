// Spring-member actions in the results store: recovered by the analysis, read along the
// spring, saved with the model and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AnalysisFixture.h"
#include "results/ResultQueries.h"
#include "core/files/BinaryDataFile.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/file/ModelFile.h"
#include "model/file/ModelFileFormat.h"
#include "model/loads/AnalysisRequest.h"

namespace bw {
namespace {

using test::Near;

// A cantilever along x whose tip rests on a spring member down to a fixed joint: the
// spring (axis x' = -Y, z' = Z) has an axial stiffness k and a rotational one kr about z'.
// With a = EI / L^3 the tip's (v, theta) solve
//   [12a + k, -6aL; -6aL, 4aL^2 + kr] (v, theta) = (-P, 0),
// and the spring carries k (-v) along its axis (compression) and kr theta about z'.
class SpringMemberResults : public test::AnalysisTest {
protected:
    void SetUp() override {
        test::AnalysisTest::SetUp();
        TSection& section = sections.GetGroup(1).Section(1);
        section.SetField(kPropIy, Property(kPropIx));
        Joint(0, 0, 0);
        Joint(L, 0, 0);
        Joint(L, -1, 0);
        Member(1, 2);
        Fix(1);
        Fix(3);
        EXPECT_TRUE(model.AddSpringMember(2, 3));
        model.SpringMembers.At(1).Stiffnesses = {k, 0, 0, 0, 0, kr};
        JointLoad(AddCase(), 2, 2, -P);

        const double a = EI() / (L * L * L);
        const double k11 = 12 * a + k, k12 = -6 * a * L, k22 = 4 * a * L * L + kr, det = k11 * k22 - k12 * k12;
        v = -P * k22 / det;
        theta = k12 * P / det;
    }
    // The end actions the spring must carry, in its own axes.
    std::vector<float> Expected() const {
        std::vector<float> f(12, 0.0f);
        f[0] = static_cast<float>(-k * v);
        f[5] = static_cast<float>(kr * theta);
        f[6] = -f[0];
        f[11] = -f[5];
        return f;
    }
    static constexpr double L = 4.0, P = 20e3, k = 2e6, kr = 5e5;
    double v = 0.0, theta = 0.0;
    test::TempDir dir;
};

TEST_F(SpringMemberResults, StoredActionsAreTheSpringForcesAndReadAlongTheSpring) {
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    // The frame itself is right: the tip's deflection and rotation of the closed form.
    EXPECT_TRUE(Near(Displacement(1, 2, 2), v, 1e-5));
    EXPECT_TRUE(Near(Displacement(1, 2, 6), theta, 1e-5));
    const std::vector<float>& stored = Slot(1).springMemberActions;
    ASSERT_EQ(stored.size(), 12u);
    const std::vector<float> expected = Expected();
    ASSERT_GT(expected[0], 0.0f);  // the spring holds the tip up: compression
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(stored[i], expected[i], 1e-5 * std::fabs(expected[0]) + 1e-5 * std::fabs(expected[5])) << i + 1;

    // Along the spring: its end 1 action at every station, for the action kinds only.
    const std::vector<double> stations = {0.0, 0.25, 1.0};
    struct Row {
        int kind;
        float value;
    } rows[] = {{ResultKind::AxialForce, stored[0]},
                {ResultKind::Compression, stored[0]},
                {ResultKind::ShearY, stored[1]},
                {ResultKind::MomentZ, stored[5]}};
    for (const Row& row : rows) {
        std::vector<double> out;
        ASSERT_TRUE(SpringMemberValuesAlong(store, {0, 0, 1}, 1, row.kind, stations, out)) << row.kind;
        EXPECT_EQ(out, std::vector<double>(3, row.value)) << row.kind;
    }
    std::vector<double> untouched = {7.0};
    EXPECT_FALSE(SpringMemberValuesAlong(store, {0, 0, 1}, 1, ResultKind::DisplacementX, stations, untouched));
    EXPECT_FALSE(SpringMemberValuesAlong(store, {0, 0, 1}, 2, ResultKind::AxialForce, stations, untouched));
    EXPECT_FALSE(SpringMemberValuesAlong(store, {0, 0, 2}, 1, ResultKind::AxialForce, stations, untouched));
    EXPECT_EQ(untouched, std::vector<double>{7.0});
}

TEST_F(SpringMemberResults, SavedWithTheModelTheyComeBack) {
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    TChunkHandler previous;
    if (const TChunkHandler* before = FindModelFileChunk(Chunk::Results)) previous = *before;
    TResultsStore read;
    TResultsStore* target = &store;
    TChunkHandler handler;
    handler.Write = [&](TBinaryDataFile& file, int& error, TModelFileSession&) { target->Write(file, error); };
    handler.Read = [&](TBinaryDataFile& file, int& error, TModelFileSession& s) {
        target->Read(file, error, s.LaterVersion);
    };
    RegisterModelFileChunk(Chunk::Results, handler);
    const std::string path = dir.File("spring.bwd");
    TFrameModel reopened;
    int written = 0, opened = 0;
    {
        TAnalysisRequest request;
        TModelFileCompanions companions;
        TModelFileSession session(model, request, companions, sections);
        TBinaryDataFile file(path);
        written = TModelFileWriter(session).Write(file);
    }
    target = &read;
    {
        TAnalysisRequest request;
        TModelFileCompanions companions;
        TModelFileSession session(reopened, request, companions, sections);
        TBinaryDataFile file(path);
        opened = TModelFileReader(session).Read(file, false);
    }
    RegisterModelFileChunk(Chunk::Results, previous);
    ASSERT_EQ(written, 1);
    for (const auto& shown : platform.boxes.Shown()) ADD_FAILURE() << shown.text;
    ASSERT_EQ(opened, 1);
    ASSERT_EQ(read.IsFamilyPresent(ResultFamily::Static), 1);
    EXPECT_EQ(read.SpringMemberCount(), 1);
    EXPECT_EQ(read.SlotFor({0, 0, 1})->springMemberActions, Slot(1).springMemberActions);
    EXPECT_EQ(read.SlotFor({0, 0, 1})->memberActions, Slot(1).memberActions);
}

}  // namespace
}  // namespace bw
