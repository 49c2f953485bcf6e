// The portal exported from the File menu as DXF, read back by ezdxf: with the section
// names shown, the 2D drawing of the Frame window's front view carries one text per
// member with its section's name at the member's middle; rendered in 3D, the 3D drawing
// is the solids' faces and no member lines.
#include <QAbstractButton>
#include <fstream>
#include <set>
#include <sstream>

#include "resources/dialogs/DialogIds.h"
#include "tests/journeys/Journey.h"
#include "tests/support/DxfProbe.h"

namespace bw::journey {
namespace {

using test::kPython;

class DxfModelExportJourney : public Journey {
protected:
    void Export(const QString& item, const std::string& path) {
        WhenOpens([this, path](QWidget& d) { AnswerFileDialog(d, path); });
        Menu({"File", "Export", item});
        ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    }
    // ezdxf's entities of the file, one a line: the kind, then for a LINE its ends and for
    // a TEXT its point and text.
    std::vector<std::string> Read(const std::string& path) {
        const std::string script = File("read.py");
        std::ofstream(script) << "import sys, ezdxf\n"
                                 "r = lambda p: ' '.join('%g' % (round(c, 4) + 0.0) for c in p)\n"
                                 "for e in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                                 "    t = e.dxftype()\n"
                                 "    if t == 'LINE': print(t, r(e.dxf.start), '|', r(e.dxf.end))\n"
                                 "    elif t == 'TEXT': print(t, r(e.dxf.insert), e.dxf.text)\n"
                                 "    else: print(t)\n";
        int status = -1;
        const std::string out = test::RunCommand(std::string(kPython) + " " + script + " " + path + " 2>&1", status);
        EXPECT_EQ(status, 0) << out;
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static int Count(const std::vector<std::string>& entities, const std::string& kind) {
        int n = 0;
        for (const std::string& e : entities) n += e.rfind(kind + " ", 0) == 0 || e == kind;
        return n;
    }
};

TEST_F(DxfModelExportJourney, SectionNamesGoWithTheDrawingAndARenderedViewGivesFaces) {
    if (!test::HaveEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    Start(ExamplesFolder() + "/portal.bwd");
    // The Frame window, front view, section names shown.
    ASSERT_TRUE(ChooseProjection(1, dlg::View::Front));
    Menu({"View", "Display", "Toggle section names display"});

    const std::string flat = File("portal-2d.dxf");
    Export("2D DXF", flat);
    const std::vector<std::string> drawing = Read(flat);
    // Columns 5 m high at x 0 and 12 under a 12 m beam: each member one line, each name
    // at its member's middle.
    EXPECT_EQ(Count(drawing, "LINE"), 3);
    std::multiset<std::string> texts;
    for (const std::string& e : drawing)
        if (e.rfind("TEXT ", 0) == 0) texts.insert(e);
    EXPECT_EQ(texts, (std::multiset<std::string>{"TEXT 0 2.5 0 310UC96.8", "TEXT 12 2.5 0 310UC96.8",
                                                 "TEXT 6 5 0 460UB67.1"}))
        << ::testing::PrintToString(drawing);

    // The 3D view rendered (View > Render..., Render Members): the 3D drawing is faces.
    ASSERT_TRUE(ChooseProjection(1, dlg::View::ThreeD));
    WhenOpens([this](QWidget& dialog) {
        auto* check = qobject_cast<QAbstractButton*>(Control(dialog, dlg::Render::RenderMembers));
        ASSERT_NE(check, nullptr);
        if (!check->isChecked()) Press(check);
        Press(dialog, "OK");
    });
    Menu({"View", "Render..."});
    const std::string solid = File("portal-3d.dxf");
    Export("3D DXF", solid);
    const std::vector<std::string> faces = Read(solid);
    EXPECT_GT(Count(faces, "3DFACE"), 3) << ::testing::PrintToString(faces);
    EXPECT_EQ(Count(faces, "LINE"), 0) << ::testing::PrintToString(faces);
    EXPECT_EQ(Count(faces, "TEXT"), 3) << ::testing::PrintToString(faces);
}

}  // namespace
}  // namespace bw::journey
