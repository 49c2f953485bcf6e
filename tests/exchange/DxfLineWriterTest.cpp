// The minimal DXF line writer, byte for byte and read back by ezdxf and by our reader;
// and the preview of the drawing store through a view.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/files/BinaryDataFile.h"
#include "core/numbers/NumberFormat.h"
#include "exchange/cad/DxfLineWriter.h"
#include "exchange/cad/DxfPreview.h"
#include "exchange/cad/DxfReader.h"
#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "tests/exchange/DxfImportFixture.h"

namespace bw::test {
namespace {

// All that comes before the first entity, with empty tables and a lone CR after each line. The
// comparison is byte for byte, so the padding counts: group codes are three places wide here and
// table counts six.
const std::string kHeader =
    "  0\rSECTION\r  2\rHEADER\r  0\rENDSEC\r  0\rSECTION\r  2\rTABLES\r"
    "  0\rTABLE\r  2\rLTYPE\r 70\r     0\r  0\rENDTAB\r  0\rTABLE\r  2\rLAYER\r 70\r     0\r  0\rENDTAB\r"
    "  0\rTABLE\r  2\rSTYLE\r 70\r     0\r  0\rENDTAB\r  0\rTABLE\r  2\rVIEW\r 70\r     0\r  0\rENDTAB\r"
    "  0\rENDSEC\r  0\rSECTION\r  2\rBLOCKS\r  0\rENDSEC\r  0\rSECTION\r  2\rENTITIES\r";
// Closes the ENTITIES section that the header leaves open, then ends the file.
const std::string kTrailer = "  0\rENDSEC\r  0\rEOF\r";

class DxfLineWriter : public DxfImportTest {
protected:
    // Binary mode keeps the CR line ends as they are on disk. A file that cannot be opened reads
    // as an empty string.
    std::string Written() {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string path = dir.File("lines.dxf");
};

TEST_F(DxfLineWriter, WritesTheSectionsAndOneLinePerPoint) {
    TDxfLineWriter writer;
    TBinaryDataFile file(path);
    ASSERT_TRUE(writer.BeginDXFWrite(file));
    ASSERT_EQ(writer.EndDXFWrite(), 0);
    EXPECT_EQ(Written(), kHeader + kTrailer);

    // The same file object is written a second time. The comparison below holds only if this
    // drawing replaces the empty one instead of following it.
    ASSERT_TRUE(writer.BeginDXFWrite(file));
    // The move writes nothing and only sets where the first line starts. Each later point ends one
    // line and starts the next, so the second LINE begins at (1.5, 0, 0).
    writer.MoveDXF(0, 0, 0);
    writer.WriteDXFLine(1.5, 0, 0);
    writer.WriteDXFLine(1, 2, -3);
    writer.EndDXFWrite();
    EXPECT_EQ(Written(), kHeader +
                             "0\rLINE\r  8\r0\r 10\r    0.000000\r 20\r    0.000000\r 30\r    0.000000\r"
                             " 11\r    1.500000\r 21\r    0.000000\r 31\r    0.000000\r"
                             "0\rLINE\r  8\r0\r 10\r    1.500000\r 20\r    0.000000\r 30\r    0.000000\r"
                             " 11\r    1.000000\r 21\r    2.000000\r 31\r   -3.000000\r" +
                             kTrailer);

    // Our reader takes it back as two lines.
    TImportOptions options;
    // File axes as model axes, in metres, so the coordinates come back unchanged, sign included.
    options.Configuration(1) = {"Plain", 2, 0, 1, 1, 1, 2, 0};
    TDXFGeometry geometry;
    ASSERT_EQ(ParseDXF(Written(), options, geometry).status, DxfRead::Ok);
    ASSERT_EQ(geometry.lines.size(), 2u);
    EXPECT_EQ(geometry.lines[1].end, (TDXFPoint{1, 2, -3}));
}

TEST_F(DxfLineWriter, EzdxfReadsTheLines) {
    int status = -1;
    RunCommand("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1", status);
    if (status != 0) GTEST_SKIP() << "python3-ezdxf is not installed";
    TDxfLineWriter writer;
    TBinaryDataFile file(path);
    ASSERT_TRUE(writer.BeginDXFWrite(file));
    writer.MoveDXF(0, 0, 0);
    writer.WriteDXFLine(1, 2, 3);
    writer.EndDXFWrite();
    const std::string script = dir.File("read.py");
    std::ofstream(script) << "import sys, ezdxf\n"
                             "for e in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                             "    print(e.dxftype(), tuple(e.dxf.start), tuple(e.dxf.end))\n";
    // Error output is joined in so that a Python traceback shows up in the failure message; a mere
    // warning would break the exact comparison too.
    const std::string output = RunCommand("/usr/bin/python3 " + script + " " + path + " 2>&1", status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output, "LINE (0.0, 0.0, 0.0) (1.0, 2.0, 3.0)\n");
}

TEST_F(DxfLineWriter, AFileThatCannotBeCreatedIsReportedAndNothingIsWritten) {
    TDxfLineWriter writer;
    // The folder "missing" is never made, so the file cannot be created in it.
    TBinaryDataFile file(dir.File("missing/lines.dxf"));
    EXPECT_FALSE(writer.BeginDXFWrite(file));
    // A caller may go on after a failed start: the line is ignored, the end still returns an
    // error, and the single message expected below shows that neither call reports again.
    writer.WriteDXFLine(1, 1, 1);
    EXPECT_NE(writer.EndDXFWrite(), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"A file error occurred"});
}

// The view shows +/-10 m at 10 px per metre about the screen point (215, 115).
class DxfPreview : public DxfImportTest {
protected:
    // The screen point is the middle of the 430 by 230 rectangle. A point at x = 20 m lands at
    // pixel 415, still on the device, so only the clipping box can mark it as outside.
    DxfPreview() : view(CreateViewState({0, 0, 430, 230}, false)), dc({0, 0, 430, 230}) {
        DXFGeometry().lines.push_back({{0, 0, 0}, {5, 0, 0}});
        DXFGeometry().lines.push_back({{0, 0, 0}, {20, 0, 0}});  // its end outside the box
        DXFGeometry().polylines.push_back({1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}});
        DXFGeometry().circles.push_back({{0, 0, 0}, {1, 1, 1}});
    }
    std::vector<TDrawOp> Lines() const { return dc.OpsOf(TDrawOp::Kind::Line); }

    TViewState view;
    TRecordingContext dc;
};

TEST_F(DxfPreview, DrawsEverythingWithTheClippingFrameOff) {
    view.SetClipFrameStyle(kClipFrameOff);
    // Drawing sets colours of its own, so the foreground is kept here to check at the end that it
    // was put back.
    const TColour before = TakeDrawSnapshot(dc).colours.foreground;
    DrawDXFGeometry(view, dc);
    const auto lines = Lines();
    // Two lines, eight octagon sides, three polyline sides.
    ASSERT_EQ(lines.size(), 2u + 8u + 3u);
    // 5 m at 10 pixels per metre is 50 pixels right of 215. The order is lines, circles,
    // polylines, so index 2 is the circle's first side and the last entry is the polyline's
    // closing side.
    EXPECT_EQ(lines[0].points, (std::vector<TIntPoint>{{215, 115}, {265, 115}}));
    EXPECT_EQ(lines[2].points.front(), (TIntPoint{225, 115}));  // the circle starts at 0 degrees
    EXPECT_EQ(lines.back().points.back(), (TIntPoint{215, 115}));  // closed back to the first vertex
    EXPECT_EQ(TakeDrawSnapshot(dc).colours.foreground, before);
}

TEST_F(DxfPreview, TheClippingBoxGraysOrHidesWhatLiesOutside) {
    view.SetClipFrameStyle(kClipFrameGray);
    DrawDXFGeometry(view, dc);
    auto lines = Lines();
    // Gray mode still draws everything; only the colours differ.
    ASSERT_EQ(lines.size(), 13u);
    // The device keeps 8 bits a channel.
    EXPECT_EQ(lines[0].colours.foreground.red >> 8, kDxfInsideColour.red >> 8);
    // One end outside the box is enough: this line starts at the origin, yet the whole of it takes
    // the outside colour.
    EXPECT_EQ(lines[1].colours.foreground.red >> 8, kDxfOutsideColour.red >> 8);
    EXPECT_EQ(lines[1].colours.foreground.blue >> 8, 0xBF);

    // Without this the second drawing would be counted on top of the first.
    dc.ops.clear();
    view.SetClipFrameStyle(kClipFrameInvisible);
    DrawDXFGeometry(view, dc);
    lines = Lines();
    // The line that leaves the box is dropped whole, not cut at the edge: 13 less 1. Index 1 is
    // now the circle's first side, which starts at (225, 115).
    ASSERT_EQ(lines.size(), 12u);
    // The polyline after the hidden line still starts at its own first vertex.
    EXPECT_EQ(lines[1].points.front(), (TIntPoint{225, 115}));
}

}  // namespace
}  // namespace bw::test
