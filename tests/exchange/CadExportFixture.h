#pragma once
// A geometry export into a file of the test's own folder, read back as bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <array>
#include <ctime>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/numbers/NumberFormat.h"
#include "exchange/cad/GeometryExport.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

// Whether a shell check succeeds, e.g. "command -v gs": the readers of other makers that
// some tests need.
inline bool HaveCommand(const std::string& check) {
    int status = -1;
    RunCommand(check + " >/dev/null 2>&1", status);
    return status == 0;
}

class CadExportTest : public ::testing::Test {
public:
    // Lines joined with the line end.
    static std::string Lines(std::initializer_list<std::string> lines, const std::string& end = "\r\n") {
        std::string text;
        for (const std::string& line : lines) text += line + end;
        return text;
    }

protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        out.SetClock([] { return std::time_t{1798761600 + 3723}; });  // 2027-01-01 01:02:03 UTC
    }

    using TBounds = std::array<double, 4>;  // top, left, bottom, right
    // Runs one export of the format; the file's bytes, or "<none>" when no file was left
    // (or the target is a device).
    std::string Export(int format, int viewKind, const std::function<void(TGeometryExport&)>& draw,
                       TBounds bounds = {1, 0, 0, 1}, int is3D = -1) {
        out.SetExportFormat(format, is3D >= 0 ? is3D : FormatIs3D(format), out.Options().scale);
        out.SetExportFile(path);
        if (out.ExportGeometry(bounds[0], bounds[1], bounds[2], bounds[3], viewKind)) draw(out);
        written = out.EndExportGeometry();
        return std::filesystem::is_regular_file(path) ? FileText(path) : std::string("<none>");
    }
    static int FormatIs3D(int format) {
        return format == ExportFormat::Dxf3D || format == ExportFormat::Iges3D || format == ExportFormat::Vrml ||
                       format == ExportFormat::RenderMan
                   ? 1
                   : 0;
    }
    static void Segment(TGeometryExport& e, const TPoint3D& a, const TPoint3D& b) {
        e.ExportMoveTo(a);
        e.ExportPolyline(b);
    }
    HeadlessPlatform platform;
    TempDir dir;
    std::string path = dir.File("out.dxf");
    TGeometryExport out;
    int written = -1;
};

}  // namespace bw::test
