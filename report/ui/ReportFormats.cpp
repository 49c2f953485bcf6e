/*
 * Reads and changes character and paragraph formats in a QTextEdit, translating between Qt's
 * pixels and points and the twips of TParaFormat. Character changes go through
 * TSelectionFormat::Edit, which hands a charformat function the current format and a mask of the
 * attributes the whole selection shares. Paragraph changes go through ApplyParaFormat, which
 * rewrites each selected paragraph from a masked TParaFormat, while SetAlignment merges the
 * alignment alone. Cursors taken from the edit are copies, so a changed one is set back on it.
 */
#include "report/ui/ReportFormats.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/FontTable.h"
#include "report/ui/RichTextDocument.h"

namespace bw {

namespace {

// Only the first family counts; a format that names none gives an empty string.
QString FaceOf(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.front();
}

// The bits of the attributes in which two formats differ.
int DifferingAttributes(const QTextCharFormat& a, const QTextCharFormat& b) {
    int bits = 0;
    if (CharHeightTwips(a) != CharHeightTwips(b)) bits |= CharMask::Size;
    // Compared as bold or not bold, so weights 400 and 500 count as equal.
    if ((a.fontWeight() >= QFont::Bold) != (b.fontWeight() >= QFont::Bold)) bits |= CharMask::Bold;
    if (a.fontItalic() != b.fontItalic()) bits |= CharMask::Italic;
    if (a.fontUnderline() != b.fontUnderline()) bits |= CharMask::Underline;
    // A format without a foreground still reports a default colour, so the property is checked
    // too; otherwise text set to that colour would look the same as text with no colour set.
    if (a.hasProperty(QTextFormat::ForegroundBrush) != b.hasProperty(QTextFormat::ForegroundBrush) ||
        a.foreground().color() != b.foreground().color())
        bits |= CharMask::Colour;
    if (CharOffsetTwips(a) != CharOffsetTwips(b)) bits |= CharMask::Offset;
    if (FaceOf(a) != FaceOf(b)) bits |= CharMask::Face;
    return bits;
}

// Stores the exact distance as a property and the direction as Qt's vertical alignment. Both are
// written together so that a new offset leaves no old direction behind.
void SetOffsetTwips(QTextCharFormat& format, int twips) {
    format.setProperty(kCharOffsetTwips, twips);
    format.setVerticalAlignment(twips > 0   ? QTextCharFormat::AlignSuperScript
                                : twips < 0 ? QTextCharFormat::AlignSubScript
                                            : QTextCharFormat::AlignNormal);
}

// The paragraphs the selection touches, the caret's for an empty one.
std::vector<QTextBlock> SelectedBlocks(const QTextEdit& edit) {
    const QTextCursor cursor = edit.textCursor();
    const QTextDocument* document = edit.document();
    std::vector<QTextBlock> blocks;
    // A selection that ends at the very start of a paragraph includes that paragraph. With a valid
    // cursor the list holds at least one block, which GetSharedParaFormat relies on.
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
        blocks.push_back(block);
        if (block == last) break;
    }
    return blocks;
}

int AlignmentOf(const QTextBlockFormat& format) {
    switch (format.alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignRight: return paraalign::kRight;
        case Qt::AlignHCenter: return paraalign::kCentre;
        // Justified text has no value of its own here. ParaFormatOf takes the 0 as a sign to leave
        // the alignment bit out of the mask.
        case Qt::AlignJustify: return 0;
        default: return paraalign::kLeft;
    }
}

Qt::Alignment QtAlignment(int alignment) {
    return alignment == paraalign::kRight ? Qt::AlignRight : alignment == paraalign::kCentre ? Qt::AlignHCenter
                                                                                             : Qt::AlignLeft;
}

// One paragraph's format in twips, with every bit of the mask.
TParaFormat ParaFormatOf(const QTextBlockFormat& block) {
    TParaFormat format;
    const int left = PixelsToTwips(block.leftMargin());
    // Qt gives the left margin of all lines and an extra indent for the first; TParaFormat gives
    // the first line's start and the distance from it to the other lines. A margin of 720 twips
    // with a text indent of -360 becomes offset 360 and start indent 360.
    format.offset = -PixelsToTwips(block.textIndent());
    format.startIndent = left - format.offset;
    format.rightIndent = PixelsToTwips(block.rightMargin());
    format.alignment = AlignmentOf(block);
    for (const QTextOption::Tab& tab : block.tabPositions())
        format.tabs.push_back(TabFromMargin(tab.position, format.startIndent));
    // Sorted so that two paragraphs with the same stops compare equal whatever order Qt holds them
    // in.
    std::sort(format.tabs.begin(), format.tabs.end());
    format.mask = paramask::kStartIndent | paramask::kRightIndent | paramask::kOffset | paramask::kTabStops;
    if (format.alignment != 0) format.mask |= paramask::kAlignment;
    return format;
}

}  // namespace

double TwipsToPixels(int twips) { return twips / TwipsPerPixel(); }
// Rounds to the nearest twip, which lets margins held as fractions of pixels be compared as whole
// numbers.
int PixelsToTwips(double pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixel())); }

// Works on its own copy of the format and drops only the break before the paragraph, so a
// paragraph given the result does not start another page. A break after the paragraph is kept.
QTextBlockFormat FollowingBlockFormat(QTextBlockFormat format) {
    const QTextFormat::PageBreakFlags policy = format.pageBreakPolicy();
    if (policy & QTextFormat::PageBreak_AlwaysBefore)
        format.setPageBreakPolicy(policy & ~QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

int CharOffsetTwips(const QTextCharFormat& format) {
    // The stored distance wins over the vertical alignment, even when it is 0. The 1 and -1 below
    // give only a direction, not a measured distance.
    if (format.hasProperty(kCharOffsetTwips)) return format.intProperty(kCharOffsetTwips);
    // Text from a file knows only raised or lowered.
    switch (format.verticalAlignment()) {
        case QTextCharFormat::AlignSuperScript: return 1;
        case QTextCharFormat::AlignSubScript: return -1;
        default: return 0;
    }
}

int CharHeightTwips(const QTextCharFormat& format) {
    // Rounding to twips keeps half points: 10.5 gives 210. A format without a point size gives 0.
    return static_cast<int>(std::lround(format.fontPointSize() * 20));
}

// Takes the formats at the cursor when constructed; nothing is put back until Restore is called.
TFormatScope::TFormatScope(QTextEdit& edit)
    : edit_(edit), chars_(edit.textCursor().charFormat()), block_(edit.textCursor().blockFormat()) {}

// Applies the saved formats to whatever is selected at the time of the call, which need not be the
// place they were read from.
void TFormatScope::Restore() {
    TSelectionFormat selection(edit_);
    selection.SetCharFormat(chars_);
    selection.SetParaFormat(block_);
}

QTextCharFormat TSelectionFormat::GetCharFormat() const { return edit_.textCursor().charFormat(); }

void TSelectionFormat::SetCharFormat(const QTextCharFormat& format) {
    QTextCursor cursor = edit_.textCursor();
    // Replaces the whole character format of the selection, unlike the merge in Edit. With no
    // selection it sets the format for text typed next, which takes effect in the edit once the
    // cursor is set back.
    cursor.setCharFormat(format);
    edit_.setTextCursor(cursor);
}

QTextBlockFormat TSelectionFormat::GetParaFormat() const { return edit_.textCursor().blockFormat(); }

void TSelectionFormat::SetParaFormat(const QTextBlockFormat& format) {
    QTextCursor cursor = edit_.textCursor();
    cursor.setBlockFormat(format);
    edit_.setTextCursor(cursor);
}

// Gives the attributes that are the same throughout the selection. If one word of it is bold and
// the rest is not, the bold bit is missing while the others stay. An empty selection, or one
// without text fragments, gives all bits.
int TSelectionFormat::CharMaskOfSelection() const {
    const QTextCursor cursor = edit_.textCursor();
    if (!cursor.hasSelection()) return CharMask::All;
    const int start = cursor.selectionStart(), end = cursor.selectionEnd();
    std::vector<QTextCharFormat> formats;
    for (QTextBlock block = edit_.document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Start is inside the selection and end is not, so a fragment that only touches either
            // edge is skipped.
            if (fragment.position() + fragment.length() <= start || fragment.position() >= end) continue;
            formats.push_back(fragment.charFormat());
        }
    }
    int differing = 0;
    // Comparing with the first format is enough: attributes that match it everywhere match each
    // other too.
    for (std::size_t i = 1; i < formats.size(); ++i) differing |= DifferingAttributes(formats[0], formats[i]);
    return CharMask::All & ~differing;
}

// Runs the change on a copy of the current format. Without a selection the whole result becomes
// the typing format. With one, the result is compared with the original and the differing
// properties are merged. The comparison walks the properties of the result, so a change has to set
// properties; one it cleared would go unnoticed.
template <typename Change>
void TSelectionFormat::Edit(Change change) {
    const QTextCharFormat before = GetCharFormat();
    QTextCharFormat after = before;
    change(after, CharMaskOfSelection());
    QTextCursor cursor = edit_.textCursor();
    if (!cursor.hasSelection()) {
        SetCharFormat(after);
        return;
    }
    // Over a selection only what changed is merged: the rest stays as each part has it.
    QTextCharFormat changed;
    const QMap<int, QVariant> properties = after.properties();
    for (auto it = properties.begin(); it != properties.end(); ++it)
        if (before.property(it.key()) != it.value()) changed.setProperty(it.key(), it.value());
    cursor.mergeCharFormat(changed);
    edit_.setTextCursor(cursor);
}

namespace charformat {

// Like the other functions here, does nothing when its attribute's bit is missing from the mask,
// so an attribute that varies over the selection is left alone.
void SetSizePoints(QTextCharFormat& f, int points, int mask) {
    if (mask & CharMask::Size) f.setFontPointSize(static_cast<int16_t>(points));
}

void SetBold(QTextCharFormat& f, bool on, int mask) {
    if (mask & CharMask::Bold) f.setFontWeight(on ? QFont::Bold : QFont::Normal);
}

void SetItalic(QTextCharFormat& f, bool on, int mask) {
    if (mask & CharMask::Italic) f.setFontItalic(on);
}

void SetUnderline(QTextCharFormat& f, bool on, int mask) {
    if (mask & CharMask::Underline) f.setFontUnderline(on);
}

// A clear flag switches its effect off, so the three are set as a group. The bit order differs
// from the rtf constants: bold is 0x1 here but 0x2 there.
void SetEffects(QTextCharFormat& f, int flags, int mask) {
    SetBold(f, flags & 0x1, mask);
    SetItalic(f, flags & 0x2, mask);
    SetUnderline(f, flags & 0x4, mask);
}

void SetColour(QTextCharFormat& f, const TColour& colour, int mask) {
    // Channels are reduced to their high byte: 0xFFFF becomes 255 and 0x8000 becomes 128.
    if (mask & CharMask::Colour) f.setForeground(QColor(colour.red >> 8, colour.green >> 8, colour.blue >> 8));
}

// The offset is absolute while the size is a change from the present one. With 3 and -2, text of
// 12 points is raised by 60 twips and goes from 240 to 200 twips, which is 10 points. A size
// change of 0 leaves the size unwritten.
void SetOffsetAndSize(QTextCharFormat& f, int offsetPoints, int sizeDeltaPoints, int mask) {
    if (mask & CharMask::Offset) SetOffsetTwips(f, static_cast<int16_t>(offsetPoints) * 20);
    if (sizeDeltaPoints != 0 && (mask & CharMask::Size))
        f.setFontPointSize((CharHeightTwips(f) + static_cast<int16_t>(sizeDeltaPoints) * 20) / 20.0);
}

void SetFace(QTextCharFormat& f, const std::string& face, int mask) {
    // Replaces the whole family list, so fallback families named before are dropped.
    if (mask & CharMask::Face) f.setFontFamilies({QString::fromStdString(face)});
}

void ApplyFontSpec(QTextCharFormat& f, const TFontSpec& font, int mask) {
    SetSizePoints(f, font.pointSize, mask);
    // The weight is reduced to bold or normal, so a font of weight 600 is applied as normal.
    SetBold(f, font.logFont.weight >= 700, mask);
    SetItalic(f, font.logFont.italic != 0, mask);
    SetUnderline(f, font.logFont.underline != 0, mask);
    SetFace(f, font.logFont.FaceName(), mask);
}

}  // namespace charformat

// Uses the same numbers as TRtfWriter::SetAlignment, 1 for centred and -1 for right, rather than
// the paraalign values that QtAlignment takes.
void SetParagraphAlignment(QTextBlockFormat& format, int alignment) {
    format.setAlignment(alignment == 1 ? Qt::AlignHCenter : alignment == -1 ? Qt::AlignRight : Qt::AlignLeft);
}

// An edit of the selection leaves its mask as it was (it changes only what all of it
// shares), so a change of several attributes is one edit.
void TSelectionFormat::SetSizePoints(int points) {
    Edit([points](QTextCharFormat& f, int mask) { charformat::SetSizePoints(f, points, mask); });
}

void TSelectionFormat::SetBold(bool on) {
    Edit([on](QTextCharFormat& f, int mask) { charformat::SetBold(f, on, mask); });
}

void TSelectionFormat::SetItalic(bool on) {
    Edit([on](QTextCharFormat& f, int mask) { charformat::SetItalic(f, on, mask); });
}

void TSelectionFormat::SetUnderline(bool on) {
    Edit([on](QTextCharFormat& f, int mask) { charformat::SetUnderline(f, on, mask); });
}

void TSelectionFormat::SetEffects(int flags) {
    Edit([flags](QTextCharFormat& f, int mask) { charformat::SetEffects(f, flags, mask); });
}

void TSelectionFormat::SetColour(const TColour& colour) {
    // Capturing by reference is enough, since Edit runs the change before it returns.
    Edit([&colour](QTextCharFormat& f, int mask) { charformat::SetColour(f, colour, mask); });
}

void TSelectionFormat::SetOffsetAndSize(int offsetPoints, int sizeDeltaPoints) {
    Edit([offsetPoints, sizeDeltaPoints](QTextCharFormat& f, int mask) {
        charformat::SetOffsetAndSize(f, offsetPoints, sizeDeltaPoints, mask);
    });
}

void TSelectionFormat::ApplyFontSpec(const TFontSpec& font) {
    Edit([&font](QTextCharFormat& f, int mask) { charformat::ApplyFontSpec(f, font, mask); });
}

void TSelectionFormat::ApplyProgramFont(int n) {
    // Only the face is taken from the table's font; size, effects and colour stay as they are.
    const std::string face = GetTableFont(n).logFont.FaceName();
    Edit([&face](QTextCharFormat& f, int mask) { charformat::SetFace(f, face, mask); });
}

void TSelectionFormat::SetAlignment(int alignment) {
    // Only the alignment: each paragraph of the selection keeps its indents and tabs.
    QTextBlockFormat format;
    SetParagraphAlignment(format, alignment);
    QTextCursor cursor = edit_.textCursor();
    cursor.mergeBlockFormat(format);
    edit_.setTextCursor(cursor);
}

void TSelectionFormat::SetIndents(const TParaIndents& indents) {
    TParaFormat format;
    // The alignment bit is left out, so ApplyParaFormat keeps each paragraph's own alignment.
    format.mask = paramask::kStartIndent | paramask::kOffset | paramask::kRightIndent | paramask::kTabStops;
    format.startIndent = indents.startIndent;
    format.offset = indents.offset;
    format.rightIndent = indents.rightIndent;
    format.tabs = indents.tabs;
    ApplyParaFormat(format);
}

TParaIndents ParaIndentsOf(const QTextBlockFormat& format) {
    const TParaFormat paragraph = ParaFormatOf(format);
    return {paragraph.startIndent, paragraph.offset, paragraph.rightIndent, paragraph.tabs};
}

// Starts with the first paragraph's values and clears the mask bit of each one that another
// paragraph does not share. The value itself stays in its field, so callers must check the bit
// before using it: start indents of 360 and 720 leave 360 there with the bit off.
TParaFormat TSelectionFormat::GetSharedParaFormat() const {
    const std::vector<QTextBlock> blocks = SelectedBlocks(edit_);
    TParaFormat shared = ParaFormatOf(blocks.front().blockFormat());
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        const TParaFormat other = ParaFormatOf(blocks[i].blockFormat());
        if (other.startIndent != shared.startIndent) shared.mask &= ~paramask::kStartIndent;
        if (other.rightIndent != shared.rightIndent) shared.mask &= ~paramask::kRightIndent;
        if (other.offset != shared.offset) shared.mask &= ~paramask::kOffset;
        if (other.alignment != shared.alignment) shared.mask &= ~paramask::kAlignment;
        if (other.tabs != shared.tabs) shared.mask &= ~paramask::kTabStops;
    }
    return shared;
}

void TSelectionFormat::ApplyParaFormat(const TParaFormat& format) {
    // A separate cursor does the editing, so the user's selection is not replaced, and the edit
    // block makes the change to all paragraphs one undo step.
    QTextCursor edit(edit_.document());
    edit.beginEditBlock();
    for (const QTextBlock& block : SelectedBlocks(edit_)) {
        QTextBlockFormat qt = block.blockFormat();
        const TParaFormat was = ParaFormatOf(qt);
        TParaFormat now = was;
        // The left indent must be taken before the fields change. With start 360 and offset 360 it
        // is 720; if only the offset is then set to 0, the start becomes 720 and the left margin
        // stays at 720.
        const int left = now.startIndent + now.offset;
        // With the start alone given, the offset is kept and the other lines move along: from 360
        // to 500 with offset 360, the left margin goes from 720 to 860.
        if (format.Has(paramask::kStartIndent)) now.startIndent = format.startIndent;
        if (format.Has(paramask::kOffset)) {
            now.offset = format.offset;
            // A first line set where the paragraphs' left indents differ moves the first
            // line alone: the left indent the user left unset stays each paragraph's own.
            if (!format.Has(paramask::kStartIndent)) now.startIndent = left - now.offset;
        }
        if (format.Has(paramask::kRightIndent)) now.rightIndent = format.rightIndent;
        // Only what changes is written, so the others keep their exact pixels.
        if (format.Has(paramask::kStartIndent) || format.Has(paramask::kOffset))
            qt.setLeftMargin(TwipsToPixels(now.startIndent + now.offset));
        if (format.Has(paramask::kOffset)) qt.setTextIndent(TwipsToPixels(-now.offset));
        if (format.Has(paramask::kRightIndent)) qt.setRightMargin(TwipsToPixels(now.rightIndent));
        if (format.Has(paramask::kAlignment)) qt.setAlignment(QtAlignment(format.alignment));
        // Qt measures tab stops from the first line's start: a new start moves them all.
        if (format.Has(paramask::kTabStops)) now.tabs = format.tabs;
        // A tab 1440 twips from the margin lies 1080 from a first line that starts at 360, but 720
        // from one that starts at 720. So the stops are rewritten even when only the start indent
        // changes.
        if (now.tabs != was.tabs || now.startIndent != was.startIndent) {
            const QList<QTextOption::Tab> before = qt.tabPositions();
            QList<QTextOption::Tab> tabs;
            for (int position : now.tabs) {
                // A stop that was there before keeps its type and delimiter. It is recognised by
                // its distance from the margin, worked out with the old start indent; a new stop
                // is a plain left tab.
                QTextOption::Tab tab(0, QTextOption::LeftTab);
                for (const QTextOption::Tab& old : before)
                    if (TabFromMargin(old.position, was.startIndent) == position) tab = old;
                tab.position = QtTabPosition(position, now.startIndent);
                tabs.append(tab);
            }
            qt.setTabPositions(tabs);
        }
        edit.setPosition(block.position());
        // Replaces the format of this one paragraph. As qt began as a copy of the old format,
        // properties not handled here, such as page breaks, survive.
        edit.setBlockFormat(qt);
    }
    edit.endEditBlock();
}

bool SameCharFormat(const QTextCharFormat& a, int maskA, const QTextCharFormat& b, int maskB) {
    // Two selections match only when the same attributes are shared in both, so a uniform one
    // never equals a mixed one.
    return maskA == maskB && DifferingAttributes(a, b) == 0;
}

bool SameParaFormat(const QTextBlockFormat& a, const QTextBlockFormat& b) {
    // Margins and the first line are compared in whole twips, so differences in pixels that vanish
    // in rounding do not count; tab stops are compared as Qt holds them.
    return PixelsToTwips(a.leftMargin()) == PixelsToTwips(b.leftMargin()) &&
           PixelsToTwips(a.rightMargin()) == PixelsToTwips(b.rightMargin()) &&
           PixelsToTwips(a.textIndent()) == PixelsToTwips(b.textIndent()) && a.tabPositions() == b.tabPositions();
}

}  // namespace bw
