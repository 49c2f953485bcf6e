// The time-history results file: what is written is read back, it survives the model's
// close and reopen through its chunk, discarding deletes it, and a damaged file is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "results/ResultsFile.h"
#include "results/TimeHistoryResults.h"
#include "tests/support/TestSupport.h"

namespace bw::test {
namespace {

constexpr int kJoints = 3, kMembers = 2;

// A slot whose every value tells its increment and position apart.
TResultSlot MadeSlot(int increment) {
    TResultSlot s;
    auto fill = [&](std::vector<float>& v, std::size_t n, float base) {
        v.resize(n);
        for (std::size_t i = 0; i < n; ++i) v[i] = base + float(i) + (increment % 2 ? -1.0f : 1.0f) * increment * 0.25f;
    };
    fill(s.displacements, 6 * kJoints, 0.0f);
    fill(s.reactions, 6 * kJoints, 100.0f);
    fill(s.memberActions, 12 * kMembers, -50.0f);
    fill(s.memberShapes, 16 * kMembers, 7.0f);
    for (int k = 0; k < 6; ++k) s.reactionTotals[k] = float(k) - increment;
    return s;
}

class ResultsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store.AllocateFamily(2, 2, kJoints, kMembers), 0);
        path = dir.File("frame.bth");
    }
    void WriteTwoCases() {
        ASSERT_TRUE(file.Create(path, kJoints, kMembers));
        ASSERT_EQ(file.BeginCase(1, 0.01, 4), 0);
        for (int i = 0; i <= 4; ++i) ASSERT_EQ(file.WriteIncrement(MadeSlot(i)), 0);
        ASSERT_EQ(file.EndCase(), 0);
        ASSERT_EQ(file.BeginCase(2, 0.5, 1), 0);
        for (int i = 0; i <= 1; ++i) ASSERT_EQ(file.WriteIncrement(MadeSlot(10 + i)), 0);
        ASSERT_EQ(file.EndCase(), 0);
        ASSERT_EQ(file.Finish(), 0);
    }
    const TResultSlot& Slot(int c) { return *store.SlotFor(ResultKey{2, 3, c}); }

    HeadlessPlatform platform;
    TempDir dir;
    std::string path;
    TResultsStore store;
    TResultsFile file;
};

TEST_F(ResultsFileTest, IncrementsReadBackAsWrittenAfterReopening) {
    WriteTwoCases();
    EXPECT_TRUE(file.InUse());
    EXPECT_EQ(file.CaseCount(), 2);
    // A fresh object on the same path, as after the model was closed and opened again.
    TResultsFile again;
    again.SetPath(path);
    ASSERT_TRUE(again.Open(kJoints, kMembers));
    EXPECT_EQ(again.Entry(1).incrementCount, 4);
    EXPECT_EQ(again.Entry(2).incrementCount, 1);
    EXPECT_FALSE(again.HasCase(3));
    for (int i : {0, 3, 4}) {
        ASSERT_TRUE(again.ReadIncrement(1, {i, 0}, store));
        const TResultSlot expected = MadeSlot(i);
        EXPECT_EQ(Slot(1).displacements, expected.displacements) << i;
        EXPECT_EQ(Slot(1).reactions, expected.reactions) << i;
        EXPECT_EQ(Slot(1).memberActions, expected.memberActions) << i;
        EXPECT_EQ(Slot(1).memberShapes, expected.memberShapes) << i;
        EXPECT_EQ(Slot(1).reactionTotals, expected.reactionTotals) << i;
        EXPECT_EQ(again.Entry(1).currentIncrement, i);
    }
    ASSERT_TRUE(again.ReadIncrement(2, {1, 0}, store));
    EXPECT_EQ(Slot(2).displacements, MadeSlot(11).displacements);
    // Nothing beyond the stored increments, and nothing for a count that is not the file's.
    EXPECT_FALSE(again.ReadIncrement(1, {5, 0}, store));
    EXPECT_FALSE(again.ReadIncrement(3, {0, 0}, store));
    again.Close();
    EXPECT_FALSE(again.Open(kJoints + 1, kMembers));
}

TEST_F(ResultsFileTest, EnvelopesOfHandMadeIncrements) {
    WriteTwoCases();
    ASSERT_TRUE(file.Open(kJoints, kMembers));
    EXPECT_EQ(file.ReadEnvelopes(1), 7);
    // Value i of increment k is base + i +- k/4 (minus for odd k): k = 4 gives the maximum
    // (+1), k = 3 the minimum (-0.75) and, for values near zero, the largest magnitude.
    for (int e = 1; e <= 3; ++e) {
        ASSERT_TRUE(file.ReadIncrement(1, {0, e}, store));
        EXPECT_EQ(file.Entry(1).shownEnvelope, e);
        const float d0 = Slot(1).displacements[0];  // base 0
        const float r5 = Slot(1).reactions[5];      // base 105
        const float a0 = Slot(1).memberActions[0];  // base -50
        switch (e) {
            case 1:
                EXPECT_EQ(d0, 1.0f);
                EXPECT_EQ(r5, 106.0f);
                EXPECT_EQ(a0, -49.0f);
                EXPECT_EQ(file.EnvelopeSource(1, EnvelopeValue::Displacement, 1, 1, e), 4);
                break;
            case 2:
                EXPECT_EQ(d0, -0.75f);
                EXPECT_EQ(a0, -50.75f);
                EXPECT_EQ(file.EnvelopeSource(1, EnvelopeValue::MemberAction, 1, 1, e), 3);
                break;
            case 3:
                EXPECT_EQ(d0, 1.0f);
                EXPECT_EQ(a0, 50.75f);
                EXPECT_EQ(file.EnvelopeSource(1, EnvelopeValue::MemberAction, 1, 1, e), 3);
                EXPECT_EQ(file.EnvelopeSource(1, EnvelopeValue::Reaction, 1, 6, e), 4);
                break;
        }
        // Envelopes carry no shape: members draw straight between their displaced ends.
        EXPECT_EQ(Slot(1).memberShapes[3], 0.0f);
    }
    EXPECT_EQ(file.EnvelopeSource(1, EnvelopeValue::Reaction, kJoints + 1, 1, 1), -1);
    // The maxima for the plot's scales: the largest |My'| or |Mz'| is member 1's My' at
    // end 1 (value 4: -46 - 3/4 at increment 3).
    ASSERT_TRUE(file.ReadCaseMaxima(1, store));
    EXPECT_EQ(store.Family(2).maxima[0], 46.75);
    file.Close();
}

// The captions and titles name what a case shows: the step with its time, or the envelope.
TEST_F(ResultsFileTest, TheShownStepOrEnvelopeIsNamed) {
    WriteTwoCases();
    ASSERT_TRUE(file.Open(kJoints, kMembers));
    const ResultKey first{2, 0, 1};
    EXPECT_EQ(ShownItemName(&file, first), "Step 0  t=0");
    ASSERT_TRUE(file.ReadIncrement(1, {3, 0}, store));
    EXPECT_EQ(ShownItemName(&file, first), "Step 3  t=0.03");
    const char* envelopes[] = {"Maximum Envelope", "Minimum Envelope", "Absolute Envelope"};
    for (int e = 1; e <= 3; ++e) {
        ASSERT_TRUE(file.ReadIncrement(1, {0, e}, store));
        EXPECT_EQ(ShownItemName(&file, first), envelopes[e - 1]);
    }
    // Another case keeps its own choice; a static key and a case without results name none.
    ASSERT_TRUE(file.ReadIncrement(2, {1, 0}, store));
    EXPECT_EQ(ShownItemName(&file, {2, 0, 2}), "Step 1  t=0.5");
    EXPECT_EQ(ShownItemName(&file, first), "Absolute Envelope");
    EXPECT_EQ(ShownItemName(&file, {0, 0, 1}), "");
    EXPECT_EQ(ShownItemName(&file, {2, 0, 3}), "");
    EXPECT_EQ(ShownItemName(nullptr, first), "");
    file.Close();
}

TEST_F(ResultsFileTest, ChunkBringsTheFileBackWithTheModel) {
    WriteTwoCases();
    const std::string chunk = dir.File("chunk.bin");
    {
        TBinaryDataFile out(chunk);
        ASSERT_TRUE(out.Open(TFileOpenRequest::ForReplacing()));
        int error = 0;
        file.Write(out, error);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(out.Close(1), 0);
    }
    EXPECT_EQ(std::filesystem::file_size(chunk), 13u * 4 + 256);
    TResultsFile read;
    TBinaryDataFile in(chunk);
    ASSERT_TRUE(in.Open(TFileOpenRequest::ForReading()));
    int error = 0;
    bool later = false;
    read.ReadChunk(in, error, later, kJoints, kMembers);
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(later);
    EXPECT_TRUE(read.InUse());
    EXPECT_EQ(read.Path(), path);
    ASSERT_TRUE(read.Open(kJoints, kMembers));
    ASSERT_TRUE(read.ReadIncrement(1, {2, 0}, store));
    EXPECT_EQ(Slot(1).memberActions, MadeSlot(2).memberActions);
    read.Close();
    // A later body version is left to the caller, unread.
    TResultsFile newer;
    error = 0;
    in.Close(0);
    {
        TBinaryDataFile out(chunk);
        ASSERT_TRUE(out.Open(TFileOpenRequest::ForReplacing()));
        out.WriteLong(4);
        out.Close(1);
    }
    TBinaryDataFile in4(chunk);
    ASSERT_TRUE(in4.Open(TFileOpenRequest::ForReading()));
    newer.ReadChunk(in4, error, later, kJoints, kMembers);
    EXPECT_TRUE(later);
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(newer.InUse());
}

TEST_F(ResultsFileTest, DiscardDeletesTheFileAndAbandonedWritesLeaveTheOldOne) {
    WriteTwoCases();
    ASSERT_TRUE(std::filesystem::exists(path));
    // A new solution that fails half way leaves the file of the last one untouched.
    TResultsFile second;
    ASSERT_TRUE(second.Create(dir.File("other.bth"), kJoints, kMembers));
    ASSERT_EQ(second.BeginCase(1, 0.1, 2), 0);
    ASSERT_EQ(second.WriteIncrement(MadeSlot(0)), 0);
    second.Abandon();
    EXPECT_FALSE(std::filesystem::exists(dir.File("other.bth")));
    file.Discard();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(file.InUse());
    EXPECT_EQ(file.CaseCount(), 0);
}

TEST_F(ResultsFileTest, DamagedFilesAreRefused) {
    WriteTwoCases();
    const auto size = std::filesystem::file_size(path);
    // Cut short: the index names records beyond the end.
    std::filesystem::resize_file(path, size - 10);
    TResultsFile cut;
    cut.SetPath(path);
    EXPECT_FALSE(cut.Open(kJoints, kMembers));
    EXPECT_FALSE(cut.ReadIncrement(1, {0, 0}, store));
    // Not a results file at all.
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << std::string(4000, 'x');
    }
    TResultsFile junk;
    junk.SetPath(path);
    EXPECT_FALSE(junk.Open(kJoints, kMembers));
    EXPECT_EQ(TimeHistoryResultsPath("/models/frame.bwd"), "/models/frame.bth");
    EXPECT_EQ(TimeHistoryResultsPath("/models.v2/frame"), "/models.v2/frame.bth");
    EXPECT_EQ(TimeHistoryResultsPath(""), "Untitled.bth");
}

}  // namespace
}  // namespace bw::test
