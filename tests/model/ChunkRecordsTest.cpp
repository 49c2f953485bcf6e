// The record chunk bodies, compared byte for byte with bodies built by hand from the layout.
#include <gtest/gtest.h>

#include "core/files/BinaryDataFile.h"
#include "model/file/RecordChunks.h"
#include "sections/SectionMessages.h"
#include "tests/model/ModelFileSupport.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

class ChunkRecords : public ::testing::Test {
protected:
    ChunkRecords() { model.Initialise(); }
    std::string Path(const char* name) const { return dir.File(name); }

    HeadlessPlatform platform;
    TempDir dir;
    TFrameModel model;
};

// One joint record takes 54 bytes: 2 of flags, 12 of coordinates, 4 for the stage, 16 for the
// label and 20 of zeros. Three of them after the 16-byte header make the 178 bytes of the test
// below.
void PutJoint(Bytes& b, uint16_t flags, float x, float y, float z, int32_t stage, const std::string& label) {
    b.push_back(static_cast<uint8_t>(flags >> 8));
    b.push_back(static_cast<uint8_t>(flags & 0xFF));
    PutFloat(b, x);
    PutFloat(b, y);
    PutFloat(b, z);
    PutLong(b, stage);
    PutText(b, label, 16);
    PutLong(b, 0);  // reserved number
    PutFloat(b, 0);
    PutFloat(b, 0);
    PutFloat(b, 0);
    PutLong(b, 0);
}

TEST_F(ChunkRecords, ThreeJointsMakeA178ByteBodyOfTheStoredLayout) {
    AddJoints(model, {{1.1, 2.0, 0.0}, {0, 0, 0}, {5, 0, -3}});
    model.Joints.At(1).JointFlags = JointFlag::Pinned;
    model.Joints.At(1).StageGroup = 2;
    model.Joints.At(1).Label = "Ridge";
    model.Joints.At(3).Label = "ABCDEFGHIJKLMNOPQRST";  // 20 characters: the first 15 are kept
    int error = 0;
    const Bytes written = BodyBytes(Path("j.bin"), [&](TBinaryDataFile& f) { EXPECT_EQ(WriteJoints(model, f, error), 1); });

    Bytes expected;
    PutLong(expected, 1);
    PutLong(expected, 3);
    PutLong(expected, 0);
    PutLong(expected, 0);
    PutJoint(expected, JointFlag::Pinned, 1.1f, 2.0f, 0.0f, 2, "Ridge");
    PutJoint(expected, 0, 0, 0, 0, 0, "");
    PutJoint(expected, 0, 5, 0, -3, 0, "ABCDEFGHIJKLMNO");
    ASSERT_EQ(written.size(), 178u);
    EXPECT_EQ(written, expected);

    // A second, fresh model takes the bytes, so the checks cannot be met by values left over from
    // the one that was written.
    TFrameModel back;
    back.Initialise();
    TBinaryDataFile file;
    OpenBytes(file, Path("j2.bin"), written);
    ASSERT_EQ(ReadJoints(back, file, error), 1);
    ASSERT_EQ(back.Joints.Count(), 3);
    // Coordinates come back as the single-precision values they were stored as.
    EXPECT_EQ(back.Joints.At(1).Position.x, static_cast<double>(1.1f));
    // 1.1 has no exact binary form, and widening the float gives about 1.10000002, so equality
    // with the double 1.1 would mean the value had not passed through four bytes.
    EXPECT_NE(back.Joints.At(1).Position.x, 1.1);
    EXPECT_EQ(back.Joints.At(3).Label, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(back.Joints.At(1).JointFlags, JointFlag::Pinned);
    EXPECT_EQ(back.Joints.At(1).Shown, 1);
}

// A member record takes 80 bytes: 4 of flags and fixity, 8 for the joints, 16 for the first offset
// and a zero, 8 for the section, 4 each for roll and group, 16 for the label, and 20 for a zero,
// the second offset and another zero. With the header, 16 + 2 * 80 = 176.
TEST_F(ChunkRecords, TwoMembersMakeA176ByteBodyOfTheStoredLayout) {
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(2, 3));
    TMember& m = model.Members.At(1);
    m.Section = SectionRef{1, 3};
    m.RollAngle = 0.5;
    m.Label = "B1";
    m.GroupNumber = 4;
    m.SetEndOffset(2, {0, 0, 0.25});
    m.EndFixity.SetFixed(2, 5, false);
    int error = 0;
    const Bytes written =
        BodyBytes(Path("m.bin"), [&](TBinaryDataFile& f) { EXPECT_EQ(WriteMembers(model, f, error), 1); });

    // The joint numbers are passed in as literals, but flags and fixity are copied from the model.
    // Comparing the bodies therefore shows that they were stored as held, not that the held values
    // are right; the two byte checks after it settle that for the first member.
    auto putMember = [](Bytes& b, const TMember& r, int a, int e) {
        b.push_back(static_cast<uint8_t>(r.MemberFlags >> 8));
        b.push_back(static_cast<uint8_t>(r.MemberFlags & 0xFF));
        b.push_back(r.EndFixity.Bytes[0]);
        b.push_back(r.EndFixity.Bytes[1]);
        PutLong(b, a);
        PutLong(b, e);
        for (double v : {r.EndOffsets[0].x, r.EndOffsets[0].y, r.EndOffsets[0].z}) PutFloat(b, float(v));
        PutLong(b, 0);
        PutLong(b, r.Section.group);
        PutLong(b, r.Section.section);
        PutFloat(b, float(r.RollAngle));
        PutLong(b, r.GroupNumber);
        PutText(b, r.Label, 16);
        PutLong(b, 0);
        for (double v : {r.EndOffsets[1].x, r.EndOffsets[1].y, r.EndOffsets[1].z}) PutFloat(b, float(v));
        PutLong(b, 0);
    };
    Bytes expected;
    for (int32_t v : {1, 2, 0, 0}) PutLong(expected, v);
    putMember(expected, model.Members.At(1), 1, 2);
    putMember(expected, model.Members.At(2), 2, 3);
    ASSERT_EQ(written.size(), 176u);
    EXPECT_EQ(written, expected);
    // The offset flag travels in the flag bytes; the fixity bytes are as in memory.
    EXPECT_EQ(written[16 + 1] & (MemberFlag::End2Offset & 0xFF), MemberFlag::End2Offset & 0xFF);
    // Byte 3 of the record is the second fixity byte. 0xFD is 1111 1101, so one direction is
    // released and the other seven bits stay set.
    EXPECT_EQ(written[16 + 3], 0xFD) << "bit 15 (end 2, direction 5) released";

    TFrameModel back;
    back.Initialise();
    // The members name joints 1 to 3, so three joints are put in first. Their positions differ
    // from those in the written model, which does no harm because the body stores joint numbers
    // and no coordinates.
    AddJoints(back, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    TBinaryDataFile file;
    OpenBytes(file, Path("m2.bin"), written);
    ASSERT_EQ(ReadMembers(back, file, error), 1);
    ASSERT_EQ(back.Members.Count(), 2);
    EXPECT_EQ(back.Members.At(1).GroupNumber, 4) << "the stored group number is kept";
    EXPECT_TRUE(back.Members.At(1).HasEndOffset(2));
    EXPECT_EQ(back.Members.At(1).EndFixity, model.Members.At(1).EndFixity);
    EXPECT_EQ(back.DesignEntries.Count(), 2) << "the design entries follow the members read";
}

TEST_F(ChunkRecords, SpringsAreWrittenWithTheirAbsoluteDirection) {
    AddJoints(model, {{0, 0, 0}});
    TJointSpring spring;
    spring.Joint = 1;
    spring.Direction = -3;
    spring.Stiffness = 2.5e6f;
    ASSERT_TRUE(model.Springs.Add(spring));
    int error = 0;
    // The last argument selects the form of the body. In form 1 the sign is dropped, so -3 is
    // stored as 00 03, where a signed short would be FF FD. A record takes 4 + 2 + 4 + 16 = 26
    // bytes.
    const Bytes b = BodyBytes(Path("s.bin"), [&](TBinaryDataFile& f) { WriteSprings(model, f, error, 1); });
    ASSERT_EQ(b.size(), 16u + 26u);
    EXPECT_EQ(b[16 + 4], 0);
    EXPECT_EQ(b[16 + 5], 3);
}

TEST_F(ChunkRecords, SupportBodiesHoldSixteenBytesAndFiftySixPerRecordWithTheFlagBytesZeroExtended) {
    int error = 0;
    Bytes empty;
    for (int32_t v : {1, 0, 0, 0}) PutLong(empty, v);
    // A model without supports still writes a header, with a count of zero, so the body is 16
    // bytes and not empty.
    EXPECT_EQ(BodyBytes(Path("none.bin"), [&](TBinaryDataFile& f) { EXPECT_EQ(WriteSupports(model, f, error), 1); }),
              empty);

    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    TJointSupport fixed;
    fixed.Joint = 1;
    // 0xFF tests the widening: the flag is an unsigned byte, so it must become 00 FF, and a signed
    // conversion would give FF FF. The 2 shows that a value above 1 survives.
    fixed.Directions = {1, 1, 1, 2, 0xFF, 1};
    fixed.Displacements = {0, -0.01f, 0, 0, 0, 0.5f};
    TJointSupport free;
    free.Joint = 2;
    free.Displacements[0] = 0.25f;  // kept although nothing is restrained
    ASSERT_TRUE(model.Supports.Add(fixed));
    ASSERT_TRUE(model.Supports.Add(free));
    const Bytes written =
        BodyBytes(Path("two.bin"), [&](TBinaryDataFile& f) { EXPECT_EQ(WriteSupports(model, f, error), 1); });
    Bytes expected;
    for (int32_t v : {1, 2, 0, 0}) PutLong(expected, v);
    for (const TJointSupport& s : {fixed, free}) {
        PutLong(expected, s.Joint);
        for (uint8_t d : s.Directions) PutShort(expected, d);
        for (float v : s.Displacements) PutFloat(expected, v);
        for (int i = 0; i < 4; ++i) PutLong(expected, 0);
    }
    ASSERT_EQ(written.size(), 16u + 2 * 56u);
    EXPECT_EQ(written, expected);
    // Offset 26 is the fourth flag of the first record: 16 of header, 4 of joint and three shorts
    // of 2 bytes each.
    EXPECT_EQ(written[16 + 4 + 3 * 2], 0x00);
    EXPECT_EQ(written[16 + 4 + 3 * 2 + 1], 0x02) << "the flag byte itself, not 0 or 1";

    // Read back over the model's own list.
    model.Supports.SetSize(0);
    TBinaryDataFile file;
    OpenBytes(file, Path("two-back.bin"), written);
    ASSERT_EQ(ReadSupports(model, file, error), 1);
    ASSERT_EQ(model.Supports.Count(), 2);
    EXPECT_EQ(model.Supports.At(1).Directions, fixed.Directions);
    EXPECT_EQ(model.Supports.At(1).Displacements, fixed.Displacements);
    EXPECT_FALSE(model.Supports.At(1).IsFree());
    EXPECT_EQ(model.Supports.At(2).Displacements, free.Displacements);
    EXPECT_TRUE(model.Supports.At(2).IsFree());
}

TEST_F(ChunkRecords, SupportFlagsStoredWithOnlyTheHighByteSetReadAsClear) {
    Bytes b;
    for (int32_t v : {1, 1, 0, 0}) PutLong(b, v);
    PutLong(b, 1);
    // 0x0100 has a low byte of zero, so a reader that tested the whole short would find two
    // directions restrained.
    for (int16_t d : {0x0100, 0, 0, 0, 0, 0x0100}) PutShort(b, d);
    // Six displacements and the four trailing longs; a zero float has the same four bytes as a
    // zero long.
    for (int i = 0; i < 6 + 4; ++i) PutLong(b, 0);
    TBinaryDataFile file;
    OpenBytes(file, Path("high.bin"), b);
    int error = 0;
    ASSERT_EQ(ReadSupports(model, file, error), 1);
    EXPECT_TRUE(model.Supports.At(1).IsFree());
}

TEST_F(ChunkRecords, ASupportCountBeyondTheChunkIsRefusedEvenWhenTheFileGoesOn) {
    // One record, its count saying two, and another chunk's bytes after it.
    Bytes b;
    for (int32_t v : {1, 2, 0, 0}) PutLong(b, v);
    for (int i = 0; i < 14; ++i) PutLong(b, i == 0 ? 1 : 0);
    // The body ends at 16 + 56 = 72 bytes. Two records would need 128, and the file has exactly
    // 128 once the next loop has run, so the end of the file would not stop the reader. It must go
    // by the limit set with SetReadEnd.
    const auto bodyEnd = static_cast<uint32_t>(b.size());
    for (int i = 0; i < 14; ++i) PutLong(b, 1);
    TBinaryDataFile file;
    OpenBytes(file, Path("over.bin"), b);
    file.SetReadEnd(bodyEnd);
    int error = 0;
    EXPECT_EQ(ReadSupports(model, file, error), 0);
    EXPECT_EQ(error, kErrorCorruptData);
    EXPECT_EQ(model.Supports.Count(), 0);
}

TEST_F(ChunkRecords, SupportListQueries) {
    TJointSupport a, b, c;
    a.Joint = 3;
    a.Directions = {0, 1, 0, 0, 0, 0};
    b.Joint = 5;
    b.Directions = {0, 0, 4, 0, 0, 0};
    b.SetBits = SetBit(3);
    c.Joint = 5;
    c.Directions = {0, 0, 7, 0, 0, 9};
    c.SetBits = SetBit(1) | SetBit(3);
    EXPECT_EQ(model.Supports.FirstSelected(1), 0) << "an empty list";
    for (const TJointSupport& s : {a, b, c}) ASSERT_TRUE(model.Supports.Add(s));
    // The argument is a bit number and the answer a position counted from 1. Bit 3 is set in b and
    // c, and b comes first at 2; bit 1 is set in c alone, at 3. A bit that no record has, or bit
    // 0, gives 0.
    EXPECT_EQ(model.Supports.FirstSelected(3), 2);
    EXPECT_EQ(model.Supports.FirstSelected(1), 3);
    EXPECT_EQ(model.Supports.FirstSelected(5), 0);
    EXPECT_EQ(model.Supports.FirstSelected(0), 0);
    EXPECT_EQ(model.Supports.DirectionFlag(5, 3), 4) << "the first record of the joint that restrains it";
    EXPECT_EQ(model.Supports.DirectionFlag(5, 6), 9) << "looking past records that leave it free";
    EXPECT_EQ(model.Supports.DirectionFlag(3, 2), 1);
    EXPECT_EQ(model.Supports.DirectionFlag(3, 1), 0);
    EXPECT_EQ(model.Supports.DirectionFlag(4, 2), 0) << "a joint without a support";
    EXPECT_EQ(model.Supports.DirectionFlag(5, 7), 0);
    EXPECT_EQ(model.Supports.DirectionFlag(5, 0), 0);
}

TEST_F(ChunkRecords, ABodyOfAnyVersionReadsLikeVersionOne) {
    Bytes b;
    for (int32_t v : {7, 1, 0, 0}) PutLong(b, v);
    PutLong(b, 4);  // joint
    for (int16_t d : {1, 0, 1, 0, 0, 256 + 1}) PutShort(b, d);  // only the low byte is the flag
    for (int i = 0; i < 6; ++i) PutFloat(b, i == 2 ? -0.01f : 0.0f);
    for (int i = 0; i < 4; ++i) PutLong(b, 0);
    TBinaryDataFile file;
    OpenBytes(file, Path("sup.bin"), b);
    int error = 0;
    ASSERT_EQ(ReadSupports(model, file, error), 1);
    ASSERT_EQ(model.Supports.Count(), 1);
    const TJointSupport& s = model.Supports.At(1);
    // The model has no joint 4, and no joints at all, yet the record is accepted: the number is
    // kept as stored. Springs are stricter, as a later test shows.
    EXPECT_EQ(s.Joint, 4);
    EXPECT_EQ(s.Directions, (std::array<uint8_t, 6>{1, 0, 1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(s.Displacements[2], -0.01f);
    EXPECT_EQ(s.ActiveDirections, kAllDirectionsActive);
}

TEST_F(ChunkRecords, ACountTheBodyCannotHoldIsRefusedBeforeAnythingIsSized) {
    Bytes b;
    // The body is a bare header that claims 2147483647 members. The count has to be measured
    // against the bytes left before the list is resized, or a damaged file could ask for a huge
    // allocation.
    for (int32_t v : {1, 0x7FFFFFFF, 0, 0}) PutLong(b, v);
    TBinaryDataFile file;
    OpenBytes(file, Path("big.bin"), b);
    int error = 0;
    EXPECT_EQ(ReadMembers(model, file, error), 0);
    EXPECT_EQ(error, kErrorCorruptData);
    EXPECT_EQ(model.Members.Count(), 0);
    // A read that has already failed does nothing more.
    EXPECT_EQ(ReadJoints(model, file, error), 0);
}

TEST_F(ChunkRecords, OldLinkGroupBodiesStoreTheirFlagsAsIntegersAndTheMasterDefaultsToTheFirstJoint) {
    Bytes b;
    PutLong(b, 1);  // body version 1
    PutLong(b, 1);
    for (int i = 0; i < 10; ++i) PutLong(b, 0);
    PutText(b, "Deck", 32);
    // One long per flag, 24 bytes where version 2 uses 6; the 5 comes back as 1.
    for (int32_t f : {0, 5, 0, 0, 0, 1}) PutLong(b, f);
    PutLong(b, 2);  // joints
    PutLong(b, 0);  // master
    PutLong(b, 0);
    PutLong(b, 4);
    PutLong(b, 9);
    TBinaryDataFile file;
    OpenBytes(file, Path("l.bin"), b);
    int error = 0;
    ASSERT_EQ(ReadLinkGroups(model, file, error), 1);
    ASSERT_EQ(model.LinkGroups.Count(), 1);
    const TLinkGroup& g = model.LinkGroups.At(1);
    EXPECT_EQ(g.Name, "Deck");
    EXPECT_EQ(g.Dof, (std::array<int32_t, 6>{0, 1, 0, 0, 0, 1}));
    // A stored master of 0 is no joint, so the first in the list, 4, takes its place.
    EXPECT_EQ(g.MasterJoint, 4);
    EXPECT_EQ(Values(g.JointNumbers), (std::vector<int32_t>{4, 9}));

    // Written back it is a version 2 body with byte flags.
    const Bytes again = BodyBytes(Path("l2.bin"), [&](TBinaryDataFile& f) { WriteLinkGroups(model, f, error); });
    EXPECT_EQ(GetLong(again, 0), 2);
    EXPECT_EQ(again.size(), 48u + 32u + 6u + 12u + 8u);
}

// A version-2 body written from a group, byte for byte, and the bodies that must not be trusted.
TEST_F(ChunkRecords, LinkGroupBodiesRoundTripAndRefuseCountsAndMastersTheyCannotHold) {
    TLinkGroup group;
    group.Name = "Roof";
    group.Dof = {1, 0, 1, 0, 1, 0};
    for (int j : {7, 3, 5}) group.JointNumbers.Add(j);
    // The master is the last joint of the list, so a reader that fell back to the first one would
    // give 7 and be caught. The vector is nonzero for a like reason: the check that it is not
    // stored would otherwise prove nothing.
    group.MasterJoint = 5;
    group.Vector = {1, 0, 0};
    ASSERT_TRUE(model.LinkGroups.Add(group));
    int error = 0;
    const Bytes written = BodyBytes(Path("v2.bin"), [&](TBinaryDataFile& f) { WriteLinkGroups(model, f, error); });
    Bytes expected;
    for (int32_t v : {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) PutLong(expected, v);
    PutText(expected, "Roof", 32);
    for (uint8_t f : {1, 0, 1, 0, 1, 0}) expected.push_back(f);
    for (int32_t v : {3, 5, 0, 7, 3, 5}) PutLong(expected, v);
    EXPECT_EQ(written, expected);

    TBinaryDataFile file;
    OpenBytes(file, Path("back.bin"), written);
    TFrameModel back;
    back.Initialise();
    ASSERT_EQ(ReadLinkGroups(back, file, error), 1);
    ASSERT_EQ(back.LinkGroups.Count(), 1);
    const TLinkGroup& g = back.LinkGroups.At(1);
    EXPECT_EQ(g.Name, "Roof");
    EXPECT_EQ(g.Dof, group.Dof);
    EXPECT_EQ(g.MasterJoint, 5);
    EXPECT_EQ(Values(g.JointNumbers), (std::vector<int32_t>{7, 3, 5}));
    EXPECT_EQ(g.Vector, TPoint3D{}) << "the orientation is not stored";
    EXPECT_EQ(g.MemberNumbers.Count(), 0);

    struct Case {
        const char* what;
        int32_t joints;
        int32_t master;
    };
    const Case bad[] = {
        {"a negative joint count", -1, 0},
        {"more joints than the body holds", 1000000, 0},
        {"a master that is none of the joints", 2, 9},
    };
    for (const Case& c : bad) {
        Bytes b;
        for (int32_t v : {2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) PutLong(b, v);
        // The first group is well formed, with joints 1 and 2 and master 1; the second takes the
        // faulty values. The failure so comes after one group has been read, and neither that
        // group nor the one back held from the round trip may remain. A million joints would need
        // 4,000,000 bytes where 8 are left.
        for (int k = 0; k < 2; ++k) {
            PutText(b, "G", 32);
            for (int f = 0; f < 6; ++f) b.push_back(1);
            PutLong(b, k == 0 ? 2 : c.joints);
            PutLong(b, k == 0 ? 1 : c.master);
            PutLong(b, 0);
            PutLong(b, 1);
            PutLong(b, 2);
        }
        TBinaryDataFile in;
        OpenBytes(in, Path("bad.bin"), b);
        int code = 0;
        EXPECT_EQ(ReadLinkGroups(back, in, code), 0) << c.what;
        EXPECT_NE(code, 0) << c.what;
        EXPECT_EQ(back.LinkGroups.Count(), 0) << c.what << ": no group is kept";
    }
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// A spring in joint 7's local y axis: chunk 4 keeps the axis, chunk 29 the sign too.
TEST_F(ChunkRecords, SpringChunksKeepTheLocalDirectionOnlyInTheLaterChunk) {
    for (int j = 0; j < 7; ++j) AddJoints(model, {{double(j), 0, 0}});
    TJointSpring spring;
    spring.Joint = 7;
    spring.Direction = -2;
    spring.Stiffness = 1234.5f;
    ASSERT_TRUE(model.Springs.Add(spring));
    // ReadSprings is called alike for both forms, and both headers start with 1, so the sign can
    // come back as -2 only if the stored short carries it.
    for (int version : {1, 2}) {
        int error = 0;
        const Bytes b = BodyBytes(Path("s.bin"), [&](TBinaryDataFile& f) { WriteSprings(model, f, error, version); });
        Bytes expected;
        for (int32_t v : {1, 1, 0, 0}) PutLong(expected, v);
        PutLong(expected, 7);
        PutShort(expected, static_cast<int16_t>(version == 1 ? 2 : -2));
        PutFloat(expected, 1234.5f);
        for (int i = 0; i < 4; ++i) PutLong(expected, 0);
        EXPECT_EQ(b, expected) << "version " << version;

        TFrameModel back;
        back.Initialise();
        // The spring names joint 7, so the reading model needs seven joints; a joint number beyond
        // its list fails the body, as the next test shows.
        for (int j = 0; j < 7; ++j) AddJoints(back, {{double(j), 0, 0}});
        TBinaryDataFile file;
        OpenBytes(file, Path("back.bin"), b);
        ASSERT_EQ(ReadSprings(back, file, error), 1);
        ASSERT_EQ(back.Springs.Count(), 1);
        EXPECT_EQ(back.Springs.At(1).Direction, version == 1 ? 2 : -2);
        EXPECT_EQ(back.Springs.At(1).Stiffness, 1234.5f) << "the single's bits";
    }
}

TEST_F(ChunkRecords, SpringsOfNoJointOrNoDirectionFailTheBody) {
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    // With two joints in the model, joint numbers 0, 3 and -1 are out of range; for directions 0,
    // 7, -7 and 400 are, since the sign is allowed but the size must be 1 to 6. Each case breaks
    // one rule and keeps the other.
    struct Case {
        int32_t joint;
        int16_t direction;
    } cases[] = {{0, 1}, {3, 1}, {-1, 2}, {1, 0}, {1, 7}, {2, -7}, {1, 400}};
    for (const Case& c : cases) {
        Bytes b;
        for (int32_t v : {1, 1, 0, 0}) PutLong(b, v);
        PutLong(b, c.joint);
        PutShort(b, c.direction);
        PutFloat(b, 1.0f);
        for (int i = 0; i < 4; ++i) PutLong(b, 0);
        TFrameModel back;
        back.Initialise();
        AddJoints(back, {{0, 0, 0}, {1, 0, 0}});
        TBinaryDataFile file;
        OpenBytes(file, Path("bad.bin"), b);
        int error = 0;
        EXPECT_EQ(ReadSprings(back, file, error), 0) << c.joint << " " << c.direction;
        EXPECT_NE(error, 0);
        EXPECT_EQ(back.Springs.Count(), 0);
    }
}

}  // namespace
}  // namespace bw
