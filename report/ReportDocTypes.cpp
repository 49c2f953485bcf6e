/*
 * Answers which files the report document can open and save, and under what names, from one
 * constant table indexed by type number; the wording comes from a string list. DocTypeText cuts
 * one part out of a type's entry, and the dialog filters and file extensions are built on it.
 * DetectDocType finds a type number from a file's first bytes, or from its name when it is empty.
 * After a failure, FileErrorOf turns the errno value into a cause and FileErrorMessage turns that
 * into text.
 */
#include "report/ReportDocTypes.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

#include "core/files/PlatformFile.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

using namespace doctype;

// The rows must stand in type number order, because kTypes[type] is read by position while the
// loops return row.type. kReport is the one writable row, so NthDocType(0, false) gives kReport
// and NthDocType(1, false) gives -1.
constexpr std::array<TReportDocType, kCount> kTypes{{
    {kReport, true, true, true},
    {kWord6, true, false, false},
    {kWrite, true, false, false},
    {kRichText, true, true, false},
    {kText, true, true, false},
    {kAll, true, true, false},
    {kExecutable, true, false, false},
    {kEmbedded, false, false, false},
}};

bool InRange(int type) { return type >= 0 && type < kCount; }

// An empty file has no content to tell its kind; its name's last four characters do.
int TypeOfEmptyFile(const std::string& path) {
    // A path of four characters or fewer is compared whole, so ".rpt" alone counts as a report.
    const std::string ending = path.size() > 4 ? path.substr(path.size() - 4) : path;
    if (EqualNoCase(ending, ".rpt")) return kReport;
    if (EqualNoCase(ending, ".doc")) return kWord6;
    if (EqualNoCase(ending, ".rtf")) return kRichText;
    return kText;
}

// Word 6 and Write files would need an outside converter to be read as what they are;
// they are opened as the plain text they begin with.
int TypeOfContent(std::string_view head) {
    if (head.starts_with("{\\rtf")) return kRichText;
    if (head.starts_with("MZ")) return kExecutable;
    return kText;
}

// The message of a cause, or none ({}) for the default message.
TTextId MessageOf(const TFileError& error, bool saving) {
    switch (error.cause) {
        case TFileErrorCause::FileNotFound:
        case TFileErrorCause::BadPath: return texts::ReportDocMessages::NotFound;
        case TFileErrorCause::TooManyOpenFiles: return texts::ReportDocMessages::TooManyFiles;
        case TFileErrorCause::AccessDenied:
            if (error.writeProtected) return texts::ReportDocMessages::WriteProtected;
            return saving ? texts::ReportDocMessages::WriteDenied : texts::ReportDocMessages::ReadDenied;
        case TFileErrorCause::DirectoryFull: return texts::ReportDocMessages::FolderFull;
        case TFileErrorCause::SharingViolation: return texts::ReportDocMessages::InUse;
        case TFileErrorCause::DiskFull: return texts::ReportDocMessages::DiskFull;
        case TFileErrorCause::Generic:
        case TFileErrorCause::InvalidFile:
        case TFileErrorCause::BadSeek:
        case TFileErrorCause::HardIo:
        case TFileErrorCause::LockViolation:
            return saving ? texts::ReportDocMessages::WriteFailed : texts::ReportDocMessages::ReadFailed;
        case TFileErrorCause::None:
        case TFileErrorCause::RemoveCurrentDir: return {};
    }
    return {};
}

}  // namespace

const std::array<TReportDocType, kCount>& ReportDocTypes() { return kTypes; }

std::string DocTypeText(int type, TDocTypePart part) {
    if (!InRange(type) || !kTypes[type].hasText) return {};
    // List entries are numbered from 1, so kReport (0) reads entry 1. The parts inside an entry
    // are separated by line feeds.
    const std::string text = GetStrMenuText(lists::ReportDocTypes, type + 1);
    std::size_t begin = 0;
    // Skips one line feed per preceding part: for FilterPattern (2) in "A\nB\nC", begin moves from
    // 0 to 2 to 4.
    for (int i = 0; i < static_cast<int>(part); ++i) {
        begin = text.find('\n', begin);
        if (begin == std::string::npos) return {};
        ++begin;
    }
    // After the last part the search gives npos, and npos - begin is still longer than what is
    // left, so substr stops at the end of the text.
    return text.substr(begin, text.find('\n', begin) - begin);
}

bool IsReadableDocType(int type) { return InRange(type) && kTypes[type].readable; }
bool IsWritableDocType(int type) { return InRange(type) && kTypes[type].writable; }

int DetectDocType(const std::string& path, int& error) {
    error = 0;
    // Not blocking: a named pipe must not hold the open up; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        error = errno;
        return kUnopenable;
    }
    struct stat info {};
    int type = kUnopenable;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        // Opening a directory for reading succeeds, so it is caught here. FileErrorOf turns EISDIR
        // into BadPath and EINVAL into Generic.
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    } else if (info.st_size == 0) {
        type = TypeOfEmptyFile(path);
    } else {
        char head[8] = {};
        std::size_t delivered = 0;
        // A read that fails matches no signature.
        if (ReadBytesAt(fd, head, sizeof head, 0, delivered) != 0) delivered = 0;
        // The view covers just the bytes delivered, so a two-byte file "MZ" is still recognised,
        // while a failed read gives an empty view and so plain text.
        type = TypeOfContent(std::string_view(head, delivered));
    }
    ::close(fd);
    return type;
}

int MapDocType(int type) { return type == kEmbedded ? kRichText : type; }

// Filter i, counted from 0, belongs to the type NthDocType(i, true) returns: both walk the table
// in order and skip the same rows.
std::vector<std::string> BuildFilter() {
    std::vector<std::string> filters;
    for (const TReportDocType& row : kTypes)
        if (row.readable) filters.push_back(DocTypeText(row.type, TDocTypePart::FilterDescription));
    return filters;
}

std::string BuildDialogFilter() {
    std::string filter;
    for (const TReportDocType& row : kTypes)
        if (row.readable)
            filter += DocTypeText(row.type, TDocTypePart::FilterDescription) + '|' +
                      DocTypeText(row.type, TDocTypePart::FilterPattern) + '|';
    return filter;
}

int NthDocType(int n, bool readable) {
    if (n < 0) return -1;
    // n is counted down on matching rows only, because && skips the decrement for the rest. For n
    // = 2 and readable, kReport leaves 1, kRichText leaves 0 and kText is returned.
    for (const TReportDocType& row : kTypes)
        if ((readable ? row.readable : row.writable) && n-- == 0) return row.type;
    return -1;
}

std::string DocTypeExtension(int type, bool withDot) {
    const std::string pattern = DocTypeText(type, TDocTypePart::FilterPattern);
    // Cuts "*" or "*." from a pattern such as "*.rpt". A pattern no longer than the cut gives an
    // empty text; without that test substr would throw for a start beyond the end.
    const std::size_t skip = withDot ? 1 : 2;
    return pattern.size() > skip ? pattern.substr(skip) : std::string();
}

std::string ProposeSaveName(const std::string& pathName, const std::string& title) {
    if (!pathName.empty()) return pathName;
    return title.substr(0, title.find_first_of(" #%;/\\")) + DocTypeExtension(NthDocType(0, false), true);
}

std::string MailAttachmentName(const std::string& title, int type) {
    std::string name = title;
    std::replace(name.begin(), name.end(), '/', '_');
    // NUL characters must go before the test for dots, so that a title of ".." and a NUL is caught
    // as well. That test also covers the empty title.
    name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
    if (name.find_first_not_of('.') == std::string::npos) name = GetStrMenuText(texts::ReportFileTexts::MailName);
    if (name.find('.') == std::string::npos) name += DocTypeExtension(type, true);
    return name;
}

std::string SaveModifiedQuestion(const std::string& title) {
    return FormatStrMenuText(texts::ReportDocMessages::SaveModified, title);
}

std::string CannotLoadText(int type) {
    return FormatStrMenuText(texts::ReportDocMessages::CannotLoad, DocTypeText(type, TDocTypePart::DisplayName));
}

// EMLINK, a folder that can take no more links, counts as a full directory. 0 gives the cause
// None, for which FileErrorMessage falls back on its general text.
TFileError FileErrorOf(int errnoValue) {
    switch (errnoValue) {
        case 0: return {};
        case ENOENT: return {TFileErrorCause::FileNotFound};
        case ENOTDIR:
        case EISDIR:
        case ENAMETOOLONG:
        case ELOOP: return {TFileErrorCause::BadPath};
        case EMFILE:
        case ENFILE: return {TFileErrorCause::TooManyOpenFiles};
        case EACCES:
        case EPERM: return {TFileErrorCause::AccessDenied};
        case EROFS: return {TFileErrorCause::AccessDenied, true};
        case EMLINK: return {TFileErrorCause::DirectoryFull};
        case EBUSY:
        case ETXTBSY: return {TFileErrorCause::SharingViolation};
        case EAGAIN: return {TFileErrorCause::LockViolation};
        case ENOSPC:
        case EDQUOT: return {TFileErrorCause::DiskFull};
        case ESPIPE: return {TFileErrorCause::BadSeek};
        case EIO: return {TFileErrorCause::HardIo};
        default: return {TFileErrorCause::Generic};
    }
}

std::string FileErrorMessage(const TFileError& error, bool saving, const std::string& path) {
    const TTextId message = MessageOf(error, saving);
    if (message == TTextId{})
        return GetStrMenuText(saving ? texts::ReportDocMessages::SaveFailed : texts::ReportDocMessages::OpenFailed);
    return FormatStrMenuText(message, path);
}

}  // namespace bw
