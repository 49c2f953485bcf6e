#pragma once
// A rich-text document in a QTextDocument: read in at a cursor or at the end, with its
// character and block formats, tab stops, page breaks, PNG pictures (image resources of
// the document) and tables (QTextTable); and taken out again, as the formats in effect.
// Lengths convert at the screen's 96 pixels per inch, 15 twips a pixel.
#include <QTextCharFormat>

#include "report/rtf/RichText.h"

class QTextCursor;
class QTextDocument;

namespace bw {

constexpr double kTwipsPerPixel = 15.0;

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
// The paragraphs at the end of the document, each ended, so that later text begins a
// paragraph of its own. One edit block.
void AppendRichText(QTextDocument& document, const TRichText& text);
// The document's text replaced (its undo history and resources too).
void SetRichText(QTextDocument& document, const TRichText& text);

// The document's text and formats. The empty blocks Qt keeps around a table at the start
// or end of its frame are no paragraphs of it; nested tables and frames give their cells'
// paragraphs.
TRichText RichTextOfDocument(const QTextDocument& document);

}  // namespace bw
