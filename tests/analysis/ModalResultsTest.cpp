// Mode shapes in the results store: what a slot holds, and the family saved with the
// model and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ModalFixture.h"
#include "results/ModeShapeCount.h"
#include "model/loads/ModeShapeName.h"
#include "results/ResultMaxima.h"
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
        if (const TChunkHandler* before = FindModelFileChunk(Chunk::DynamicCases)) previousCases = *before;
        RegisterDynamicCaseChunk();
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
        RegisterModelFileChunk(Chunk::DynamicCases, previousCases);
        test::ModalTest::TearDown();
    }
    test::TempDir dir;
    TChunkHandler previous, previousCases;
};

TEST_F(ModalResults, ModeShapesSurviveASaveAndReopen) {
    const double L = 10.0;
    Bar(L, 10, {1, 1, 0, 0, 0, 1});
    AddCase();
    ASSERT_EQ(SolveModes(3), AnalysisCode::Ok);
    model.DynamicCaseCount = 3;  // as the Analyse run sets it, with the maxima
    ASSERT_EQ(Findmaxdisps(model, sections, store, ResultFamily::Modes), 0);
    ASSERT_GT(store.Family(ResultFamily::Modes).largestDisplacement, 0.0);
    const std::string path = dir.File("modes.bwd");
    {
        RegisterResultsChunk(store);
        TAnalysisRequest request;
        TModelFileCompanions companions;
        TModelFileSession session(model, request, companions, sections);
        TBinaryDataFile file(path);
        ASSERT_EQ(TModelFileWriter(session).Write(file), 1);
    }
    TFrameModel reopened;
    TResultsStore read;
    {
        RegisterResultsChunk(read);
        TAnalysisRequest request;
        TModelFileCompanions companions;
        TModelFileSession session(reopened, request, companions, sections);
        TBinaryDataFile file(path);
        const int readOk = TModelFileReader(session).Read(file, false);
        for (const auto& shown : platform.boxes.Shown()) ADD_FAILURE() << shown.text;
        ASSERT_EQ(readOk, 1);
    }
    ASSERT_EQ(read.IsFamilyPresent(ResultFamily::Modes), 1);
    ASSERT_EQ(read.Family(ResultFamily::Modes).slotCount, 3);
    EXPECT_EQ(reopened.DynamicCaseCount, 3);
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

// A mode shape has no member loads: along a member it is the cubic through the end
// displacements and rotations alone, and the maxima record's deflection is the largest
// value of that cubic, worked here by hand from the end values.
TEST_F(ModalResults, TheDeflectionAlongAModesMembersIsTheCubicOfTheirEndValues) {
    const double L = 8.0;
    struct Case {
        const char* frame;
        bool fixedEnd;          // joint 1 fixed, else only turning about z like joint 2
        TSixFlags free;         // at joint 2 (and joint 1 unless fixed)
        double joints;          // the mode's largest joint translation
        double alongMember;     // the cubic's largest value
    } cases[] = {
        // Nothing translates, so the ends turn by +-1 (the largest rotation); the cubic with
        // slopes 1 and -1 lies L/4 off the chord at mid-span.
        {"beam pinned at both ends", false, {0, 0, 0, 0, 0, 1}, 0.0, L / 4},
        // The tip moves 1 and turns less than 3/L: the cubic rises all the way to the tip.
        {"cantilever", true, {0, 1, 0, 0, 0, 1}, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        model.Initialise();
        store.FreeFamily(ResultFamily::All);
        Bar(L, 1, c.free, c.fixedEnd);
        AddCase();
        ASSERT_EQ(SolveModes(1), AnalysisCode::Ok);
        model.DynamicCaseCount = 1;
        ASSERT_EQ(Findmaxdisps(model, sections, store, ResultFamily::Modes), 0);
        EXPECT_NEAR(store.Family(ResultFamily::Modes).largestDisplacement, c.joints, 1e-6);
        if (!c.fixedEnd) {
            EXPECT_NEAR(std::fabs(ModeDisplacement(1, 1, 6)), 1.0, 1e-6);
            EXPECT_NEAR(ModeDisplacement(1, 2, 6), -ModeDisplacement(1, 1, 6), 1e-6) << "the symmetric mode";
        } else {
            EXPECT_LT(std::fabs(ModeDisplacement(1, 2, 6)) * L, 3.0);
        }
        EXPECT_NEAR(store.Maximum(ResultFamily::Modes, 3), c.alongMember, 1e-6 * L);
    }
}

// Chunk 9: the count and a name per mode; a count out of range reads as none, with
// nothing more read, and names are not compared with anything.
TEST(DynamicCaseNames, CountAndNamesOfTheModeShapes) {
    test::HeadlessPlatform platform;
    test::TempDir dir;
    const std::string path = dir.File("cases.bin");
    struct Case {
        int32_t count;
        const char* firstName;
        int expected;
    } cases[] = {{3, "Mode Shape 1", 3}, {0, nullptr, 0}, {2, "Something else", 2}, {60, nullptr, 0}, {-1, nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        {
            TBinaryDataFile file(path);
            ASSERT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
            int error = 0;
            if (c.firstName && std::string(c.firstName) == "Mode Shape 1") {
                WriteDynamicCaseNames(c.count, file, error);
            } else {
                file.WriteLong(1);
                file.WriteLong(c.count);
                for (int k = 1; k <= std::clamp(c.count, 0, 50); ++k) file.WriteText32(c.firstName ? c.firstName : "");
            }
            file.WriteLong(12345);  // what follows the body
            EXPECT_EQ(error, 0);
            EXPECT_EQ(file.Close(0), 0);
        }
        TBinaryDataFile file(path);
        ASSERT_TRUE(file.Open(TFileOpenRequest::ForReading()));
        if (c.count == 3) {
            // The names as written: "Mode Shape k" in fixed 32-byte fields.
            int32_t version = 0, n = 0;
            std::string name;
            file.ReadLong(version);
            file.ReadLong(n);
            EXPECT_EQ(version, 1);
            for (int k = 1; k <= 3; ++k) {
                file.ReadText32(name);
                EXPECT_EQ(name, GetModeShapeName(k));
            }
            EXPECT_EQ(GetModeShapeName(2), "Mode Shape 2");
            file.Seek(1, 0);
        }
        int count = 7, error = 0;
        ReadDynamicCaseNames(count, file, error);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(count, c.expected);
        if (c.expected > 0 || c.count == 0) {
            int32_t after = 0;
            file.ReadLong(after);
            EXPECT_EQ(after, 12345);
        }
    }
    // A count the body cannot hold is an error, the count untouched.
    {
        TBinaryDataFile file(path);
        ASSERT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
        file.WriteLong(1);
        file.WriteLong(5);
        file.WriteText32("Mode Shape 1");
        EXPECT_EQ(file.Close(0), 0);
    }
    TBinaryDataFile file(path);
    ASSERT_TRUE(file.Open(TFileOpenRequest::ForReading()));
    int count = 7, error = 0;
    ReadDynamicCaseNames(count, file, error);
    EXPECT_NE(error, 0);
    EXPECT_EQ(count, 7);
}

}  // namespace
}  // namespace bw
