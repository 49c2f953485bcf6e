// The exported files read back by readers that nobody here wrote: ezdxf for DXF,
// OpenCASCADE's DRAW for IGES and tovrmlx3d for VRML. Each test is skipped with a
// message when its reader is not installed (.ci/install-deps installs them).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "IgesExportFixture.h"

namespace bw {
namespace {

using test::HaveCommand;

// The corners run in order around a unit square in the plane z = 0, so a flat export that drops z
// must give the same face as a spatial one.
const std::array<TPoint3D, 4> kSquare{TPoint3D{0, 0, 0}, TPoint3D{1, 0, 0}, TPoint3D{1, 1, 0}, TPoint3D{0, 1, 0}};

// Each test exports through the base fixture into path, then hands that file to an outside
// program. A test that needs another file name or ending must set path before it calls Export,
// which reads it.
class CadReaders : public test::CadExportTest {
protected:
    // A non-zero exit is reported with the program's output but does not stop the test: the output
    // is still returned, and the caller's own comparisons run as well.
    std::string Run(const std::string& command) {
        int status = -1;
        std::string output = test::RunCommand(command, status);
        EXPECT_EQ(status, 0) << output;
        return output;
    }
    // Runs DRAW on a script of the given commands after it has read the file into s.
    std::string OpenCascade(const std::string& commands) {
        // DRAW loads its plug-ins by their unversioned names, which only the -dev packages give.
        const std::filesystem::path libraries = dir.path() / "lib";
        std::filesystem::create_directories(libraries);
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/x86_64-linux-gnu")) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 matches at the start of the name only. Asking for ".so."
            // leaves out names that already end in ".so"; a libTKMath.so.N passes and is linked as
            // libTKMath.so.
            if (name.rfind("libTK", 0) != 0 || name.find(".so.") == std::string::npos) continue;
            const std::filesystem::path link = libraries / (name.substr(0, name.find(".so.")) + ".so");
            // Several versioned names of one library shorten to the same link, and a test may call
            // this method twice in one folder. The first link stays, since creating it again would
            // throw.
            if (!std::filesystem::exists(link)) std::filesystem::create_symlink(entry.path(), link);
        }
        const std::string script = dir.File("read.tcl");
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before DRAW starts. The commands must end with a line end of their own, because
        // exit follows them directly.
        std::ofstream(script) << "pload MODELING DATAEXCHANGE\n"
                                 "igesread " << path << " s *\n" << commands << "exit\n";
        // The library path is set for this one command only. A DRAW that hangs is stopped after
        // 120 seconds, and timeout's non-zero status then fails the expectation in Run.
        return Run("cd " + dir.path().string() + " && LD_LIBRARY_PATH=" + libraries.string() +
                   " timeout 120 occt-draw -b -f " + script);
    }
};

TEST_F(CadReaders, EzdxfReadsLinesTextsAndFaces) {
    // The full path picks the system's interpreter, for which the python3-ezdxf package is
    // installed; another python3 found first on the PATH might not see it.
    const std::string python = "/usr/bin/python3";
    if (!HaveCommand(python + " -c 'import ezdxf'")) GTEST_SKIP() << "python3-ezdxf is not installed";
    const std::string script = dir.File("read.py");
    // The script prints one line per entity in model space order. Kinds it does not expect are
    // printed by name, so a stray entity also breaks the comparison below.
    std::ofstream(script) << "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "for e in doc.modelspace():\n"
                             "    t = e.dxftype()\n"
                             "    if t == 'LINE': print(t, tuple(e.dxf.start), tuple(e.dxf.end))\n"
                             "    elif t == 'TEXT': print(t, tuple(e.dxf.insert), round(e.dxf.height, 6), e.dxf.text)\n"
                             "    elif t == '3DFACE': print(t, [tuple(v) for v in e.wcs_vertices()])\n"
                             "    else: print(t)\n";
    const auto draw = [](TGeometryExport& e) {
        Segment(e, {0, 0, 0}, {1, 2, 3});
        e.ExportText({1, 2, 3}, "M1", 10);
        e.ExportFace(kSquare);
    };
    for (int format : {ExportFormat::Dxf3D, ExportFormat::Dxf2D}) {
        SCOPED_TRACE(format);
        Export(format, ExportView::Front, draw);
        const bool is3D = format == ExportFormat::Dxf3D;
        // The flat format loses the depth of the front view: the point (1, 2, 3) reads back as (1,
        // 2, 0). Line end and text share that point, so one z serves both.
        const std::string z = is3D ? "3.0" : "0.0";
        EXPECT_EQ(Run(python + " " + script + " " + path),
                  "LINE (0.0, 0.0, 0.0) (1.0, 2.0, " + z + ")\n"
                  "TEXT (1.0, 2.0, " + z + ") 0.002469 M1\n"
                  "3DFACE [(0.0, 0.0, 0.0), (1.0, 0.0, 0.0), (1.0, 1.0, 0.0), (0.0, 1.0, 0.0)]\n");
    }
}

TEST_F(CadReaders, OpenCascadeReadsPolylinesAndTheGlobalSection) {
    if (!HaveCommand("command -v occt-draw")) GTEST_SKIP() << "occt-draw is not installed";
    // The expected texts below show this setting as unit flag 2 with the name MM. It is made once,
    // and both files must carry it.
    out.Options().SetUnit(2);
    // A name long enough to push the global section past its 72 columns reads as well.
    for (const std::string& name : {std::string("frame.igs"), std::string(47, 'f') + ".igs"}) {
        SCOPED_TRACE(name);
        path = dir.File(name);
        Export(ExportFormat::Iges3D, ExportView::Front, [](TGeometryExport& e) {
            Segment(e, {0, 0, 0}, {1, 0, 0});
            // This goes on from (1, 0, 0), so the first chain has 3 vertices and 2 edges. The
            // separate segment adds 2 and 1, which makes the 5 vertices and 3 edges expected
            // below; the text adds neither.
            e.ExportPolyline({1, 1, 0});
            Segment(e, {0, 0, 1}, {0, 2, 1});
            e.ExportText({1, 2, 3}, "M1", 10);
        });
        // Tcl does not echo the results of commands in a script file, so puts is what brings them
        // into the output.
        const std::string output = OpenCascade("puts [nbshapes s]\nputs [data g]\nputs [checkshape s]\n");
        for (const char* expected : {"Total number of loaded entities 3.", "VERTEX    : 5", "EDGE      : 3",
                                     "Sender                : Narvelo", "Scale                 : 1",
                                     "Unit  Flag            : 2", "Unit  Name            : MM",
                                     "IGES Version Number   : 6", "This shape seems to be valid"})
            EXPECT_NE(output.find(expected), std::string::npos) << expected << "\n" << output;
        // The name differs in each round, so it is checked apart from the fixed texts. The long
        // one must come back whole.
        EXPECT_NE(output.find("File Name  : " + name), std::string::npos) << output;
    }
}

TEST_F(CadReaders, OpenCascadeLoadsATrimmedSurface) {
    if (!HaveCommand("command -v occt-draw")) GTEST_SKIP() << "occt-draw is not installed";
    path = dir.File("plate.igs");
    Export(ExportFormat::Iges3D, ExportView::Front, [](TGeometryExport& e) { test::DrawTrimmedSquare(e); });
    const std::string output = OpenCascade("puts [nbshapes s]\nputs [checkshape s]\nputs [sprops s]\n");
    // One face with its outer edge and the hole.
    for (const char* expected : {"FACE      : 1", "WIRE      : 2", "This shape seems to be valid"})
        EXPECT_NE(output.find(expected), std::string::npos) << expected << "\n" << output;
    // Its area is 1 - 0.25 square metres, which DRAW gives in square millimetres.
    const std::size_t mass = output.find("Mass :");
    // This has to stop the test: with no match, the position plus 6 would wrap round to the start
    // of the output and stod would read unrelated text.
    ASSERT_NE(mass, std::string::npos) << output;
    // "Mass :" is 6 characters long, so the number follows at mass + 6; stod skips the blanks
    // before it and stops after its last digit. The tolerance is one square millimetre.
    EXPECT_NEAR(std::stod(output.substr(mass + 6)), 0.75e6, 1.0) << output;
}

TEST_F(CadReaders, Tovrmlx3dReadsFacesAndMeshes) {
    if (!HaveCommand("command -v tovrmlx3d")) GTEST_SKIP() << "tovrmlx3d (view3dscene) is not installed";
    path = dir.File("world.wrl");
    Export(ExportFormat::Vrml, ExportView::Front, [](TGeometryExport& e) {
        e.ExportFace(kSquare);
        e.ExportFace({TPoint3D{0, 0, 1}, TPoint3D{1, 0, 1}, TPoint3D{1, 1, 2}, TPoint3D{0, 1, 2}});
        e.BeginExportMesh(3, 2);
        // The 3 by 2 mesh takes its six vertices row by row: k = 4 gives (1, 1, 0), the middle of
        // the second row.
        for (int k = 0; k < 6; ++k) e.ExportMeshVertex({double(k % 3), double(k / 3), 0});
        e.EndExportMesh();
    });
    // In the command below 2>&1 comes before the redirection to this file, so errors go to the
    // output that Run returns and only the converted world goes into the file.
    const std::string converted = dir.File("world.x3dv");
    // Nothing on the error stream: no warning about the file.
    EXPECT_EQ(Run("tovrmlx3d " + path + " --encoding=classic 2>&1 >" + converted), "");
    const std::string text = test::FileText(converted);
    std::size_t sets = 0;
    // The classic encoding writes a node's name once, with no closing tag to count twice. Two
    // faces and one mesh make three sets.
    for (std::size_t at = text.find("IndexedFaceSet"); at != std::string::npos; at = text.find("IndexedFaceSet", at + 1))
        ++sets;
    EXPECT_EQ(sets, 3u) << text;
}

}  // namespace
}  // namespace bw
