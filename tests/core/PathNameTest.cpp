#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "core/files/PathName.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using test::TypeCodeText;

TEST(PathNameTest, SplitsFolderBaseNameAndExtension) {
    struct Case {
        const char* path;
        const char* baseName;
        const char* extension;
    };
    const Case cases[] = {
        {"C:\\Models\\Tower.bwd", "Tower", "bwd"},
        {"C:\\Models\\Tower", "Tower", ""},
        {"C:\\Models\\", "", ""},
        {"C:\\a.b\\Tower", "Tower", ""},
        {"C:Tower.bwd", "Tower", "bwd"},
        {"/home/u/models/Tower.bwd", "Tower", "bwd"},
        {"/home/u/a.b/Tower", "Tower", ""},
        {"/home/u/models/", "", ""},
        {"relative/Frame.v2.txt", "Frame.v2", "txt"},
        {"Plain", "Plain", ""},
        {".hidden", "", "hidden"},
        {"/home/u/10:30 run.bwd", "10:30 run", "bwd"},  // a colon is part of a Linux name
        {"/home/u/Pont é.bwd", "Pont é", "bwd"},
        {"", "", ""},
    };
    TPathName name("/old/Other.txt");
    for (const Case& c : cases) {
        name.SetPath(c.path);
        EXPECT_EQ(name.GetPath(), c.path);
        EXPECT_EQ(name.GetBaseName(), c.baseName) << c.path;
        EXPECT_EQ(name.GetExtension(), c.extension) << c.path;
    }
    name.SetPath("/m/Tower.bwd");
    EXPECT_EQ(name.GetFileName(), "Tower.bwd");
    name.SetPath("/m/Tower");
    EXPECT_EQ(name.GetFileName(), "Tower");
}

TEST(PathNameTest, ABackslashSeparatesOnlyInAWindowsPath) {
    struct Case {
        const char* path;
        const char* folder;  // GetFolder
        const char* baseName;
        const char* directory;  // DirectoryOf
    };
    const Case cases[] = {
        // Linux paths: cut at '/' only.
        {"/home/u/a\\b.bwd", "/home/u/", "a\\b", "/home/u"},
        {"/home/u/dir\\x/Tower.bwd", "/home/u/dir\\x/", "Tower", "/home/u/dir\\x"},
        {"models/back\\slash", "models/", "back\\slash", "models"},
        // Windows paths: a drive prefix, or no '/' at all.
        {"C:\\Models\\Tower.bwd", "C:\\Models\\", "Tower", "C:\\Models"},
        {"C:/Models\\Tower.bwd", "C:/Models\\", "Tower", "C:/Models"},
        {"\\\\server\\share\\Tower.bwd", "\\\\server\\share\\", "Tower", "\\\\server\\share"},
        {"Models\\Tower.bwd", "Models\\", "Tower", "Models"},
    };
    for (const Case& c : cases) {
        const TPathName name(c.path);
        EXPECT_EQ(name.GetFolder(), c.folder) << c.path;
        EXPECT_EQ(name.GetBaseName(), c.baseName) << c.path;
        EXPECT_EQ(DirectoryOf(c.path), c.directory) << c.path;
    }
    TPathName renamed("/home/u/a\\b.txt");
    renamed.SetExtensionByType(FileKind::Model);
    EXPECT_EQ(renamed.GetPath(), "/home/u/a\\b.bwd");
}

TEST(PathNameTest, ReplacingTheExtensionKeepsTheRestOfThePath) {
    struct Case {
        const char* path;
        const char* result;
    };
    for (const Case c : {Case{"C:\\Models\\Tower.txt", "C:\\Models\\Tower.bwd"},
                         Case{"C:\\a.b\\Tower", "C:\\a.b\\Tower.bwd"},
                         Case{"/home/u/a.b/Tower", "/home/u/a.b/Tower.bwd"},
                         Case{"/home/u/Tower.v1.txt", "/home/u/Tower.v1.bwd"}}) {
        TPathName name(c.path);
        name.SetExtensionByType(FileKind::Model);
        EXPECT_EQ(name.GetPath(), c.result);
        EXPECT_EQ(name.GetExtension(), "bwd");
    }
    TPathName empty;
    empty.SetExtension("bwd");
    EXPECT_EQ(empty.GetPath(), "");
    EXPECT_EQ(empty.GetExtension(), "bwd");
    // A new base name on an empty path makes the path; on a path it renames the file part.
    empty.SetBaseName("Frame");
    EXPECT_EQ(empty.GetPath(), "Frame.bwd");
    TPathName named("/home/u/Tower.bwd");
    named.SetBaseName("Mast");
    EXPECT_EQ(named.GetPath(), "/home/u/Mast.bwd");
    EXPECT_EQ(named.GetPathWithoutExtension(), "/home/u/Mast");
    EXPECT_EQ(named.GetFolder(), "/home/u/");
    EXPECT_EQ(TPathName("/home/u.v/Tower").GetPathWithoutExtension(), "/home/u.v/Tower");
    EXPECT_TRUE(named.SamePath("/HOME/U/mast.BWD"));
    EXPECT_FALSE(named.SamePath("/home/u/Mast.bw"));
}

TEST(PathNameTest, TheExtensionGivesTheFileKind) {
    struct Case {
        const char* path;
        const char* code;
    };
    for (const Case c : {Case{"/m/Tower.BWD", "BW3D"}, Case{"/m/Notes.txt", "TEXT"}, Case{"/m/Plan.dxf", "TEXT"},
                         Case{"/m/Run.Step", "????"}, Case{"/m/Tower", "????"}, Case{"/m/Lib.llb", "BWLL"},
                         Case{"/m/Sheet.clc", "DARA"}, Case{"/m/Steps.stp", "Step"}, Case{"/m/setup.exe", "EXE "},
                         Case{"/m/Old.arc", "ARCH"}, Case{"/m/x.xyz", "????"}}) {
        EXPECT_EQ(TypeCodeText(TPathName(c.path).GetFileTypeCode()), c.code) << c.path;
    }
    EXPECT_EQ(MakeTypeCode("TEXT"), 0x54455854u);
    EXPECT_EQ(kUnknownTypeCode, 0x3F3F3F3Fu);
    EXPECT_EQ(LookupFileKind("txt"), FileKind::Text);  // never the foreign text kind
    EXPECT_EQ(LookupFileKind("tx"), 0);
    EXPECT_EQ(TypeCodeText(FileKindRow(FileKind::ForeignText).typeCode), "SGTX");
    EXPECT_EQ(ExtensionOfKind(FileKind::All), "");
    EXPECT_EQ(ExtensionOfKind(FileKind::Archive), "arc");
    EXPECT_EQ(ExtensionOfKind(20), "");  // rows of other applications stay empty
    EXPECT_EQ(ExtensionOfKind(99), "");
    EXPECT_TRUE(IsModelFileType(MakeTypeCode("BW3D")));
    EXPECT_TRUE(IsModelFileType(MakeTypeCode("DARA")));
    EXPECT_FALSE(IsModelFileType(MakeTypeCode("BWLL")));
    EXPECT_TRUE(IsLibraryFileType(MakeTypeCode("CMEM")));
    EXPECT_TRUE(IsLibraryFileType(MakeTypeCode("BWLL")));
    EXPECT_FALSE(IsLibraryFileType(MakeTypeCode("BW3D")));
}

// The rows the program offers, as other programs' files and our dialogs know them.
TEST(PathNameTest, FileKindTableRows) {
    struct Row {
        int row;
        const char* code;
        const char* extension;
        const char* filter;
    };
    const Row rows[] = {
        {0, "????", "", "All Files (*.*)|*.*|"},
        {1, "TEXT", "txt", "Text Files (*.txt)|*.txt|"},
        {2, "TEMP", "tmp", "Temporary Files (*.tmp)|*.tmp|"},
        {3, "TEXT", "dxf", "Data eXchange Files (*.dxf)|*.dxf|"},
        {4, "3DMF", "3dm", "Quickdraw 3D Metafiles (*.3dm)|*.3dm|"},
        {5, "AVIF", "avi", "Video for Windows (*.avi)|*.avi|"},
        {6, "PICT", "pic", "PICT Files (*.pic)|*.pic|"},
        {7, "TEXT", "igs", "Iges Files (*.igs)|*.igs|"},
        {8, "TEXT", "eps", "EPS Files (*.eps)|*.eps|"},
        {9, "TEXT", "rib", "Renderman Files (*.rib)|*.rib|"},
        {10, "DARA", "clc", "Calculation Files (*.clc)|*.clc|"},
        {11, "CMEM", "slb", "Sections Libraries (*.slb)|*.slb|"},
        {12, "BWLL", "llb", "Load Libraries (*.llb)|*.llb|"},
        {13, "BWSR", "bth", "Time History Data (*.bth)|*.bth|"},
        {14, "Step", "stp", "Step Data (*.stp)|*.stp|"},
        {15, "BW3D", "bwd", "Braceworks Files (*.bwd)|*.bwd|"},
        {21, "RPRT", "rtf", "Rich Text Format (*.rtf)|*.rtf|"},
        {29, "ARCH", "arc", "Archive Files(*.arc)|*.arc|"},
        {31, "VRML", "wrl", "Vrml(*.wrl)|*.wrl|"},
        {32, "EXE ", "exe", "Exe(*.exe)|*.exe|"},
        {33, "SGTX", "txt", "Space Gass Text File(*.txt)|*.txt|"},
    };
    for (const Row& r : rows) {
        const TFileKindRow& row = FileKindRow(r.row);
        EXPECT_EQ(TypeCodeText(row.typeCode), r.code) << r.row;
        EXPECT_STREQ(row.extension, r.extension) << r.row;
        EXPECT_STREQ(row.filter, r.filter) << r.row;
        // Every extension but the shared text one leads back to its own row.
        if (r.row != 0 && r.row != FileKind::ForeignText) {
            EXPECT_EQ(LookupFileKind(r.extension), r.row) << r.row;
        }
    }
    for (const int unused : {16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 30}) {
        EXPECT_STREQ(FileKindRow(unused).extension, "") << unused;
        EXPECT_EQ(BuildFileFilter("", unused, 0, 0, 0, false), "|") << unused;  // never offered
    }
}

TEST(PathNameTest, FiltersListTheCurrentKindFirstWithoutRepeats) {
    EXPECT_EQ(BuildFileFilter("dxf", FileKind::Model, FileKind::Text, FileKind::Dxf, 0, true),
              "Data eXchange Files (*.dxf)|*.dxf|"
              "Braceworks Files (*.bwd)|*.bwd|"
              "Text Files (*.txt)|*.txt|"
              "All Files (*.*)|*.*|"
              "|");
    EXPECT_EQ(BuildKindFilter(FileKind::Model, FileKind::Text, FileKind::Dxf),
              "Braceworks Files (*.bwd)|*.bwd|Text Files (*.txt)|*.txt|Data eXchange Files (*.dxf)|*.dxf|"
              "All Files (*.*)|*.*|"
              "|");
    // Without the closing "All Files" entry, and a current extension outside the table.
    EXPECT_EQ(BuildFileFilter("xyz", FileKind::LoadLibrary, 0, 0, 0, false), "Load Libraries (*.llb)|*.llb|" "|");
    // A foreign text row has the text extension but its own filter text, so it stays.
    EXPECT_EQ(BuildFileFilter("txt", FileKind::ForeignText, 0, 0, 0, false),
              "Text Files (*.txt)|*.txt|Space Gass Text File(*.txt)|*.txt|" "|");
    // Repeated rows among the choices are kept, as given.
    EXPECT_EQ(BuildFileFilter("", FileKind::Video, FileKind::Video, 0, 0, false),
              "Video for Windows (*.avi)|*.avi|Video for Windows (*.avi)|*.avi|" "|");
}

TEST(PathNameTest, FolderOfAPath) {
    EXPECT_EQ(DirectoryOf("C:\\Models\\Tower.bwd"), "C:\\Models");
    EXPECT_EQ(DirectoryOf("/home/u/Tower.bwd"), "/home/u");
    EXPECT_EQ(DirectoryOf("/Tower.bwd"), "/");
    EXPECT_EQ(DirectoryOf("Tower.bwd"), "");
    const std::string module = GetModuleDirectory();
    ASSERT_FALSE(module.empty());
    EXPECT_EQ(module.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(module));
}

TEST(PathNameTest, DisplayTitleAndFileStatus) {
    EXPECT_EQ(TPathName().GetDisplayTitle(), "Untitled");
    EXPECT_EQ(TPathName("/m/Tower.bwd").GetDisplayTitle(), "Tower");

    test::TempDir dir;
    const std::string path = dir.File("Tower.bwd");
    TPathName name(path);
    TFileStatus status;
    EXPECT_FALSE(name.FileExists());
    EXPECT_FALSE(name.GetFileStatus(status));
    EXPECT_EQ(status.exists, 0);
    std::ofstream(path) << "12345";
    EXPECT_TRUE(name.FileExists());
    EXPECT_TRUE(name.ExistsAsKind(FileKind::Model));
    EXPECT_FALSE(name.ExistsAsKind(FileKind::Text));
    ASSERT_TRUE(name.GetFileStatus(status));
    EXPECT_EQ(status.exists, 1);
    EXPECT_EQ(status.size, 5u);
    EXPECT_EQ(status.fullName, path);
    EXPECT_GT(status.modificationTime, 1600000000);
    EXPECT_EQ(status.attributes & kFileAttributeFolder, 0);
    // A folder is not a file.
    EXPECT_FALSE(TPathName(dir.path().string()).FileExists());
}

}  // namespace
}  // namespace bw
