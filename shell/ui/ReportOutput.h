#pragma once
// The report view's output gathered in memory and put into its document in large steps.
// Each write of the log as one edit of a text edit's document costs a layout of the
// document and a scroll to its end, which a long log pays tens of thousands of times;
// gathered, a step of a few thousand paragraphs costs one. The steps make the document
// just as the writes one by one would: the same text and the same character and block
// formats, the caret at the end in the output's format.
#include <QElapsedTimer>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <cstddef>
#include <vector>

class QTextEdit;

namespace bw {

class TReportOutput {
public:
    // A step goes in once this many paragraphs or this long a time have gathered.
    static constexpr std::size_t kStepParagraphs = 4000;
    static constexpr int kStepMs = 500;

    explicit TReportOutput(QTextEdit& edit);

    // Output opened at the end of the document, in the caret's formats; nested opens
    // go on with the output open.
    void Open();
    // The last close puts in what has gathered.
    void Close();
    bool IsOpen() const { return depth_ > 0; }

    // The format of what is written next, and of the paragraph being written.
    QTextCharFormat& Chars() { return chars_; }
    const QTextBlockFormat& Block() const { return paragraphs_.back().format; }
    void SetBlock(const QTextBlockFormat& format) { paragraphs_.back().format = format; }
    // How many paragraphs the output has begun: formats saved before the count last grew
    // are those of a paragraph before the one being written.
    std::size_t ParagraphsBegun() const { return begun_; }

    // The text at the end in the current format, and a line end after it when asked.
    void Write(const QString& text, bool endLine);
    // What has gathered into the document, as one edit.
    void Flush();

    // The tallest document, in pixels, the output fills (the tallest a text edit lays
    // out, unless a test asks for less). Output past it is left out, and a line once a
    // run says so.
    void SetHeightLimit(double pixels) { heightLimit_ = pixels; }

private:
    struct TRun {
        QString text;
        QTextCharFormat format;
    };
    struct TParagraph {
        QTextBlockFormat format;
        // The format the line end before it was written in, its own when empty.
        QTextCharFormat endFormat;
        std::vector<TRun> runs;
        double EstimatedHeight() const;
    };
    // Paragraphs that go in under the height limit, the rest dropped with a line that
    // says so.
    void Fit();
    // The gathered paragraphs into the document, the first continuing its last block.
    void Insert();

    QTextEdit& edit_;
    int depth_ = 0;
    QTextCharFormat chars_;
    // The first continues the document's last block; the last is the one being written.
    std::vector<TParagraph> paragraphs_;
    std::size_t begun_ = 0;
    QElapsedTimer sinceStep_;
    double heightLimit_;
    // The height of what is in the document, as its layout or the estimates of what went
    // in have it, whichever is more, and its blocks after the last step.
    double laidOut_ = 0;
    int keptBlocks_ = 0;
    bool cutShort_ = false;
};

}  // namespace bw
