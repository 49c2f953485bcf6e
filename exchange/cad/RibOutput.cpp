// RenderMan RIB: a structure header, a camera set back from the drawing bounds, the
// view's rotation, one polygon per face and the end of the world block.
#include <algorithm>
#include <cmath>
#include <string>

#include <cstdio>
#include <ctime>
#include "exchange/cad/BSpline.h"
#include "exchange/cad/ExportOutputs.h"

namespace bw {

namespace {

constexpr int kPolygonWidth = 9;
constexpr int kPolygonDecimals = 3;

// The long date form, in English whatever the user's locale: "Friday, January 01, 2027".
std::string LongDate(std::time_t when) {
    static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    std::tm local{};
    localtime_r(&when, &local);
    char day[8];
    std::snprintf(day, sizeof day, "%02d", local.tm_mday % 100);
    return std::string(kDays[local.tm_wday % 7]) + ", " + kMonths[local.tm_mon % 12] + " " + day + ", " +
           std::to_string(local.tm_year + 1900);
}

class TRibOutput : public TExportFormatWriter {
public:
    using TExportFormatWriter::TExportFormatWriter;

    void Header() override {
        const double sf = out_.LengthFactor();
        const auto& [top, left, bottom, right] = out_.Bounds();
        out_.WriteLine("##RenderMan RIB-Structure 1.1");
        out_.WriteLine("##Scene    " + out_.Options().path);
        out_.WriteLine("##Creator  Narvelo");
        out_.WriteLine("##CreationDate " + LongDate(out_.StartTime()));
        for (const char* line : {"##For    Narvelo", "##Frames 1", "##Shaders", "##Textures", "##CapabilitiesNeeded", "",
                                 "version 3.03", "", "Color [0 0 1]", "LightSource \"ambientlight\" 1 \"intensity\" [.8]",
                                 "Projection \"perspective\" \"fov\" [20]"})
            out_.WriteLine(line);
        const double tx = -(right + left) * sf / 2.0;
        const double ty = -(bottom + top) * sf / 2.0;
        const double tz = 4.0 * sf * std::max(std::fabs(top - bottom), std::fabs(right - left));
        out_.WriteLine("Translate " + out_.FormatExportReal(tx) + " " + out_.FormatExportReal(ty) + " " +
                       out_.FormatExportReal(tz));
        for (const char* line : {"WorldBegin", "", "AttributeBegin", ""}) out_.WriteLine(line);
    }

    void ViewRotation(double a, double b, double c) override {
        if (out_.Projection().axisFlag == 0) {
            Rotate(c, " 0 1 0");
            Rotate(-b, " 1 0 0");
            Rotate(a, " 0 0 1");
        } else {
            Rotate(-a, " 0 0 1");
            Rotate(-b, " 1 0 0");
            Rotate(-c, " 0 1 0");
        }
    }

    void Face(const std::array<TPoint3D, 4>& corners) override {
        const double sf = out_.LengthFactor();
        out_.WriteExportText("Polygon \"P\" [", 0);
        for (const TPoint3D& corner : corners) {
            TPoint3D ignored, mapped;
            out_.MapExportSegment(corner, ignored, mapped);
            for (double v : {mapped.x * sf, mapped.y * sf, -mapped.z * sf}) Value(v);
        }
        out_.WriteExportText("]", 0);
        out_.EndLine();
    }

    // One NuPatch request on one line, from "NuPatch " to the closing bracket.
    void NurbsSurfaceBegin(const TNurbsDirection& u, const TNurbsDirection& v, const std::string& name) override {
        for (const char* line : {"AttributeBegin", ""}) out_.WriteLine(line);
        out_.WriteLine("Attribute \"identifier\" \"name\" \"" + name + "\"");
        out_.WriteExportText("NuPatch " + Direction(u) + Direction(v) + "\"Pw\" [ ", 0);
    }

    // "Pw" is homogeneous: the coordinates go out multiplied by their weight, so that
    // the patch is the surface the weights describe (as in the IGES output).
    void NurbsControlPoint(const TNurbsPoint& p) override {
        const double f = out_.LengthFactor() * p.w;
        for (double v : {-p.y * f, -p.z * f, -p.x * f, p.w}) out_.WriteExportText(out_.FormatExportReal(v) + " ", 0);
    }

    void NurbsSurfaceEnd(const std::vector<TNurbsPoint>&) override {
        out_.WriteLine("]");
        for (const char* line : {"", "AttributeEnd"}) out_.WriteLine(line);
    }

    void Trailer() override {
        for (const char* line : {"", "AttributeEnd", "", "WorldEnd"}) out_.WriteLine(line);
    }

private:
    // "<count> <order> [ <knots> ] <first> <last> " with the knots as they are (0 up to n - c + 2).
    std::string Direction(const TNurbsDirection& d) const {
        const std::vector<double> knots = BSplineKnotVector(d.last, d.order);
        std::string text = std::to_string(d.last + 1) + " " + std::to_string(d.order) + " [ ";
        for (double knot : knots) text += out_.FormatExportReal(knot) + " ";
        return text + "] " + out_.FormatExportReal(knots.front()) + " " + out_.FormatExportReal(knots.back()) + " ";
    }

    void Rotate(double angle, const char* axis) { out_.WriteLine("Rotate " + out_.FormatExportReal(angle) + axis); }

    // Right-aligned in 9 columns, and never touching the value before it.
    void Value(double v) {
        const std::string text = out_.ExportRealText(v, kPolygonDecimals);
        if (static_cast<int>(text.size()) >= kPolygonWidth) out_.WriteExportChar(' ');
        out_.WriteExportText(text, kPolygonWidth);
    }
};

}  // namespace

std::unique_ptr<TExportFormatWriter> MakeRibOutput(TGeometryExport& out) { return std::make_unique<TRibOutput>(out); }

}  // namespace bw
