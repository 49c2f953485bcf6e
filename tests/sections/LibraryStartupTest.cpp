/*
 * Checks how the program finds, reloads and writes back its sections library, and how the "Frame"
 * group, which belongs to the model and not to the file, survives this. The helpers write small
 * library files into a temporary folder, and the tests then work on the fixture's own library
 * through its file path. The "Frame" group is the last one in memory, so three groups on file make
 * four in the library. Queued dialog choices stand in for the user.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "platform/HeadlessFileDialogs.h"
#include "sections/SectionLibraryStartup.h"
#include "tests/sections/LibraryFixture.h"

namespace bw {
namespace {

class LibraryStartupTest : public test::LibraryTest {
protected:
    void SetUp() override {
        test::LibraryTest::SetUp();
        sections.file.SetPath("");
    }
    void TearDown() override {
        sections.file.SetPath("");
        test::LibraryTest::TearDown();
    }
    // A library file of `groups` groups, one section each, at path.
    static void WriteLibrary(const std::string& path, int groups, const std::string& section) {
        // A separate library is filled and written, so the test's own one stays as it is.
        TSectionLibrary library;
        for (int g = 0; g < groups; ++g) {
            int n = 0;
            library.NewGroup(n);
            library.GetGroup(n).sections.SetSize(1);
            library.GetGroup(n).Section(1).name = section;
        }
        TBinaryDataFile file(path);
        ASSERT_TRUE(library.Write(file));
    }
    // Three groups read from a file at `path`, then the "Frame" group with one section.
    void ReadThreeGroupsAndFrame(const std::string& path) {
        WriteLibrary(path, 3, "S");
        // The path is set first because ReadSectionsLibrary takes it from the library. The asserts
        // here leave only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
        // well.
        sections.file.SetPath(path);
        ASSERT_TRUE(ReadSectionsLibrary(sections));
        ASSERT_TRUE(AddFrameGroup(sections));
        AddSectionToGroup(sections, 4);
    }
    static int GroupCountOnFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses round the first iterator keep this line from being parsed as a
        // function declaration.
        const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The count is the second big-endian short: 00 65 00 03 gives 3, and a file under four
        // bytes gives -1. The casts to uint8_t keep a byte of 0x80 or more from turning negative
        // where char is signed.
        return b.size() >= 4 ? (uint8_t(b[2]) << 8) | uint8_t(b[3]) : -1;
    }

    test::TempDir dir;
    plat::HeadlessFileDialogs dialogs;
    // Declared after dialogs, so it is destroyed first and its reference stays valid throughout.
    plat::ScopedService<plat::FileDialogs> dialogScope{dialogs};
};

TEST_F(LibraryStartupTest, TheFrameGroupIsAppendedWithoutMarkingTheLibrary) {
    sections.SetGroupCount(12);
    // Both flag values are tried, since adding and removing must leave the flag as found, whether
    // clear or set. Removal brings the count back to 12, which the second pass starts from.
    for (int modified : {0, 1}) {
        sections.modified = modified;
        ASSERT_TRUE(AddFrameGroup(sections));
        EXPECT_EQ((sections.modified != 0), modified == 1);
        EXPECT_TRUE(sections.HasFrameGroup());
        ASSERT_EQ(sections.GroupCount(), 13);
        const TSectionGroup& frame = sections.GetGroup(13);
        EXPECT_EQ(frame.name, "Frame");
        EXPECT_EQ(frame.number, 13);
        EXPECT_EQ(frame.FieldCount(), 29);
        EXPECT_EQ(frame.MapEntry(29), 29);
        EXPECT_EQ(frame.SectionCount(), 0);
        EXPECT_EQ(frame.locked, 0);
        RemoveFrameGroup(sections);
        EXPECT_EQ(sections.GroupCount(), 12);
        EXPECT_EQ((sections.modified != 0), modified == 1);
        EXPECT_FALSE(sections.HasFrameGroup());
    }
}

TEST_F(LibraryStartupTest, TheFrameGroupNeedsRoom) {
    sections.SetGroupCount(500);
    ASSERT_TRUE(AddFrameGroup(sections));
    EXPECT_EQ(sections.GroupCount(), 501);
    // With the mark taken away, the 501 groups count as ordinary ones, so a new "Frame" group
    // would be number 502. That is refused with one message, and the mark stays off.
    sections.SetFrameGroupPresent(0);
    EXPECT_FALSE(AddFrameGroup(sections));
    EXPECT_EQ(sections.GroupCount(), 501);
    EXPECT_FALSE(sections.HasFrameGroup());
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(LibraryStartupTest, AClearedLibraryHasNoFrameGroupLeftToRemove) {
    ASSERT_TRUE(AddFrameGroup(sections));
    ClearSectionsLibrary(sections);
    EXPECT_FALSE(sections.HasFrameGroup()) << "else the next library's last group would be taken for it";
    // Reloading keeps the "Frame" group it sets aside.
    const std::string path = dir.File("SectionsLibrary.slb");
    ASSERT_NO_FATAL_FAILURE(ReadThreeGroupsAndFrame(path));
    // The second argument gives the direction: true reads the file again, false writes the library
    // back to it.
    SectionsLibraryCommand(sections, true);
    EXPECT_TRUE(sections.HasFrameGroup());
    EXPECT_EQ(sections.GroupCount(), 4);
}

TEST_F(LibraryStartupTest, WritingBackKeepsTheFrameGroupOutOfTheFile) {
    const std::string path = dir.File("SectionsLibrary.slb");
    ASSERT_NO_FATAL_FAILURE(ReadThreeGroupsAndFrame(path));
    sections.GetGroup(4).Section(1).name = "Own";
    AddSectionToGroup(sections, 1);
    ASSERT_TRUE(sections.modified != 0);

    SectionsLibraryCommand(sections, false);
    // The file has one group fewer than memory, which still holds four.
    EXPECT_EQ(GroupCountOnFile(path), 3);
    EXPECT_FALSE(sections.modified != 0);
    ASSERT_EQ(sections.GroupCount(), 4);
    EXPECT_EQ(sections.GetGroup(4).name, "Frame");
    EXPECT_EQ(sections.GetGroup(4).Section(1).name, "Own");

    // Reading again brings the file's edit back and keeps the model's own group.
    SectionsLibraryCommand(sections, true);
    ASSERT_EQ(sections.GroupCount(), 4);
    // One section came from WriteLibrary and one from the edit that was written back. The name
    // "Own" was never on file, so finding it below shows that the group was kept in memory.
    EXPECT_EQ(sections.GetGroup(1).SectionCount(), 2);
    EXPECT_EQ(sections.GetGroup(4).Section(1).name, "Own");
}

TEST_F(LibraryStartupTest, AFileThatNoLongerReadsLeavesTheLibraryAsItWas) {
    const std::string path = dir.File("SectionsLibrary.slb");
    ASSERT_NO_FATAL_FAILURE(ReadThreeGroupsAndFrame(path));
    // These bytes announce version 101 and three groups, and then end. The explicit length is
    // needed because the text starts with a zero byte. The temporary stream closes at the end of
    // the statement, before the file is read.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string("\0\x65\0\x03", 4);  // cut short

    SectionsLibraryCommand(sections, true);
    EXPECT_FALSE(Messages().empty());
    ASSERT_EQ(sections.GroupCount(), 4);
    // TSectionLibrary::Read alone leaves an empty library when it fails; the command must bring
    // the earlier groups back.
    EXPECT_EQ(sections.GetGroup(1).Section(1).name, "S");
    EXPECT_EQ(sections.GetGroup(4).name, "Frame");
    EXPECT_EQ(sections.GetGroup(4).SectionCount(), 1);
}

TEST_F(LibraryStartupTest, WithoutALibraryFileEditsStayInMemory) {
    ASSERT_TRUE(AddFrameGroup(sections));
    AddSectionToGroup(sections, 1);
    SectionsLibraryCommand(sections, false);
    // Nothing was written, so the flag must stay set, and the added section must still be there.
    EXPECT_TRUE(sections.modified != 0);
    EXPECT_EQ(sections.GetGroup(1).SectionCount(), 1);
}

TEST_F(LibraryStartupTest, ChoosingTheLibraryAtStartUp) {
    const std::filesystem::path program = dir.path() / "bin";
    const std::filesystem::path data = dir.path() / "share" / "braceworks";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(data);
    const std::string named = dir.File("Other.slb");
    // The libraries differ in group count and section name, so each check tells which file was
    // opened: 2 for named, 3 for installed and, later, 1 for beside.
    WriteLibrary(named, 2, "named");
    WriteLibrary((data / "SectionsLibrary.slb").string(), 3, "installed");

    // Only the data folder holds one: it is found there.
    OpenSectionsLibrary(sections, "", program.string());
    EXPECT_EQ(sections.GroupCount(), 3);
    EXPECT_EQ(sections.GetGroup(1).Section(1).name, "installed");
    EXPECT_FALSE(sections.modified != 0);

    // One beside the program comes first; a model file on the command line changes nothing.
    WriteLibrary((program / "SectionsLibrary.slb").string(), 1, "beside");
    OpenSectionsLibrary(sections, dir.File("model.bwd"), program.string());
    EXPECT_EQ(sections.GroupCount(), 1);
    EXPECT_EQ(sections.GetGroup(1).Section(1).name, "beside");

    // A library named on the command line is opened instead.
    OpenSectionsLibrary(sections, named, program.string());
    EXPECT_EQ(sections.file.GetPath(), named);
    EXPECT_EQ(sections.GroupCount(), 2);
    // All three openings found a file by themselves, so the user was never asked.
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(LibraryStartupTest, AMissingLibraryIsAskedForAndMayBeDeclined) {
    const std::string program = dir.File("empty-bin");
    std::filesystem::create_directories(program);
    const std::string chosen = dir.File("Chosen.slb");
    WriteLibrary(chosen, 2, "chosen");

    // The answer has to be queued before the call that asks for it.
    dialogs.QueueChoice(chosen);
    OpenSectionsLibrary(sections, "", program);
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].title, "Please locate the sections library");
    EXPECT_EQ(dialogs.Requests()[0].filter, "Sections Libraries (*.slb)|*.slb|");
    EXPECT_EQ(sections.GroupCount(), 2);
    EXPECT_EQ(sections.file.GetPath(), chosen);

    dialogs.QueueChoice(std::nullopt);
    OpenSectionsLibrary(sections, "", program);
    // Declining empties the library and its path, although two groups were loaded before. The
    // "Frame" group can still be added, here as group 1.
    EXPECT_EQ(sections.GroupCount(), 0);
    EXPECT_EQ(sections.file.GetPath(), "");
    ASSERT_TRUE(AddFrameGroup(sections));
    EXPECT_EQ(sections.GroupCount(), 1);
}

TEST_F(LibraryStartupTest, TheLibraryPathIsRememberedAtExit) {
    ScopedSettingsFile settings(dir.File("settings.conf"));
    sections.file.SetPath("/somewhere/SectionsLibrary.slb");
    SaveSectionsLibraryPath(sections);
    // The default "x" differs from the path, so a match proves that the value was stored. The path
    // is kept as text and need not exist.
    EXPECT_EQ(GetProfileText("Settings", "Sections Library", "x"), "/somewhere/SectionsLibrary.slb");
}

}  // namespace
}  // namespace bw
