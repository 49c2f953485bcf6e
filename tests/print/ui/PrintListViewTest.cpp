// The listing window's print hooks: a listing laid out when the job begins and printed
// page by page with its titles, read back from a PDF.
#include <gtest/gtest.h>

#include <QPrinter>

#include "platform/qt/QtPrinting.h"
#include "print/PrinterSettings.h"
#include "print/ui/PrintListView.h"
#include "tests/support/PdfProbe.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Writes numbered joints until the listing has `pages` pages.
class JointListing : public TListingContent {
public:
    JointListing(const TPrinterSettings& settings, int pages) : writer_(*this, settings.font), pages_(pages) {}
    TListingWriter& Writer() override { return writer_; }
    void PrintPage(QPainter& painter, int page) override { writer_.PrintPage(painter, page); }
    // The loop stops once the writer counts the wanted number of pages, so a test asks for pages
    // and needs no knowledge of how many lines fit on one. The closing lines are short enough in
    // number to stay on that last page and give the tests a text to find there.
    void Compose(TListingWriter& w) override {
        int joint = 0;
        while (w.PageCount() < pages_) w.WriteLine("Joint " + std::to_string(++joint));
        // Two more lines on the last page.
        w.WriteLine("Joint " + std::to_string(++joint));
        w.WriteLine("End of joints");
    }

protected:
    TRecordedListingWriter writer_;
    int pages_;
};

// Bases are built in the order written and before the members, so AppFirst has done its work by
// the time the QPrinter member is created.
class PrintListViewTest : public test::AppFirst, public ::testing::Test {
protected:
    PrintListViewTest() {
        ResetPrintTitleSettings();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        printer.setResolution(300);
    }
    ~PrintListViewTest() override {
        ResetPrintTitleSettings();
    }
    // Runs the job in the order a print command does: the view prepares first and may refuse,
    // which counts as 0 pages, then the pages are printed and their number returned.
    int Print() {
        plat::PrintInfo info;
        if (!view.OnPreparePrinting(info)) return 0;
        // Set after the preparation so that it overrides any last page found there: the end must
        // come from the listing, which is laid out only when the job begins.
        info.dialog.maxPage = plat::kUnknownLastPage;
        return plat::qt::PrintPages(view, printer, info);
    }
    test::AppFirst appFirst;
    test::HeadlessPlatform platform;
    test::TempDir dir;
    std::string path = dir.File("listing.pdf");
    QPrinter printer{QPrinter::HighResolution};
    TPrinterSettings settings;
    // Holds a pointer to settings, which is declared before it and therefore outlives it.
    TPrintListViewBase view{&settings};
};

TEST_F(PrintListViewTest, AThreePageListingPrintsThreePagesWithTheChosenTitles) {
    PrintTitleSettings().ItemAt(TPrintTitles::kTitle).SetText("Portal frame listing");
    // Choice 2 names the total, so page 1 can be right only if the whole listing is laid out
    // before anything is printed.
    PrintTitleSettings().ItemAt(TPrintTitles::kPageNumber).selected = 2;
    int previews = 0;
    // Only counts the calls; the test prints by itself afterwards. It must be set before
    // PrintContent, which calls it.
    view.openPreview = [&previews] { ++previews; };
    view.PrintContent(std::make_unique<JointListing>(settings, 3));
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(Print(), 3);
    EXPECT_EQ(view.GetPageCount(), 3);

    ASSERT_EQ(test::PdfPageCount(QString::fromStdString(path)), 3) << "pdfinfo (poppler-utils) could not read the file";
    for (int page = 1; page <= 3; ++page) {
        // First and last page are the same, so the text is that of one page. A failed read becomes
        // an empty string and fails the checks below.
        const QString text = test::PdfText(QString::fromStdString(path), page, page).value_or(QString());
        EXPECT_TRUE(text.contains("Portal frame listing")) << page;
        EXPECT_TRUE(text.contains(QString("Page %1 of 3").arg(page))) << text.toStdString();
        // The character after the 1 matters: a bare "Joint 1" would also be found in "Joint 10".
        EXPECT_EQ(text.contains("Joint 1\n") || text.contains("Joint 1 "), page == 1);
        EXPECT_EQ(text.contains("End of joints"), page == 3);
    }
    EXPECT_TRUE(platform.ShownTexts().empty());
}

TEST_F(PrintListViewTest, AListingWhosePagesCannotAllBeKeptSaysSoAndPrintsOnlyThose) {
    struct Limited : JointListing {
        struct TwoPages : TRecordedListingWriter {
            using TRecordedListingWriter::TRecordedListingWriter;
            // Refuses the third page, as a writer out of memory would, while Compose still asks
            // for four.
            bool AddPage() override { return RecordedPages() < 2 && TRecordedListingWriter::AddPage(); }
        } limited;
        Limited(const TPrinterSettings& s) : JointListing(s, 4), limited(*this, s.font) {}
        // Writer and PrintPage must be overridden together: the pages have to be printed from the
        // writer that recorded them, not from the base's writer_.
        TListingWriter& Writer() override { return limited; }
        void PrintPage(QPainter& painter, int page) override { limited.PrintPage(painter, page); }
    };
    view.PrintContent(std::make_unique<Limited>(settings));
    EXPECT_EQ(Print(), 2);
    EXPECT_EQ(platform.ShownTexts(),
              (std::vector<std::string>{"There is not enough memory for the whole listing: it ends after page 2."}));
    EXPECT_EQ(test::PdfPageCount(QString::fromStdString(path)), 2);
}

}  // namespace
}  // namespace bw
