// Where the memory of a long report goes: the live heap (glibc's count of the bytes in
// use, which unlike the resident size falls when a block is freed) after each stage of
// the Report window's open of N one-letter paragraphs (the benchmark's report), against
// Qt's own floor: the same paragraphs typed into a QTextDocument by a cursor, one block
// and one letter each in one shared format, with nothing of the program's between.
//
//   report_memory program|qt <paragraphs> [half-points [text]]    (offscreen; one line a stage)
//
// A text gives every paragraph that text in place of the one letter: a report's own lines
// are tens of characters, where the per-paragraph cost weighs far less against the text.
//
// One of the two a run, so that neither finds the other's font caches made.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>

#include "report/rtf/RtfReader.h"
#include "report/ui/RichTextDocument.h"
#include "tests/support/LongReport.h"

namespace {

double LiveHeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

class TStages {
public:
    explicit TStages(int paragraphs) : paragraphs_(paragraphs), base_(LiveHeapBytes()) {}
    void Print(const char* stage, double bytes) const {
        std::printf("%-58s %9.1f MB %7.0f B/paragraph\n", stage, bytes / 1e6, bytes / paragraphs_);
    }
    void Now(const char* stage) const { Print(stage, LiveHeapBytes() - base_); }
    double Base() const { return base_; }

private:
    double paragraphs_;
    double base_;
};

// The document laid out at the width of a text edit of the Report window's size.
void LayOut(QTextEdit& edit) {
    edit.resize(1000, 700);
    edit.document()->setTextWidth(edit.viewport()->width());
    edit.document()->documentLayout()->documentSize();
}

void ProgramOpen(int paragraphs, int halfPoints, const std::string& paragraphText) {
    TStages stages(paragraphs);
    std::string rtf = bw::test::LongReportRtf(paragraphs, halfPoints, paragraphText);
    stages.Now("the file's bytes");
    bw::TRichText text;
    if (bw::ReadRtf(rtf, text) != 0) {
        std::printf("the report was not read\n");
        return;
    }
    stages.Now("+ the reader's paragraphs (TRichText)");
    QTextEdit edit;
    edit.document()->setTextWidth(1000);
    double peak = 0;
    {
        bw::TRichTextFill fill(*edit.document(), std::move(text));
        while (fill.Step()) {
            fill.LaidOutHeight();
            peak = std::max(peak, LiveHeapBytes() - stages.Base());
        }
        stages.Print("peak while the fill goes on (laid out after each step)", peak);
        stages.Now("+ the filled, laid-out document, the fill still held");
    }
    stages.Now("the fill gone (its emptied paragraph list freed)");
    rtf = std::string();
    LayOut(edit);
    stages.Now("the file's bytes freed: the document alone");
    std::printf("formats the document keeps: %lld\n", static_cast<long long>(edit.document()->allFormats().size()));
}

// The paragraphs typed into the document as plainly as Qt allows.
void TypeIn(QTextDocument& document, int paragraphs, int halfPoints, const QString& paragraphText) {
    document.setUndoRedoEnabled(false);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("DejaVu Sans")});
    format.setFontPointSize(halfPoints / 2.0);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (int i = 0; i < paragraphs; ++i) {
        if (i > 0) cursor.insertBlock(QTextBlockFormat(), format);
        cursor.insertText(i % 1000 == 0 ? QString::number(i) : paragraphText, format);
    }
    cursor.endEditBlock();
}

void QtFloor(int paragraphs, int halfPoints, const std::string& paragraphText) {
    const QString text = QString::fromStdString(paragraphText);
    {
        TStages stages(paragraphs);
        QTextDocument bare;
        TypeIn(bare, paragraphs, halfPoints, text);
        stages.Now("Qt: typed into a document of no layout (the text alone)");
    }
    TStages stages(paragraphs);
    QTextEdit edit;
    QTextDocument& document = *edit.document();
    document.setTextWidth(1000);
    TypeIn(document, paragraphs, halfPoints, text);
    stages.Now("Qt: typed into a text edit's document");
    LayOut(edit);
    stages.Now("Qt: typed into a text edit's document and laid out");
    std::printf("formats the document keeps: %lld\n", static_cast<long long>(document.allFormats().size()));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    const int paragraphs = argc > 2 ? std::atoi(argv[2]) : 400000;
    const int halfPoints = argc > 3 ? std::atoi(argv[3]) : 24;
    const std::string paragraphText = argc > 4 ? argv[4] : "a";
    if ((mode != "program" && mode != "qt") || paragraphs < 1 || halfPoints < 2) {
        std::printf("usage: report_memory program|qt <paragraphs> [half-points [text]]\n");
        return 2;
    }
    std::printf("%d paragraphs, %d half-points, %zu bytes of RTF\n", paragraphs, halfPoints,
                bw::test::LongReportRtf(paragraphs, halfPoints, paragraphText).size());
    if (mode == "program") ProgramOpen(paragraphs, halfPoints, paragraphText);
    else QtFloor(paragraphs, halfPoints, paragraphText);
    return 0;
}
