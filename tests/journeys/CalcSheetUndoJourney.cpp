// The CalcSheet window's Undo and Redo take back and do again the sheet's own edits, typed
// rows and the rows Enter adds, and never the model's: a model edit made before stays until
// Undo is chosen in the Frame window.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "document/ModelDocument.h"
#include "model/records/FrameModel.h"
#include "shell/ui/CalcView.h"
#include "tables/ui/BrowserGridWidget.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

constexpr int kCalcWindow = 6;

using Texts = std::vector<std::string>;

class CalcSheetUndoJourney : public PortalJourney {
protected:
    TBWCalcView& Calc() const { return dynamic_cast<TBWCalcView&>(View(kCalcWindow)); }
    TBrowserGridWidget& Grid() const { return Calc().SheetView().GridWidget(); }
    // The sheet's Equation column as the grid shows it, from the top.
    Texts Equations() {
        Settle(20);
        Texts texts;
        for (int row = 1; row <= Grid().Core().GetRowCount(); ++row)
            texts.push_back(Grid().Core().Cells().CellLook(row, 1).Text);
        return texts;
    }
    std::string Shown(QAction* item) const { return item ? ItemText(item->text()).toStdString() : std::string(); }
    // The Edit menu's item whose text begins so, as the idle pass has set it for the
    // active window.
    QAction* EditItem(const QString& begins) {
        Settle(20);
        for (QAction* menu : Main().menuBar()->actions())
            if (menu->menu() && ItemText(menu->text()) == QStringLiteral("Edit"))
                for (QAction* item : menu->menu()->actions())
                    if (ItemText(item->text()).startsWith(begins)) return item;
        ADD_FAILURE() << "no Edit item begins " << begins.toStdString();
        return nullptr;
    }
    void CtrlKey(int key) {
        Key(Grid(), key, Qt::ControlModifier);
        Settle(50);
    }
};

TEST_F(CalcSheetUndoJourney, TheSheetUndoesItsOwnEditsAndTheFrameWindowTheModels) {
    Start();
    GeneratePortal();
    const int joints = Document().Model().Joints.Count();
    ASSERT_GT(joints, 0);

    Menu({"Window", "6 CalcSheet"});
    QAction* undo = EditItem(QStringLiteral("Undo"));
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled()) << "the sheet has no edit yet, whatever the model has";
    EXPECT_EQ(Shown(undo), "Undo");

    Click(*Grid().viewport(), Grid().CellRect(1, 1).center());
    Type(QStringLiteral("A = 2"));
    Key(Qt::Key_Return);
    Type(QStringLiteral("B = 3 * A"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Equations(), (Texts{"A = 2", "B = 3 * A", ""}));
    Shot(Main(), "calc-sheet-undo-typed");

    // The menu names the sheet's last edit: the row Enter added.
    Menu({"Edit", "Undo (Insert Row)"});
    EXPECT_EQ(Equations(), (Texts{"A = 2", "B = 3 * A"}));
    EXPECT_EQ(Shown(EditItem(QStringLiteral("Undo"))), "Undo (Typing)");
    EXPECT_EQ(Shown(EditItem(QStringLiteral("Redo"))), "Redo (Insert Row)");
    CtrlKey(Qt::Key_Z);
    EXPECT_EQ(Equations(), (Texts{"A = 2", ""}));
    EXPECT_EQ(Grid().Core().Selection().CurrentRow(), 2) << "the cell taken back is current";
    CtrlKey(Qt::Key_Y);
    EXPECT_EQ(Equations(), (Texts{"A = 2", "B = 3 * A"}));
    for (int step = 0; step < 3; ++step) CtrlKey(Qt::Key_Z);
    EXPECT_EQ(Equations(), (Texts{""}));
    EXPECT_TRUE(Calc().SheetView().Sheet().Rows() == std::vector<TCalcRow>(1));
    undo = EditItem(QStringLiteral("Undo"));
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    Shot(Main(), "calc-sheet-undo-all");

    // With nothing of the sheet's left, Ctrl+Z there leaves the model as it is.
    CtrlKey(Qt::Key_Z);
    EXPECT_EQ(Document().Model().Joints.Count(), joints);
    EXPECT_TRUE(Document().UndoStack().CanUndo());

    // In the Frame window the same key takes the model's edit back.
    Menu({"Window", "1 Frame"});
    EXPECT_EQ(Shown(EditItem(QStringLiteral("Undo"))), "Undo (Generate Portal)");
    Key(View(1), Qt::Key_Z, Qt::ControlModifier);
    Settle(50);
    EXPECT_EQ(Document().Model().Joints.Count(), 0);
    EXPECT_EQ(Equations(), (Texts{""})) << "the sheet stays as it was";

    // Neither the model nor the sheet is saved.
    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    Quit();
}

}  // namespace
}  // namespace bw::journey
