// The report printing font: chosen in the Preferences dialog by its Select Printing Font
// button, shown there by face and size, kept when the dialog is cancelled and at the next
// start, and printed: the Report window's new text comes out of the printer in it.
#include <QAbstractButton>
#include <QFile>
#include <QFontDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "print/PrinterSettings.h"
#include "resources/dialogs/DialogIds.h"
#include "shell/ui/Application.h"
#include "tests/journeys/ReportSteps.h"
#include "tests/support/PdfProbe.h"

namespace bw::journey {
namespace {

namespace ids = dlg::Preferences;

using ReportFontJourney = ReportJourney;

// The height of the word's box in the printed file, in points; 0 when it is not there.
double WordHeight(const QString& pdf, const QString& text) {
    const std::optional<std::vector<test::PdfWord>> words = test::PdfWords(pdf);
    if (!words) return 0;
    for (const test::PdfWord& word : *words)
        if (word.text == text) return word.box.height();
    return 0;
}

TEST_F(ReportFontJourney, TheChosenPrintingFontIsKeptAndPrintsTheReport) {
    Start(Sample("portal.bwd"));
    const int before = App().PrinterSettings().font.pointSize;
    ASSERT_NE(before, 20);

    QString face, size;
    WhenOpens([&](QWidget& dialog) {
        EXPECT_EQ(qobject_cast<QLabel*>(Control(dialog, ids::PrintingSize))->text(), QString::number(before));
        // The font dialog opens over this one once this answer is done, so that the
        // journey can answer it too.
        QTimer::singleShot(0, &dialog, [&] {
            Press(qobject_cast<QAbstractButton*>(Control(dialog, ids::PrintingFont)));
            face = qobject_cast<QLabel*>(Control(dialog, ids::PrintingFace))->text();
            size = qobject_cast<QLabel*>(Control(dialog, ids::PrintingSize))->text();
            Press(dialog, "Cancel");
        });
    });
    bool chosen = false;
    WhenOpens([&](QWidget& dialog) {
        ASSERT_NE(qobject_cast<QFontDialog*>(&dialog), nullptr) << "the font dialog opens";
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
            if (field->isVisible() && qobject_cast<const QIntValidator*>(field->validator())) {
                Fill(*field, QStringLiteral("20"));
                chosen = true;
            }
        Press(dialog, "OK");
    });
    Menu({"View", "Preferences..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    ASSERT_TRUE(chosen) << "the font dialog has a size field";
    EXPECT_EQ(size, "20") << "the dialog shows the size chosen";
    EXPECT_FALSE(face.isEmpty());
    EXPECT_EQ(App().PrinterSettings().font.pointSize, 20) << "Cancel keeps the font chosen";
    EXPECT_EQ(App().PrinterSettings().font.logFont.FaceName(), face.toStdString());

    // What is written into the report now prints in it: a 20-point word stands about
    // twice as high as one of the report's 10 points.
    ShowReport();
    Type("Braced");
    const QString pdf = QString::fromStdString(File("report.pdf"));
    PrintToFileWhenAsked(pdf.toStdString());
    Menu({"File", "Print..."});
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(pdf); }));
    const double height = WordHeight(pdf, "Braced");
    EXPECT_GT(height, 20) << "the word printed " << height << " points high";
    EXPECT_LT(height, 28);

    WhenOpens([this](QWidget& dialog) { Press(dialog, "No"); });  // the typed report is not saved
    Quit();
    Start(Sample("portal.bwd"));
    EXPECT_EQ(App().PrinterSettings().font.pointSize, 20) << "the font is kept for the next start";
}

}  // namespace
}  // namespace bw::journey
