// The stored forms of named sets and integer lists, checked against bytes built by hand.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/containers/Allocation.h"
#include "core/files/BinaryDataFile.h"
#include "model/design/DesignMembers.h"
#include "model/records/NamedSet.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;
using Bytes = std::vector<uint8_t>;

// Most significant byte first: 0x01020304 becomes 01 02 03 04. The cast to uint32_t makes the
// shift fill with zeros for negative values too.
void AppendLong(Bytes& b, int32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(uint32_t(v) >> shift));
}

// A text field takes 32 bytes whatever the text: one length byte, the characters, then zeros.
// "Columns" gives 7, seven letters and 24 zeros. Callers must keep to 31 bytes, because 31 -
// text.size() is unsigned and would wrap to a huge count.
void AppendText32(Bytes& b, const std::string& text) {
    b.push_back(static_cast<uint8_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    b.insert(b.end(), 31 - text.size(), 0);
}

class NamedSetFile : public ::testing::Test {
protected:
    // Runs the writer on a fresh file and returns the raw bytes. They are read back through a
    // plain ifstream, after Close, so the comparison does not depend on the reading side of
    // TBinaryDataFile. The checks are EXPECT because fatal assertions do not compile in a function
    // that returns a value.
    Bytes Written(const std::function<void(TBinaryDataFile&)>& write) {
        TBinaryDataFile file(path);
        EXPECT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
        write(file);
        EXPECT_EQ(file.Close(0), 0);
        std::ifstream in(path, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Opens a file holding exactly these bytes for reading.
    void OpenWith(TBinaryDataFile& file, const Bytes& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is opened again below.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        TFileOpenRequest request = TFileOpenRequest::ForReading();
        request.showErrors = 0;
        file.SetPath(path);
        ASSERT_TRUE(file.Open(request));
    }
    HeadlessPlatform platform;
    TempDir dir;
    // Must stay below dir: members are initialised in the order of their declaration, and the path
    // is built from the directory.
    std::string path = dir.File("sets.bin");
};

TEST_F(NamedSetFile, HeaderKeepsTheHighBytesOfTheColour) {
    TGroup set;
    set.Id = 0x01020304;
    set.Name = "Columns";
    set.Colour = {0x12FF, 0x0000, 0xFFFF, 1};
    const Bytes bytes = Written([&](TBinaryDataFile& f) { EXPECT_TRUE(set.WriteHeader(f)); });

    Bytes expected;
    AppendLong(expected, 1);
    AppendLong(expected, 0x01020304);
    AppendText32(expected, "Columns");
    // The high bytes 12, 00 and FF stand third to fifth. The low bytes are lost, so 0x12FF comes
    // back as 0x1200 and 0xFFFF as 0xFF00.
    for (int b : {0x00, 0x01, 0x12, 0x00, 0xFF, 0x01}) expected.push_back(static_cast<uint8_t>(b));
    expected.insert(expected.end(), 16, 0);
    // Version 4, Id 4, name 32, colour 6, four reserved words 16.
    ASSERT_EQ(bytes.size(), 62u);
    EXPECT_EQ(bytes, expected);

    TBinaryDataFile file;
    OpenWith(file, bytes);
    TGroup back;
    ASSERT_TRUE(back.ReadHeader(file));
    EXPECT_EQ(back.Id, 0x01020304);
    EXPECT_EQ(back.Name, "Columns");
    EXPECT_EQ(back.Colour, (TColour{0x1200, 0x0000, 0xFF00, 1}));
    // A header cut short fails.
    TBinaryDataFile shortFile;
    // 58 of 62 bytes drops only the last reserved word. Id, name and colour are complete, yet the
    // read has to fail.
    OpenWith(shortFile, Bytes(expected.begin(), expected.begin() + 58));
    EXPECT_FALSE(back.ReadHeader(shortFile));
}

TEST_F(NamedSetFile, MemberSetsRoundTripAndNeedAtLeastOneMember) {
    TDesignMember set;
    set.Name = "D1";
    set.MemberNumbers = IntList({5, 6, 7});
    const Bytes bytes = Written([&](TBinaryDataFile& f) { EXPECT_TRUE(set.Write(f)); });
    // Header 62, twenty zero bytes, the count 4, and three members of 4 bytes: 98 in all.
    ASSERT_EQ(bytes.size(), 62u + 20u + 4u + 12u);
    EXPECT_EQ(Bytes(bytes.begin() + 62, bytes.begin() + 82), Bytes(20, 0));
    EXPECT_EQ(Bytes(bytes.begin() + 82, bytes.end()), (Bytes{0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 7}));

    TBinaryDataFile file;
    OpenWith(file, bytes);
    TDesignMember back;
    // Filled beforehand with more members than the file holds, so a read that appended, or left a
    // tail behind, would show.
    back.MemberNumbers = IntList({1, 2, 3, 4, 5});
    ASSERT_TRUE(back.Read(file, 1));
    EXPECT_EQ(back.Name, "D1");
    EXPECT_EQ(Values(back.MemberNumbers), (std::vector<int32_t>{5, 6, 7}));
    // Written replaces the file at the same path next, so this reader is closed first.
    file.Close(0);

    // A stored group without members cannot be read back.
    TGroup empty;
    // Writing an empty group succeeds; it is the read that refuses a member count of 0.
    const Bytes emptyBytes = Written([&](TBinaryDataFile& f) { EXPECT_TRUE(empty.Write(f)); });
    TBinaryDataFile emptyFile;
    OpenWith(emptyFile, emptyBytes);
    TGroup group;
    // The 9 shows that the failed read empties the list. TIntList::Read on its own behaves
    // differently and leaves the list untouched when the count is 0.
    group.MemberNumbers = IntList({9});
    EXPECT_FALSE(group.Read(emptyFile, 1));
    EXPECT_EQ(group.MemberNumbers.Count(), 0);
}

TEST_F(NamedSetFile, IntListReadsOnlyWhatTheFileHolds) {
    struct Case {
        Bytes bytes;
        bool read;
        std::vector<int32_t> after;
    };
    // The third count is -2. The last is 2147483647 with only four bytes behind it, so the count
    // has to be compared with the rest of the file before it is used.
    const std::vector<Case> cases = {
        {{0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9}, true, {7, 8, 9}},
        {{0, 0, 0, 0}, false, {1, 2}},                      // count 0: untouched
        {{0xFF, 0xFF, 0xFF, 0xFE}, false, {1, 2}},          // negative
        {{0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1}, false, {1, 2}},  // more than the file holds
    };
    for (const Case& c : cases) {
        TBinaryDataFile file;
        OpenWith(file, c.bytes);
        TIntList list = IntList({1, 2});
        {
            // A damaged count is refused before any allocation.
            ScopedAllocationFailure fail(c.read ? 1000 : 0);
            EXPECT_EQ(list.Read(file), c.read);
        }
        EXPECT_EQ(Values(list), c.after);
        // A growth refused inside the block would have left an out-of-memory code on the list; 0
        // shows that the count was rejected first.
        EXPECT_EQ(list.ErrorCode(), 0);
    }
}

TEST_F(NamedSetFile, LinkGroupRecords) {
    TLinkGroup group;
    group.Name = "Floor";
    group.Dof = {1, 1, 0, 0, 0, 7};
    group.MasterJoint = 9;
    group.JointNumbers = IntList({4, 9});
    const Bytes bytes = Written([&](TBinaryDataFile& f) { EXPECT_TRUE(group.Write(f)); });
    Bytes expected;
    AppendText32(expected, "Floor");
    // The flag 7 is stored as 1: on disk a flag is one byte that says only set or not set.
    for (int b : {1, 1, 0, 0, 0, 1}) expected.push_back(static_cast<uint8_t>(b));
    // Joint count 2, master joint 9, a zero word, then the joints 4 and 9.
    for (int32_t v : {2, 9, 0, 4, 9}) AppendLong(expected, v);
    EXPECT_EQ(bytes, expected);

    // An older record: six integer flags, any non-zero value is set; master 0 becomes the first joint.
    Bytes old;
    AppendText32(old, "Old");
    // Six flags of four bytes, where the newer record has six single bytes, then count 2, master
    // 0, a zero word and the joints 4 and 9.
    for (int32_t v : {0, 5, 0, 0, 0, 1, 2, 0, 0, 4, 9}) AppendLong(old, v);
    TBinaryDataFile file;
    OpenWith(file, old);
    TLinkGroup back;
    back.JointNumbers = IntList({1, 2, 3});
    // The second argument is 1 for this older record and 2 below for a record as Write makes it.
    ASSERT_TRUE(back.Read(file, 1));
    EXPECT_EQ(back.Name, "Old");
    EXPECT_EQ(back.Dof, (std::array<int32_t, 6>{0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(Values(back.JointNumbers), (std::vector<int32_t>{4, 9}));
    EXPECT_EQ(back.MasterJoint, 4);

    // A record cut short leaves the group empty.
    TBinaryDataFile cut;
    // Two bytes short cuts into the last joint number, so name, flags and the first joint are
    // still readable. The group also holds the values of the previous read, and none of its
    // joints, master or flags may survive.
    OpenWith(cut, Bytes(expected.begin(), expected.end() - 2));
    EXPECT_FALSE(back.Read(cut, 2));
    EXPECT_EQ(back.JointNumbers.Count(), 0);
    EXPECT_EQ(back.MasterJoint, 0);
    EXPECT_EQ(back.Dof, (std::array<int32_t, 6>{}));
}

}  // namespace
}  // namespace bw
