// Printing as a user does it: File > Print Window... on the Frame window, the Plot window
// and a Data sheet opens the preview over the windows; its buttons page and zoom through
// the pages and close it; its Print button asks the Print dialog, which prints into a PDF
// file whose pages and texts are read back; Titles puts a title on the Frame window's
// page; the calculation sheet prints by Ctrl+P.
#include <QDir>
#include <QPrintPreviewWidget>
#include <QPushButton>

#include "resources/dialogs/DialogIds.h"
#include "tests/journeys/PrintSteps.h"
#include "tests/support/PdfProbe.h"

namespace bw::journey {
namespace {

namespace Bar = dlg::PreviewBar;

using PrintJourney = PrintingJourney;

TEST_F(PrintJourney, TheFrameWindowPreviewsAndPrintsItsPicture) {
    Start(Sample("portal.bwd"));
    Menu({"Window", "1 Frame"});
    Menu({"File", "Print Window..."});
    TPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr) << "Print Window opens the preview";
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->Pages().pageCount(), 1);
    EXPECT_FALSE(BarEnabled(Bar::NextPage));
    EXPECT_FALSE(BarEnabled(Bar::Pages)) << "the Frame window prints one page, never two side by side";
    EXPECT_TRUE(BarEnabled(Bar::Colours)) << "the Frame window's page may print black and white";
    Shot(*preview, "print-preview-frame");

    PressBar(Bar::ZoomIn);
    EXPECT_TRUE(BarEnabled(Bar::ZoomOut));
    EXPECT_DOUBLE_EQ(preview->Pages().zoomFactor(), 1.0);
    PressBar(Bar::ZoomOut);
    EXPECT_FALSE(BarEnabled(Bar::ZoomOut));

    ASSERT_TRUE(BarEnabled(Bar::Titles));
    WhenOpens([this](QWidget& dialog) {
        SetCheck(dialog, dlg::PrintTitles::TitleOn, true);
        Fill(*Control(dialog, dlg::PrintTitles::Title), "Portal frame elevation");
        Press(dialog, "OK");
    });
    PressBar(Bar::Titles);
    EXPECT_EQ(PendingWindows(), 0u) << "Titles opens the Printing Titles dialog";
    Shot(*preview, "print-preview-frame-titled");

    const std::string pdf = File("frame.pdf");
    ASSERT_TRUE(PrintPreviewInto(pdf));
    EXPECT_EQ(ActivePrintPreview(), nullptr) << "Print closes the preview";
    EXPECT_EQ(test::PdfPageCount(QString::fromStdString(pdf)), 1);
    const std::optional<QString> text = test::PdfText(QString::fromStdString(pdf));
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains("Portal frame elevation")) << text->toStdString();
}

TEST_F(PrintJourney, ADataSheetPagesThroughItsPreviewAndPrintsEveryPage) {
    Start(Sample("building.bwd"));
    Menu({"Window", "2 Data"});
    Menu({"File", "Print Window..."});
    TPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    const int pages = preview->Pages().pageCount();
    ASSERT_GE(pages, 1);
    // The sheet's pages carry the titles the user chooses, with the model's file name.
    ASSERT_TRUE(BarEnabled(Bar::Titles));
    WhenOpens([this](QWidget& dialog) {
        SetCheck(dialog, dlg::PrintTitles::TitleOn, true);
        Fill(*Control(dialog, dlg::PrintTitles::Title), "Braced building joints");
        SetCheck(dialog, dlg::PrintTitles::FileNameOn, true);
        Press(dialog, "OK");
    });
    PressBar(Bar::Titles);
    EXPECT_EQ(PendingWindows(), 0u);
    Shot(*preview, "print-preview-data-sheet");
    if (pages > 1) {
        EXPECT_TRUE(BarEnabled(Bar::NextPage));
        PressBar(Bar::NextPage);
        EXPECT_EQ(preview->BarState().currentPage, 2);
        EXPECT_TRUE(BarEnabled(Bar::PrevPage));
    }
    const std::string pdf = File("joints.pdf");
    ASSERT_TRUE(PrintPreviewInto(pdf));
    EXPECT_EQ(test::PdfPageCount(QString::fromStdString(pdf)), pages) << "the preview showed the printed pages";
    const std::optional<QString> text = test::PdfText(QString::fromStdString(pdf), 1, 1);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains("Joints")) << text->toStdString();
    EXPECT_TRUE(text->contains("Braced building joints")) << text->toStdString();
    EXPECT_TRUE(text->contains("building.bwd")) << text->toStdString();
}

TEST_F(PrintJourney, ThePlotWindowPreviewsAndClosesBackToTheWindow) {
    Start(Sample("portal.bwd"));
    Menu({"Window", "5 Plot"});
    Menu({"File", "Print Window..."});
    TPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    PressBar(Bar::Close);
    EXPECT_TRUE(WaitUntil([] { return ActivePrintPreview() == nullptr; }));
}

TEST_F(PrintJourney, TheCalculationSheetPrintsByCtrlP) {
    Start(Sample("portal.bwd"));
    Menu({"Window", "6 CalcSheet"});
    Type("a = 2*3");
    Key(Qt::Key_Return);
    const std::string pdf = File("calc.pdf");
    PrintToFileWhenAsked(pdf);
    Key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(QString::fromStdString(pdf)); }));
    EXPECT_EQ(test::PdfPageCount(QString::fromStdString(pdf)), 1);
    const std::optional<QString> text = test::PdfText(QString::fromStdString(pdf));
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains("2*3")) << text->toStdString();
}

}  // namespace
}  // namespace bw::journey
