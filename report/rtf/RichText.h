#pragma once
// A rich-text document as the RTF reader gives it: paragraphs of runs of formatted text
// and embedded pictures, in the units a text editor's formats take (twips for lengths,
// points for font sizes, RGB colours). Texts are UTF-8; inside a run '\t' is a tab and
// '\n' a line break within the paragraph.
#include <optional>
#include <string>
#include <vector>

#include "report/rtf/RtfGenerator.h"

namespace bw {

enum class TRichScript { Normal, Superscript, Subscript };

struct TRichCharFormat {
    std::string face;  // "" when the document names none
    double pointSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    TRichScript script = TRichScript::Normal;
    std::optional<TColorRef> colour;  // none: the automatic colour
    friend bool operator==(const TRichCharFormat&, const TRichCharFormat&) = default;
};

// A picture's bytes and the size it is shown at. Other kinds than PNG also keep their
// own size (\picw and \pich as read: pixels of a JPEG image, hundredths of a millimetre
// of a metafile; 0 when not given) and a Windows metafile its mapping mode, to be written
// again as they came.
struct TRichPicture {
    std::string bytes;
    int widthTwips = 0;
    int heightTwips = 0;
    TRichPictureKind kind = TRichPictureKind::Png;
    int sourceWidth = 0;
    int sourceHeight = 0;
    int mappingMode = 0;
    friend bool operator==(const TRichPicture&, const TRichPicture&) = default;
};

// Text in one format, or one picture (its text empty).
struct TRichRun {
    std::string text;
    TRichCharFormat format;
    std::optional<TRichPicture> picture;
    friend bool operator==(const TRichRun&, const TRichRun&) = default;
};

enum class TRichAlignment { Left, Centre, Right, Justified };

struct TRichTabStop {
    enum class TKind { Left, Centre, Right, Decimal };
    enum class TLeader { None, Dots, Hyphens, Underline };
    int position = 0;  // twips from the left indent's origin
    TKind kind = TKind::Left;
    TLeader leader = TLeader::None;
    friend bool operator==(const TRichTabStop&, const TRichTabStop&) = default;
};

// Where a paragraph stands in a table: row 0 when it is in none. Rows are numbered
// through the document from 1, cells from 1 within their row; rightEdge is the cell's
// right boundary in twips, 0 when the row did not say.
struct TRichCellPlace {
    int row = 0;
    int cell = 0;
    int rightEdge = 0;
    friend bool operator==(const TRichCellPlace&, const TRichCellPlace&) = default;
};

// The room a list item's bullet or number takes before the text, in twips.
constexpr int kBulletHang = 360;

enum class TRichNumbering { None, Bullet, Decimal, UpperLetter, LowerLetter, UpperRoman, LowerRoman };

// A paragraph's place in a bulleted or numbered list. Items of the same list number
// (counted through the document from 1) and level count on from one another; `start` is
// the number of the list's first item at that level, and the number is shown between
// `before` and `after` ("(" and ")", or "" and ".").
struct TRichListItem {
    TRichNumbering numbering = TRichNumbering::None;
    int list = 0;
    int level = 0;  // from 0
    int start = 1;
    std::string before;
    std::string after;
    bool IsItem() const { return numbering != TRichNumbering::None; }
    friend bool operator==(const TRichListItem&, const TRichListItem&) = default;
};

struct TRichParagraph {
    TRichAlignment alignment = TRichAlignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;  // relative to the left indent
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::vector<TRichTabStop> tabs;
    bool pageBreakBefore = false;
    // A list item: its first line begins with the bullet or number, and the text follows
    // kBulletHang after its place.
    TRichListItem list;
    TRichCellPlace cell;
    std::vector<TRichRun> runs;
    friend bool operator==(const TRichParagraph&, const TRichParagraph&) = default;
};

// The page the document asks for; 0 where it did not say.
struct TRichPage {
    int paperWidth = 0;
    int paperHeight = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    bool landscape = false;
    friend bool operator==(const TRichPage&, const TRichPage&) = default;
};

struct TRichText {
    TRichPage page;
    std::vector<TRichParagraph> paragraphs;
    friend bool operator==(const TRichText&, const TRichText&) = default;
};

}  // namespace bw
