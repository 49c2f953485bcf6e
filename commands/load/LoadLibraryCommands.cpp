#include "commands/load/LoadLibraryCommands.h"

#include "core/files/PathName.h"
#include "dialogs/LoadLibraryDialog.h"
#include "document/BWDocument.h"
#include "resources/CommandIds.h"

namespace bw {

bool TLoadLibraryCommands::OnCommand(int command) {
    TModelDocument& data = document_.Data();
    if (command == cmd::EditLoadLibrary) {
        EditLoadLibrary(data.LoadLibrary(), data.Model(), data.Numbers(),
                        [&data] { data.DiscardResults(ResultFamily::TimeHistory, 0); });
        return true;
    }
    if (command == cmd::OpenLoadLibrary) {
        // Time histories of the model may refer to series of the old library. The model's
        // libraries lie beside it; an untitled model's where the user works, not beside
        // the program, which ships its own.
        std::string folder = DirectoryOf(document_.GetPathName());
        if (folder.empty()) folder = GetWorkingFolder();
        if (data.LoadLibrary().Replace(true, "", data.Model(), folder) == 1 && data.Model().Members.Count() > 0)
            data.DiscardResults(ResultFamily::All, 0);
        return true;
    }
    return false;
}

bool TLoadLibraryCommands::OnUpdateCommand(int command, TCommandUI& ui) {
    if (command == cmd::EditLoadLibrary) {
        ui.Enable(document_.Data().LoadLibrary().Loaded != 0);
        return true;
    }
    return command == cmd::OpenLoadLibrary;
}

}  // namespace bw
