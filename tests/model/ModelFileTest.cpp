// The model file container: header, chunk order and framing, refusals, skipping and round trips.
#include <gtest/gtest.h>

#include "model/file/ModelFile.h"
#include "tests/model/ModelFileSupport.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

constexpr int32_t kEnd = kModelFileTag;

class ModelFile : public ::testing::Test {
protected:
    ModelFile() {
        model.Initialise();
        int number = 0;
        model.LoadCases.AddCase(CaseType::Ordinary, number);
        AddJoints(model, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
        model.AddMember(1, 2);
        model.AddMember(2, 3);
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& r : platform.boxes.Shown()) texts.push_back(r.text);
        return texts;
    }

    Bytes Saved() {
        EXPECT_EQ(WriteModelFile(model, path), 1);
        return FileBytes(path);
    }

    HeadlessPlatform platform;
    TempDir dir;
    std::string path = dir.File("frame.bwd");
    TFrameModel model;
};

TEST_F(ModelFile, APlainModelWritesTheFixedChunkSequenceBehindA400ByteHeader) {
    model.DesignDataOn = 0;
    const Bytes b = Saved();
    EXPECT_EQ(GetLong(b, 0), 6);
    EXPECT_EQ(std::string(b.begin() + 4, b.begin() + 8), "BWRG");
    EXPECT_EQ(GetLong(b, 8), 3) << "file version without design data";
    EXPECT_EQ(GetLong(b, 16), 3);
    EXPECT_EQ(GetLong(b, 20), 2);
    EXPECT_EQ(GetLong(b, 60), 1);
    const auto chunks = WalkChunks(b);
    EXPECT_EQ(ChunkNumbers(chunks), (std::vector<int32_t>{1, 2, 27, 15, 8, 25, 14, 24, kEnd}));
    EXPECT_EQ(chunks[0].name, "Joints");
    EXPECT_EQ(chunks[3].name, "Custom Sections");
    EXPECT_EQ(chunks[0].length, 16 + 3 * 54);
    EXPECT_EQ(chunks[1].length, 16 + 2 * 80);
    const std::vector<int32_t> essential = {1, 1, 0, 1, 1, 1, 0, 0, 1};
    for (std::size_t i = 0; i < chunks.size(); ++i) EXPECT_EQ(chunks[i].essential, essential[i]) << i;
    EXPECT_EQ(chunks.back().length, 0);
    EXPECT_TRUE(chunks.back().name.empty());
}

TEST_F(ModelFile, DesignDataAddTheDesignChunkAndFileVersionFour) {
    model.DesignDataOn = 1;
    const Bytes b = Saved();
    EXPECT_EQ(GetLong(b, 8), 4);
    EXPECT_EQ(ChunkNumbers(WalkChunks(b)), (std::vector<int32_t>{1, 2, 27, 15, 8, 25, 14, 24, 28, kEnd}));
}

TEST_F(ModelFile, OptionalListsAddTheirChunksInTheirPlaces) {
    model.SetJointRestraint(1, Flags({1, 2, 3}));
    model.SetJointSpring(3, 1e5, 2);
    std::array<double, 6> masses{10, 10, 10, 0, 0, 0};
    model.SetJointMasses(2, masses);
    model.DesignDataOn = 0;
    EXPECT_EQ(ChunkNumbers(WalkChunks(Saved())), (std::vector<int32_t>{1, 2, 3, 4, 29, 5, 27, 15, 8, 25, 14, 24, kEnd}));
}

TEST_F(ModelFile, TimeHistoryCasesTravelInTheirChunkAfterTheSettings) {
    int number = 0;
    ASSERT_EQ(model.TimeHistoryCases.AddCase(TimeHistoryKind::Seismic, number), 0);
    model.DesignDataOn = 0;
    EXPECT_EQ(ChunkNumbers(WalkChunks(Saved())), (std::vector<int32_t>{1, 2, 27, 15, 8, 25, 10, 14, 24, kEnd}));
    TFrameModel back;
    ASSERT_EQ(ReadModelFile(back, path), 1);
    ASSERT_EQ(back.TimeHistoryCases.Count(), 1);
    EXPECT_EQ(back.TimeHistoryCases.Case(1).Kind, TimeHistoryKind::Seismic);
}

TEST_F(ModelFile, AModelComesBackAsItWasWritten) {
    model.Joints.At(2).Label = "Knee";
    model.Members.At(1).RollAngle = 0.25;
    model.SetJointRestraint(1, Flags({1, 2, 3, 4, 5, 6}));
    model.SetJointSpring(3, 2e5, 1);
    TLinkGroup group;
    group.Name = "Floor";
    group.JointNumbers.Add(2);
    group.JointNumbers.Add(3);
    group.MasterJoint = 2;
    group.Dof = {1, 1, 0, 0, 0, 1};
    model.LinkGroups.Add(group);
    ASSERT_EQ(WriteModelFile(model, path), 1);

    TFrameModel back;
    back.Initialise();
    ASSERT_EQ(ReadModelFile(back, path), 1);
    ASSERT_EQ(back.Joints.Count(), 3);
    ASSERT_EQ(back.Members.Count(), 2);
    EXPECT_EQ(back.Joints.At(2).Label, "Knee");
    EXPECT_EQ(back.Joints.At(2).Position, (TPoint3D{4, 0, 0}));
    EXPECT_EQ(back.Members.At(1).RollAngle, double(0.25f));
    EXPECT_EQ(Ends(back, 2), (std::array<int32_t, 2>{2, 3}));
    ASSERT_EQ(back.Supports.Count(), 1);
    EXPECT_EQ(back.Supports.At(1).Joint, 1);
    ASSERT_EQ(back.Springs.Count(), 1);
    EXPECT_FLOAT_EQ(back.Springs.At(1).Stiffness, 2e5f);
    ASSERT_EQ(back.LinkGroups.Count(), 1);
    EXPECT_EQ(back.LinkGroups.At(1).Name, "Floor");
    EXPECT_EQ(back.LoadCases.Count(), 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ModelFile, AModelWhoseLastCaseWasDeletedReopens) {
    while (model.LoadCases.Count() > 0) model.LoadCases.DeleteCase(1);
    ASSERT_EQ(WriteModelFile(model, path), 1);
    TFrameModel back;
    back.Initialise();
    ASSERT_EQ(ReadModelFile(back, path), 1);
    EXPECT_EQ(back.Members.Count(), 2);
    EXPECT_EQ(back.LoadCases.Count(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ModelFile, TheLaterSpringChunkReplacesTheEarlierOne) {
    model.SetJointSpring(3, 100.0, 2);
    Bytes b = Saved();
    const auto chunks = WalkChunks(b);
    const TChunkFrame* four = nullptr;
    const TChunkFrame* later = nullptr;
    for (const auto& c : chunks) {
        if (c.number == 4) four = &c;
        if (c.number == 29) later = &c;
    }
    ASSERT_TRUE(four && later);
    EXPECT_TRUE(std::equal(b.begin() + four->bodyStart, b.begin() + four->bodyStart + four->length,
                           b.begin() + later->bodyStart));
    // Chunk 29's spring gets another stiffness: that is the one read.
    Bytes stiffness;
    PutFloat(stiffness, 555.0f);
    std::copy(stiffness.begin(), stiffness.end(), b.begin() + static_cast<std::ptrdiff_t>(later->bodyStart + 16 + 6));
    WriteBytes(path, b);
    TFrameModel back;
    ASSERT_EQ(ReadModelFile(back, path), 1);
    ASSERT_EQ(back.Springs.Count(), 1);
    EXPECT_FLOAT_EQ(back.Springs.At(1).Stiffness, 555.0f);
}

// Chunk 4 keeps the axis alone, so the joint's own axes come back from chunk 29.
TEST_F(ModelFile, ASpringInAJointsOwnAxesComesBackFromTheLaterChunk) {
    model.SetJointSpring(3, 100.0, -2);
    ASSERT_EQ(WriteModelFile(model, path), 1);
    TFrameModel back;
    ASSERT_EQ(ReadModelFile(back, path), 1);
    ASSERT_EQ(back.Springs.Count(), 1);
    EXPECT_EQ(back.Springs.At(1).Direction, -2);
}

struct HeaderCase {
    int32_t format;
    int32_t tag;
    const char* message;
};

class ModelFileHeader : public ModelFile, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(ModelFileHeader, IsRefusedWithItsMessageAndTheTargetUntouched) {
    Bytes b = Saved();
    SetLong(b, 0, GetParam().format);
    SetLong(b, 4, GetParam().tag);
    WriteBytes(path, b);
    EXPECT_EQ(ReadModelFile(model, path), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{GetParam().message}));
    EXPECT_EQ(model.Joints.Count(), 3) << "nothing was cleared";
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ModelFileHeader,
    ::testing::Values(HeaderCase{3, 0x12345678, "This is an older format file and can not be read on a Windows system"},
                      HeaderCase{6, 0x12345678, "This is not a Braceworks file"},
                      HeaderCase{0, kModelFileTag, "This is not a Braceworks file"},
                      HeaderCase{7, kModelFileTag, "This is an newer format file and can not be read"}));

TEST_F(ModelFile, MoreThanFiftyStaticCasesAreRefusedAfterTheTargetWasCleared) {
    Bytes b = Saved();
    SetLong(b, 60, 51);
    WriteBytes(path, b);
    EXPECT_EQ(ReadModelFile(model, path), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"This frame is too large for this version of Braceworks"}));
    EXPECT_EQ(model.Joints.Count(), 0);
}

// Inserts a chunk before the end chunk.
Bytes WithChunkBeforeEnd(Bytes b, int32_t number, int32_t essential, const std::string& name, const Bytes& body) {
    Bytes chunk;
    PutLong(chunk, number);
    PutLong(chunk, static_cast<int32_t>(body.size()));
    PutLong(chunk, essential);
    PutText(chunk, name, 32);
    PutLong(chunk, 0);
    PutLong(chunk, 0);
    chunk.insert(chunk.end(), body.begin(), body.end());
    b.insert(b.end() - kChunkFrameBytes, chunk.begin(), chunk.end());
    return b;
}

TEST_F(ModelFile, AnUnknownChunkIsReportedOnceAndSkipped) {
    WriteBytes(path, WithChunkBeforeEnd(Saved(), 40, 1, "Mystery", Bytes(13, 0xAB)));
    TFrameModel back;
    EXPECT_EQ(ReadModelFile(back, path), 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Unable to read Mystery"}));
    EXPECT_EQ(back.Members.Count(), 2);
}

TEST_F(ModelFile, AKnownChunkWhoseReaderIsNotHereIsSkippedOnlyWhenItHoldsSomething) {
    Bytes b = WithChunkBeforeEnd(Saved(), 9, 1, "Dynamic Load Cases", Bytes(8, 0));
    WriteBytes(path, b);
    TFrameModel back;
    EXPECT_EQ(ReadModelFile(back, path), 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Unable to read Dynamic Load Cases"}));
    // The empty chunks 27 and 24 of our own files say nothing.
    platform.boxes.Clear();
    EXPECT_EQ(ReadModelFile(back, dir.File("frame.bwd")), 1);
}

TEST_F(ModelFile, AnEmptyBodyIsNotHandedToAReaderRegisteredSinceTheSave) {
    const Bytes b = Saved();  // no results writer: chunk 24 is empty
    int calls = 0;
    TChunkHandler reader;
    reader.Read = [&calls](TBinaryDataFile&, int&, TModelFileSession& s) {
        ++calls;
        s.LaterVersion = true;  // what a reader would say of the next chunk's bytes
    };
    RegisterModelFileChunk(Chunk::Results, reader);
    TFrameModel back;
    EXPECT_EQ(ReadModelFile(back, path), 1);
    RegisterModelFileChunk(Chunk::Results, {});
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(back.Members.Count(), 2);
}

TEST_F(ModelFile, AMergingReadSkipsTheChunksAMergeDoesNotTake) {
    Bytes b = Saved();
    for (const auto& c : WalkChunks(b))
        if (c.number == Chunk::AnalysisSettings) SetLong(b, c.bodyStart, 9);  // a case count the model lacks
    WriteBytes(path, b);
    TFrameModel back;
    EXPECT_EQ(ReadModelFile(back, path, true), 1) << "chunk 25 is not read when merging";
    EXPECT_EQ(back.Members.Count(), 2);
    EXPECT_EQ(ReadModelFile(back, path, false), 0) << "but an essential chunk a normal read fails on";
    for (int32_t n : {14, 17, 18, 22, 23, 24, 25}) EXPECT_FALSE(MergeReadsChunk(n)) << n;
    for (int32_t n : {1, 2, 6, 8, 10, 12, 15, 21, 26, 30, kEnd}) EXPECT_TRUE(MergeReadsChunk(n)) << n;
}

TEST_F(ModelFile, AnOptionalChunkThatCannotBeReadIsSkippedAndReadingGoesOn) {
    TLinkGroup group;
    group.JointNumbers.Add(1);
    group.JointNumbers.Add(2);
    model.LinkGroups.Add(group);
    Bytes b = Saved();
    for (const auto& c : WalkChunks(b))
        if (c.number == Chunk::LinkedJoints) SetLong(b, c.bodyStart + 48 + 38, 1000);  // a joint count far too big
    WriteBytes(path, b);
    TFrameModel back;
    EXPECT_EQ(ReadModelFile(back, path), 1);
    EXPECT_EQ(back.LinkGroups.Count(), 0);
    EXPECT_EQ(back.LoadCases.Count(), 1) << "the chunks after it were read";
}

TEST_F(ModelFile, ABodyLongerThanItsReaderTakesIsSteppedOverToTheNextChunk) {
    Bytes b = Saved();
    const auto chunks = WalkChunks(b);
    // Joints written by a later program with eight more bytes at the end of the body.
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(chunks[0].bodyStart + chunks[0].length), 8, 0x5A);
    SetLong(b, chunks[0].bodyStart - kChunkFrameBytes + 4, chunks[0].length + 8);
    WriteBytes(path, b);
    TFrameModel back;
    ASSERT_EQ(ReadModelFile(back, path), 1);
    EXPECT_EQ(back.Joints.Count(), 3);
    EXPECT_EQ(back.Members.Count(), 2);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ModelFile, ASaveThatFailsHalfWayLeavesTheOldFileAsItWas) {
    const Bytes before = Saved();
    TChunkHandler failing;
    failing.Write = [](TBinaryDataFile&, int& error, TModelFileSession&) { error = FileError::DiskFull; };
    RegisterModelFileChunk(Chunk::DesignMembers, failing);
    model.AddJoint({9, 9, 9});
    EXPECT_EQ(WriteModelFile(model, path), 0);
    RegisterModelFileChunk(Chunk::DesignMembers, {});
    EXPECT_EQ(FileBytes(path), before);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Not enough disk space"), std::string::npos);
    // A registered writer fills its chunk's body, and the file stays walkable.
    TChunkHandler writer;
    writer.Write = [](TBinaryDataFile& file, int&, TModelFileSession&) { file.WriteLong(int32_t{77}); };
    RegisterModelFileChunk(Chunk::DesignMembers, writer);
    const Bytes after = Saved();
    RegisterModelFileChunk(Chunk::DesignMembers, {});
    const auto chunks = WalkChunks(after);
    ASSERT_EQ(chunks[2].number, Chunk::DesignMembers);
    EXPECT_EQ(chunks[2].length, 4);
    EXPECT_EQ(GetLong(after, chunks[2].bodyStart), 77);
}

TEST_F(ModelFile, RecordsNamingJointsTheFileDoesNotHoldRefuseTheFile) {
    Bytes b = Saved();
    const auto chunks = WalkChunks(b);
    SetLong(b, chunks[1].bodyStart + 16 + 8, 99);  // member 1, end 2
    WriteBytes(path, b);
    TFrameModel back;
    EXPECT_EQ(ReadModelFile(back, path), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("is damaged"), std::string::npos);
    EXPECT_EQ(back.Members.Count(), 0);
}

TEST_F(ModelFile, DamagedLengthsAndShortFilesStopTheRead) {
    const Bytes good = Saved();
    const auto chunks = WalkChunks(good);
    Bytes tooLong = good;
    SetLong(tooLong, chunks[2].bodyStart - kChunkFrameBytes + 4, 1 << 30);
    Bytes negative = good;
    SetLong(negative, chunks[0].bodyStart - kChunkFrameBytes + 4, -100);
    Bytes shortFile(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(chunks[1].bodyStart + 20));
    Bytes noEnd(good.begin(), good.end() - kChunkFrameBytes);
    Bytes hugeHeader = good;
    SetLong(hugeHeader, 16, 0x7FFFFFFF);
    for (const Bytes* b : {&tooLong, &negative, &shortFile, &noEnd, &hugeHeader}) {
        WriteBytes(path, *b);
        TFrameModel back;
        EXPECT_EQ(ReadModelFile(back, path), 0);
        EXPECT_EQ(back.Joints.Count(), 0);
    }
}

class CountingCompanions : public TModelFileCompanions {
public:
    void DiscardResults() override { ++discards; }
    int discards = 0;
};

TEST_F(ModelFile, AFileOfVersionOneUpdatesTheOldPlaneLoadKindsAndDropsTheResults) {
    TSectionLibrary sections;
    model.Members.At(1).RollAngle = 3.14159265358979;
    int number = 0;
    TLoadCase& lc = model.LoadCases.Case(1);
    ASSERT_EQ(lc.NewThermalLoad(number), 0);
    lc.ThermalLoads.At(number).Member = 1;
    lc.ThermalLoads.At(number).Axis = 2;
    lc.ThermalLoads.At(number).TopTemp = 30.0;
    lc.ThermalLoads.At(number).BottomTemp = 10.0;
    lc.ThermalLoads.At(number).Depth = 0.2;
    Bytes b = Saved();
    auto read = [&](int version, TFrameModel& back, CountingCompanions& companions) {
        SetLong(b, 8, version);
        WriteBytes(path, b);
        TAnalysisRequest request;
        TModelFileSession session(back, request, companions, sections);
        TModelFileReader reader(session);
        TBinaryDataFile file(path);
        return reader.Read(file, false);
    };
    TFrameModel current, old;
    CountingCompanions currentCompanions, oldCompanions;
    ASSERT_EQ(read(3, current, currentCompanions), 1);
    ASSERT_EQ(read(1, old, oldCompanions), 1);
    const TThermalLoad& now = current.LoadCases.Case(1).ThermalLoads.At(1);
    const TThermalLoad& then = old.LoadCases.Case(1).ThermalLoads.At(1);
    EXPECT_TRUE(now.Axis != then.Axis || now.TopTemp != then.TopTemp) << "the old kind was converted";
    EXPECT_EQ(currentCompanions.discards, 0);
    EXPECT_EQ(oldCompanions.discards, 1);
}

}  // namespace
}  // namespace bw
