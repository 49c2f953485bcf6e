/*
 * Builds RTF in out.line and moves it to out.body in lines that end in CR LF. Words, groups, text
 * and hexadecimal data go through PutByte, which decides where a line may break; callers mark
 * bytes that belong together through inControlWord and escaping. The last line reaches the body
 * only when FlushLine is called. Admits and Fail keep the generator's state rules and its error
 * fields.
 */
#include "report/rtf/RtfOutput.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw::rcg {

namespace {

// Lines are broken softly after a blank from this length on, and after any character
// beyond the second; a backslash beyond the third starts a new line; a line never holds
// more than the last.
constexpr std::size_t kBlankBreak = 76;
constexpr std::size_t kSoftBreak = 100;
constexpr std::size_t kBackslashBreak = 150;
constexpr std::size_t kLineLimit = 300;

constexpr char kHexDigits[] = "0123456789abcdef";

void PutEscaped(TRtfOutput& out, char c) {
    out.escaping = true;
    PutByte(out, '\\');
    PutByte(out, c);
    out.escaping = false;
}

// The first digit goes out under the caller's flags, so a line may end before the pair; the second
// goes out as if inside a control word, which holds off the soft breaks between the two. Byte 0xE9
// gives e, then 9.
void PutHexPair(TRtfOutput& out, unsigned char byte) {
    PutByte(out, kHexDigits[byte >> 4]);
    const bool was = out.inControlWord;
    out.inControlWord = true;
    PutByte(out, kHexDigits[byte & 0xF]);
    out.inControlWord = was;
}

}  // namespace

void PutByte(TRtfOutput& out, char c) {
    // The blank ends the control word before it and is no text. Without it, \b followed by the
    // text old would read as the word \bold.
    if (out.pendingDelimiter) {
        out.line.push_back(' ');
        out.pendingDelimiter = false;
    }
    if (!out.inControlWord && !out.escaping) {
        if (out.line.size() >= kBlankBreak && out.line.back() == ' ') FlushLine(out);
        if (out.line.size() > kSoftBreak) FlushLine(out);
    }
    if (c == '\\' && !out.literalBackslashes && out.line.size() > kBackslashBreak) FlushLine(out);
    if (out.line.size() + 2 > kLineLimit) FlushLine(out);
    out.line.push_back(c);
}

// The line end also ends a control word, so no blank is owed after it; an empty line writes
// nothing.
void FlushLine(TRtfOutput& out) {
    if (out.line.empty()) return;
    out.body += out.line;
    out.body += "\r\n";
    out.line.clear();
    out.pendingDelimiter = false;
}

void WriteWord(TRtfOutput& out, std::string_view word) {
    out.pendingDelimiter = false;
    out.inControlWord = true;
    PutByte(out, '\\');
    for (char c : word) PutByte(out, c);
    out.pendingDelimiter = true;
    out.inControlWord = false;
}

void WriteWord(TRtfOutput& out, std::string_view word, double value) {
    out.pendingDelimiter = false;
    out.inControlWord = true;
    PutByte(out, '\\');
    for (char c : word) PutByte(out, c);
    // Values are truncated toward zero.
    std::array<char, 32> digits{};
    // The cast drops the fraction, 12.9 giving 12 and -0.5 giving 0. The value must fit a long
    // long, whose longest text, 20 characters and the end mark, fits the array.
    std::snprintf(digits.data(), digits.size(), "%lld", static_cast<long long>(value));
    for (const char* p = digits.data(); *p; ++p) PutByte(out, *p);
    out.pendingDelimiter = true;
    out.inControlWord = false;
}

void OpenGroup(TRtfOutput& out) {
    out.pendingDelimiter = false;
    ++out.depth;
    PutByte(out, '{');
}

void CloseGroup(TRtfOutput& out) {
    out.pendingDelimiter = false;
    --out.depth;
    PutByte(out, '}');
}

// Works byte by byte, so the text must be in a single-byte code page; 0xE9 becomes \'e9. A
// carriage return becomes \par and a line feed nothing, so CR LF makes one paragraph end.
void WriteText(TRtfOutput& out, std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            out.escaping = true;
            PutByte(out, '\\');
            PutByte(out, '\'');
            PutHexPair(out, byte);
            out.escaping = false;
            continue;
        }
        switch (byte) {
            case '\\':
                if (out.literalBackslashes)
                    PutByte(out, c);
                else
                    PutEscaped(out, c);
                break;
            case '{':
            case '}': PutEscaped(out, c); break;
            case 14: PutEscaped(out, '~'); break;
            case 23: PutEscaped(out, '_'); break;
            case 9: WriteWord(out, "tab"); break;
            case 12: WriteWord(out, "page"); break;
            case 22: WriteWord(out, "column"); break;
            case 13:
                WriteWord(out, "par");
                FlushLine(out);
                break;
            case 10: break;
            default: PutByte(out, c);
        }
    }
}

void WriteHexData(TRtfOutput& out, std::string_view bytes) {
    for (char c : bytes) PutHexPair(out, static_cast<unsigned char>(c));
}

int Fail(TRcgDocument& doc, int code, const std::string& detail) {
    doc.errorCode = code;
    doc.errorDetail = detail;
    return 0;
}

// One needed state is enough, but no forbidden or already bit may be set. A missing state is
// reported first, in a composed message that lists the needed ones; any other conflict gets a code
// from the table.
bool Admits(TRcgDocument& doc, const TSequenceRule& rule, const char* name, int state) {
    if ((rule.required == 0 || (state & rule.required) != 0) && (state & (rule.forbidden | rule.already)) == 0)
        return true;
    if (rule.required != 0 && (state & rule.required) == 0) {
        // The calls that would have opened one of the needed states, in this order.
        static constexpr int kNeededOrder[] = {kSectionText, kSectionInit, kHeaderFooter, kStyleItem, kStyleSheet,
                                               kTableRow,    kFrame,       kTextBox,      kCellText};
        std::string text = GetStrMenuText(texts::RtfSequenceNeeds::NeedsFunction) + "\n\n";
        bool first = true;
        for (std::size_t i = 0; i < std::size(kNeededOrder); ++i) {
            if ((rule.required & kNeededOrder[i]) == 0) continue;
            if (!first) text += ",\n";
            // The text is found by position, so kNeededOrder must match the order of the ids from
            // BeginSectText on.
            text += GetStrMenuText(texts::RtfSequenceNeeds::BeginSectText + static_cast<int>(i));
            first = false;
        }
        doc.composedText = text + ".";
        Fail(doc, kErrComposed, name);
        return false;
    }
    // The code of the last condition met, in this order.
    struct TCondition {
        int bit;
        bool forbidden;
        int code;
    };
    static constexpr TCondition kConditions[] = {
        {kSectionText, true, 34}, {kSectionText, false, 33}, {kStyleItem, true, 36},    {kStyleItem, false, 35},
        {kStyleSheet, true, 38},  {kStyleSheet, false, 37},  {kTableRow, true, 40},     {kTableRow, false, 39},
        {kFrame, true, 42},       {kFrame, false, 41},       {kTextBox, true, 44},      {kTextBox, false, 43},
        {kSectionInit, true, 32}, {kSectionInit, false, 31}, {kHeaderFooter, true, 46}, {kHeaderFooter, false, 45},
        {kCellText, true, 50},    {kCellText, false, 49},
    };
    // Later rows overwrite earlier ones: with section text and a table row both forbidden and both
    // present, 34 is replaced by 40. kErrSequence stays when no row matches.
    int code = kErrSequence;
    for (const TCondition& c : kConditions)
        if ((state & c.bit) != 0 && ((c.forbidden ? rule.forbidden : rule.already) & c.bit) != 0) code = c.code;
    Fail(doc, code, name);
    return false;
}

// Colours are added at the end, so an index given out keeps its meaning; a new colour in a table
// of two gets 2.
int ColourIndex(TRcgDocument& doc, TColorRef colour) {
    const auto found = std::find(doc.colours.begin(), doc.colours.end(), colour);
    if (found != doc.colours.end()) return static_cast<int>(found - doc.colours.begin());
    doc.colours.push_back(colour);
    return static_cast<int>(doc.colours.size()) - 1;
}

}  // namespace bw::rcg
