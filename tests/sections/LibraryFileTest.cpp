/*
 * Checks the sections library's binary file from both ends: what the library writes must read back
 * equal, and hand-made bytes must be accepted or refused as the format demands. BuildSample fills
 * the fixture's library for round trips, while Bytes composes file images that WriteAll puts on
 * disk for Read. A file runs as version word, group count, group blocks, materials version,
 * material count and material records, all big-endian. Refusals are judged by the return value,
 * the groups left in the library and the texts in the headless message boxes. Those texts pile up
 * until cleared, so tests with several steps clear them in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/files/PlatformFile.h"
#include "core/files/BinaryDataFile.h"
#include "sections/SectionQueries.h"
#include "tests/sections/LibraryFixture.h"

namespace bw {
namespace {

using test::LibraryTest;

// Big-endian bytes built by hand, for files no writer of ours makes.
struct Bytes {
    // Each call appends here and returns the object itself, so a whole file image is one chain
    // ending in .b. The chain refers to a temporary, so its result must be copied out within the
    // same statement.
    std::string b;
    // Keeps the low 16 bits, high byte first: 1001 is 0x03E9 and becomes 03 E9, and -1 becomes FF
    // FF, which lets the tests write negative counts.
    Bytes& S(int v) {
        b += char((v >> 8) & 0xFF);
        b += char(v & 0xFF);
        return *this;
    }
    Bytes& L(int32_t v) {
        // The cast to unsigned comes before the shift, so a negative value is split by its bit
        // pattern. 0x40400000 becomes 40 40 00 00, which is the single 3.0.
        for (int k = 3; k >= 0; --k) b += char((uint32_t(v) >> (8 * k)) & 0xFF);
        return *this;
    }
    Bytes& Zeros(int n) {
        b.append(std::size_t(n), '\0');
        return *this;
    }
    // One length byte, the characters, then zeros up to size bytes in total: "Mass" in 16 bytes is
    // 04, four letters and 11 zeros. The text may have at most size - 1 characters, since a
    // negative fill would turn into a huge unsigned length in Zeros.
    Bytes& Text(const std::string& t, int size) {
        b += char(t.size());
        b += t;
        return Zeros(size - 1 - int(t.size()));
    }
    // A group block header with the given counts.
    Bytes& GroupHeader(int sections, int fields, int map) {
        // The pieces add up to 90 bytes, the fixed part that BlockLayoutFollowsTheFileFormat
        // expects of a written group. The counts merely announce map entries, fields and sections;
        // the caller appends those, so a test can announce more than it supplies.
        S(1).S(0).Text("G", 32).S(sections).S(fields).S(1).S(1).Zeros(24).S(0).S(0).S(map).Zeros(16);
        return *this;
    }
};

// Binary mode keeps the bytes untranslated, so sizes and offsets can be compared. A file that
// cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ASSERT_EQ needs a function returning void, and a failure leaves this function only, not the
// calling test.
void WriteAll(const std::string& path, const std::string& bytes) { ASSERT_EQ(WriteFileAtomically(path, bytes), 0); }

class LibraryFileTest : public LibraryTest {
protected:
    // A library of one group of 29 fields and two sections, the second with an outline.
    static void BuildSample(TSectionLibrary& library) {
        int n = 0;
        ASSERT_TRUE(library.NewGroup(n));
        TSectionGroup& group = library.GetGroup(1);
        // Forty characters are more than the 31 that fit a 32-byte text after its length byte, so
        // reading back shows the cut. The first section's name of 35 and the long field name, cut
        // to 15, do the same for other texts.
        group.name = std::string(40, 'g');
        group.shape = kShapeISection;
        group.number = 12;
        group.locked = 1;
        group.aux = 3;
        group.Field(3).name = "a field name of more than fifteen";
        group.Field(3).unit = "unit";
        group.Field(3).factor = 0.1f;  // not exact as a single
        // The map is indexed from 0 here but from 1 by MapEntry, so this clears entry 5, the one
        // the round trip expects to be 0.
        group.propertyMap[4] = 0;
        AddSectionToGroup(library, 1);
        AddSectionToGroup(library, 1);
        // References to the sections are taken after both have been added, so none is held while
        // the section array grows.
        TSection& first = group.Section(1);
        first.name = std::string(35, 's');
        first.colour = {0x1200, 0x3400, 0x5600, 0};
        first.shape = kShapeChannel;
        // Multiples of 1.5 up to 43.5 are exact as singles, so they can be compared for equality
        // after passing through four-byte reals.
        for (int f = 1; f <= 29; ++f) first.SetField(f, f * 1.5);
        TSection& second = group.Section(2);
        second.outline = NewSectionOutline();
        BuildShapeOutline(kShapeISection, 1, 0.15, 0.3, 0.008, 0.012, 0, 0, 0, 0, *second.outline);
        // The first polygon is reported as 1, while the polygons array counts from 0.
        ASSERT_EQ(AddOutlinePolygon(kOutlineThinLine, 3, 2, 0.004, *second.outline), 1);
        second.outline->polygons[0].points[1] = {0.5f, -0.25f};
        AddOutlineEllipse(kOutlineRing, 1, 0.1, 0.2, 0.05, 0.04, 0.003, *second.outline);
        int m = 0;
        library.AddMaterial(m);
        library.materials.At(1).name = "Steel";
        library.materials.At(1).E = 2e11f;
        library.materials.At(1).fy = 3e8f;
        library.materials.At(1).fu = 4.3e8f;
    }

    test::TempDir dir;
};

TEST_F(LibraryFileTest, AWrittenLibraryReadsBackTheSame) {
    TSectionLibrary& library = sections;
    BuildSample(library);
    TBinaryDataFile file(dir.File("lib.slb"));
    // Write and Read open the file themselves, so it is handed over closed. The group and section
    // calls in the next tests need an open one.
    ASSERT_TRUE(library.Write(file));
    EXPECT_FALSE(sections.modified != 0);

    TSectionLibrary back;
    // Starts as true so that the check below shows Read clearing it.
    bool memoryFailed = true;
    ASSERT_TRUE(back.Read(file, memoryFailed));
    EXPECT_FALSE(memoryFailed);
    ASSERT_EQ(back.GroupCount(), 1);
    const TSectionGroup& g = back.GetGroup(1);
    EXPECT_EQ(g.name, std::string(31, 'g'));
    EXPECT_EQ(g.number, 12);
    EXPECT_EQ(g.locked, 1);
    EXPECT_EQ(g.aux, 3);
    EXPECT_EQ(g.shape, kShapeISection);
    EXPECT_EQ(g.symbol, 12);  // from the shape
    ASSERT_EQ(g.FieldCount(), 29);
    EXPECT_EQ(g.Field(3).name, "a field name of");
    EXPECT_EQ(g.Field(3).unit, "unit");
    EXPECT_EQ(g.Field(3).factor, 0.1f);
    for (int p = 1; p <= 29; ++p) EXPECT_EQ(g.MapEntry(p), p == 5 ? 0 : p);
    ASSERT_EQ(g.SectionCount(), 2);
    const TSection& first = g.Section(1);
    EXPECT_EQ(first.name, std::string(31, 's'));
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.shape, kShapeChannel);
    EXPECT_EQ(first.colour.red, 0x1200);
    EXPECT_EQ(first.colour.green, 0x3400);
    EXPECT_EQ(first.colour.blue, 0x5600);
    EXPECT_FALSE(first.outline);
    for (int f = 1; f <= 29; ++f) EXPECT_EQ(first.GetField(f), f * 1.5);
    const TSection& second = g.Section(2);
    EXPECT_EQ(second.name, "Section2");
    ASSERT_TRUE(second.outline);
    const TSectionOutline& o = *second.outline;
    ASSERT_EQ(o.RectCount(), 3);
    ASSERT_EQ(o.PolygonCount(), 1);
    ASSERT_EQ(o.EllipseCount(), 1);
    // BuildShapeOutline computed the rectangles, so the source outline supplies the expected
    // values.
    const TSectionOutline& source = *library.GetGroup(1).Section(2).outline;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(o.rects[i].kind, source.rects[i].kind);
        EXPECT_EQ(o.rects[i].material, 1);
        EXPECT_EQ(o.rects[i].left, source.rects[i].left);
        EXPECT_EQ(o.rects[i].top, source.rects[i].top);
        EXPECT_EQ(o.rects[i].right, source.rects[i].right);
        EXPECT_EQ(o.rects[i].bottom, source.rects[i].bottom);
        EXPECT_EQ(o.rects[i].sideThickness, source.rects[i].sideThickness);
        EXPECT_EQ(o.rects[i].flangeThickness, source.rects[i].flangeThickness);
    }
    EXPECT_EQ(o.polygons[0].kind, kOutlineThinLine);
    EXPECT_EQ(o.polygons[0].material, 2);
    EXPECT_EQ(o.polygons[0].thickness, 0.004f);
    ASSERT_EQ(o.polygons[0].PointCount(), 3);
    EXPECT_EQ(o.polygons[0].points[1].x, 0.5f);
    EXPECT_EQ(o.polygons[0].points[1].y, -0.25f);
    EXPECT_EQ(o.ellipses[0].kind, kOutlineRing);
    EXPECT_EQ(o.ellipses[0].ay, 0.04f);
    EXPECT_EQ(o.ellipses[0].thickness, 0.003f);
    ASSERT_EQ(back.MaterialCount(), 1);
    EXPECT_EQ(back.materials.At(1).name, "Steel");
    EXPECT_EQ(back.materials.At(1).fu, 4.3e8f);

    // Writing what was read gives the same bytes.
    const std::string bytes = ReadAll(file.GetPath());
    // Names were cut at the first writing, so the second has nothing left to lose. Comparing all
    // bytes also covers stored values that have no check of their own above.
    TBinaryDataFile again(dir.File("again.slb"));
    ASSERT_TRUE(back.Write(again));
    EXPECT_EQ(ReadAll(again.GetPath()), bytes);
}

TEST_F(LibraryFileTest, BlockLayoutFollowsTheFileFormat) {
    TSectionGroup empty;
    empty.name = "Empty";
    empty.propertyMap.SetSize(29);
    TBinaryDataFile groupFile(dir.File("group.bin"));
    ASSERT_TRUE(groupFile.Open(TFileOpenRequest::ForReplacing()));
    ASSERT_EQ(empty.Write(groupFile), 0);
    ASSERT_EQ(groupFile.Close(1), 0);
    const std::string group = ReadAll(groupFile.GetPath());
    // The fixed 90 bytes and two for each of the 29 map entries give 148; there are no fields or
    // sections to add more. The name starts at offset 4, after two shorts.
    EXPECT_EQ(group.size(), 90u + 2 * 29);
    // The literal is split because \x takes in every hex digit that follows it, and the E of Empty
    // is one.
    EXPECT_EQ(group.substr(4, 6), std::string("\x05" "Empty"));

    TSection section;  // no values: written as zeros, read back as zeros
    section.name = "S";
    TBinaryDataFile sectionFile(dir.File("section.bin"));
    ASSERT_TRUE(sectionFile.Open(TFileOpenRequest::ForReplacing()));
    // The caller gives the number of values, and the same 3 is passed when reading. The block is
    // 50 bytes and three four-byte values, 62 in all.
    section.Write(sectionFile, 3);
    ASSERT_EQ(sectionFile.Close(1), 0);
    EXPECT_EQ(ReadAll(sectionFile.GetPath()).size(), 2u + 32 + 2 + 6 + 4 + 4 + 12);
    ASSERT_TRUE(sectionFile.Open(TFileOpenRequest::ForReading()));
    TSection read;
    ASSERT_EQ(read.Read(sectionFile, 3), 0);
    sectionFile.Close(0);
    ASSERT_EQ(read.ValueCount(), 3);
    EXPECT_EQ(read.GetField(3), 0.0);
}

// The model file keeps group blocks inside its own stream, between its other records.
TEST_F(LibraryFileTest, GroupBlocksTravelInsideAnotherFile) {
    TSectionLibrary& library = sections;
    BuildSample(library);
    TBinaryDataFile model(dir.File("model.bwd"));
    ASSERT_TRUE(model.Open(TFileOpenRequest::ForReplacing()));
    // The two longs are markers on either side of the group block. If the reader took a byte too
    // many or too few, the second would not come back as -7.
    model.WriteLong(int32_t{0x12345678});
    ASSERT_EQ(WriteGroupAt(sections, model, 1), 0);
    model.WriteLong(int32_t{-7});
    ASSERT_EQ(model.Close(1), 0);

    ASSERT_TRUE(model.Open(TFileOpenRequest::ForReading()));
    int32_t before = 0, after = 0;
    model.ReadLong(before);
    // Appending leaves the source group in place as group 1, so the copy is group 2 and can be
    // compared with it.
    ASSERT_EQ(ReadGroupAppended(sections, model), 0);
    model.ReadLong(after);
    EXPECT_EQ(model.GetFirstError(), 0);
    model.Close(0);
    EXPECT_EQ(before, 0x12345678);
    EXPECT_EQ(after, -7);
    ASSERT_EQ(library.GroupCount(), 2);
    const TSectionGroup& copy = library.GetGroup(2);
    EXPECT_EQ(copy.name, library.GetGroup(1).name.substr(0, 31));
    ASSERT_EQ(copy.SectionCount(), 2);
    EXPECT_TRUE(copy.Section(2).outline);
    EXPECT_EQ(copy.Section(1).GetField(29), 29 * 1.5);
}

TEST_F(LibraryFileTest, OldAndEmptyFilesAreRefused) {
    TSectionLibrary& library = sections;
    TBinaryDataFile file(dir.File("old.slb"));
    WriteAll(file.GetPath(), Bytes().S(100).S(0).b);
    bool memoryFailed = false;
    EXPECT_FALSE(library.Read(file, memoryFailed));
    ASSERT_GE(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Old sections library cannot be opened");

    platform.boxes.Clear();
    // A library may be empty: these eight bytes are version 101, no groups, materials version 1001
    // and no materials.
    WriteAll(file.GetPath(), Bytes().S(101).S(0).S(1001).S(0).b);
    EXPECT_TRUE(library.Read(file, memoryFailed));
    EXPECT_TRUE(Messages().empty());

    platform.boxes.Clear();
    // A file without even a version word gets the same answer as an old one.
    WriteAll(file.GetPath(), "");
    EXPECT_FALSE(library.Read(file, memoryFailed));
    EXPECT_EQ(Messages()[0], "Old sections library cannot be opened");

    platform.boxes.Clear();
    TBinaryDataFile missing(dir.File("none.slb"));
    EXPECT_FALSE(library.Read(missing, memoryFailed));
    // The file's own message, then the library's.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], "The file '" + missing.GetPath() + "' could not be found");
    EXPECT_EQ(Messages()[1], "The file of sections could not be found");
}

TEST_F(LibraryFileTest, AFileEndingInsideAGroupLeavesAnEmptyModifiedLibrary) {
    TSectionLibrary& library = sections;
    // The four groups are made in the same way and so take equally many bytes, which the division
    // below relies on.
    for (int g = 0; g < 4; ++g) {
        int n = 0;
        library.NewGroup(n);
        AddSectionToGroup(sections, n);
    }
    TBinaryDataFile file(dir.File("lib.slb"));
    ASSERT_TRUE(library.Write(file));
    const std::string bytes = ReadAll(file.GetPath());
    // Four bytes of version and group count precede the groups, and four of materials version and
    // count follow them, as there are no materials.
    const std::size_t groupBytes = (bytes.size() - 4 - 4) / 4;
    // Cut inside the third group, and at other block boundaries.
    for (std::size_t cut : {4 + 2 * groupBytes + 50, std::size_t(3), 4 + groupBytes, bytes.size() - 1}) {
        // The cuts fall 50 bytes into the third group's 90-byte header, within the group count,
        // right after the first group, and one byte before the end, within the material count.
        WriteAll(file.GetPath(), bytes.substr(0, cut));
        int n = 0;
        // A group is put in first, so that a count of 0 shows the old contents were dropped. The
        // flag is cleared after that, so that finding it set must be the work of Read.
        library.NewGroup(n);
        sections.modified = 0;
        platform.boxes.Clear();
        bool memoryFailed = false;
        EXPECT_FALSE(library.Read(file, memoryFailed)) << cut;
        EXPECT_EQ(library.GroupCount(), 0) << cut;
        EXPECT_TRUE(sections.modified != 0) << cut;
        ASSERT_EQ(Messages().size(), 1u) << cut;
    }
}

TEST_F(LibraryFileTest, CountsAndReferencesNoWriterMakesAreRefused) {
    // Each case appends to its own copy of this version word; being const, head cannot grow from
    // one case to the next.
    const Bytes head = Bytes().S(101);
    // Some counts are negative, others exceed what the bytes behind them can back: 50 materials of
    // 70 bytes need 3500 where 70 are present. The 101 polygons do have their 1010 bytes, ten
    // each, so there the number itself is at issue and not the end of the file.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"negative group count", Bytes(head).S(-1).S(1001).S(0).b},
        {"group count beyond the file", Bytes(head).S(30000).S(1001).S(0).b},
        {"negative section count", Bytes(head).S(1).GroupHeader(-1, 0, 0).S(1001).S(0).b},
        {"negative field count", Bytes(head).S(1).GroupHeader(0, -3, 0).S(1001).S(0).b},
        {"negative map count", Bytes(head).S(1).GroupHeader(0, 0, -2).S(1001).S(0).b},
        {"huge section count", Bytes(head).S(1).GroupHeader(32000, 200, 29).S(1001).S(0).b},
        {"negative point count",
         Bytes(head).S(1).GroupHeader(1, 0, 0).S(1).Text("S", 32).S(0).S(0).S(0).S(0).L(0).L(1)
             .S(1).S(1).S(0).S(0).S(-5).S(1).S(0).L(0).S(1001).S(0).b},
        {"101 polygons",
         Bytes(head).S(1).GroupHeader(1, 0, 0).S(1).Text("S", 32).S(0).S(0).S(0).S(0).L(0).L(1)
             .S(101).S(101).S(0).S(0).Zeros(1010).S(1001).S(0).b},
        {"negative material count", Bytes(head).S(0).S(1001).S(-4).b},
        {"materials beyond the file", Bytes(head).S(0).S(1001).S(50).Zeros(70).b},
    };
    for (const Case& c : cases) {
        TSectionLibrary& library = sections;
        int n = 0;
        library.NewGroup(n);
        platform.boxes.Clear();
        TBinaryDataFile file(dir.File("bad.slb"));
        WriteAll(file.GetPath(), c.bytes);
        bool memoryFailed = false;
        EXPECT_FALSE(library.Read(file, memoryFailed)) << c.what;
        EXPECT_EQ(library.GroupCount(), 0) << c.what;
        EXPECT_FALSE(Messages().empty()) << c.what;
    }
}

TEST_F(LibraryFileTest, MapEntriesBeyondTheFieldsReadAsAbsent) {
    // One group of 2 fields whose map names fields 2 and 7, with one section.
    const std::string bytes = Bytes()
                                  .S(101).S(1)
                                  .GroupHeader(1, 2, 2).S(2).S(7)
                                  .Text("Mass", 16).Text("A", 16).Text("", 16).Text("", 16)
                                  .L(0x3F800000).L(0x3F800000)
                                  .S(1).Text("S", 32).S(0).S(0).S(0).S(0).L(0).L(0).L(0x40000000).L(0x40400000)
                                  .S(1001).S(0)
                                  .b;
    // As singles, 0x3F800000 is 1.0, 0x40000000 is 2.0 and 0x40400000 is 3.0, so the section's two
    // fields hold 2.0 and 3.0.
    TBinaryDataFile file(dir.File("map.slb"));
    WriteAll(file.GetPath(), bytes);
    bool memoryFailed = false;
    ASSERT_TRUE(sections.Read(file, memoryFailed));
    EXPECT_EQ(SectionProperty(sections, {1, 1}, 1), 3.0);  // entry 1 names field 2
    double v = 0.0;
    // Entry 2 names field 7 in a group of two fields. The library still reads, and the lookup
    // returns false for that entry.
    EXPECT_FALSE(GetSectionProperty(sections, {1, 1}, 2, v));
}

TEST_F(LibraryFileTest, AFailedWriteKeepsTheOldFileAndTheModifiedFlag) {
    TSectionLibrary& library = sections;
    BuildSample(library);
    TBinaryDataFile file(dir.File("lib.slb"));
    ASSERT_TRUE(library.Write(file));
    const std::string old = ReadAll(file.GetPath());

    // The extra section makes memory differ from the file, so the comparisons below would notice
    // new bytes reaching it.
    AddSectionToGroup(sections, 1);
    ASSERT_TRUE(sections.modified != 0);
    {
        // The failure lasts as long as this object, so the inner block confines it to one Write.
        ScopedFileFailure failure(TFileStep::Write, 0, ENOSPC);
        EXPECT_FALSE(library.Write(file));
    }
    EXPECT_TRUE(sections.modified != 0);
    EXPECT_EQ(ReadAll(file.GetPath()), old);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Not enough disk space for the file '" + file.GetPath() + "' ");

    platform.boxes.Clear();
    {
        // New contents reach their place by a rename, so a failure at that step must leave the old
        // file whole too.
        ScopedFileFailure failure(TFileStep::Rename, 0, EACCES);
        EXPECT_FALSE(library.Write(file));
    }
    EXPECT_EQ(ReadAll(file.GetPath()), old);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(LibraryFileTest, OldMaterialsBlocksTakeFuFromFy) {
    // Version 1000: no version word, the count first, six reals per record.
    Bytes b = Bytes().S(101).S(0).S(2);
    for (int i = 0; i < 2; ++i) {
        b.Text("M" + std::to_string(i), 32).S(1);
        // fy is the sixth and last real of the old record, so five zero reals go before it. The
        // record has no fu, and the reader copies fy: 300 for both.
        for (int k = 0; k < 5; ++k) b.L(0);
        b.L(0x43960000);  // fy = 300
        b.Zeros(8);
    }
    TBinaryDataFile file(dir.File("old-materials.slb"));
    WriteAll(file.GetPath(), b.b);
    TSectionLibrary& library = sections;
    bool memoryFailed = false;
    ASSERT_TRUE(library.Read(file, memoryFailed));
    ASSERT_EQ(library.MaterialCount(), 2);
    // Records count from 1 while the names were made from 0, so the second record is M1.
    EXPECT_EQ(library.materials.At(2).name, "M1");
    EXPECT_EQ(library.materials.At(2).fy, 300.0f);
    EXPECT_EQ(library.materials.At(2).fu, 300.0f);
    EXPECT_TRUE(Messages().empty());

    ASSERT_TRUE(library.Write(file));
    const std::string bytes = ReadAll(file.GetPath());
    ASSERT_GE(bytes.size(), 8u);
    // The length 4 is given because the zero byte would otherwise end the text early.
    EXPECT_EQ(bytes.substr(4, 4), std::string("\x03\xE9\x00\x02", 4));  // version 1001, count 2
    // A current record has seven reals and takes 70 bytes, where the old one above took 66. Eight
    // bytes before the records and two records make 148.
    EXPECT_EQ(bytes.size(), 8u + 2 * (32 + 2 + 28 + 8));
}

TEST_F(LibraryFileTest, ImplausibleMaterialsAreKeptWithAWarning) {
    TSectionLibrary& library = sections;
    // A count of 150 is enough for a warning of its own. Warnings do not make Read fail, and no
    // record is dropped.
    library.materials.SetSize(150);
    library.materials.At(1).poisson = 0.6f;
    library.materials.At(2).density = -1.0f;
    library.materials.At(3).E = -5.0f;  // E is not tested
    TBinaryDataFile file(dir.File("m.slb"));
    ASSERT_TRUE(library.Write(file));
    TSectionLibrary back;
    bool memoryFailed = false;
    ASSERT_TRUE(back.Read(file, memoryFailed));
    EXPECT_EQ(back.MaterialCount(), 150);
    EXPECT_EQ(back.materials.At(1).poisson, 0.6f);
    // Once for the count, once for each of the two implausible records.
    EXPECT_EQ(Messages().size(), 3u);
    for (const std::string& text : Messages())
        EXPECT_EQ(text, "The material data in the sections library may be corrupt");
}

TEST(SectionMaterialTest, ValidityOfTheValues) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(TSectionMaterial&);
        bool valid;
    } cases[] = {
        {"default", [](TSectionMaterial&) {}, true},
        {"code 5", [](TSectionMaterial& m) { m.code = 5; }, true},
        {"code 6", [](TSectionMaterial& m) { m.code = 6; }, false},
        {"code -1", [](TSectionMaterial& m) { m.code = -1; }, false},
        {"poisson 0.5", [](TSectionMaterial& m) { m.poisson = 0.5f; }, true},
        {"poisson 0.6", [](TSectionMaterial& m) { m.poisson = 0.6f; }, false},
        {"negative density", [](TSectionMaterial& m) { m.density = -1.0f; }, false},
        {"negative alpha", [](TSectionMaterial& m) { m.alpha = -1e-6f; }, false},
        {"negative G", [](TSectionMaterial& m) { m.G = -1.0f; }, false},
        {"negative fu", [](TSectionMaterial& m) { m.fu = -1.0f; }, false},
        {"NaN fy", [](TSectionMaterial& m) { m.fy = std::nanf(""); }, false},
        {"negative E", [](TSectionMaterial& m) { m.E = -2e11f; }, true},
    };
    // Each row starts from a fresh default material and changes at most one value, so the result
    // hangs on that value alone. Limits are tried on both sides: code 5 passes and 6 fails,
    // Poisson 0.5 passes and 0.6 fails. A NaN compares false with every number, so a check written
    // as fy < 0 would let it through.
    for (const Case& c : cases) {
        TSectionMaterial m;
        c.change(m);
        EXPECT_EQ(m.IsValid(), c.valid) << c.what;
    }
}

}  // namespace
}  // namespace bw
