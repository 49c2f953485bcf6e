// IGES: 80-column lines in the start, global, directory-entry, parameter-data and
// terminate sections. Directory lines go to the file as the entities end; parameter
// lines are kept in memory and follow the directory at the close.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "exchange/cad/ExportOutputs.h"
#include "exchange/cad/IgesLayout.h"
#include "platform/BusyInput.h"

namespace bw {

namespace {

constexpr int kScaleDecimals = 5;
constexpr int kPolylineType = 106;
constexpr int kNoteType = 212;

// "YYMMDD.HHNNSS" in local time.
std::string IgesDate(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%02d%02d%02d.%02d%02d%02d", local.tm_year % 100, (local.tm_mon + 1) % 100,
                  local.tm_mday % 100, local.tm_hour % 100, local.tm_min % 100, local.tm_sec % 100);
    return text;
}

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
        const std::vector<std::vector<std::string>> global = {
            {"1H,,", "1H;,", "7HNarvelo,", Hollerith(name) + ",", "3HWin,"},
            {"11HVersion 6.0,", "32,", "38,", "6,", "38,", "15,", ",", scale + ",", std::to_string(units.flag) + ",",
             Hollerith(units.name) + ",", "1,", ","},
            {"13H" + IgesDate(out_.StartTime()) + ",", "0.0001,", out_.ExportRealText(largest, kScaleDecimals) + ","},
            {"9HCorvantis,", "32HCorvantis Structural Engineering,", "6,", "0;"}};
        for (const auto& tokens : global) WriteSection(IgesSection::Global, PackIgesTokens(tokens, kIgesDataColumns));
    }

    void Segment(const TPoint3D& from, const TPoint3D& to) override {
        const double f = out_.LengthFactor();
        auto scaled = [f](const TPoint3D& p) { return TPoint3D{p.x * f, p.y * f, p.z * f}; };
        if (points_.empty()) points_.push_back(scaled(from));
        points_.push_back(scaled(to));
    }

    void PathStart(const TPoint3D&) override { WritePolyline(); }

    void Text(const TPoint3D& mapped, const std::string& text, int16_t size) override {
        WritePolyline();
        const double f = out_.LengthFactor();
        const std::string count = std::to_string(text.size());
        const std::string width = out_.FormatExportReal(out_.PointsToOutput(out_.TextWidthPoints(text, size)));
        const std::string height = out_.FormatExportReal(out_.TextHeight(size));
        std::vector<std::string> lines =
            PackIgesTokens({"212,", "1,", count + ",", width + ",", height + ",", "1,", ",", "0.0,", "0,", "0,"},
                           kIgesParameterColumns);
        const std::vector<std::string> second =
            PackIgesTokens({out_.FormatExportReal(mapped.x * f) + ",", out_.FormatExportReal(mapped.y * f) + ",",
                            out_.FormatExportReal(mapped.z * f) + ",", Hollerith(text) + ";"},
                           kIgesParameterColumns);
        lines.insert(lines.end(), second.begin(), second.end());
        WriteEntity(kNoteType, lines, "00000100", 0);
    }

    void Trailer() override {
        WritePolyline();
        for (const std::string& line : parameters_) WriteRaw(line);
        WriteRaw(IgesLine(IgesTerminateData(counts_), IgesSection::Terminate, 1));
    }

private:
    static std::string FileNameOf(const std::string& path) {
        const std::size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    // The collected polyline as one copious-data entity, then an empty list.
    void WritePolyline() {
        if (points_.empty()) return;
        const bool is3D = out_.Is3D() == 1;
        const std::string count = std::to_string(points_.size());
        std::vector<std::string> tokens{is3D ? "106,2," + count + "," : "106,1," + count + ",0.0,"};
        const std::size_t perPoint = is3D ? 3 : 2;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const double values[3] = {points_[i].x, points_[i].y, points_[i].z};
            for (std::size_t c = 0; c < perPoint; ++c) {
                plat::CurrentBusyPump().Pump();
                const bool last = i + 1 == points_.size() && c + 1 == perPoint;
                tokens.push_back(out_.ExportRealText(values[c], out_.Options().realDecimals, 1) + (last ? ";" : ","));
            }
        }
        points_.clear();
        WriteEntity(kPolylineType, PackIgesTokens(tokens, kIgesPolylineColumns), IgesStatusNumber(kPolylineType, false), is3D ? 12 : 11);
    }

    // Parameter lines first (kept), then the two directory lines (written).
    void WriteEntity(int type, const std::vector<std::string>& data, const std::string& status, int form) {
        const int directoryLine = counts_[IgesSection::Directory] + 1;
        const int firstParameter = counts_[IgesSection::Parameter] + 1;
        for (const std::string& line : data) {
            ++counts_[IgesSection::Parameter];
            parameters_.push_back(IgesParameterLine(line, directoryLine, counts_[IgesSection::Parameter]));
        }
        TIgesDirectoryEntry entry;
        entry.type = type;
        entry.parameter = firstParameter;
        entry.lineFont = 1;
        entry.status = status;
        entry.lineCount = static_cast<int>(data.size());
        entry.form = form;
        for (const std::string& line : IgesDirectoryLines(entry)) WriteSection(IgesSection::Directory, {line});
    }

    void WriteSection(int section, const std::vector<std::string>& lines) {
        for (const std::string& data : lines) WriteRaw(IgesLine(data, section, ++counts_[section]));
    }

    // A finished 80-column line and its line end (CR for a code outside 1 to 3).
    void WriteRaw(const std::string& line) {
        const std::string end = out_.LineEndText();
        out_.WriteExportText(line + (end.empty() ? "\r" : end), 0);
        out_.CheckExportError();
    }

    std::vector<TPoint3D> points_;
    std::vector<std::string> parameters_;
    TIgesCounts counts_{};
};

}  // namespace

std::unique_ptr<TExportFormatWriter> MakeIgesOutput(TGeometryExport& out) { return std::make_unique<TIgesOutput>(out); }

}  // namespace bw
