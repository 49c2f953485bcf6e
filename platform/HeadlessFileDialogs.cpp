#include "platform/HeadlessFileDialogs.h"

#include <algorithm>

namespace plat {

bool HeadlessFileDialogs::Run(const FileDialogRequest& request, std::string& chosenPath) {
    requests_.push_back(request);
    if (answers_.empty()) return false;
    std::optional<std::string> answer = std::move(answers_.front());
    answers_.pop_front();
    if (!answer) return false;
    chosenPath = *answer;
    // Like the real dialog, a typed name without extension gets the default one.
    const std::size_t nameStart = chosenPath.find_last_of("/\\") + 1;
    if (!request.defaultExtension.empty() && chosenPath.find('.', nameStart) == std::string::npos)
        chosenPath += "." + request.defaultExtension;
    return true;
}

void HeadlessRecentFiles::Add(const std::string& path) {
    constexpr std::size_t kMaxEntries = 10;
    entries_.erase(std::remove(entries_.begin(), entries_.end(), path), entries_.end());
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
}

template <>
FileDialogs& ServiceSlot<FileDialogs>::Fallback() {
    static HeadlessFileDialogs headless;
    return headless;
}

template <>
RecentFiles& ServiceSlot<RecentFiles>::Fallback() {
    static HeadlessRecentFiles headless;
    return headless;
}

template <>
FileProgress& ServiceSlot<FileProgress>::Fallback() {
    static HeadlessFileProgress headless;
    return headless;
}

}  // namespace plat
