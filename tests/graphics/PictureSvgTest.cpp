// Recorded pictures written as SVG: the frame in millimetres from the recording's
// resolution, one element per drawing (lines of one pen joined into one path), texts
// escaped, clips and hatch patterns defined once; and the document is well-formed XML
// to a parser nobody here wrote, when the machine has one.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "graphics/DrawScopes.h"
#include "graphics/HatchPatterns.h"
#include "graphics/Picture.h"
#include "graphics/PictureSvg.h"
#include "graphics/RecordingContext.h"

namespace bw {
namespace {

constexpr TColour kRed{0xFF00, 0, 0, 0};
constexpr TColour kBlue{0, 0, 0xFF00, 0};

// A picture of `bounds` recorded on a window of the resolution.
class SvgPicture {
public:
    SvgPicture(const TIntRect& bounds, int dpiX, int dpiY) {
        window.SetResolution(dpiX, dpiY);
        window.SetTextColour(kRed);
        window.SetBackColour(ColourWhite);
        EXPECT_TRUE(picture.BeginRecording(bounds, true, &window));
    }
    TDrawTarget& Dc() { return *CurrentDrawContext(); }
    std::string Svg() {
        picture.Close();
        return PictureSvgText(picture);
    }

    TRecordingContext window{{0, 0, 640, 480}};
    TDrawScope scope{&window};
    TgmPicture picture;
};

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(PictureSvg, TheFrameIsTheBoundsInHundredthsOfAMillimetre) {
    struct TCase {
        TIntRect bounds;
        int dpiX, dpiY;
        TIntRect frame;
    };
    // g = 2540 / dpi: 25.4 at 100 dpi (239 x 25.4 = 6070.6), 26.4583 at 96 (239 x g =
    // 6323.54, 159 x g = 4206.875), 12.7 across at 200.
    const TCase cases[] = {
        {{0, 0, 240, 160}, 100, 100, {0, 0, 6071, 4039}},
        {{10, 20, 110, 70}, 100, 100, {254, 508, 2769, 1753}},
        {{0, 0, 240, 160}, 96, 96, {0, 0, 6324, 4207}},
        {{0, 0, 201, 101}, 200, 100, {0, 0, 2540, 2540}},
    };
    for (const TCase& c : cases) {
        SvgPicture p(c.bounds, c.dpiX, c.dpiY);
        p.picture.Close();
        EXPECT_EQ(PictureFrameHundredthsMm(p.picture), c.frame) << c.dpiX << " dpi";
    }
}

TEST(PictureSvg, ADrawingBecomesShapesTextsAndDefinitions) {
    SvgPicture p({0, 0, 240, 160}, 100, 100);
    TDrawTarget& dc = p.Dc();
    dc.MoveTo(10, 10);
    dc.LineTo(50, 10);
    dc.LineTo(50, 40);
    const TIntPoint triangle[] = {{60, 60}, {100, 60}, {80, 90}};
    dc.FillPolygon(triangle, 3, kSolidPattern, kOutlineNone);
    dc.DrawTextAt(20, 100, "a < b & \"c\"");
    dc.SetTextColour(kBlue);
    dc.DrawEllipse({100, 20, 140, 60});
    dc.FillRect({150, 20, 170, 40}, 3, kOutlineNone);
    dc.InvertRect({0, 0, 10, 10});
    dc.SetClipRect({0, 0, 50, 50});
    dc.MoveTo(0, 45);
    dc.LineTo(100, 45);
    const std::string svg = p.Svg();

    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_NE(svg.find("width=\"60.71mm\" height=\"40.39mm\" viewBox=\"0 0 240 160\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<desc>Corvantis</desc>"), std::string::npos);
    // The two lines of one pen are one path; the clipped line is another, in a group.
    EXPECT_NE(svg.find("stroke=\"#ff0000\" stroke-width=\"1\" stroke-linecap=\"square\" d=\"M10 10L50 10L50 40\""),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<path fill=\"#ff0000\" fill-rule=\"evenodd\" d=\"M60 60L100 60L80 90Z\"/>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find(">a &lt; b &amp; &quot;c&quot;</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<ellipse cx=\"120\" cy=\"40\" rx=\"20\" ry=\"20\" fill=\"none\" stroke=\"#0000ff\""),
              std::string::npos)
        << svg;
    // The hatch as a pattern of its own, the fill one pixel larger without an outline.
    EXPECT_EQ(Count(svg, "<pattern "), 1);
    EXPECT_NE(svg.find("<rect x=\"150\" y=\"20\" width=\"21\" height=\"21\" fill=\"url(#p1)\"/>"), std::string::npos);
    EXPECT_NE(svg.find("<clipPath id=\"c1\"><rect x=\"0\" y=\"0\" width=\"50\" height=\"50\"/></clipPath>"),
              std::string::npos);
    EXPECT_NE(svg.find("<g clip-path=\"url(#c1)\">\n<path fill=\"none\" stroke=\"#0000ff\""), std::string::npos);
    EXPECT_EQ(Count(svg, "<path"), 3 + 1) << "two stroked paths, the triangle, the pattern's ink";
    EXPECT_EQ(Count(svg, "<g "), Count(svg, "</g>"));
    EXPECT_EQ(svg.find("<rect x=\"0\" y=\"0\" width=\"10\""), std::string::npos) << "an inversion has no vector form";
}

TEST(PictureSvg, TextsThatAreNotXmlStayWellFormed) {
    SvgPicture p({0, 0, 100, 100}, 96, 96);
    // A control character, a byte that is not UTF-8, and a UTF-8 degree sign.
    p.Dc().DrawTextAt(5, 50, std::string("x\x01y\xFFz \xC2\xB0"));
    const std::string svg = p.Svg();
    EXPECT_NE(svg.find(">xy?z \xC2\xB0</text>"), std::string::npos) << svg;
}

TEST(PictureSvg, NothingForAPictureStillRecording) {
    SvgPicture p({0, 0, 100, 100}, 96, 96);
    EXPECT_EQ(PictureSvgText(p.picture), "");
    TgmPicture empty;
    EXPECT_EQ(PictureSvgText(empty), "");
}

TEST(PictureSvg, AnXmlParserReadsTheDocument) {
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xmllint on this machine";
    SvgPicture p({0, 0, 240, 160}, 96, 96);
    TDrawTarget& dc = p.Dc();
    dc.SetPen(kPenDashed, 1, 0);
    dc.DrawPolygon(std::array<TIntPoint, 3>{{{1, 1}, {60, 5}, {30, 70}}}.data(), 3);
    dc.ResetPen();
    dc.DrawArc({10, 10, 90, 60}, 300, 240);
    dc.DrawPie({100, 10, 150, 60}, 200, 60);
    dc.FillEllipse({160, 10, 200, 50}, 7, kOutlinePattern);
    dc.DrawTextBox({{20, 100, 120, 140}, "Two\nlines <&>", 1, true, false});
    dc.DrawVerticalText(200, 150, "Up & down");
    dc.DrawTextAt(5, 150, "Members 1-12 \xE2\x80\x93 \x02");
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("bw-picture-" + std::to_string(std::random_device()()) + ".svg");
    std::ofstream(file, std::ios::binary) << p.Svg();
    EXPECT_EQ(std::system(("xmllint --noout '" + file.string() + "'").c_str()), 0);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace bw
