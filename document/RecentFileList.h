#pragma once
// The ten most recent model files, most recent first, kept in the settings.
#include <string>
#include <vector>

#include "platform/FileDialogs.h"

namespace bw {

class TRecentFileList : public plat::RecentFiles {
public:
    static constexpr int kMaxEntries = 10;

    // Puts the path at the top; an entry already there moves up.
    void Add(const std::string& path) override;
    // Removes entry i (1-based); nothing outside the list.
    void Remove(int i);
    int GetCount() const { return int(entries_.size()); }
    // Entry i (1-based); empty outside the list.
    std::string GetAt(int i) const;
    const std::vector<std::string>& Entries() const { return entries_; }

    // Reads "File1" .. "File10" of the section; empty or repeated values are skipped.
    void Load();
    void Save() const;

    // The menu text of entry i: "&i " (the tenth "1&0 ") and the path.
    std::string MenuText(int i) const;

private:
    std::vector<std::string> entries_;
};

}  // namespace bw
