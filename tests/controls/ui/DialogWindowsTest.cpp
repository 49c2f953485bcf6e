/*
 * Runs the program's dialogs in real Qt windows and works them through their widgets. Each test
 * hands OnModal a callback and then starts the dialog; the callback runs while the window is open,
 * checks what is shown, acts as a user would and closes the window with OK or reject(). Once the
 * call returns, the test checks the result and the variables the dialog wrote to. PanelOf and
 * ControlOf lead from the bare QDialog to a typed widget by its template id.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "controls/NumericsDialog.h"
#include "controls/PropertySheet.h"
#include "controls/SelectionDialogs.h"
#include "controls/TextDialogs.h"
#include "controls/UnitsDialog.h"
#include "core/units/UnitConversion.h"
#include "graphics/RecordingContext.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ui/LayoutCheck.h"
#include "tests/controls/ui/QtFixture.h"

namespace bw {
namespace {

using DialogWindows = test::QtControlsTest;

ui::TDialogPanel& PanelOf(QDialog& window) {
    auto* w = dynamic_cast<ui::TDialogWindow*>(&window);
    EXPECT_NE(w, nullptr);
    return *w->Panel();
}

// Gives null when the control is of another widget class than T, so a null check on the result
// also tests which kind of widget the template produced.
template <class T>
T* ControlOf(QDialog& window, int id) {
    return qobject_cast<T*>(PanelOf(window).Control(id));
}

// A minimal list dialog with three fixed entries. The choice is written through the result pointer
// and counts from 1, so the widget's row 2 arrives as 3.
class CaseSelection : public TGeneralSelectionDialog {
public:
    explicit CaseSelection(int* result) : TGeneralSelectionDialog(result, "Select Load Case", 0) {}
    void FillList() override {
        for (const char* t : {"1  Dead load", "2  Live load", "3  Wind from the north"}) GetList().Add(t);
    }
    int GetListId() override { return dlg::GeneralSelection::Single; }
};

TEST_F(DialogWindows, GeneralSelectionChoosesThroughTheWidgets) {
    int result = 0;
    CaseSelection d(&result);
    // The callback has to be registered before RunModal, which does not return until the window
    // has been closed.
    OnModal([](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Select Load Case");
        auto* list = ControlOf<QListWidget>(w, dlg::GeneralSelection::Single);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->currentRow(), 0);  // the first item preselected
        test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
        DialogWindows::Shot(w, "745-general-selection");
        list->setCurrentRow(2);  // as a click would
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    EXPECT_TRUE(d.RunModal());
    EXPECT_EQ(result, 3);
}

TEST_F(DialogWindows, CenterOnPlacesTheDialogOverTheDrawingWindow) {
    // A drawing window whose 640 x 480 client area lies at (300, 200) on the screen.
    class ContextAt : public TRecordingContext {
    public:
        TIntPoint ClientToScreen(const TIntPoint& p) const override { return {p.x + 300, p.y + 200}; }
    } context;
    // With the client area at (300, 200) and 640 x 480 in size, its middle is 300 + 320 = 620
    // across and 200 + 240 = 440 down. The two pixels of tolerance absorb rounding when an odd
    // size is halved.
    int result = 0;
    CaseSelection d(&result);
    d.CenterOn(context);
    QPoint centre;
    OnModal([&](QDialog& w) {
        centre = w.geometry().center();
        w.reject();
    });
    d.RunModal();
    EXPECT_NEAR(centre.x(), 620, 2);
    EXPECT_NEAR(centre.y(), 440, 2);
}

TEST_F(DialogWindows, EscapeCancelsAndAFailedCheckKeepsTheWindowOpen) {
    int16_t size = 10;
    OnModal([](QDialog& w) {
        auto* edit = ControlOf<QLineEdit>(w, dlg::FontSize::Edit);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "10");
        EXPECT_EQ(w.focusWidget(), edit);  // focus and selection asked for at initialisation
        EXPECT_EQ(edit->selectedText(), "10");
        test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
        DialogWindows::Shot(w, "703-size");
        // clear() followed by insert() leaves exactly "0" in the field, whatever was selected
        // before.
        edit->clear();
        edit->insert("0");  // typed: out of range
        ControlOf<QPushButton>(w, kIdOk)->click();
        EXPECT_TRUE(w.isVisible());
        w.reject();  // Escape
    });
    EXPECT_FALSE(RunFontSizeDialog(size));
    EXPECT_EQ(size, 10);
    // One message box in all: the refused OK brought it up, and leaving by Escape added none.
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
}

// The user tabbing out of a field tells the dialog; the dialog moving the focus itself does not.
TEST_F(DialogWindows, LeavingAnEditTellsTheDialog) {
    class Leaving : public TDialog {
    public:
        Leaving() : TDialog(dlg::GetText::kTemplate) {}
        void OnKillFocus(int id) override { left.push_back(id); }
        std::vector<int> left;
    } d;
    OnModal([&d](QDialog& w) {
        // Qt gives the keyboard focus only to widgets of the active window, so without this the
        // focus moves below would send no focus events.
        QApplication::setActiveWindow(&w);
        auto* edit = ControlOf<QLineEdit>(w, dlg::GetText::Edit);
        ASSERT_NE(edit, nullptr);
        // These two calls move the focus into the edit and out again to OK. Leaving it this way
        // must not reach OnKillFocus, so the list is still empty.
        d.FocusControl(dlg::GetText::Edit, false);
        d.FocusControl(kIdOk, false);
        EXPECT_TRUE(d.left.empty());
        // The focus went to OK above, so it is put back first; the Tab that follows then really
        // leaves the edit. The list must end up with that single id, which also rules out a double
        // notice.
        d.FocusControl(dlg::GetText::Edit, false);
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(d.left, std::vector<int>{dlg::GetText::Edit});
        w.reject();
    });
    d.RunModal();
}

TEST_F(DialogWindows, NumericsDialogFollowsTheRadiosAndTheDecimals) {
    TNumericsFormat numbers;
    // The format is captured by reference because the dialog writes each change into it at once:
    // fixed and decimals are checked here while the window is still open, before OK.
    OnModal([&numbers](QDialog& w) {
        test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
        DialogWindows::Shot(w, "701-numerics");
        auto* sci = ControlOf<QRadioButton>(w, dlg::Numerics::Scientific);
        auto* dec = ControlOf<QRadioButton>(w, dlg::Numerics::Decimal);
        ASSERT_TRUE(sci && dec);
        EXPECT_TRUE(dec->isChecked());
        sci->click();
        EXPECT_TRUE(sci->isChecked());
        EXPECT_FALSE(dec->isChecked());
        EXPECT_EQ(numbers.fixed, 0);
        auto* decimals = ControlOf<QLineEdit>(w, dlg::Numerics::Decimals);
        decimals->selectAll();
        // insert() replaces the selected text and, unlike setText(), emits textEdited as typing
        // does.
        decimals->insert("2");
        EXPECT_EQ(numbers.decimals, 2);
        // The expected text comes from FormatReal itself, so the test follows the program's number
        // format instead of repeating it.
        EXPECT_EQ(ControlOf<QLabel>(w, dlg::Numerics::Sample)->text().toStdString(), FormatReal(0.0, 2, 0));
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    EXPECT_TRUE(RunNumericsDialog(numbers));
    EXPECT_EQ(numbers.decimals, 2);
}

TEST_F(DialogWindows, UnitsDialogShowsTwoColumnsOfKinds) {
    // The chosen units are global state shared with other tests, so they are reset here and again
    // after the last check.
    InitUnits();
    OnModal([](QDialog& w) {
        auto& panel = PanelOf(w);
        // OK and Cancel stand in the right-hand column below the list of sets.
        test::CheckLayout(panel, *panel.Dialog(), false);
        DialogWindows::Shot(w, "2100-units");
        auto* sets = ControlOf<QListWidget>(w, dlg::Units::SetList);
        auto* length = ControlOf<QComboBox>(w, UnitListId(1));
        auto* stress = ControlOf<QComboBox>(w, UnitListId(8));
        ASSERT_TRUE(sets && length && stress);
        EXPECT_EQ(sets->count(), kUnitSetCount);
        // Length heads the left column, Ø Mass the right one.
        EXPECT_LT(test::InWindow(length).left(), test::InWindow(ControlOf<QComboBox>(w, UnitListId(19))).left());
        EXPECT_EQ(test::InWindow(length).top(), test::InWindow(ControlOf<QComboBox>(w, UnitListId(19))).top());
        // Together with the comparisons above this fixes the order from left to right: the column
        // of list 1, the column of list 19, then the list of sets.
        EXPECT_GT(test::InWindow(sets).left(), test::InWindow(ControlOf<QComboBox>(w, UnitListId(19))).right());
        EXPECT_FALSE(ControlOf<QLabel>(w, 2103)->isVisible());
        // The user picks "European" in the list and "cm" in the Length list.
        const auto european = sets->findItems("European", Qt::MatchExactly);
        ASSERT_EQ(european.size(), 1);
        // The set is chosen before the single unit. Both must survive OK: the set is still called
        // "European" although its length unit has become "cm".
        sets->setCurrentItem(european.front());
        const int cm = length->findText("cm");
        ASSERT_GE(cm, 0);
        length->setCurrentIndex(cm);
        // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the test
        // emits it to complete the imitation of a user's choice.
        Q_EMIT length->activated(cm);
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    EXPECT_TRUE(RunUnitsDialog());
    EXPECT_EQ(UnitSets()[GetUnitSet()].name, "European");
    EXPECT_EQ(LengthUnitText(), "cm");
    InitUnits();
}

TEST_F(DialogWindows, SmallDialogsAreUsable) {
    std::string text = "Ridge";
    TGetTextDialog getText("Joint Label", "&Label:", text, 15, "too long");
    // Three dialogs run one after the other in this test, and each gets its own callback just
    // before its RunModal.
    OnModal([](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Joint Label");
        test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
        DialogWindows::Shot(w, "705-get-text");
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    EXPECT_TRUE(getText.RunModal());

    TSystemInfoDialog info({"Joints: 12"});
    OnModal([](QDialog& w) {
        auto* edit = ControlOf<QPlainTextEdit>(w, dlg::SystemInfo::Text);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_TRUE(edit->toPlainText().startsWith("Program : Braceworks\nVersion : Version 7.06\n"));
        test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
        DialogWindows::Shot(w, "704-system-information");
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    EXPECT_TRUE(info.RunModal());

    // Starts at 1 so that choosing the second button shows as a change: the dialog writes 0 for
    // it.
    int option = 1;
    TDualOptionDialog dual("Load Case Option", &option);
    OnModal([](QDialog& w) {
        test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
        DialogWindows::Shot(w, "296-dual-option");
        ControlOf<QRadioButton>(w, dlg::DualOption::Second)->click();
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    EXPECT_TRUE(dual.RunModal());
    EXPECT_EQ(option, 0);
}

// A page that can refuse to be left: ApplyPage answers with allowLeave, and the sheet switches
// tabs only when that is true. ReloadPage counts its calls so that the test can see when the sheet
// asks for fresh contents.
class LabelPage : public TPropertyPage {
public:
    LabelPage() : TPropertyPage(705) {}
    bool ApplyPage(int) override { return allowLeave; }
    void ReloadPage() override { ++reloads; }
    bool allowLeave = true;
    int reloads = 0;
};

TEST_F(DialogWindows, SheetAsksThePageBeforeATabSwitch) {
    // The sheet is given pointers to these pages; they are declared before it and therefore
    // outlive it.
    LabelPage first, second;
    first.SetCaption("Joints");
    second.SetCaption("Members");
    TPropertySheet sheet("Labels");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    OnModal([&](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Labels");
        auto* tabs = w.findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->tabText(1), "Members");
        DialogWindows::Shot(w, "sheet");
        // No Apply and no Help; the page's own OK and Cancel are hidden.
        int buttons = 0;
        // findChildren searches the whole tree, including the buttons inside the pages, so
        // visibility decides what counts. Buttons on a page that is not in front are not visible
        // either.
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->isVisible()) ++buttons;
        EXPECT_EQ(buttons, 2);
        // The refused switch has to put the tab bar back as well: index 0 in Qt, which counts from
        // 0, is page 1 for the sheet, which counts from 1. Once leaving is allowed, the same call
        // gives page 2.
        first.allowLeave = false;
        tabs->setCurrentIndex(1);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(sheet.ActivePage(), 1);
        first.allowLeave = true;
        tabs->setCurrentIndex(1);
        EXPECT_EQ(sheet.ActivePage(), 2);
        tabs->setCurrentIndex(0);
        // The count runs from the opening of the sheet, so neither the first display nor the
        // refused switch may add a reload; the return to the page accounts for the one.
        EXPECT_EQ(first.reloads, 1);
        w.reject();
    });
    EXPECT_FALSE(sheet.RunModal());
}

}  // namespace
}  // namespace bw
