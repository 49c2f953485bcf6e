#pragma once
// Changes of one attribute at a time on the selection of the report's text edit, and the
// saved formats that a formatting write puts back. An attribute changes only when the
// whole selection shares it (the selection's "mask"): on a selection that mixes bold and
// plain text, SetBold does nothing. Lengths the report's callers give are in points and
// twips (20 to the point); the edit keeps sizes in points and indents in pixels.
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include "core/files/Colour.h"
#include "core/settings/FontSpec.h"
#include "report/RulerMarkers.h"
#include "report/ParagraphFormat.h"

class QTextEdit;

namespace bw {

// The attributes of a character format that the whole selection shares.
namespace CharMask {
constexpr int Size = 0x1;
constexpr int Bold = 0x2;
constexpr int Italic = 0x4;
constexpr int Underline = 0x8;
constexpr int Colour = 0x10;
constexpr int Offset = 0x20;
constexpr int Face = 0x40;
constexpr int All = 0x7f;
}  // namespace CharMask

// The vertical offset of the text in twips (positive raised), kept beside Qt's own
// super- and subscript alignment, which follows its sign.
constexpr int kCharOffsetTwips = QTextFormat::UserProperty + 1;
// The character set of the face the format bar chose: Qt's text keeps none of its own.
constexpr int kCharSetProperty = QTextFormat::UserProperty + 2;
// A numbered list's level in its document (from 0) and the number of its first item,
// which Qt's list format does not keep.
constexpr int kListLevelProperty = QTextFormat::UserProperty + 3;
constexpr int kListStartProperty = QTextFormat::UserProperty + 4;

// A report view's indents and tab stops are kept in pixels of the screen's logical
// resolution (TwipsPerPixel).
double TwipsToPixels(int twips);
int PixelsToTwips(double pixels);

// The format of a paragraph begun after one in `format`: the same, but a page break goes
// before the paragraph that had it only.
QTextBlockFormat FollowingBlockFormat(QTextBlockFormat format);

int CharOffsetTwips(const QTextCharFormat& format);
// The height of the format in twips (0 when it names no size).
int CharHeightTwips(const QTextCharFormat& format);

// The attribute changes of TSelectionFormat made to one character format, each only where
// the mask holds its attribute's bit (a caret's own format holds all of them).
namespace charformat {
void SetSizePoints(QTextCharFormat& format, int points, int mask = CharMask::All);
void SetBold(QTextCharFormat& format, bool on, int mask = CharMask::All);
void SetItalic(QTextCharFormat& format, bool on, int mask = CharMask::All);
void SetUnderline(QTextCharFormat& format, bool on, int mask = CharMask::All);
// Bold from 0x1, italic from 0x2, underline from 0x4.
void SetEffects(QTextCharFormat& format, int flags, int mask = CharMask::All);
// The high byte of each 16-bit channel; the automatic colour goes.
void SetColour(QTextCharFormat& format, const TColour& colour, int mask = CharMask::All);
void SetOffsetAndSize(QTextCharFormat& format, int offsetPoints, int sizeDeltaPoints, int mask = CharMask::All);
void SetFace(QTextCharFormat& format, const std::string& face, int mask = CharMask::All);
void ApplyFontSpec(QTextCharFormat& format, const TFontSpec& font, int mask = CharMask::All);
}  // namespace charformat

// A paragraph format aligned as TSelectionFormat::SetAlignment aligns it.
void SetParagraphAlignment(QTextBlockFormat& format, int alignment);

// The character and paragraph formats of the edit's selection, saved when made and
// written back, the character format first, by Restore.
class TFormatScope {
public:
    explicit TFormatScope(QTextEdit& edit);
    void Restore();

private:
    QTextEdit& edit_;
    QTextCharFormat chars_;
    QTextBlockFormat block_;
};

class TSelectionFormat {
public:
    explicit TSelectionFormat(QTextEdit& edit) : edit_(edit) {}

    QTextCharFormat GetCharFormat() const;
    void SetCharFormat(const QTextCharFormat& format);
    QTextBlockFormat GetParaFormat() const;
    void SetParaFormat(const QTextBlockFormat& format);
    // The attributes (CharMask bits) the whole selection shares; all of them for an
    // empty selection.
    int CharMaskOfSelection() const;

    void SetSizePoints(int points);
    void SetBold(bool on);
    void SetItalic(bool on);
    void SetUnderline(bool on);
    // Bold from 0x1, italic from 0x2, underline from 0x4.
    void SetEffects(int flags);
    // The high byte of each 16-bit channel; the automatic colour goes.
    void SetColour(const TColour& colour);
    void SetOffsetAndSize(int offsetPoints, int sizeDeltaPoints);
    void ApplyFontSpec(const TFontSpec& font);
    // The face of entry n of the program's font table.
    void ApplyProgramFont(int n);
    // Centred for 1, right for -1, left for any other value.
    void SetAlignment(int alignment);
    void SetIndentsPoints(int start, int right);
    // The indents and tab stops of every paragraph of the selection; their other
    // attributes stay. A tab stop left where it was keeps its kind; new ones are left tabs.
    void SetIndents(const TParaIndents& indents);
    // The indents, alignment and tab stops of the selection's paragraphs, each with its
    // mask bit only when every paragraph has the same.
    TParaFormat GetSharedParaFormat() const;
    // What the format's mask names, to every paragraph of the selection (one undo step);
    // a paragraph keeps what it does not name. An offset without a start indent keeps
    // each paragraph's left indent (its lines after the first) and moves its first line.
    // A tab stop left where it was keeps its kind; new ones are left tabs.
    void ApplyParaFormat(const TParaFormat& format);

private:
    // Reads the selection's format, lets `change` alter it under the selection's mask,
    // and writes it back.
    template <typename Change>
    void Edit(Change change);

    QTextEdit& edit_;
};

// A paragraph's indents and tab stops in twips: its first line starts at the left margin
// plus the text indent, its other lines at the left margin; tab stops count from the left
// margin.
TParaIndents ParaIndentsOf(const QTextBlockFormat& format);

// Equal in mask, effects, height, offset, colour and face; the character set is not
// compared.
bool SameCharFormat(const QTextCharFormat& a, int maskA, const QTextCharFormat& b, int maskB);
// Equal in indents, first-line offset and tab stops; the alignment is not compared.
bool SameParaFormat(const QTextBlockFormat& a, const QTextBlockFormat& b);

}  // namespace bw
