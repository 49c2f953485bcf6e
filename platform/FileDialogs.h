#pragma once
// The shell's file services that the engine calls: the open and save-as dialogs,
// the application's recent-file list and the main window's progress bar.
#include <string>

#include "platform/Service.h"

namespace plat {

struct FileDialogRequest {
    bool open = true;             // true: open dialog, false: save-as dialog
    std::string filter;           // "description|pattern|" pairs, closed by '|'
    std::string defaultExtension; // added to a typed name that has none
    std::string initialName;      // at most 260 characters
    std::string title;            // empty: the dialog's own
    std::string initialFolder;    // empty: the platform's choice
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Runs the dialog. Open dialogs require the file and its folder to exist; save-as
    // dialogs require the folder and ask before overwriting. True and the full chosen
    // path when the user confirmed; false (path untouched) when cancelled.
    virtual bool Run(const FileDialogRequest& request, std::string& chosenPath) = 0;
};

class RecentFiles {
public:
    virtual ~RecentFiles() = default;
    // Puts the path at the top of the list of the most recent files.
    virtual void Add(const std::string& path) = 0;
};

class FileProgress {
public:
    virtual ~FileProgress() = default;
    // Moves the main window's progress bar on by n; nothing without a main window.
    virtual void StepBy(long n) = 0;
};

template <>
FileDialogs& ServiceSlot<FileDialogs>::Fallback();
template <>
RecentFiles& ServiceSlot<RecentFiles>::Fallback();
template <>
FileProgress& ServiceSlot<FileProgress>::Fallback();

inline FileDialogs& CurrentFileDialogs() { return ServiceSlot<FileDialogs>::Get(); }
inline RecentFiles& CurrentRecentFiles() { return ServiceSlot<RecentFiles>::Get(); }
inline FileProgress& CurrentFileProgress() { return ServiceSlot<FileProgress>::Get(); }

}  // namespace plat
