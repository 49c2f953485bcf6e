// B-spline surfaces and curves in the geometry export: the IGES 128, 126, 142 and 144
// records with their directory layout, the RenderMan NuPatch, and the calls that write
// nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "IgesExportFixture.h"

namespace bw {
namespace {

using test::IgesExport;

// Values "1.000000e+000," and the like, joined.
std::string Reals(std::initializer_list<double> values, int decimals = 6) {
    std::string text;
    char buffer[40];
    for (double v : values) {
        // For these values printf writes two exponent digits, 1 as "1.000000e+00"; a zero put
        // before the last two makes it "e+000". That holds for exponents below 100. The comma
        // after every value lets lists be joined directly.
        std::snprintf(buffer, sizeof buffer, "%.*e", decimals, v);
        std::string s = buffer;
        s.insert(s.size() - 2, "0");  // three-digit exponent
        text += s + ",";
    }
    return text;
}

// Draws a flat net of (lastU + 1) by 4 points at (i, j, 0), u running fastest, with weight 1. The
// sizes passed on are last indices, not counts, and an order is the degree plus one: the defaults
// make 16 points of degree 3 both ways.
void BicubicPlate(TGeometryExport& e, int lastU = 3, int orderU = 4) {
    e.BeginNurbsSurface(lastU, 3, orderU, 4, "Plate");
    for (int j = 0; j <= 3; ++j)
        for (int i = 0; i <= lastU; ++i) e.AddNurbsControlPoint(i, j, 0, 1, false);
    e.EndNurbsSurface();
}

TEST_F(IgesExport, BicubicSurfaceRecordAndDirectoryEntry) {
    out.Options().scale = 0.5;
    const std::vector<std::string> lines = SplitLines(Export(ExportFormat::Iges3D, ExportView::Front,
                                                             [](TGeometryExport& e) { BicubicPlate(e); }));
    const std::vector<std::string> directory = Section(lines, 'D');
    ASSERT_EQ(directory.size(), 2u);
    EXPECT_EQ(directory[0], "     128       1               1       0       0       0       000000000D      1");
    EXPECT_EQ(directory[1], "     128       0       0      21       0                 BS SURF       1D      2");
    // Four points of order 4 need 8 knots, with each end value repeated four times.
    const std::string knots = Reals({0, 0, 0, 0, 1, 1, 1, 1});
    std::string weights, coordinates;
    for (int k = 0; k < 16; ++k) weights += Reals({1});
    for (int j = 0; j <= 3; ++j)
        for (int i = 0; i <= 3; ++i) coordinates += Reals({0.5 * i, 0.5 * j, 0});  // times the drawing scale
    // Last indices and degrees come first, then five flags, both knot vectors, the weights, the
    // points and the u and v ranges.
    EXPECT_EQ(EntityData(lines, 1), "128,3,3,3,3,0,0,0,0,0," + knots + knots + weights + coordinates + "0.0,1.0,0.0,1.0;");
    // The search runs backwards from the 64th column, so the data must end by column 63 and leave
    // a blank after it.
    for (const std::string& line : Section(lines, 'P')) EXPECT_LE(line.find_last_not_of(' ', 63), 62u) << line;
}

TEST_F(IgesExport, OrderAboveThePointCountIsReduced) {
    const std::vector<std::string> lines = SplitLines(Export(ExportFormat::Iges3D, ExportView::Front,
                                                             [](TGeometryExport& e) { BicubicPlate(e, 2, 5); }));
    const std::string data = EntityData(lines, 1);
    // Three points allow order 3 at most, so the 5 becomes 3: degree 2 and 6 knots in u. The head
    // up to the flags is 22 characters, and a knot such as "0.000000e+000," is 14.
    EXPECT_EQ(data.substr(0, 22 + 6 * 14), "128,2,3,2,3,0,0,0,0,0," + Reals({0, 0, 0, 1, 1, 1})) << data;
}

TEST_F(IgesExport, TrimmedSurfaceGroupLaysOutItsDirectory) {
    out.Options().realDecimals = 1;
    const std::vector<std::string> lines = SplitLines(Export(ExportFormat::Iges3D, ExportView::Front, [](TGeometryExport& e) {
        Segment(e, {0, 0, 0}, {1, 0, 0});  // a polyline before the group, independent: g is 3
        // An entity takes two directory lines, so entity numbers go up by 2. The group's 144
        // record is 3 and the surface 5; the two curves take three entities each, 7, 9, 11 and 13,
        // 15, 17.
        e.BeginTrimmedSurfaceGroup(1, 2);
        e.BeginNurbsSurface(1, 1, 2, 2, "Plate");
        for (int k = 0; k < 4; ++k) e.AddNurbsControlPoint(k % 2, k / 2, 0, 1, false);
        e.EndNurbsSurface();
        for (int curve = 1; curve <= 2; ++curve) {
            // The 142 record comes before its two curves and points ahead to them, the
            // parameter-space one first. Record 7 names 9 and 11, so with another order of calls
            // the pointers would name the wrong entities.
            e.WriteIgesCurveOnSurface(curve);
            for (bool parameterSpace : {true, false}) {
                e.BeginNurbsCurve(1, 2);
                e.AddNurbsControlPoint(0.5, 0.25, 0, 1, parameterSpace);
                e.AddNurbsControlPoint(0.5, 0.75, 0, 1, parameterSpace);
                e.EndNurbsCurve(parameterSpace);
            }
        }
        e.EndTrimmedSurfaceGroup();
        Segment(e, {0, 0, 0}, {0, 1, 0});  // after the group: independent again
    }));
    const int g = 3;
    EXPECT_EQ(EntityData(lines, g), "144,5,0,2,0,7,13;");  // g+2, 0, 2, 0, g+4, g+10
    EXPECT_EQ(EntityData(lines, g + 4), "142,0,5,9,11,1;");
    EXPECT_EQ(EntityData(lines, g + 10), "142,0,5,15,17,1;");
    // Last index 1, degree 1, four flags, knots 0, 0, 1, 1 and weights 1, 1. The points, the range
    // and a zero normal follow.
    const std::string curveStart = "126,1,1,0,0,0,0,0.0e+000,0.0e+000,1.0e+000,1.0e+000,1.0e+000,1.0e+000,";
    EXPECT_EQ(EntityData(lines, g + 6),
              curveStart + "5.0e-001,2.5e-001,0.0e+000,5.0e-001,7.5e-001,0.0e+000,0.0,1.0,0.0,0.0,0.0;");
    const std::vector<std::string> directory = Section(lines, 'D');
    ASSERT_EQ(directory.size(), 2u * 10);
    struct Row {
        int line;
        const char* type;
        const char* status;
        const char* label;
    };
    // The status is four pairs of digits. The second pair is 01 for the entities below the 144
    // record and 00 for that record and both polylines; row 19 shows that ending the group stops
    // the marking.
    for (const Row& row : {Row{1, "     106", "00000000", "        "}, Row{3, "     144", "00000001", "TrimSurf"},
                           Row{5, "     128", "00010000", " BS SURF"}, Row{7, "     142", "00010001", "CrvOnSrf"},
                           Row{9, "     126", "00010500", "  BS Crv"}, Row{11, "     126", "00010500", "  BS Crv"},
                           Row{13, "     142", "00010001", "CrvOnSrf"}, Row{19, "     106", "00000000", "        "}}) {
        SCOPED_TRACE(row.line);
        const std::string& first = directory[static_cast<std::size_t>(row.line - 1)];
        const std::string& second = directory[static_cast<std::size_t>(row.line)];
        EXPECT_EQ(first.substr(0, 8), row.type);
        EXPECT_EQ(first.substr(64, 8), row.status);
        EXPECT_EQ(second.substr(56, 8), row.label);
        if (row.label[7] != ' ') {
            EXPECT_EQ(second.substr(64, 8), "       1");  // one surface begun
        }
    }
    // The model-space curve is scaled; the parameter-space one is not.
    out.Options().SetUnit(2);
    const std::vector<std::string> scaled = SplitLines(Export(ExportFormat::Iges3D, ExportView::Front, [](TGeometryExport& e) {
        for (bool parameterSpace : {true, false}) {
            e.BeginNurbsCurve(0, 1);
            e.AddNurbsControlPoint(0.5, 0, 0, 1, parameterSpace);
            e.EndNurbsCurve(parameterSpace);
        }
    }));
    // The leading 1.0e+000 is the weight, directly before the point. Unit 2 multiplies lengths by
    // 1000, so 0.5 becomes 5.0e+002 in the model-space curve.
    EXPECT_NE(EntityData(scaled, 1).find("1.0e+000,5.0e-001,0.0e+000,0.0e+000,"), std::string::npos);
    EXPECT_NE(EntityData(scaled, 3).find("1.0e+000,5.0e+002,0.0e+000,0.0e+000,"), std::string::npos);
}

TEST_F(IgesExport, CallsOutOfOrderOrOutsideAnExportWriteNothing) {
    TGeometryExport closed;
    BicubicPlate(closed);  // no export open: nothing happens
    closed.BeginTrimmedSurfaceGroup(1, 1);
    EXPECT_FALSE(closed.TrimmedGroupOpen());
    const std::vector<std::string> lines = SplitLines(Export(ExportFormat::Iges3D, ExportView::Front, [](TGeometryExport& e) {
        e.EndNurbsSurface();
        e.EndNurbsCurve(false);
        e.WriteIgesCurveOnSurface(1);  // no group
        // Surface A stays open through the next two calls, and its 2 by 2 net takes four of the
        // six points.
        e.BeginNurbsSurface(1, 1, 2, 2, "A");
        e.BeginNurbsSurface(3, 3, 4, 4, "B");  // one surface at a time
        e.BeginNurbsCurve(1, 2);               // no curve inside a surface
        for (int k = 0; k < 6; ++k) e.AddNurbsControlPoint(k, 0, 0, 1, true);  // two too many
        e.EndNurbsSurface();
        // A last index of -1 leaves no points, so no surface opens and the two calls after it have
        // nothing to act on.
        e.BeginNurbsSurface(-1, 1, 2, 2, "C");
        e.AddNurbsControlPoint(0, 0, 0, 1, true);
        e.EndNurbsSurface();
    }));
    const std::vector<std::string> directory = Section(lines, 'D');
    ASSERT_EQ(directory.size(), 2u);
    const std::string data = EntityData(lines, 1);
    // The sizes are those of A, not the 3 and 3 of B. Below, the point (3, 0, 0) stands right
    // before the ranges, which shows that k = 4 and 5 were dropped.
    EXPECT_EQ(data.substr(0, 22), "128,1,1,1,1,0,0,0,0,0,");
    EXPECT_NE(data.find(Reals({3, 0, 0}) + "0.0,1.0,0.0,1.0;"), std::string::npos) << data;
}

TEST_F(IgesExport, NuPatchInRenderManAndNothingInOtherFormats) {
    out.Options().realDecimals = 1;
    path = dir.File("patch.rib");
    const std::string text = Export(ExportFormat::RenderMan, ExportView::Front, [](TGeometryExport& e) {
        e.BeginNurbsSurface(3, 1, 3, 2, "Plate");
        // Point k = 0 is (0, 0, 1) with weight 2 and is written as 0, -2, 0, 2; k = 1 is (1, 0, 1)
        // and gives 0, -1, -1, 1. A negated zero appears without a minus sign.
        for (int k = 0; k < 8; ++k) e.AddNurbsControlPoint(k % 4, k / 4, 1, k == 0 ? 2 : 1, false);
        e.EndNurbsSurface();
        e.BeginNurbsCurve(1, 2);  // no curves in RenderMan
        e.AddNurbsControlPoint(0, 0, 0, 1, false);
        e.EndNurbsCurve(false);
    });
    // Knots 0 up to n - k + 2 as they are; points as -y -z -x w, the first weighted.
    const std::string patch =
        "NuPatch 4 3 [ 0.0e+000 0.0e+000 0.0e+000 1.0e+000 2.0e+000 2.0e+000 2.0e+000 ] 0.0e+000 2.0e+000 "
        "2 2 [ 0.0e+000 0.0e+000 1.0e+000 1.0e+000 ] 0.0e+000 1.0e+000 \"Pw\" [ "
        "0.0e+000 -2.0e+000 0.0e+000 2.0e+000 0.0e+000 -1.0e+000 -1.0e+000 1.0e+000 ";
    EXPECT_NE(text.find(Lines({"AttributeBegin", "", "Attribute \"identifier\" \"name\" \"Plate\""}) + patch),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("-3.0e+000 1.0e+000 ]" + Lines({"", "", "AttributeEnd"})), std::string::npos) << text;
    // The header names the file and the time, either of which may hold the digits.
    std::string body;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("##", 0) != 0) body += line + "\n";
    // 126 is the IGES number for a curve, so finding it here would mean that the curve calls had
    // written a record.
    EXPECT_EQ(body.find("126"), std::string::npos) << body;
    // Formats without B-splines write no more than without the calls.
    for (int format : {ExportFormat::Vrml, ExportFormat::Dxf3D}) {
        SCOPED_TRACE(format);
        path = dir.File("plain" + std::to_string(format));
        // An export that draws nothing is the baseline for its format.
        const std::string plain = Export(format, ExportView::Front, [](TGeometryExport&) {});
        path = dir.File("nurbs" + std::to_string(format));
        EXPECT_EQ(Export(format, ExportView::Front, [](TGeometryExport& e) { test::DrawTrimmedSquare(e); }), plain);
    }
}

}  // namespace
}  // namespace bw
