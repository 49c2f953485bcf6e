// A model that comes from another file than a model file: the program's own drawing opens
// as it was drawn, with the load case a new model starts with, and an imported model is a
// change File > New asks about.
#include <QLineEdit>
#include <cmath>
#include <set>
#include <vector>

#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "document/ModelDocument.h"
#include "resources/dialogs/DialogIds.h"
#include "shell/ui/ChildFrame.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

class ImportedModel : public PortalJourney {
protected:
    // The joints' x, y, z as the Joints sheet shows them.
    std::set<std::vector<double>> JointsShown() {
        std::set<std::vector<double>> joints;
        ShowSheet(2, "Joints");
        for (const auto& row : SheetTexts(2)) {
            if (row.size() < 6 || CellNumber(row[1]) != CellNumber(row[1])) continue;  // headings, the empty row
            // Zero is zero whichever sign the file gave it.
            joints.insert({CellNumber(row[3]) + 0.0, CellNumber(row[4]) + 0.0, CellNumber(row[5]) + 0.0});
        }
        return joints;
    }
    // Each member as its two ends' x, y, z (rounded to the millimetre), the lower end first.
    std::set<std::vector<double>> MembersShown() {
        const TFrameModel& model = Document().Model();
        std::set<std::vector<double>> members;
        const auto mm = [](double v) { return std::round(v * 1000.0) / 1000.0 + 0.0; };
        for (int m = 1; m <= model.Members.Count(); ++m) {
            std::vector<double> a, b;
            for (int e = 1; e <= 2; ++e) {
                const TPoint3D p = MemberEndPosition(model, m, e);
                (e == 1 ? a : b) = {mm(p.x), mm(p.y), mm(p.z)};
            }
            if (b < a) std::swap(a, b);
            a.insert(a.end(), b.begin(), b.end());
            members.insert(a);
        }
        return members;
    }
    void AnswerFile(const QStringList& item, const std::string& path) {
        WhenOpens([this, path](QWidget& d) { AnswerFileDialog(d, path); });
        Menu(item);
        ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    }
    // File > New: the model is an unsaved change, so the program asks first (answered No).
    void NewAsksToSave() {
        WhenOpens([this](QWidget& box) { Press(box, "No"); });
        Menu({"File", "New"});
        EXPECT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }, 2000))
            << "File > New discarded the imported model without asking";
    }
};

TEST_F(ImportedModel, TheOwnDrawingOpensAsDrawnAndImportsAreUnsavedChanges) {
    Start(ExamplesFolder() + "/portal.bwd");
    Menu({"Window", "Editing Layout"});
    const auto portal = JointsShown();
    ASSERT_EQ(portal.size(), 4u);
    const auto portalMembers = MembersShown();
    ASSERT_EQ(portalMembers.size(), 3u);
    const std::string dxf = File("portal.dxf"), text = File("portal.txt");
    AnswerFile({"File", "Export", "3D DXF"}, dxf);
    AnswerFile({"File", "Export", "FORTRAN Text"}, text);

    // The Import Options dialog offers the configuration that keeps the drawing's points.
    QString offered;
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, dxf); });
    WhenOpens([&](QWidget& d) {
        auto* name = qobject_cast<QLineEdit*>(Control(d, dlg::ImportOptions::ConfigurationName));
        ASSERT_NE(name, nullptr);
        offered = name->text();
        Press(d, "OK");
    });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(offered, QStringLiteral("Default - Braceworks"));
    EXPECT_EQ(JointsShown(), portal);
    // The frame from the drawing has the load case a new model has.
    EXPECT_EQ(Frame(3).windowTitle().simplified(), QStringLiteral("Load View - Load Case 1"));
    NewAsksToSave();

    // File > Import > DXF reads the drawing through the same options: the same members.
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, dxf); });
    WhenOpens([&](QWidget& d) {
        EXPECT_TRUE(d.windowTitle().startsWith(QStringLiteral("Import Options"))) << d.windowTitle().toStdString();
        Press(d, "OK");
    });
    Menu({"File", "Import", "DXF"});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(MembersShown(), portalMembers);
    EXPECT_EQ(JointsShown(), portal);
    NewAsksToSave();

    AnswerFile({"File", "Import", "FORTRAN Text"}, text);
    EXPECT_EQ(JointsShown(), portal);
    NewAsksToSave();
}

}  // namespace
}  // namespace bw::journey
