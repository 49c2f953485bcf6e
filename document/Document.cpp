/*
 * Connects the File commands to a document's hooks. New, Open and Close pass through CanProceed,
 * which may save first, while Save and Save As go straight to SaveDocument. WindowDocumentTable
 * forwards the same commands from a window to whichever document it has at that moment.
 */
#include "document/Document.h"

#include "resources/CommandIds.h"

namespace bw {

TCommandTable WindowDocumentTable(std::function<TDocument*()> document) {
    TCommandTable rows;
    for (const int command : {cmd::FileNew, cmd::FileOpen, cmd::FileClose, cmd::FileSave, cmd::FileSaveAs, cmd::FileSend})
        rows.push_back({command,
                        [document, command] {
                            if (TDocument* d = document()) d->OnCommand(command);
                        },
                        [document, command](TCommandUI& ui) {
                            TDocument* d = document();
                            if (!d || !d->OnUpdateCommand(command, ui)) ui.Enable(false);
                        }});
    return rows;
}

// The rows only capture this; the hooks they call run later, when a command arrives, and so reach
// the derived document's overrides.
TDocument::TDocument() { AddCommands(FileTable()); }

// Unmodified, or changes declined: true. Cancelled, or a save that returns 0 or sets its cancelled
// flag: false.
bool TDocument::CanProceed(int verb) {
    if (!GetModifiedFlag()) return true;
    bool cancelled = false;
    const bool save = AskSaveChanges(verb, cancelled);
    if (cancelled) return false;
    if (!save) return true;
    cancelled = false;
    const int saved = SaveDocument(false, cancelled);
    return saved && !cancelled;
}

TCommandTable TDocument::FileTable() {
    const auto save = [this](bool saveAs) {
        bool cancelled = false;
        SaveDocument(saveAs, cancelled);
    };
    const auto canSave = [this](TCommandUI& ui) { ui.Enable(CanSave()); };
    return {
        {cmd::FileNew, [this] { if (CanProceed(kVerbNew)) NewDocument(); }, {}},
        {cmd::FileOpen, [this] { if (CanProceed(kVerbOpen)) OpenDocument(); }, {}},
        {cmd::FileClose, [this] { if (CanProceed(kVerbClose)) CloseDocument(); }, {}},
        {cmd::FileSave, [save] { save(false); }, canSave},
        {cmd::FileSaveAs, [save] { save(true); }, canSave},
    };
}

}  // namespace bw
