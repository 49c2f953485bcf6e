#pragma once
// The generator's own routines, shared by its calls: writing bytes, control words,
// groups, text and hexadecimal data into the output, and the sequence check in front of
// every call.
#include <string>
#include <string_view>

#include "report/rtf/RtfGenerator.h"

namespace bw::rcg {

// The one way a byte reaches the line, with the soft line-breaking rules.
void PutByte(TRtfOutput& out, char c);
void FlushLine(TRtfOutput& out);
void WriteWord(TRtfOutput& out, std::string_view word);
void WriteWord(TRtfOutput& out, std::string_view word, double value);
void OpenGroup(TRtfOutput& out);
void CloseGroup(TRtfOutput& out);
// Text, escaped and with its control characters as words.
void WriteText(TRtfOutput& out, std::string_view text);
// Each byte as two lowercase hexadecimal digits, a pair never split.
void WriteHexData(TRtfOutput& out, std::string_view bytes);

// The states a call may not already be in, those of which it needs one, and those it is
// not allowed in.
struct TSequenceRule {
    int already = 0;
    int required = 0;
    int forbidden = 0;
};
// True when the document may take the call now; otherwise the failure is reported under
// the call's name. `state` is the state the rule is checked against.
bool Admits(TRcgDocument& doc, const TSequenceRule& rule, const char* name, int state);
inline bool Admits(TRcgDocument& doc, const TSequenceRule& rule, const char* name) {
    return Admits(doc, rule, name, doc.state);
}
// Records a failure; answers 0.
int Fail(TRcgDocument& doc, int code, const std::string& detail);

// The rule of the formatting and picture calls.
constexpr TSequenceRule kFormatRule{0, kSectionText | kStyleItem | kHeaderFooter | kCellText, 0};

// Colour-table index of a colour, added when new.
int ColourIndex(TRcgDocument& doc, TColorRef colour);

}  // namespace bw::rcg
