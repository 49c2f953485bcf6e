// The Printing Titles dialog as a window: laid out from its template, filled by typing
// and clicking, and what OK leaves in the program's titles.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "controls/ui/DialogPanel.h"
#include "print/ui/PageTitles.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ui/LayoutCheck.h"
#include "tests/controls/ui/QtFixture.h"

namespace bw {
namespace {

namespace Ids = dlg::PrintTitles;

// The kept titles belong to the whole program, not to a test, so they are reset on both sides of
// each test and what one test accepts cannot reach the next.
class PrintTitlesWindow : public test::QtControlsTest {
protected:
    PrintTitlesWindow() { Reset(); }
    ~PrintTitlesWindow() override { Reset(); }
    static void Reset() {
        ResetPrintTitleSettings();
    }
    // The cast is unchecked: the window handed in must be a TDialogWindow.
    static ui::TDialogPanel& PanelOf(QDialog& w) { return *static_cast<ui::TDialogWindow&>(w).Panel(); }
    template <class T>
    static T* ControlOf(QDialog& w, int id) {
        // Null when the control under that id is of another class than T, so a wrong id or type
        // shows as a null pointer.
        return qobject_cast<T*>(PanelOf(w).Control(id));
    }
};

TEST_F(PrintTitlesWindow, TypingATitleMakesItTheProgramsTitle) {
    TPageTitles titles;
    titles.source = [] {
        TPageTitleSource source;
        source.pageCount = 7;
        source.frameText = "Frame - portal.bwd";
        return source;
    };
    titles.Prepare();
    titles.PreparePageItem(3);
    // Handed over before EditPrintTitles, which opens the window; the handler has to press a
    // button itself, or the modal call would not return.
    OnModal([](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Printing Titles");
        test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
        auto* title = ControlOf<QLineEdit>(w, Ids::Title);
        ASSERT_TRUE(title);  // an empty window would hang: the template names the field
        EXPECT_FALSE(title->isEnabled()) << "nothing to print yet";
        ControlOf<QAbstractButton>(w, Ids::TitleOn)->click();
        EXPECT_TRUE(title->isEnabled());
        title->setFocus();
        QTest::keyClicks(title, "Braced building");
        auto* page = ControlOf<QComboBox>(w, Ids::Page);
        EXPECT_EQ(page->count(), 3);
        EXPECT_EQ(page->itemText(1), "Page 3 of 7");
        // The list counts from 0 and the kept item from 1: index 1, "Page 3 of 7", is kept as
        // selected 2.
        page->setCurrentIndex(1);
        EXPECT_EQ(ControlOf<QLineEdit>(w, Ids::Footer)->text(), "Frame - portal.bwd");
        // The footer starts switched on, so this click turns it off: its field is disabled and
        // enabled is kept as 0.
        ControlOf<QAbstractButton>(w, Ids::FooterOn)->click();
        EXPECT_FALSE(ControlOf<QLineEdit>(w, Ids::Footer)->isEnabled());
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    ASSERT_TRUE(EditPrintTitles(titles));
    const TPrintTitles& kept = PrintTitleSettings();
    EXPECT_TRUE(kept.GetTitleItem().IsActive());
    EXPECT_EQ(kept.GetTitleItem().GetText(), "Braced building");
    EXPECT_EQ(kept.GetPageNumberItem().selected, 2);
    EXPECT_EQ(kept.GetFooterItem().enabled, 0);
    EXPECT_EQ(titles.Items().GetTitleItem().GetText(), "Braced building");
}

TEST_F(PrintTitlesWindow, CancelKeepsTheTitles) {
    TPageTitles titles;
    titles.Prepare();
    OnModal([](QDialog& w) {
        // The date starts on and the click turns it off in the window; after Cancel the program's
        // item must still read 1.
        ControlOf<QAbstractButton>(w, Ids::DateOn)->click();
        ControlOf<QPushButton>(w, kIdCancel)->click();
    });
    EXPECT_FALSE(EditPrintTitles(titles));
    EXPECT_EQ(PrintTitleSettings().GetDateItem().enabled, 1);
}

}  // namespace
}  // namespace bw
