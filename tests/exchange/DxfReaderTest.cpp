// The DXF reader on drawings written by another program (ezdxf, at test time) and on small
// hand-made files for the line ends, comments and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <tuple>

#include "core/numbers/NumberFormat.h"
#include "exchange/cad/DxfReader.h"
#include "platform/MessageBox.h"
#include "tests/exchange/DxfImportFixture.h"

namespace bw::test {
namespace {

// Pairs of group code and value, each on its own line, ended by `eol`.
std::string Pairs(std::initializer_list<std::pair<int, std::string>> pairs, const std::string& eol = "\n") {
    std::string text;
    for (const auto& [code, value] : pairs) text += std::to_string(code) + eol + value + eol;
    return text;
}

// A file of one ENTITIES section around the entities' pairs.
std::string Entities(const std::string& body, bool withEnd = true) {
    return Pairs({{0, "SECTION"}, {2, "ENTITIES"}}) + body + (withEnd ? Pairs({{0, "ENDSEC"}, {0, "EOF"}}) : "");
}

// The same without the end-of-file marker.
std::string Section(const std::string& body) { return Pairs({{0, "SECTION"}, {2, "ENTITIES"}}) + body + Pairs({{0, "ENDSEC"}}); }

const std::string kLine = Pairs({{0, "LINE"}, {8, "0"}, {10, "1.5"}, {20, "2"}, {30, "0"}, {11, "4"}, {21, "5"}, {31, "6"}});

class DxfReader : public DxfImportTest {
protected:
    DxfReader() {
        // File axes as model axes, in metres.
        options.Configuration(1) = {"Plain", 2, 0, 1, 1, 1, 2, 0};
    }
    int Parse(const std::string& text) {
        last = ParseDXF(text, options, geometry);
        return last.status;
    }
    TDXFPoint Vertex(int polyline, int j) const { return geometry.polylines.at(size_t(polyline - 1)).vertices.at(size_t(j - 1)); }

    TImportOptions options;
    TDXFGeometry geometry;
    TDxfParse last;
};

TEST_F(DxfReader, CommentsAndEveryLineEndReadTheSame) {
    for (const std::string eol : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(eol.size() == 2 ? "CR LF" : eol == "\n" ? "LF" : "CR");
        const std::string text = Pairs({{999, "written by hand"}, {999, "twice"}, {0, "SECTION"}, {2, "ENTITIES"},
                                        {0, "LINE"}, {999, "inside"}, {10, "1.5"}, {20, "2"}, {11, "4"}, {21, "5"},
                                        {31, "6"}, {0, "ENDSEC"}, {0, "EOF"}},
                                       eol);
        ASSERT_EQ(Parse(text), DxfRead::Ok);
        ASSERT_EQ(geometry.lines.size(), 1u);
        EXPECT_EQ(geometry.lines[0].start, (TDXFPoint{1.5f, 2, 0}));
        EXPECT_EQ(geometry.lines[0].end, (TDXFPoint{4, 5, 6}));
    }
}

TEST_F(DxfReader, RefusesWhatDoesNotBeginAsADxfFile) {
    for (const std::string& text : {std::string(), std::string("title\nSECTION\n"), std::string("0\nSECTIONS\n"),
                                   std::string("2\nSECTION\n"), std::string("0 x\nSECTION\n")}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Parse(text), DxfRead::NotDxf);
        EXPECT_FALSE(LooksLikeDXF(text));
    }
    EXPECT_TRUE(LooksLikeDXF("  0\r\nSECTION\r\n"));
}

TEST_F(DxfReader, EntitiesAreReadOnlyFromTheEntitiesSectionAndByGroupZero) {
    // A TEXT reading "LINE", a value "LINE " with a blank, a "LINE" in the blocks and one
    // after the section's end make no lines.
    const std::string text = Pairs({{0, "SECTION"}, {2, "BLOCKS"}, {0, "LINE"}, {10, "9"}, {0, "ENDSEC"}}) +
                             Entities(Pairs({{0, "TEXT"}, {1, "LINE"}, {10, "7"}, {0, "LINE "}, {10, "8"}}) + kLine) +
                             Pairs({{0, "SECTION"}, {2, "OBJECTS"}, {0, "LINE"}, {10, "3"}, {0, "ENDSEC"}});
    ASSERT_EQ(Parse(text), DxfRead::Ok);
    ASSERT_EQ(geometry.lines.size(), 1u);
    EXPECT_EQ(geometry.lines[0].start.x, 1.5f);
}

TEST_F(DxfReader, AValueThatIsNoNumberOrNoCoordinateRefusesTheDrawingNamingItsLine) {
    // The LINE's pairs begin on line 5: its x is on line 10, its second point's x on line 16.
    const auto line = [](const std::string& x, const std::string& endX = "1") {
        return Entities(Pairs({{0, "LINE"}, {8, "0"}, {10, x}, {20, "2"}, {30, "0"}, {11, endX}, {21, "5"}}));
    };
    struct Case {
        const char* what;
        std::string text;
        int line;
        std::string reason;
    } cases[] = {
        {"nan", line("nan"), 10, "\"nan\" is not a number"},
        {"inf", line("inf"), 10, "\"inf\" is not a number"},
        {"beyond a double", line("1e400"), 10, "\"1e400\" is not a number"},
        {"letters", line("abc"), 10, "\"abc\" is not a number"},
        {"empty", line(""), 10, "\"\" is not a number"},
        {"a number and more", line("1.5x"), 10, "\"1.5x\" is not a number"},
        {"beyond a stored coordinate", line("0", "-1e39"), 16,
         "the value '-1e39' of group code 11 lies beyond 3.4e38 m, more than a coordinate can hold"},
        {"a radius beyond", Entities(Pairs({{0, "CIRCLE"}, {40, "4e38"}})), 8,
         "the value '4e38' of group code 40 lies beyond 3.4e38 m, more than a coordinate can hold"},
        {"an arc whose points lie beyond", Entities(Pairs({{0, "ARC"}, {10, "3e38"}, {40, "1e38"}})), 5,
         "a point of this ARC lies beyond 3.4e38 m, more than a coordinate can hold"},
        {"a polyline's flags", Entities(Pairs({{0, "POLYLINE"}, {70, "one"}, {0, "VERTEX"}, {10, "1"}})), 8,
         "\"one\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Parse(c.text), DxfRead::Refused);
        EXPECT_EQ(last.line, c.line);
        EXPECT_EQ(last.reason, c.reason);
        EXPECT_TRUE(geometry.lines.empty() && geometry.polylines.empty() && geometry.circles.empty());
    }
    // A value the entity does not use may be anything, and blanks around a number are none.
    EXPECT_EQ(Parse(Entities(Pairs({{0, "LINE"}, {8, "abc"}, {39, "nan"}, {10, " 1.5 "}, {11, "1"}}))), DxfRead::Ok);
    ASSERT_EQ(geometry.lines.size(), 1u);
    EXPECT_EQ(geometry.lines[0].start.x, 1.5f);
    // The message names the line as the text model's does.
    ReportDXFRead({DxfRead::Refused, 12, "\"abc\" is not a number"});
    EXPECT_EQ(Messages(), std::vector<std::string>{"The DXF file cannot be imported.\nLine 12: \"abc\" is not a number"});
}

TEST_F(DxfReader, NumbersAlwaysCarryAPoint) {
    SetUserDecimalComma(true);
    EXPECT_EQ(Parse(Entities(kLine)), DxfRead::Ok);
    SetUserDecimalComma(false);
    ASSERT_EQ(geometry.lines.size(), 1u);
    EXPECT_EQ(geometry.lines[0].start.x, 1.5f);
}

TEST_F(DxfReader, PolylinesFacesAndTheirCounts) {
    const std::string vertex = "0\nVERTEX\n10\n";
    const std::string text = Entities(
        // Closed, 3 vertices: 3 segments; its second vertex has no 10 and adds nothing.
        Pairs({{0, "POLYLINE"}, {66, "1"}, {70, "9"}, {0, "VERTEX"}, {10, "0"}, {20, "0"}, {30, "1"}, {0, "VERTEX"},
               {20, "5"}, {0, "VERTEX"}, {10, "1"}, {0, "VERTEX"}, {10, "1"}, {20, "1"}, {0, "SEQEND"}}) +
        // Open and flat at the header's elevation 4: 1 segment.
        Pairs({{0, "POLYLINE"}, {30, "4"}, {70, "0"}, {0, "VERTEX"}, {10, "0"}, {20, "0"}, {30, "0"}, {0, "VERTEX"},
               {10, "2"}, {20, "0"}, {0, "SEQEND"}}) +
        // One vertex: dropped, and the LINE after it keeps its two points.
        Pairs({{0, "POLYLINE"}, {0, "VERTEX"}, {10, "3"}, {0, "SEQEND"}}) + kLine +
        // A header followed at once by a LINE: no polyline, one line.
        Pairs({{0, "POLYLINE"}, {70, "1"}}) + kLine +
        // A triangle: a closed polyline of 4 corners, the last two equal.
        Pairs({{0, "3DFACE"}, {10, "0"}, {11, "1"}, {12, "0"}, {22, "1"}, {13, "0"}, {23, "1"}}));
    ASSERT_EQ(Parse(text), DxfRead::Ok);
    int32_t lines = 0, circles = 0, polylines = 0, points = 0, segments = 0;
    std::swap(geometry, DXFGeometry());
    GetDXFCounts(lines, circles, polylines, points, segments);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(polylines, 3);
    EXPECT_EQ(points, 2 * 2 + 3 + 2 + 4);
    EXPECT_EQ(segments, 2 + 3 + 1 + 4);
    int32_t count = 0, closed = 0;
    GetDXFPolyline(1, count, closed);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(closed, 1);
    double x = 9, y = 9, z = 9;
    GetDXFPolylineVertex(1, 1, x, y, z);
    EXPECT_EQ(std::make_tuple(x, y, z), std::make_tuple(0.0, 0.0, 1.0));  // 3D: its own z
    GetDXFPolylineVertex(1, 2, x, y, z);
    EXPECT_EQ(std::make_tuple(x, y, z), std::make_tuple(1.0, 0.0, 0.0));
    GetDXFPolylineVertex(2, 1, x, y, z);
    EXPECT_EQ(z, 4.0);
    GetDXFPolylineVertex(3, 3, x, y, z);
    GetDXFPolylineVertex(3, 4, x, y, z);
    EXPECT_EQ(std::make_tuple(x, y, z), std::make_tuple(0.0, 1.0, 0.0));
    for (auto [i, j] : {std::pair{1, 0}, std::pair{1, 4}, std::pair{0, 1}, std::pair{4, 1}}) {
        GetDXFPolylineVertex(i, j, x, y, z);
        EXPECT_EQ(std::make_tuple(x, y, z), std::make_tuple(0.0, 0.0, 0.0)) << i << "," << j;
    }
    ClearDXFGeometry();
    GetDXFCounts(lines, circles, polylines, points, segments);
    EXPECT_EQ(lines + circles + polylines + points + segments, 0);
}

TEST_F(DxfReader, ArcsBecomeLinesOfTheSegmentLength) {
    const auto arc = [](const std::string& extra) {
        return Entities("0\nARC\n10\n0\n20\n0\n40\n1\n50\n350\n51\n10\n" + extra);
    };
    struct Case {
        const char* what;
        double arcRes;
        size_t lines;
    } cases[] = {{"0.002 m over 20 degrees", 0.002, 175}, {"no segment length", 0, 1},
                 {"a segment length longer than the arc", 5, 1}, {"a tiny one is capped", 1e-9, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        options.Configuration(1).arcRes = c.arcRes;
        ASSERT_EQ(Parse(arc("")), DxfRead::Ok);
        EXPECT_EQ(geometry.lines.size(), c.lines);
    }
    options.Configuration(1).arcRes = 0.002;
    Parse(arc(""));
    const TDXFLine& first = geometry.lines.front();
    EXPECT_NEAR(first.start.x, std::cos(350 * M_PI / 180), 1e-6);
    EXPECT_NEAR(geometry.lines.back().end.y, std::sin(10 * M_PI / 180), 1e-6);
    // Consecutive pieces share their ends.
    EXPECT_EQ(geometry.lines[0].end, geometry.lines[1].start);
    // The file's unit counts: 1 mm radius in millimetres is 1000 times shorter.
    options.Configuration(1).units = 0;
    Parse(arc(""));
    EXPECT_EQ(geometry.lines.size(), 1u);
}

TEST_F(DxfReader, ArcsTakeTheirOwnDefaultsAndTheirExtrusionDirection) {
    options.Configuration(1).arcRes = 0;
    // The second ARC has no angles: a whole circle from 0 degrees, not the first one's.
    ASSERT_EQ(Parse(Entities("0\nARC\n40\n1\n50\n90\n51\n180\n0\nARC\n10\n5\n40\n2\n")), DxfRead::Ok);
    ASSERT_EQ(geometry.lines.size(), 2u);
    EXPECT_NEAR(geometry.lines[1].start.x, 7, 1e-6);
    EXPECT_NEAR(geometry.lines[1].end.x, 7, 1e-5);
    // Extrusion along X with the centre at (0, 0, 5): the point lies at x = 5.
    Parse(Entities("0\nARC\n30\n5\n40\n1\n50\n0\n51\n90\n210\n1\n220\n0\n230\n0\n"));
    ASSERT_EQ(geometry.lines.size(), 1u);
    EXPECT_NEAR(geometry.lines[0].start.x, 5, 1e-6);
    EXPECT_NEAR(geometry.lines[0].start.y, 1, 1e-6);
    // Extrusion (0, 0, -1), as a mirrored drawing has it: the arc around (2, 0) in its own
    // axes lies around (-2, 0) in the drawing's, from 0 degrees to 90 turning clockwise.
    Parse(Entities("0\nARC\n10\n2\n40\n1\n50\n0\n51\n90\n230\n-1\n"));
    ASSERT_EQ(geometry.lines.size(), 1u);
    EXPECT_NEAR(geometry.lines[0].start.x, -3, 1e-6);
    EXPECT_NEAR(geometry.lines[0].end.x, -2, 1e-6);
    EXPECT_NEAR(geometry.lines[0].end.y, 1, 1e-6);
}

TEST_F(DxfReader, ADamagedFileKeepsWhatCameBeforeAndSaysSo) {
    const std::string longLine(4001, 'x');
    struct Case {
        const char* what;
        std::string text;
        int result;
        size_t lines;
    } cases[] = {
        // The entity being read when the text ends adds nothing.
        {"no end of the section", Entities(kLine + kLine, false), DxfRead::Truncated, 1},
        {"cut inside an entity", Entities(kLine + "0\nLINE\n10\n1\n", false), DxfRead::Truncated, 1},
        {"a NUL byte", Entities(kLine + kLine + std::string("0\nLI\0NE\n", 8) + kLine), DxfRead::Truncated, 1},
        {"a line over 4000 characters", Entities(kLine + kLine + "999\n" + longLine + "\n" + kLine), DxfRead::Truncated, 1},
        {"4000 characters are still a line", Entities(kLine + "999\n" + longLine.substr(1) + "\n" + kLine), DxfRead::Ok, 2},
        {"no ENTITIES section", Pairs({{0, "SECTION"}, {2, "HEADER"}, {0, "ENDSEC"}, {0, "EOF"}}), DxfRead::Ok, 0},
        {"the section's end but no end-of-file marker", Section(kLine), DxfRead::Truncated, 1},
        {"another section cut short", Section(kLine) + Pairs({{0, "SECTION"}, {2, "OBJECTS"}}), DxfRead::Truncated, 1},
        {"no end of the section but the marker", Entities(kLine, false) + Pairs({{0, "EOF"}}), DxfRead::Ok, 1},
        {"a second ENTITIES section", Section(kLine) + Entities(kLine), DxfRead::Ok, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Parse(c.text), c.result);
        EXPECT_EQ(geometry.lines.size(), c.lines);
    }
    ReportDXFRead({DxfRead::Truncated, 0, {}});
    ReportDXFRead({DxfRead::NotDxf, 0, {}});
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "The DXF file ends before its end-of-file marker: only the drawing read up to that point "
                              "was imported.",
                              "The file does not appear to be in valid DXF format"}));
}

TEST_F(DxfReader, LightweightPolylinesAreReadAsPolylines) {
    const std::string text = Entities(
        // Closed at elevation 2; the bulge and the widths are not read.
        Pairs({{0, "LWPOLYLINE"}, {90, "3"}, {70, "1"}, {43, "0.1"}, {38, "2"}, {10, "0"}, {20, "0"}, {10, "4"},
               {20, "0"}, {42, "0.5"}, {10, "4"}, {20, "3"}, {40, "0.2"}}) +
        // Open, in axes whose Z points down (a mirrored drawing): x and z turn over.
        Pairs({{0, "LWPOLYLINE"}, {90, "2"}, {38, "3"}, {10, "2"}, {20, "1"}, {10, "5"}, {20, "1"}, {210, "0"},
               {220, "0"}, {230, "-1"}}) +
        // One vertex: left out, and the LINE after it read.
        Pairs({{0, "LWPOLYLINE"}, {90, "1"}, {10, "7"}, {20, "7"}}) + kLine);
    ASSERT_EQ(Parse(text), DxfRead::Ok);
    ASSERT_EQ(geometry.polylines.size(), 2u);
    EXPECT_EQ(geometry.polylines[0].closed, 1);
    EXPECT_EQ(geometry.polylines[0].vertices, (std::vector<TDXFPoint>{{0, 0, 2}, {4, 0, 2}, {4, 3, 2}}));
    EXPECT_EQ(geometry.polylines[1].closed, 0);
    EXPECT_EQ(geometry.polylines[1].vertices, (std::vector<TDXFPoint>{{-2, 1, -3}, {-5, 1, -3}}));
    EXPECT_EQ(geometry.lines.size(), 1u);
    EXPECT_EQ(geometry.leftOut, (std::map<std::string, int64_t>{{"LWPOLYLINE", 1}}));
    // A vertex count the vertices do not match is a damaged entity, named by its line.
    ASSERT_EQ(Parse(Entities(Pairs({{0, "LWPOLYLINE"}, {90, "4"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "0"}}))),
              DxfRead::Refused);
    EXPECT_EQ(last.line, 5);
    EXPECT_EQ(last.reason, "the LWPOLYLINE names 4 vertices but holds 2");
}

TEST_F(DxfReader, EntitiesOfKindsThatAreNotReadAreCountedByKind) {
    const std::string text =
        Entities(Pairs({{0, "INSERT"}, {2, "Frame"}, {10, "0"}, {0, "HATCH"}, {0, "INSERT"}, {0, "MTEXT"}, {1, "LINE"}}) +
                 kLine + Pairs({{0, "POLYLINE"}, {0, "VERTEX"}, {10, "0"}, {0, "VERTEX"}, {10, "1"}, {0, "SEQEND"}}) +
                 Pairs({{0, "POLYLINE"}, {70, "1"}}) + Pairs({{0, std::string(40, 'X')}, {0, "bad\x01name"}}));
    ASSERT_EQ(Parse(text), DxfRead::Ok);
    EXPECT_EQ(geometry.lines.size(), 1u);
    EXPECT_EQ(geometry.polylines.size(), 1u);
    // The polyline without vertices is left out too; names no drawing holds count as one.
    EXPECT_EQ(geometry.leftOut, (std::map<std::string, int64_t>{
                                    {"??", 2}, {"HATCH", 1}, {"INSERT", 2}, {"MTEXT", 1}, {"POLYLINE", 1}}));
}

TEST_F(DxfReader, TheMembersOfADrawingAreCountedBeforeAnyIsBuilt) {
    // A line, a closed triangle and a quarter of a circle of radius 1 m.
    const std::string text = Entities(kLine + Pairs({{0, "LWPOLYLINE"}, {70, "1"}, {10, "0"}, {10, "1"}, {10, "2"}}) +
                                      Pairs({{0, "ARC"}, {40, "1"}, {50, "0"}, {51, "90"}}));
    TDxfMemberCount count;
    ASSERT_EQ(CountDXFMembers(text, options, count).status, DxfRead::Ok);
    EXPECT_EQ(count.straight, 1 + 3);
    ASSERT_EQ(count.arcMetres.size(), 1u);
    EXPECT_NEAR(count.arcMetres[0], M_PI / 2, 1e-12);
    // pi / 2 / 0.002 = 785.4: 785 pieces; no segment length, one.
    EXPECT_EQ(count.Members(0.002), 4 + 785);
    EXPECT_EQ(count.Members(0), 4 + 1);
    // Nothing is stored, and a refusal is found by the count already.
    EXPECT_TRUE(geometry.lines.empty());
    EXPECT_EQ(CountDXFMembers(Entities(Pairs({{0, "LINE"}, {10, "x"}})), options, count).status, DxfRead::Refused);
}

TEST_F(DxfReader, TooManyMembersAreAskedAboutWithACoarserSegment) {
    // 1000 whole circles of radius 1000 m at 2 mm: 10,000 pieces each (the most an arc
    // makes), 10 million members.
    std::string arcs;
    for (int i = 0; i < 1000; ++i) arcs += Pairs({{0, "ARC"}, {10, std::to_string(3000 * i)}, {40, "1000"}});
    const std::string text = Entities(arcs);
    TDxfMemberCount count;
    ASSERT_EQ(CountDXFMembers(text, options, count).status, DxfRead::Ok);
    EXPECT_EQ(count.Members(0.002), 10000000);
    // At most 1000 pieces an arc of 6283 m: pieces of at least 6.28 m; 10 m is the first
    // length of 1, 2 or 5 times a power of ten above it, 628 pieces an arc.
    platform.boxes.QueueAnswer(plat::Answer::Ok);
    const std::optional<double> coarser = ChooseArcSegment(count, 0.002);
    ASSERT_TRUE(coarser.has_value());
    EXPECT_DOUBLE_EQ(*coarser, 10);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].buttons, plat::Buttons::OkCancel);
    EXPECT_EQ(Messages()[0], "The DXF file would make about 10000000 members with its arcs broken into pieces of 0.002 m, "
                             "more than the 1000000 the import builds. OK breaks the arcs into pieces of 10 m instead; "
                             "Cancel reads nothing.");
    ASSERT_EQ(ParseDXF(text, options, geometry, *coarser).status, DxfRead::Ok);
    EXPECT_EQ(geometry.lines.size(), 628000u);
    // Cancel reads nothing; a drawing within the limit is not asked about.
    platform.boxes.QueueAnswer(plat::Answer::Cancel);
    EXPECT_FALSE(ChooseArcSegment(count, 0.002).has_value());
    EXPECT_EQ(ChooseArcSegment(count, 10), std::optional<double>(10));
    EXPECT_EQ(platform.boxes.Shown().size(), 2u);
    // Where even one piece an arc is too many, the question is whether to build them all.
    count.straight = kMostDxfMembers;
    platform.boxes.QueueAnswer(plat::Answer::Ok);
    EXPECT_EQ(ChooseArcSegment(count, 0.002), std::optional<double>(0.002));
    EXPECT_EQ(Messages().back(), "The DXF file would make about 11000000 members, more than the 1000000 the import "
                                 "builds, and coarser arc pieces cannot make them fewer. OK builds them all; Cancel "
                                 "reads nothing.");
}

// Drawings written by ezdxf read as ezdxf drew them.
class DxfFromAnotherProgram : public DxfReader {
protected:
    void SetUp() override {
        int status = -1;
        RunCommand("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1", status);
        if (status != 0) GTEST_SKIP() << "python3-ezdxf is not installed";
        const std::string output = RunCommand(
            "/usr/bin/python3 " BW_TEST_DATA_DIR "/make_dxf_fixtures.py " + dir.path().string() + " 2>&1", status);
        ASSERT_EQ(status, 0) << output;
    }
    int Read(const std::string& name) {
        std::string text;
        std::ifstream in(dir.File(name + ".dxf"), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
        return Parse(text);
    }
};

TEST_F(DxfFromAnotherProgram, LinesPolylinesFacesArcsAndCircles) {
    ASSERT_EQ(Read("line"), DxfRead::Ok);
    ASSERT_EQ(geometry.lines.size(), 1u);
    EXPECT_EQ(geometry.lines[0].end, (TDXFPoint{1, 2, 3}));

    ASSERT_EQ(Read("arc"), DxfRead::Ok);
    EXPECT_EQ(geometry.lines.size(), 175u);

    ASSERT_EQ(Read("square"), DxfRead::Ok);
    ASSERT_EQ(geometry.polylines.size(), 1u);
    EXPECT_EQ(geometry.polylines[0].closed, 1);
    EXPECT_EQ(geometry.polylines[0].Count(), 4);
    EXPECT_EQ(Vertex(1, 3), (TDXFPoint{1, 1, 0}));

    ASSERT_EQ(Read("open"), DxfRead::Ok);
    ASSERT_EQ(geometry.polylines.size(), 1u);
    EXPECT_EQ(geometry.polylines[0].closed, 0);
    EXPECT_EQ(Vertex(1, 3), (TDXFPoint{2, 3, 4}));

    ASSERT_EQ(Read("triangle"), DxfRead::Ok);
    ASSERT_EQ(geometry.polylines.size(), 1u);
    EXPECT_EQ(geometry.polylines[0].Count(), 4);
    EXPECT_EQ(Vertex(1, 3), Vertex(1, 4));

    ASSERT_EQ(Read("circle"), DxfRead::Ok);
    ASSERT_EQ(geometry.circles.size(), 1u);
    EXPECT_EQ(geometry.circles[0].centre, (TDXFPoint{3, 4, 0}));
    EXPECT_EQ(geometry.circles[0].radius.x, 2);

    ASSERT_EQ(Read("text"), DxfRead::Ok);
    EXPECT_EQ(geometry.lines.size(), 1u);

    options.Configuration(1).arcRes = 0;
    ASSERT_EQ(Read("lwpolyline"), DxfRead::Ok);
    ASSERT_EQ(geometry.polylines.size(), 2u);
    EXPECT_EQ(geometry.polylines[0].vertices, (std::vector<TDXFPoint>{{0, 0, 2}, {4, 0, 2}, {4, 3, 2}}));
    EXPECT_EQ(geometry.polylines[1].vertices, (std::vector<TDXFPoint>{{-2, 1, 0}, {-5, 1, 0}}));
    EXPECT_EQ(geometry.leftOut, (std::map<std::string, int64_t>{{"INSERT", 1}, {"MTEXT", 1}}));

    ASSERT_EQ(Read("mirrored_arc"), DxfRead::Ok);
    ASSERT_EQ(geometry.lines.size(), 1u);
    EXPECT_NEAR(geometry.lines[0].start.x, -3, 1e-6);
}

}  // namespace
}  // namespace bw::test

namespace bw::test {
namespace {

TEST_F(DxfImportTest, JoiningChainsLinesThatMeetIntoOpenPolylines) {
    auto& lines = DXFGeometry().lines;
    lines = {{{0, 0, 0}, {1, 0, 0}}, {{5, 5, 5}, {6, 6, 6}}, {{2, 0, 0}, {1, 0, 0.00005f}}, {{0, 0, 0}, {-1, 0, 0}}};
    JoinDXFLines();
    EXPECT_TRUE(DXFGeometry().lines.empty());
    const auto& chains = DXFGeometry().polylines;
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(chains[0].closed, 0);
    EXPECT_EQ(chains[0].vertices, (std::vector<TDXFPoint>{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(chains[1].vertices, (std::vector<TDXFPoint>{{5, 5, 5}, {6, 6, 6}}));
}

}  // namespace
}  // namespace bw::test
