/*
 * Builds an RTF document call by call: the Rcg functions check the document pointer, many also
 * check the call order through Admits, and then they append control words and text to the
 * document's output. Fonts and lists collect in tables beside that output, and the body refers to
 * their entries by number. The file's text is put together only on saving, when DocumentText sets
 * the tables before the body and closes the open groups. A section runs from RcgInitSect through
 * its settings, headers and footers to RcgBeginSectText, then text and formatting, and ends with
 * RcgInsertBreak of kind 0. Most calls return 1 when done and 0 when refused.
 */
#include "report/rtf/RtfGenerator.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "core/strings/StringLists.h"
#include "platform/SystemInfo.h"
#include "report/rtf/RtfOutput.h"
#include "resources/StringIds.h"

namespace bw {

using namespace rcg;

namespace {

constexpr std::size_t kFaceNameLength = 31;
constexpr std::size_t kStyleNameLength = 303;

constexpr TSequenceRule kPageRule{0, 0, kSectionText | kStyleSheet | kHeaderFooter};
constexpr TSequenceRule kTextRule{0, kSectionText | kHeaderFooter | kCellText, 0};

// Compares without regard to case. The size test comes first because std::equal reads as many
// characters from b as a has. The casts matter because std::tolower is undefined for negative char
// values.
bool SameFace(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Font-table index of a face, added when new. Faces are kept and compared cut to the
// length the table holds, so a long face finds its own entry again.
int FontIndex(TRcgDocument& doc, const std::string& faceName) {
    // The cut counts bytes, so two names that agree in their first 31 bytes share one entry.
    const std::string face = faceName.substr(0, kFaceNameLength);
    for (std::size_t i = 0; i < doc.fonts.size(); ++i)
        if (SameFace(doc.fonts[i].face, face)) return static_cast<int>(i);
    // The mask drops the low four bits and leaves the family FamilyWord knows: 0x22 becomes 0x20,
    // written as \fswiss. Without a lookup the family is 0 and no family word is written.
    const int family = doc.fontFamily ? doc.fontFamily(face) & 0xF0 : 0;
    doc.fonts.push_back({family, face});
    // The index is the entry's position, and the body already holds earlier ones as \f numbers, so
    // entries must not be removed or reordered.
    return static_cast<int>(doc.fonts.size()) - 1;
}

// Each word carries its own closing space, since the face name follows directly, as in "{\f0
// \fswiss Arial;}". An unknown family gives nothing, which is enough because DocumentText has
// already put a space after the \f number.
const char* FamilyWord(int family) {
    switch (family) {
        case 0x10: return "\\froman ";
        case 0x20: return "\\fswiss ";
        case 0x30: return "\\fmodern ";
        case 0x40: return "\\fscript ";
        case 0x50: return "\\fdecor ";
        default: return "";
    }
}

// The mask keeps the result at two digits, so the backslash, quote, digits and final zero fill the
// five bytes exactly: 10 gives \'0a.
std::string HexByte(std::size_t value) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned>(value & 0xFF));
    return hex;
}

// Characters of a table entry, each one byte: braces and backslashes escaped, bytes from
// 0x80 on as hex, control characters left out; a semicolon, which would end the entry,
// as hex or left out.
void AppendEntryText(std::string& rtf, const std::string& text, bool semicolonAsHex) {
    for (char c : text) {
        // Where char is signed, bytes from 0x80 on would be negative, miss the hex branch and be
        // dropped. With the cast, "A;B{" becomes "A\'3bB\{" when semicolons go as hex and "AB\{"
        // when they are left out.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            rtf += '\\';
            rtf += c;
        } else if (byte >= 0x80 || (c == ';' && semicolonAsHex)) {
            rtf += HexByte(byte);
        } else if (c != ';' && byte >= 0x20) {
            rtf += c;
        }
    }
}

// A face name in the font table: a face from settings may hold anything.
void AppendFaceName(std::string& rtf, const std::string& face) { AppendEntryText(rtf, face, false); }

// Each list is written with this many levels: RcgAddList cuts longer ones, AppendListTables fills
// up shorter ones, and RcgParaListItem takes levels 0 to 8.
constexpr std::size_t kListLevels = 9;
// A list level's hang, in twips; each level stands two of them in from the one above.
constexpr int kLevelIndentStep = 360;

// A text of a list level.
void AppendLevelText(std::string& rtf, const std::string& text) { AppendEntryText(rtf, text, true); }

// The list table and the list override table: list n has id n and override number n.
void AppendListTables(std::string& rtf, const std::vector<TRcgList>& lists) {
    if (lists.empty()) return;
    // Control characters have to go before the lengths are counted. AppendEntryText would drop
    // them later, leaving the length byte of \leveltext too large. The result is also cut to 32
    // bytes.
    const auto printable = [](const std::string& text) {
        std::string kept;
        for (char c : text)
            if (static_cast<unsigned char>(c) >= 0x20) kept += c;
        return kept.substr(0, 32);
    };
    rtf += "{\\*\\listtable";
    for (std::size_t n = 1; n <= lists.size(); ++n) {
        rtf += "\r\n{\\list\\listtemplateid" + std::to_string(n);
        const auto& levels = lists[n - 1].levels;
        for (std::size_t level = 0; level < kListLevels; ++level) {
            // Levels the caller did not give get a default, so the list still has all nine.
            const TRcgListLevel shown = level < levels.size() ? levels[level] : TRcgListLevel{0, 1, "", "."};
            const std::string before = printable(shown.before), after = printable(shown.after);
            const std::string style = std::to_string(shown.style);
            // The text of \leveltext starts with a byte giving its length: the characters before
            // the number, one placeholder for the number, and the characters after. It counts
            // characters before escaping, so \{ or \'e9 counts as one. For "(" and ")" at level 0
            // the entry reads \'03(\'00);
            rtf += "\r\n{\\listlevel\\levelnfc" + style + "\\levelnfcn" + style +
                   "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat" + std::to_string(std::max(shown.start, 0)) +
                   "{\\leveltext" + HexByte(before.size() + 1 + after.size());
            AppendLevelText(rtf, before);
            // The placeholder is a byte holding the level's own index, which a reader replaces
            // with the number.
            rtf += HexByte(level);
            AppendLevelText(rtf, after);
            // \levelnumbers gives the placeholder's position in the text, counted from 1 after the
            // length byte: one character before it gives \'02.
            rtf += ";}{\\levelnumbers" + HexByte(before.size() + 1) + ";}";
            // Level 0 stands at 360 * 2 * 1 = 720 twips, level 1 at 1440, level 8 at 6480. The
            // negative \fi lets the number hang 360 twips to the left of the text.
            const std::string indent = std::to_string(kLevelIndentStep * 2 * static_cast<int>(level + 1));
            rtf += "\\fi-" + std::to_string(kLevelIndentStep) + "\\li" + indent + "\\lin" + indent + "}";
        }
        rtf += "{\\listname ;}\\listid" + std::to_string(n) + "}";
    }
    // Paragraphs name a list by its override number in \ls and not by its list id, so each list
    // needs an entry here even though it overrides nothing.
    rtf += "}\r\n{\\*\\listoverridetable";
    for (std::size_t n = 1; n <= lists.size(); ++n)
        rtf += "{\\listoverride\\listid" + std::to_string(n) + "\\listoverridecount0\\ls" + std::to_string(n) + "}";
    rtf += "}";
}

// Leaves the document unchanged, so it can be saved midway and written on afterwards. The tables
// have to precede the body, whose numbers refer to them.
std::string DocumentText(const TRcgDocument& doc) {
    std::string rtf = "{\\rtf1 ";
    if (!doc.fonts.empty()) {
        rtf += "{\\fonttbl";
        for (std::size_t j = 0; j < doc.fonts.size(); ++j) {
            // Starts a new line before the third, sixth and ninth entry and so on; RTF readers
            // skip line ends between entries.
            if (j % 3 == 2) rtf += "\r\n";
            rtf += "{\\f" + std::to_string(j) + " " + FamilyWord(doc.fonts[j].family);
            AppendFaceName(rtf, doc.fonts[j].face);
            rtf += ";}";
        }
        rtf += "}";
    }
    if (!doc.colours.empty()) {
        rtf += "{\\colortbl";
        for (std::size_t j = 0; j < doc.colours.size(); ++j) {
            if (j % 3 == 2) rtf += "\r\n";
            // Red is in the lowest byte: 0xFF8000 gives \red0\green128\blue255.
            const TColorRef c = doc.colours[j];
            rtf += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
                   std::to_string((c >> 16) & 0xFF) + ";";
        }
        rtf += "}";
    }
    AppendListTables(rtf, doc.lists);
    rtf += doc.out.body;
    // The line still being built has not reached the body yet; without it the latest output would
    // be lost.
    rtf += doc.out.line;
    // One brace closes "{\rtf1", which is written here and not counted in depth; the others close
    // groups still open. A depth of 2 gives three braces, and a negative depth counts as 0.
    rtf.append(static_cast<std::size_t>(std::max(doc.out.depth, 0)) + 1, '}');
    return rtf;
}

// The bullet character and font of a bullet kind.
struct TBulletKind {
    unsigned char character;
    const char* font;
};
// The characters are codes of the named font, so the two must be used together. Any kind outside 1
// to 6, 0 included, gets the default.
TBulletKind BulletKind(int kind) {
    switch (kind) {
        case 1: return {0xA8, "Symbol"};
        case 2: return {0xA7, "Wingdings"};
        case 3: return {0x71, "Wingdings"};
        case 4: return {0x76, "Wingdings"};
        case 5: return {0xD8, "Wingdings"};
        case 6: return {0xFC, "Wingdings"};
        default: return {0xB7, "Symbol"};
    }
}

// Width and line style apply to the side named just before them, so the side word has to come
// first. Flags 0x300 with "brdrt" give \brdrt, \brdrw30, \brdrdb.
void WriteBorder(TRcgDocument& doc, const char* word, int flags) {
    WriteWord(doc.out, word);
    if (flags & 0x200) WriteWord(doc.out, "brdrw", 30);
    WriteWord(doc.out, (flags & 0x100) ? "brdrdb" : "brdrs");
}

}  // namespace

std::unique_ptr<TRcgDocument> RcgOpen(TFontFamilyLookup fontFamily) {
    auto doc = std::make_unique<TRcgDocument>();
    const plat::TSystemInfo& info = plat::GetSystemInfo();
    // A system that reports no usable resolution counts as 96 dots per inch.
    doc->dpiX = info.logicalDpiX > 0 ? info.logicalDpiX : 96;
    doc->dpiY = info.logicalDpiY > 0 ? info.logicalDpiY : 96;
    doc->fontFamily = std::move(fontFamily);
    WriteWord(doc->out, "ansi");
    WriteWord(doc->out, "ftnbj");
    return doc;
}

// Takes the caller's pointer by reference and leaves it null, so a second close returns 0. Nothing
// is saved here; output not saved before is gone.
int RcgClose(std::unique_ptr<TRcgDocument>& doc) {
    if (!doc) return 0;
    doc.reset();
    return 1;
}

// The block ends with a zero byte that counts in its size, so it is one longer than what
// RcgSaveToFile writes. With a null document the block keeps its old contents.
int RcgSaveToMemory(const TRcgDocument* doc, std::string& block) {
    if (!doc) return 0;
    block = DocumentText(*doc);
    block.push_back('\0');
    return 1;
}

int RcgSaveToFile(TRcgDocument* doc, const std::string& fileName) {
    if (!doc) return 0;
    // An existing file is emptied on opening, so a write that fails afterwards does not leave the
    // old contents.
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    if (!file) return Fail(*doc, kErrOpenFile, "RcgSave");
    const std::string rtf = DocumentText(*doc);
    file.write(rtf.data(), static_cast<std::streamsize>(rtf.size()));
    // Closing flushes the buffer, and a failure there shows in the stream state only afterwards,
    // so the test has to follow the close.
    file.close();
    return file ? 1 : Fail(*doc, kErrWriteFile, "RcgSave");
}

// The same call sets the paper of the whole document, or of one section while kSectionInit is set.
// A width or height of 0 or less is left out. Landscape writes only the flag; width and height go
// out as given and are not swapped.
int RcgPaper(TRcgDocument* doc, int width, int height, int landscape) {
    if (!doc || !Admits(*doc, kPageRule, "RcgPaper")) return 0;
    const bool inSection = doc->state & kSectionInit;
    if (landscape) WriteWord(doc->out, inSection ? "lndscpsxn" : "landscape");
    if (width > 0) WriteWord(doc->out, inSection ? "pgwsxn" : "paperw", width);
    if (height > 0) WriteWord(doc->out, inSection ? "pghsxn" : "paperh", height);
    return 1;
}

// Chooses between document and section words as RcgPaper does, but 0 is a real margin here and
// only negative values are left out. Header and footer distances have the same word in both cases.
int RcgMargin(TRcgDocument* doc, int left, int right, int top, int bottom, int header, int footer) {
    if (!doc || !Admits(*doc, kPageRule, "RcgMargin")) return 0;
    const bool inSection = doc->state & kSectionInit;
    const struct {
        int value;
        const char* section;
        const char* document;
    } words[] = {{left, "marglsxn", "margl"},   {right, "margrsxn", "margr"},   {top, "margtsxn", "margt"},
                 {bottom, "margbsxn", "margb"}, {header, "headery", "headery"}, {footer, "footery", "footery"}};
    for (const auto& w : words)
        if (w.value >= 0) WriteWord(doc->out, inSection ? w.section : w.document, w.value);
    return 1;
}

int RcgInitSect(TRcgDocument* doc) {
    if (!doc || !Admits(*doc, {kSectionInit, 0, kSectionText | kStyleSheet}, "RcgInitSect")) return 0;
    doc->state |= kSectionInit;
    // \sectd resets the section's properties, so it has to come before the words of RcgPaper,
    // RcgMargin and RcgSectInfo meant for this section.
    WriteWord(doc->out, "sectd");
    return 1;
}

// Page numbers restart only for a first number above 0 and otherwise continue from the section
// before. Fewer than two columns writes nothing, as \sectd has already set a single column.
int RcgSectInfo(TRcgDocument* doc, int columns, int columnSpace, int pageBreak, int firstPageNumber) {
    if (!doc || !Admits(*doc, {0, kSectionInit, kHeaderFooter}, "RcgSectInfo")) return 0;
    WriteWord(doc->out, pageBreak ? "sbkpage" : "sbknone");
    if (firstPageNumber > 0) WriteWord(doc->out, "pgnstarts", firstPageNumber);
    WriteWord(doc->out, firstPageNumber > 0 ? "pgnrestart" : "pgncont");
    if (columns >= 2) {
        WriteWord(doc->out, "cols", columns);
        WriteWord(doc->out, "colsx", columnSpace);
    }
    return 1;
}

int RcgBeginSectText(TRcgDocument* doc) {
    if (!doc) return 0;
    if (doc->state & (kStyleItem | kStyleSheet)) return Fail(*doc, kErrSequence, "RcgBeginSectText");
    if (!Admits(*doc, {kSectionText, kSectionInit, kHeaderFooter}, "RcgBeginSectText")) return 0;
    // Trades kSectionInit for kSectionText, which ends the stage in which RcgSectInfo and
    // RcgBeginHdrFtr may be called.
    doc->state = (doc->state | kSectionText) & ~kSectionInit;
    return 1;
}

int RcgInsertBreak(TRcgDocument* doc, int kind) {
    if (!doc || !Admits(*doc, {0, kSectionText, kTableRow | kFrame | kTextBox}, "RcgInsertBreak")) return 0;
    switch (kind) {
        case 0:
            WriteWord(doc->out, "sect");
            // With both bits cleared, the next section has to go through RcgInitSect and
            // RcgBeginSectText before its text. Column and page breaks stay within the section and
            // leave the state alone.
            doc->state &= ~(kSectionText | kSectionInit);
            return 1;
        case 1: WriteWord(doc->out, "col"); return 1;
        case 2: WriteWord(doc->out, "page"); return 1;
        default: return 0;
    }
}

int RcgResetTextProp(TRcgDocument* doc) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgResetTextProp")) return 0;
    WriteWord(doc->out, "plain");
    return 1;
}

int RcgResetParaProp(TRcgDocument* doc) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgResetParaProp")) return 0;
    WriteWord(doc->out, "pard");
    // \pard also takes the paragraph out of the table, so within a row \intbl has to be written
    // again.
    if (doc->state & kTableRow) WriteWord(doc->out, "intbl");
    return 1;
}

// An empty face or a size of 0 or less leaves that property as it is. The size is in points while
// \fs counts half points: 12 gives \fs24.
int RcgTextFont(TRcgDocument* doc, const std::string& faceName, int size, int effects, int on) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgTextFont")) return 0;
    if (!faceName.empty()) WriteWord(doc->out, "f", FontIndex(*doc, faceName));
    if (size > 0) WriteWord(doc->out, "fs", size * 2);
    static constexpr struct {
        int bit;
        const char* word;
    } kEffects[] = {{0x1, "ul"},      {0x2, "b"},        {0x4, "i"},     {0x40, "v"},  {0x4000, "sshlink"},
                    {0x8, "strike"}, {0x200, "protect"}, {0x100, "uldb"}, {0x20, "dn"}, {0x10, "up"}};
    // All chosen effects are switched the same way, and bits outside the table are ignored.
    // Effects 0x6 write \b and \i when on, \b0 and \i0 when off.
    for (const auto& e : kEffects) {
        if ((effects & e.bit) == 0) continue;
        if (on)
            WriteWord(doc->out, e.word);
        else
            WriteWord(doc->out, e.word, 0);
    }
    return 1;
}

// The id is not checked against the style sheet.
int RcgCharStyleId(TRcgDocument* doc, int id) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgCharStyleId")) return 0;
    WriteWord(doc->out, "cs", id);
    return 1;
}

int RcgParaStyleId(TRcgDocument* doc, int id) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgParaStyleId")) return 0;
    WriteWord(doc->out, "s", id);
    return 1;
}

int RcgTextColor(TRcgDocument* doc, TColorRef colour, int foreground) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgTextColor")) return 0;
    WriteWord(doc->out, foreground ? "cf" : "cb", ColourIndex(*doc, colour));
    return 1;
}

int RcgParaFlags(TRcgDocument* doc, int flags) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgParaFlags")) return 0;
    TRtfOutput& out = doc->out;
    // One alignment word is written on each call, so flags without an alignment bit set the
    // paragraph to the left. If several bits are set, right wins over centred, and centred over
    // justified.
    if (flags & 0x2)
        WriteWord(out, "qr");
    else if (flags & 0x1)
        WriteWord(out, "qc");
    else if (flags & 0x800)
        WriteWord(out, "qj");
    else
        WriteWord(out, "ql");
    if (flags & 0x4) {
        // With \slmult1 the value is a multiple of a single line of 240, so 480 is double spacing.
        WriteWord(out, "sl", 480);
        WriteWord(out, "slmult", 1);
    }
    if (flags & 0x4000) WriteWord(out, "keep");
    if (flags & 0x8000) WriteWord(out, "keepn");
    if (flags & 0x10000) WriteWord(out, "widctlpar");
    const int sides = flags & 0xF0;
    // Four equal sides go out as one \box; otherwise each chosen side gets its own border, so 0x30
    // draws top and bottom.
    if (sides == 0xF0) {
        WriteBorder(*doc, "box", flags);
    } else {
        if (sides & 0x10) WriteBorder(*doc, "brdrt", flags);
        if (sides & 0x20) WriteBorder(*doc, "brdrb", flags);
        if (sides & 0x40) WriteBorder(*doc, "brdrl", flags);
        if (sides & 0x80) WriteBorder(*doc, "brdrr", flags);
    }
    if (sides != 0 && (doc->state & kFrame)) WriteWord(out, "brsp", std::max(doc->frameBorderSpacing, 0));
    return 1;
}

// -1 means "leave as it is", so an indent of exactly -1 twip cannot be written. Other negative
// values pass: a first line of -360 gives a hanging indent.
int RcgParaIndent(TRcgDocument* doc, int left, int right, int firstLine) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgParaIndent")) return 0;
    if (left != -1) WriteWord(doc->out, "li", left);
    if (right != -1) WriteWord(doc->out, "ri", right);
    if (firstLine != -1) WriteWord(doc->out, "fi", firstLine);
    return 1;
}

// -1 leaves a value out, as in RcgParaIndent.
int RcgParaSpace(TRcgDocument* doc, int before, int after, int lineSpacing) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgParaSpace")) return 0;
    if (before != -1) WriteWord(doc->out, "sb", before);
    if (after != -1) WriteWord(doc->out, "sa", after);
    if (lineSpacing != -1) WriteWord(doc->out, "sl", lineSpacing);
    return 1;
}

// A negative percentage selects the solid colour; from 0 on the colour is ignored and a shading is
// written in hundredths of a percent: 25 gives 2500, and anything above 100 gives 10000.
int RcgParaShadeColor(TRcgDocument* doc, int percent, TColorRef colour) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgParaShadeColor")) return 0;
    percent = std::min(percent, 100);
    if (percent < 0)
        WriteWord(doc->out, "cbpat", ColourIndex(*doc, colour));
    else
        WriteWord(doc->out, "shading", percent * 100);
    return 1;
}

// Writes the paragraph numbering kept in \pn groups, apart from the list table that
// RcgParaListItem uses. For a bullet, the level, start and surrounding texts are ignored. Only bit
// 0x1 of the flags is used: it marks a paragraph that continues the item above without a mark of
// its own.
int RcgParaBullet(TRcgDocument* doc, int bullet, int kind, int level, int start, const std::string& textBefore,
                  const std::string& textAfter, int flags) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgParaBullet")) return 0;
    TRtfOutput& out = doc->out;
    const bool continuing = flags & 0x1;
    if (bullet) {
        const TBulletKind b = BulletKind(kind);
        // Plain text for readers that do not know \pn. The group keeps its \pard and \plain from
        // resetting the paragraph's real formatting.
        OpenGroup(out);
        WriteWord(out, "pntext");
        WriteWord(out, "pard");
        WriteWord(out, "plain");
        WriteWord(out, "f", 1);
        WriteWord(out, "fs", 20);
        WriteText(out, "\xB7");
        WriteWord(out, "tab");
        CloseGroup(out);
        OpenGroup(out);
        // \* lets a reader that does not know the group skip it whole instead of showing its text.
        WriteWord(out, "*");
        WriteWord(out, "pn");
        WriteWord(out, continuing ? "pnlvlcont" : "pnlvlblt");
        WriteWord(out, "pnhang");
        // May add the bullet's font to the table, which works in the middle of the body because
        // the table is written on saving.
        WriteWord(out, "pnf", FontIndex(*doc, b.font));
        OpenGroup(out);
        WriteWord(out, "pntxtb");
        WriteText(out, std::string(1, static_cast<char>(b.character)));
        CloseGroup(out);
        CloseGroup(out);
        return 1;
    }
    OpenGroup(out);
    WriteWord(out, "*");
    WriteWord(out, "pn");
    if (continuing)
        WriteWord(out, "pnlvlcont");
    else if (level == 0 || level == 10)
        WriteWord(out, "pnlvlbody");
    else
        WriteWord(out, "pnlvl", level);
    WriteWord(out, "pnstart", start);
    WriteWord(out, kind == 1 ? "pnucltr" : kind == 2 ? "pnlcltr" : "pndec");
    WriteWord(out, "pnhang");
    // The pairs hold pointers, so the texts are not copied. An empty text gets no group.
    for (const auto& [word, text] : {std::pair{"pntxtb", &textBefore}, std::pair{"pntxta", &textAfter}}) {
        if (text->empty()) continue;
        OpenGroup(out);
        WriteWord(out, word);
        WriteText(out, *text);
        CloseGroup(out);
    }
    CloseGroup(out);
    return 1;
}

// Needs no particular order of calls, since lists reach the output on saving. The result is the
// list's number, counted from 1, to be passed to RcgParaListItem; 0 means there was no document.
int RcgAddList(TRcgDocument* doc, TRcgList list) {
    if (!doc) return 0;
    if (list.levels.size() > kListLevels) list.levels.resize(kListLevels);
    doc->lists.push_back(std::move(list));
    return static_cast<int>(doc->lists.size());
}

int RcgParaListItem(TRcgDocument* doc, int list, int level, const std::string& numberText) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgParaListItem")) return 0;
    // The list must have been added already, otherwise \ls would point to no override. This
    // refusal returns 0 without recording an error.
    if (list < 1 || list > static_cast<int>(doc->lists.size()) || level < 0 || level >= static_cast<int>(kListLevels))
        return 0;
    TRtfOutput& out = doc->out;
    // The number as ready text, for readers without list support. Others skip it and count by
    // themselves from \ls and \ilvl, so the caller's text does not affect their numbering.
    OpenGroup(out);
    WriteWord(out, "listtext");
    WriteWord(out, "pard");
    WriteWord(out, "plain");
    WriteText(out, numberText);
    WriteWord(out, "tab");
    CloseGroup(out);
    WriteWord(out, "ls", list);
    WriteWord(out, "ilvl", level);
    return 1;
}

// Kind and leader apply to the next \tx, so the position has to come last: kind 1, leader 1 and
// position 9000 give \tqr, \tldot, \tx9000. Any other kind is a left tab, and any other leader
// writes none.
int RcgParaTabStop(TRcgDocument* doc, int kind, int position, int leader) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgParaTabStop")) return 0;
    if (kind == 1) WriteWord(doc->out, "tqr");
    if (kind == 2) WriteWord(doc->out, "tqc");
    if (kind == 3) WriteWord(doc->out, "tqdec");
    if (leader == 1) WriteWord(doc->out, "tldot");
    if (leader == 2) WriteWord(doc->out, "tlhyph");
    if (leader == 4) WriteWord(doc->out, "tlul");
    WriteWord(doc->out, "tx", position);
    return 1;
}

int RcgInsertText(TRcgDocument* doc, const std::string& text) {
    if (!doc || !Admits(*doc, kTextRule, "RcgInsertText")) return 0;
    WriteText(doc->out, text);
    // True only when this text ends in a full "\r\n"; a lone "\n" or an empty text makes it false.
    // The size test keeps the subtraction from wrapping below zero.
    doc->atParagraphStart = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    return 1;
}

int RcgInsertPageNumber(TRcgDocument* doc, int page) {
    if (!doc || !Admits(*doc, kTextRule, "RcgInsertText")) return 0;
    TRtfOutput& out = doc->out;
    OpenGroup(out);
    WriteWord(out, "field");
    OpenGroup(out);
    WriteWord(out, "fldinst");
    // Nonzero asks for the current page, 0 for the number of pages.
    WriteText(out, page != 0 ? "PAGE" : "NUMPAGES");
    CloseGroup(out);
    OpenGroup(out);
    WriteWord(out, "fldrslt");
    WriteText(out, "1");
    CloseGroup(out);
    CloseGroup(out);
    return 1;
}

int RcgBeginHdrFtr(TRcgDocument* doc, int kind) {
    if (!doc || !Admits(*doc, {kHeaderFooter, kSectionInit, kSectionText}, "RcgBeginHdrFtr")) return 0;
    static constexpr const char* kWords[] = {"header", "headerf", "headerl", "headerr",
                                             "footer", "footerf", "footerl", "footerr"};
    // Kinds 1 to 4 are headers for all, first, left and right pages, and 5 to 8 the same for
    // footers: 6 gives \footerf. The test precedes any output, so a bad kind leaves no group open.
    if (kind < 1 || kind > 8) return 0;
    FlushLine(doc->out);
    OpenGroup(doc->out);
    WriteWord(doc->out, kWords[kind - 1]);
    doc->state |= kHeaderFooter;
    return 1;
}

int RcgEndHdrFtr(TRcgDocument* doc) {
    if (!doc || !Admits(*doc, {0, kHeaderFooter, 0}, "RcgEndHdrFtr")) return 0;
    CloseGroup(doc->out);
    FlushLine(doc->out);
    doc->state &= ~kHeaderFooter;
    return 1;
}

// The sheet stays open for items, each made by RcgBeginStyleItem, formatting calls and
// RcgEndStyleItem, until RcgEndStyleSheet.
int RcgBeginStyleSheet(TRcgDocument* doc) {
    if (!doc || !Admits(*doc, {kStyleSheet, 0, kSectionText | kHeaderFooter}, "RcgBeginStyleSheet")) return 0;
    FlushLine(doc->out);
    OpenGroup(doc->out);
    WriteWord(doc->out, "stylesheet");
    doc->state |= kStyleSheet;
    return 1;
}

int RcgBeginStyleItem(TRcgDocument* doc, int paragraphStyle, int id, const std::string& name) {
    if (!doc || !Admits(*doc, {kStyleItem, kStyleSheet, 0}, "RcgBeginStyleItem")) return 0;
    FlushLine(doc->out);
    OpenGroup(doc->out);
    // Id 0 gets no word; RTF takes a style without a number as paragraph style 0.
    if (id != 0) WriteWord(doc->out, paragraphStyle ? "s" : "cs", id);
    // RTF wants the name after the style's formatting, so it is kept here until RcgEndStyleItem
    // writes it with the closing semicolon, as in "{\s1\b Heading;}".
    doc->styleName = name.substr(0, kStyleNameLength);
    doc->state |= kStyleItem;
    return 1;
}

int RcgEndStyleItem(TRcgDocument* doc) {
    if (!doc || !Admits(*doc, {0, kStyleItem, 0}, "RcgEndStyleItem")) return 0;
    WriteText(doc->out, doc->styleName);
    WriteText(doc->out, ";");
    CloseGroup(doc->out);
    FlushLine(doc->out);
    doc->state &= ~kStyleItem;
    return 1;
}

int RcgEndStyleSheet(TRcgDocument* doc) {
    if (!doc || !Admits(*doc, {0, kStyleSheet, kStyleItem}, "RcgEndStyleSheet")) return 0;
    CloseGroup(doc->out);
    FlushLine(doc->out);
    doc->state &= ~kStyleSheet;
    return 1;
}

// Opens a group without checking or changing the state, so the caller has to pair it with
// RcgEndGroup. A nonzero destination puts \* first, marking the group as one that readers may
// skip.
int RcgBeginGroup(TRcgDocument* doc, const std::string& word, int destination) {
    if (!doc) return 0;
    FlushLine(doc->out);
    OpenGroup(doc->out);
    if (destination) WriteWord(doc->out, "*");
    if (!word.empty()) WriteWord(doc->out, word);
    return 1;
}

int RcgEndGroup(TRcgDocument* doc) {
    if (!doc) return 0;
    CloseGroup(doc->out);
    FlushLine(doc->out);
    return 1;
}

// hasValue is separate because a value of 0 is not the same as none: \b0 turns bold off, \b turns
// it on.
int RcgWriteControl(TRcgDocument* doc, const std::string& word, int hasValue, int value) {
    if (!doc) return 0;
    if (hasValue)
        WriteWord(doc->out, word, value);
    else
        WriteWord(doc->out, word);
    return 1;
}

// Either output pointer may be null. A composed message is kept in the document, while other codes
// are looked up in the string lists. Reading the error does not clear it.
int RcgGetError(const TRcgDocument* doc, std::string* text, std::string* detail) {
    const int code = doc ? doc->errorCode : kErrNone;
    if (text) *text = code == kErrComposed && doc ? doc->composedText : RcgErrorText(code);
    if (detail) *detail = doc ? doc->errorDetail : std::string();
    return code;
}

// composedText stays, as RcgGetError reads it only under kErrComposed.
void RcgClearError(TRcgDocument* doc) {
    if (!doc) return;
    doc->errorCode = kErrNone;
    doc->errorDetail.clear();
}

// Code 0 is entry 1 of the list, hence the added 1; a negative code gives an empty text.
std::string RcgErrorText(int code) { return code >= 0 ? GetStrMenuText(lists::RtfErrors, code + 1) : std::string(); }

}  // namespace bw
