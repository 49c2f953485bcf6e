#pragma once
// The File menu's recent files: an item for each entry of the list, most recent first,
// that opens its file. An entry whose file has gone leaves the list; one that failed to
// open for another reason stays. While the list is empty the first item shows disabled,
// under the menu's own text.
#include <functional>
#include <string>

#include "document/CommandRouting.h"

namespace bw {

class TRecentFileList;

class TRecentFileCommands {
public:
    // Opens a file as one named outside the File dialog; true when it was opened.
    using Opener = std::function<bool(const std::string& path)>;
    TRecentFileCommands(TRecentFileList& list, Opener open, std::string emptyText)
        : list_(list), open_(std::move(open)), emptyText_(std::move(emptyText)) {}

    // A row for each of the ten entries the list may hold.
    TCommandTable Table();

private:
    void Open(int entry);
    void Update(int entry, TCommandUI& ui) const;

    TRecentFileList& list_;
    Opener open_;
    std::string emptyText_;
};

}  // namespace bw
