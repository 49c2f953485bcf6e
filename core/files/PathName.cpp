/*
 * Splits paths into folder, base name and extension, maps extensions to type codes and dialog
 * filters, and queries the file system about a path. SetPath fills three fields, the path, the
 * base name and the extension, which the other TPathName methods read or rewrite. A path chosen in
 * a dialog comes back through SetPath as well, so it is split by the same rules. The free
 * functions all draw on one static table indexed by row number, where row 0 stands for an unknown
 * kind.
 */
#include "core/files/PathName.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"

namespace bw {
namespace {
constexpr int kMaxFileNameChars = 255;

// The empty extension can't match a three-character lookup, and the empty filter adds nothing to a
// filter string.
const TFileKindRow kNoRow{0, "", ""};

// A row's position is its number, so a row inserted or removed shifts all later ones. The
// extension "txt" stands in rows 1 and 33, and a search by extension stops at row 1.
const TFileKindRow kFileKinds[FileKind::RowCount] = {
    {MakeTypeCode("????"), "", "All Files (*.*)|*.*|"},
    {MakeTypeCode("TEXT"), "txt", "Text Files (*.txt)|*.txt|"},
    {MakeTypeCode("TEMP"), "tmp", "Temporary Files (*.tmp)|*.tmp|"},
    {MakeTypeCode("TEXT"), "dxf", "Data eXchange Files (*.dxf)|*.dxf|"},
    {MakeTypeCode("3DMF"), "3dm", "Quickdraw 3D Metafiles (*.3dm)|*.3dm|"},
    {MakeTypeCode("AVIF"), "avi", "Video for Windows (*.avi)|*.avi|"},
    {MakeTypeCode("PICT"), "pic", "PICT Files (*.pic)|*.pic|"},
    {MakeTypeCode("TEXT"), "igs", "Iges Files (*.igs)|*.igs|"},
    {MakeTypeCode("TEXT"), "eps", "EPS Files (*.eps)|*.eps|"},
    {MakeTypeCode("TEXT"), "rib", "Renderman Files (*.rib)|*.rib|"},
    {MakeTypeCode("DARA"), "clc", "Calculation Files (*.clc)|*.clc|"},
    {MakeTypeCode("CMEM"), "slb", "Sections Libraries (*.slb)|*.slb|"},
    {MakeTypeCode("BWLL"), "llb", "Load Libraries (*.llb)|*.llb|"},
    {MakeTypeCode("BWSR"), "bth", "Time History Data (*.bth)|*.bth|"},
    {MakeTypeCode("Step"), "stp", "Step Data (*.stp)|*.stp|"},
    {MakeTypeCode("BW3D"), "bwd", "Braceworks Files (*.bwd)|*.bwd|"},
    // Rows 16 to 20, 22 to 28 and 30 belong to other applications sharing the table;
    // they only keep the later rows' numbers.
    kNoRow, kNoRow, kNoRow, kNoRow, kNoRow,
    {MakeTypeCode("RPRT"), "rtf", "Rich Text Format (*.rtf)|*.rtf|"},
    kNoRow, kNoRow, kNoRow, kNoRow, kNoRow, kNoRow, kNoRow,
    {MakeTypeCode("ARCH"), "arc", "Archive Files(*.arc)|*.arc|"},
    kNoRow,
    {MakeTypeCode("VRML"), "wrl", "Vrml(*.wrl)|*.wrl|"},
    {MakeTypeCode("EXE "), "exe", "Exe(*.exe)|*.exe|"},
    {MakeTypeCode("SGTX"), "txt", "Space Gass Text File(*.txt)|*.txt|"},
};

// Folds A to Z only and ignores the locale, so the bytes of a multi-byte UTF-8 character pass
// through unchanged and accented letters still compare by case.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool HasDrivePrefix(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// A backslash separates only in a plainly Windows path, one with a drive prefix or one
// without any '/' (as the Windows program stored them); in a Linux path it is part of a name.
std::size_t LastSeparator(const std::string& path) {
    // "C:\jobs\a.bwd" splits at the last backslash, while in "/home/a\b.bwd" the file name is
    // "a\b.bwd".
    const bool windows = HasDrivePrefix(path) || path.find('/') == std::string::npos;
    return path.find_last_of(windows ? "/\\" : "/");
}

// Where the file name starts: after the last separator, or after a drive prefix "C:".
// A colon elsewhere is an ordinary character of a Linux name.
std::size_t FileNameStart(const std::string& path) {
    const std::size_t separator = LastSeparator(path);
    if (separator != std::string::npos) return separator + 1;
    return HasDrivePrefix(path) ? 2 : 0;
}

// The first n characters of a UTF-8 text.
std::string FirstChars(const std::string& text, int n) {
    // Steps by whole characters, so the cut can't fall inside a multi-byte sequence.
    std::size_t at = 0;
    for (int i = 0; i < n && at < text.size(); ++i) DecodeChar(text, at);
    return text.substr(0, at);
}

}  // namespace

bool IsModelFileType(TTypeCode code) { return code == MakeTypeCode("BW3D") || code == MakeTypeCode("DARA"); }

bool IsLibraryFileType(TTypeCode code) { return code == MakeTypeCode("CMEM") || code == MakeTypeCode("BWLL"); }

// Accepts any number: one outside the table gives row 0.
const TFileKindRow& FileKindRow(int row) {
    return row >= 0 && row < FileKind::RowCount ? kFileKinds[row] : kFileKinds[0];
}

// Expects the extension without its dot: "bwd" gives 15, but ".bwd" has four characters and gives
// 0, the answer for no match.
int LookupFileKind(const std::string& extension) {
    if (extension.size() != 3) return 0;
    for (int row = 1; row < FileKind::RowCount; ++row)
        if (EqualIgnoringCase(extension, kFileKinds[row].extension)) return row;
    return 0;
}

TTypeCode TypeCodeOfExtension(const std::string& extension) {
    return kFileKinds[LookupFileKind(extension)].typeCode;
}

std::string ExtensionOfKind(int row) { return FileKindRow(row).extension; }

// Puts the row of the current extension first, then r1 to r4 in order, leaving out zeros and
// whatever repeats that first row. With "clc", r1 = 15 and r2 = 10, the calculation entry comes
// first, then the Braceworks one, and row 10 is not added again. The final bar closes the list,
// after the bar that already ends the last entry.
std::string BuildFileFilter(const std::string& currentExtension, int r1, int r2, int r3, int r4, bool withAll) {
    std::string filter;
    const int k = currentExtension.empty() ? 0 : LookupFileKind(currentExtension);
    if (k != 0) filter += kFileKinds[k].filter;
    // When k is 0 this is row 0's text, so an out-of-range number, which FileKindRow turns into
    // row 0, is dropped below.
    const std::string first = kFileKinds[k].filter;
    for (const int r : {r1, r2, r3, r4}) {
        if (r == 0 || r == k) continue;
        const std::string rowFilter = FileKindRow(r).filter;
        if (rowFilter != first) filter += rowFilter;
    }
    if (withAll) filter += kFileKinds[FileKind::All].filter;
    return filter + "|";
}

std::string BuildKindFilter(int r1, int r2, int r3, int r4) { return BuildFileFilter({}, r1, r2, r3, r4, true); }

// Gives the folder without its trailing separator, "/jobs" for "/jobs/a.bwd", except that the root
// stays "/". A bare file name gives an empty string.
std::string DirectoryOf(const std::string& path) {
    const std::size_t separator = LastSeparator(path);
    if (separator == std::string::npos) return {};
    return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

// The extension must bring its own dot, unlike in SetExtension: "/jobs/a.bwd" with ".txt" becomes
// "/jobs/a.txt". The folder is used only when there is no document path.
std::string FileBesideDocument(const std::string& documentPath, const std::string& extension,
                               const std::string& folder) {
    if (documentPath.empty()) {
        const std::string name = GetStrMenuText(texts::FileMessages::Untitled) + extension;
        if (folder.empty()) return name;
        return folder.back() == '/' ? folder + name : folder + "/" + name;
    }
    const std::size_t slash = documentPath.find_last_of('/');
    const std::size_t dot = documentPath.find_last_of('.');
    // A dot in a folder name or at the start of the file name doesn't begin an extension:
    // "/jobs/.bwd" has its slash at 5 and its dot at 6, so the new extension is appended to the
    // whole name.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? documentPath.substr(0, dot) : documentPath) + extension;
}

// The result ends in '/', so a file name can be appended directly; it is empty when the link can't
// be read.
std::string GetModuleDirectory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return {};
    std::string folder = program.parent_path().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// Falls back to HOME when the current folder can't be written to, and to an empty string when HOME
// isn't set.
std::string GetWorkingFolder() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (!error && !current.empty() && ::access(current.c_str(), W_OK) == 0) return current.string();
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "";
}

void TPathName::SetPath(const std::string& path) {
    path_ = path;
    // Only the split name is limited to 255 characters; path_ keeps the full text.
    const std::string name = FirstChars(path.substr(FileNameStart(path)), kMaxFileNameChars);
    // The last dot decides: "a.b.bwd" gives base name "a.b" and extension "bwd".
    const std::size_t point = name.rfind('.');
    if (point == std::string::npos) {
        baseName_ = name;
        extension_.clear();
    } else {
        baseName_ = name.substr(0, point);
        extension_ = name.substr(point + 1);
    }
}

std::string TPathName::GetFileName() const {
    return extension_.empty() ? baseName_ : baseName_ + "." + extension_;
}

// Takes the extension without a dot. With no path set, only the field changes.
void TPathName::SetExtension(const std::string& extension) {
    extension_ = extension;
    if (path_.empty()) return;
    const std::size_t nameStart = FileNameStart(path_);
    const std::size_t point = path_.rfind('.');
    // The comparison protects dots in folder names: in "/jobs.v2/a" the dot is at 5 and the name
    // starts at 9, so nothing is cut.
    if (point != std::string::npos && point >= nameStart) path_.resize(point);
    path_ += "." + extension;
}

void TPathName::SetBaseName(const std::string& baseName) {
    // The path follows, so that the three fields stay in step.
    const std::string folder = path_.substr(0, FileNameStart(path_));
    // Must precede the next line, since GetFileName reads baseName_.
    baseName_ = baseName;
    path_ = folder + GetFileName();
}

std::string TPathName::GetDisplayTitle() const {
    return baseName_.empty() ? GetStrMenuText(texts::FileMessages::Untitled) : baseName_;
}

// Keeps the trailing separator or drive prefix, unlike DirectoryOf, so a file name can follow
// directly.
std::string TPathName::GetFolder() const { return path_.substr(0, FileNameStart(path_)); }

std::string TPathName::GetPathWithoutExtension() const {
    const std::size_t point = path_.rfind('.');
    if (point == std::string::npos || point < FileNameStart(path_)) return path_;
    return path_.substr(0, point);
}

// Compares spelling only: "./a.bwd" and "a.bwd" count as different.
bool TPathName::SamePath(const std::string& other) const { return EqualIgnoringCase(path_, other); }

// Follows symbolic links, so a link to a file counts and a dangling one doesn't.
bool TPathName::FileExists() const {
    struct stat st {};
    return !path_.empty() && ::stat(path_.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// Succeeds for folders too, unlike FileExists. The status is reset first, so a failed call leaves
// no old values in it.
bool TPathName::GetFileStatus(TFileStatus& status) const {
    status = TFileStatus{};
    struct statx sx {};
    if (path_.empty() || ::statx(AT_FDCWD, path_.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
        return false;
    status.exists = 1;
    status.modificationTime = sx.stx_mtime.tv_sec;
    status.accessTime = sx.stx_atime.tv_sec;
    // Not every file system keeps a birth time; the status change is the nearest.
    status.creationTime = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime.tv_sec : sx.stx_ctime.tv_sec;
    // A file of 5 GiB reports 4294967295 instead of a wrapped, small size.
    status.size = static_cast<uint32_t>(std::min<uint64_t>(sx.stx_size, UINT32_MAX));
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path_, error);
    // Resolves "." and ".." in the text alone: from "/jobs", "old/../a.bwd" gives "/jobs/a.bwd".
    status.fullName = error ? path_ : full.lexically_normal().string();
    if (S_ISDIR(sx.stx_mode)) status.attributes |= kFileAttributeFolder;
    if (::access(path_.c_str(), W_OK) != 0) status.attributes |= kFileAttributeReadOnly;
    return true;
}

// Compares extensions, not type codes, so rows 1 and 33 give the same answer.
bool TPathName::ExistsAsKind(int row) const {
    return FileExists() && EqualIgnoringCase(extension_, ExtensionOfKind(row));
}

// False means either No or Cancel, so a caller must look at cancelled before going on without
// saving.
bool TPathName::AskSaveChanges(const std::string& action, bool& cancelled) const {
    plat::MessageRequest request;
    request.text = FormatStrMenuText(texts::FileMessages::SaveChanges, path_.empty() ? GetDisplayTitle() : path_,
                                     action);
    request.buttons = plat::Buttons::YesNoCancel;
    request.icon = plat::Icon::None;
    const plat::Answer answer = plat::ShowMessage(request);
    cancelled = answer == plat::Answer::Cancel;
    return answer == plat::Answer::Yes;
}

bool TPathName::RunFileDialog(bool open, const std::string& title, const std::string& filter,
                              const std::string& defaultExtension, const std::string& initialName,
                              const std::string& initialFolder) {
    plat::FileDialogRequest request;
    request.open = open;
    request.filter = filter;
    request.defaultExtension = defaultExtension;
    request.initialName = FirstChars(initialName, kMaxDialogNameChars);
    request.title = title;
    request.initialFolder = initialFolder;
    std::string chosen;
    // A dismissed dialog or an empty choice returns before SetPath, leaving the object as it was.
    if (!plat::CurrentFileDialogs().Run(request, chosen) || chosen.empty()) return false;
    SetPath(chosen);
    return true;
}

bool TPathName::ChooseFileToSave(const std::string& title, int r1, int r2, int r3, int r4) {
    // The file's present extension takes precedence over the one of r1.
    const std::string defaultExtension = extension_.empty() ? ExtensionOfKind(r1) : extension_;
    // A file never saved goes where the user works, not beside the program.
    std::string folder = DirectoryOf(path_);
    if (folder.empty()) folder = GetWorkingFolder();
    return RunFileDialog(false, title, BuildFileFilter(extension_, r1, r2, r3, r4, true), defaultExtension,
                         GetDisplayTitle(), folder);
}

bool TPathName::ChooseFileToOpen(const std::string& title, int r1, int r2, int r3, int r4) {
    const std::string defaultExtension = ExtensionOfKind(r1);
    // The pattern, such as "*.bwd" for r1 = 15, stands in as the initial name.
    return RunFileDialog(true, title, BuildKindFilter(r1, r2, r3, r4), defaultExtension, "*." + defaultExtension,
                         DirectoryOf(path_));
}

}  // namespace bw
