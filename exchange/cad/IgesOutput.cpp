// IGES: 80-column lines in the start, global, directory-entry, parameter-data and
// terminate sections. Directory lines go to the file as the entities end; parameter
// lines are kept in memory and follow the directory at the close.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "core/strings/StringLists.h"
#include "exchange/cad/BSpline.h"
#include "exchange/cad/ExportOutputs.h"
#include "exchange/cad/IgesLayout.h"
#include "platform/BusyInput.h"

namespace bw {

namespace {

// For the scale and the largest extent in the global section: in fixed notation a scale of 1 : 50
// is written as 0.02000.
constexpr int kScaleDecimals = 5;
// Entity types for the directory lines. The parameter data repeats each number as literal text,
// and IgesStatusNumber switches on the same values, so a change must be made in all three places.
constexpr int kPolylineType = 106;
constexpr int kNoteType = 212;
constexpr int kCurveType = 126;
constexpr int kSurfaceType = 128;
constexpr int kCurveOnSurfaceType = 142;
constexpr int kTrimmedSurfaceType = 144;

// "YYMMDD.HHNNSS" in local time.
std::string IgesDate(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[40];
    // Two digits for each part, kept by the remainders, make exactly 13 characters; the header
    // relies on this for its fixed 13H prefix.
    std::snprintf(text, sizeof text, "%02d%02d%02d.%02d%02d%02d", local.tm_year % 100, (local.tm_mon + 1) % 100,
                  local.tm_mday % 100, local.tm_hour % 100, local.tm_min % 100, local.tm_sec % 100);
    return text;
}

// Segments collect in points_ until something else is drawn or the export closes; then they go out
// as one polyline. Each entity passes through WriteEntity, which assigns its line numbers. Counts
// and kept parameter lines are never reset, so one object serves one file.
class TIgesOutput : public TExportFormatWriter {
public:
    using TExportFormatWriter::TExportFormatWriter;

    void Header() override {
        WriteSection(IgesSection::Start, {"Data transfer to IGES file format"});
        const std::string name = FileNameOf(out_.Options().path);
        const IgesUnits units = IgesUnitsOf(out_.Options().unitIndex);
        const auto& [top, left, bottom, right] = out_.Bounds();
        const double width = right - left, height = top - bottom;
        const double largest = std::max(std::fabs(width), std::fabs(height));
        const std::string scale = out_.ExportRealText(out_.Options().scale, kScaleDecimals);
        // The first two strings declare the comma as parameter delimiter and the semicolon as
        // record delimiter, which the tokens throughout this class use. Only the last token of the
        // section ends with a semicolon.
        const std::vector<std::vector<std::string>> global = {
            {"1H,,", "1H;,", "7HNarvelo,", Hollerith(name) + ",", Hollerith(ProgramName()) + ","},
            {Hollerith(ProgramVersionText()) + ",", "32,", "38,", "6,", "38,", "15,", ",", scale + ",", std::to_string(units.flag) + ",",
             Hollerith(units.name) + ",", "1,", ","},
            {"13H" + IgesDate(out_.StartTime()) + ",", "0.0001,", out_.ExportRealText(largest, kScaleDecimals) + ","},
            {"9HCorvantis,", "32HCorvantis Structural Engineering,", "6,", "0;"}};
        // Each group is packed by itself and so starts on a new line.
        for (const auto& tokens : global) WriteSection(IgesSection::Global, PackIgesTokens(tokens, kIgesDataColumns));
    }

    void Segment(const TPoint3D& from, const TPoint3D& to) override {
        const double f = out_.LengthFactor();
        auto scaled = [f](const TPoint3D& p) { return TPoint3D{p.x * f, p.y * f, p.z * f}; };
        // Only the first segment adds its start point, so three joined segments give four points.
        // A segment that does not continue the last one needs a PathStart before it, or the two
        // would be joined.
        if (points_.empty()) points_.push_back(scaled(from));
        points_.push_back(scaled(to));
    }

    void PathStart(const TPoint3D&) override { WritePolyline(); }

    void Text(const TPoint3D& mapped, const std::string& text, int16_t size) override {
        WritePolyline();
        const double f = out_.LengthFactor();
        const std::string count = std::to_string(text.size());
        // Without a text measure, 4 characters at size 10 are 20 points wide; the height is 7
        // points. Both are then scaled like the coordinates.
        const std::string width = out_.FormatExportReal(out_.PointsToOutput(out_.TextWidthPoints(text, size)));
        const std::string height = out_.FormatExportReal(out_.TextHeight(size));
        std::vector<std::string> lines =
            PackIgesTokens({"212,", "1,", count + ",", width + ",", height + ",", "1,", ",", "0.0,", "0,", "0,"},
                           kIgesParameterColumns);
        const std::vector<std::string> second =
            PackIgesTokens({out_.FormatExportReal(mapped.x * f) + ",", out_.FormatExportReal(mapped.y * f) + ",",
                            out_.FormatExportReal(mapped.z * f) + ",", Hollerith(text) + ";"},
                           kIgesParameterColumns);
        // The position and the string are packed separately, so they begin on a new parameter
        // line.
        lines.insert(lines.end(), second.begin(), second.end());
        TIgesDirectoryEntry entry = Entry(kNoteType);
        entry.status = "00000100";
        WriteEntity(entry, lines);
    }

    void NurbsSurfaceBegin(const TNurbsDirection& u, const TNurbsDirection& v, const std::string&) override {
        WritePolyline();
        if (out_.TrimmedGroupOpen()) {
            // Taken after the pending polyline is written, since that uses two directory lines
            // itself. The trimmed surface points ahead to entities that do not exist yet, so the
            // surface and the curves must follow in the fixed order with nothing written between
            // them.
            groupBase_ = counts_[IgesSection::Directory] + 1;
            const int curves = out_.TrimmingCurveCount();
            // The outer boundary is the surface's own; the curves bound its holes.
            std::vector<std::string> tokens{"144,", std::to_string(groupBase_ + 2) + ",", "0,",
                                            std::to_string(curves) + ",", curves > 0 ? "0," : "0;"};
            for (int i = 1; i <= curves; ++i)
                tokens.push_back(std::to_string(CurveOnSurfaceLine(i)) + (i < curves ? "," : ";"));
            WriteEntity(NurbsEntry(kTrimmedSurfaceType, "TrimSurf"), PackIgesTokens(tokens, kIgesPolylineColumns));
        }
        // Open in both directions, rational, not periodic.
        nurbs_ = {"128," + std::to_string(u.last) + "," + std::to_string(v.last) + "," + std::to_string(u.order - 1) +
                  "," + std::to_string(v.order - 1) + ",0,0,0,0,0,"};
        AddKnots(u);
        AddKnots(v);
    }

    void NurbsSurfaceEnd(const std::vector<TNurbsPoint>& points) override {
        // The record's start has already fixed the counts, so the points must number (last u + 1)
        // times (last v + 1).
        AddPoints(points, false);
        nurbs_.push_back("0.0,1.0,0.0,1.0;");
        WriteEntity(NurbsEntry(kSurfaceType, "BS SURF"), PackIgesTokens(nurbs_, kIgesPolylineColumns));
        nurbs_.clear();
    }

    bool TakesNurbsCurves() const override { return true; }

    // Made in an unspecified way; the curve in the surface's parameters is preferred.
    void CurveOnSurface(int curve) override {
        WritePolyline();
        const int first = CurveOnSurfaceLine(curve);
        const std::string data = "142,0," + std::to_string(groupBase_ + 2) + "," + std::to_string(first + 2) + "," +
                                 std::to_string(first + 4) + ",1;";
        WriteEntity(NurbsEntry(kCurveOnSurfaceType, "CrvOnSrf"), {data});
    }

    void NurbsCurveBegin(const TNurbsDirection& u) override {
        WritePolyline();
        // Not planar, open, rational, not periodic.
        nurbs_ = {"126," + std::to_string(u.last) + "," + std::to_string(u.order - 1) + ",0,0,0,0,"};
        AddKnots(u);
    }

    void NurbsCurveEnd(const std::vector<TNurbsPoint>& points, bool parameterSpace) override {
        AddPoints(points, parameterSpace);
        nurbs_.push_back("0.0,1.0,0.0,0.0,0.0;");  // parameters 0 to 1, no normal
        WriteEntity(NurbsEntry(kCurveType, "BS Crv"), PackIgesTokens(nurbs_, kIgesPolylineColumns));
        nurbs_.clear();
    }

    // A polyline drawn before the group is not part of it: it goes out independent.
    void TrimmedGroupBegin() override { WritePolyline(); }

    void TrimmedGroupEnd() override {
        WritePolyline();
        groupBase_ = 0;
    }

    void Trailer() override {
        // First, because this last polyline still adds directory lines, which must all precede the
        // parameter section, and changes the counts of the terminate line.
        WritePolyline();
        for (const std::string& line : parameters_) WriteRaw(line);
        WriteRaw(IgesLine(IgesTerminateData(counts_), IgesSection::Terminate, 1));
    }

private:
    static std::string FileNameOf(const std::string& path) {
        const std::size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    // The first directory line of trimming curve i's curve on surface in the open group.
    int CurveOnSurfaceLine(int curve) const { return groupBase_ + 6 * curve - 2; }

    // The open uniform knots scaled to run from 0 to 1.
    void AddKnots(const TNurbsDirection& d) {
        const std::vector<double> knots = BSplineKnotVector(d.last, d.order);
        // Knots 0 0 0 1 2 2 2 become 0 0 0 0.5 1 1 1, matching the ranges of 0 to 1 that end the
        // records. The 1.0 only avoids reading the back of an empty vector.
        const double largest = knots.empty() ? 1.0 : knots.back();
        for (double knot : knots) nurbs_.push_back(out_.FormatExportReal(knot / largest) + ",");
    }

    // The weights, then the coordinates of every point (scaled unless in parameter space).
    void AddPoints(const std::vector<TNurbsPoint>& points, bool parameterSpace) {
        const double f = parameterSpace ? 1.0 : out_.LengthFactor();
        for (const TNurbsPoint& p : points) nurbs_.push_back(out_.FormatExportReal(p.w) + ",");
        for (const TNurbsPoint& p : points)
            for (double v : {p.x, p.y, p.z}) nurbs_.push_back(out_.FormatExportReal(v * f) + ",");
    }

    TIgesDirectoryEntry Entry(int type) const {
        TIgesDirectoryEntry entry;
        entry.type = type;
        entry.lineFont = 1;
        entry.status = IgesStatusNumber(type, out_.TrimmedGroupOpen());
        return entry;
    }

    TIgesDirectoryEntry NurbsEntry(int type, const std::string& label) const {
        TIgesDirectoryEntry entry = Entry(type);
        entry.zeroFields = true;
        entry.label = label;
        entry.subscript = out_.SurfaceCount();
        return entry;
    }

    // The collected polyline as one copious-data entity, then an empty list.
    void WritePolyline() {
        if (points_.empty()) return;
        const bool is3D = out_.Is3D() == 1;
        const std::string count = std::to_string(points_.size());
        // In 2D a single common z of 0.0 precedes the x, y pairs; in 3D each point has its own z.
        // The form set below, 11 or 12, must agree with this choice.
        std::vector<std::string> tokens{is3D ? "106,2," + count + "," : "106,1," + count + ",0.0,"};
        const std::size_t perPoint = is3D ? 3 : 2;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const double values[3] = {points_[i].x, points_[i].y, points_[i].z};
            for (std::size_t c = 0; c < perPoint; ++c) {
                plat::CurrentBusyPump().Pump();
                const bool last = i + 1 == points_.size() && c + 1 == perPoint;
                // Always fixed notation, whatever the options say; the semicolon after the last
                // value closes the record.
                tokens.push_back(out_.ExportRealText(values[c], out_.Options().realDecimals, 1) + (last ? ";" : ","));
            }
        }
        points_.clear();
        TIgesDirectoryEntry entry = Entry(kPolylineType);
        entry.form = is3D ? 12 : 11;
        WriteEntity(entry, PackIgesTokens(tokens, kIgesPolylineColumns));
    }

    // Parameter lines first (kept), then the two directory lines (written).
    void WriteEntity(TIgesDirectoryEntry entry, const std::vector<std::string>& data) {
        const int directoryLine = counts_[IgesSection::Directory] + 1;
        entry.parameter = counts_[IgesSection::Parameter] + 1;
        for (const std::string& line : data) {
            ++counts_[IgesSection::Parameter];
            parameters_.push_back(IgesParameterLine(line, directoryLine, counts_[IgesSection::Parameter]));
        }
        entry.lineCount = static_cast<int>(data.size());
        for (const std::string& line : IgesDirectoryLines(entry)) WriteSection(IgesSection::Directory, {line});
    }

    void WriteSection(int section, const std::vector<std::string>& lines) {
        // Counted before use, so each section numbers from 1 and its count ends as the total for
        // the terminate line.
        for (const std::string& data : lines) WriteRaw(IgesLine(data, section, ++counts_[section]));
    }

    // A finished 80-column line and its line end (CR for a code outside 1 to 3).
    void WriteRaw(const std::string& line) {
        const std::string end = out_.LineEndText();
        out_.WriteExportText(line + (end.empty() ? "\r" : end), 0);
        out_.CheckExportError();
    }

    // Already in output units, unlike the mapped points that Segment receives.
    std::vector<TPoint3D> points_;
    std::vector<std::string> parameters_;
    TIgesCounts counts_{};
    std::vector<std::string> nurbs_;  // the open B-spline entity's parameters
    int groupBase_ = 0;               // directory line of the open group's trimmed surface
};

}  // namespace

// The writer keeps a reference to the export, which must outlive it.
std::unique_ptr<TExportFormatWriter> MakeIgesOutput(TGeometryExport& out) { return std::make_unique<TIgesOutput>(out); }

}  // namespace bw
