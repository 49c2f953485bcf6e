/*
 * Parses RTF bytes into a TRichText of paragraphs with their runs, list items, table cells and
 * pictures. TReader goes through the input once: braces save and restore state_ on stack_, and the
 * destination in state_ decides whether a word or byte feeds the font, colour or list tables, a
 * picture, a numbering group or the body. Body text gathers in runs_ until EndParagraph joins it
 * with the paragraph formats in force. Fonts and colours are looked up when their word is met and
 * lists when a paragraph ends, so the tables have to come before the text that uses them.
 */
#include "report/rtf/RtfReader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/files/Windows1252.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "report/SymbolFont.h"
#include "report/rtf/PictureBytes.h"
#include "report/rtf/RtfCodePages.h"
#include "resources/StringIds.h"

namespace bw {

using namespace rtfread;

namespace {

// Lengths beyond this many twips (about 700 inches) are no page's; clamping to it keeps
// every sum of lengths inside an int.
constexpr int kMaxTwips = 1 << 20;
// The font size range in half-points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
// 12 points, taken when \fs has no number or one that is not above zero.
constexpr int kDefaultHalfPoints = 24;
// Tables grow no larger than a document has any use for.
constexpr std::size_t kMaxFonts = 4096;
// Entries beyond this are dropped, and a \cf that names one of them gives no colour.
constexpr std::size_t kMaxColours = 4096;
constexpr std::size_t kMaxTabs = 64;
constexpr std::size_t kMaxLists = 4096;
// A list of the list table has this many levels at most.
constexpr std::size_t kMaxListLevels = 9;
constexpr std::size_t kMaxCells = 256;
// Counted in raw bytes, before the name is converted.
constexpr std::size_t kMaxFaceBytes = 256;
constexpr int kMaxFallback = 16;
// Letters of a control word beyond this are read and dropped.
constexpr std::size_t kMaxWordLetters = 32;
// A picture without a goal size is taken at 96 pixels per inch.
constexpr int kTwipsPerPixel = 15;

// Numbering: a paragraph's numbering group, whose words say how it is bulleted or
// numbered. ListTable: the list table or the list override table.
enum class TDest { Body, FontTable, ColourTable, Picture, Numbering, ListTable, Skip };

// Which text of a numbering group or list level the bytes are.
enum class TNumberText { None, Before, After, LevelText };

// Part of the group state, so what a group changes here ends with it. It stays in force from one
// paragraph to the next until \pard resets it.
struct TParagraphState {
    TRichAlignment alignment = TRichAlignment::Left;
    int leftIndent = 0, rightIndent = 0, firstLineIndent = 0;
    int spaceBefore = 0, spaceAfter = 0;
    std::vector<TRichTabStop> tabs;
    TRichTabStop nextTab;  // the kind and leader words before a tab position
    bool pageBreakBefore = false;
    bool inTable = false;
    TRichListItem numbered;  // what the paragraph's numbering group made it
    int listOverride = 0;    // of a list of the document's list table; 0 for none
    int listLevel = 0;
};

// What a group saves and restores.
struct TState {
    // A group begins with a copy of the state around it and changes its own copy; a destination
    // set inside a group therefore ends at its closing brace without further work.
    TDest dest = TDest::Body;
    TRichCharFormat format;
    int font = -1;  // the document's default font
    // 0 stands for the document's code page, which Byte looks up only when it converts a
    // character.
    int codePage = 0;
    int fallbackCount = 1;
    // In the text that stands for a list item's bullet or number.
    bool listText = false;
    TNumberText numberText = TNumberText::None;
    TParagraphState paragraph;
};

struct TFontEntry {
    std::string face;
    int codePage = 0;  // 0: the document's
};

// The picture being read.
struct TPictureState {
    std::optional<TRichPictureKind> kind;  // none: a kind that is not kept
    int mappingMode = 0;
    // Set when the data holds something other than hexadecimal digits, grows past the limit or has
    // \bin in the middle of a byte. A refused picture is left out of the text as a whole.
    bool refused = false;
    // The first digit of a byte whose second has not come yet, or -1 between bytes. A picture that
    // ends with a digit waiting here is incomplete and is dropped.
    int nibble = -1;
    std::string bytes;
    int ownWide = 0, ownHigh = 0;  // \picw and \pich, as given
    // Twips; 0 when not given, and then the picture's own size is used.
    int goalWide = 0, goalHigh = 0;
    int scaleX = 100, scaleY = 100;
};

// A level of a list of the list table: its number's style, first number and the
// level text, a length byte, then the characters, with bytes 0 to 8 standing for the
// numbers of the levels.
struct TListLevel {
    TRichNumbering numbering = TRichNumbering::Decimal;
    int start = 1;
    std::string text;
};

// The font-table entry being read.
struct TFontDraft {
    // -1 while no \f has begun an entry; EndFontEntry then stores nothing, which lets it be called
    // at every point where an entry might end.
    int number = -1;
    int charset = -1;
    int codePage = 0;
    std::string name;
};

// Words with the same effect share a value, as \li and \lin both give LeftIndent, so the reader's
// switches need one case for them. The same value can mean different things by destination: Font
// selects a font in the body but begins an entry in the font table.
enum class TWord {
    // Destinations.
    FontTable, ColourTable, Picture, SkipGroup, Readable, Numbering, ListText, ListTable,
    // Numbering groups and the list table.
    NumberLevelBody, NumberLevel, NumberStart, NumberDecimal, NumberUpperLetter, NumberLowerLetter,
    NumberUpperRoman, NumberLowerRoman, NumberTextBefore, NumberTextAfter, List, ListId, ListLevelDef, LevelStyle,
    LevelStart, LevelText, ListOverrideDef, ListLevelNumber,
    // The document.
    Ansi, Mac, Pc, Pca, AnsiCodePage, DefaultFont, PaperWidth, PaperHeight, MarginLeft, MarginRight, MarginTop,
    MarginBottom, Landscape, Binary,
    // Characters.
    Plain, Bold, Italic, Underline, UnderlineNone, Strike, Font, FontSize, Colour, Up, Down, Super, Sub, NoSuperSub,
    FallbackCount, Unicode,
    // Paragraphs.
    Pard, AlignLeft, AlignCentre, AlignRight, Justify, LeftIndent, RightIndent, FirstIndent, SpaceBefore, SpaceAfter,
    TabPosition, TabRight, TabCentre, TabDecimal, LeaderDots, LeaderHyphens, LeaderUnderline, PageBreakBefore,
    InTable, BulletLevel, ListOverride,
    // Breaks, tables and special characters.
    Par, Line, Tab, Page, Section, Cell, Row, RowDefaults, CellRight, Character,
    // Font and colour tables, pictures.
    FontCharset, FontCodePage, Red, Green, Blue, PngBlip, JpegBlip, EmfBlip, WindowsMetafile, OtherBlip,
    PictureWidth, PictureHeight, GoalWidth, GoalHeight, ScaleX, ScaleY,
};

struct TWordInfo {
    TWord word;
    char32_t character = 0;  // of TWord::Character
};

// The table is built at the first call and shared by all readers. Its keys are views of string
// literals, which last as long as the program; a key made from a temporary string would dangle.
// The lookup heeds upper and lower case. A name entered twice keeps its first meaning, since
// emplace does not replace.
const std::unordered_map<std::string_view, TWordInfo>& Words() {
    static const std::unordered_map<std::string_view, TWordInfo> words = [] {
        std::unordered_map<std::string_view, TWordInfo> w;
        for (std::string_view skip :
             {"stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
              "footerf", "fldinst", "footnote", "nonshppict", "xe", "tc", "txe", "rxe", "ftnsep", "ftnsepc", "ftncn",
              "aftnsep", "aftnsepc", "aftncn", "annotation", "atnid", "atnauthor", "pnseclvl", "levelnumbers",
              "listname", "listpicture", "revtbl", "rsidtbl", "filetbl", "objdata", "objclass", "themedata",
              "colorschememapping", "latentstyles", "datastore", "generator", "xmlnstbl", "mmathPr", "shpinst",
              "pgdsctbl", "template", "userprops", "docvar", "bkmkstart", "bkmkend", "picprop", "blipuid", "do"})
            w.emplace(skip, TWordInfo{TWord::SkipGroup});
        // Groups whose text is read: a picture's container, the result a field, an object
        // or a shape shows.
        for (std::string_view readable : {"shppict", "fldrslt", "result", "shprslt", "field"})
            w.emplace(readable, TWordInfo{TWord::Readable});
        // The text that stands for a bullet or a list number: the item's text when the
        // paragraph is no bulleted item.
        for (std::string_view listText : {"pntext", "listtext"}) w.emplace(listText, TWordInfo{TWord::ListText});
        // The page words of a section share the values of the document's, so \pgwsxn sets the same
        // width as \paperw and the last one read counts: the result has one page format.
        const std::pair<std::string_view, TWord> plain[] = {
            {"fonttbl", TWord::FontTable},
            {"colortbl", TWord::ColourTable},
            {"pict", TWord::Picture},
            {"ansi", TWord::Ansi},
            {"mac", TWord::Mac},
            {"pc", TWord::Pc},
            {"pca", TWord::Pca},
            {"ansicpg", TWord::AnsiCodePage},
            {"deff", TWord::DefaultFont},
            {"paperw", TWord::PaperWidth},
            {"pgwsxn", TWord::PaperWidth},
            {"paperh", TWord::PaperHeight},
            {"pghsxn", TWord::PaperHeight},
            {"margl", TWord::MarginLeft},
            {"marglsxn", TWord::MarginLeft},
            {"margr", TWord::MarginRight},
            {"margrsxn", TWord::MarginRight},
            {"margt", TWord::MarginTop},
            {"margtsxn", TWord::MarginTop},
            {"margb", TWord::MarginBottom},
            {"margbsxn", TWord::MarginBottom},
            {"landscape", TWord::Landscape},
            {"lndscpsxn", TWord::Landscape},
            {"bin", TWord::Binary},
            {"plain", TWord::Plain},
            {"b", TWord::Bold},
            {"i", TWord::Italic},
            {"ulnone", TWord::UnderlineNone},
            {"strike", TWord::Strike},
            {"striked", TWord::Strike},
            {"f", TWord::Font},
            {"fs", TWord::FontSize},
            {"cf", TWord::Colour},
            {"up", TWord::Up},
            {"dn", TWord::Down},
            {"super", TWord::Super},
            {"sub", TWord::Sub},
            {"nosupersub", TWord::NoSuperSub},
            {"uc", TWord::FallbackCount},
            {"u", TWord::Unicode},
            {"pard", TWord::Pard},
            {"ql", TWord::AlignLeft},
            {"qc", TWord::AlignCentre},
            {"qr", TWord::AlignRight},
            {"qj", TWord::Justify},
            {"qd", TWord::Justify},
            {"li", TWord::LeftIndent},
            {"lin", TWord::LeftIndent},
            {"ri", TWord::RightIndent},
            {"rin", TWord::RightIndent},
            {"fi", TWord::FirstIndent},
            {"sb", TWord::SpaceBefore},
            {"sa", TWord::SpaceAfter},
            {"tx", TWord::TabPosition},
            {"tqr", TWord::TabRight},
            {"tqc", TWord::TabCentre},
            {"tqdec", TWord::TabDecimal},
            {"tldot", TWord::LeaderDots},
            {"tlmdot", TWord::LeaderDots},
            {"tlhyph", TWord::LeaderHyphens},
            {"tlul", TWord::LeaderUnderline},
            {"tlth", TWord::LeaderUnderline},
            {"pagebb", TWord::PageBreakBefore},
            {"intbl", TWord::InTable},
            {"pn", TWord::Numbering},
            {"pnlvlblt", TWord::BulletLevel},
            {"pnlvlbody", TWord::NumberLevelBody},
            {"pnlvl", TWord::NumberLevel},
            {"pnstart", TWord::NumberStart},
            {"pndec", TWord::NumberDecimal},
            {"pncard", TWord::NumberDecimal},
            {"pnord", TWord::NumberDecimal},
            {"pnordt", TWord::NumberDecimal},
            {"pnucltr", TWord::NumberUpperLetter},
            {"pnlcltr", TWord::NumberLowerLetter},
            {"pnucrm", TWord::NumberUpperRoman},
            {"pnlcrm", TWord::NumberLowerRoman},
            {"pntxtb", TWord::NumberTextBefore},
            {"pntxta", TWord::NumberTextAfter},
            {"listtable", TWord::ListTable},
            {"listoverridetable", TWord::ListTable},
            {"list", TWord::List},
            {"listid", TWord::ListId},
            {"listlevel", TWord::ListLevelDef},
            {"levelnfc", TWord::LevelStyle},
            {"levelnfcn", TWord::LevelStyle},
            {"levelstartat", TWord::LevelStart},
            {"leveltext", TWord::LevelText},
            {"listoverride", TWord::ListOverrideDef},
            {"ls", TWord::ListOverride},
            {"ilvl", TWord::ListLevelNumber},
            {"par", TWord::Par},
            {"line", TWord::Line},
            {"tab", TWord::Tab},
            {"page", TWord::Page},
            {"sect", TWord::Section},
            {"cell", TWord::Cell},
            {"nestcell", TWord::Cell},
            {"row", TWord::Row},
            {"trowd", TWord::RowDefaults},
            {"cellx", TWord::CellRight},
            {"fcharset", TWord::FontCharset},
            {"cpg", TWord::FontCodePage},
            {"red", TWord::Red},
            {"green", TWord::Green},
            {"blue", TWord::Blue},
            {"pngblip", TWord::PngBlip},
            {"jpegblip", TWord::JpegBlip},
            {"emfblip", TWord::EmfBlip},
            {"wmetafile", TWord::WindowsMetafile},
            {"picw", TWord::PictureWidth},
            {"pich", TWord::PictureHeight},
            {"picwgoal", TWord::GoalWidth},
            {"pichgoal", TWord::GoalHeight},
            {"picscalex", TWord::ScaleX},
            {"picscaley", TWord::ScaleY},
        };
        for (const auto& [name, word] : plain) w.emplace(name, TWordInfo{word});
        for (std::string_view blip : {"pmmetafile", "macpict", "dibitmap", "wbitmap"})
            w.emplace(blip, TWordInfo{TWord::OtherBlip});
        for (std::string_view underline :
             {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash",
              "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            w.emplace(underline, TWordInfo{TWord::Underline});
        // These words carry their character in the table, so a single case in Word serves them
        // all.
        const std::pair<std::string_view, char32_t> characters[] = {
            {"emdash", 0x2014},   {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
            {"rquote", 0x2019},   {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
            {"enspace", 0x2002},  {"qmspace", 0x2005},   {"zwj", 0x200D},       {"zwnj", 0x200C},
            {"ltrmark", 0x200E},  {"rtlmark", 0x200F},
        };
        for (const auto& [name, c] : characters) w.emplace(name, TWordInfo{TWord::Character, c});
        return w;
    }();
    return words;
}

// Takes a long long so that a number too large for an int is brought into range before the cast;
// 4294967296 as a length becomes 1048576.
int Clamp(long long value, int low, int high) {
    return static_cast<int>(std::clamp<long long>(value, low, high));
}

// The code page of a font-table character set; 0 for the document's.
int CharsetCodePage(int charset) {
    // Gives 0 for -1 too, the mark of an entry without \fcharset, and for character sets not
    // listed.
    switch (charset) {
        case 2: return kSymbolCodePage;
        case 77: return 10000;
        case 161: return 1253;
        case 162: return 1254;
        case 186: return 1257;
        case 204: return 1251;
        case 238: return 1250;
        default: return 0;
    }
}

// The casts matter: std::tolower is undefined for a negative char, and bytes from 0x80 on are
// negative where char is signed.
bool SameFaceIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Compares ranges instead of asking the C library, so the locale cannot change where a control
// word ends.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The digit's value, or -1 for a byte that is no hexadecimal digit; both cases of the letters
// count.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Serves for one document: Read uses up the input position and moves the result out, so a second
// call would not start afresh.
class TReader {
public:
    // Keeps a view, not a copy, so the caller's bytes must outlive the reader.
    explicit TReader(std::string_view rtf) : in_(rtf) {}

    // The output is assigned only on kOk; with each error code the caller's text stays as it was,
    // and what had been read is discarded with the reader.
    int Read(TRichText& text) {
        // The word must end after rtf: {\rtf1 and a bare {\rtf pass, while {\rtfx is another word
        // and is refused.
        if (!in_.starts_with("{\\rtf") || (in_.size() > 5 && IsLetter(in_[5]))) return kNotRtf;
        // Ends with the brace that closes the document's group; bytes after it are not read.
        while (pos_ < in_.size() && !closed_) {
            const char c = in_[pos_++];
            switch (c) {
                case '{':
                    if (!OpenGroup()) return kTooDeep;
                    break;
                case '}': CloseGroup(); break;
                case '\\': ReadControl(); break;
                // Line ends in the source are layout and separate no text; a paragraph ends at
                // \par, or at a backslash right before the line end.
                case '\r':
                case '\n': break;
                default: Byte(static_cast<unsigned char>(c)); break;
            }
        }
        // Only the document's own group may be left open.
        if (!closed_ && stack_.size() > 1) return kTruncated;
        // From here on the input is used up, and what is still waiting is written out: first half
        // a surrogate pair, then text without its \par.
        FlushLoneSurrogate();
        if (!runs_.empty() || !listText_.empty()) EndParagraph(false);
        // A page break at the very end still needs a paragraph to carry it. EndParagraph clears
        // the flag, so this adds an empty one only when the line above wrote nothing.
        if (pendingPageBreak_) EndParagraph(false);
        text = std::move(doc_);
        return kOk;
    }

private:
    // Saves the state and goes on with the same values, which is how a group inherits its formats.
    // Answers false when the stack already holds kMaxDepth groups; that ends the reading.
    bool OpenGroup() {
        // Fallback characters do not reach across a brace, so the count starts over here and in
        // CloseGroup.
        fallbackLeft_ = 0;
        // A brace straight after \* names no destination. The surrounding group is marked as
        // skipped before it is saved, so that the new group inherits this and the mark lasts after
        // it closes.
        if (starPending_) Star();
        if (stack_.size() >= static_cast<std::size_t>(kMaxDepth)) return false;
        stack_.push_back(state_);
        return true;
    }

    // Finishes whatever the closing group had begun, then takes the outer state back. The order
    // counts: the End methods and the last paragraph need the state and stack of the group still
    // open, and the restore overwrites them.
    void CloseGroup() {
        fallbackLeft_ = 0;
        starPending_ = false;
        // Keeps a last font whose name was not ended by a semicolon.
        if (state_.dest == TDest::FontTable) EndFontEntry();
        if (stack_.empty()) {
            closed_ = true;
            return;
        }
        // The depth was noted with the picture's group open, so it is compared before the pop;
        // groups nested inside the picture are deeper and do not match. 0 can mean no picture
        // because the stack is not empty at this point.
        if (pictureDepth_ == stack_.size()) EndPicture();
        // A last paragraph without its mark ends in the formats the document gave it.
        if (stack_.size() == 1 && state_.dest == TDest::Body && (!runs_.empty() || !listText_.empty()))
            EndParagraph(false);
        if (listDepth_ == stack_.size()) EndListDraft();
        if (overrideDepth_ == stack_.size()) EndOverrideDraft();
        state_ = std::move(stack_.back());
        stack_.pop_back();
        // The brace that opened the document has been matched, which ends the loop in Read.
        if (stack_.empty()) closed_ = true;
        // The default font may have been named since the group began.
        if (state_.font < 0) SelectFont(-1);
    }

    // A \* whose destination is not one this reader knows: the group is skipped.
    void Star() {
        starPending_ = false;
        state_.dest = TDest::Skip;
    }

    // Whether a fallback character after \u is still to be dropped; it is counted.
    bool DropFallback() {
        if (fallbackLeft_ == 0) return false;
        --fallbackLeft_;
        return true;
    }

    // Reads what follows a backslash: a single symbol, or letters with an optional signed number
    // and an optional blank. It then settles in turn a waiting \*, unknown words, \bin and
    // fallback counting, and passes the rest on to Word.
    void ReadControl() {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (!IsLetter(c)) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
        // The loop above has passed all the letters, even those cut off here, so the tail of an
        // overlong word does not turn up as text.
        const std::string_view word = in_.substr(start, std::min(pos_ - start, kMaxWordLetters));
        bool hasValue = false;
        long long value = 0;
        bool negative = false;
        // A minus belongs to the word only when a digit follows; \li-360 gives -360, but in \b-x
        // the hyphen is text.
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            hasValue = true;
            // Capped at every step, so that a long row of digits cannot overflow: 99999999999 ends
            // as 4294967296. Later clamping brings it into the range of the word at hand.
            value = std::min<long long>(value * 10 + (in_[pos_] - '0'), 1LL << 32);
            ++pos_;
        }
        if (negative) value = -value;
        // One blank is the delimiter and is swallowed; a second one is text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        const auto& words = Words();
        const auto found = words.find(word);
        // Before a known word \* has no effect, so {\*\pn is read like {\pn. Before an unknown
        // word, or one whose group is skipped anyway, it closes off the rest of the group.
        if (starPending_) {
            starPending_ = false;
            if (found == words.end() || found->second.word == TWord::SkipGroup) {
                state_.dest = TDest::Skip;
                return;
            }
        }
        if (found == words.end()) {
            DropFallback();
            return;
        }
        // \bin's bytes are data in every destination, and are never fallback characters.
        if (found->second.word == TWord::Binary) {
            Binary(hasValue ? value : 0);
            return;
        }
        if (DropFallback()) return;
        Word(found->second, hasValue, value);
    }

    // Handles a backslash followed by something other than a letter. The position is already past
    // that symbol, so only \' has to move it further, over its two digits.
    void ControlSymbol(char c) {
        if (c == '*') {
            // In a group already skipped the mark would change nothing, so it is not set.
            starPending_ = state_.dest != TDest::Skip;
            return;
        }
        if (c == '\'') {
            const int high = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
            const int low = pos_ + 1 < in_.size() ? HexValue(in_[pos_ + 1]) : -1;
            // Without two digits the sequence is passed over and the position stays, so that
            // whatever follows is read normally.
            if (high < 0 || low < 0) return;
            pos_ += 2;
            if (starPending_) Star();
            // Marked as escaped, so that \'3b, a semicolon, is part of a font's name and does not
            // end its entry.
            if (!DropFallback()) Byte(static_cast<unsigned char>(high * 16 + low), true);
            return;
        }
        if (starPending_) Star();
        if (DropFallback()) return;
        switch (c) {
            case '\\':
            case '{':
            case '}': Byte(static_cast<unsigned char>(c), true); break;
            case '~': Character(0x00A0); break;
            case '-': Character(0x00AD); break;
            case '_': Character(0x2011); break;
            // A backslash at the end of a source line means the same as \par. The LF of a CR LF
            // pair is then met as a bare line end in Read and ignored, so the pair makes one
            // paragraph.
            case '\r':
            case '\n':
                if (state_.dest == TDest::Body) EndParagraph(false);
                break;
            case '\t': Character('\t'); break;
            default: break;
        }
    }

    // Takes the next count bytes as raw data. The position moves past them in every destination,
    // because braces and backslashes among them would otherwise be read as syntax and upset the
    // groups.
    void Binary(long long count) {
        // A negative count becomes 0 and one beyond the input is cut to what is left, so the
        // position cannot pass the end.
        const auto n = static_cast<std::size_t>(std::clamp<long long>(count, 0, static_cast<long long>(in_.size() - pos_)));
        if (state_.dest == TDest::Picture && !picture_.refused) {
            // A hexadecimal digit still waiting for its partner cannot be joined with whole bytes,
            // so the picture is refused, as it is when the sum would pass the limit.
            if (picture_.nibble >= 0 || picture_.bytes.size() + n > kMaxPictureBytes)
                picture_.refused = true;
            else
                picture_.bytes.append(in_.substr(pos_, n));
        }
        pos_ += n;
    }

    // A byte of text: a character of the current font's code page, or an escaped one
    // (which is never part of the destination's syntax).
    void Byte(unsigned char b, bool escaped = false) {
        // Text straight after \* names no destination, so the group is skipped, this byte
        // included.
        if (starPending_) Star();
        switch (state_.dest) {
            case TDest::Skip: return;
            case TDest::Numbering:
            case TDest::ListTable: NumberTextByte(b); return;
            case TDest::Picture: PictureDigit(b); return;
            case TDest::ColourTable:
                // The numbers of a colour come as control words; of the plain bytes only the
                // semicolon between entries means anything.
                if (b == ';') EndColourEntry();
                return;
            // Name bytes are kept raw and converted when the entry ends; control characters are
            // left out, and so is what exceeds kMaxFaceBytes.
            case TDest::FontTable:
                if (b == ';' && !escaped)
                    EndFontEntry();
                else if (font_.name.size() < kMaxFaceBytes && b >= 0x20)
                    font_.name.push_back(static_cast<char>(b));
                return;
            case TDest::Body: break;
        }
        if (DropFallback()) return;
        if (b == '\t') return Character('\t');
        if (b < 0x20) return;
        // Comes before the ASCII case, since in the Symbol font even plain letters are other
        // signs: the code of a is the Greek alpha.
        if (state_.codePage == kSymbolCodePage) return AppendText(SymbolCodeToUtf8(b));
        if (b < 0x80) {
            const char c = static_cast<char>(b);
            // The view points at a local variable, which is fine because AppendText copies it into
            // a string before returning.
            return AppendText(std::string_view(&c, 1));
        }
        Character(CodePageCharacter(state_.codePage != 0 ? state_.codePage : codePage_, b));
    }

    // Adds one code point to the body text as UTF-8. In other destinations, and for 0, which
    // stands for a byte without a character, nothing is added.
    void Character(char32_t c) {
        if (state_.dest != TDest::Body || c == 0) return;
        // Half of a surrogate pair has no valid UTF-8 form, so a low half that comes alone shows
        // as the replacement character.
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
        std::string utf8;
        AppendChar(utf8, c);
        AppendText(utf8);
    }

    // A high surrogate that no low one follows stands for no character.
    void FlushLoneSurrogate() {
        if (highSurrogate_ == 0) return;
        // Cleared before the call below: AppendText calls this method first, and with the value
        // still set the two would call each other without end.
        highSurrogate_ = 0;
        AppendText("\xEF\xBF\xBD");
    }

    // Each piece of body text comes through here, which is where a high surrogate without its
    // partner is noticed. Text in a \pntext or \listtext group is kept apart, as it may turn out
    // to be only the item's bullet or number.
    void AppendText(std::string_view utf8) {
        FlushLoneSurrogate();
        AppendRun(state_.listText ? listText_ : runs_, {std::string(utf8), state_.format, std::nullopt});
    }

    // The run joins the last one when it is text in the same format.
    static void AppendRun(std::vector<TRichRun>& runs, TRichRun run) {
        // Text arrives a character at a time, so this is what makes one run of a word; a change of
        // format or a picture begins a new one.
        if (!runs.empty() && !runs.back().picture && !run.picture && runs.back().format == run.format) {
            runs.back().text += run.text;
            return;
        }
        runs.push_back(std::move(run));
    }

    void Unicode(long long value) {
        fallbackLeft_ = state_.fallbackCount;
        if (value < 0) value += 0x10000;
        // Below -65536 or above the last code point there is no character to show.
        if (value < 0 || value > 0x10FFFF) return Character(0xFFFD);
        auto c = static_cast<char32_t>(value);
        if (c >= 0xD800 && c <= 0xDBFF) {
            FlushLoneSurrogate();
            highSurrogate_ = c;
            return;
        }
        if (c >= 0xDC00 && c <= 0xDFFF && highSurrogate_ != 0) {
            c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00);
            highSurrogate_ = 0;
        } else if (state_.codePage == kSymbolCodePage && c >= 0xF020 && c <= 0xF0FF) {
            // The Symbol font's codes as a word processor writes them, in the private area.
            return AppendText(SymbolCodeToUtf8(static_cast<unsigned char>(c - 0xF000)));
        }
        Character(c);
    }

    // Copies the font's face and code page into the state; a negative number means the default
    // font. That -1 is kept, not replaced by the font's number, so a later \deff or a font table
    // that closes can resolve it anew. With \deff0 before the table, for instance, the first
    // lookup finds nothing and the one after the table's brace does. An unknown font gives an
    // empty face and the document's code page.
    void SelectFont(int number) {
        state_.font = number;
        const auto found = fonts_.find(number < 0 ? defaultFont_ : number);
        state_.format.face = found != fonts_.end() ? found->second.face : std::string();
        state_.codePage = found != fonts_.end() ? found->second.codePage : 0;
    }

    void ResetCharacters() {
        state_.format = {};
        // Needed after the reset, which has emptied the face as well.
        SelectFont(-1);
    }

    // Hands the word to the method of the current destination, or carries it out for the body. The
    // tables, pictures and numbering groups are entered from the body only, and are left when
    // their group closes.
    void Word(const TWordInfo& info, bool hasValue, long long value) {
        switch (state_.dest) {
            case TDest::Skip: return;
            case TDest::FontTable: return FontTableWord(info.word, value);
            case TDest::ColourTable: return ColourTableWord(info.word, value);
            case TDest::Picture: return PictureWord(info.word, value);
            case TDest::Numbering: return NumberingWord(info.word, hasValue, value);
            case TDest::ListTable: return ListTableWord(info.word, value);
            case TDest::Body: break;
        }
        // For switches: \b and \b1 turn bold on, \b0 turns it off.
        const bool on = !hasValue || value != 0;
        TRichCharFormat& format = state_.format;
        TParagraphState& paragraph = state_.paragraph;
        // Two readings of the same number: indents may be negative, while page sizes and spacing
        // stop at 0.
        const int length = Clamp(value, -kMaxTwips, kMaxTwips);
        const int size = Clamp(value, 0, kMaxTwips);
        switch (info.word) {
            case TWord::FontTable:
                state_.dest = TDest::FontTable;
                font_ = {};
                return;
            case TWord::ColourTable:
                state_.dest = TDest::ColourTable;
                colour_ = {};
                return;
            case TWord::Picture:
                state_.dest = TDest::Picture;
                picture_ = {};
                // Noted so that CloseGroup knows which brace ends the picture.
                pictureDepth_ = stack_.size();
                return;
            case TWord::SkipGroup: state_.dest = TDest::Skip; return;
            case TWord::Readable: return;
            case TWord::ListText: state_.listText = true; return;
            case TWord::Numbering:
                // The group describes the paragraph it stands in.
                if (stack_.empty()) return;
                state_.dest = TDest::Numbering;
                // The entry saved when this group opened is the state of the paragraph around it.
                // The numbering words write there, since what they put into state_ would be lost
                // at the closing brace.
                numberingOwner_ = stack_.size() - 1;
                return;
            case TWord::ListOverride: paragraph.listOverride = Clamp(value, 0, INT32_MAX); return;
            case TWord::ListLevelNumber:
                paragraph.listLevel = Clamp(value, 0, static_cast<int>(kMaxListLevels) - 1);
                return;
            case TWord::ListTable: state_.dest = TDest::ListTable; return;
            case TWord::Ansi: codePage_ = 1252; return;
            case TWord::Mac: codePage_ = 10000; return;
            case TWord::Pc: codePage_ = 437; return;
            case TWord::Pca: codePage_ = 850; return;
            case TWord::AnsiCodePage: codePage_ = Clamp(value, 0, 65535); return;
            case TWord::DefaultFont:
                defaultFont_ = Clamp(value, 0, INT32_MAX);
                // Text that follows in the default font needs its face now; a font chosen by
                // number is left alone.
                if (state_.font < 0) SelectFont(-1);
                return;
            case TWord::PaperWidth: doc_.page.paperWidth = size; return;
            case TWord::PaperHeight: doc_.page.paperHeight = size; return;
            case TWord::MarginLeft: doc_.page.marginLeft = size; return;
            case TWord::MarginRight: doc_.page.marginRight = size; return;
            case TWord::MarginTop: doc_.page.marginTop = size; return;
            case TWord::MarginBottom: doc_.page.marginBottom = size; return;
            case TWord::Landscape: doc_.page.landscape = true; return;
            case TWord::Plain: ResetCharacters(); return;
            case TWord::Bold: format.bold = on; return;
            case TWord::Italic: format.italic = on; return;
            case TWord::Underline: format.underline = on; return;
            case TWord::UnderlineNone: format.underline = false; return;
            case TWord::Strike: format.strike = on; return;
            case TWord::Font: SelectFont(Clamp(value, 0, INT32_MAX)); return;
            case TWord::FontSize:
                // The number counts half-points: \fs25 is 12.5 points, hence the division by a
                // double.
                format.pointSize = (value > 0 ? Clamp(value, kMinHalfPoints, kMaxHalfPoints) : kDefaultHalfPoints) / 2.0;
                return;
            case TWord::Colour: {
                // An index past the table and an entry without values both end as no colour. With
                // three entries, \cf2 is the last that can give one.
                const auto index = static_cast<std::size_t>(Clamp(value, 0, INT32_MAX));
                format.colour = index < colours_.size() ? colours_[index] : std::nullopt;
                return;
            }
            case TWord::Up: format.script = on ? TRichScript::Superscript : TRichScript::Normal; return;
            case TWord::Down: format.script = on ? TRichScript::Subscript : TRichScript::Normal; return;
            case TWord::Super: format.script = TRichScript::Superscript; return;
            case TWord::Sub: format.script = TRichScript::Subscript; return;
            case TWord::NoSuperSub: format.script = TRichScript::Normal; return;
            case TWord::FallbackCount: state_.fallbackCount = Clamp(value, 0, kMaxFallback); return;
            case TWord::Unicode: return Unicode(hasValue ? value : 0xFFFD);
            // Resets list, table and tab settings along with the indents; a paragraph without
            // \pard goes on with those of the one before.
            case TWord::Pard: paragraph = {}; return;
            case TWord::AlignLeft: paragraph.alignment = TRichAlignment::Left; return;
            case TWord::AlignCentre: paragraph.alignment = TRichAlignment::Centre; return;
            case TWord::AlignRight: paragraph.alignment = TRichAlignment::Right; return;
            case TWord::Justify: paragraph.alignment = TRichAlignment::Justified; return;
            case TWord::LeftIndent: paragraph.leftIndent = length; return;
            case TWord::RightIndent: paragraph.rightIndent = length; return;
            case TWord::FirstIndent: paragraph.firstLineIndent = length; return;
            case TWord::SpaceBefore: paragraph.spaceBefore = size; return;
            case TWord::SpaceAfter: paragraph.spaceAfter = size; return;
            case TWord::TabPosition:
                // A tab's kind and leader come before its position: \tqr\tldot\tx9000 makes one
                // right tab with dots. The draft is cleared afterwards even when the stop is not
                // kept, so the next \tx starts as a plain one.
                if (paragraph.tabs.size() < kMaxTabs) {
                    paragraph.nextTab.position = size;
                    paragraph.tabs.push_back(paragraph.nextTab);
                }
                paragraph.nextTab = {};
                return;
            case TWord::TabRight: paragraph.nextTab.kind = TRichTabStop::TKind::Right; return;
            case TWord::TabCentre: paragraph.nextTab.kind = TRichTabStop::TKind::Centre; return;
            case TWord::TabDecimal: paragraph.nextTab.kind = TRichTabStop::TKind::Decimal; return;
            case TWord::LeaderDots: paragraph.nextTab.leader = TRichTabStop::TLeader::Dots; return;
            case TWord::LeaderHyphens: paragraph.nextTab.leader = TRichTabStop::TLeader::Hyphens; return;
            case TWord::LeaderUnderline: paragraph.nextTab.leader = TRichTabStop::TLeader::Underline; return;
            case TWord::PageBreakBefore: paragraph.pageBreakBefore = on; return;
            case TWord::InTable: paragraph.inTable = true; return;
            case TWord::Par: return EndParagraph(false);
            case TWord::Section:
                // A section break right after \par has no text waiting and so adds no empty
                // paragraph.
                if (!runs_.empty()) EndParagraph(false);
                return;
            case TWord::Line: return Character('\n');
            case TWord::Tab: return Character('\t');
            case TWord::Page:
                // The text after the break begins a paragraph on the next page.
                if (!runs_.empty()) EndParagraph(false);
                // Kept until the next paragraph ends, which takes it as its own page break. Two
                // \page words with no paragraph ended between them make one break.
                pendingPageBreak_ = true;
                return;
            case TWord::Cell: return EndParagraph(true);
            case TWord::Row:
                // Rows are numbered on through the whole document and do not start over with each
                // table; cells start over in each row.
                ++row_;
                cell_ = 1;
                return;
            // Until the next \trowd the edges stay in force, so a row that gives none uses those
            // of the row before.
            case TWord::RowDefaults: cellRights_.clear(); return;
            case TWord::CellRight:
                if (cellRights_.size() < kMaxCells) cellRights_.push_back(length);
                return;
            case TWord::Character: return Character(info.character);
            default: return;
        }
    }

    // A numbering group's words make its paragraph a bulleted or numbered item.
    void NumberingWord(TWord word, bool hasValue, long long value) {
        // The owner is an index into the stack, so it is checked before each use.
        if (numberingOwner_ >= stack_.size()) return;
        TRichListItem& item = stack_[numberingOwner_].paragraph.numbered;
        // A bullet wins over number styles given in the same group: \pnlvlblt followed by \pndec
        // stays a bullet.
        const auto numbered = [&](TRichNumbering numbering) {
            if (item.numbering != TRichNumbering::Bullet) item.numbering = numbering;
        };
        switch (word) {
            case TWord::BulletLevel: item.numbering = TRichNumbering::Bullet; return;
            case TWord::NumberLevelBody:
                // The level words alone make the paragraph an item, decimal unless a style was
                // given before; a style word that follows still replaces that.
                item.level = 0;
                if (!item.IsItem()) item.numbering = TRichNumbering::Decimal;
                return;
            case TWord::NumberLevel:
                // Levels count from 1 in the word and from 0 in the result: \pnlvl3 gives 2,
                // \pnlvl without a number 0, and \pnlvl12 the deepest level, 8.
                item.level = Clamp((hasValue ? value : 1) - 1, 0, static_cast<int>(kMaxListLevels) - 1);
                if (!item.IsItem()) item.numbering = TRichNumbering::Decimal;
                return;
            case TWord::NumberStart: item.start = Clamp(value, 0, INT16_MAX); return;
            case TWord::NumberDecimal: return numbered(TRichNumbering::Decimal);
            case TWord::NumberUpperLetter: return numbered(TRichNumbering::UpperLetter);
            case TWord::NumberLowerLetter: return numbered(TRichNumbering::LowerLetter);
            case TWord::NumberUpperRoman: return numbered(TRichNumbering::UpperRoman);
            case TWord::NumberLowerRoman: return numbered(TRichNumbering::LowerRoman);
            // The text that follows goes to the item's before or after part; the choice ends with
            // the group the word stands in.
            case TWord::NumberTextBefore: state_.numberText = TNumberText::Before; return;
            case TWord::NumberTextAfter: state_.numberText = TNumberText::After; return;
            default: return;
        }
    }

    // The list table's and the list override table's words.
    void ListTableWord(TWord word, long long value) {
        // Takes the full range of an int, since list ids can be negative.
        const int number = Clamp(value, INT32_MIN, INT32_MAX);
        switch (word) {
            // Keeps the bytes of groups such as \levelnumbers out of the level's text.
            case TWord::SkipGroup: state_.dest = TDest::Skip; return;
            case TWord::List:
                listDraft_ = {};
                // As with pictures, the depth marks the group whose closing brace stores the
                // draft; 0 means that none is open.
                listDepth_ = stack_.size();
                return;
            case TWord::ListOverrideDef:
                overrideDraft_ = {};
                overrideDepth_ = stack_.size();
                return;
            case TWord::ListId:
                // The word occurs in both tables. In an override it names the list referred to, in
                // a list it gives that list its own id.
                if (overrideDepth_ > 0)
                    overrideDraft_.listId = number;
                else if (listDepth_ > 0)
                    listDraft_.id = number;
                return;
            case TWord::ListOverride:
                if (overrideDepth_ > 0) overrideDraft_.override = number;
                return;
            case TWord::ListLevelDef:
                // Levels come in order, so a level's place in the vector is its number; the words
                // after this one describe the newest.
                if (listDepth_ > 0 && listDraft_.levels.size() < kMaxListLevels) listDraft_.levels.emplace_back();
                return;
            case TWord::LevelStyle:
                if (!listDraft_.levels.empty()) listDraft_.levels.back().numbering = LevelNumbering(number);
                return;
            case TWord::LevelStart:
                if (!listDraft_.levels.empty()) listDraft_.levels.back().start = Clamp(value, 0, INT16_MAX);
                return;
            case TWord::LevelText:
                if (!listDraft_.levels.empty()) {
                    // The level's text starts anew, so that a repeated \leveltext replaces the
                    // first and its length byte stays at the front.
                    listDraft_.levels.back().text.clear();
                    state_.numberText = TNumberText::LevelText;
                }
                return;
            default: return;
        }
    }

    // The style of a list level's numbers (\levelnfc).
    static TRichNumbering LevelNumbering(int style) {
        // Styles without a case of their own count as decimal, so the item still shows a number.
        switch (style) {
            case 1: return TRichNumbering::UpperRoman;
            case 2: return TRichNumbering::LowerRoman;
            case 3: return TRichNumbering::UpperLetter;
            case 4: return TRichNumbering::LowerLetter;
            case 23: return TRichNumbering::Bullet;
            case 255: return TRichNumbering::None;
            default: return TRichNumbering::Decimal;
        }
    }

    // A byte of a numbering group's text before or after the number, or of a list
    // level's text.
    void NumberTextByte(unsigned char b) {
        constexpr std::size_t kMaxNumberText = 64;
        std::string* text = nullptr;
        // Picks where the byte goes by the text being read; when neither kind is open, the pointer
        // stays null and the byte is dropped.
        if (state_.numberText == TNumberText::LevelText && !listDraft_.levels.empty())
            text = &listDraft_.levels.back().text;
        else if (numberingOwner_ < stack_.size() && state_.dest == TDest::Numbering) {
            TRichListItem& item = stack_[numberingOwner_].paragraph.numbered;
            if (state_.numberText == TNumberText::Before) text = &item.before;
            if (state_.numberText == TNumberText::After) text = &item.after;
        }
        // Tested before a character is added, so none is cut in half: at 63 bytes a character of
        // three still goes in whole and makes 66.
        if (!text || text->size() >= kMaxNumberText) return;
        // A level's text keeps its raw bytes: its length and the level numbers are bytes.
        if (state_.numberText == TNumberText::LevelText || b < 0x80) {
            // Control characters are dropped from the text around a number but kept in a level's
            // text, where byte 0 stands for the first level's number.
            if (state_.numberText == TNumberText::LevelText || b >= 0x20) text->push_back(static_cast<char>(b));
            return;
        }
        AppendChar(*text, CodePageCharacter(codePage_, b));
    }

    // Files the finished list under its id. A list with the same id replaces the earlier one, even
    // when the table is full and takes no new ids.
    void EndListDraft() {
        listDepth_ = 0;
        if (lists_.size() < kMaxLists || lists_.contains(listDraft_.id)) lists_[listDraft_.id] = std::move(listDraft_.levels);
        listDraft_ = {};
    }

    // Stores which list an override number stands for. Paragraphs name the override, not the list,
    // so ListTableItem goes through this table first.
    void EndOverrideDraft() {
        overrideDepth_ = 0;
        if (overrides_.size() < kMaxLists || overrides_.contains(overrideDraft_.override))
            overrides_[overrideDraft_.override] = overrideDraft_.listId;
        overrideDraft_ = {};
    }

    // The list item of a paragraph of the list table's list `listOverride`, at `level`;
    // no item when the table does not describe it.
    TRichListItem ListTableItem(int listOverride, int level) {
        // Two steps lead to the level: \ls gives an entry of overrides_, its id an entry of
        // lists_. If either is absent, or the list has fewer levels, the empty item is returned
        // and the caller tries the paragraph's other list words.
        TRichListItem item;
        const auto found = overrides_.find(listOverride);
        if (listOverride <= 0 || found == overrides_.end()) return item;
        const auto list = lists_.find(found->second);
        if (list == lists_.end() || static_cast<std::size_t>(level) >= list->second.size()) return item;
        const TListLevel& def = list->second[static_cast<std::size_t>(level)];
        item.numbering = def.numbering;
        item.level = level;
        item.start = def.start;
        LevelTextParts(def.text, item.before, item.after);
        // Asked for only once the item is certain, so that a reference to nothing uses up no list
        // number.
        item.list = DocumentList(listOverride);
        return item;
    }

    // The text before the first level number and after the last one of a level text.
    void LevelTextParts(const std::string& text, std::string& before, std::string& after) const {
        if (text.empty()) return;
        // The first byte counts the characters that belong to the text, which leaves out the
        // semicolon that ends it; it is capped at what is there. The bytes 3, (, 0, ) and ; give
        // the text (, 0, ).
        const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(text[0]), text.size() - 1);
        const std::string_view shown = std::string_view(text).substr(1, length);
        const auto isNumber = [](char c) { return static_cast<unsigned char>(c) < kMaxListLevels; };
        const auto first = std::find_if(shown.begin(), shown.end(), isNumber);
        // A text without a number byte leaves both parts empty.
        if (first == shown.end()) return;
        // The base of the reverse iterator points just behind the last number. In 0 . 1 ) the
        // after part is the closing bracket, and the dot between the two numbers is in neither
        // part.
        const auto last = std::find_if(shown.rbegin(), shown.rend(), isNumber).base();
        const auto decoded = [this](std::string_view bytes) {
            std::string utf8;
            for (const char c : bytes) {
                const auto b = static_cast<unsigned char>(c);
                if (b >= 0x80)
                    AppendChar(utf8, CodePageCharacter(codePage_, b));
                else if (b >= 0x20)
                    utf8.push_back(c);
            }
            return utf8;
        };
        before = decoded(std::string_view(shown.begin(), first));
        after = decoded(std::string_view(last, shown.end()));
    }

    // The document's number of a list of the list override table.
    int DocumentList(int listOverride) {
        // The number is given at first use and stays the same afterwards, so paragraphs with the
        // same \ls share a list even with others between them. The counter is shared with the
        // numbering groups' lists, so the two kinds cannot get the same number.
        const auto [at, added] = documentLists_.try_emplace(listOverride, 0);
        if (added) at->second = ++listCount_;
        return at->second;
    }

    // Whether a list item's stand-in text is a bullet: one bullet-like character before
    // the tab.
    static bool IsBulletText(const std::vector<TRichRun>& runs) {
        // The text is compared whole after the blanks and tabs at its end are gone: the letter o
        // and a tab count as a bullet, while 1. and a tab do not.
        std::string text;
        for (const TRichRun& run : runs) text += run.text;
        while (!text.empty() && (text.back() == '\t' || text.back() == ' ')) text.pop_back();
        static constexpr std::string_view kBullets[] = {
            "\u2022", "\u00B7", "\u25CF", "\u25CB", "\u25E6", "\u25A0", "\u25A1", "\u25AA",
            "\u25AB", "\u2013", "\u00A7", "o",      "-",      "*",      "\uF0B7", "\uF0A7"};
        return std::find(std::begin(kBullets), std::end(kBullets), text) != std::end(kBullets);
    }

    // Whether the items of a list of the list table are bulleted, as the stand-in text of
    // its items shows (the list table itself is not read).
    bool ListBullet(int list) {
        if (list <= 0) return false;
        if (!listText_.empty() && (bulletLists_.size() < kMaxLists || bulletLists_.contains(list)))
            bulletLists_[list] = IsBulletText(listText_);
        const auto found = bulletLists_.find(list);
        return found != bulletLists_.end() && found->second;
    }

    // What the paragraph's list words make it: an item of a list of the list table, of
    // the numbering group, or of a list whose stand-in texts are bullets.
    TRichListItem ParagraphListItem(const TParagraphState& state) {
        TRichListItem item = NumberedListItem(state);
        // A bullet is a bullet: it shows no number, and its list is the items beside it.
        if (item.numbering == TRichNumbering::Bullet) item = {TRichNumbering::Bullet};
        return item;
    }

    TRichListItem NumberedListItem(const TParagraphState& state) {
        // Taken and cleared in one step: unless this paragraph is a numbering group's item as
        // well, the chain of such items ends here and the next one starts a new list.
        const TRichListItem previous = std::exchange(previousNumbered_, {});
        TRichListItem item = ListTableItem(state.listOverride, state.listLevel);
        if (item.IsItem()) return item;
        if (state.numbered.IsItem()) {
            item = state.numbered;
            // A numbering group's item goes on with the list of the paragraph before it
            // when that was one too, at another level or in the same style.
            const bool goesOn =
                previous.IsItem() && (previous.level != item.level || previous.numbering == item.numbering);
            // A decimal item after a decimal one at the same level keeps its list; upper roman
            // after decimal at that level starts a new one, but one level deeper it stays in the
            // list.
            item.list = goesOn ? previous.list : ++listCount_;
            previousNumbered_ = item;
            return item;
        }
        // Last resort for a list whose table entry is not there: the text shown in its place tells
        // whether it is bulleted.
        if (ListBullet(state.listOverride)) {
            item.numbering = TRichNumbering::Bullet;
            item.list = DocumentList(state.listOverride);
        }
        return item;
    }

    void EndParagraph(bool cellEnd) {
        FlushLoneSurrogate();
        const TParagraphState& state = state_.paragraph;
        TRichParagraph p;
        p.list = ParagraphListItem(state);
        p.alignment = state.alignment;
        p.leftIndent = state.leftIndent;
        p.rightIndent = state.rightIndent;
        p.firstLineIndent = state.firstLineIndent;
        p.spaceBefore = state.spaceBefore;
        p.spaceAfter = state.spaceAfter;
        p.tabs = state.tabs;
        p.pageBreakBefore = pendingPageBreak_ || state.pageBreakBefore;
        if (state.inTable || cellEnd) {
            // Edges are counted from 0, cells from 1. After \cellx2000\cellx4000 the first cell
            // gets 2000 and the second 4000; a third has no edge and gets 0.
            const auto index = static_cast<std::size_t>(cell_ - 1);
            p.cell = {row_, cell_, index < cellRights_.size() ? cellRights_[index] : 0};
        }
        // Moved on only at the cell's end, so that several paragraphs ended by \par share one
        // cell.
        if (cellEnd && cell_ < INT32_MAX) ++cell_;
        // A list item's bullet or number is its format, not its text.
        if (!p.list.IsItem() && !listText_.empty()) {
            for (TRichRun& run : runs_) AppendRun(listText_, std::move(run));
            runs_ = std::move(listText_);
        }
        listText_.clear();
        p.runs = std::move(runs_);
        // A vector that has been moved from holds unspecified contents, so it is cleared before
        // the next paragraph uses it.
        runs_.clear();
        pendingPageBreak_ = false;
        doc_.paragraphs.push_back(std::move(p));
    }

    void FontTableWord(TWord word, long long value) {
        switch (word) {
            case TWord::Font:
                // Also files an entry before this one that lacked its semicolon; when there is
                // none, it does nothing.
                EndFontEntry();
                font_.number = Clamp(value, 0, INT32_MAX);
                return;
            case TWord::FontCharset: font_.charset = Clamp(value, 0, 255); return;
            case TWord::FontCodePage: font_.codePage = Clamp(value, 0, 65535); return;
            default: return;
        }
    }

    void EndFontEntry() {
        // A full table takes no new numbers, but an entry for a known number still replaces the
        // old one.
        if (font_.number >= 0 && (fonts_.size() < kMaxFonts || fonts_.contains(font_.number))) {
            std::string face = font_.name;
            while (!face.empty() && face.back() == ' ') face.pop_back();
            const std::size_t first = face.find_first_not_of(' ');
            // A blank name gives no first position, and the minimum turns that into erasing
            // nothing.
            face.erase(0, std::min(first, face.size()));
            // A code page given outright by \cpg outranks the one that follows from the character
            // set.
            int codePage = font_.codePage != 0 ? font_.codePage : CharsetCodePage(font_.charset);
            // Many of its entries name no symbol character set, so the name decides.
            if (SameFaceIgnoringCase(face, "Symbol")) codePage = kSymbolCodePage;
            fonts_[font_.number] = {FromWindows1252(face), codePage};
        }
        font_ = {};
    }

    void ColourTableWord(TWord word, long long value) {
        const int channel = Clamp(value, 0, 255);
        switch (word) {
            case TWord::Red: colour_.red = channel; break;
            case TWord::Green: colour_.green = channel; break;
            case TWord::Blue: colour_.blue = channel; break;
            default: return;
        }
        // One channel is enough to make the entry a colour, the others being 0; \red255 alone is
        // pure red. Other words return above and leave it unset.
        colour_.given = true;
    }

    // An entry is added even without values, because \cf counts by position: in
    // {\colortbl;\red255\green0\blue0;} the first semicolon makes entry 0 without a colour, and
    // red is entry 1.
    void EndColourEntry() {
        if (colours_.size() < kMaxColours)
            colours_.push_back(colour_.given ? std::optional(RgbColour(colour_.red, colour_.green, colour_.blue))
                                             : std::nullopt);
        colour_ = {};
    }

    void PictureWord(TWord word, long long value) {
        const int twips = Clamp(value, 0, kMaxTwips);
        // In percent, and at least 1, so that a scale of 0 does not make the size vanish.
        const int scale = Clamp(value, 1, 10000);
        switch (word) {
            case TWord::PngBlip: picture_.kind = TRichPictureKind::Png; return;
            case TWord::JpegBlip: picture_.kind = TRichPictureKind::Jpeg; return;
            case TWord::EmfBlip: picture_.kind = TRichPictureKind::Emf; return;
            case TWord::WindowsMetafile:
                picture_.kind = TRichPictureKind::Wmf;
                picture_.mappingMode = Clamp(value, 0, 8);
                return;
            // Without a kind the digits are passed over in PictureDigit, and EndPicture drops the
            // picture.
            case TWord::OtherBlip: picture_.kind.reset(); return;
            case TWord::PictureWidth: picture_.ownWide = twips; return;
            case TWord::PictureHeight: picture_.ownHigh = twips; return;
            case TWord::GoalWidth: picture_.goalWide = twips; return;
            case TWord::GoalHeight: picture_.goalHigh = twips; return;
            case TWord::ScaleX: picture_.scaleX = scale; return;
            case TWord::ScaleY: picture_.scaleY = scale; return;
            default: return;
        }
    }

    // Joins two hexadecimal digits into a byte: 8 waits in nibble, then 9 makes 8 * 16 + 9 = 137.
    // Blanks and tabs between digits are allowed; line ends have been dropped in Read.
    void PictureDigit(unsigned char b) {
        if (picture_.refused || b == ' ' || b == '\t') return;
        const int digit = HexValue(static_cast<char>(b));
        // Only the data of a kind kept is read; any other picture's is passed over.
        if (!picture_.kind) return;
        // One wrong byte refuses the whole picture, as the digits after it could no longer be
        // paired with certainty.
        if (digit < 0) {
            picture_.refused = true;
            return;
        }
        if (picture_.nibble < 0) {
            picture_.nibble = digit;
            return;
        }
        if (picture_.bytes.size() >= kMaxPictureBytes) {
            picture_.refused = true;
            picture_.bytes = {};
            return;
        }
        picture_.bytes.push_back(static_cast<char>(picture_.nibble * 16 + digit));
        picture_.nibble = -1;
    }

    // The size shown: the goal, else the picture's own size (\picw or \pich: pixels of
    // an image, hundredths of a millimetre of a metafile), scaled.
    static int ShownSize(int goal, int own, bool metafile, int scale) {
        // An image 96 pixels wide and a metafile 2540 wide both come to 1440 twips, one inch; at a
        // scale of 50 that is 720. The sum is done in long long because the largest size times the
        // largest scale does not fit an int.
        const long long natural = goal > 0   ? goal
                                  : metafile ? static_cast<long long>(own) * 1440 / 2540
                                             : static_cast<long long>(own) * kTwipsPerPixel;
        return Clamp(natural * scale / 100, 1, kMaxTwips);
    }

    void EndPicture() {
        pictureDepth_ = 0;
        // Taken out of the member first, so that each of the returns below leaves a fresh state
        // for the next picture.
        TPictureState picture = std::move(picture_);
        picture_ = {};
        if (!picture.kind || picture.refused || picture.nibble >= 0 || !IsPictureOfKind(picture.bytes, *picture.kind))
            return;
        // The picture is in the document's text, in the group around the \pict.
        const TDest dest = stack_.empty() ? TDest::Skip : stack_.back().dest;
        // The stack's top is still the group around the picture, because CloseGroup calls this
        // before it restores.
        if (dest != TDest::Body) return;
        const TRichPictureKind kind = *picture.kind;
        const bool metafile = kind == TRichPictureKind::Emf || kind == TRichPictureKind::Wmf;
        TRichPicture shown{std::move(picture.bytes),
                           ShownSize(picture.goalWide, picture.ownWide, metafile, picture.scaleX),
                           ShownSize(picture.goalHigh, picture.ownHigh, metafile, picture.scaleY),
                           kind};
        // A PNG image's header gives its size when it is written again; the others keep theirs.
        if (kind != TRichPictureKind::Png) {
            // Kept in the units of \picw and \pich, not in twips.
            shown.sourceWidth = picture.ownWide;
            shown.sourceHeight = picture.ownHigh;
        }
        if (kind == TRichPictureKind::Wmf) shown.mappingMode = picture.mappingMode;
        // Uses the format of the surrounding group, since words inside the picture's own group do
        // not describe the text.
        runs_.push_back({std::string(), stack_.back().format, std::move(shown)});
    }

    std::string_view in_;
    // The next byte to read; it does not go past the end of the input.
    std::size_t pos_ = 0;
    bool closed_ = false;
    // One saved state for each open group, the document's own at the bottom. Its size is the depth
    // that the three depth fields are compared with.
    std::vector<TState> stack_;
    TState state_;
    bool starPending_ = false;
    // Counted down by DropFallback and set to 0 at every brace.
    int fallbackLeft_ = 0;
    // 0 when none is waiting, which no high surrogate can be.
    char32_t highSurrogate_ = 0;

    // The document's code page, for fonts that name none and for the text of lists.
    int codePage_ = 1252;
    int defaultFont_ = -1;
    std::map<int, TFontEntry> fonts_;
    TFontDraft font_;
    // In the order of the table, with an empty value where an entry gave no colour, so that the
    // indexes stay right.
    std::vector<std::optional<TColorRef>> colours_;
    struct {
        int red = 0, green = 0, blue = 0;
        bool given = false;
    } colour_;
    TPictureState picture_;
    std::size_t pictureDepth_ = 0;

    TRichText doc_;
    // The text and pictures of the paragraph being read, in order; EndParagraph takes them.
    std::vector<TRichRun> runs_;
    std::vector<TRichRun> listText_;  // the paragraph's stand-in for its bullet or number
    // Index in stack_ of the state whose paragraph the current numbering group describes; it has
    // meaning only inside such a group.
    std::size_t numberingOwner_ = 0;
    std::map<int, bool> bulletLists_;  // list number -> its items are bulleted
    // The list table: lists by their id, and the lists of the override numbers that
    // paragraphs name.
    struct {
        int id = 0;
        std::vector<TListLevel> levels;
    } listDraft_;
    struct {
        int listId = 0;
        int override = 0;
    } overrideDraft_;
    std::size_t listDepth_ = 0, overrideDepth_ = 0;
    std::map<int, std::vector<TListLevel>> lists_;
    std::map<int, int> overrides_;
    // The document's list numbers: of the override numbers, and of the lists of
    // numbering groups.
    std::map<int, int> documentLists_;
    // The last list number given out; the first list gets 1.
    int listCount_ = 0;
    TRichListItem previousNumbered_;  // the paragraph before, when a numbering group's item
    bool pendingPageBreak_ = false;
    int row_ = 1;
    int cell_ = 1;
    // Right edges of the current row's cells, in twips and from left to right as given.
    std::vector<int> cellRights_;
};

}  // namespace

// Uses a new reader for each call, so nothing carries over from one document to the next.
int ReadRtf(std::string_view rtf, TRichText& text) { return TReader(rtf).Read(text); }

// Any code but kOk picks its message by position, so the codes and the entries of the string list
// must keep the same order.
std::string RtfReadErrorText(int code) {
    return code == kOk ? std::string() : GetStrMenuText(lists::RtfReadErrors, code);
}

}  // namespace bw
