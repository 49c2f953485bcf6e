#pragma once
// The RTF generator: one Rich Text Format document built in memory through flat calls,
// in reading order (page and section settings, style sheet, paragraphs and runs,
// headers and footers, tables, frames, drawing objects, pictures), then saved whole to a
// file or to one block. Every call answers 1 when done and 0 when refused or failed; a
// call made in the wrong place of the document structure writes nothing. Sizes and
// positions are twips, font sizes points. Text is taken byte by byte: bytes 0x80 and
// above are characters of the document's ANSI code page.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bw {

// A colour as red in the low byte, then green, then blue.
using TColorRef = uint32_t;
constexpr TColorRef RgbColour(int red, int green, int blue) {
    return static_cast<TColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr TColorRef kRtfWhite = 0xFFFFFF;

// The family of the installed fonts of a face (the high nibble of the pitch-and-family
// byte: 0x10 roman, 0x20 swiss, 0x30 modern, 0x40 script, 0x50 decorative); 0 when no
// font of that face is installed.
using TFontFamilyLookup = std::function<int(const std::string& face)>;

// The document state bits.
namespace rcg {
constexpr int kSectionText = 0x001;
constexpr int kStyleItem = 0x002;
constexpr int kStyleSheet = 0x004;
constexpr int kTableRow = 0x008;
constexpr int kFrame = 0x010;
constexpr int kSectionInit = 0x020;
constexpr int kTextBox = 0x040;
constexpr int kHeaderFooter = 0x080;
constexpr int kCellText = 0x100;

// Error codes the tests and callers name.
constexpr int kErrNone = 0;
constexpr int kErrInvalidBitmap = 1;
constexpr int kErrOpenFile = 5;
constexpr int kErrWriteFile = 8;
constexpr int kErrInvalidMetafile = 14;
constexpr int kErrReadMetafile = 17;
constexpr int kErrPictureFormat = 19;
constexpr int kErrOpenPicture = 20;
constexpr int kErrReadPicture = 21;
constexpr int kErrLineTooLong = 22;
constexpr int kErrSequence = 47;
constexpr int kErrComposed = 48;
constexpr int kErrCellsNotDeclared = 51;
constexpr int kErrCellNotDeclared = 52;
constexpr int kErrNoCell = 53;
constexpr int kErrCellsNotBegun = 54;
}  // namespace rcg

// The output: completed lines (each ending in CR LF) and the line being written.
struct TRtfOutput {
    std::string body;
    std::string line;
    bool pendingDelimiter = false;  // the next character is preceded by a blank
    bool inControlWord = false;     // suppresses soft line breaks
    bool literalBackslashes = false;
    bool escaping = false;          // between an escaping backslash and its character
    int depth = 0;                  // groups open
};

struct TRcgFontEntry {
    int family = 0;
    std::string face;  // at most 31 bytes
};

// A level of a list of the document's list table: the style of its numbers (\\levelnfc:
// 0 decimal, 1 and 2 upper and lower roman, 3 and 4 upper and lower letters), its first
// number and the texts before and after the number (Windows-1252).
struct TRcgListLevel {
    int style = 0;
    int start = 1;
    std::string before;
    std::string after;
};

// A list of the list table, of up to nine levels; the levels it does not give are
// decimal.
struct TRcgList {
    std::vector<TRcgListLevel> levels;
};

class TRcgDocument {
public:
    std::vector<TColorRef> colours;
    std::vector<TRcgFontEntry> fonts;
    std::vector<TRcgList> lists;
    TRtfOutput out;
    // Paragraph border spacing inside frames; no call sets it.
    int frameBorderSpacing = 0;
    // What a text box keeps from its beginning to its end.
    struct TTextBox {
        int x = 0, y = 0, width = 0, height = 0;
        TColorRef fill = 0, line = 0;
        int lineWidth = 0;
        bool noFill = false;
    } textBox;
    int cellsBegun = 0;
    int cellsDeclared = 0;
    int cellRight = 0;
    int state = 0;
    int dpiX = 96;
    int dpiY = 96;
    bool atParagraphStart = true;
    std::string styleName;
    TFontFamilyLookup fontFamily;
    // The last failure: its code, the routine that reported it, and the composed text
    // of code 48.
    int errorCode = rcg::kErrNone;
    std::string errorDetail;
    std::string composedText;
};

// Document. The resolution is the screen's (pictures' natural sizes); without a family
// lookup every font is of no family.
std::unique_ptr<TRcgDocument> RcgOpen(TFontFamilyLookup fontFamily = {});
int RcgClose(std::unique_ptr<TRcgDocument>& doc);
// The whole document followed by a zero byte; the block's size counts it. The document
// is unchanged and may be saved again and written on.
int RcgSaveToMemory(const TRcgDocument* doc, std::string& block);
int RcgSaveToFile(TRcgDocument* doc, const std::string& fileName);

// Page and section.
int RcgPaper(TRcgDocument* doc, int width, int height, int landscape);
int RcgMargin(TRcgDocument* doc, int left, int right, int top, int bottom, int header, int footer);
int RcgInitSect(TRcgDocument* doc);
int RcgSectInfo(TRcgDocument* doc, int columns, int columnSpace, int pageBreak, int firstPageNumber);
int RcgBeginSectText(TRcgDocument* doc);
// 0 section, 1 column, 2 page.
int RcgInsertBreak(TRcgDocument* doc, int kind);

// Character and paragraph formatting. Effect bits of RcgTextFont: 0x1 underline, 0x2 bold,
// 0x4 italic, 0x8 strike-through, 0x10 superscript, 0x20 subscript, 0x40 hidden,
// 0x100 double underline, 0x200 protected, 0x4000 link.
int RcgResetTextProp(TRcgDocument* doc);
int RcgResetParaProp(TRcgDocument* doc);
int RcgTextFont(TRcgDocument* doc, const std::string& faceName, int size, int effects, int on);
int RcgCharStyleId(TRcgDocument* doc, int id);
int RcgParaStyleId(TRcgDocument* doc, int id);
int RcgTextColor(TRcgDocument* doc, TColorRef colour, int foreground);
// 0x1 centre, 0x2 right, 0x800 justified, 0x4 double spacing, 0x4000 keep, 0x8000 keep
// with next, 0x10000 widow control, borders 0x10 top, 0x20 bottom, 0x40 left, 0x80 right,
// 0x100 double, 0x200 thick.
int RcgParaFlags(TRcgDocument* doc, int flags);
int RcgParaIndent(TRcgDocument* doc, int left, int right, int firstLine);
int RcgParaSpace(TRcgDocument* doc, int before, int after, int lineSpacing);
int RcgParaShadeColor(TRcgDocument* doc, int percent, TColorRef colour);
int RcgParaBullet(TRcgDocument* doc, int bullet, int kind, int level, int start, const std::string& textBefore,
                  const std::string& textAfter, int flags);
int RcgParaTabStop(TRcgDocument* doc, int kind, int position, int leader);
// A list for the list table; answers its number, from 1, that paragraphs name it by.
int RcgAddList(TRcgDocument* doc, TRcgList list);
// The paragraph an item of the list at a level (from 0), after the text that readers
// without lists show in place of its number (Windows-1252; a tab follows it).
int RcgParaListItem(TRcgDocument* doc, int list, int level, const std::string& numberText);

// Text and fields.
int RcgInsertText(TRcgDocument* doc, const std::string& text);
// The current page number (page != 0) or the page count (page = 0).
int RcgInsertPageNumber(TRcgDocument* doc, int page);

// Headers (kinds 1-4: all, first, left, right pages) and footers (5-8, the same).
int RcgBeginHdrFtr(TRcgDocument* doc, int kind);
int RcgEndHdrFtr(TRcgDocument* doc);

// Style sheet.
int RcgBeginStyleSheet(TRcgDocument* doc);
int RcgBeginStyleItem(TRcgDocument* doc, int paragraphStyle, int id, const std::string& name);
int RcgEndStyleItem(TRcgDocument* doc);
int RcgEndStyleSheet(TRcgDocument* doc);

// Raw groups and words, with no sequence rule.
int RcgBeginGroup(TRcgDocument* doc, const std::string& word, int destination);
int RcgEndGroup(TRcgDocument* doc);
int RcgWriteControl(TRcgDocument* doc, const std::string& word, int hasValue, int value);

// Tables. Merge flags of a cell: 0x1 first of horizontally merged cells, 0x2 merged with
// the cell before, 0x4 first of vertically merged cells, 0x8 merged with the cell above.
int RcgBeginTableRow(TRcgDocument* doc, int left, int rowHeight, int alignment, int header, int gap);
int RcgNextCellInfo(TRcgDocument* doc, int width, int verticalAlignment, int shadePercent, TColorRef background,
                    int leftBorder, int rightBorder, int topBorder, int bottomBorder, int mergeFlags);
int RcgBeginCellText(TRcgDocument* doc);
int RcgEndCellText(TRcgDocument* doc);
int RcgEndTableRow(TRcgDocument* doc);

// Frames and drawing objects.
int RcgBeginFrame(TRcgDocument* doc, int pageRelative, int x, int y, int width, int height);
int RcgEndFrame(TRcgDocument* doc);
int RcgBeginTextBox(TRcgDocument* doc, int pageRelative, int x, int y, int width, int height, int zOrder,
                    TColorRef fillColour, TColorRef lineColour, int lineWidth, int noFill);
int RcgEndTextBox(TRcgDocument* doc);
int RcgDrawRect(TRcgDocument* doc, int pageRelative, int x, int y, int width, int height, int zOrder,
                TColorRef fillColour, TColorRef lineColour, int lineWidth, int noFill);
int RcgDrawLine(TRcgDocument* doc, int pageRelative, int x1, int y1, int x2, int y2, int zOrder,
                TColorRef lineColour, int lineWidth);

// Pictures. A PNG image (the program's recorded pictures are embedded in this form) drawn
// at `dpiX` x `dpiY` pixels per inch; width and height are the display size, 0 for the
// natural size.
int RcgPastePng(TRcgDocument* doc, const std::string& png, int dpiX, int dpiY, int width, int height);
// How a picture's bytes are encoded: an image file's, or a metafile's records (enhanced
// or Windows), which are kept to be written again though this program draws none.
enum class TRichPictureKind { Png, Jpeg, Emf, Wmf };
// A picture written as another program gave it: its bytes, their own size (\picw and
// \pich: pixels of an image, hundredths of a millimetre of a metafile), a Windows
// metafile's mapping mode, and its display size in twips.
int RcgPasteKeptPicture(TRcgDocument* doc, TRichPictureKind kind, const std::string& bytes, int ownWidth,
                        int ownHeight, int mappingMode, int width, int height);
// A bitmap file or a placeable metafile file embedded, or, when linked, a field that
// links the file.
int RcgInsertPictFile(TRcgDocument* doc, const std::string& fileName, int width, int height, int linked);

// Errors: the text and the reporting routine of the document's last failure; answers its
// code. RcgClearError forgets it.
int RcgGetError(const TRcgDocument* doc, std::string* text, std::string* detail);
void RcgClearError(TRcgDocument* doc);
// The text of an error code; empty for a code without one.
std::string RcgErrorText(int code);

}  // namespace bw
