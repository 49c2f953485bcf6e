// The Frame window's tools as a user works them: a member placed with the mouse, the
// tool left with Escape or the right button and the mouse free for the other windows
// and the menus afterwards; a joint dragged; double clicks on a joint, a member and a
// spring member opening their own dialogs.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include "document/ModelDocument.h"
#include "model/records/FrameModel.h"
#include "shell/ui/ChildFrame.h"
#include "tests/journeys/Journey.h"

namespace bw::journey {
namespace {

constexpr int kFrameKind = 1, kLoadKind = 3;

class FrameToolsJourney : public Journey {
protected:
    const TFrameModel& Model() const { return Document().Model(); }
    QPoint JointPoint(int joint) const { return OnScreen(kFrameKind, Model().Joints.At(joint).Position); }

    // Clicks the Load window's title bar; true when that made it the active window.
    bool LoadWindowAnswers() {
        TChildFrame& load = Frame(kLoadKind);
        Click(load, {load.width() / 2, 6});
        Settle(50);
        QMdiArea* area = load.mdiArea();
        return area != nullptr && area->activeSubWindow() == &load;
    }
    // Clicks the menu bar's Edit title; true when its menu dropped down (it is closed again).
    bool MenuAnswers() {
        QMenuBar* bar = Main().menuBar();
        QAction* edit = nullptr;
        for (QAction* title : bar->actions())
            if (ItemText(title->text()) == QStringLiteral("Edit")) edit = title;
        if (edit == nullptr) {
            ADD_FAILURE() << "no Edit menu";
            return false;
        }
        Click(*bar, bar->actionGeometry(edit).center());
        Settle(50);
        const bool open = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
        while (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
        Settle(20);
        return open;
    }
    QAction* SelectionBarButton(int position) {
        for (QToolBar* bar : Main().findChildren<QToolBar*>())
            if (bar->windowTitle() == QStringLiteral("Selection")) return bar->actions().value(position);
        ADD_FAILURE() << "no Selection tool bar";
        return nullptr;
    }
    QWidget* ButtonOf(QAction* action) {
        auto* bar = action ? qobject_cast<QToolBar*>(action->parent()) : nullptr;
        return bar ? bar->widgetForAction(action) : nullptr;
    }
    // The Frame window is the one the user works in again.
    void BackToTheFrameWindow() {
        TChildFrame& frame = Frame(kFrameKind);
        Click(frame, {frame.width() / 2, 6});
        Settle(20);
    }
};

TEST_F(FrameToolsJourney, LeavingTheAddMemberToolGivesTheMouseBack) {
    Start(ExamplesFolder() + "/portal.bwd");
    QWidget& view = View(kFrameKind);
    const int members = Model().Members.Count();
    const QPoint a = JointPoint(1), b = JointPoint(2);
    const QPoint from = (a + b) / 2 + QPoint(40, -30), to = from + QPoint(60, 0);

    // One member placed: the tool ends by itself, and the crosshair with it.
    Menu({"Geometry", "Add Member"});
    Drag(view, from, to);
    ASSERT_EQ(Model().Members.Count(), members + 1);
    Hover(view, to + QPoint(10, 10));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(LoadWindowAnswers()) << "after an add";
    EXPECT_TRUE(MenuAnswers()) << "after an add";

    // Escape ends the tool before anything is placed.
    BackToTheFrameWindow();
    Menu({"Geometry", "Add Member"});
    Hover(view, from);
    Key(view, Qt::Key_Escape);
    Hover(view, to);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(LoadWindowAnswers()) << "after Escape";
    EXPECT_TRUE(MenuAnswers()) << "after Escape";

    // So does the right button, showing no menu.
    BackToTheFrameWindow();
    Menu({"Geometry", "Add Member"});
    Hover(view, from);
    Click(view, from, Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu";
    Hover(view, to);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(LoadWindowAnswers()) << "after the right button";
    EXPECT_EQ(Model().Members.Count(), members + 1);
}

// A selection tool chosen with Shift serves the next drag only, as its prompt says.
TEST_F(FrameToolsJourney, ASelectionToolChosenWithShiftServesTheNextDragOnly) {
    Start(ExamplesFolder() + "/building.bwd");
    QAction* rectangle = SelectionBarButton(0);
    QAction* line = SelectionBarButton(1);
    ASSERT_TRUE(rectangle && line);
    for (QAction* tool : {rectangle, line})
        EXPECT_TRUE(tool->statusTip().contains(QStringLiteral("Shift: for the next drag selection only")))
            << tool->statusTip().toStdString();
    QWidget* lineButton = ButtonOf(line);
    ASSERT_NE(lineButton, nullptr);
    Click(*lineButton, lineButton->rect().center(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(line->isChecked());
    QWidget& view = View(kFrameKind);
    const QPoint middle = view.rect().center();
    Drag(view, middle - QPoint(30, 30), middle + QPoint(30, 20));
    EXPECT_TRUE(rectangle->isChecked()) << "the drag served, the default tool is back";
    EXPECT_FALSE(line->isChecked());
}

}  // namespace
}  // namespace bw::journey
