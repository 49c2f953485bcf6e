#pragma once
// The Report window's Paragraph, Tabs and Date and Time commands: each runs its dialog on
// the text's selection and, on OK, applies the paragraph format or puts the chosen text in
// place of the selection.
#include "document/CommandRouting.h"

class QTextEdit;

namespace bw {

class TReportEditor;

class TReportDialogCommands {
public:
    explicit TReportDialogCommands(QTextEdit& text) : text_(text) {}
    // The editor whose units the dialogs' lengths are in; none leaves the commands off.
    void SetEditor(const TReportEditor* editor) { editor_ = editor; }

    // The Report window's rows of the three.
    TCommandTable Table();

private:
    void Paragraph();
    void Tabs();
    void DateTime();

    QTextEdit& text_;
    const TReportEditor* editor_ = nullptr;
};

}  // namespace bw
