// Printing as File > Page Setup set it up: A4 turned to landscape with margins of 20 mm
// prints the Frame window and the Joints sheet on landscape pages, every text inside the
// margins, as many copies as the Print dialog asks for.
#include <QFile>

#include "tests/journeys/PrintSteps.h"
#include "tests/support/PdfProbe.h"

namespace bw::journey {
namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kMarginMm = 20;

class PrintAsSetUp : public PrintingJourney {
protected:
    // Prints the active window by File > Print... into `name` with two copies; the file.
    QString PrintTwoCopies(const std::string& name) {
        const std::string pdf = File(name);
        PrintToFileWhenAsked(pdf, 2);
        Menu({"File", "Print..."});
        EXPECT_TRUE(WaitUntil([&] { return QFile::exists(QString::fromStdString(pdf)); }));
        return QString::fromStdString(pdf);
    }

    // Every page is A4 on its side and every word lies inside the margins; the answer is
    // the number of pages.
    static int ExpectLandscapeWithinMargins(const QString& pdf) {
        const std::optional<std::vector<QSizeF>> sizes = test::PdfPageSizes(pdf);
        const std::optional<std::vector<test::PdfWord>> words = test::PdfWords(pdf);
        if (!sizes || !words) {
            ADD_FAILURE() << "poppler cannot read " << pdf.toStdString();
            return 0;
        }
        for (const QSizeF& size : *sizes) {
            EXPECT_NEAR(size.width(), 842, 1);
            EXPECT_NEAR(size.height(), 595, 1);
        }
        EXPECT_FALSE(words->empty());
        const double margin = kMarginMm * kPointsPerMm - 0.5;
        for (const test::PdfWord& word : *words) {
            const QSizeF page = (*sizes)[std::size_t(word.page - 1)];
            const QRectF inside(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin);
            EXPECT_TRUE(inside.contains(word.box))
                << word.text.toStdString() << " on page " << word.page << " at " << word.box.x() << ", "
                << word.box.y() << " to " << word.box.right() << ", " << word.box.bottom();
        }
        return int(sizes->size());
    }
};

TEST_F(PrintAsSetUp, TheFrameWindowAndTheJointsSheetPrintLandscapeTwiceWithinTheMargins) {
    Start(Sample("building.bwd"));
    SetUpLandscapeWithMargins(kMarginMm);

    Menu({"Window", "1 Frame"});
    const QString frame = PrintTwoCopies("frame.pdf");
    EXPECT_EQ(ExpectLandscapeWithinMargins(frame), 2) << "one page, twice";

    Menu({"Window", "2 Data"});
    const QString joints = PrintTwoCopies("joints.pdf");
    const int pages = ExpectLandscapeWithinMargins(joints);
    ASSERT_EQ(pages % 2, 0) << pages;
    ASSERT_GE(pages, 2);
    // The copies are collated: the second starts again from the first page.
    const std::optional<QString> first = test::PdfText(joints, 1, 1);
    const std::optional<QString> again = test::PdfText(joints, pages / 2 + 1, pages / 2 + 1);
    ASSERT_TRUE(first && again);
    EXPECT_TRUE(first->contains("Joints")) << first->toStdString();
    EXPECT_EQ(*first, *again);
}

}  // namespace
}  // namespace bw::journey
