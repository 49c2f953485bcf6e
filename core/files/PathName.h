#pragma once
// A file's path with its base name and extension, the table of file kinds that the
// extension selects, and the file dialogs that fill a path from the user's choice.
// Paths are split at '/'; at '\' too only in a plainly Windows path (a drive prefix "C:",
// or no '/' at all); a colon splits only a drive prefix.
#include <cstdint>
#include <string>

namespace bw {

// Four characters packed into an integer, the first in the most significant byte.
using TTypeCode = uint32_t;
constexpr TTypeCode MakeTypeCode(const char (&code)[5]) {
    return (TTypeCode(uint8_t(code[0])) << 24) | (TTypeCode(uint8_t(code[1])) << 16) |
           (TTypeCode(uint8_t(code[2])) << 8) | TTypeCode(uint8_t(code[3]));
}
constexpr TTypeCode kUnknownTypeCode = MakeTypeCode("????");
// The kinds that go on the recent-file list when opened or saved: models and calculations.
bool IsModelFileType(TTypeCode code);
// The section and load libraries: a start-up file of these kinds is opened as the library.
bool IsLibraryFileType(TTypeCode code);

struct TFileKindRow {
    TTypeCode typeCode;
    const char* extension;  // three letters; empty for row 0 and the unused rows
    const char* filter;     // description and pattern, each followed by '|'
};

// Rows of the file-kind table that the program names.
namespace FileKind {
constexpr int All = 0, Text = 1, Temporary = 2, Dxf = 3, Metafile3D = 4, Video = 5, Pict = 6,
              Iges = 7, Eps = 8, Renderman = 9, Calculation = 10, SectionLibrary = 11,
              LoadLibrary = 12, TimeHistory = 13, Steps = 14, Model = 15, RichText = 21,
              Archive = 29, Vrml = 31, Program = 32, ForeignText = 33;
constexpr int RowCount = 34;
}  // namespace FileKind

// Row `row` of the table; row 0 for a row outside it.
const TFileKindRow& FileKindRow(int row);
// The first row of 1..33 whose extension equals e ignoring case; 0 unless e has 3 characters.
int LookupFileKind(const std::string& extension);
TTypeCode TypeCodeOfExtension(const std::string& extension);
std::string ExtensionOfKind(int row);

// The filter of the kind of `currentExtension` first, then those of r1..r4 (0 = none)
// that differ from it, then "All Files" when withAll, then a closing '|'.
std::string BuildFileFilter(const std::string& currentExtension, int r1, int r2 = 0, int r3 = 0,
                            int r4 = 0, bool withAll = true);
std::string BuildKindFilter(int r1, int r2 = 0, int r3 = 0, int r4 = 0);

// The text before the last separator ("/" for a file in the root); empty when none.
std::string DirectoryOf(const std::string& path);
// "<document without extension><extension>", a file that belongs beside a model; for a
// document never saved "Untitled<extension>" in `folder` (the working folder when empty).
std::string FileBesideDocument(const std::string& documentPath, const std::string& extension,
                               const std::string& folder = {});
// The folder of the program file, ending in its separator; empty when unknown.
std::string GetModuleDirectory();
// Where the user works: the folder the program was started in (a desktop starts
// programs in the home folder, a terminal in the folder the user is in), or the home
// folder when the current one cannot be written to; empty when neither is known.
std::string GetWorkingFolder();

struct TFileStatus {
    int exists = 0;
    int64_t creationTime = 0;      // seconds since 1 January 1970
    int64_t modificationTime = 0;
    int64_t accessTime = 0;
    uint32_t size = 0;             // bytes
    std::string fullName;
    uint8_t attributes = 0;        // kFileAttribute... bits
};
constexpr uint8_t kFileAttributeReadOnly = 0x01;
constexpr uint8_t kFileAttributeFolder = 0x10;
// The longest initial file name a dialog is given.
constexpr int kMaxDialogNameChars = 260;

class TPathName {
public:
    TPathName() = default;
    explicit TPathName(const std::string& path) { SetPath(path); }

    void SetPath(const std::string& path);
    const std::string& GetPath() const { return path_; }
    const std::string& GetBaseName() const { return baseName_; }
    const std::string& GetExtension() const { return extension_; }
    // Base name and extension joined by a point (the base name alone without extension).
    std::string GetFileName() const;

    void SetExtension(const std::string& extension);
    void SetExtensionByType(int row) { SetExtension(ExtensionOfKind(row)); }
    // Sets the base name; the path's file name follows (on an empty path the path is
    // made from the base name and extension).
    void SetBaseName(const std::string& baseName);

    // The base name, or "Untitled" when it is empty.
    std::string GetDisplayTitle() const;
    TTypeCode GetFileTypeCode() const { return TypeCodeOfExtension(extension_); }

    // The folder of the path with its trailing separator; empty when the path has none.
    std::string GetFolder() const;
    std::string GetPathWithoutExtension() const;
    bool SamePath(const std::string& other) const;  // ignoring case

    bool FileExists() const;
    bool GetFileStatus(TFileStatus& status) const;
    // The file exists and has the extension of the given row.
    bool ExistsAsKind(int row) const;

    // Asks "Save changes to '<path or title>' before <action>?" with Yes, No and Cancel;
    // true for Yes, cancelled set for Cancel.
    bool AskSaveChanges(const std::string& action, bool& cancelled) const;
    // Run the save-as or open dialog; true when the user chose a file, which becomes the path.
    bool ChooseFileToSave(const std::string& title, int r1, int r2 = 0, int r3 = 0, int r4 = 0);
    bool ChooseFileToOpen(const std::string& title, int r1, int r2 = 0, int r3 = 0, int r4 = 0);

private:
    bool RunFileDialog(bool open, const std::string& title, const std::string& filter,
                       const std::string& defaultExtension, const std::string& initialName,
                       const std::string& initialFolder);

    std::string baseName_;
    std::string extension_;
    std::string path_;
};

}  // namespace bw
