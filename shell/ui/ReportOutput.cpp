#include "shell/ui/ReportOutput.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "core/strings/StringLists.h"
#include "report/ui/ReportFormats.h"
#include "report/ui/RichTextDocument.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Output is not an edit of the user's: the document stays as modified as it was, and
// keeps no undo step of it.
class TOutputEdit {
public:
    explicit TOutputEdit(QTextDocument& document)
        : document_(document), modified_(document.isModified()), undo_(document.isUndoRedoEnabled()) {
        document.setUndoRedoEnabled(false);
    }
    ~TOutputEdit() {
        document_.setUndoRedoEnabled(undo_);
        document_.setModified(modified_);
    }

private:
    QTextDocument& document_;
    bool modified_;
    bool undo_;
};

}  // namespace

double TReportOutput::TParagraph::EstimatedHeight() const {
    double points = endFormat.fontPointSize(), lines = 1;
    for (const TRun& run : runs) {
        points = std::max(points, run.format.fontPointSize());
        lines += static_cast<double>(run.text.count(u'\n'));
    }
    return lines * EstimatedLineHeight(points > 0 ? points : 12);
}

TReportOutput::TReportOutput(QTextEdit& edit) : edit_(edit), heightLimit_(kMaxShownHeight) {}

void TReportOutput::Open() {
    if (depth_++ > 0) return;
    // The caret's formats, as the user or the last output left them.
    const QTextCursor caret = edit_.textCursor();
    chars_ = caret.charFormat();
    paragraphs_.assign(1, TParagraph{caret.blockFormat(), caret.blockCharFormat(), {}});
    // The layout may not have reached the end of the text yet: what the last run put in
    // still counts while the text has not been emptied since.
    const QTextDocument& document = *edit_.document();
    const double laidOut = document.documentLayout()->documentSize().height();
    laidOut_ = document.blockCount() >= keptBlocks_ ? std::max(laidOut, laidOut_) : laidOut;
    cutShort_ = false;
    sinceStep_.start();
}

void TReportOutput::Close() {
    if (depth_ == 0) return;
    if (--depth_ == 0) Flush();
}

void TReportOutput::Write(const QString& text, bool endLine) {
    if (cutShort_) return;
    TParagraph& paragraph = paragraphs_.back();
    if (!text.isEmpty()) {
        // Written on in the same format, the text joins the run before as the document's
        // fragment would.
        if (!paragraph.runs.empty() && paragraph.runs.back().format == chars_)
            paragraph.runs.back().text += text;
        else
            paragraph.runs.push_back({text, chars_});
    }
    if (!endLine) return;
    paragraphs_.push_back({FollowingBlockFormat(paragraph.format), chars_, {}});
    ++begun_;
    if (paragraphs_.size() > kStepParagraphs || sinceStep_.elapsed() >= kStepMs) Flush();
}

void TReportOutput::Fit() {
    const double shown = std::max(laidOut_, edit_.document()->documentLayout()->documentSize().height());
    double height = shown;
    std::size_t fits = 0;
    while (fits < paragraphs_.size() && height + paragraphs_[fits].EstimatedHeight() <= heightLimit_)
        height += paragraphs_[fits++].EstimatedHeight();
    laidOut_ = height;
    if (fits == paragraphs_.size()) return;
    // The paragraph that did not fit gives its place to the line that says the rest is
    // left out, which ends the output of this run.
    cutShort_ = true;
    paragraphs_.resize(fits + 1);
    TParagraph& last = paragraphs_.back();
    last.runs.clear();
    QTextCharFormat bold = chars_;
    charformat::SetBold(bold, true);
    last.runs.push_back({QString::fromStdString(GetStrMenuText(texts::ReportTexts::LogCutShort)), bold});
    paragraphs_.push_back({last.format, bold, {}});
}

void TReportOutput::Insert() {
    QTextDocument& document = *edit_.document();
    TOutputEdit edit(document);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        const TParagraph& p = paragraphs_[i];
        if (i == 0)
            cursor.setBlockFormat(p.format);
        else
            cursor.insertBlock(p.format, p.endFormat);
        for (const TRun& run : p.runs) cursor.insertText(run.text, run.format);
    }
    cursor.endEditBlock();
    keptBlocks_ = document.blockCount();
    // The window follows the end of the text, where the output goes on.
    cursor.setCharFormat(chars_);
    edit_.setTextCursor(cursor);
}

void TReportOutput::Flush() {
    if (paragraphs_.empty()) return;
    if (!cutShort_) {
        Fit();
        Insert();
    }
    // The paragraph being written goes on in the document's last block.
    TParagraph open{paragraphs_.back().format, paragraphs_.back().endFormat, {}};
    paragraphs_.assign(1, std::move(open));
    sinceStep_.restart();
}

}  // namespace bw
