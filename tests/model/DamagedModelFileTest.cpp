// Damaged and hostile model files, kept in data/ (see its README): each is refused with
// its message before anything uses what it holds. A model whose coordinates the file
// cannot hold is not saved.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/file/ModelFile.h"
#include "model/steps/StepManager.h"
#include "tests/model/ModelFileSupport.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

// Patches single words of saved model files, or takes files damaged beforehand from the test data
// directory, and reads them into the fixture's model through the chunk reader. A counting handler
// takes the place of the results reader, so a test can tell whether a refusal came before the
// results. Offsets are asserted against a known value before a word there is changed. The handlers
// live in a registry outside the fixture, so set-up and tear-down have to stay paired. The last
// test turns to the writer, which must refuse a model and leave the old file as it was.
Bytes Fixture(const std::string& name) { return FileBytes(std::string(BW_TEST_DATA_DIR) + "/" + name); }

std::string Damaged(const std::string& path) { return "The file '" + path + "' is damaged and can not be read"; }

// On a miss the failure is recorded but the test runs on with offset 0, the start of the file;
// callers therefore assert the word they expect before patching it. If a number occurs twice, the
// first chunk is taken.
std::size_t BodyOf(const Bytes& b, int number) {
    for (const TChunkFrame& c : WalkChunks(b))
        if (c.number == number) return c.bodyStart;
    ADD_FAILURE() << "no chunk " << number;
    return 0;
}

class DamagedModelFile : public ::testing::Test {
protected:
    // A results reader, as the analysis registers one; it counts the bodies handed to it.
    void SetUp() override {
        // The handler is copied, as its place in the registry is about to be written over. With
        // none registered, previous stays a default handler, and TearDown registers that.
        if (const TChunkHandler* before = FindModelFileChunk(Chunk::Results)) previous = *before;
        TChunkHandler results;
        // The lambda holds the fixture's address, so it has to leave the registry before the
        // fixture is destroyed. It takes no bytes from the file.
        results.Read = [this](TBinaryDataFile&, int&, TModelFileSession&) { ++resultsRead; };
        RegisterModelFileChunk(Chunk::Results, results);
        RegisterStepChunks();
    }
    void TearDown() override {
        RegisterModelFileChunk(Chunk::Results, previous);
        // The step handlers become empty ones, whatever was registered before SetUp; only the
        // results handler is put back.
        RegisterModelFileChunk(Chunk::StepState, {});
        RegisterModelFileChunk(Chunk::StepItems, {});
    }

    // Read into a model of the steps' own, as the program reads a file.
    int Read(const Bytes& bytes) {
        WriteBytes(path, bytes);
        // Boxes, count and model start afresh on each call, so a table of cases can call this
        // repeatedly: a refused row that follows an accepted one still has to show zero counts.
        platform.boxes.Clear();
        resultsRead = 0;
        model.Initialise();
        TAnalysisRequest request;
        TStepCompanions companions;
        TModelFileSession session(model, request, companions, sections);
        TBinaryDataFile file(path);
        return TModelFileReader(session).Read(file, false);
    }

    HeadlessPlatform platform;
    TempDir dir;
    // dir has to be declared before path, since members are initialised in the order of their
    // declaration.
    std::string path = dir.File("damaged.bwd");
    TSectionLibrary sections;
    TFrameModel model;
    TChunkHandler previous;
    int resultsRead = 0;
};

TEST_F(DamagedModelFile, EndJointNumbersOutsideTheModelRefuseItBeforeTheResultsAreRead) {
    // The fixtures hold member 1's end 2 as 1e8, one saved before the analysis and one after
    // (both with a results body, as every saved model has); their three joints end members
    // 1-2, 2-3 and the spring member 1-3. The last but one row puts the file right.
    struct Case {
        // With three joints, 4 is the first number too high and 0 the first too low. A refused row
        // has one wrong end, so members and spring members are shown to be checked separately.
        int32_t memberEnd, springEnd;
        bool refused;
    } cases[] = {{100000000, 3, true}, {4, 3, true},         {-5, 3, true}, {0, 3, true},
                 {2, 100000000, true}, {2, 4, true},         {2, -5, true}, {2, 0, true},
                 {2, 3, false},        {100000000, 3, true}};
    for (const char* name : {"member-end-1e8.bwd", "member-end-1e8-results.bwd"}) {
        Bytes b = Fixture(name);
        // The first item starts 16 bytes into the body. The second end joint lies 8 bytes into a
        // member and 18 bytes into a spring member.
        const std::size_t memberEnd = BodyOf(b, Chunk::Members) + 16 + 8;
        const std::size_t springEnd = BodyOf(b, Chunk::SpringMembers) + 16 + 18;
        ASSERT_EQ(GetLong(b, memberEnd), 100000000) << name;
        ASSERT_EQ(GetLong(b, springEnd), 3) << name;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << name << ": member end " << c.memberEnd << ", spring member end "
                                              << c.springEnd);
            // Both words are set for each row, because b still carries the damage of the row
            // before.
            SetLong(b, memberEnd, c.memberEnd);
            SetLong(b, springEnd, c.springEnd);
            if (c.refused) {
                EXPECT_EQ(Read(b), 0);
                EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{Damaged(path)});
                // Zero shows that the end joints are checked before the results body is handed
                // over, not once the whole file is in.
                EXPECT_EQ(resultsRead, 0);
                EXPECT_EQ(model.Members.Count(), 0);
            } else {
                EXPECT_EQ(Read(b), 1);
                EXPECT_TRUE(platform.ShownTexts().empty());
                EXPECT_EQ(resultsRead, 1);
                EXPECT_EQ(model.SpringMembers.Count(), 1);
            }
        }
    }
}

TEST_F(DamagedModelFile, AStepCountTheFileCannotHoldIsRefused) {
    const Bytes b = Fixture("steps-2147483647.bwd");
    // The offset counts from the start of the file. The assert makes sure the huge count is there,
    // as a refusal for some other reason would look the same.
    ASSERT_EQ(GetLong(b, 136), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Read(b), 0);
    EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{Damaged(path)});
    EXPECT_EQ(model.Joints.Count(), 0);
}

TEST_F(DamagedModelFile, NumbersThatAreNotFiniteAreRefusedNamingTheirItemAndField) {
    // The limits are those of a 4-byte float, whose largest value 3.4028235e38 is printed with six
    // significant digits.
    const std::string range = " must be a number from -3.40282e+038 to 3.40282e+038 (in SI units).";
    struct Case {
        const char* fixture;
        std::string named;
    } cases[] = {
        {"joint-x-nan.bwd", "The x coordinate of joint 2"},
        {"joint-y-infinite.bwd", "The y coordinate of joint 3"},
        {"load-magnitude-nan.bwd", "The first magnitude of member load 1 of load case 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_EQ(Read(Fixture(c.fixture)), 0);
        EXPECT_EQ(platform.ShownTexts(),
                  std::vector<std::string>{"The file '" + path + "' can not be read:\n" + c.named + range});
        EXPECT_EQ(model.Joints.Count(), 0);
    }
}

TEST_F(DamagedModelFile, SupportsOfJointsOutsideTheModelOrMoreThanTheirChunkHoldsAreRefused) {
    TFrameModel saved;
    saved.Initialise();
    AddJoints(saved, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
    saved.AddMember(1, 2);
    TJointSupport support;
    support.Joint = 3;
    support.Directions = {1, 1, 1, 0, 0, 0};
    ASSERT_TRUE(saved.Supports.Add(support));
    ASSERT_EQ(WriteModelFile(saved, path), 1);
    const Bytes good = FileBytes(path);
    const std::size_t body = BodyOf(good, Chunk::Supports);
    // The count lies 4 bytes into the body, the first support's joint number 16 bytes into it: one
    // support, on joint 3.
    ASSERT_EQ(GetLong(good, body + 4), 1);
    ASSERT_EQ(GetLong(good, body + 16), 3);
    struct Case {
        std::size_t at;
        int32_t value;
        bool refused;
    } cases[] = {{body + 16, 0, true},  {body + 16, 4, true},         {body + 16, -1, true},
                 {body + 16, 100000000, true}, {body + 4, 2, true}, {body + 4, -1, true},
                 {body + 4, 0x7FFFFFFF, true}, {body + 16, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "word at " << c.at << " = " << c.value);
        // A fresh copy for each row leaves a single word changed; a count of 2, for instance,
        // meets a chunk that holds one support.
        Bytes b = good;
        SetLong(b, c.at, c.value);
        if (c.refused) {
            EXPECT_EQ(Read(b), 0);
            EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{Damaged(path)});
            EXPECT_EQ(model.Supports.Count(), 0);
            EXPECT_EQ(model.Joints.Count(), 0);
        } else {
            EXPECT_EQ(Read(b), 1);
            EXPECT_TRUE(platform.ShownTexts().empty());
            ASSERT_EQ(model.Supports.Count(), 1);
            EXPECT_EQ(model.Supports.At(1).Joint, 1);
        }
    }
}

TEST_F(DamagedModelFile, ACoordinateNoSingleCanHoldIsNotSavedAndTheOldFileStays) {
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}});
    model.AddMember(1, 2);
    // A good file has to exist first, so that the failed saves have something they could spoil.
    ASSERT_EQ(WriteModelFile(model, path), 1);
    const Bytes before = FileBytes(path);
    const double big = 1e39, nan = std::numeric_limits<double>::quiet_NaN();
    for (const TPoint3D& p : {TPoint3D{big, 0, 0}, TPoint3D{0, -big, 0}, TPoint3D{0, 0, nan},
                              TPoint3D{std::numeric_limits<double>::infinity(), 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << p.x << " " << p.y << " " << p.z);
        platform.boxes.Clear();
        model.Joints.At(2).Position = p;
        EXPECT_EQ(WriteModelFile(model, path), 0);
        // Each point has one coordinate that is not zero, and the message must name it: {0, -1e39,
        // 0} gives y, while {0, 0, nan} falls through to z.
        const char* axis = p.x != 0 ? "x" : p.y != 0 ? "y" : "z";
        EXPECT_EQ(platform.ShownTexts(),
                  std::vector<std::string>{std::string("The ") + axis +
                                           " coordinate of joint 2 must be a number from -3.40282e+038 to "
                                           "3.40282e+038 (in SI units). The model was not saved."});
        EXPECT_EQ(FileBytes(path), before);
    }
    // The largest single itself is kept.
    const double largest = std::numeric_limits<float>::max();
    // This replaces the infinity the last row left in joint 2. A float converts to double exactly,
    // so the values can be compared for equality after the round trip.
    model.Joints.At(2).Position = {-largest, largest, 0};
    platform.boxes.Clear();
    ASSERT_EQ(WriteModelFile(model, path), 1);
    TFrameModel back;
    ASSERT_EQ(ReadModelFile(back, path), 1);
    EXPECT_EQ(back.Joints.At(2).Position, (TPoint3D{-largest, largest, 0}));
}

}  // namespace
}  // namespace bw
