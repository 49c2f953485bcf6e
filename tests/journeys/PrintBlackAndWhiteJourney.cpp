// Black-and-white printing of the model windows: the preview's Colours button chooses
// "Print Using Black and White Only", and the page printed to PDF then has no coloured
// pixel where the same page printed in normal colours has many.
#include <QAbstractButton>
#include <QColor>
#include <QImage>

#include "resources/dialogs/DialogIds.h"
#include "tests/journeys/PrintSteps.h"
#include "tests/support/PdfProbe.h"

namespace bw::journey {
namespace {

namespace Bar = dlg::PreviewBar;

// Pixels of the page that are neither black, white nor a grey between them.
int ColouredPixels(const QImage& page) {
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            if (spread > 24) ++coloured;
        }
    return coloured;
}

class PrintBlackAndWhite : public PrintingJourney {
protected:
    // The active window's page through its preview, with the colour choice of the
    // Colours button; the page as drawn.
    QImage PrintPage(const std::string& name, bool blackAndWhite) {
        Menu({"File", "Print Window..."});
        if (!Preview()) {
            ADD_FAILURE() << "Print Window opens the preview";
            return {};
        }
        EXPECT_TRUE(BarEnabled(Bar::Colours));
        WhenOpens([this, blackAndWhite](QWidget& dialog) {
            Press(qobject_cast<QAbstractButton*>(
                Control(dialog, blackAndWhite ? dlg::PrintColours::BlackAndWhite : dlg::PrintColours::Normal)));
            Press(dialog, "OK");
        });
        PressBar(Bar::Colours);
        EXPECT_EQ(PendingWindows(), 0u) << "Colours opens the Print Colours Selection dialog";
        const std::string pdf = File(name);
        EXPECT_TRUE(PrintPreviewInto(pdf));
        return test::PdfPageImage(QString::fromStdString(pdf), 1);
    }
};

TEST_F(PrintBlackAndWhite, TheFrameLoadAndPlotPagesPrintWithoutColourWhenAskedTo) {
    Start(Sample("portal.bwd"));
    for (const char* window : {"1 Frame", "3 Load", "5 Plot"}) {
        SCOPED_TRACE(window);
        Menu({"Window", window});
        // The members' axes are drawn in their colour.
        Menu({"View", "Display", "Toggle local member axes display"});
        const std::string page = std::string(window).substr(2);
        const QImage coloured = PrintPage(page + "-coloured.pdf", false);
        Keep(coloured, "print-coloured-" + page);
        ASSERT_FALSE(coloured.isNull()) << "pdftoppm draws the page";
        EXPECT_GT(ColouredPixels(coloured), 0) << "in normal colours the page has colour";
        const QImage plain = PrintPage(page + "-plain.pdf", true);
        ASSERT_FALSE(plain.isNull());
        Keep(plain, "print-black-and-white-" + page);
        EXPECT_EQ(ColouredPixels(plain), 0);
        // The picture is still there: black ink on white.
        int black = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) black += qGray(plain.pixel(x, y)) < 80;
        EXPECT_GT(black, 100);
    }
}

}  // namespace
}  // namespace bw::journey
