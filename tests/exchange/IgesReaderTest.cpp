// Reading IGES files: the geometry export's own files, the index ranges of a rational
// B-spline surface, the counts of a malformed one, strings that hold the delimiters,
// the line lengths, and the surface store.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "IgesExportFixture.h"
#include "exchange/cad/IgesLayout.h"
#include "exchange/cad/IgesReader.h"

namespace bw {
namespace {

// Feeds TIgesReader with files from the exporter and with hand-made ones, and checks what comes
// back. IgesFile builds a consistent file from parameter records, Write puts it in the test's
// folder, and a reader over a TBinaryDataFile is then driven in a fixed order: Prepare takes in
// the start, global and directory sections, ReadNextEntity returns entities until null, and
// ReadTerminateSection closes the run. Broken files are made by cutting a good text at multiples
// of its 82-byte lines. The surface store is tested with entities obtained in the same way.
const std::string kGlobal =
    "1H,,1H;,4Htest,8Htest.igs,3HWin,11HVersion 6.0,32,38,6,38,15,,1.0,6,1HM,1,,13H270101.010203,0.0001,1.0,1Ha,1Hb,6,0;";

// An IGES file of one entity per parameter record (each at most 64 columns a line).
std::string IgesFile(const std::vector<std::vector<std::string>>& records, const std::string& global = kGlobal) {
    const std::string end = "\r\n";
    std::string text = IgesLine("hand made", IgesSection::Start, 1) + end;
    int g = 0;
    // The global text is cut at the column limit without regard to delimiters. The default one has
    // 115 characters and so takes two lines, which the tests that cut files by line count depend
    // on.
    for (std::size_t at = 0; at < global.size(); at += kIgesDataColumns)
        text += IgesLine(global.substr(at, kIgesDataColumns), IgesSection::Global, ++g) + end;
    // Directory and parameter lines are collected apart because the whole directory precedes the
    // parameters in the file, although both are numbered in the same pass.
    std::string directory, parameters;
    int d = 0, p = 0;
    for (const std::vector<std::string>& lines : records) {
        TIgesDirectoryEntry entry;
        // stoi stops at the first comma, so "128,1,1" gives type 128. The first line of a record
        // must therefore begin with the type number.
        entry.type = std::stoi(lines[0]);
        entry.parameter = p + 1;
        entry.lineCount = static_cast<int>(lines.size());
        entry.status = "00000000";
        // The parameter lines come first in this pass: d + 1 is still the entity's first directory
        // line, and the next loop advances d by two. Swapping the loops would make the pointers
        // wrong.
        for (const std::string& line : lines) parameters += IgesParameterLine(line, d + 1, ++p) + end;
        for (const std::string& line : IgesDirectoryLines(entry)) directory += IgesLine(line, IgesSection::Directory, ++d) + end;
    }
    return text + directory + parameters + IgesLine(IgesTerminateData({1, g, d, p, 0}), IgesSection::Terminate, 1) + end;
}

// Builds on the export fixture so that a test can read either an exported drawing at `path` or a
// hand-made file from Write.
class IgesReading : public test::IgesExport {
protected:
    std::string Write(const std::string& text, const std::string& name = "in.igs") {
        const std::string file = dir.File(name);
        // Binary mode keeps the CR LF bytes as they are, and the temporary stream closes the file
        // at the end of the statement, before a reader opens it.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // The types of every entity of the file, after a Prepare that must work.
    std::vector<int> Types(TIgesReader& reader) {
        // A failed Prepare is reported but does not stop the loop; the caller's comparison of the
        // types then shows what was read.
        std::vector<int> types;
        EXPECT_EQ(reader.Prepare(), 1);
        while (TIgesEntity* entity = reader.ReadNextEntity()) types.push_back(entity->Type());
        return types;
    }
};

TEST_F(IgesReading, ReadsTheGeometryExportWithEveryLineEnd) {
    // The length includes the line end: 80 + 2 for CR LF and 80 + 1 for a single character. The
    // reader has to find it out from the file, since nothing passes it in.
    for (auto [lineEnd, length] : {std::pair{ExportLineEnd::CrLf, 82}, std::pair{ExportLineEnd::Lf, 81},
                                   std::pair{ExportLineEnd::Cr, 81}}) {
        SCOPED_TRACE(lineEnd);
        out.Options().lineEnd = lineEnd;
        Export(ExportFormat::Iges2D, ExportView::Front, [](TGeometryExport& e) {
            Segment(e, {0, 0, 0}, {1, 0, 0});
            e.ExportPolyline({1, 2, 0});
            e.ExportText({1, 2, 3}, "A,B;C", 10);  // delimiters inside the note's string
            Segment(e, {0, 0, 0}, {0, 3, 0});
        });
        TBinaryDataFile file(path);
        TIgesReader reader(file);
        ASSERT_EQ(reader.Prepare(), 1);
        EXPECT_EQ(reader.LineLength(), length);
        EXPECT_EQ(reader.DirectoryCount(), 3);
        // Slots count the global values from 1, with empty ones included, and hold strings without
        // their H prefix. The two delimiters are slots 1 and 2, so the first name is slot 3.
        EXPECT_EQ(reader.Slot(3), "Narvelo");
        EXPECT_EQ(reader.Slot(4), "poly.igs");
        EXPECT_EQ(reader.Slot(14), "6");
        EXPECT_EQ(reader.Slot(15), "M");
        EXPECT_EQ(reader.Slot(22), "Corvantis Structural Engineerin");  // cut to 31 characters
        TIgesEntity* first = reader.ReadNextEntity();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Name(), "Copious Data");
        const auto& polyline = dynamic_cast<const TIgesCopiousData&>(*first);
        // Interpretation 1 means x, y pairs with one common z, so the z of 0 in the points below
        // comes from the head of the record.
        EXPECT_EQ(polyline.Interpretation(), 1);
        EXPECT_EQ(polyline.Count(), 3);
        EXPECT_EQ(polyline.Points()[2], (std::array<double, 3>{1, 2, 0}));
        // If the reader split the note at its inner semicolon, the record would end early and the
        // polyline after it would not be found.
        TIgesEntity* note = reader.ReadNextEntity();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->Type(), 212);
        EXPECT_EQ(note->Name(), "Annotation");
        TIgesEntity* last = reader.ReadNextEntity();
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->Type(), 106);
        EXPECT_EQ(dynamic_cast<const TIgesCopiousData&>(*last).Points()[1], (std::array<double, 3>{0, 3, 0}));
        EXPECT_EQ(reader.ReadNextEntity(), nullptr);  // the terminate line
        EXPECT_EQ(reader.ReadTerminateSection(), 1);
    }
}

TEST_F(IgesReading, ThreeDPolylinesKeepTheirFirstEightyPoints) {
    Export(ExportFormat::Iges3D, ExportView::Front, [](TGeometryExport& e) {
        e.ExportMoveTo({0, 0, 0});
        // With the starting point this makes 85 points, and point k is (k, 2k, 3k), so a shifted
        // index shows at once.
        for (int k = 1; k < 85; ++k) e.ExportPolyline({double(k), 2.0 * k, 3.0 * k});
    });
    TBinaryDataFile file(path);
    TIgesReader reader(file);
    ASSERT_EQ(reader.Prepare(), 1);
    auto* polyline = dynamic_cast<TIgesCopiousData*>(reader.ReadNextEntity());
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->Interpretation(), 2);
    // Count is the number stated in the file, not the number kept. It must not be used as the
    // bound for Points, where index 79 is the last one kept.
    EXPECT_EQ(polyline->Count(), 85);
    EXPECT_EQ(polyline->Points()[1], (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(polyline->Points()[79], (std::array<double, 3>{79, 158, 237}));
    // The five points beyond the limit are still passed over, so the next read meets the terminate
    // line and not leftover numbers.
    EXPECT_EQ(reader.ReadNextEntity(), nullptr);
}

TEST_F(IgesReading, SurfaceParametersFillTheirIndexRanges) {
    // K1 = K2 = M1 = M2 = 1: A = B = 3, C = 4; knots at 10-13 and 14-17, weights 18-21,
    // coordinates 22-33, U0..V1 at 34-37 (the D exponent is Fortran's).
    const std::string path = Write(IgesFile({{"128,1,1,1,1,0,0,0,0,0,0.,0.,1.,1.,-1.,-1.,2.,2.,",
                                              "1.,2.,3.,4.,",
                                              "0.,0.,0.,1.,0.,0.,0.,1.,0.,1.,1.,1.5D0,",
                                              "0.1,0.9,0.2,0.8;"}}));
    TBinaryDataFile file(path);
    TIgesReader reader(file);
    ASSERT_EQ(reader.Prepare(), 1);
    auto* surface = dynamic_cast<TIgesBSplineSurface*>(reader.ReadNextEntity());
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->Complete());
    EXPECT_EQ(surface->Name(), "Rational b-spline surface");
    EXPECT_EQ((std::vector<int>{surface->K1(), surface->K2(), surface->M1(), surface->M2()}), (std::vector<int>{1, 1, 1, 1}));
    // A knot list has K + M + 2 values, here 1 + 1 + 2 = 4.
    ASSERT_EQ(surface->FirstKnotCount(), 4u);
    ASSERT_EQ(surface->SecondKnotCount(), 4u);
    EXPECT_EQ(surface->FirstKnot(2), 1.0);
    EXPECT_EQ(surface->SecondKnot(0), -1.0);
    EXPECT_EQ(surface->SecondKnot(3), 2.0);
    EXPECT_EQ(surface->SecondKnot(4), 0.0);  // past the end
    // Points run with the first index fastest: (0,0), (1,0), (0,1), (1,1).
    EXPECT_EQ(surface->Point(1, 0).w, 2.0);
    // Point (i, j) is at i + j * (K1 + 1): (0, 1) gives 0 + 1 * 2 = 2, the third weight.
    EXPECT_EQ(surface->Point(0, 1).w, 3.0);
    EXPECT_EQ(surface->Point(1, 0).x, 1.0);
    EXPECT_EQ(surface->Point(0, 1).y, 1.0);
    EXPECT_EQ(surface->Point(1, 1).z, 1.5);
    // The indices are checked one by one. By the formula alone (2, 0) would also give 2 and return
    // the weight 3 of point (0, 1).
    EXPECT_EQ(surface->Point(2, 0).w, 0.0);  // outside the net
    EXPECT_EQ((std::vector<double>{surface->U0(), surface->U1(), surface->V0(), surface->V1()}),
              (std::vector<double>{0.1, 0.9, 0.2, 0.8}));
}

TEST_F(IgesReading, MalformedSurfaceCountsAreRefused) {
    // Tail and points complete a valid surface for counts of 1,1,1,1: five flags, four and four
    // knots, four weights, four points and the parameter range. What is refused below is therefore
    // due to the counts.
    const std::string tail = "0,0,0,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,";
    const std::string points = "0.,0.,0.,1.,0.,0.,0.,1.,0.,1.,1.,0.,0.,1.,0.,1.;";
    struct Case {
        const char* what;
        std::string counts;
    };
    // The counts are K1, K2, M1, M2. 9999 for both indices would mean 10000 * 10000 control
    // points, which the short record cannot supply.
    for (const Case& c : {Case{"negative index", "128,-1,1,1,1,"}, Case{"fraction", "128,1.5,1,1,1,"},
                          Case{"degree above the index", "128,1,1,2,1,"}, Case{"huge", "128,9999,9999,1,1,"},
                          Case{"beyond the limit", "128,10000,1,1,1,"}, Case{"not a number", "128,x,1,1,1,"},
                          Case{"record cut short", "128,1,1,1,1,0,0,0,0,0,0.,0.;"}}) {
        SCOPED_TRACE(c.what);
        // The cut record carries its own closing semicolon, so it is written alone, without tail
        // and points.
        const bool cut = c.counts.back() == ';';
        const std::string path = Write(IgesFile({cut ? std::vector<std::string>{c.counts}
                                                     : std::vector<std::string>{c.counts, tail, points}}));
        TBinaryDataFile file(path);
        TIgesReader reader(file);
        ASSERT_EQ(reader.Prepare(), 1);
        TIgesEntity* entity = reader.ReadNextEntity();
        // A malformed surface is still returned as an entity, because null would mean the end of
        // the file. Callers tell it apart by Malformed or Complete, and the store turns it down
        // with 0.
        ASSERT_NE(entity, nullptr);
        const auto& surface = dynamic_cast<const TIgesBSplineSurface&>(*entity);
        EXPECT_TRUE(surface.Malformed());
        EXPECT_FALSE(surface.Complete());
        TIgesSurfaceStore store;
        EXPECT_EQ(store.Add(surface), 0);
    }
}

TEST_F(IgesReading, FilesThatEndEarlyFailToPrepare) {
    // The good file has eight lines: one start, two global, two directory, two parameter and one
    // terminate. Four lines therefore end after the first directory line, and three lines plus 40
    // bytes end inside it.
    const std::string good = IgesFile({{"110,0.,0.,0.,", "1.,1.,1.;"}});
    TBinaryDataFile missing(dir.File("none.igs"));
    EXPECT_EQ(TIgesReader(missing).Prepare(), 0);
    struct Case {
        const char* what;
        std::string text;
    };
    for (const Case& c : {Case{"empty", ""}, Case{"start section only", good.substr(0, 82)},
                          Case{"directory cut short", good.substr(0, 82 * 4)},
                          Case{"half a directory line", good.substr(0, 82 * 3 + 40)}}) {
        SCOPED_TRACE(c.what);
        TBinaryDataFile file(Write(c.text));
        EXPECT_EQ(TIgesReader(file).Prepare(), 0);
        // The temporary reader is gone by now, and the file must not be left open after the
        // failure.
        EXPECT_FALSE(file.IsOpen());
    }
    TBinaryDataFile file(Write(good));
    TIgesReader reader(file);
    EXPECT_EQ(Types(reader), std::vector<int>{110});
    EXPECT_EQ(reader.DirectoryCount(), 1);
    // A parameter section without the terminate line ends the reading too.
    TBinaryDataFile cut(Write(good.substr(0, good.size() - 82), "cut.igs"));
    TIgesReader cutReader(cut);
    EXPECT_EQ(Types(cutReader), std::vector<int>{110});
    // The result is 1 here as well, so it does not prove that a terminate line was present.
    EXPECT_EQ(cutReader.ReadTerminateSection(), 1);
}

TEST_F(IgesReading, StoreKeepsTwoHundredCompleteSurfaces) {
    // The smallest surface: all indices and degrees 0, hence two knots each way, one weight and
    // the single point (4, 5, 6).
    const std::string record = "128,0,0,0,0,0,0,0,0,0,0.,1.,0.,1.,1.,4.,5.,6.,0.,1.,0.,1.;";
    TBinaryDataFile file(Write(IgesFile({{record}, {"110,0.,0.,0.,1.,1.,1.;"}})));
    TIgesReader reader(file);
    ASSERT_EQ(reader.Prepare(), 1);
    TIgesEntity* entity = reader.ReadNextEntity();
    ASSERT_NE(entity, nullptr);
    TIgesSurfaceStore store;
    // Add returns the number of surfaces held, which is also the new one's number for Entry. The
    // 201st call stores nothing and returns 200 again.
    for (int i = 1; i <= 201; ++i) EXPECT_EQ(store.Add(*entity), std::min(i, 200));
    EXPECT_EQ(store.CountOfType(128), 200);
    EXPECT_EQ(store.CountOfType(126), 0);
    ASSERT_NE(store.Entry(200), nullptr);
    EXPECT_EQ(store.Entry(200)->Point(0, 0).z, 6.0);
    // Entries are numbered from 1, so 0 and 201 lie just outside the range and give null.
    EXPECT_EQ(store.Entry(0), nullptr);
    EXPECT_EQ(store.Entry(201), nullptr);
    TIgesEntity* line = reader.ReadNextEntity();
    ASSERT_NE(line, nullptr);
    // Emptied first, so that the 0 below can only mean that the line was turned down.
    store.Clear();
    EXPECT_EQ(store.Add(*line), 0);  // not a surface
}

TEST(IgesReader, DirectoryFieldsDatesAndEntityNames) {
    // Parsing directory text needs no open file, so a default one is enough for the reader.
    TBinaryDataFile none;
    TIgesReader reader(none);
    reader.ParseDirectoryEntry("     128       1               1       0       0       0       000000000",
                               "     128       0       0      21       0                 BS SURF       1");
    // The two lines are cut into fields of eight columns and numbered on from one to the other:
    // the second line begins at index 10, so its fourth field, 21, is index 13. Blank fields keep
    // their place.
    const auto& f = reader.DirectoryFields();
    EXPECT_EQ(f[0], 128);
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(f[3], 1);
    EXPECT_EQ(f[13], 21);
    EXPECT_EQ(f[17], 0);  // " BS SURF": a letter reads as nothing
    EXPECT_EQ(f[18], 1);
    struct Name {
        int type;
        const char* name;
    };
    // Some names cover several types, as 202 and 230 show. Types without a name, such as 101 and
    // 0, get "Wierd entity", which is compared letter for letter.
    for (const Name& n : {Name{100, "Circular Arc"}, Name{125, "Flash"}, Name{144, "Offset Surface"},
                          Name{148, "Element results"}, Name{150, "CSG model"}, Name{430, "CSG model"},
                          Name{202, "Annotation"}, Name{230, "Annotation"}, Name{302, "Structure"},
                          Name{422, "Structure"}, Name{101, "Wierd entity"}, Name{0, "Wierd entity"}})
        EXPECT_EQ(IgesEntityTypeName(n.type), n.name) << n.type;
}

TEST_F(IgesReading, DateTextOfTwoAndFourDigitYears) {
    // The digits run year, month, day, then hour, minute, second after the point. Of the two-digit
    // years, 26 becomes 2026 and 99 becomes 1999; four digits are taken as they are. Text that is
    // no date stays unchanged.
    for (auto [date, text] : {std::pair{"13H260314.151617", "15:16.17 on 14-03-2026."},
                              std::pair{"13H991231.235959", "23:59.59 on 31-12-1999."},
                              std::pair{"15H20270101.010203", "01:02.03 on 01-01-2027."},
                              std::pair{"4Hsoon", "soon"}}) {
        SCOPED_TRACE(date);
        // The empty values matter: they keep the date at slot 18.
        const std::string global = std::string("1H,,1H;,,,,,32,38,6,38,15,,1.0,6,1HM,1,,") + date + ",0.1,1.0,,,6,0;";
        TBinaryDataFile in(Write(IgesFile({{"110,0.,0.,0.,1.,1.,1.;"}}, global)));
        TIgesReader reader(in);
        ASSERT_EQ(reader.Prepare(), 1);
        // DateText rewrites slot 18 in place, so it has to follow Prepare, which fills the slots.
        reader.DateText();
        EXPECT_EQ(reader.Slot(18), text);
    }
}

}  // namespace
}  // namespace bw
