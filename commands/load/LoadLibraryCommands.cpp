#include "commands/load/LoadLibraryCommands.h"

#include "core/files/PathName.h"
#include "dialogs/LoadLibraryDialog.h"
#include "document/BWDocument.h"
#include "model/loads/TimeHistoryCases.h"
#include "resources/CommandIds.h"

namespace bw {

TCommandTable TLoadLibraryCommands::Table() {
    return {
        {cmd::OpenLoadLibrary, [this] { OpenLibrary(); }, {}},
        {cmd::EditLoadLibrary, [this] { EditLibrary(); },
         [this](TCommandUI& ui) { ui.Enable(document_.Data().LoadLibrary().Loaded != 0); }},
    };
}

void TLoadLibraryCommands::EditLibrary() {
    TModelDocument& data = document_.Data();
    EditLoadLibrary(data.LoadLibrary(), data.Model(), data.Numbers(),
                    [&data] { data.DiscardResults(ResultFamily::TimeHistory, 0); });
}

void TLoadLibraryCommands::OpenLibrary() {
    TModelDocument& data = document_.Data();
    // Time histories of the model may refer to series of the old library. The model's
    // libraries lie beside it; an untitled model's where the user works, not beside the
    // program, which ships its own.
    std::string folder = DirectoryOf(document_.GetPathName());
    if (folder.empty()) folder = GetWorkingFolder();
    if (data.LoadLibrary().Replace(true, "", data.Model(), folder) != 1) return;
    // The cases name their series by Id: their dialogs show those of the new library.
    data.Model().TimeHistoryCases.LinkSeries(data.LoadLibrary(), false);
    if (data.Model().Members.Count() > 0) data.DiscardResults(ResultFamily::All, 0);
}

}  // namespace bw
