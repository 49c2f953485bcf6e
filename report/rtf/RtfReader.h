#pragma once
// The RTF reader: an RTF document, as the program's generator writes it or as a word
// processor does, read into a rich-text document. The input is outside data: every
// number is clamped to its range, nesting and pictures are bounded, and a text that is
// not RTF or ends inside its groups is refused whole. A document that only lacks its
// final closing brace is read.
#include <string>
#include <string_view>

#include "report/rtf/RichText.h"

namespace bw {

namespace rtfread {
constexpr int kOk = 0;
constexpr int kNotRtf = 1;     // it does not begin with "{\rtf"
constexpr int kTruncated = 2;  // it ends inside a group other than the document's
constexpr int kTooDeep = 3;    // groups nested deeper than kMaxDepth

constexpr int kMaxDepth = 1000;
// Pictures whose image data is larger than this are left out.
constexpr std::size_t kMaxPictureBytes = 32u << 20;
}  // namespace rtfread

// Reads the document into `text`; answers rtfread::kOk, or the error code with `text`
// left as it was.
int ReadRtf(std::string_view rtf, TRichText& text);

// The message of a reader error code; empty for kOk.
std::string RtfReadErrorText(int code);

}  // namespace bw
