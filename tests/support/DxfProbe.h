#pragma once
// DXF files read back by ezdxf, a reader nobody here wrote: whether it is installed, and
// the LINE entities of a file as segments rounded to a micrometre of the drawing.
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace bw::test {

inline constexpr const char* kPython = "/usr/bin/python3";

using TDxfPoint = std::vector<long>;     // micrometres of the drawing
using TDxfSegment = std::set<TDxfPoint>;  // its two ends, either way round

inline TDxfPoint Micrometres(double x, double y, double z) {
    return {std::lround(x * 1e6), std::lround(y * 1e6), std::lround(z * 1e6)};
}

inline bool HaveEzdxf() {
    int status = -1;
    RunCommand(std::string(kPython) + " -c 'import ezdxf' >/dev/null 2>&1", status);
    return status == 0;
}

// The LINE entities of the DXF file at `path`; the reading script is written to
// `scriptPath`. Empty, with a failure, when ezdxf could not read the file.
inline std::multiset<TDxfSegment> EzdxfLines(const std::string& path, const std::string& scriptPath) {
    std::ofstream(scriptPath) << "import sys, ezdxf\n"
                                 "for e in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                                 "    if e.dxftype() == 'LINE': print(*e.dxf.start, *e.dxf.end)\n";
    int status = -1;
    std::istringstream out(RunCommand(std::string(kPython) + " " + scriptPath + " " + path, status));
    EXPECT_EQ(status, 0) << out.str();
    std::multiset<TDxfSegment> lines;
    double v[6];
    while (out >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5])
        lines.insert({Micrometres(v[0], v[1], v[2]), Micrometres(v[3], v[4], v[5])});
    return lines;
}

}  // namespace bw::test
