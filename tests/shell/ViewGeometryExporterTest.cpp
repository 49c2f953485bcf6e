// The program's exporter behind Shift with Copy: the Data Export dialog's choices written
// by the geometry export writer, read back by ezdxf. A 3D view drawn in 2D goes through
// the view's own projection; drawn in 3D it keeps the model's points.
#include "shell/document/ViewGeometryExporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "graphics/ViewExtents.h"
#include "model/records/FrameModel.h"
#include "platform/HeadlessFileDialogs.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/model/ModelFixtures.h"
#include "views/DrawingScales.h"

namespace bw {
namespace {

using Point = std::vector<long>;  // micrometres of the drawing
using Segment = std::set<Point>;

// Exports a two-member frame at 1:10 to DXF twice, once flat and once in space, and compares the
// lines ezdxf finds in each file with lines worked out from the joints. The fixture builds the
// model and the view state; the test queues the dialog's answers, runs the export and hands the
// path to Lines, which reads the file through a Python script. Both sides pass through Micro, so
// points compare as whole micrometres and not as floating point numbers. A segment is a set of two
// points and so has no direction.
Point Micro(double x, double y, double z) { return {std::lround(x * 1e6), std::lround(y * 1e6), std::lround(z * 1e6)}; }

class ViewGeometryExporter : public test::ControlsTest {
protected:
    ViewGeometryExporter() : filesScope_(files), state(CreateViewState({0, 0, 430, 230}, false)) {
        scales.AddOrSet("1:10", 0.1f);
        model.Initialise();
        test::AddJoints(model, {{0, 0, 0}, {2, 0, 0}, {2, 3, 1}});
        EXPECT_TRUE(model.AddMember(1, 2));
        // Runs from joint 3 to joint 2; as Segment is unordered, the export may write either end
        // first.
        EXPECT_TRUE(model.AddMember(3, 2));
        state.SetProjection(k3DView);
        ApplyPendingViewExtents(state);
    }

    // The LINE entities of the file as ezdxf reads them.
    std::multiset<Segment> Lines(const std::string& path) {
        const std::string script = dir.File("lines.py");
        std::ofstream(script) << "import sys, ezdxf\n"
                                 "for e in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                                 "    if e.dxftype() == 'LINE': print(*e.dxf.start, *e.dxf.end)\n";
        int status = -1;
        std::istringstream out(test::RunCommand("/usr/bin/python3 " + script + " " + path, status));
        EXPECT_EQ(status, 0) << out.str();
        std::multiset<Segment> lines;
        double v[6];
        // Six numbers make one line, start then end, in the order the script prints them. The
        // multiset keeps repeats, so a member written twice fails the comparison.
        while (out >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5])
            lines.insert({Micro(v[0], v[1], v[2]), Micro(v[3], v[4], v[5])});
        return lines;
    }

    test::TempDir dir;
    plat::HeadlessFileDialogs files;
    plat::ScopedService<plat::FileDialogs> filesScope_;
    TScaleList scales;
    const TNumericsFormat numbers;
    TFrameModel model;
    TViewState state;
};

TEST_F(ViewGeometryExporter, TheThreeDViewIsProjectedInTwoDAndKeptInThreeD) {
    int status = -1;
    test::RunCommand("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1", status);
    if (status != 0) GTEST_SKIP() << "python3-ezdxf is not installed";

    TViewGeometryExporter exporter(scales, numbers);
    const auto joint = [&](int j) { return model.Joints.At(j).Position; };
    for (const int radio : {dlg::DataExport::Dxf2D, dlg::DataExport::Dxf3D}) {
        const bool threeD = radio == dlg::DataExport::Dxf3D;
        SCOPED_TRACE(threeD ? "3D" : "2D");
        const std::string path = dir.File(threeD ? "frame3.dxf" : "frame2.dxf");
        files.QueueChoice(path);
        // The path and the dialog's answers are queued before the export, because the dialog opens
        // and closes inside that one call.
        hosts.QueueScript([&](TDialog& d) {
            d.UserClick(radio);
            d.UserOk();
        });
        ASSERT_EQ(ExportViewGeometry(exporter.Exporter(), state, model), TExportResult::Written);

        // At 1:10; in 2D each point as the view projects it.
        std::multiset<Segment> expected;
        // Guards the 2D case: if the projection merely dropped z, joint 3 at (2, 3, 1) would land
        // on (2, 3) and the lines could still match.
        bool moved = false;
        const auto drawn = [&](const TPoint3D& p) {
            // The scale divides by 10, so x = 2 becomes 0.2, which Micro turns into 200000.
            if (threeD) return Micro(p.x / 10, p.y / 10, p.z / 10);
            const TWindowPoint w = state.Transform().PerspectiveProject(p);
            moved = moved || std::fabs(w.u - p.x) > 1e-3 || std::fabs(w.v - p.y) > 1e-3;
            return Micro(w.u / 10, w.v / 10, 0);
        };
        expected.insert({drawn(joint(1)), drawn(joint(2))});
        expected.insert({drawn(joint(3)), drawn(joint(2))});
        EXPECT_EQ(Lines(path), expected);
        if (!threeD) EXPECT_TRUE(moved) << "the 3D view drew the front view";
    }
}

}  // namespace
}  // namespace bw
