// The IGES file of the geometry export: the column layout, the global section, the
// copious-data and general-note records, the directory pointers and the terminate line.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "IgesExportFixture.h"
#include "exchange/cad/IgesLayout.h"

namespace bw {
namespace {

using test::IgesExport;

// Draws small geometries through TGeometryExport and compares the written IGES text with literal
// records. Export takes the format, the view and a drawing lambda and returns the file's text;
// SplitLines cuts it at CR LF and Section picks lines by section letter. The checks follow the
// numbers that tie sections together: a directory entry gives its first parameter line and line
// count, a parameter line gives its directory line, and the terminate line gives the section
// totals. Options are set before Export runs. One test calls the layout functions directly,
// without a file.
TEST_F(IgesExport, ThreeDPolylineFileLineByLine) {
    out.Options().realDecimals = 2;
    const std::string text =
        Export(ExportFormat::Iges3D, ExportView::Front, [](TGeometryExport& e) { Segment(e, {0, 0, 0}, {1, 2, 3}); },
               {3, 0, 0, 2});
    EXPECT_EQ(text.size() % 82, 0u);
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], Pad("Data transfer to IGES file format", 72) + "S      1");
    EXPECT_EQ(lines[1], Pad("1H,,1H;,7HNarvelo,8Hpoly.igs,10HBraceworks,", 72) + "G      1");
    EXPECT_EQ(lines[2], Pad("12HVersion 7.06,32,38,6,38,15,,1.00000,6,1HM,1,,", 72) + "G      2");
    EXPECT_EQ(lines[3], Pad("13H270101.010203,0.0001,3.00000,", 72) + "G      3");
    EXPECT_EQ(lines[4], Pad("9HCorvantis,32HCorvantis Structural Engineering,6,0;", 72) + "G      4");
    EXPECT_EQ(lines[5], "     106       1               1                                00000000D      1");
    // Columns 25-32 hold the number of parameter lines, here 1. The 12 after it is the form for x,
    // y, z points; the 2D export writes 11 there.
    EXPECT_EQ(lines[6], "     106                       1      12                                D      2");
    EXPECT_EQ(lines[7], Pad("106,2,2,0.00,0.00,0.00,1.00,2.00,3.00;", 64) + "       1P      1");
    EXPECT_EQ(lines[8], Pad("S      1G      4D      2P      1", 72) + "T      1");
    // No work file is left anywhere in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(IgesExport, TwoDPolylinesWrapAtSixtyThreeColumnsAndPointAtTheirEntity) {
    // Unit 2 is millimetres: the global section then says 2,2HMM and a drawn 1 comes out as
    // 1000.000000.
    out.Options().SetUnit(2);
    const std::string text = Export(ExportFormat::Iges2D, ExportView::Front, [](TGeometryExport& e) {
        Segment(e, {0, 0, 0}, {1, 0, 0});
        for (int i = 2; i < 6; ++i) e.ExportPolyline({double(i), 1, 0});
        Segment(e, {0, 0, 0}, {0, 1, 0});
    });
    const std::vector<std::string> lines = SplitLines(text);
    EXPECT_EQ(Section(lines, 'G')[1].substr(0, 49), "12HVersion 7.06,32,38,6,38,15,,1.00000,2,2HMM,1,,");
    const std::vector<std::string> directory = Section(lines, 'D');
    const std::vector<std::string> parameters = Section(lines, 'P');
    ASSERT_EQ(directory.size(), 4u);
    EXPECT_EQ(directory[1].substr(0, 40), "     106                       3      11");
    EXPECT_EQ(directory[2].substr(0, 16), "     106       4");
    ASSERT_EQ(parameters.size(), 4u);
    EXPECT_EQ(parameters[0].substr(0, 64),
              Pad("106,1,6,0.0,0.000000,0.000000,1000.000000,0.000000,2000.000000,", 64));
    for (const std::string& line : parameters) EXPECT_LE(line.find_last_not_of(' ', 63), 62u) << line;
    EXPECT_EQ(parameters[2].substr(64), "       1P      3");
    EXPECT_EQ(parameters[3].substr(64), "       3P      4");
    EXPECT_EQ(parameters[3].substr(0, 64), Pad("106,1,2,0.0,0.000000,0.000000,0.000000,1000.000000;", 64));
    EXPECT_EQ(Section(lines, 'T')[0].substr(0, 32), "S      1G      4D      4P      4");
}

TEST_F(IgesExport, TextIsAGeneralNoteAfterThePendingPolyline) {
    const std::string text = Export(ExportFormat::Iges3D, ExportView::Front, [](TGeometryExport& e) {
        Segment(e, {0, 0, 0}, {1, 0, 0});
        e.ExportText({1, 2, 3}, "M1", 10);
    });
    const std::vector<std::string> lines = SplitLines(text);
    const std::vector<std::string> parameters = Section(lines, 'P');
    ASSERT_EQ(parameters.size(), 3u);
    // Width of 2 characters of 5 points and height 7 points, both in metres.
    EXPECT_EQ(parameters[1].substr(0, 72),
              Pad("212,1,2,3.527778e-003,2.469444e-003,1,,0.0,0,0,", 64) + "       3");
    EXPECT_EQ(parameters[2].substr(0, 72), Pad("1.000000e+000,2.000000e+000,3.000000e+000,2HM1;", 64) + "       3");
    const std::vector<std::string> directory = Section(lines, 'D');
    ASSERT_EQ(directory.size(), 4u);
    // The status ends in 0100 for a note, where a polyline has zeros throughout.
    EXPECT_EQ(directory[2].substr(0, 72), Pad("     212       2               1", 64) + "00000100");
    EXPECT_EQ(directory[3].substr(0, 32), "     212                       2");
}

TEST_F(IgesExport, LongFileNameAndLongNoteAreContinuedAtDelimiters) {
    path = dir.File(std::string(47, 'n') + ".igs");  // 51 characters with the extension
    const std::string note(80, 'x');
    const std::string text = Export(ExportFormat::Iges3D, ExportView::Front,
                                    [&](TGeometryExport& e) { e.ExportText({}, note, 10); });
    const std::vector<std::string> lines = SplitLines(text);
    const std::vector<std::string> global = Section(lines, 'G');
    ASSERT_EQ(global.size(), 5u);
    // The first three values take 18 columns and the file name with its 51H prefix and comma takes
    // 55. Together that is 73, one more than the line holds, so the whole name moves to the next
    // line and the section grows from four lines to five.
    EXPECT_EQ(global[0], Pad("1H,,1H;,7HNarvelo,", 72) + "G      1");
    EXPECT_EQ(global[1].substr(0, 69), "51H" + std::string(47, 'n') + ".igs,10HBraceworks,");
    // The note's string runs on over the next line, never into the pointer columns.
    std::string joined;
    for (const std::string& line : Section(lines, 'P')) {
        EXPECT_EQ(line.substr(64, 8), "       1");
        joined += line.substr(0, 64);
    }
    // The string is 84 columns with its 80H prefix and semicolon, more than the 64 data columns.
    // It is found unbroken because the lines were joined untrimmed and an overlong string fills
    // column 64 too, unlike packed numbers, which stop at 63.
    EXPECT_NE(joined.find("80H" + note + ";"), std::string::npos) << joined;
    EXPECT_EQ(Section(lines, 'D')[1].substr(24, 8), "       4");
}

TEST(IgesLayout, TokensPackIntoLinesAndStatusNumbers) {
    // The width is inclusive: 4 + 4 columns share a line of 8. A token wider than the line is cut
    // into pieces, and an empty list still gives one empty line.
    EXPECT_EQ(PackIgesTokens({"106,2,2,", "1.0,", "2.0;"}, 8), (std::vector<std::string>{"106,2,2,", "1.0,2.0;"}));
    EXPECT_EQ(PackIgesTokens({"12345678901"}, 4), (std::vector<std::string>{"1234", "5678", "901"}));
    EXPECT_EQ(PackIgesTokens({}, 4), (std::vector<std::string>{""}));
    EXPECT_EQ(IgesStatusNumber(106, false), "00000000");
    // The flag changes the status of types 126 and 142, each in its own way, but leaves a 110 at
    // zeros.
    EXPECT_EQ(IgesStatusNumber(126, true), "00010500");
    EXPECT_EQ(IgesStatusNumber(142, true), "00010001");
    EXPECT_EQ(IgesStatusNumber(110, true), "00000000");
    // A seven-digit sequence number fills columns 74-80 completely, with no blank after the
    // section letter.
    EXPECT_EQ(IgesLine("abc", IgesSection::Terminate, 1234567), "abc" + std::string(69, ' ') + "T1234567");
}

TEST_F(IgesExport, LineEndFollowsTheOptions) {
    // 3 selects LF and 1 selects CR; 9 stands for a value outside the known ones and falls back to
    // CR. SplitLines cannot be used here because it looks for CR LF.
    for (int lineEnd : {1, 3, 9}) {
        SCOPED_TRACE(lineEnd);
        out.Options().lineEnd = lineEnd;
        const std::string text = Export(ExportFormat::Iges2D, ExportView::Front, [](TGeometryExport&) {});
        const std::string end = lineEnd == 3 ? "\n" : "\r";
        ASSERT_EQ(text.size(), 6 * (80 + end.size()));  // start, four global, terminate
        for (std::size_t at = 80; at < text.size(); at += 80 + end.size()) EXPECT_EQ(text.substr(at, end.size()), end);
    }
}

}  // namespace
}  // namespace bw
