#pragma once
// The Report window's Find..., Find Next and Replace...: the program's own dialogs on the
// text, Qt's find in the text's document as the engine. A search runs from the selection
// to the end of the text, then once from the start to where it began; when nothing is
// left it beeps and says that the search is finished. Replace All is one undo step.
#include <QTextDocument>

#include "dialogs/report/ReportEditorDialogs.h"
#include "document/CommandRouting.h"

class QTextEdit;

namespace bw {

class TReportFindCommands {
public:
    explicit TReportFindCommands(QTextEdit& text) : text_(text) {}

    // The Report window's rows of the three.
    TCommandTable Table();

    // Selects the next match of the request; false, after the beep and the message, when
    // the search has come round to where it began.
    bool FindNext(const TFindRequest& request);
    // The selection, when it is a match, replaced; then the next match found.
    void Replace(const TFindRequest& request);
    // Every match from the start of the text replaced, in one undo step; answers how many.
    int ReplaceAll(const TFindRequest& request);
    // The request Find Next repeats.
    const TFindRequest& LastRequest() const { return last_; }

private:
    void RunDialog(bool replacing);
    void Finished();
    // Whether the selection is what the request looks for.
    bool SelectionMatches(const TFindRequest& request) const;
    QTextCursor NextMatch(const QTextCursor& from, const TFindRequest& request) const;
    void Remember(const TFindRequest& request);

    QTextEdit& text_;
    TFindRequest last_;
    // Where the search began, until it has gone round once.
    bool firstSearch_ = true;
    int searchStart_ = 0;
    bool wrapped_ = false;
};

}  // namespace bw
