// A model that comes from another file than a model file: the program's own drawing opens
// as it was drawn, with the load case a new model starts with, and an imported model is a
// change File > New asks about.
#include <QLineEdit>
#include <set>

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

    AnswerFile({"File", "Import", "FORTRAN Text"}, text);
    EXPECT_EQ(JointsShown(), portal);
    NewAsksToSave();
}

}  // namespace
}  // namespace bw::journey
