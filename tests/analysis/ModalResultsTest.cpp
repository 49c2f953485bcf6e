// Mode shapes in the results store: what a slot holds, and the family saved with the
// model and read back.
#include <gtest/gtest.h>

#include <cmath>

#include "ModalFixture.h"
#include "core/files/BinaryDataFile.h"
#include "model/file/ModelFile.h"
#include "model/file/ModelFileFormat.h"
#include "model/loads/AnalysisRequest.h"

namespace bw {
namespace {

using test::kYDir;
using test::Near;

class ModalResults : public test::ModalTest {
protected:
    // The results chunk's body routines on a store of this test, as the analysis engine
    // registers them on the program's store.
    void SetUp() override {
        test::ModalTest::SetUp();
        if (const TChunkHandler* before = FindModelFileChunk(Chunk::Results)) previous = *before;
    }
    void RegisterResultsChunk(TResultsStore& target) {
        TChunkHandler handler;
        handler.Write = [&target](TBinaryDataFile& file, int& error, TModelFileSession&) { target.Write(file, error); };
        handler.Read = [&target](TBinaryDataFile& file, int& error, TModelFileSession& session) {
            target.Read(file, error, session.LaterVersion);
        };
        RegisterModelFileChunk(Chunk::Results, handler);
    }
    void TearDown() override {
        RegisterModelFileChunk(Chunk::Results, previous);
        test::ModalTest::TearDown();
    }
    test::TempDir dir;
    TChunkHandler previous;
};

TEST_F(ModalResults, ModeShapesSurviveASaveAndReopen) {
    const double L = 10.0;
    Bar(L, 10, {1, 1, 0, 0, 0, 1});
    AddCase();
    ASSERT_EQ(SolveModes(3), AnalysisCode::Ok);
    const std::string path = dir.File("modes.bwd");
    {
        RegisterResultsChunk(store);
        TAnalysisRequest request;
        TModelFileCompanions companions;
        TModelFileSession session(model, request, companions, SectionLibrary());
        TBinaryDataFile file(path);
        ASSERT_EQ(TModelFileWriter(session).Write(file), 1);
    }
    TFrameModel reopened;
    TResultsStore read;
    {
        RegisterResultsChunk(read);
        TAnalysisRequest request;
        TModelFileCompanions companions;
        TModelFileSession session(reopened, request, companions, SectionLibrary());
        TBinaryDataFile file(path);
        const int readOk = TModelFileReader(session).Read(file, false);
        for (const auto& shown : platform.boxes.Shown()) ADD_FAILURE() << shown.text;
        ASSERT_EQ(readOk, 1);
    }
    ASSERT_EQ(read.IsFamilyPresent(ResultFamily::Modes), 1);
    ASSERT_EQ(read.Family(ResultFamily::Modes).slotCount, 3);
    ASSERT_EQ(read.modeFrequencies.size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        // Frequencies are kept as singles in the file.
        EXPECT_TRUE(Near(read.modeFrequencies[i - 1], Frequency(i), 1e-7));
        const TResultSlot* slot = read.SlotFor({1, 0, i});
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->displacements, ModeSlot(i).displacements);
        EXPECT_EQ(slot->memberActions, ModeSlot(i).memberActions);
        EXPECT_EQ(slot->memberShapes, ModeSlot(i).memberShapes);
    }
    EXPECT_FLOAT_EQ(read.SlotFor({1, 0, 1})->displacements[6 * 10 + kYDir - 1], 1.0f);
    EXPECT_DOUBLE_EQ(read.Family(ResultFamily::Modes).largestDisplacement,
                     store.Family(ResultFamily::Modes).largestDisplacement);
}

}  // namespace
}  // namespace bw
