#include "document/Document.h"

#include "resources/CommandIds.h"

namespace bw {

TCommandTable WindowDocumentTable(std::function<TDocument*()> document) {
    TCommandTable rows;
    for (const int command : {cmd::FileNew, cmd::FileOpen, cmd::FileClose, cmd::FileSave, cmd::FileSaveAs})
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

bool TDocument::OnCommand(int command) {
    switch (command) {
        case cmd::FileNew:
            if (CanProceed(kVerbNew)) NewDocument();
            return true;
        case cmd::FileOpen:
            if (CanProceed(kVerbOpen)) OpenDocument();
            return true;
        case cmd::FileClose:
            if (CanProceed(kVerbClose)) CloseDocument();
            return true;
        case cmd::FileSave:
        case cmd::FileSaveAs: {
            bool cancelled = false;
            SaveDocument(command == cmd::FileSaveAs, cancelled);
            return true;
        }
        default:
            return false;
    }
}

bool TDocument::OnUpdateCommand(int command, TCommandUI& ui) {
    switch (command) {
        case cmd::FileNew:
        case cmd::FileOpen:
        case cmd::FileClose:
            return true;
        case cmd::FileSave:
        case cmd::FileSaveAs:
            ui.Enable(CanSave());
            return true;
        default:
            return false;
    }
}

}  // namespace bw
