#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/files/PlatformFile.h"
#include "sections/SectionQueries.h"
#include "core/files/TextDataFile.h"
#include "tests/sections/LibraryFixture.h"

namespace bw {
namespace {

using test::LibraryTest;

class TextFormTest : public LibraryTest {
protected:
    bool Import(const std::string& text) {
        const std::string path = dir.File("in.txt");
        EXPECT_EQ(WriteFileAtomically(path, text), 0);
        TBinaryDataFile dataFile(path);
        TTextDataFile file(dataFile);
        return sections.ImportText(file);
    }
    std::string Export() {
        TBinaryDataFile dataFile(dir.File("out.txt"));
        TTextDataFile file(dataFile);
        EXPECT_TRUE(sections.ExportText(file));
        std::ifstream in(dataFile.GetPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A text file of one group with n sections, f fields and m map entries.
    static std::string OneGroup(int n, int f, int m) {
        std::string t = " 1\n 0\nG\n 1\n 1\n 1\n";
        t += " " + std::to_string(n) + " " + std::to_string(f) + " " + std::to_string(m) + "\n";
        for (int p = 1; p <= m; ++p) t += " " + std::to_string(p <= f ? p : 0);
        t += "\n";
        for (int i = 1; i <= f; ++i) t += "F" + std::to_string(i) + "\n";
        for (int i = 1; i <= f; ++i) t += "\n";
        for (int i = 1; i <= f; ++i) t += " 1.00000\n";
        for (int s = 1; s <= n; ++s) {
            t += "S" + std::to_string(s) + "\n";
            for (int i = 1; i <= f; ++i) t += " 2.50000";
            t += "\n";
        }
        return t + " 0\n";
    }
    test::TempDir dir;
};

TEST_F(TextFormTest, ExportWritesTheLayoutWithLocaleFreeNumbers) {
    TSectionLibrary& library = sections;
    int n = 0;
    library.NewGroup(n);
    TSectionGroup& group = library.GetGroup(1);
    group.name = "UB";
    group.shape = kShapeISection;
    group.fields.SetSize(2);
    group.propertyMap.SetSize(3);
    group.propertyMap[0] = 2;
    group.propertyMap[1] = 0;
    group.propertyMap[2] = 1;
    group.Field(1) = {"A", "mm^2", 0.000001f};
    group.Field(2) = {"D", "mm", 0.001f};
    AddSectionToGroup(sections, 1);
    group.Section(1).name = "310UB40.4";
    group.Section(1).SetField(1, 5210);
    group.Section(1).SetField(2, 304);
    library.materials.SetSize(1);
    library.materials.At(1).name = "Steel";
    library.materials.At(1).E = 2e11f;
    const std::string expected =
        " 1\n"
        " 0\nUB\n 1\n 1\n 1\n"
        " 1 2 3\n"
        " 2 0 1\n"
        "A\nD\nmm^2\nmm\n"
        " 1.00000e-006\n 0.00100000\n"
        "310UB40.4\n 5210.00 304.000\n"
        " 1\nSteel\n 1 0.00000 0.00000 0.00000 2.00000e+011 0.00000 0.00000 0.00000\n"
        " 255 255 255 255 255 255 255 255\n";
    EXPECT_EQ(Export(), expected);
}

TEST_F(TextFormTest, ExportThenImportKeepsWhatTheTextFormCarries) {
    TSectionLibrary& library = sections;
    for (int g = 0; g < 2; ++g) {
        int n = 0;
        library.NewGroup(n);
        AddSectionToGroup(sections, n);
        AddSectionToGroup(sections, n);
    }
    TSectionGroup& g1 = library.GetGroup(1);
    g1.locked = 1;
    g1.number = 77;
    g1.shape = kShapeRHS;
    g1.aux = 4;
    g1.Section(2).shape = kShapeSHS;
    g1.Section(2).number = 9;
    g1.Section(2).colour.red = 0xFF00;
    g1.Section(2).outline = NewSectionOutline();
    g1.Section(2).SetField(kPropA, 0.00123456789);
    library.GetGroup(2).Field(4).factor = 0.001f;
    library.materials.SetSize(1);
    library.materials.At(1).fu = 4.5e8f;
    library.materials.At(1).pattern[3] = 0x0F;
    Export();

    TBinaryDataFile dataFile(dir.File("out.txt"));
    TTextDataFile file(dataFile);
    TSectionLibrary back;
    ASSERT_TRUE(back.ImportText(file));
    ASSERT_EQ(back.GroupCount(), 2);
    const TSectionGroup& b1 = back.GetGroup(1);
    EXPECT_EQ(b1.name, "Group1");
    EXPECT_EQ(b1.locked, 1);
    EXPECT_EQ(b1.number, 77);
    EXPECT_EQ(b1.shape, kShapeRHS);
    EXPECT_EQ(b1.aux, 4);
    EXPECT_EQ(b1.symbol, 11);
    EXPECT_EQ(b1.FieldCount(), 29);
    EXPECT_EQ(b1.Field(7).name, "G");
    ASSERT_EQ(b1.SectionCount(), 2);
    const TSection& s2 = b1.Section(2);
    EXPECT_EQ(s2.number, 2);
    EXPECT_EQ(s2.shape, 0);
    EXPECT_EQ(s2.colour.red, 0);
    EXPECT_FALSE(s2.outline);
    EXPECT_EQ(s2.GetField(kPropA), double(0.00123457f));  // six significant digits
    EXPECT_EQ(back.GetGroup(2).Field(4).factor, 0.001f);
    ASSERT_EQ(back.MaterialCount(), 1);
    EXPECT_EQ(back.materials.At(1).fu, 4.5e8f);
    EXPECT_EQ(back.materials.At(1).pattern[3], 0x0F);
    EXPECT_EQ(back.materials.At(1).pattern[4], 0xFF);
}

TEST_F(TextFormTest, ImportLimits) {
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    } cases[] = {
        {"no groups", " 0\n 0\n", false},
        {"501 groups", " 501\n", false},
        {"800 sections", OneGroup(800, 1, 1), true},
        {"801 sections", OneGroup(801, 1, 1), false},
        {"256 map entries", OneGroup(1, 2, 256), true},
        {"257 map entries", OneGroup(1, 2, 257), false},
        {"500 fields", OneGroup(1, 500, 0), true},
        {"501 fields", OneGroup(1, 501, 0), false},
        {"negative sections", OneGroup(-1, 1, 1), false},
        {"locked 2", " 1\n 2\nG\n 1\n 1\n 1\n 0 0 0\n\n 0\n", false},
        {"map entry beyond the fields", " 1\n 0\nG\n 1\n 1\n 1\n 0 1 1\n 2\nF\n\n 1.0\n 0\n", false},
        {"a number that does not parse", " 1\n 0\nG\n 1\n 1\n 1\n 1 1 1\n 1\nF\n\n 1.0\nS\n x\n 0\n", false},
        {"a file ending early", " 1\n 0\nG\n 1\n 1\n 1\n 2 1 1\n 1\nF\n\n 1.0\nS\n 1.0\n", false},
    };
    for (const Case& c : cases) {
        int n = 0;
        sections.NewGroup(n);
        platform.boxes.Clear();
        EXPECT_EQ(Import(c.text), c.accepted) << c.what;
        if (c.accepted) {
            EXPECT_TRUE(Messages().empty()) << c.what;
            EXPECT_EQ(sections.GroupCount(), 1) << c.what;
        } else {
            ASSERT_EQ(Messages().size(), 1u) << c.what;
            EXPECT_EQ(Messages()[0], "The text file is not in the correct format") << c.what;
            EXPECT_EQ(sections.GroupCount(), 0) << c.what;
            EXPECT_TRUE(sections.modified != 0) << c.what;
        }
    }
}

TEST_F(TextFormTest, NamesAreTrimmedAndAZeroMaterialCountKeepsTheMaterials) {
    TSectionLibrary& library = sections;
    library.materials.SetSize(2);
    library.materials.At(2).name = "Kept";
    const std::string text =
        " 1\r\n 0\r\n   Spaced Group  \r\n 5\r\n 1\r\n 1\r\n 1 1 1\r\n 1\r\nA\r\nmm^2\r\n 1.0e-6\r\n"
        "\t 100UC14.8 \r\n 1890\r\n 0\r\n";
    ASSERT_TRUE(Import(text));
    EXPECT_EQ(library.GetGroup(1).name, "Spaced Group");
    EXPECT_EQ(library.GetGroup(1).Section(1).name, "100UC14.8");
    EXPECT_NEAR(SectionProperty(sections, {1, 1}, 1), 0.00189, 1e-9);
    ASSERT_EQ(library.MaterialCount(), 2);
    EXPECT_EQ(library.materials.At(2).name, "Kept");

    // No material count at all reads the same way.
    ASSERT_TRUE(Import(" 1\n 0\nG\n 1\n 1\n 1\n 0 0 0\n\n"));
    EXPECT_EQ(library.MaterialCount(), 2);
}

TEST_F(TextFormTest, AFailedExportKeepsTheOldFile) {
    int n = 0;
    sections.NewGroup(n);
    const std::string old = Export();
    AddSectionToGroup(sections, 1);
    sections.modified = 0;
    TBinaryDataFile dataFile(dir.File("out.txt"));
    TTextDataFile file(dataFile);
    {
        ScopedFileFailure failure(TFileStep::Write, 0, ENOSPC);
        EXPECT_FALSE(sections.ExportText(file));
    }
    EXPECT_TRUE(sections.modified != 0);
    std::ifstream in(dataFile.GetPath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), old);
}

}  // namespace
}  // namespace bw
