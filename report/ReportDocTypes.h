#pragma once
// The kinds of file the report document knows: which it reads and writes, how the file
// dialogs list them, how a file's kind is recognised before it is opened, the name a
// Save As proposes, and the messages of the document's questions and file errors.
#include <array>
#include <string>
#include <vector>

namespace bw {

namespace doctype {
constexpr int kUnopenable = -1;  // the file cannot be opened at all
constexpr int kReport = 0;
constexpr int kWord6 = 1;
constexpr int kWrite = 2;
constexpr int kRichText = 3;
constexpr int kText = 4;
constexpr int kAll = 5;
constexpr int kExecutable = 6;
constexpr int kEmbedded = 7;
constexpr int kCount = 8;
}  // namespace doctype

// The parts of a type's text.
enum class TDocTypePart { DisplayName = 0, FilterDescription = 1, FilterPattern = 2, DocumentName = 3 };

struct TReportDocType {
    int type;
    bool hasText;  // the embedded type has no text of its own
    bool readable;
    bool writable;
};

// Indexed by type number. Word 6 and Write files are recognised by name only and never
// readable: no outside converter is ever loaded to look into them.
const std::array<TReportDocType, doctype::kCount>& ReportDocTypes();

// A part of the type's text; empty for a type out of range, without text or without
// that part.
std::string DocTypeText(int type, TDocTypePart part);
bool IsReadableDocType(int type);
bool IsWritableDocType(int type);

// The type of the file's content, opened for reading only: rich text for "{\rtf",
// executable for "MZ", plain text otherwise; an empty file by its extension. Answers
// doctype::kUnopenable with `error` the errno value when the file cannot be opened or
// is not a regular file; `error` is 0 otherwise.
int DetectDocType(const std::string& path, int& error);

// The embedded type is only ever edited in place inside another program, which this one
// never is: it counts as rich text.
int MapDocType(int type);

// The file dialog's filters of the readable types in order, as "Report Documents (*.rpt)".
std::vector<std::string> BuildFilter();
// The same filters as the platform's file dialog request takes them: description and
// pattern each closed by '|'.
std::string BuildDialogFilter();

// The type number of the n-th (from 0) readable type, or writable when `readable` is
// false; -1 when there is none.
int NthDocType(int n, bool readable);

// The type's file extension, ".rpt" or "rpt"; empty when the type has no pattern.
std::string DocTypeExtension(int type, bool withDot);

// The name a Save As starts from: the document's path, or without one its title cut
// before its first blank, '#', '%', ';', '/' or '\' with the report extension added, so
// that the title "Report 1" proposes "Report.rpt".
std::string ProposeSaveName(const std::string& pathName, const std::string& title);

// The file name a report is mailed under: its title, with the extension of its type when
// the title holds no '.'. The title is outside input: a '/' in it becomes '_', and a
// name that would stand for a folder is the mail name with the extension.
std::string MailAttachmentName(const std::string& title, int type);

// "Save Changes to Report '<title>' ?"
std::string SaveModifiedQuestion(const std::string& title);
// "Can not load Executable files." for a recognised type that cannot be read.
std::string CannotLoadText(int type);

// Why a file could not be read or written, in the terms of the document's messages.
enum class TFileErrorCause {
    None = 0,
    Generic = 1,
    FileNotFound = 2,
    BadPath = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidFile = 6,
    RemoveCurrentDir = 7,
    DirectoryFull = 8,
    BadSeek = 9,
    HardIo = 10,
    SharingViolation = 11,
    LockViolation = 12,
    DiskFull = 13,
};

struct TFileError {
    TFileErrorCause cause = TFileErrorCause::None;
    bool writeProtected = false;  // access denied because the file system is read-only
};

TFileError FileErrorOf(int errnoValue);

// The message the user reads for a failed open (`saving` false) or save of `path`; a
// cause without a message of its own gives "Failed to open document." or "Failed to
// save document.".
std::string FileErrorMessage(const TFileError& error, bool saving, const std::string& path);

}  // namespace bw
