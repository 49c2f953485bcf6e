// What leaves the model view, on the shared view over a portal frame: the printed page,
// the picture Copy puts on the clipboard and the geometry Shift with Copy exports.
#include <gtest/gtest.h>

#include "graphics/RecordingContext.h"
#include "platform/Clipboard.h"
#include "platform/KeyState.h"
#include "resources/CommandIds.h"
#include "tests/shell/ui/ModelViewFixture.h"
#include "views/GeometryExport.h"
#include "views/SceneRenderer.h"

namespace bw {
namespace {

// Takes whatever the export asks and counts the lines it is handed.
class CountingExport : public TGeometryExportDialog, public TGeometryExportWriter {
public:
    bool Run(const std::string&, double&, int&, int&, TGeometryExportOptions&) override {
        ++dialogs;
        return true;
    }
    bool Open(const std::string&, const TFrameBounds&, int, const TViewTransform&) override { return true; }
    void SetPageRect(const TIntRect&) override {}
    void SetViewAngles(int32_t, int32_t, int32_t) override {}
    void MoveTo(const TPoint3D&) override {}
    void Polyline(const std::vector<TPoint3D>&) override { ++lines; }
    bool End() override {
        ++ends;
        return true;
    }
    // A 3D DXF export's scene: its faces counted, its lines with the others.
    class TScene : public TSceneExport {
    public:
        explicit TScene(CountingExport& writer) : writer_(writer) {}
        int FormatCode() const override { return 6; }
        void ExportFace(const std::array<TPoint3D, 4>&) override { ++writer_.faces; }
        void ExportMoveTo(const TPoint3D&) override {}
        void ExportPolyline(const TPoint3D&) override { ++writer_.lines; }

    private:
        CountingExport& writer_;
    };
    TSceneExport* SceneExport() override { return &scene; }
    int dialogs = 0, lines = 0, ends = 0, faces = 0;
    TScene scene{*this};
};

class ModelViewOutput : public test::ModelViewFixture {
protected:
    ModelViewOutput() : clipboardScope_(clipboard) {}
    plat::HeadlessClipboard clipboard;

private:
    plat::ScopedService<plat::Clipboard> clipboardScope_;
};

TEST_F(ModelViewOutput, PrintingIntoAPageKeepsTheWindowsRectangleAndStalesTheCache) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    view->UpdateJointScreenPositions();
    const TIntRect drawing = state.DrawingRect(), viewRect = state.ViewRect();
    const TScreenPoint before = view->Points().JointPositionInView(3, kFrontView);

    TRecordingContext page({0, 0, 3000, 2000}, 300);
    page.SetPrinting(true);
    view->Output().DrawIntoPage(page, {0, 0, 3000, 2000});
    EXPECT_FALSE(page.ops.empty()) << "the model went onto the page";
    EXPECT_EQ(state.DrawingRect(), drawing);
    EXPECT_EQ(state.ViewRect(), viewRect);
    EXPECT_TRUE(view->Points().ViewChanged(kFrontView));

    // The window draws where it did before.
    ApplyPendingViewExtents(state);
    view->UpdateJointScreenPositions();
    EXPECT_EQ(view->Points().JointPositionInView(3, kFrontView).x, before.x);
    EXPECT_EQ(view->Points().JointPositionInView(3, kFrontView).y, before.y);
}

// Copy puts the drawing on the clipboard; with Shift it writes the frame through the
// program's exporter instead, and without an exporter it copies the drawing as before.
TEST_F(ModelViewOutput, CopyTakesThePictureAndShiftTheGeometryWhenTheProgramCanExportIt) {
    auto view = Make(kFrameWindow);
    struct CopyCase {
        bool shift;
        bool exporter;
        bool picture;  // else the geometry
    };
    for (const CopyCase c : {CopyCase{false, true, true}, CopyCase{true, true, false}, CopyCase{true, false, true}}) {
        clipboard.SetText("before");
        CountingExport writer;
        view->Output().SetGeometryExporter(c.exporter ? TGeometryExporter{&writer, &writer} : TGeometryExporter{});
        if (c.shift) platform.keys.Press(plat::Key::Shift);
        EXPECT_TRUE(view->CommandNotify(cmd::EditCopy));
        platform.keys.Release(plat::Key::Shift);
        EXPECT_EQ(clipboard.HasPicture(), c.picture) << c.shift << c.exporter;
        if (c.picture) {
            EXPECT_NE(clipboard.PictureSvg().find("<path"), std::string::npos) << "the members as vectors";
        }
        EXPECT_EQ(writer.ends, c.picture ? 0 : 1) << c.shift << c.exporter;
        EXPECT_EQ(writer.lines, c.picture ? 0 : 3) << "one line per member";
    }
    view->Output().SetGeometryExporter({});
}

// A window rendered in its 3D projection hands its solids' faces to the export in place
// of the member lines; in a plane projection the members stay lines.
TEST_F(ModelViewOutput, ShiftCopyOfARenderedThreeDWindowExportsItsFaces) {
    auto view = Make(kFrameWindow);
    windows.RenderSettings().Of(kFrameWindow).RenderMembers = 1;
    for (const int projection : {k3DView, kFrontView}) {
        SCOPED_TRACE(projection);
        view->State()->SetProjection(projection);
        CountingExport writer;
        view->Output().SetGeometryExporter(TGeometryExporter{&writer, &writer});
        platform.keys.Press(plat::Key::Shift);
        EXPECT_TRUE(view->CommandNotify(cmd::EditCopy));
        platform.keys.Release(plat::Key::Shift);
        EXPECT_EQ(writer.ends, 1);
        if (projection == k3DView) {
            EXPECT_GE(writer.faces, 3) << "at least one face per member";
            EXPECT_EQ(writer.lines, 0);
        } else {
            EXPECT_EQ(writer.faces, 0);
            EXPECT_EQ(writer.lines, 3);
        }
    }
    view->Output().SetGeometryExporter({});
}

}  // namespace
}  // namespace bw
