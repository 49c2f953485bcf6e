/*
 * Searches and replaces in the report text with QTextDocument::find, keeping the state of one
 * search between commands. The dialog's buttons and Find Next both end in FindNext, which first
 * passes the request to Remember. A changed request sets firstSearch_, and the next FindNext then
 * takes a new starting point into searchStart_ and clears wrapped_. Finished and a successful
 * ReplaceAll also set firstSearch_, so the search after them starts afresh.
 */
#include "commands/ui/ReportFindCommands.h"

#include <QTextCursor>
#include <QTextEdit>

#include "core/strings/StringLists.h"
#include "platform/MessageBox.h"
#include "platform/SystemInfo.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

QTextDocument::FindFlags Flags(const TFindRequest& request) {
    QTextDocument::FindFlags flags;
    if (request.wholeWord) flags |= QTextDocument::FindWholeWords;
    if (request.matchCase) flags |= QTextDocument::FindCaseSensitively;
    return flags;
}

// The replacement text is left out on purpose: changing only that goes on with the search under
// way instead of starting a new one.
bool SameSearch(const TFindRequest& a, const TFindRequest& b) {
    return a.what == b.what && a.wholeWord == b.wholeWord && a.matchCase == b.matchCase;
}

}  // namespace

TCommandTable TReportFindCommands::Table() {
    const auto hasText = [this] { return !text_.document()->isEmpty(); };
    return {
        {cmd::EditFind, [this] { RunDialog(false); }, [hasText](TCommandUI& ui) { ui.Enable(hasText()); }},
        {cmd::EditFindNext,
         [this] {
             if (!last_.what.empty()) FindNext(last_);
         },
         [this, hasText](TCommandUI& ui) { ui.Enable(hasText() && !last_.what.empty()); }},
        {cmd::EditReplace, [this] { RunDialog(true); },
         [this, hasText](TCommandUI& ui) { ui.Enable(hasText() && !text_.isReadOnly()); }},
    };
}

void TReportFindCommands::RunDialog(bool replacing) {
    TFindRequest start = last_;
    // A selection within one line is what to look for.
    const QString selected = text_.textCursor().selectedText();
    // Qt marks line and paragraph breaks in selectedText() with these separators, not with a
    // newline, so both are tested. Otherwise the last request's text stays.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator) && !selected.contains(QChar::LineSeparator))
        start.what = selected.toStdString();
    firstSearch_ = true;
    TFindReplaceDialog dialog(replacing, start,
                              [this](TFindReplaceDialog::TAction action, const TFindRequest& request) {
                                  switch (action) {
                                      case TFindReplaceDialog::TAction::FindNext: FindNext(request); break;
                                      case TFindReplaceDialog::TAction::Replace: Replace(request); break;
                                      case TFindReplaceDialog::TAction::ReplaceAll: ReplaceAll(request); break;
                                  }
                              });
    dialog.RunModal();
    // Keeps what was typed even if the dialog was closed without searching, so Find Next can use
    // it.
    Remember(dialog.Request());
}

void TReportFindCommands::Remember(const TFindRequest& request) {
    // Must compare before last_ is overwritten, or no change would ever be seen.
    if (!SameSearch(request, last_)) firstSearch_ = true;
    last_ = request;
}

QTextCursor TReportFindCommands::NextMatch(const QTextCursor& from, const TFindRequest& request) const {
    // Given a cursor with a selection, Qt searches forward from the selection's end, so repeated
    // calls move past the match just selected.
    return text_.document()->find(QString::fromStdString(request.what), from, Flags(request));
}

// Example: the search begins at position 10 and matches lie at 4, 10 and 20. The calls select 10,
// then 20, then wrap and select 4; the next match, 10, is not before searchStart_, so the search
// is finished.
bool TReportFindCommands::FindNext(const TFindRequest& request) {
    Remember(request);
    const QTextCursor from = text_.textCursor();
    if (firstSearch_) {
        searchStart_ = from.selectionStart();
        wrapped_ = false;
        firstSearch_ = false;
    }
    // Once round from the start of the text, only what begins before where it began.
    const auto beforeStart = [this](const QTextCursor& match) {
        return match.isNull() || match.selectionStart() < searchStart_ ? match : QTextCursor();
    };
    QTextCursor found = NextMatch(from, request);
    if (wrapped_) found = beforeStart(found);
    // A search that began at position 0 has already covered the whole text, so it does not go
    // round. Setting wrapped_ here also keeps a later call from going round twice.
    if (found.isNull() && !wrapped_ && searchStart_ > 0) {
        wrapped_ = true;
        found = beforeStart(NextMatch(QTextCursor(text_.document()), request));
    }
    if (found.isNull()) {
        Finished();
        return false;
    }
    text_.setTextCursor(found);
    return true;
}

bool TReportFindCommands::SelectionMatches(const TFindRequest& request) const {
    const QTextCursor selection = text_.textCursor();
    if (!selection.hasSelection()) return false;
    QTextCursor before(text_.document());
    // Searching from the selection's start without a selection, and requiring the same two ends,
    // applies the whole word and case options too, which comparing strings would not.
    before.setPosition(selection.selectionStart());
    const QTextCursor match = NextMatch(before, request);
    return !match.isNull() && match.selectionStart() == selection.selectionStart() &&
           match.selectionEnd() == selection.selectionEnd();
}

void TReportFindCommands::Replace(const TFindRequest& request) {
    if (text_.isReadOnly()) return;
    if (SelectionMatches(request)) {
        QTextCursor selection = text_.textCursor();
        selection.insertText(QString::fromStdString(request.with));
        text_.setTextCursor(selection);
    }
    // After insertText the cursor stands behind the new text, so the search goes on from there.
    // When the selection was no match, nothing is replaced and this only finds the next one.
    FindNext(request);
}

int TReportFindCommands::ReplaceAll(const TFindRequest& request) {
    if (text_.isReadOnly()) return 0;
    Remember(request);
    QTextDocument& document = *text_.document();
    const QString with = QString::fromStdString(request.with);
    QTextCursor at(&document);
    QTextCursor edit(&document);
    int replaced = 0;
    // An edit block belongs to the document, so the insertions made through the other cursors fall
    // into the same undo step.
    edit.beginEditBlock();
    for (QTextCursor found = NextMatch(at, request); !found.isNull(); found = NextMatch(at, request)) {
        found.insertText(with);
        // Going on behind the inserted text keeps the loop finite when the replacement contains
        // the search text, as with "a" replaced by "aa".
        at = found;
        ++replaced;
    }
    edit.endEditBlock();
    if (replaced == 0) {
        Finished();
        return 0;
    }
    text_.setTextCursor(at);
    firstSearch_ = true;
    return replaced;
}

void TReportFindCommands::Finished() {
    plat::Beep();
    plat::MessageRequest request;
    request.text = GetStrMenuText(texts::ReportFindTexts::Finished);
    request.icon = plat::Icon::Information;
    plat::ShowMessage(request);
    firstSearch_ = true;
}

}  // namespace bw
