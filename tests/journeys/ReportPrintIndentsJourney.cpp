// A paragraph indented in the Report window by Edit > Paragraph prints indented by as
// much as it was given: its first line starts its left plus first-line indent to the
// right of a paragraph without one, on paper as on the screen; and the report's text
// prints below the page titles, clear of them.
#include <QFile>
#include <QLineEdit>
#include <optional>

#include "resources/dialogs/DialogIds.h"
#include "tests/journeys/ReportSteps.h"
#include "tests/support/PdfProbe.h"

namespace bw::journey {
namespace {

using ReportPrintIndentsJourney = ReportJourney;

// The box of the word in the printed file, in points; nothing when it is not there.
std::optional<QRectF> WordBox(const std::vector<test::PdfWord>& words, const QString& text) {
    for (const test::PdfWord& word : words)
        if (word.text == text) return word.box;
    return std::nullopt;
}

TEST_F(ReportPrintIndentsJourney, AnIndentedParagraphPrintsIndentedBelowThePageTitles) {
    Start();
    ShowReport();
    Type("Flush");
    Key(Qt::Key_Return);
    Type("Indented");
    // An inch of left indent and half an inch more on the first line: 1.5 in, 108 points
    // (a report in centimetres keeps an inch as 2.54 cm, within a point of it).
    WhenOpens([this](QWidget& d) {
        auto* left = qobject_cast<QLineEdit*>(Control(d, dlg::Paragraph::Left));
        auto* first = qobject_cast<QLineEdit*>(Control(d, dlg::Paragraph::FirstLine));
        ASSERT_NE(left, nullptr);
        ASSERT_NE(first, nullptr);
        Fill(*left, "1 in");
        Fill(*first, "0.5 in");
        Press(d, "OK");
    });
    Menu({"Edit", "Paragraph..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();

    const QString pdf = QString::fromStdString(File("indents.pdf"));
    PrintToFileWhenAsked(pdf.toStdString());
    Menu({"File", "Print..."});
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(pdf) && QFile(pdf).size() > 0; }));
    Settle(200);
    const std::optional<std::vector<test::PdfWord>> words = test::PdfWords(pdf);
    ASSERT_TRUE(words.has_value()) << "pdftotext reads the printed file";
    const std::optional<QRectF> flush = WordBox(*words, "Flush"), indented = WordBox(*words, "Indented");
    ASSERT_TRUE(flush && indented) << "both paragraphs are printed";
    const double indent = indented->left() - flush->left();
    EXPECT_NEAR(indent, 108.0, 1.0) << "the indented paragraph starts " << indent << " points right of the flush one";
    for (const test::PdfWord& word : *words)
        if (word.text != "Flush" && word.text != "Indented")
            EXPECT_FALSE(word.box.intersects(*flush) || word.box.intersects(*indented))
                << "the title word " << word.text.toStdString() << " is printed over the report's text";

    WhenOpens([this](QWidget& dialog) { Press(dialog, "No"); });  // the typed report is not saved
    Quit();
}

}  // namespace
}  // namespace bw::journey
