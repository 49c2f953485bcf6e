#include "commands/ui/ReportDialogCommands.h"

#include <QTextCursor>
#include <QTextEdit>

#include "dialogs/report/ReportEditorDialogs.h"
#include "report/ReportEditor.h"
#include "resources/CommandIds.h"
#include "report/ui/ReportFormats.h"

namespace bw {

bool TReportDialogCommands::OnCommand(int command) {
    switch (command) {
        case cmd::ReportParagraph: Paragraph(); return true;
        case cmd::ReportTabs: Tabs(); return true;
        case cmd::ReportDateTime: DateTime(); return true;
        default: return false;
    }
}

bool TReportDialogCommands::OnUpdateCommand(int command, TCommandUI& ui) {
    switch (command) {
        case cmd::ReportParagraph:
        case cmd::ReportTabs: ui.Enable(editor_ != nullptr); return true;
        case cmd::ReportDateTime: ui.Enable(!text_.isReadOnly()); return true;
        default: return false;
    }
}

void TReportDialogCommands::Paragraph() {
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
    cursor.insertText(QString::fromStdString(dialog.Chosen()));
    text_.setTextCursor(cursor);
}

}  // namespace bw
