// The print layer on Qt: a window's print hooks run page by page onto a PDF printer, the
// page coordinates that the page context sets up there, and the page-setup dialog's
// round trip through the application's printer.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <string>
#include <vector>

#include "platform/qt/QtPrinting.h"
#include "print/PrintPage.h"
#include "print/PrinterSettings.h"
#include "tests/support/PdfProbe.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// The pixel values expected in the margin test rest on the 300 dpi and the A4 sheet set here.
// marginMm applies to all four sides and varies the printable area.
void UsePdf(QPrinter& printer, const std::string& path, double marginMm) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
}

// Prints "Page n of N" at the top left of the margins of each of its pages, and keeps
// what the hooks saw.
class NumberedPages : public TPrintTarget {
public:
    explicit NumberedPages(const TPrinterSettings* settings, int pages) : TPrintTarget(settings) {
        SetPageCount(pages);
    }
    void OnBeginPrinting(plat::PrintDevice&, plat::PrintInfo&) override { calls.push_back("begin"); }
    void OnPrint(plat::PrintDevice& device, plat::PrintInfo& info) override {
        TPrintPage page(&info, &device, GetPrinterSettings());
        const TIntRect margins = page.SetDrawRectToMargins();
        marginRects.push_back(margins);
        QPainter& painter = plat::qt::AsQtDevice(device)->Painter();
        // Where the margins' corner lands, counted from the sheet's corner.
        const QPointF onPage = painter.worldTransform().map(QPointF(margins.left, margins.top));
        // The painter counts from the corner of the printable area, so the printer's offset is
        // added to count from the sheet. With an offset of 295 pixels the mapped corner has to be
        // at -145 to land at 150 on the sheet.
        const plat::PrinterMetrics m = device.Metrics();
        sheetCorners.push_back(QPointF(onPage.x() + m.offsetX, onPage.y() + m.offsetY).toPoint());
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(60);
        painter.setFont(font);
        // drawText takes the baseline of the text. Placing it one font height, 60, below the top
        // margin keeps the letters inside the margins.
        painter.drawText(margins.left, margins.top + 60,
                         QStringLiteral("Page %1 of %2").arg(page.GetCurrentPage()).arg(GetPageCount()));
        calls.push_back("print " + std::to_string(page.GetCurrentPage()));
    }
    void OnEndPrinting(plat::PrintDevice&, plat::PrintInfo&) override { calls.push_back("end"); }

    std::vector<std::string> calls;
    std::vector<TIntRect> marginRects;
    std::vector<QPoint> sheetCorners;
};

// AppFirst is a base, so it is constructed before the members here and before the printers that
// the test bodies create.
class QtPrinting : public ::testing::Test, public test::AppFirst {
protected:
    test::TempDir dir;
    TPrinterSettings settings = DefaultPrinterSettings(true);
};

TEST_F(QtPrinting, AThreePageTargetPrintsThreePagesToPdf) {
    const std::string path = dir.File("three.pdf");
    QPrinter printer(QPrinter::HighResolution);
    UsePdf(printer, path, 10);
    NumberedPages target(&settings, 3);
    // The job returns the number of pages printed. The begin and end hooks run once around the
    // whole job, not once per page.
    EXPECT_EQ(plat::qt::RunPrintJob(target, printer, nullptr, false), 3);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"begin", "print 1", "print 2", "print 3", "end"}));

    const std::optional<int> pages = test::PdfPageCount(QString::fromStdString(path));
    ASSERT_TRUE(pages) << "pdfinfo (poppler-utils) could not read the file";
    EXPECT_EQ(*pages, 3);
    // Only page 2 is extracted. Finding its own text there and not that of page 1 shows that a new
    // sheet was started between the two prints.
    const std::optional<QString> second = test::PdfText(QString::fromStdString(path), 2, 2);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->contains(QStringLiteral("Page 2 of 3"))) << second->toStdString();
    EXPECT_FALSE(second->contains(QStringLiteral("Page 1 of 3")));
}

TEST_F(QtPrinting, TheMarginsStartHalfAnInchFromTheSheetsCornerWhateverThePrintableOffset) {
    // The offsets run from none to more than the half-inch margin: 6.35 mm is 75 pixels and 25 mm
    // about 295. In the last case the margins' corner lies outside the printable area, yet both
    // results must stay the same.
    for (const double marginMm : {0.0, 6.35, 25.0}) {
        QPrinter printer(QPrinter::HighResolution);
        UsePdf(printer, dir.File("margins.pdf"), marginMm);
        ASSERT_EQ(printer.resolution(), 300);
        NumberedPages target(&settings, 1);
        ASSERT_EQ(plat::qt::RunPrintJob(target, printer, nullptr, false), 1);
        // The bottom edge expected below follows from the sheet as well: A4's 297 mm are 3508
        // pixels at 300 dpi, and 3508 less 150 is 3358.
        ASSERT_EQ(target.marginRects.size(), 1u);
        // 720 twips at 300 dpi; A4's 11904 twips wide less the right margin.
        EXPECT_EQ(target.marginRects[0], (TIntRect{150, 150, 2330, 3358})) << marginMm << " mm";
        EXPECT_EQ(target.sheetCorners[0], QPoint(150, 150)) << marginMm << " mm";
    }
}

TEST_F(QtPrinting, TheJobPrintsTheChosenRangeAndStopsWhenAHookSaysSo) {
    // Starts at page 2 of 6 and clears continuePrinting while page 4 is being prepared. The job
    // then ends without calling OnPrint for page 4, but still calls OnEndPrinting.
    class StopsAfterTwo : public NumberedPages {
    public:
        using NumberedPages::NumberedPages;
        bool OnPreparePrinting(plat::PrintInfo& info) override {
            const bool ok = TPrintTarget::OnPreparePrinting(info);
            // Set after the base call, so that nothing the base writes into the range can replace
            // it.
            info.dialog.fromPage = 2;
            return ok;
        }
        void OnPrepareDC(plat::PrintDevice& device, plat::PrintInfo* info) override {
            TPrintTarget::OnPrepareDC(device, info);
            if (info && info->currentPage > 3) info->continuePrinting = false;
        }
    };
    const std::string path = dir.File("range.pdf");
    QPrinter printer(QPrinter::HighResolution);
    UsePdf(printer, path, 10);
    StopsAfterTwo target(&settings, 6);
    EXPECT_EQ(plat::qt::RunPrintJob(target, printer, nullptr, false), 2);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"begin", "print 2", "print 3", "end"}));
    // The file's page count also shows that preparing page 4 left no blank sheet behind.
    EXPECT_EQ(test::PdfPageCount(QString::fromStdString(path)), 2);
}

TEST_F(QtPrinting, APdfFileGetsEveryCopyCollatedOrPageByPage) {
    struct Case {
        bool collate;
        std::vector<std::string> calls;
    };
    // Two copies of pages 2 and 3 make four sheets either way. Collated copies repeat the whole
    // range, the others repeat each page before going on.
    const Case cases[] = {
        {true, {"begin", "print 2", "print 3", "print 2", "print 3", "end"}},
        {false, {"begin", "print 2", "print 2", "print 3", "print 3", "end"}},
    };
    for (const Case& c : cases) {
        const std::string path = dir.File("copies.pdf");
        QPrinter printer(QPrinter::HighResolution);
        UsePdf(printer, path, 10);
        printer.setCopyCount(2);
        printer.setCollateCopies(c.collate);
        ASSERT_FALSE(printer.supportsMultipleCopies()) << "a PDF file cannot make copies itself";
        NumberedPages target(&settings, 3);
        // PrintPages takes a record that is already prepared. Preparing it here lets the test
        // narrow the range to start at page 2 without overriding a hook.
        plat::PrintInfo info;
        ASSERT_TRUE(target.OnPreparePrinting(info));
        info.dialog.fromPage = 2;
        // The returned count includes the copies: 2 pages times 2 copies.
        EXPECT_EQ(plat::qt::PrintPages(target, printer, info), 4) << c.collate;
        EXPECT_EQ(target.calls, c.calls) << c.collate;
        EXPECT_EQ(test::PdfPageCount(QString::fromStdString(path)), 4);
        // Both orders end with page 3, so one check of the fourth sheet serves both cases.
        const std::optional<QString> last = test::PdfText(QString::fromStdString(path), 4, 4);
        ASSERT_TRUE(last);
        EXPECT_TRUE(last->contains(QStringLiteral("Page 3 of 3"))) << last->toStdString();
    }
}

TEST_F(QtPrinting, APreviewShowsOneCopy) {
    QPrinter printer(QPrinter::HighResolution);
    UsePdf(printer, dir.File("preview.pdf"), 10);
    printer.setCopyCount(3);
    NumberedPages target(&settings, 2);
    plat::PrintInfo info;
    // The preview flag makes the copy count of 3 irrelevant: 2 pages are run, not 6. The last page
    // is set by hand because OnPreparePrinting is not called here.
    info.preview = true;
    info.dialog.maxPage = 2;
    EXPECT_EQ(plat::qt::PrintPages(target, printer, info), 2);
}

TEST_F(QtPrinting, HooksThatNeverSetAPageCountPrintOnePage) {
    // Overrides OnPrint alone, so no hook ever gives a page count. The job must then stop after
    // one page instead of running on.
    class Unsized : public plat::PrintHooks {
    public:
        void OnPrint(plat::PrintDevice&, plat::PrintInfo&) override { ++pages; }
        int pages = 0;
    };
    QPrinter printer(QPrinter::HighResolution);
    UsePdf(printer, dir.File("unsized.pdf"), 10);
    Unsized hooks;
    EXPECT_EQ(plat::qt::RunPrintJob(hooks, printer, nullptr, false), 1);
    EXPECT_EQ(hooks.pages, 1);
}

TEST_F(QtPrinting, ThePageFrameIsDottedInThePensColourThroughTheMappingAndLeavesThePen) {
    QPrinter printer(QPrinter::HighResolution);
    // The printer is here only because the device needs one. The painter draws on the image below,
    // whose pixels can be read back.
    UsePdf(printer, dir.File("unused.pdf"), 10);
    QImage sheet(200, 200, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    const QPen pen(Qt::red, 3, Qt::SolidLine);
    painter.setPen(pen);
    plat::qt::QtPrintDevice device(painter, printer);
    // A logical coordinate is halved and then moved by 10, so the corner (200, 100) lands at 200 /
    // 2 + 10 = 110 and 100 / 2 + 10 = 60.
    plat::PrintMapping halfSize;
    halfSize.windowExt = {2, 2};
    halfSize.viewportExt = {1, 1};
    halfSize.viewportOrg = {10, 10};
    device.SetMapping(halfSize);
    device.DrawDottedFrame({0, 0, 200, 100});
    EXPECT_EQ(painter.pen(), pen);
    painter.end();

    // The frame runs from (10, 10) to (110, 60) in pixels, broken into dots.
    int red = 0, white = 0;
    // The top edge covers 101 pixels. Asking for more than 20 of each colour proves that the line
    // is broken without fixing the length of the dots.
    for (int x = 10; x <= 110; ++x) (sheet.pixelColor(x, 10) == Qt::red ? red : white)++;
    EXPECT_GT(red, 20);
    EXPECT_GT(white, 20);
    int redOnRightEdge = 0;
    for (int y = 10; y <= 60; ++y) redOnRightEdge += sheet.pixelColor(110, y) == Qt::red;
    EXPECT_GT(redOnRightEdge, 10);
    // One point right of the frame and one below it: nothing may be drawn outside.
    EXPECT_EQ(sheet.pixelColor(150, 35), QColor(Qt::white));
    EXPECT_EQ(sheet.pixelColor(60, 80), QColor(Qt::white));
}

TEST_F(QtPrinting, PageSetupReadsWhatTheDialogConfirmedAndCancelLeavesThePrinter) {
    plat::qt::QtPageSetup setup;
    setup.Printer().setOutputFormat(QPrinter::PdfFormat);
    setup.Printer().setPageSize(QPageSize(QPageSize::A4));
    // The runner stands in for the modal dialog. It gets the printer to change, and its result
    // tells whether the user confirmed.
    setup.SetDialogRunner([](QPrinter& printer, QWidget*) {
        // What a user does in the dialog: landscape, 20 mm margins all round.
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        return true;
    });
    plat::PageSetupRecord record;
    // With metric set, lengths are in hundredths of a millimetre: 1270 is 12.7 mm, and the 20 mm
    // chosen above come back as 2000. Landscape gives an orientation value of 2 and swaps the
    // paper's width and height.
    record.metric = true;
    record.margins = {1270, 1270, 1270, 1270};
    record.paperSize = {21000, 29700};
    ASSERT_TRUE(setup.Run(record));
    EXPECT_EQ(record.margins, (plat::PrintRect{2000, 2000, 2000, 2000}));
    EXPECT_EQ(record.orientation.value, 2);
    EXPECT_EQ(record.paperSize, (plat::PrintPoint{29700, 21000}));
    // The dialog worked on a copy: the printer changes only when the record is selected.
    EXPECT_EQ(setup.Printer().pageLayout().orientation(), QPageLayout::Portrait);
    setup.SelectPrinter(record);
    EXPECT_EQ(setup.Printer().pageLayout().orientation(), QPageLayout::Landscape);

    // Letter by its printer code, in inches.
    plat::PageSetupRecord letter;
    letter.metric = false;
    letter.paperType = {true, 1};
    letter.orientation = {true, 1};
    setup.SelectPrinter(letter);
    EXPECT_EQ(setup.Printer().pageLayout().pageSize().id(), QPageSize::Letter);

    setup.SetDialogRunner([](QPrinter& printer, QWidget*) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return false;
    });
    // The printer is portrait at this point because the letter record selected orientation 1. The
    // cancelled runner turns its own printer to landscape, and that must not reach this one.
    plat::PageSetupRecord cancelled = record;
    EXPECT_FALSE(setup.Run(cancelled));
    EXPECT_EQ(setup.Printer().pageLayout().orientation(), QPageLayout::Portrait);
}

}  // namespace
}  // namespace bw
