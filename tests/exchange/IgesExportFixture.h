#pragma once
// An IGES export into the test's folder, read back as its 80-column lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CadExportFixture.h"

namespace bw::test {

// A unit square in the xy plane, a bilinear surface with one hole: the square of
// side 0.5 in its middle, one closed polygon as a degree-1 curve (five points) in the
// surface's parameters and in space.
inline void DrawTrimmedSquare(TGeometryExport& e) {
    e.BeginTrimmedSurfaceGroup(1, 1);
    e.BeginNurbsSurface(1, 1, 2, 2, "Plate");
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
        e.AddNurbsControlPoint(x, y, 0, 1, false);
    e.EndNurbsSurface();
    e.WriteIgesCurveOnSurface(1);
    const double hole[5][2] = {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}, {0.25, 0.25}};
    for (bool parameterSpace : {true, false}) {
        e.BeginNurbsCurve(4, 2);
        for (const auto& p : hole) e.AddNurbsControlPoint(p[0], p[1], 0, 1, parameterSpace);
        e.EndNurbsCurve(parameterSpace);
    }
    e.EndTrimmedSurfaceGroup();
}

class IgesExport : public test::CadExportTest {
protected:
    void SetUp() override {
        CadExportTest::SetUp();
        path = dir.File("poly.igs");
    }
    // The file's lines without their CR LF; every one must be 80 columns and end so.
    static std::vector<std::string> SplitLines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            EXPECT_EQ(end - start, 80u) << text.substr(start, 90);
            if (end == std::string::npos) break;
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
    static std::string Pad(const std::string& data, std::size_t columns) {
        return data + std::string(columns - data.size(), ' ');
    }
    // The lines of one section, by its letter in column 73.
    static std::vector<std::string> Section(const std::vector<std::string>& lines, char letter) {
        std::vector<std::string> section;
        for (const std::string& line : lines)
            if (line[72] == letter) section.push_back(line);
        return section;
    }
    // The parameter data of the entity whose first directory line is `directoryLine`,
    // each line without its padding.
    static std::string EntityData(const std::vector<std::string>& lines, int directoryLine) {
        std::string data;
        for (const std::string& line : Section(lines, 'P'))
            if (std::stoi(line.substr(64, 8)) == directoryLine) data += line.substr(0, line.find_last_not_of(' ', 63) + 1);
        return data;
    }
};

}  // namespace bw::test
