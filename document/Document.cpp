#include "document/Document.h"

#include "resources/CommandIds.h"

namespace bw {

bool IsFileCommand(int command) {
    return command == cmd::FileNew || command == cmd::FileOpen || command == cmd::FileClose ||
           command == cmd::FileSave || command == cmd::FileSaveAs;
}

TDocument::TDocument() { fileCommands_.Add(FileTable()); }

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

bool TDocument::OnCommand(int command) {
    const TCommandRow* row = fileCommands_.Find(command);
    if (!row) return false;
    row->run();
    return true;
}

bool TDocument::OnUpdateCommand(int command, TCommandUI& ui) { return fileCommands_.Update(command, ui); }

}  // namespace bw
