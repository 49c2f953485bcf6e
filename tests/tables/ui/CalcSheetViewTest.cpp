// The calculation sheet on screen: the editing keys reach the sheet's row operations, a
// half-typed equation takes part in an evaluation, and a single value pasted while a cell
// is being edited goes into the editor.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "core/eval/Evaluator.h"
#include "platform/Clipboard.h"
#include "resources/CommandIds.h"
#include "tables/ui/CalcSheetView.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

struct CalcViewFixture : test::AppFirst, ::testing::Test {
    CalcViewFixture() : clipboardScope(clipboard) {
        ResetEvaluator();
        view.resize(600, 300);
        view.show();
        view.GridWidget().SyncLayout();
    }
    TCalcSheet& Sheet() { return view.Sheet(); }
    QWidget* Grid() { return &view.GridWidget(); }
    // The editor while a cell is being edited, else the grid.
    QWidget* KeyTarget() { return view.GridWidget().IsEditing() ? view.GridWidget().Editor() : Grid(); }
    void Type(const QString& text) {
        for (QChar c : text) QTest::keyClick(KeyTarget(), c.toLatin1());
    }

    test::HeadlessPlatform platform;
    plat::HeadlessClipboard clipboard;
    plat::ScopedService<plat::Clipboard> clipboardScope;
    TCalcSheetView view;
};

TEST_F(CalcViewFixture, EnterCtrlEnterAndCtrlDeleteChangeTheRows) {
    view.GridWidget().setFocus();
    Type("A=2");
    ASSERT_TRUE(view.GridWidget().IsEditing());
    QTest::keyClick(KeyTarget(), Qt::Key_Return);
    ASSERT_EQ(Sheet().RowCount(), 2) << "the edit is stored and a row added below";
    EXPECT_EQ(Sheet().Rows()[0].Equation, "A=2");
    EXPECT_EQ(Sheet().Grid().CurrentRow(), 2);

    Sheet().Grid().SelectCell(1, 1);
    QTest::keyClick(Grid(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(Sheet().RowCount(), 3);
    EXPECT_EQ(Sheet().Rows()[1].Equation, "A=2");
    EXPECT_EQ(Sheet().Grid().CurrentRow(), 1);

    Sheet().Grid().SelectTable();
    QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Sheet().Rows(), std::vector<TCalcRow>{TCalcRow{}});
}

TEST_F(CalcViewFixture, AHalfTypedEquationIsEvaluated) {
    view.GridWidget().setFocus();
    Type("B=7");
    ASSERT_TRUE(view.GridWidget().IsEditing());
    EXPECT_FALSE(view.EvaluateSheet().Failed);
    EXPECT_EQ(Sheet().Rows()[0].Result, "7.000");
}

TEST_F(CalcViewFixture, PasteGoesIntoTheEditorOrThroughTheSheetsRule) {
    view.GridWidget().setFocus();
    Type("C=");
    clipboard.SetText("12");
    EXPECT_TRUE(view.OnCommand(cmd::EditPaste));
    auto* editor = qobject_cast<QLineEdit*>(view.GridWidget().Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "C=12");
    view.StorePendingEdit();

    clipboard.SetText("X=1\t1.000\tone\r\n");
    Sheet().Grid().SelectCell(1, 2);
    QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Sheet().Rows()[0], (TCalcRow{"X=1", "1.000", "one"}));
}

}  // namespace
}  // namespace bw
