// The File menu's CAD exports: each command asks for its file kind and writes the
// model's members as lines or as section solids; Cancel writes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/cad/GeometryExport.h"
#include "model/records/FrameModel.h"
#include "platform/HeadlessFileDialogs.h"
#include "resources/CommandIds.h"
#include "sections/SectionLibrary.h"
#include "document/BWDocument.h"
#include "commands/file/ModelDrawingExport.h"
#include "tests/commands/file/ExportDocumentFixture.h"
#include "tests/support/TestSupport.h"
#include "views/RenderedMembers.h"

namespace bw {
namespace {

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class ModelDrawingExport : public test::ExportDocumentTest {};

TEST_F(ModelDrawingExport, EachCommandAsksForItsKindAndWritesTheMembers) {
    struct Case {
        int command;
        const char* file;
        const char* title;
        const char* filterStart;
        const char* mark;  // one per member (or per solid face)
    } cases[] = {
        {cmd::ExportDxf2D, "frame.dxf", "Export 2D DXF", "Data eXchange Files (*.dxf)|*.dxf|", "\r\nLINE\r\n"},
        {cmd::ExportDxf3D, "frame3.dxf", "Export 3D DXF", "Data eXchange Files (*.dxf)|*.dxf|", " 31\r\n"},
        {cmd::ExportIges, "frame.igs", "Export IGES", "Iges Files (*.igs)|*.igs|", "106,2,2,"},
        {cmd::ExportVrml, "frame.wrl", "Export VRML", "Vrml(*.wrl)|*.wrl|", "IndexedFaceSet"},
        {cmd::ExportRenderMan, "frame.rib", "Export RenderMan RIB", "Renderman Files (*.rib)|*.rib|", "Polygon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir.File(c.file);
        dialogs.QueueChoice(path);
        EXPECT_TRUE(commands.Execute(c.command));
        ASSERT_FALSE(dialogs.Requests().empty());
        const plat::FileDialogRequest& request = dialogs.Requests().back();
        EXPECT_FALSE(request.open);
        EXPECT_NE(request.title.find(c.title), std::string::npos) << request.title;
        EXPECT_EQ(request.filter.rfind(c.filterStart, 0), 0u) << request.filter;
        const std::string text = test::FileText(path);
        // Both members: one line each, or at least one face of each solid (a member
        // without a section is a single plate).
        const std::size_t marks = Count(text, c.mark);
        if (std::string(c.mark) == "IndexedFaceSet" || std::string(c.mark) == "Polygon")
            EXPECT_GE(marks, 2u) << text;
        else
            EXPECT_EQ(marks, 2u) << text;
        EXPECT_TRUE(platform.boxes.Shown().empty());
        // Cancel writes nothing, and an export is no edit of the model.
        std::filesystem::remove(path);
        dialogs.QueueChoice({});
        EXPECT_TRUE(commands.Execute(c.command));
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_FALSE(doc.GetModifiedFlag());
        EXPECT_FALSE(doc.Data().UndoStack().CanUndo());
    }
}

TEST_F(ModelDrawingExport, OffsetEndsAddSegmentsAndSolidsFollowTheSectionRing) {
    TFrameModel& model = doc.Data().Model();
    model.Members.At(1).SetEndOffset(1, {0, 0.5, 0});
    model.Members.At(1).SetEndOffset(2, {0, 0.5, 0});
    const std::string dxf = dir.File("offsets.dxf");
    ASSERT_EQ(ExportModelDrawing(ExportFormat::Dxf3D, dxf, model, doc.Data().Sections(), doc.Data().Numbers()), 1);
    // Joint, offset end, offset end, joint: three segments, and one for the other member.
    EXPECT_EQ(Count(test::FileText(dxf), "\r\nLINE\r\n"), 4u);
    const std::string wrl = dir.File("solids.wrl");
    ASSERT_EQ(ExportModelDrawing(ExportFormat::Vrml, wrl, model, doc.Data().Sections(), doc.Data().Numbers()), 1);
    std::size_t faces = 0;
    for (int m = 1; m <= 2; ++m) faces += SectionRing(model, doc.Data().Sections(), -m, 1.0).edges.size();
    EXPECT_EQ(Count(test::FileText(wrl), "IndexedFaceSet"), faces);
}

}  // namespace
}  // namespace bw
