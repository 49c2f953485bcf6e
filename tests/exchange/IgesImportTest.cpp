// The IGES import after the Import Options dialog: the progress over the directory
// entries with each entity's name, the surfaces mapped by the chosen configuration into
// the store, and Cancel or a file that cannot be read leaving the store empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DxfImportFixture.h"
#include "IgesExportFixture.h"
#include "exchange/cad/GeometryExport.h"
#include "exchange/cad/IgesImport.h"
#include "exchange/cad/IgesReader.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {
namespace {

class IgesImport : public test::DxfImportTest {
protected:
    IgesImport() { IgesSurfaceStore().Clear(); }
    ~IgesImport() override { IgesSurfaceStore().Clear(); }

    // The geometry export's file of the drawing, as File > Export > IGES writes it.
    std::string Exported(const std::function<void(TGeometryExport&)>& draw) {
        const std::string path = dir.File("drawing.igs");
        TGeometryExport out;
        out.SetExportFormat(ExportFormat::Iges3D, 1, 1.0);
        out.SetExportFile(path);
        if (out.ExportGeometry(1, 0, 0, 1, ExportView::Front)) draw(out);
        EXPECT_EQ(out.EndExportGeometry(), 1);
        return path;
    }
    void Read(const std::string& path) {
        status.SetText("Ready");
        TBinaryDataFile file(path);
        ReadIGESFile(file, false, true);
        EXPECT_FALSE(file.IsOpen());
    }
    // The progress texts shown after the first, "Please wait...", up to the status text
    // put back at the end.
    std::vector<std::string> ProgressTexts() const {
        std::vector<std::string> texts;
        bool started = false;
        for (const std::string& text : status.texts) {
            if (started) texts.push_back(text);
            started = started || text == "Please wait...";
        }
        return texts;
    }
};

TEST_F(IgesImport, ExportedDrawingCountsItsEntitiesAndKeepsNothing) {
    const std::string path = Exported([](TGeometryExport& e) {
        e.ExportMoveTo({0, 0, 0});
        e.ExportPolyline({1, 0, 0});
        e.ExportText({1, 2, 3}, "M1", 10);
        e.ExportMoveTo({0, 0, 0});
        e.ExportPolyline({0, 1, 0});
        e.ExportText({0, 1, 0}, "M2", 10);
    });
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Item(dlg::ImportOptions::Prompt).GetText(), "Import parameters for IGES file.");
        EXPECT_TRUE(d.Item(dlg::ImportOptions::ReverseU).IsVisible());
        EXPECT_FALSE(d.Item(dlg::ImportOptions::ThirdLabel).IsVisible());
        d.UserOk();
    });
    Read(path);
    // Four directory entries: the bar runs over four steps of its 200-pixel pane (in
    // tenths of a pixel).
    EXPECT_EQ(status.windowPositions, (std::vector<int>{0, 500, 1000, 1500, 2000}));
    EXPECT_EQ(ProgressTexts(), (std::vector<std::string>{"Copious Data", "Discarded: Annotation", "Copious Data",
                                                          "Discarded: Annotation", "Ready"}));
    EXPECT_EQ(IgesSurfaceStore().Count(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(IgesImport, SurfacesAreMappedIntoTheModelAxesAndStored) {
    const std::string path = Exported([](TGeometryExport& e) {
        test::DrawTrimmedSquare(e);
        e.BeginNurbsSurface(1, 0, 2, 1, "Strip");
        e.AddNurbsControlPoint(1000, 2000, 3000, 1, true);
        e.AddNurbsControlPoint(4000, 5000, 6000, 0.5, true);
        e.EndNurbsSurface();
    });
    hosts.QueueScript([](TDialog& d) {
        d.UserSelect(dlg::ImportOptions::Configurations, 1);  // Default - Braceworks
        d.UserClick(dlg::ImportOptions::Millimetres);
        d.UserOk();
    });
    Read(path);
    EXPECT_EQ(ProgressTexts(), (std::vector<std::string>{"Discarded: Offset Surface", "Read: Rational b-spline surface",
                                                          "Discarded: Curve on Parametric surface",
                                                          "Discarded: Rational b-spline curve",
                                                          "Read: Rational b-spline surface", "Ready"}));
    ASSERT_EQ(IgesSurfaceStore().Count(), 2);
    EXPECT_EQ(IgesSurfaceStore().CountOfType(128), 2);
    const TIgesBSplineSurface* strip = IgesSurfaceStore().Entry(2);
    ASSERT_NE(strip, nullptr);
    // Millimetres to metres along the model's own axes: (1, 2, 3) and (4, 5, 6).
    const TIgesControlPoint first = strip->Point(0, 0), second = strip->Point(1, 0);
    EXPECT_NEAR(first.x, 1, 1e-12);
    EXPECT_NEAR(first.y, 2, 1e-12);
    EXPECT_NEAR(first.z, 3, 1e-12);
    EXPECT_NEAR(second.x, 4, 1e-12);
    EXPECT_NEAR(second.z, 6, 1e-12);
    EXPECT_EQ(second.w, 0.5);
    EXPECT_EQ(strip->FirstKnot(3), 1.0);
    EXPECT_EQ(CountIGESSurfaces(), 2);
    TIgesBSplineSurface copy;
    ASSERT_TRUE(GetIGESSurface(2, copy));
    EXPECT_EQ(copy.Point(1, 0).x, second.x);
    EXPECT_FALSE(GetIGESSurface(3, copy));
    EXPECT_FALSE(GetIGESSurface(0, copy));
    // The next drawing import's geometry clearing empties the store.
    ClearDXFGeometry();
    EXPECT_EQ(IgesSurfaceStore().Count(), 0);
}

TEST_F(IgesImport, CancelAndUnreadableFilesLeaveTheStoreEmpty) {
    const std::string path = Exported([](TGeometryExport& e) { test::DrawTrimmedSquare(e); });
    // A surface from an earlier import goes at once, whatever follows.
    hosts.QueueScript([](TDialog& d) { d.UserOk(); });
    Read(path);
    ASSERT_EQ(IgesSurfaceStore().Count(), 1);
    Read(path);  // no script: the dialog is cancelled
    EXPECT_EQ(hosts.modalRuns, 2);
    EXPECT_EQ(IgesSurfaceStore().Count(), 0);
    EXPECT_EQ(status.windowPositions.size(), 6u);  // only the first read showed progress
    // A file that is not there, or ends in its directory: silently nothing.
    for (const std::string& bad : {dir.File("missing.igs"), WriteFile("cut.igs", test::FileText(path).substr(0, 82 * 7))}) {
        SCOPED_TRACE(bad);
        hosts.QueueScript([](TDialog& d) { d.UserOk(); });
        Read(bad);
        EXPECT_EQ(IgesSurfaceStore().Count(), 0);
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(status.windowPositions.size(), 6u);
}

}  // namespace
}  // namespace bw
