/*
 * Runs the report text's dialogs and writes what they return into the QTextEdit. The two paragraph
 * dialogs share one path: a TSelectionFormat built on the text supplies the format to show and
 * takes the edited one back on OK.
 */
#include "commands/ui/ReportDialogCommands.h"

#include <QTextCursor>
#include <QTextEdit>

#include "dialogs/report/ReportEditorDialogs.h"
#include "report/ReportEditor.h"
#include "resources/CommandIds.h"
#include "report/ui/ReportFormats.h"

namespace bw {

TCommandTable TReportDialogCommands::Table() {
    const auto withEditor = [this](TCommandUI& ui) { ui.Enable(editor_ != nullptr); };
    return {
        {cmd::ReportParagraph, [this] { Paragraph(); }, withEditor},
        {cmd::ReportTabs, [this] { Tabs(); }, withEditor},
        {cmd::ReportDateTime, [this] { DateTime(); }, [this](TCommandUI& ui) { ui.Enable(!text_.isReadOnly()); }},
    };
}

void TReportDialogCommands::Paragraph() {
    // The row is greyed without an editor, but the dialog dereferences editor_, so the handler
    // checks for itself.
    if (!editor_) return;
    TSelectionFormat selection(text_);
    TParagraphDialog dialog(selection.GetSharedParaFormat(), *editor_);
    dialog.SetWrapMode(text_.lineWrapMode() == QTextEdit::NoWrap ? wrapmode::kNone : wrapmode::kWindow);
    if (dialog.RunModal()) selection.ApplyParaFormat(dialog.Format());
}

void TReportDialogCommands::Tabs() {
    if (!editor_) return;
    TSelectionFormat selection(text_);
    TTabsDialog dialog(selection.GetSharedParaFormat(), *editor_);
    if (dialog.RunModal()) selection.ApplyParaFormat(dialog.Format());
}

void TReportDialogCommands::DateTime() {
    TDateTimeDialog dialog;
    if (!dialog.RunModal()) return;
    QTextCursor cursor = text_.textCursor();
    // insertText replaces a selection if there is one. textCursor() hands out a copy, so the
    // cursor is set back into the widget afterwards.
    cursor.insertText(QString::fromStdString(dialog.Chosen()));
    text_.setTextCursor(cursor);
}

}  // namespace bw
