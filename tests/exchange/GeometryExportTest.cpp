// The geometry export writer and its DXF text: the golden listing, the mapping of the
// view kinds, the number fields, the layer rule, the refusals and what a failed write
// leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CadExportFixture.h"
#include "core/files/PlatformFile.h"

namespace bw {
namespace {

using test::CadExportTest;

// Adds nothing to the base; it only gives these tests a suite name of their own.
class DxfExport : public CadExportTest {};

// The comment says to the program's own reader that the points are the model's.
const std::string kHeader = "999\r\nBraceworks\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
const std::string kTrailer = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";

TEST_F(DxfExport, ThreeDSegmentMatchesTheListingInBothLineEntities) {
    // The body starts with a bare "8" because each expectation below puts the entity name and two
    // blanks before it, which completes the "  8" line. One body thus serves both LINE and 3DLINE.
    const std::string body = Lines({"8", "0", " 10", "    0.000000", " 20", "    0.000000", " 30", "    0.000000",
                                    " 11", "    1.000000", " 21", "    2.000000", " 31", "    3.000000"});
    const auto draw = [](TGeometryExport& e) { Segment(e, {0, 0, 0}, {1, 2, 3}); };
    // LINE with z groups by default, which every reader takes; the old entity on request.
    EXPECT_EQ(Export(ExportFormat::Dxf3D, ExportView::ThreeD, draw), kHeader + "0\r\nLINE\r\n  " + body + kTrailer);
    // The option stays on for the 2D export at the end of this test, which must still give LINE.
    out.Options().dxfThreeDLine = true;
    EXPECT_EQ(Export(ExportFormat::Dxf3D, ExportView::ThreeD, draw), kHeader + "0\r\n3DLINE\r\n  " + body + kTrailer);
    EXPECT_EQ(written, 1);
    EXPECT_TRUE(platform.boxes.Shown().empty());
    // 2D leaves the z pairs out.
    EXPECT_EQ(Export(ExportFormat::Dxf2D, ExportView::Front, draw),
              kHeader + Lines({"0", "LINE", "  8", "0", " 10", "    0.000000", " 20", "    0.000000", " 11",
                               "    1.000000", " 21", "    2.000000"}) +
                  kTrailer);
}

// Each view turns the model without mirroring it. Top takes (x, -z, y), so (1, 2, 3) becomes (1,
// -3, 2), and a 2D format then sets the last value to 0. The unknown view 9 behaves like the front
// view.
TEST_F(DxfExport, ViewKindsMapTheModelPoint) {
    struct Case {
        int view;
        int is3D;
        TPoint3D expected;
    } cases[] = {
        {ExportView::Front, 1, {1, 2, 3}},  {ExportView::Top, 0, {1, -3, 0}},   {ExportView::Top, 1, {1, -3, 2}},
        {ExportView::Right, 1, {-3, 2, 1}}, {ExportView::Left, 1, {3, 2, -1}},  {ExportView::Rear, 1, {-1, 2, -3}},
        {ExportView::Bottom, 1, {1, 3, -2}}, {ExportView::ThreeD, 1, {1, 2, 3}}, {9, 0, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        // View and dimension in one number: 21 would be view 2 in 3D.
        SCOPED_TRACE(c.view * 10 + c.is3D);
        out.SetExportFormat(c.is3D ? ExportFormat::Dxf3D : ExportFormat::Dxf2D, c.is3D, 1.0);
        out.SetExportFile(path);
        ASSERT_TRUE(out.ExportGeometry(1, 0, 0, 1, c.view));
        // The view is handed over by ExportGeometry, so the mapping is read while that export is
        // still open.
        EXPECT_EQ(out.MapPoint({1, 2, 3}), c.expected);
        out.EndExportGeometry();
    }
    // The top view in 2D DXF: y is -3, written with three spaces.
    const std::string text = Export(ExportFormat::Dxf2D, ExportView::Top, [](TGeometryExport& e) {
        Segment(e, {0, 0, 0}, {1, 2, 3});
    });
    EXPECT_NE(text.find(" 11\r\n    1.000000\r\n 21\r\n   -3.000000\r\n"), std::string::npos) << text;
}

// Lengths go in as metres. Unit 1 multiplies by 100 (1.5 to 150), unit 4 divides by 0.0254, and a
// scale of 0.01 turns 1.5 into 0.015. The line ends on both sides of each expected field pin its
// padding as well as its digits.
TEST_F(DxfExport, NumberFieldsFollowUnitScaleAndNotation) {
    struct Case {
        int unit;
        double scale;
        int fixed;
        double x;
        std::string field;
    } cases[] = {
        {1, 1.0, 1, 1.5, "\r\n  150.000000\r\n"},
        {0, 0.01, 1, 1.5, "\r\n    0.015000\r\n"},
        {0, 1.0, 1, 100000.0, "\r\n100000.000000\r\n"},  // 13 characters, unpadded
        {4, 1.0, 1, 0.0254, "\r\n    1.000000\r\n"},
        {0, 1.0, 0, 1.5, "\r\n1.500000e+000\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The options persist in the writer, so each case sets all three and inherits nothing from
        // the one before.
        out.Options().SetUnit(c.unit);
        out.Options().scale = c.scale;
        out.Options().realNotation = c.fixed;
        const std::string text =
            Export(ExportFormat::Dxf2D, ExportView::Front, [&](TGeometryExport& e) { Segment(e, {0, 0, 0}, {c.x, 0, 0}); });
        EXPECT_NE(text.find(" 11" + c.field), std::string::npos) << text;
    }
}

TEST_F(DxfExport, TextHeightFaceColourAndLayer) {
    // Colour and layer act on what is drawn after them. The text comes first and so shows the
    // defaults; the face and the segment carry the values set before them.
    const std::string text = Export(ExportFormat::Dxf2D, ExportView::Front, [](TGeometryExport& e) {
        e.ExportText({1, 2, 3}, "A1", 10);
        e.SetExportColour(5);
        // Letters become capitals, and blanks and dots are dropped: "my layer.1" gives MYLAYER1. A
        // name with nothing left, like the later " .,", falls back to layer 0.
        e.SetExportLayer("my layer.1");
        e.ExportFace({TPoint3D{0, 0, 1}, TPoint3D{1, 0, 1}, TPoint3D{1, 1, 1}, TPoint3D{0, 1, 1}});
        e.SetExportLayer(" .,");
        Segment(e, {0, 0, 0}, {1, 0, 0});
    });
    // 10 x 0.7 / 2834.6456693 = 0.00246944; no colour group while the colour is 0.
    EXPECT_NE(text.find(Lines({"0", "TEXT", "  8", "0", " 10", "    1.000000", " 20", "    2.000000", " 40",
                               "    0.002469", "  1", "A1"})),
              std::string::npos)
        << text;
    // A 2D face keeps its four z groups, at 0.
    EXPECT_NE(text.find(Lines({"0", "3DFACE", "  8", "MYLAYER1", " 62", "     5", " 10", "    0.000000", " 20",
                               "    0.000000", " 30", "    0.000000", " 11", "    1.000000"})),
              std::string::npos)
        << text;
    // Changing the layer leaves the colour alone, so the segment still has colour 5.
    EXPECT_NE(text.find(Lines({"0", "LINE", "  8", "0", " 62", "     5", " 10"})), std::string::npos) << text;
    // Outside an export the layer stays, and the next export starts on layer 0.
    out.SetExportLayer("OTHER");
    EXPECT_EQ(out.GetExportLayer(), "0");
    // Texts grow with the unit like the geometry: 0.246944 cm.
    out.Options().SetUnit(1);
    EXPECT_NE(Export(ExportFormat::Dxf2D, ExportView::Front, [](TGeometryExport& e) { e.ExportText({}, "A", 10); })
                  .find(" 40\r\n    0.246944\r\n"),
              std::string::npos);
}

// A move writes nothing and only replaces the current point, so the first one at (5, 5) must leave
// no trace. Each polyline point then gives a LINE of its own, from 1 to 2 and from 2 to 3.
TEST_F(DxfExport, PathsStartAtTheLastMoveAndContinueFromTheCurrentPoint) {
    const std::string text = Export(ExportFormat::Dxf2D, ExportView::Front, [](TGeometryExport& e) {
        e.ExportMoveTo({5, 5, 0});
        e.ExportMoveTo({1, 0, 0});
        e.ExportPolyline({2, 0, 0});
        e.ExportPolyline({3, 0, 0});
    });
    EXPECT_EQ(text.find("    5.000000"), std::string::npos);
    EXPECT_NE(text.find(" 10\r\n    1.000000\r\n 20\r\n    0.000000\r\n 11\r\n    2.000000"), std::string::npos);
    EXPECT_NE(text.find(" 10\r\n    2.000000\r\n 20\r\n    0.000000\r\n 11\r\n    3.000000"), std::string::npos);
}

// Inside a group a segment becomes vertices of a POLYLINE instead of a LINE. The value after code
// 70 tells the kinds apart: 8 and 32 for the group and its vertices, 16 and 64 for the mesh and
// its vertices.
TEST_F(DxfExport, GroupAndMeshEntities) {
    const std::string text = Export(ExportFormat::Dxf3D, ExportView::Front, [](TGeometryExport& e) {
        e.BeginExportGroup();
        Segment(e, {0, 0, 0}, {1, 0, 0});
        // The mesh is declared 2 by 2 but gets one vertex; EndExportMesh still writes the SEQEND
        // that ends it.
        e.BeginExportMesh(2, 2);
        e.ExportMeshVertex({0, 0, 0});
        e.EndExportMesh();
    });
    EXPECT_NE(text.find(Lines({"  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "    0.000000", " 20",
                               "    0.000000", " 30", "    0.000000", " 70", "     8", "0", "VERTEX"})),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(Lines({" 30", "    0.000000", " 70", "    32", "0", "VERTEX", "  8", "0", " 10",
                               "    1.000000"})),
              std::string::npos);
    // Codes 71 and 72 carry the two mesh sizes passed to BeginExportMesh.
    EXPECT_NE(text.find(Lines({" 70", "    16", " 71", "     2", " 72", "     2", " 75", "     0", "0", "VERTEX"})),
              std::string::npos);
    EXPECT_NE(text.find(Lines({" 70", "    64", "  0", "SEQEND"})), std::string::npos);
    // The group still open at the end is closed before the trailer.
    EXPECT_NE(text.find(Lines({"  0", "SEQEND", "  0", "ENDSEC"})), std::string::npos) << text;
}

TEST_F(DxfExport, LineEndsAndValueWriters) {
    out.Options().lineEnd = ExportLineEnd::Lf;
    EXPECT_EQ(Export(ExportFormat::Dxf2D, ExportView::Front, [](TGeometryExport&) {}),
              Lines({"999", "Braceworks", "  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}, "\n"));
    // 7 is not a known line end, so none is written and the whole file runs together as one line.
    out.Options().lineEnd = 7;
    EXPECT_EQ(Export(ExportFormat::Dxf2D, ExportView::Front, [](TGeometryExport& e) {
                  e.WriteExportInteger(62, 3);
                  e.WriteExportInteger(0, 3);
                  // The width pads but does not cut: six characters pass through a field of three.
                  e.WriteExportText("LONGER", 3);
                  e.WriteExportReal(1.0, 0, 2);  // no width: nothing
                  // " 62", "  0" and "LONGER" are 12 characters, so 13 is the column of the next
                  // one. The header before them is not counted: the position starts again at each
                  // line end even when that end writes no characters.
                  EXPECT_EQ(e.LinePosition(), 13);  // counted from the last line end
              }),
              "999Braceworks  0SECTION  2ENTITIES 62  0LONGER  0ENDSEC  0EOF");
}

TEST_F(DxfExport, VectorExportIsOpenOnlyBetweenStartAndEnd) {
    EXPECT_EQ(out.IsVectorExportOpen(), 0);
    // Checked inside the callback, because Export has closed the file by the time it returns.
    Export(ExportFormat::Dxf2D, ExportView::Front, [](TGeometryExport& e) { EXPECT_EQ(e.IsVectorExportOpen(), 1); });
    EXPECT_EQ(out.IsVectorExportOpen(), 0);
}

TEST_F(DxfExport, FailedWriteMidEntityReportsOnceAndLeavesNoFile) {
    const auto draw = [](TGeometryExport& e) {
        // Each segment takes 95 bytes in 2D, about 475,000 in all, to force a flush long before
        // the end of the export.
        for (int i = 0; i < 5000; ++i) Segment(e, {0, 0, 0}, {double(i), 1, 0});
    };
    {
        // The buffer's first flush fails, half way through an entity.
        ScopedFileFailure failure(TFileStep::Write);
        EXPECT_EQ(Export(ExportFormat::Dxf2D, ExportView::Front, draw), "<none>");
    }
    EXPECT_EQ(written, 0);
    // One box for the whole export, although thousands of segments are drawn.
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_NE(platform.boxes.Shown()[0].text.find(path), std::string::npos);
    // The folder must be empty, so no partly written file may stay behind under another name
    // either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 0);
    // An older file of that name is kept, and the next export runs normally.
    {
        // The unnamed stream closes at the end of this statement, so the old text is on disk
        // before the export starts.
        std::ofstream(path) << "older";
        ScopedFileFailure failure(TFileStep::Write);
        // Export gives back what is at the path afterwards: the old text shows that a failed
        // export does not touch the target.
        EXPECT_EQ(Export(ExportFormat::Dxf2D, ExportView::Front, draw), "older");
    }
    EXPECT_EQ(platform.boxes.Shown().size(), 2u);
    // The failure guard went out of scope with the block above, so this write succeeds.
    EXPECT_EQ(Export(ExportFormat::Dxf2D, ExportView::Front, [](TGeometryExport&) {}), kHeader + kTrailer);
    EXPECT_EQ(written, 1);
}

TEST_F(DxfExport, DevicesAreWrittenInPlaceAndAFullOneFailsOnce) {
    // /dev/full refuses each write as if the disk were full; systems without it skip the test.
    if (!std::filesystem::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const auto draw = [](TGeometryExport& e) {
        for (int i = 0; i < 5000; ++i) Segment(e, {0, 0, 0}, {double(i), 1, 0});
    };
    path = "/dev/full";
    Export(ExportFormat::Dxf2D, ExportView::Front, draw);
    EXPECT_EQ(written, 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    // Putting a finished file in the place of the target would turn the device into an ordinary
    // file.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    path = "/dev/null";
    Export(ExportFormat::Dxf2D, ExportView::Front, draw);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    // Looks for leftovers beside the device; rfind with position 0 tests whether the name starts
    // with ".null".
    for (const auto& entry : std::filesystem::directory_iterator("/dev"))
        EXPECT_NE(entry.path().filename().string().rfind(".null", 0), 0u) << entry.path();
}

TEST_F(DxfExport, FileThatCannotBeCreatedIsReportedOnceAndEndsTheExport) {
    // The folder "missing" does not exist, so creating the file fails before any drawing.
    path = dir.File("missing/out.dxf");
    int calls = 0;
    EXPECT_EQ(Export(ExportFormat::Dxf2D, ExportView::Front, [&](TGeometryExport&) { ++calls; }), "<none>");
    // The drawing callback must not run at all once the start has failed.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(out.IsVectorExportOpen(), 0);
}

TEST_F(DxfExport, PictureSizeCheckAndTheClipboardFormatCreateNoFile) {
    // The picture check: 11.56 m does not fit 16-bit points at scale 1, 11.55 m does.
    out.SetExportFormat(ExportFormat::Pict, 0, 1.0);
    // At 2834.6456693 points per metre, 11.56 m is about 32768.5 points, past the 16-bit limit of
    // 32767; 11.55 m is about 32740.
    EXPECT_EQ(out.CheckPictureSize(1, 0, 0, 11.56), 0);
    ASSERT_EQ(platform.ShownTexts().size(), 1u);
    EXPECT_EQ(platform.ShownTexts()[0], "The drawing is too large to be copied at that scale");
    EXPECT_EQ(out.CheckPictureSize(1, 0, 0, 11.55), 1);
    out.EndExportGeometry();
    // PostScript works in quarter points: 0.001 m gives 11 / 4 = 2, grown to 4.
    out.SetExportFormat(ExportFormat::PostScript, 0, 1.0);
    // 0.001 m is 2.83 points or 11.34 quarter points, cut to 11 before the division by 4.
    EXPECT_EQ(out.CheckPictureSize(0, 0, 0, 0.001), 1);
    EXPECT_EQ(out.PictureFrame().right, 4);
    // The clipboard picture has no file, and here no drawing context to record on.
    EXPECT_EQ(Export(ExportFormat::Clipboard, ExportView::Front, [](TGeometryExport&) {}), "<none>");
    EXPECT_EQ(written, 0);
    // Still the one box from the size check: the clipboard export fails without a message.
    EXPECT_EQ(platform.boxes.Shown().size(), 1u);
}

// Needs no fixture, as the table stands alone. Formats are given by number, and accepted and
// refused pairs are mixed so that a table answering the same for each format or type would fail.
TEST(ExportGeometryTable, FormatsTakeTheirGeometryTypes) {
    const TExportGeometryTable table;
    EXPECT_TRUE(table.Accepts(10, ExportGeometry::Faces3D));
    EXPECT_TRUE(table.Accepts(8, ExportGeometry::NurbsSurfaces));
    EXPECT_FALSE(table.Accepts(9, ExportGeometry::Faces3D));
    EXPECT_TRUE(table.Accepts(14, ExportGeometry::Meshes3D));
    EXPECT_FALSE(table.Accepts(14, ExportGeometry::Polylines));
    EXPECT_FALSE(table.Accepts(4, ExportGeometry::Polylines));
    EXPECT_FALSE(table.Accepts(15, ExportGeometry::Polylines));
}

}  // namespace
}  // namespace bw
