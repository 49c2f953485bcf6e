// The design-members body of chunk 27 against bytes built by hand from the layout, its
// place in the model file, and the bodies it refuses.
#include "model/file/DesignMembersChunk.h"

#include <gtest/gtest.h>

#include "core/files/BinaryDataFile.h"
#include "model/file/ModelFileFormat.h"
#include "tests/model/ModelFileSupport.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

// The body of one list of design members, each given by its time stamp, name,
// colour and members.
struct TStoredDesignMember {
    // Becomes the record's second long, straight after a leading 1, and is compared with the
    // design member's Id in the tests.
    int32_t created;
    std::string name;
    TColour colour;
    std::vector<int32_t> members;
};

// Builds the expected bytes by hand, so the writer and reader are held to a fixed layout and not
// merely to each other. The header takes 48 bytes: a long 1, the count at offset 4 and ten zero
// longs. Each record then has a fixed part of 4 + 4 + 32 + 2 + 4 + 36 = 82 bytes, followed by its
// member count and member numbers. The damaged-body cases below use these same offsets, so a
// change here must be carried over to them.
Bytes BodyOf(const std::vector<TStoredDesignMember>& list) {
    Bytes b;
    PutLong(b, 1);
    PutLong(b, static_cast<int32_t>(list.size()));
    for (int i = 0; i < 10; ++i) PutLong(b, 0);
    for (const TStoredDesignMember& d : list) {
        PutLong(b, 1);
        PutLong(b, d.created);
        PutText(b, d.name, 32);
        PutShort(b, 1);
        // Colour channels are 16 bits wide in memory but keep just their high byte in the body:
        // 0x12FF is stored as 0x12 and comes back as 0x1200. The flags are stored as a single byte
        // without a shift.
        b.push_back(static_cast<uint8_t>(d.colour.red >> 8));
        b.push_back(static_cast<uint8_t>(d.colour.green >> 8));
        b.push_back(static_cast<uint8_t>(d.colour.blue >> 8));
        b.push_back(static_cast<uint8_t>(d.colour.flags));
        for (int i = 0; i < 9; ++i) PutLong(b, 0);
        // With one record in the list, this count lies at offset 48 + 82 = 130 and the first
        // member number at 134.
        PutLong(b, static_cast<int32_t>(d.members.size()));
        for (int32_t m : d.members) PutLong(b, m);
    }
    return b;
}

class DesignMembersChunk : public ::testing::Test {
protected:
    // Lays out two straight runs, joints 1-2-3 along x and 3-4-5 along y, so that members 1, 2 and
    // members 3, 4 each form a valid chain. Every member ends up in a design member, which is why
    // the tests expect two design entries and no single ones.
    DesignMembersChunk() {
        model.Initialise();
        AddJoints(model, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {6, 4, 0}, {6, 8, 0}});
        for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 5}}) EXPECT_TRUE(model.AddMember(a, b));
        EXPECT_EQ(model.GroupMembers(IntList({1, 2})), 1);
        EXPECT_EQ(model.GroupMembers(IntList({3, 4})), 1);
        TDesignMember& d1 = model.DesignMembers.At(1);
        d1.Id = 0x5F5E1000;
        d1.Name = "Rafter";
        // Red and blue have low bytes that aren't zero, so the written body shows that those bits
        // are dropped.
        d1.Colour = {0x12FF, 0x3400, 0xFFFF, 1};
        TDesignMember& d2 = model.DesignMembers.At(2);
        d2.Id = 77;
        d2.Colour = {};
    }
    // Runs the reader on bytes put into a temporary file and passes its result on. A refusal must
    // also report error 8, so this is checked here once for all the refused bodies.
    int Read(TFrameModel& target, const Bytes& b) {
        TBinaryDataFile file;
        OpenBytes(file, dir.File("in.bin"), b);
        int error = 0;
        const int result = ReadDesignMembers(target, file, error);
        if (!result) {
            EXPECT_EQ(error, 8);
        }
        return result;
    }

    // Fields are constructed in this order and destroyed in reverse, so the platform and the
    // directory outlive the model.
    HeadlessPlatform platform;
    TempDir dir;
    TFrameModel model;
};

TEST_F(DesignMembersChunk, TheBodyKeepsTheExactLayout) {
    const Bytes written = BodyBytes(dir.File("out.bin"), [&](TBinaryDataFile& file) {
        int error = 0;
        EXPECT_EQ(WriteDesignMembers(model, file, error), 1);
    });
    // The second name is the "D2" that grouping gave, since the fixture changes just the Id and
    // the colour of that design member.
    EXPECT_EQ(written, BodyOf({{0x5F5E1000, "Rafter", {0x1200, 0x3400, 0xFF00, 1}, {1, 2}},
                               {77, "D2", {}, {3, 4}}}));
}

TEST_F(DesignMembersChunk, ReadsBackChainsNamesColoursAndTimeStamps) {
    TFrameModel back;
    // The body holds member numbers and no geometry, so the joints and members must exist before
    // the read; a number the model lacks makes the reader refuse the body.
    back.Initialise();
    AddJoints(back, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {6, 4, 0}, {6, 8, 0}});
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 5}}) back.AddMember(a, b);
    // The first list is stored as 2, 1, against the order of the joints, to show that the reader
    // keeps the stored order and doesn't sort it.
    ASSERT_EQ(Read(back, BodyOf({{123, "Rafter", {0x1200, 0x3400, 0xFF00, 1}, {2, 1}}, {77, "Post", {}, {3, 4}}})), 1);
    ASSERT_EQ(back.DesignMembers.Count(), 2);
    const TDesignMember& d = back.DesignMembers.At(1);
    EXPECT_EQ(d.Id, 123);
    EXPECT_EQ(d.Name, "Rafter");
    EXPECT_EQ(d.Colour.red, 0x1200);
    EXPECT_EQ(d.Colour.green, 0x3400);
    EXPECT_EQ(d.Colour.blue, 0xFF00);
    EXPECT_EQ(d.Colour.flags, 1);
    EXPECT_EQ(d.DesignKind, 1);
    EXPECT_EQ(Values(d.MemberNumbers), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(back.Members.At(4).DesignMemberNumber, 2) << "the links follow the read";
    // A positive entry n stands for design member n and a negative one for a single member. All
    // four members are grouped, so just 1 and 2 remain.
    EXPECT_EQ(Values(back.DesignEntries.Entries), (std::vector<int32_t>{1, 2}));
}

TEST_F(DesignMembersChunk, StandsBetweenTheLinkedJointsAndTheSectionsAndTravelsInTheFile) {
    // One link group over joints 1 and 5 gives the file linked joints to store ahead of the design
    // members.
    model.LinkGroups.SetSize(1);
    model.LinkGroups.At(1).JointNumbers = IntList({1, 5});
    model.LinkGroups.At(1).MasterJoint = 1;
    model.LinkGroups.At(1).Dof = {1, 0, 0, 0, 0, 0};
    const std::string path = dir.File("model.bwd");
    ASSERT_EQ(WriteModelFile(model, path), 1);
    const std::vector<int32_t> numbers = ChunkNumbers(WalkChunks(FileBytes(path)));
    const auto at = std::find(numbers.begin(), numbers.end(), Chunk::DesignMembers);
    // Both assertions must hold before the neighbours are looked at: stepping back from the first
    // element or reading at the end would be undefined.
    ASSERT_NE(at, numbers.end());
    ASSERT_NE(at, numbers.begin());
    EXPECT_EQ(*(at - 1), Chunk::LinkedJoints);
    EXPECT_EQ(*(at + 1), Chunk::CustomSections);
    TFrameModel back;
    ASSERT_EQ(ReadModelFile(back, path), 1);
    ASSERT_EQ(back.DesignMembers.Count(), 2);
    EXPECT_EQ(back.DesignMembers.At(1).Name, "Rafter");
    EXPECT_EQ(back.DesignMembers.At(1).Id, 0x5F5E1000);
    EXPECT_EQ(Values(back.DesignMembers.At(2).MemberNumbers), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(Values(back.DesignEntries.Entries), (std::vector<int32_t>{1, 2}));
}

TEST_F(DesignMembersChunk, DamagedBodiesAreRefusedAndLeaveNoDesignMembers) {
    struct Case {
        const char* what;
        Bytes body;
    } cases[] = {
        {"a member the model lacks", BodyOf({{1, "A", {}, {3, 9}}})},
        {"member 0", BodyOf({{1, "A", {}, {0, 1}}})},
        {"a member in two design members", BodyOf({{1, "A", {}, {1, 2}}, {2, "B", {}, {2, 3}}})},
        {"a huge count", [] {
             Bytes b = BodyOf({{1, "A", {}, {1, 2}}});
             // Offset 4 is the number of design members. The body holds one record, so a reader
             // that trusted this count would run far past the end or ask for a huge list.
             SetLong(b, 4, 0x7FFFFFF0);
             return b;
         }()},
        {"a negative count", [] {
             Bytes b = BodyOf({});
             SetLong(b, 4, -1);
             return b;
         }()},
        {"a member count beyond the body", [] {
             Bytes b = BodyOf({{1, "A", {}, {1, 2}}});
             // Offset 130 is the member count of the first record: it now claims 1000 numbers
             // where two follow.
             SetLong(b, 48 + 82, 1000);
             return b;
         }()},
    };
    for (const Case& c : cases) {
        // The fixture's model starts with two design members, so the first case also shows that a
        // refusal clears what was there. The later cases reuse the emptied model.
        EXPECT_EQ(Read(model, c.body), 0) << c.what;
        EXPECT_EQ(model.DesignMembers.Count(), 0) << c.what;
        for (const TMember& m : model.Members) EXPECT_EQ(m.DesignMemberNumber, 0) << c.what;
        // With no design members left, each of the four members is an entry of its own again.
        EXPECT_EQ(model.DesignEntries.Count(), 4) << c.what;
    }
}

TEST_F(DesignMembersChunk, ARefusedBodyOpensTheRestOfTheFile) {
    const std::string path = dir.File("model.bwd");
    ASSERT_EQ(WriteModelFile(model, path), 1);
    Bytes b = FileBytes(path);
    const auto chunks = WalkChunks(b);
    // Member 99 doesn't exist in this model of four. The number is overwritten in place at body
    // offset 134, so the chunk keeps its length and the chunks after it stay where they were.
    for (const TChunkFrame& c : chunks)
        if (c.number == Chunk::DesignMembers) SetLong(b, c.bodyStart + 48 + 82 + 4, 99);  // first member
    WriteBytes(path, b);
    TFrameModel back;
    // The whole read still succeeds: the refused chunk costs the design members and nothing else
    // that is checked here.
    ASSERT_EQ(ReadModelFile(back, path), 1);
    EXPECT_EQ(back.Members.Count(), 4);
    EXPECT_EQ(back.DesignMembers.Count(), 0);
}

}  // namespace
}  // namespace bw
