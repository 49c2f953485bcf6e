/*
 * Drives a grid between two line edits inside a real dialog and checks which keys the grid keeps
 * and which it passes on to the dialog around it.
 */
#include "controls/ui/DialogGrid.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "tests/controls/ui/QtFixture.h"

namespace bw {
namespace {

using DialogGrid = test::QtControlsTest;

// sendEvent delivers before it returns, so focus can be checked on the next line; it takes no
// ownership, hence the event on the stack.
void Key(QWidget* to, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(to, &press);
}

TEST_F(DialogGrid, TabLeavesTheGridAndEnterPressesTheDefaultButton) {
    QDialog dialog(&main);
    auto* layout = new QVBoxLayout(&dialog);
    // Creation order sets Qt's default tab order: before, grid, after, OK.
    auto* before = new QLineEdit(&dialog);
    auto* grid = new ui::TDialogGrid(&dialog);
    auto* after = new QLineEdit(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(grid), static_cast<QWidget*>(after),
                       static_cast<QWidget*>(ok)})
        layout->addWidget(w);
    QStandardItemModel model(3, 2);
    grid->setModel(&model);
    int accepted = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++accepted; });
    dialog.show();
    QApplication::setActiveWindow(&dialog);

    grid->setFocus();
    EXPECT_EQ(grid->currentIndex(), model.index(0, 0));  // the first cell when focused without one
    Key(grid, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    grid->setFocus();
    Key(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
    grid->setFocus();
    Key(grid, Qt::Key_Return);
    EXPECT_EQ(accepted, 1);
    // Escape has to get through the grid to QDialog, which then rejects and hides itself.
    Key(grid, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace bw
