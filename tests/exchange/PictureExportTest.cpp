// The picture and 3DMF outputs: the clipboard picture's records, the PICT opcodes and frame, the PostScript picture and
// its bounding box, the 3DMF objects parsed back, the 16-bit refusal and what a failed
// export leaves. ImageMagick reads the PICT files and Ghostscript the PostScript ones;
// those checks are skipped with a message when the reader is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "CadExportFixture.h"
#include "core/files/PlatformFile.h"
#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "platform/Clipboard.h"
#include "platform/Service.h"
#include "tests/support/OfficeConverter.h"

namespace bw {
namespace {

bool HaveCommand(const std::string& name) { return test::HaveCommand("command -v " + name); }

std::string Reader(const std::string& command) {
    int status = -1;
    std::string output = test::RunCommand(command, status);
    EXPECT_EQ(status, 0) << command << "\n" << output;
    return output;
}

const std::array<TPoint3D, 4> kSquare{TPoint3D{0, 0, 0}, TPoint3D{1, 0, 0}, TPoint3D{1, 1, 0}, TPoint3D{0, 1, 0}};

// What a PICT file holds, read opcode by opcode with the lengths of the opcodes it may
// carry; an unknown opcode ends the reading with `unknown` set.
struct TPictRead {
    int pictureSize = -1;
    std::array<int, 4> frame{};  // top, left, bottom, right
    std::vector<std::string> ops;  // "line v h v h", "text size v h text", "poly n v h ...", "comment k"
    bool ended = false;
    int unknown = -1;
};

TPictRead ReadPict(const std::string& bytes) {
    TPictRead r;
    std::size_t at = 512;
    auto word = [&]() -> int {
        if (at + 2 > bytes.size()) return 0x10000;
        const int v = (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
        at += 2;
        return v;
    };
    auto signedWord = [&] { return static_cast<int16_t>(word()); };
    if (bytes.size() < 512 + 10 || bytes.substr(0, 512) != std::string(512, '\0')) return r;
    r.pictureSize = word();
    for (int& v : r.frame) v = signedWord();
    if (word() != 0x0011 || word() != 0x02FF) return r;
    int textSize = 0;
    int penV = 0, penH = 0;
    while (at < bytes.size()) {
        const int op = word();
        std::ostringstream text;
        switch (op) {
            case 0x0C00: at += 24; break;
            case 0x001E: break;
            case 0x0001: at += word() - 2; break;
            case 0x000D: textSize = signedWord(); break;
            case 0x00A0: r.ops.push_back("comment " + std::to_string(word())); break;
            case 0x0020:
            case 0x0021: {
                if (op == 0x0020) {
                    penV = signedWord();
                    penH = signedWord();
                }
                const int v = signedWord(), h = signedWord();
                text << "line " << penV << " " << penH << " " << v << " " << h;
                penV = v;
                penH = h;
                r.ops.push_back(text.str());
                break;
            }
            case 0x0028: {
                const int v = signedWord(), h = signedWord();
                const int n = static_cast<unsigned char>(bytes[at++]);
                text << "text " << textSize << " " << v << " " << h << " " << bytes.substr(at, n);
                at += n + ((5 + n) % 2);
                r.ops.push_back(text.str());
                break;
            }
            case 0x0070: {
                const int size = word();
                at += 8;
                text << "poly";
                for (int k = 0; k < (size - 10) / 4; ++k) text << " " << signedWord() << " " << signedWord();
                r.ops.push_back(text.str());
                break;
            }
            case 0x00FF: r.ended = at == bytes.size(); return r;
            default: r.unknown = op; return r;
        }
    }
    return r;
}

class PictureExport : public test::CadExportTest {
protected:
    PictureExport() { path = dir.File("picture.out"); }
};

TEST_F(PictureExport, PictSegmentTextAndFaceInsideTheGrownFrame) {
    const std::string bytes = Export(ExportFormat::Pict, ExportView::Front, [](TGeometryExport& e) {
        e.BeginExportGroup();
        Segment(e, {0, 0, 0}, {1, 1, 0});
        e.ExportPolyline({1, 0, 0});
        e.EndExportGroup();
        e.ExportText({0.5, 0.25, 0}, "M1\u00b2", 10);
        e.ExportFace(kSquare);
    });
    EXPECT_EQ(written, 1);
    // 1 m at scale 1 is 2835 points; the frame is grown by 2 on every side, y downwards.
    EXPECT_EQ(out.PictureFrame(), (TIntRect{-2, -2837, 2837, 2}));
    const TPictRead r = ReadPict(bytes);
    EXPECT_EQ(r.pictureSize, static_cast<int>(bytes.size() - 512) & 0xFFFF);
    // The file's frame starts at the origin: every point moves by (2, 2837).
    EXPECT_EQ(r.frame, (std::array<int, 4>{0, 0, 2839, 2839}));
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.unknown, -1);
    const std::vector<std::string> expected = {
        "comment 130",
        "comment 140",
        "line 2837 2 2 2837",     // (0, 0) to (2835, -2835) in points
        "line 2 2837 2837 2837",  // continued from the pen
        "comment 141",
        "text 10 2128 1419 M1?",   // (1417.32, -708.66) rounded
        "poly 2837 2 2837 2837 2 2837 2 2 2837 2",
        "comment 131",
    };
    EXPECT_EQ(r.ops, expected);
}

TEST_F(PictureExport, ClipboardPictureRecordsPointsInsideTheGrownFrame) {
    plat::HeadlessClipboard clipboard;
    const plat::ScopedService<plat::Clipboard> clipboardScope(clipboard);
    TRecordingContext window{{0, 0, 400, 300}};
    std::vector<TDrawOp> records;
    TIntRect bounds;
    out.SetPicturePng([&](const TgmPicture& picture) {
        records = picture.Records();
        bounds = picture.Bounds();
        return std::string("png");
    });
    const auto draw = [](TGeometryExport& e) {
        e.BeginExportGroup();
        Segment(e, {0, 0, 0}, {1, 1, 0});
        e.EndExportGroup();
        e.ExportText({0.5, 0.25, 0}, "M1", 10);
    };
    {
        // Without a drawing context to record on nothing reaches the clipboard.
        EXPECT_EQ(Export(ExportFormat::Clipboard, ExportView::Front, draw), "<none>");
        EXPECT_EQ(written, 0);
        EXPECT_TRUE(clipboard.PictureSvg().empty());
    }
    const TDrawScope scope(&window);
    EXPECT_EQ(Export(ExportFormat::Clipboard, ExportView::Front, draw), "<none>");  // no file either way
    EXPECT_EQ(written, 1);
    EXPECT_EQ(bounds, (TIntRect{-2, -2837, 2837, 2}));
    std::vector<std::string> kinds;
    for (const TDrawOp& op : records) {
        std::ostringstream text;
        if (op.kind == TDrawOp::Kind::Comment) text << "comment " << op.pattern;
        if (op.kind == TDrawOp::Kind::Line)
            for (const TIntPoint& p : op.points) text << (text.tellp() > 0 ? " " : "line ") << p.x << " " << p.y;
        if (op.kind == TDrawOp::Kind::Text)
            text << "text " << op.points.at(0).x << " " << op.points.at(0).y << " " << op.text << " "
                 << (op.font ? op.font->pointSize : 0);
        kinds.push_back(text.str());
    }
    const std::vector<std::string> expected = {"comment 130", "comment 140", "line 0 0 2835 -2835",
                                               "comment 141", "text 1417 -709 M1 10",  "comment 131"};
    EXPECT_EQ(kinds, expected);
    EXPECT_NE(clipboard.PictureSvg().find("<svg"), std::string::npos);
    EXPECT_EQ(clipboard.PicturePng(), "png");
}

TEST_F(PictureExport, ImageMagickReadsThePictFrameAndItsLines) {
    if (!HaveCommand("identify")) GTEST_SKIP() << "ImageMagick (identify) is not installed";
    out.Options().scale = 0.01;
    path = dir.File("frame.pct");
    Export(ExportFormat::Pict, ExportView::Front, [](TGeometryExport& e) {
        Segment(e, {0, 0, 0}, {1, 1, 0});
        e.ExportPolyline({2, 1, 0});
    }, {1, 0, 0, 2});
    // 2 m by 1 m at 1:100 is 57 by 28 points, grown by 2 on every side.
    EXPECT_EQ(Reader("identify -format '%w %h' " + path), "61 32");
    // Its opcode trace: both lines are read and nothing after them is taken for an opcode.
    const std::string trace = Reader("identify -debug coder " + path + " 2>&1");
    EXPECT_NE(trace.find("0020 Line"), std::string::npos) << trace;
    EXPECT_NE(trace.find("0021 LineFrom"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("reserved"), std::string::npos) << trace;
}

// LibreOffice Draw draws PICT's line opcodes (ImageMagick only skips them): the dark
// pixels of its page span the drawing, 2 by 1, along the diagonal and the top line.
TEST_F(PictureExport, LibreOfficeDrawsThePictLines) {
    if (!test::OfficeIsInstalled() || !std::filesystem::exists("/usr/lib/libreoffice/share/registry/draw.xcd"))
        GTEST_SKIP() << "LibreOffice Draw is not installed: the PICT lines are not drawn back";
    if (!HaveCommand("convert")) GTEST_SKIP() << "ImageMagick (convert) is not installed";
    out.Options().scale = 0.05;
    path = dir.File("lines.pct");
    Export(ExportFormat::Pict, ExportView::Front, [](TGeometryExport& e) {
        Segment(e, {0, 0, 0}, {1, 1, 0});
        e.ExportPolyline({2, 1, 0});
    }, {1, 0, 0, 2});
    ASSERT_EQ(written, 1);
    const std::optional<std::string> png = test::ConvertWithOffice(path, "png");
    ASSERT_TRUE(png.has_value());
    const std::string page = dir.File("page.png");
    std::ofstream(page, std::ios::binary) << *png;
    const std::string trimmed = dir.File("trimmed.png");
    Reader("convert " + page + " -colorspace Gray -threshold 50% -trim +repage " + trimmed);
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(Reader("identify -format '%w %h' " + trimmed).c_str(), "%d %d", &width, &height), 2);
    ASSERT_GT(height, 20);
    EXPECT_NEAR(double(width) / height, 2.0, 0.1);
    // The darkest pixel of a small square about a point of the trimmed drawing.
    const auto darkest = [&](double u, double v) {
        const int x = static_cast<int>(u * width) - 3, y = static_cast<int>(v * height) - 3;
        return std::stod(Reader("convert " + trimmed + " -crop 7x7+" + std::to_string(std::max(x, 0)) + "+" +
                                std::to_string(std::max(y, 0)) + " -format '%[fx:minima]' info:"));
    };
    EXPECT_LT(darkest(0.25, 0.5), 0.5);  // on the diagonal
    EXPECT_LT(darkest(0.75, 0.0), 0.5);  // on the top line
    EXPECT_GT(darkest(0.75, 0.6), 0.5);  // below it: paper
}

TEST_F(PictureExport, PostScriptIsBoundedByTheFrameAndDrawsTheLine) {
    out.Options().scale = 0.01;
    out.Options().lineEnd = ExportLineEnd::Cr;  // the CAD formats' choice, not PostScript's
    path = dir.File("frame.eps");
    const std::string text = Export(ExportFormat::PostScript, ExportView::Front, [](TGeometryExport& e) {
        Segment(e, {0, 0, 0}, {1, 1, 0});
        e.ExportText({0.2, 0.5, 0}, "M(1)\\\u00e9", 10);
        e.ExportFace({TPoint3D{1.5, 0.25, 0}, TPoint3D{1.75, 0.25, 0}, TPoint3D{1.75, 0.5, 0}, TPoint3D{1.5, 0.5, 0}});
    }, {1, 0, 0, 2});
    EXPECT_EQ(written, 1);
    // Quarter points: 1 m at 1:100 is 113 quarters, the frame 57 by 28 points grown by 2.
    EXPECT_EQ(out.PictureFrame(), (TIntRect{-2, -30, 58, 2}));
    EXPECT_EQ(text.rfind("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: -2 -2 58 30\n", 0), 0u) << text;
    EXPECT_NE(text.find("0 0 M\n113 -113 L\nS\n"), std::string::npos) << text;
    EXPECT_NE(text.find("(M\\(1\\)\\\\?) 40 23 -57 T\n"), std::string::npos) << text;
    EXPECT_NE(text.find("170 -28 M\n198 -28 L\n198 -57 L\n170 -57 L\nC\n"), std::string::npos) << text;
    if (!HaveCommand("gs")) GTEST_SKIP() << "Ghostscript (gs) is not installed";
    // Cropped to the bounding box, what Ghostscript paints lies inside it (the frame moved
    // to the origin, so the drawing's (0, 0) is at (2, 2)) and reaches the line's ends.
    const std::string painted =
        Reader("gs -q -dBATCH -dNOPAUSE -dSAFER -dEPSCrop -sDEVICE=bbox " + path + " 2>&1");
    std::array<int, 4> box{-1, -1, -1, -1};
    ASSERT_EQ(std::sscanf(painted.c_str(), "%%%%BoundingBox: %d %d %d %d", &box[0], &box[1], &box[2], &box[3]), 4)
        << painted;
    EXPECT_GE(box[0], 0);
    EXPECT_GE(box[1], 0);
    EXPECT_LE(box[2], 60);
    EXPECT_LE(box[3], 32);
    EXPECT_LE(box[0], 2);
    EXPECT_LE(box[1], 2);
    EXPECT_GE(box[3], 30);
    // Cropped to its bounding box at 72 dpi the page is the frame, with the line dark along
    // its middle and the paper white away from it.
    const std::string png = dir.File("frame.png");
    Reader("gs -q -dBATCH -dNOPAUSE -dSAFER -dEPSCrop -r72 -sDEVICE=pnggray -sOutputFile=" + png + " " + path);
    if (!HaveCommand("convert")) GTEST_SKIP() << "ImageMagick (convert) is not installed";
    EXPECT_EQ(Reader("identify -format '%w %h' " + png), "60 32");
    // Picture point (14, -14) is 16 columns right of the frame's left and 16 rows below its top.
    const auto grey = [&](int column, int row) {
        return std::stoi(Reader("convert " + png + " -format '%[fx:int(255*p{" + std::to_string(column) + "," +
                             std::to_string(row) + "})]' info:"));
    };
    EXPECT_LT(grey(16, 16), 128);
    EXPECT_LT(grey(9, 23), 128);
    EXPECT_EQ(grey(30, 25), 255);
}

// The numbers of each object of a 3DMF text, by object name, in order.
std::vector<std::pair<std::string, std::vector<double>>> Read3dmf(const std::string& text) {
    std::vector<std::pair<std::string, std::vector<double>>> objects;
    std::istringstream in(text);
    std::string word, previous;
    while (in >> word) {
        if (word == "(" && previous != "Container" && previous != "3DMetafile") objects.push_back({previous, {}});
        else if (!objects.empty() && word != ")" && word != "(" && word != "Container") {
            try {
                objects.back().second.push_back(std::stod(word));
            } catch (const std::exception&) {
                // a name: the next object's, or a flag
            }
        }
        previous = word;
    }
    return objects;
}

TEST_F(PictureExport, Metafile3DObjectsParseBackToTheirPoints) {
    out.Options().SetUnit(2);
    out.Options().lineEnd = 7;  // no line end at all for the CAD formats
    const std::string text = Export(ExportFormat::Metafile3D, ExportView::Top, [](TGeometryExport& e) {
        Segment(e, {0, 0, 0}, {1, 2, 3});
        Segment(e, {0, 0, 0}, {1, 0, 0});
        e.ExportPolyline({1, 1, 0});
        e.ExportText({1, 1, 1}, "M1", 10);
        e.ExportFace(kSquare);
        e.BeginExportMesh(3, 2);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column) e.ExportMeshVertex({double(column), double(row), 0});
        e.EndExportMesh();
    }, {1, 0, 0, 1}, 0);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(text.rfind("3DMetafile ( 1 6 Normal toc> )\n", 0), 0u) << text;
    // The top view maps (x, y, z) to (x, -z, y); millimetres; the text has no object.
    const std::vector<std::pair<std::string, std::vector<double>>> expected = {
        {"Line", {0, 0, 0, 1000, -3000, 2000}},
        {"PolyLine", {3, 0, 0, 0, 1000, 0, 0, 1000, 0, 1000}},
        {"Polygon", {4, 0, 0, 0, 1000, 0, 0, 1000, 0, 1000, 0, 0, 1000}},
        {"TriMesh", {4, 0, 0, 0, 6, 0,  // counts
                     0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4,  // two triangles per cell
                     0, 0, 0, 1000, 0, 0, 2000, 0, 0, 0, 0, 1000, 1000, 0, 1000, 2000, 0, 1000,  // points
                     0, 0, 0, 2000, 0, 1000}},  // bounding box
    };
    EXPECT_EQ(Read3dmf(text), expected) << text;
    // Parentheses balance: every object is closed.
    EXPECT_EQ(std::count(text.begin(), text.end(), '('), std::count(text.begin(), text.end(), ')'));
}

TEST_F(PictureExport, PicturesBeyondSixteenBitsAreRefusedBeforeAFileExists) {
    struct Case {
        int format;
        test::CadExportTest::TBounds bounds;
        bool refused;
    } cases[] = {
        {ExportFormat::Pict, {1, 0, 0, 11.56}, true},        // 32768 points to the right
        {ExportFormat::PostScript, {1, 0, 0, 11.56}, true},
        {ExportFormat::Pict, {1, -11.55, 0, 11.55}, true},   // each side fits, the PICT frame not
        {ExportFormat::PostScript, {1, -11.55, 0, 11.55}, false},
        {ExportFormat::Pict, {1, 0, 0, 11.55}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format * 10 + c.refused);
        std::filesystem::remove(path);
        const std::size_t messages = platform.ShownTexts().size();
        int calls = 0;
        EXPECT_EQ(Export(c.format, ExportView::Front, [&](TGeometryExport&) { ++calls; }, c.bounds) == "<none>",
                  c.refused);
        EXPECT_EQ(calls, c.refused ? 0 : 1);
        EXPECT_EQ(written, c.refused ? 0 : 1);
        ASSERT_EQ(platform.ShownTexts().size(), messages + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_EQ(platform.ShownTexts().back(), "The drawing is too large to be copied at that scale");
        }
    }
}

TEST_F(PictureExport, FailedWriteLeavesNoFileAndKeepsAnOlderOne) {
    const auto draw = [](TGeometryExport& e) {
        for (int i = 0; i < 3000; ++i) Segment(e, {0, 0, 0}, {i / 3000.0, 1, 0});
    };
    for (int format : {ExportFormat::Pict, ExportFormat::PostScript, ExportFormat::Metafile3D}) {
        SCOPED_TRACE(format);
        std::filesystem::remove(path);
        {
            ScopedFileFailure failure(TFileStep::Write);
            EXPECT_EQ(Export(format, ExportView::Front, draw), "<none>");
        }
        EXPECT_EQ(written, 0);
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
        std::ofstream(path) << "older";
        {
            ScopedFileFailure failure(TFileStep::Rename);
            EXPECT_EQ(Export(format, ExportView::Front, draw), "older");
        }
        EXPECT_EQ(written, 0);
    }
}

}  // namespace
}  // namespace bw
