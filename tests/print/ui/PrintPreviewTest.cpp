// The print preview on the offscreen platform: the pages of the window's job, the bar's
// buttons as the preview and the window allow them, Titles and Colours drawing the pages
// again, and Print handing over to the window's own Print.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "print/ui/PrintColoursDialog.h"
#include "print/ui/PrintPreview.h"
#include "print/ui/PrintWindow.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

namespace Bar = dlg::PreviewBar;
namespace Colours = dlg::PrintColours;

class PrintPreview : public test::ControlsTest, public test::AppFirst {
protected:
    PrintPreview() { window.resize(800, 600); }
    // The open preview is kept program-wide and would carry over into the next test. It goes here,
    // while the window and the counters its callbacks use still exist, as members are destroyed
    // only after this body.
    ~PrintPreview() override {
        if (TPreviewView* preview = ActivePrintPreview()) delete preview;
    }

    // A window whose job has `pages` pages, each with its number on it.
    TPreviewRequest Request(int pages) {
        TPreviewRequest request;
        request.view = &window;
        // The callback is kept by the preview and runs again on each redraw, so pages is captured
        // by value. paints counts the runs, not the pages.
        request.paint = [this, pages](QPrinter& printer) {
            ++paints;
            QPainter painter(&printer);
            for (int p = 1; p <= pages; ++p) {
                // A printer starts on its first page, so a new one is begun only between pages:
                // three pages take two calls.
                if (p > 1) printer.newPage();
                painter.drawText(100, 100, QString::number(p));
            }
        };
        request.print = [this] { ++prints; };
        return request;
    }
    // PDF output lets the preview work on a machine without a printer.
    static std::unique_ptr<QPrinter> Printer() {
        auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        return printer;
    }
    // A missing button makes ASSERT_NE leave Press only; the test itself goes on with the failure
    // recorded.
    static void Press(TPreviewView& preview, int id) {
        QPushButton* button = preview.Button(id);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Has no check for null, so the id must be that of a button the bar really has.
    static bool Enabled(TPreviewView& preview, int id) { return preview.Button(id)->isEnabled(); }

    QWidget window;
    int paints = 0, prints = 0;
};

TEST_F(PrintPreview, ShowsTheJobsPagesAndPagesThroughThem) {
    TPreviewView* preview = ShowPrintPreview(Request(3), Printer());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Pages().pageCount(), 3);
    // rect() starts at 0, 0, so the preview is placed in the window's own coordinates.
    EXPECT_EQ(preview->geometry(), window.rect()) << "the preview covers the window it shows";
    EXPECT_FALSE(Enabled(*preview, Bar::PrevPage));
    Press(*preview, Bar::NextPage);
    Press(*preview, Bar::NextPage);
    // Two presses from page 1 reach the last of the three pages, where Next goes grey and Previous
    // has come alive.
    EXPECT_EQ(preview->BarState().currentPage, 3);
    EXPECT_FALSE(Enabled(*preview, Bar::NextPage));
    EXPECT_TRUE(Enabled(*preview, Bar::PrevPage));

    // The zoom has three steps: the page fitted to the view, a factor of 1.0, and a closer one at
    // which ZoomIn goes grey. Two presses on ZoomOut lead back from there to the fitted page.
    Press(*preview, Bar::ZoomIn);
    EXPECT_TRUE(Enabled(*preview, Bar::ZoomOut));
    EXPECT_DOUBLE_EQ(preview->Pages().zoomFactor(), 1.0);
    Press(*preview, Bar::ZoomIn);
    EXPECT_FALSE(Enabled(*preview, Bar::ZoomIn));
    Press(*preview, Bar::ZoomOut);
    Press(*preview, Bar::ZoomOut);
    EXPECT_EQ(preview->Pages().zoomMode(), QPrintPreviewWidget::FitInView);

    Press(*preview, Bar::Close);
    // Lets the event loop run, so that a close completed there is over before the check.
    QTest::qWait(10);
    EXPECT_EQ(ActivePrintPreview(), nullptr);
    EXPECT_EQ(prints, 0);
}

TEST_F(PrintPreview, TheTwoPagesButtonFollowsTheWindowsLeave) {
    TPreviewRequest single = Request(4);
    TPreviewView* preview = ShowPrintPreview(single, Printer());
    EXPECT_FALSE(Enabled(*preview, Bar::Pages)) << "the window does not allow two pages side by side";
    // The text names what a press would switch to, not the present state, so it reads "&One Page"
    // once two pages are shown. The ampersand marks the shortcut letter.
    EXPECT_EQ(preview->Button(Bar::Pages)->text(), "&Two Page");

    TPreviewRequest two = Request(4);
    two.allowsTwoPages = true;
    // Shown while the first preview is still open; from here on the variable stands for the new
    // one.
    preview = ShowPrintPreview(two, Printer());
    ASSERT_TRUE(Enabled(*preview, Bar::Pages));
    Press(*preview, Bar::Pages);
    EXPECT_EQ(preview->Pages().viewMode(), QPrintPreviewWidget::FacingPagesView);
    EXPECT_EQ(preview->Button(Bar::Pages)->text(), "&One Page");
}

TEST_F(PrintPreview, TitlesAndColoursAreOfferedOnlyWhereTheWindowHasThem) {
    // This request sets neither callback, and a button without its callback stays grey.
    TPreviewView* preview = ShowPrintPreview(Request(1), Printer());
    EXPECT_FALSE(Enabled(*preview, Bar::Titles));
    EXPECT_FALSE(Enabled(*preview, Bar::Colours));

    bool blackAndWhite = false;
    int titleEdits = 0;
    TPreviewRequest request = Request(1);
    // Both callbacks refer to locals of this test, so they may run only while its body does.
    request.chooseColours = [&] { return ChoosePrintColours(blackAndWhite); };
    // True on the first call and false on the second, standing for OK and then Cancel in a titles
    // dialog.
    request.editTitles = [&] { return ++titleEdits == 1; };
    preview = ShowPrintPreview(request, Printer());
    ASSERT_TRUE(Enabled(*preview, Bar::Titles));
    ASSERT_TRUE(Enabled(*preview, Bar::Colours));

    // OK draws the pages again; Cancel leaves them.
    int before = paints;
    Press(*preview, Bar::Titles);
    // Only an increase is checked, as one redraw may run the paint callback more than once.
    EXPECT_GT(paints, before);
    before = paints;
    Press(*preview, Bar::Titles);
    EXPECT_EQ(paints, before);

    // Queued before the press, because the dialog opens and closes within it and the press returns
    // only afterwards.
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Item(Colours::Normal).GetCheck(), 1);
        d.UserClick(Colours::BlackAndWhite);
        d.UserOk();
    });
    before = paints;
    Press(*preview, Bar::Colours);
    EXPECT_TRUE(blackAndWhite);
    EXPECT_GT(paints, before);
    hosts.QueueScript([](TDialog& d) {
        // The dialog opens on the choice the last OK left. Normal is clicked before Cancel so that
        // there is a change to throw away.
        EXPECT_EQ(d.Item(Colours::BlackAndWhite).GetCheck(), 1);
        d.UserClick(Colours::Normal);
        d.UserCancel();
    });
    Press(*preview, Bar::Colours);
    EXPECT_TRUE(blackAndWhite) << "Cancel changes nothing";
}

TEST_F(PrintPreview, PrintClosesThePreviewAndRunsTheWindowsPrint) {
    TPreviewView* preview = ShowPrintPreview(Request(2), Printer());
    Press(*preview, Bar::Print);
    QTest::qWait(10);
    // The preview prints nothing itself: it calls the request's print callback, once, and goes
    // away.
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(ActivePrintPreview(), nullptr);
}

TEST_F(PrintPreview, ThePreviewEndsWithItsWindow) {
    // A window of its own, because this one has to be destroyed in the middle of the test and the
    // fixture's lives until the end.
    auto shown = std::make_unique<QWidget>();
    TPreviewRequest request = Request(1);
    request.view = shown.get();
    // Without this check the last one would also pass if no preview had ever opened.
    ASSERT_NE(ShowPrintPreview(request, Printer()), nullptr);
    shown.reset();
    QTest::qWait(10);
    EXPECT_EQ(ActivePrintPreview(), nullptr);
}

TEST_F(PrintPreview, APrinterThatCannotBeUsedSaysSo) {
    // A null printer stands for one that could not be set up: no preview is made, one message
    // appears and the paint callback is not run.
    EXPECT_EQ(ShowPrintPreview(Request(1), nullptr), nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Command failed."});
    EXPECT_EQ(paints, 0);
}

// A window that never prints a view, and a target with its page count.
struct TViewlessTarget : TPrintTarget {
    // Answers from a flag, so the same target can first lack a view and later have one.
    bool HasView() const override { return view; }
    void OnPrint(plat::PrintDevice&, plat::PrintInfo&) override {}
    bool view = false;
};

TEST_F(PrintPreview, PrintWindowOnATargetWithoutAViewDoesNothing) {
    TViewlessTarget target;
    PrintWindowCommand(&target, &window, [this] { ++prints; });
    EXPECT_EQ(ActivePrintPreview(), nullptr);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(CurrentPrintTarget(), &target) << "the target is current all the same";
    PrintWindowCommand(nullptr, &window, {});
    EXPECT_EQ(ActivePrintPreview(), nullptr);
    // A null target is accepted too, and clears the current target instead of leaving the last one
    // in place.
    EXPECT_EQ(CurrentPrintTarget(), nullptr);

    // With a view the preview opens, offering the target's colour choice.
    target.view = true;
    // Set before the command, as the bar's buttons are settled when the preview opens.
    target.SetOffersColourChoice(true);
    PrintWindowCommand(&target, &window, {});
    ASSERT_NE(ActivePrintPreview(), nullptr);
    EXPECT_TRUE(ActivePrintPreview()->Button(Bar::Colours)->isEnabled());
    EXPECT_FALSE(ActivePrintPreview()->Button(Bar::Titles)->isEnabled()) << "the target has no page titles";
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(Colours::BlackAndWhite);
        d.UserOk();
    });
    Press(*ActivePrintPreview(), Bar::Colours);
    // The dialog's choice ends up in the target itself, where its printing can read it.
    EXPECT_TRUE(target.BlackAndWhite());
}

}  // namespace
}  // namespace bw
