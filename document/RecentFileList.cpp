/*
 * Keeps the recent paths in one vector, newest at index 0, while every index passed in is 1-based.
 * Add and Remove change only memory; Load replaces the list from the settings and Save writes it
 * back, so a change lasts only once Save has run.
 */
#include "document/RecentFileList.h"

#include <algorithm>

#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

std::string ValueName(int i) { return FormatStrMenuText(texts::Shell::RecentFileValue, std::to_string(i)); }
}  // namespace

void TRecentFileList::Add(const std::string& path) {
    if (path.empty()) return;
    // The match is exact: two spellings of one path that differ in case stay two entries.
    entries_.erase(std::remove(entries_.begin(), entries_.end(), path), entries_.end());
    entries_.insert(entries_.begin(), path);
    if (GetCount() > kMaxEntries) entries_.resize(kMaxEntries);
}

void TRecentFileList::Remove(int i) {
    if (i >= 1 && i <= GetCount()) entries_.erase(entries_.begin() + (i - 1));
}

std::string TRecentFileList::GetAt(int i) const { return i >= 1 && i <= GetCount() ? entries_[i - 1] : std::string(); }

void TRecentFileList::Load() {
    entries_.clear();
    const std::string section = GetStrMenuText(texts::Shell::RecentFilesSection);
    for (int i = 1; i <= kMaxEntries; ++i) {
        const std::string path = GetProfileText(section, ValueName(i));
        // Skipping closes gaps: with only values 1 and 3 filled, the third becomes entry 2, and
        // the next Save writes it as value 2.
        if (path.empty() || std::find(entries_.begin(), entries_.end(), path) != entries_.end()) continue;
        entries_.push_back(path);
    }
}

void TRecentFileList::Save() const {
    const std::string section = GetStrMenuText(texts::Shell::RecentFilesSection);
    // Writes all ten values: past the end GetAt gives an empty string, which overwrites what a
    // longer list left.
    for (int i = 1; i <= kMaxEntries; ++i) WriteProfileText(section, ValueName(i), GetAt(i));
}

std::string TRecentFileList::MenuText(int i) const {
    if (i < 1 || i > GetCount()) return {};
    const std::string number = i == 10 ? "1&0 " : "&" + std::to_string(i) + " ";
    // An ampersand of the path itself must show as one.
    std::string path;
    for (char c : GetAt(i)) {
        if (c == '&') path += '&';
        path += c;
    }
    return number + path;
}

}  // namespace bw
