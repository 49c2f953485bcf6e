#pragma once
// A rich-text document written as RTF through the RTF generator, in the form the RTF
// reader reads back into the same document: paragraphs with their alignment, indents,
// spacing and tab stops, page breaks, runs with their face, size, effects and colour,
// bullets, numbered lists in the list table, PNG pictures at their shown size, and table
// rows with their cells' right edges.
#include <string>

#include "report/rtf/RichText.h"
#include "report/rtf/RtfGenerator.h"

namespace bw {

// The RTF document (no final zero byte); empty when the generator refused it.
// The last paragraph ends without a paragraph mark unless it is empty, so that reading
// the text back gives as many paragraphs as were written.
std::string RichTextToRtf(const TRichText& text, TFontFamilyLookup fontFamily = {});

// The number of a list item as text: decimal, letters (A to Z, then AA) or roman
// numerals (decimal outside 1 to 3999).
std::string ListNumberText(TRichNumbering numbering, int number);

}  // namespace bw
