#include "document/Document.h"

#include "resources/CommandIds.h"

namespace bw {

bool IsFileCommand(int command) {
    return command == cmd::FileNew || command == cmd::FileOpen || command == cmd::FileClose ||
           command == cmd::FileSave || command == cmd::FileSaveAs;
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
