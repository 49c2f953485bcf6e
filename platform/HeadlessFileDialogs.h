#pragma once
// Headless file services: dialogs answer from a script and record what was asked.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileDialogs.h"

namespace plat {

class HeadlessFileDialogs : public FileDialogs {
public:
    bool Run(const FileDialogRequest& request, std::string& chosenPath) override;

    // Answers given in turn: a path chooses it (a name without extension gets the
    // default one), nullopt cancels. When none is left the dialog is cancelled.
    void QueueChoice(std::optional<std::string> path) { answers_.push_back(std::move(path)); }
    const std::vector<FileDialogRequest>& Requests() const { return requests_; }

private:
    std::vector<FileDialogRequest> requests_;
    std::deque<std::optional<std::string>> answers_;
};

class HeadlessRecentFiles : public RecentFiles {
public:
    void Add(const std::string& path) override;
    // Most recent first, at most ten.
    const std::vector<std::string>& Entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

// Headless: no main window, so there is no bar; the steps are counted for tests.
class HeadlessFileProgress : public FileProgress {
public:
    void StepBy(long n) override { total_ += n; }
    long Total() const { return total_; }

private:
    long total_ = 0;
};

}  // namespace plat
