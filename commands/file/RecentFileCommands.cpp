/*
 * Gives each recent file entry a menu row that opens it or refreshes its text.
 */
#include "commands/file/RecentFileCommands.h"

#include <filesystem>

#include "document/RecentFileList.h"
#include "resources/CommandIds.h"

namespace bw {

TCommandTable TRecentFileCommands::Table() {
    TCommandTable rows;
    for (int command = cmd::RecentFileFirst; command <= cmd::RecentFileLast; ++command) {
        // Entries count from 1, so RecentFileFirst is entry 1.
        const int entry = command - cmd::RecentFileFirst + 1;
        rows.push_back({command, [this, entry] { Open(entry); }, [this, entry](TCommandUI& ui) { Update(entry, ui); }});
    }
    return rows;
}

void TRecentFileCommands::Open(int entry) {
    const std::string path = list_.GetAt(entry);
    if (path.empty()) return;
    // Both tests are needed: a file that still exists keeps its entry after a failed opening.
    if (!open_(path) && !std::filesystem::exists(path)) list_.Remove(entry);
}

void TRecentFileCommands::Update(int entry, TCommandUI& ui) const {
    ui.Enable(entry <= list_.GetCount());
    // With three files, items 4 onwards are disabled and their text is not set.
    if (entry <= list_.GetCount()) ui.SetText(list_.MenuText(entry));
    else if (entry == 1) ui.SetText(emptyText_);
}

}  // namespace bw
