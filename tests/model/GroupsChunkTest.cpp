// The user-groups body of chunks 7 and 26, against bytes built by hand from the layout.
#include "model/file/GroupsChunk.h"

#include <gtest/gtest.h>

#include "core/files/BinaryDataFile.h"
#include "model/file/ModelFileFormat.h"
#include "tests/model/ModelFileSupport.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

// Writes and reads user groups in both list forms and then through a whole model file. The model
// has four joints and three members in a chain, and the byte tests go through a file in a
// temporary directory. Form one stores only how many members a group has, so after ReadGroups the
// membership must be taken from the members' group numbers and the links rebuilt. Form two carries
// the member numbers itself.
class GroupsChunk : public ::testing::Test {
protected:
    // Members are checked with EXPECT because the fatal ASSERT macros cannot be used in a
    // constructor.
    GroupsChunk() {
        model.Initialise();
        AddJoints(model, {{0, 0, 0}, {0, 5, 0}, {6, 5, 0}, {6, 0, 0}});
        for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}}) EXPECT_TRUE(model.AddMember(a, b));
    }
    std::string Path(const char* name) const { return dir.File(name); }
    // Returns what ReadGroups returns, 1 for success and 0 for a refused body. The groups land in
    // the fixture's model and the error code is dropped.
    int Read(const Bytes& b, int32_t& listVersion) {
        TBinaryDataFile file;
        OpenBytes(file, Path("in.bin"), b);
        int error = 0;
        return ReadGroups(model, file, error, listVersion);
    }
    TGroup& AddGroup(const std::string& name, std::initializer_list<int32_t> members) {
        TGroup group;
        group.Name = name;
        for (int32_t m : members) group.MemberNumbers.Add(m);
        EXPECT_TRUE(model.Groups.Add(group));
        // Gives back the stored group and not the local one, so later changes to Colour and Spare
        // reach the model.
        return model.Groups.Last();
    }

    HeadlessPlatform platform;
    TempDir dir;
    TFrameModel model;
};

TEST_F(GroupsChunk, FormOneRoundTripsWithTheMembershipTakenFromTheMembersGroupNumbers) {
    TGroup& posts = AddGroup("Posts", {1, 3});
    posts.Colour = {0x1200, 0x3400, 0x5600, 0};
    posts.Spare = 0xABCD;
    AddGroup("Beam", {2});
    // Gives each member the number of its group; member 1 still relies on this number after the
    // file is read back.
    model.RebuildGroupLinks();
    int error = 0;
    const Bytes written = BodyBytes(Path("g.bin"), [&](TBinaryDataFile& f) { EXPECT_EQ(WriteGroups(model, f, error), 1); });
    Bytes expected;
    PutLong(expected, 1);
    PutShort(expected, 2);
    PutText(expected, "Posts", 32);
    // The four colour values are followed by the member count, 2 for Posts and 1 for Beam.
    for (int16_t v : {0x1200, 0x3400, 0x5600, 0, 2}) PutShort(expected, v);
    // 0xABCD is too large for int16_t, so the spare value is added as two bytes, high byte first.
    expected.push_back(0xAB);
    expected.push_back(0xCD);
    PutShort(expected, 0);
    PutText(expected, "Beam", 32);
    for (int16_t v : {0, 0, 0, 0, 1, 0, 0}) PutShort(expected, v);
    EXPECT_EQ(written, expected);

    // Read back with member 2 moved into group 1 and member 3 naming a group that does not exist.
    model.Members.At(2).GroupNumber = 1;
    model.Members.At(3).GroupNumber = 7;
    int32_t listVersion = 0;
    ASSERT_EQ(Read(written, listVersion), 1);
    EXPECT_EQ(listVersion, kGroupsListVersionOld);
    // Must follow the read, which brings no member numbers. Group 1 gets members 1 and 2, Beam has
    // lost its only member, and member 3's unknown group 7 becomes 0.
    TakeGroupMembersFromMemberNumbers(model);
    model.RebuildGroupLinks();
    ASSERT_EQ(model.Groups.Count(), 1) << "the emptied group is deleted";
    EXPECT_EQ(model.Groups.At(1).Name, "Posts");
    EXPECT_EQ(model.Groups.At(1).Colour, (TColour{0x1200, 0x3400, 0x5600, 0}));
    EXPECT_EQ(model.Groups.At(1).Spare, 0xABCD);
    EXPECT_EQ(Values(model.Groups.At(1).MemberNumbers), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(model.Members.At(3).GroupNumber, 0);
}

TEST_F(GroupsChunk, FormTwoCarriesTheMembersAndRefusesWhatTheBodyCannotHold) {
    // The counts are given apart from the numbers actually stored, so a body can claim more than
    // it holds.
    const auto formTwo = [](int32_t groups, int32_t members, std::initializer_list<int32_t> numbers) {
        Bytes b;
        PutLong(b, 2);
        PutLong(b, groups);
        for (int i = 0; i < 10; ++i) PutLong(b, 0);
        PutLong(b, 1);   // record version
        PutLong(b, 42);  // number
        PutText(b, "Bracing", 32);
        PutShort(b, 1);
        for (uint8_t c : {0x12, 0x34, 0x56, 0x00}) b.push_back(c);
        for (int i = 0; i < 9; ++i) PutLong(b, 0);
        PutLong(b, members);
        for (int32_t m : numbers) PutLong(b, m);
        return b;
    };
    int32_t listVersion = 0;
    ASSERT_EQ(Read(formTwo(1, 2, {3, 1}), listVersion), 1);
    EXPECT_EQ(listVersion, kGroupsListVersionNew);
    ASSERT_EQ(model.Groups.Count(), 1);
    EXPECT_EQ(model.Groups.At(1).Name, "Bracing");
    // Form two stores a colour part in one byte, which becomes the high byte: 0x12 is read as
    // 0x1200.
    EXPECT_EQ(model.Groups.At(1).Colour.red, 0x1200);
    // The members keep the order of the file and are not sorted.
    EXPECT_EQ(Values(model.Groups.At(1).MemberNumbers), (std::vector<int32_t>{3, 1}));

    struct Case {
        const char* what;
        Bytes body;
    };
    Bytes badVersion;
    PutLong(badVersion, 3);
    PutShort(badVersion, 0);
    const Case bad[] = {
        {"a list version other than 1 or 2", badVersion},
        {"a negative group count", formTwo(-1, 1, {1})},
        {"more groups than the body holds", formTwo(100000, 1, {1})},
        {"no members", formTwo(1, 0, {})},
        {"more members than the body holds", formTwo(1, 5000, {1})},
    };
    for (const Case& c : bad) {
        EXPECT_EQ(Read(c.body, listVersion), 0) << c.what;
        // The first bad body is read while Bracing is still in the model, so a refused read must
        // also remove the groups that were there before.
        EXPECT_EQ(model.Groups.Count(), 0) << c.what;
    }
}

TEST_F(GroupsChunk, TheModelFileKeepsGroupsAndRefusesMembersItDoesNotHave) {
    AddGroup("Posts", {1, 3});
    model.RebuildGroupLinks();
    ASSERT_EQ(WriteModelFile(model, Path("m.bwd")), 1);
    // Looks for the groups chunk in the file itself, so that a missing chunk is told apart from a
    // reading error.
    const std::vector<int32_t> numbers = ChunkNumbers(WalkChunks(FileBytes(Path("m.bwd"))));
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), Chunk::Groups), numbers.end());

    TFrameModel back;
    back.Initialise();
    ASSERT_EQ(ReadModelFile(back, Path("m.bwd")), 1);
    // The links are rebuilt after reading and before the membership and group numbers are
    // compared.
    back.RebuildLinks();
    ASSERT_EQ(back.Groups.Count(), 1);
    EXPECT_EQ(back.Groups.At(1).Name, "Posts");
    EXPECT_EQ(Values(back.Groups.At(1).MemberNumbers), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(back.Members.At(3).GroupNumber, 1);
}

}  // namespace
}  // namespace bw
