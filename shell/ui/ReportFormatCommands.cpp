/*
 * Carries out the format bar's commands on the report's text and answers what the bar shows for
 * them. Table builds one row per command: an action on the view and, for the effects, alignments
 * and bullets, a check worked out from the selection when it is asked for. FillFormat takes the
 * selection's face and size to the bar's boxes, and ApplyFormat brings a choice made there back to
 * the text. No copy of the selection is kept, so check and action read the view as it stands. The
 * rows hold `this`, so this object and its view must outlive the table.
 */
#include "shell/ui/ReportFormatCommands.h"

#include <QFontDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "resources/CommandIds.h"
#include "shell/ui/ColorMenu.h"
#include "shell/ui/FormatBar.h"
#include "report/ui/ReportFormats.h"
#include "shell/ui/ReportView.h"

namespace bw {

namespace {

constexpr int kColourCount = kColourMenuCount - 1;  // the colours before "Automatic"
// Lies outside the values -1, 0 and 1 of kAlignments, so a mixed selection matches no row and
// leaves all three alignments unchecked.
constexpr int kMixedAlignment = 2;

// The mask drops the vertical flags. Justified text, or a format with no horizontal flag, falls
// through to 0 and counts as left.
int AlignmentOf(const QTextBlockFormat& format) {
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter) return 1;
    if (horizontal & Qt::AlignRight) return -1;
    return 0;
}

// Runs `visit` on every paragraph the selection touches (the caret's one when it is empty).
template <typename Visit>
void ForEachSelectedBlock(const QTextCursor& cursor, Visit visit) {
    // The end is exclusive: with paragraphs at 0 and 6, a selection from 2 to 6 visits only the
    // first, and one from 2 to 7 visits both. The test `block == first` lets an empty selection,
    // whose end may equal the paragraph's start, still visit one.
    const int end = cursor.selectionEnd();
    const QTextBlock first = cursor.document()->findBlock(cursor.selectionStart());
    for (QTextBlock block = first; block.isValid() && (block == first || block.position() < end);
         block = block.next())
        visit(block);
}

// The character effects and the paragraph alignments (1 centre, -1 right, 0 left), each
// checked while the whole selection has it.
struct TFormatCommand {
    int command;
    // A CharMask bit in kEffects, an alignment of -1, 0 or 1 in kAlignments.
    int value;
};
constexpr TFormatCommand kEffects[] = {
    {cmd::FormatBold, CharMask::Bold},
    {cmd::FormatItalic, CharMask::Italic},
    {cmd::FormatUnderline, CharMask::Underline},
};
constexpr TFormatCommand kAlignments[] = {{cmd::AlignLeft, 0}, {cmd::AlignCentre, 1}, {cmd::AlignRight, -1}};

// Weights heavier than bold count as bold too, the same threshold ToggleEffect uses, so the check
// and the toggle agree.
bool HasEffect(const QTextCharFormat& format, int effect) {
    switch (effect) {
        case CharMask::Bold: return format.fontWeight() >= QFont::Bold;
        case CharMask::Italic: return format.fontItalic();
        case CharMask::Underline: return format.fontUnderline();
        default: return false;
    }
}

}  // namespace

// `menus` is kept as a function and asked at each opening of the colour menu, so it may give null
// until a menu manager exists.
TReportFormatCommands::TReportFormatCommands(TReportView& text, std::function<TMenuManager*()> menus)
    : text_(text), menus_(std::move(menus)) {}

TCommandTable TReportFormatCommands::Table() {
    TCommandTable rows;
    // The loop variables are captured by value, as the rows are called long after the loops have
    // ended.
    for (const TFormatCommand& effect : kEffects)
        rows.push_back({effect.command, [this, effect] { text_.ToggleEffect(effect.value); },
                        [this, effect](TCommandUI& ui) {
                            // Both tests are needed: the mask tells whether the selection agrees
                            // on the effect, the format whether the effect is on. A half bold
                            // selection fails the first and shows no check.
                            TSelectionFormat selection(text_);
                            ui.SetCheck((selection.CharMaskOfSelection() & effect.value) &&
                                        HasEffect(selection.GetCharFormat(), effect.value));
                        }});
    for (const TFormatCommand& alignment : kAlignments)
        rows.push_back({alignment.command, [this, alignment] { TSelectionFormat(text_).SetAlignment(alignment.value); },
                        [this, alignment](TCommandUI& ui) { ui.SetCheck(SharedAlignment() == alignment.value); }});
    for (int colour = cmd::ColourFirst; colour < cmd::ColourFirst + kColourCount; ++colour)
        rows.push_back({colour,
                        [this, colour] {
                            // Only the foreground is set, so the merge leaves face, size and
                            // effects of the selection alone.
                            QTextCharFormat format;
                            format.setForeground(TColorMenu::GetMenuColor(colour));
                            text_.mergeCurrentCharFormat(format);
                        },
                        {}});
    rows.push_back({cmd::ColourAutomatic, [this] { SetAutomaticColour(); }, {}});
    rows.push_back({cmd::FormatColour, [this] { ShowColourMenu(); }, {}});
    rows.push_back({cmd::FormatFont, [this] { ChooseFont(); }, {}});
    // The check looks at the caret's paragraph alone, the same test by which ToggleBullets chooses
    // between making and removing a list.
    rows.push_back({cmd::FormatBullets, [this] { ToggleBullets(); },
                    [this](TCommandUI& ui) { ui.SetCheck(text_.textCursor().currentList() != nullptr); }});
    // The bar's boxes are enabled for the report; what they choose reaches ApplyFormat.
    for (const int box : {cmd::FontNameBox, cmd::FontSizeBox}) rows.push_back({box, {}, {}});
    return rows;
}

// Once two paragraphs differ the result stays at 2, since no paragraph has that value: centre,
// left, centre goes 1, 2, 2.
int TReportFormatCommands::SharedAlignment() const {
    int shared = kMixedAlignment;
    bool first = true;
    ForEachSelectedBlock(text_.textCursor(), [&](const QTextBlock& block) {
        const int alignment = AlignmentOf(block.blockFormat());
        if (first) shared = alignment;
        else if (alignment != shared) shared = kMixedAlignment;
        first = false;
    });
    return shared;
}

void TReportFormatCommands::ChooseFont() {
    // The dialog opens on the selection's font as it shows, what it leaves unsaid the
    // document's own.
    const QFont shown = TSelectionFormat(text_).GetCharFormat().font().resolve(text_.document()->defaultFont());
    QFontDialog dialog(shown, &text_);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // A face this system lacks opens as the one the dialog lists in its place: that one
    // is no choice of the user's, and the text keeps its own face.
    const QString opened = dialog.currentFont().family();
    if (dialog.exec() != QDialog::Accepted) return;
    const QFont chosen = dialog.selectedFont();
    // Face, size and effects only: the colour and the script stay as they are.
    QTextCharFormat format;
    // Compared with the face the dialog opened on, not with the text's own: leaving the dialog's
    // face as it was sets no family, while the size and effects are still applied.
    if (chosen.family() != opened) format.setFontFamilies({chosen.family()});
    format.setFontPointSize(chosen.pointSizeF());
    // The weight is brought down to two values, so a semi-bold choice goes in as bold and a light
    // one as normal.
    format.setFontWeight(chosen.bold() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chosen.italic());
    format.setFontUnderline(chosen.underline());
    format.setFontStrikeOut(chosen.strikeOut());
    text_.mergeCurrentCharFormat(format);
}

// The caret's paragraph decides for the whole selection: if it is in no list a new one is made,
// otherwise every selected paragraph leaves its list.
void TReportFormatCommands::ToggleBullets() {
    QTextCursor cursor = text_.textCursor();
    if (!cursor.currentList()) {
        cursor.createList(QTextListFormat::ListDisc);
        return;
    }
    // Every paragraph of the selection leaves its list and its list's indent.
    cursor.beginEditBlock();
    ForEachSelectedBlock(cursor, [](const QTextBlock& block) {
        QTextList* list = block.textList();
        // Paragraphs without a list are passed over and keep the indent they have.
        if (!list) return;
        // The removal must come before the format is read. Qt adds the list's indent to a
        // paragraph it takes out, which the 0 below clears, and a format read earlier would still
        // name the list and put the paragraph back into it.
        list->remove(block);
        QTextCursor at(block);
        QTextBlockFormat format = at.blockFormat();
        format.setIndent(0);
        at.setBlockFormat(format);
    });
    cursor.endEditBlock();
}

void TReportFormatCommands::SetAutomaticColour() {
    QTextCursor cursor = text_.textCursor();
    // With nothing selected only the format of the next typing changes. It is set whole, since a
    // merge would leave the old colour in place.
    if (!cursor.hasSelection()) {
        QTextCharFormat format = text_.currentCharFormat();
        format.clearForeground();
        text_.setCurrentCharFormat(format);
        return;
    }
    // Merging cannot take a colour away: each piece of the selection is set anew.
    const int start = cursor.selectionStart(), end = cursor.selectionEnd();
    // Groups the pieces into one undo step.
    cursor.beginEditBlock();
    ForEachSelectedBlock(cursor, [&](const QTextBlock& block) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the fragment to the selection. For a selection from 4 to 12, a fragment over 0
            // to 6 gives 4 to 6, and one over 0 to 3 gives 4 and 3, which the next test skips.
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from >= to) continue;
            // Starts from the fragment's own format, so pieces that differ in face or effects keep
            // their differences.
            QTextCharFormat format = fragment.charFormat();
            format.clearForeground();
            QTextCursor piece(text_.document());
            piece.setPosition(from);
            piece.setPosition(to, QTextCursor::KeepAnchor);
            piece.setCharFormat(format);
        }
    });
    cursor.endEditBlock();
}

void TReportFormatCommands::ShowColourMenu() {
    TMenuManager* menus = menus_();
    QWidget* button = bar_ ? bar_->Button(cmd::FormatColour) : nullptr;
    // Without a menu manager, a bar or its colour button there is nowhere to drop the menu from,
    // and the command does nothing.
    if (!menus || !button) return;
    TColorMenu menu(*menus, &text_);
    menu.exec(button->mapToGlobal(button->rect().bottomLeft()));
}

void TReportFormatCommands::FillFormat(TFormatNotify& notify) {
    const TSelectionFormat selection(text_);
    const QTextCharFormat format = selection.GetCharFormat();
    const int mask = selection.CharMaskOfSelection();
    const QFont base = text_.document()->defaultFont();
    TFaceSizeFormat chars;
    // A field the selection does not agree on stays out of the mask: two faces in one size report
    // the size alone.
    if (mask & CharMask::Face) {
        const QStringList families = format.fontFamilies().toStringList();
        chars.mask |= charfields::kFace | charfields::kCharSet;
        chars.faceName = (families.isEmpty() ? base.family() : families.front()).toStdString();
        // Reads 0 where the text carries no such property.
        chars.charSet = static_cast<uint8_t>(format.intProperty(kCharSetProperty));
    }
    if (mask & CharMask::Size) {
        chars.mask |= charfields::kSize;
        // Text without a height of its own reports the document's default: 10 points give 10 * 20
        // = 200 twips.
        const int twips = CharHeightTwips(format);
        chars.heightTwips = twips > 0 ? twips : static_cast<int>(base.pointSizeF() * 20);
    }
    notify = CharFormatToNotify(chars);
}

void TReportFormatCommands::ApplyFormat(const TFormatNotify& notify) {
    const TFaceSizeFormat chars = NotifyToCharFormat(notify);
    if (chars.mask == 0) return;
    QTextCharFormat change;
    if (chars.mask & charfields::kFace) {
        change.setFontFamilies({QString::fromStdString(chars.faceName)});
        // Stored beside the face, because FillFormat reads the character set back from this
        // property.
        change.setProperty(kCharSetProperty, int(chars.charSet));
    }
    // Divided as a floating number to keep half points: 210 twips make 10.5.
    if (chars.mask & charfields::kSize) change.setFontPointSize(chars.heightTwips / 20.0);
    text_.mergeCurrentCharFormat(change);
}

void TReportFormatCommands::BoxDone() { text_.setFocus(Qt::OtherFocusReason); }

}  // namespace bw
