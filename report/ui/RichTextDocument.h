#pragma once
// A rich-text document in a QTextDocument: read in at a cursor or at the end, with its
// character and block formats, tab stops, page breaks, pictures and tables (QTextTable);
// and taken out again, as the formats in effect. A picture is an image resource of the
// document (what Qt reads of a PNG or JPEG image's bytes, a metafile of either kind as
// the program's own players draw it, and a grey box with a cross of its size when nothing
// in it is drawable) beside a resource of its bytes, which are written again as they came.
// Lengths convert at the screen's logical resolution, at which Qt lays out the text's
// fonts too (15 twips a pixel at 96 dpi).
#include <QTextCharFormat>
#include <cstddef>
#include <memory>

#include "report/rtf/RichText.h"

class QTextCursor;
class QTextDocument;

namespace bw {

double TwipsPerPixel();

// A tab stop is so many twips from the left margin in the report and its files; Qt
// measures it in pixels from where the paragraph's first line starts.
double QtTabPosition(int twipsFromMargin, int firstLineStartTwips);
int TabFromMargin(double qtPosition, int firstLineStartTwips);

QTextCharFormat QtCharFormat(const TRichCharFormat& format);
// The format in effect: what the format leaves unset comes from the document's default
// font.
TRichCharFormat RichCharFormat(const QTextCharFormat& format, const QTextDocument& document);

// The paragraphs at the cursor, as a paste puts them: the first joins the cursor's block
// (taking its block format when that block is empty), each further one begins a block;
// a table takes the place of an empty block the text did not fill. The cursor ends after
// the text. One edit block.
void InsertRichText(QTextCursor& cursor, const TRichText& text);
// The picture in place of the cursor's selection, in the cursor's character format. One
// edit block.
void InsertPicture(QTextCursor& cursor, const TRichPicture& picture);
// The paragraphs at the end of the document, each ended, so that later text begins a
// paragraph of its own. One edit block.
void AppendRichText(QTextDocument& document, const TRichText& text);
// The document's text replaced (its undo history and resources too), in the steps of
// a TRichTextFill.
void SetRichText(QTextDocument& document, TRichText text);

// The tallest document, in pixels, that a text edit lays out whole: past 2^23 pixels
// (its 26.6 fixed point's limit of an unpaged document, INT_MAX/256) one layout pass
// from the top never ends, as an edit of the whole text or a change of its width asks
// for. Kept a margin below it, for a window narrower than the one it opened in.
constexpr double kMaxShownHeight = 8000000;
// How tall a line of text in a font of that size is about, in pixels.
double EstimatedLineHeight(double points);
// How tall the paragraph is at least (`wrapped`: about, in a narrow window), in pixels.
double EstimatedHeight(const TRichParagraph& paragraph, bool wrapped);
// Whether the text is taller than kMaxShownHeight before any of it wraps.
bool TooTallToShow(const TRichText& text);

// A document's text replaced by rich text a part at a time: each step is one edit, which
// its layout takes as the step ends, so a long document is laid out in steps that a
// caller can show progress between and stop after. Each step is a few thousand
// paragraphs (a table goes in whole); the text given is freed as it goes in. While the
// fill lives the document keeps no undo history.
class TRichTextFill {
public:
    // Empties the document (its undo history and resources too).
    TRichTextFill(QTextDocument& document, TRichText&& text);
    ~TRichTextFill();
    TRichTextFill(const TRichTextFill&) = delete;
    TRichTextFill& operator=(const TRichTextFill&) = delete;

    // The next paragraphs into the document; false once all were in.
    bool Step();
    std::size_t Done() const;
    std::size_t Total() const;
    // The height of the document as its layout has it now, in pixels.
    double LaidOutHeight() const;

private:
    struct TState;
    QTextDocument& document_;
    bool undo_;
    std::unique_ptr<TState> state_;
};

// The document's text and formats. The empty blocks Qt keeps around a table at the start
// or end of its frame are no paragraphs of it; nested tables and frames give their cells'
// paragraphs.
TRichText RichTextOfDocument(const QTextDocument& document);

}  // namespace bw
