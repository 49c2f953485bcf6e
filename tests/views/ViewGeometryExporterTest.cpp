// The program's exporter behind Shift with Copy: the Data Export dialog's choices written
// by the geometry export writer, read back by ezdxf. A 3D view drawn in 2D goes through
// the view's own projection; drawn in 3D it keeps the model's points.
#include "views/ViewGeometryExporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/files/PlatformFile.h"
#include "graphics/ViewExtents.h"
#include "model/records/FrameModel.h"
#include "platform/HeadlessFileDialogs.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/DxfProbe.h"
#include "views/DrawingScales.h"

namespace bw {
namespace {

using test::Micrometres;
using Segment = test::TDxfSegment;

class ViewGeometryExporter : public test::ControlsTest {
protected:
    ViewGeometryExporter() : filesScope_(files), state(CreateViewState({0, 0, 430, 230}, false)) {
        scales.AddOrSet("1:10", 0.1f);
        model.Initialise();
        test::AddJoints(model, {{0, 0, 0}, {2, 0, 0}, {2, 3, 1}});
        EXPECT_TRUE(model.AddMember(1, 2));
        EXPECT_TRUE(model.AddMember(3, 2));
        state.SetProjection(k3DView);
        ApplyPendingViewExtents(state);
    }

    std::multiset<Segment> Lines(const std::string& path) { return test::EzdxfLines(path, dir.File("lines.py")); }

    test::TempDir dir;
    plat::HeadlessFileDialogs files;
    plat::ScopedService<plat::FileDialogs> filesScope_;
    TScaleList scales;
    const TNumericsFormat numbers;
    TFrameModel model;
    TViewState state;
};

TEST_F(ViewGeometryExporter, TheThreeDViewIsProjectedInTwoDAndKeptInThreeD) {
    if (!test::HaveEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";

    TViewGeometryExporter exporter(scales, numbers);
    const auto joint = [&](int j) { return model.Joints.At(j).Position; };
    for (const int radio : {dlg::DataExport::Dxf2D, dlg::DataExport::Dxf3D}) {
        const bool threeD = radio == dlg::DataExport::Dxf3D;
        SCOPED_TRACE(threeD ? "3D" : "2D");
        const std::string path = dir.File(threeD ? "frame3.dxf" : "frame2.dxf");
        files.QueueChoice(path);
        hosts.QueueScript([&](TDialog& d) {
            d.UserClick(radio);
            d.UserOk();
        });
        ASSERT_EQ(ExportViewGeometry(exporter.Exporter(), state, model), TExportResult::Written);

        // At 1:10; in 2D each point as the view projects it.
        std::multiset<Segment> expected;
        bool moved = false;
        const auto drawn = [&](const TPoint3D& p) {
            if (threeD) return Micrometres(p.x / 10, p.y / 10, p.z / 10);
            const TWindowPoint w = state.Transform().PerspectiveProject(p);
            moved = moved || std::fabs(w.u - p.x) > 1e-3 || std::fabs(w.v - p.y) > 1e-3;
            return Micrometres(w.u / 10, w.v / 10, 0);
        };
        expected.insert({drawn(joint(1)), drawn(joint(2))});
        expected.insert({drawn(joint(3)), drawn(joint(2))});
        EXPECT_EQ(Lines(path), expected);
        if (!threeD) EXPECT_TRUE(moved) << "the 3D view drew the front view";
    }
}

// A write that fails (here the sync before the rename) is no file written: the old
// file stays, the message names the file and the export does not answer Written.
TEST_F(ViewGeometryExporter, AFailedWriteKeepsTheOldFileAndIsNotWritten) {
    const std::string path = dir.File("frame.dxf");
    std::ofstream(path) << "older";
    files.QueueChoice(path);
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(dlg::DataExport::Dxf2D);
        d.UserOk();
    });
    TViewGeometryExporter exporter(scales, numbers);
    {
        ScopedFileFailure full(TFileStep::Sync, 0, ENOSPC);
        EXPECT_EQ(ExportViewGeometry(exporter.Exporter(), state, model), TExportResult::WriterFailed);
    }
    EXPECT_EQ(test::FileText(path), "older");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(path), std::string::npos) << Messages()[0];
    EXPECT_NE(Messages()[0].find("disk"), std::string::npos) << Messages()[0];
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";
}

}  // namespace
}  // namespace bw
