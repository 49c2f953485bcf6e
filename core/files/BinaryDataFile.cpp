/*
 * Reads and writes binary files through one optional buffer, with numbers stored high byte first.
 * Opening for writing normally creates a temporary file that takes the target's place only in
 * Close, and only if no error was recorded; otherwise the file is locked and written in place. The
 * typed methods all end in Read or Write, which keep position_, the buffer offsets and the errors
 * in step. lastError_ follows the latest operation, while firstError_ keeps the first failure and
 * so decides whether a replacing write is committed. Pending bytes must be flushed before the
 * position moves, the length changes or the file closes.
 */
#include "core/files/BinaryDataFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/containers/Allocation.h"
#include "core/files/Windows1252.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"

namespace bw {
namespace {
constexpr int kFallbackBufferSize = kDefaultFileBufferSize / 2;
constexpr const char* kFileErrorId = "File Error ID: ";

// A bare file name has no parent part and counts as lying in an existing folder.
bool FolderExists(const std::string& path) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() || std::filesystem::is_directory(folder, error);
}

// The error code of a failed opening: a missing folder is "path not found".
int OpenErrorFromErrno(int error, const std::string& path) {
    // ENOENT stands both for a missing file and for a missing folder on the way to it; the folder
    // is looked up to tell them apart.
    if (error == ENOENT && !FolderExists(path)) return FileError::PathNotFound;
    return FileErrorFromErrno(error);
}

// LOCK_NB makes a conflict fail at once instead of waiting for the other holder. The lock belongs
// to the open descriptor and goes when that is closed.
int LockError(int fd, int operation) {
    if (::flock(fd, operation | LOCK_NB) == 0) return 0;
    return errno == EWOULDBLOCK ? FileError::SharingViolation : FileErrorFromErrno(errno);
}

// Links in the part of the path that exists are resolved, so a replacing write renames over the
// file a link leads to and not over the link. If this fails, the path is used as given.
std::string FullPathOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
    return error ? path : full.string();
}

// The nearest single, without the undefined conversion of a double beyond its range.
float NearestSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) <= FLT_MAX) return static_cast<float>(value);
    // Values up to half a unit above the largest single still round down to it.
    const double limit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 127 - 24);
    // The limit is 2^128 - 2^103, halfway between the largest single and the next power of two. So
    // 3.4028235e38 becomes FLT_MAX and 3.5e38 becomes infinity.
    const float magnitude = std::fabs(value) < limit ? FLT_MAX : INFINITY;
    return value < 0 ? -magnitude : magnitude;
}

// A write stream for the text data file, passing every write to the open file; a
// failure is recorded in the file object with its own code (disk full, ...).
struct TStreamCookie {
    // Borrowed from the file object, which therefore has to stay open as long as the stream.
    int fd;
    TBinaryDataFile* owner;
};

ssize_t StreamWrite(void* cookie, const char* bytes, size_t n) {
    auto* c = static_cast<TStreamCookie*>(cookie);
    const int error = WriteAllBytes(c->fd, bytes, n);
    if (error == 0) return static_cast<ssize_t>(n);
    // Once recorded here, the error also keeps Close from putting the temporary file in place of
    // the target.
    c->owner->SetError(FileErrorFromErrno(error));
    errno = error;
    return -1;
}

int StreamClose(void* cookie) {
    delete static_cast<TStreamCookie*>(cookie);
    return 0;  // the file itself belongs to its TBinaryDataFile
}

}  // namespace

// Several system errors share one code, so the way back to errno is not unique. Errors without a
// case of their own become GeneralFailure.
int FileErrorFromErrno(int error) {
    switch (error) {
        case 0: return FileError::None;
        case ENOENT: return FileError::NotFound;
        case ENOTDIR:
        case ELOOP: return FileError::PathNotFound;
        case EMFILE:
        case ENFILE: return FileError::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EISDIR: return FileError::AccessDenied;
        case ENOMEM: return FileError::NoMemory;
        case EROFS: return FileError::WriteProtected;
        case EAGAIN:
        case EBUSY:
        case ETXTBSY: return FileError::SharingViolation;
        case EEXIST: return FileError::FileExists;
        case ENOSPC:
        case EDQUOT: return FileError::DiskFull;
        case EFBIG: return FileError::FileTooLarge;
        case ENAMETOOLONG: return FileError::NameTooLong;
        case EINVAL: return FileError::InvalidParameter;
        default: return FileError::GeneralFailure;
    }
}

// Codes with a message of their own get the path filled in. The rest keep the general message and
// are looked up once more by number below.
std::string FileErrorText(int code, const std::string& path) {
    TTextId message = texts::FileMessages::FileError;
    switch (code) {
        case FileError::None: return {};
        case FileError::NotFound:
        case FileError::PathNotFound: message = texts::FileMessages::NotFound; break;
        case FileError::AccessDenied: message = texts::FileMessages::AccessDenied; break;
        case FileError::NoMemory: message = texts::FileMessages::NoMemory; break;
        case FileError::WriteProtected: message = texts::FileMessages::DiskLocked; break;
        case FileError::WriteFault:
        case FileError::LockViolation: message = texts::FileMessages::FileLocked; break;
        case FileError::DiskFull: message = texts::FileMessages::DiskFull; break;
        case FileError::FileTooLarge: message = texts::FileMessages::TooLarge; break;
        case FileError::FileIsCurrent: message = texts::FileMessages::FileIsCurrent; break;
        default: break;
    }
    std::string text = FormatStrMenuText(message, path);
    if (message == texts::FileMessages::FileError) {
        // A code of its own: the string table may hold its text.
        const std::string own = LoadResourceString(code);
        // Without a text of its own, a code 1234 gives the general message followed by "File Error
        // ID: " and 1234.
        text = own.empty() ? text + kFileErrorId + FormatInteger(code) : own;
    }
    return text;
}

// The descriptor and, for a replacing write, the pair of paths needed to finish it. There is no
// destructor that closes the descriptor; Close has to be called.
struct TBinaryDataFile::TPlatformFile {
    int fd = -1;
    bool mirrored = false;   // writing to `temporary`, which replaces `target` on close
    std::string temporary;
    std::string target;

    // Closes the file; a mirror replaces its target only when `commit` is set.
    int Close(bool commit) {
        int error = 0;
        // The contents are synced before the rename, so that after a crash the target's name does
        // not lead to a file with missing data.
        if (mirrored && commit) error = SyncFile(fd);
        // Closing is done even after a failed sync, and the earlier error is the one reported.
        if (::close(fd) != 0 && error == 0) error = errno;
        fd = -1;
        if (!mirrored) return error;
        if (commit && error == 0) error = ReplaceFile(temporary, target);
        if (commit && error == 0) {
            // The rename is an entry in the folder, so the folder is synced as well.
            SyncFolderOf(target);
        } else {
            ::unlink(temporary.c_str());
        }
        mirrored = false;
        return error;
    }
};

// The buffer comes from AllocateBlock and must go back through its counterpart, not through
// delete.
void TBinaryDataFile::TBufferDeleter::operator()(uint8_t* block) const { FreeBlock(block); }

TBinaryDataFile::TBinaryDataFile() = default;

TBinaryDataFile::TBinaryDataFile(const std::string& path) : TPathName(path) {}

// Copies the path, the errors and the progress setting only. The open file, its position and its
// buffer stay with the original, so the copy starts closed.
TBinaryDataFile::TBinaryDataFile(const TBinaryDataFile& other)
    : TPathName(other),
      lastError_(other.lastError_),
      firstError_(other.firstError_),
      reportProgress_(other.reportProgress_) {}

TBinaryDataFile& TBinaryDataFile::operator=(const TBinaryDataFile& other) {
    // An object with an open file ignores the assignment, since a new path would no longer match
    // the file being used.
    if (this == &other || mode_ != 0) return *this;
    TPathName::operator=(other);
    lastError_ = other.lastError_;
    firstError_ = other.firstError_;
    reportProgress_ = other.reportProgress_;
    return *this;
}

TBinaryDataFile::~TBinaryDataFile() {
    // A file still open here was not finished: a replacing write leaves the target alone.
    if (file_) file_->Close(false);
}

// Drops pending bytes without writing them, so a writer calls FlushBuffer first.
void TBinaryDataFile::FreeBuffer() {
    buffer_.reset();
    bufferSize_ = bufferOffset_ = bufferFill_ = 0;
}

// Called after each step that may fail. A success changes nothing, because storing 0 over 0 has no
// effect.
void TBinaryDataFile::NoteError() {
    if (firstError_ == 0) firstError_ = lastError_;
}

void TBinaryDataFile::StepProgress(uint32_t bytes) const {
    if (reportProgress_) plat::CurrentFileProgress().StepBy(static_cast<long>(bytes));
}

// Picks one of three ways: a shared lock for reading, a temporary file for replacing a regular or
// new file, or an exclusive lock for writing in place. file_ is set only at the end, so a failure
// leaves the member as it was.
int TBinaryDataFile::OpenPlatformFile(const TFileOpenRequest& request, std::string& fullPath, uint64_t& size) {
    const std::string path = GetPath();
    if (path.empty()) return FileError::NotFound;
    if (request.mode != 1 && request.mode != 2) return FileError::InvalidParameter;
    fullPath = FullPathOf(path);
    // After a successful open, a failing step must close the descriptor by hand, since destroying
    // this object does not.
    auto file = std::make_unique<TPlatformFile>();
    struct stat st {};
    const bool exists = ::stat(fullPath.c_str(), &st) == 0;
    // Tested here because a folder can be opened for reading without an error, and would fail only
    // at the first read.
    if (exists && S_ISDIR(st.st_mode)) return FileError::AccessDenied;

    if (request.mode == 1) {
        file->fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (file->fd < 0) return OpenErrorFromErrno(errno, fullPath);
        // Others may read alongside, but not while one of us writes it in place.
        if (const int error = LockError(file->fd, LOCK_SH)) {
            ::close(file->fd);
            return error;
        }
    } else if (request.replace != 0 && (!exists || S_ISREG(st.st_mode))) {
        // A replacing write without the create flag demands that the target is already there.
        if (!exists && request.create == 0) return OpenErrorFromErrno(ENOENT, fullPath);
        if (const int error = CreateReplacementOf(fullPath, file->temporary, file->fd))
            return OpenErrorFromErrno(error, fullPath);
        file->mirrored = true;
        file->target = fullPath;
    } else {
        // A device or pipe is written in place: renaming a file over it would replace it.
        const int flags = O_WRONLY | O_CLOEXEC | (request.create != 0 ? O_CREAT : 0);
        // There is no O_TRUNC, so old contents beyond the bytes written remain until Close is
        // asked to truncate or SetLength is called.
        file->fd = ::open(fullPath.c_str(), flags, 0666);
        if (file->fd < 0) return OpenErrorFromErrno(errno, fullPath);
        if (const int error = LockError(file->fd, LOCK_EX)) {
            ::close(file->fd);
            return error;
        }
    }
    // Asked of the opened descriptor: for a replacing write this is the size of the temporary
    // file, not of the target.
    struct stat opened {};
    size = ::fstat(file->fd, &opened) == 0 ? static_cast<uint64_t>(opened.st_size) : 0;
    file_ = std::move(file);
    return 0;
}

// An object that already has an open file refuses with SharingViolation and keeps that file, its
// mode and its position.
bool TBinaryDataFile::Open(const TFileOpenRequest& request) {
    std::string fullPath;
    uint64_t size = 0;
    const int error = mode_ != 0 ? FileError::SharingViolation : OpenPlatformFile(request, fullPath, size);
    if (error != 0) {
        lastError_ = error;
        if (mode_ == 0) file_.reset();
        if (request.showErrors != 0) ReportFileError(lastError_);
        NoteError();
        return false;
    }
    // The full path is kept, so a later change of the working folder does not affect Rename or
    // DeleteFile.
    SetPath(fullPath);
    mode_ = request.mode;
    position_ = 0;
    // Positions have 32 bits; a larger file is treated as 4294967295 bytes long.
    length_ = static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
    FreeBuffer();
    if (request.useBuffer != 0) {
        int wanted = request.bufferSize > 0 ? request.bufferSize : kDefaultFileBufferSize;
        auto* block = static_cast<uint8_t*>(AllocateBlock(static_cast<std::size_t>(wanted)));
        // Only the default size is retried with half as much. If a size asked for by the caller
        // cannot be had, the file works without a buffer, which is not an error.
        if (block == nullptr && request.bufferSize <= 0) {
            wanted = kFallbackBufferSize;
            block = static_cast<uint8_t*>(AllocateBlock(static_cast<std::size_t>(wanted)));
        }
        if (block != nullptr) {
            buffer_.reset(block);
            bufferSize_ = wanted;
        }
    }
    // An error left from an earlier attempt would otherwise keep a replacing write from being
    // committed.
    ClearErrors();
    return true;
}

bool TBinaryDataFile::OpenFile(int replace, int forRead, int /*fileKind*/, int showErrors) {
    // Mode 1 reads and mode 2 writes; the last argument is 1 only for a replacing write.
    TFileOpenRequest request(forRead != 0 ? 1 : 2, replace, forRead == 0 && replace != 0 ? 1 : 0);
    request.showErrors = showErrors;
    return Open(request);
}

// The two type codes are accepted but not used.
bool TBinaryDataFile::OpenTyped(int replace, int forRead, TTypeCode /*creator*/, TTypeCode /*type*/,
                                int showErrors) {
    return OpenFile(replace, forRead, 0, showErrors);
}

// While writing, bufferOffset_ is the number of pending bytes and position_ already lies behind
// them. With position_ 1000 and 24 bytes pending, they are written at 976.
int TBinaryDataFile::FlushBuffer() {
    if (!buffer_ || bufferOffset_ <= 0) return 0;
    const int error = WriteAllBytesAt(file_->fd, buffer_.get(), static_cast<std::size_t>(bufferOffset_),
                                      uint64_t(position_) - uint64_t(bufferOffset_));
    lastError_ = FileErrorFromErrno(error);
    // Cleared after a failure too, so the same bytes are not tried again at a position that has
    // moved on.
    bufferOffset_ = 0;
    // A direct write that follows may succeed; the lost bytes must still fail the file.
    NoteError();
    return lastError_;
}

// Pending bytes must have been flushed by the caller. A position behind the new end is drawn back
// to it.
int TBinaryDataFile::Truncate(uint32_t n) {
    const int error = ::ftruncate(file_->fd, static_cast<off_t>(n)) == 0 ? 0 : FileErrorFromErrno(errno);
    length_ = n;
    if (position_ > length_) position_ = length_;
    return error;
}

int TBinaryDataFile::Close(int truncate) {
    // Closing a closed object changes no file and reports the last error again.
    if (mode_ == 0) {
        NoteError();
        return lastError_;
    }
    int early = 0;
    if (mode_ == 2) {
        early = FlushBuffer();
        if (truncate != 0) {
            // Cuts off what lies behind the current position, such as the rest of a longer old
            // file written in place.
            const int error = Truncate(position_);
            if (early == 0) early = error;
        }
    }
    // A replacing write that recorded any error leaves the target as it was.
    const bool commit = mode_ == 2 && early == 0 && firstError_ == 0;
    // Has to be worked out before file_ is closed, because closing resets the mirrored flag.
    const bool abandoned = file_->mirrored && !commit;
    const int closed = FileErrorFromErrno(file_->Close(commit));
    file_.reset();
    // An error from flushing or truncating came first and is preferred to one from closing.
    lastError_ = early != 0 ? early : closed;
    if (lastError_ == 0 && abandoned) lastError_ = firstError_;  // never a failed save reported as done
    mode_ = 0;
    position_ = length_ = 0;
    readEnd_ = UINT32_MAX;
    FreeBuffer();
    NoteError();
    return lastError_;
}

void TBinaryDataFile::Reset() {
    // Works only on a closed object, where it drops the path and the errors so that the object can
    // be used for another file.
    if (mode_ != 0) return;
    FreeBuffer();
    SetPath({});
    lastError_ = firstError_ = 0;
    position_ = length_ = 0;
    reportProgress_ = false;
}

// Small writes collect in the buffer, and those at least as long as the buffer go straight to the
// file. position_ counts pending bytes as written.
int TBinaryDataFile::Write(uint32_t n, const void* bytes) {
    if (mode_ != 2) return lastError_;
    if (buffer_) {
        if (bufferFill_ == 0) {  // the first buffered write
            bufferFill_ = bufferSize_;
            bufferOffset_ = 0;
        }
        // With a buffer of 100 bytes and 60 pending, a write of 40 flushes the 60 first and then
        // stores the 40. Flushing before a direct write also keeps the bytes in order. The sum is
        // taken in 64 bits so that a large n cannot wrap round.
        if (uint64_t(bufferOffset_) + n >= uint64_t(bufferSize_)) FlushBuffer();
        if (n >= uint32_t(bufferSize_)) {
            lastError_ = FileErrorFromErrno(WriteAllBytesAt(file_->fd, bytes, n, position_));
        } else {
            std::memcpy(buffer_.get() + bufferOffset_, bytes, n);
            bufferOffset_ += static_cast<int>(n);
        }
    } else {
        lastError_ = FileErrorFromErrno(WriteAllBytesAt(file_->fd, bytes, n, position_));
    }
    position_ += n;
    StepProgress(n);
    if (length_ < position_) length_ = position_;
    NoteError();
    return lastError_;
}

// On entry n is the number of bytes wanted, on return the number delivered, which is smaller at
// the end of the file. While reading, bufferOffset_ is the next unread byte and bufferFill_ the
// number of bytes loaded.
int TBinaryDataFile::Read(uint32_t& n, void* bytes) {
    if (mode_ != 1) {
        n = 0;
        return lastError_;
    }
    // The buffer serves a request only if it holds all of it. With 3 bytes left and 4 wanted, all
    // 4 are read from the file at position_ and the 3 are discarded by the refill.
    if (buffer_ && uint64_t(bufferOffset_) + n <= uint64_t(bufferFill_)) {
        std::memcpy(bytes, buffer_.get() + bufferOffset_, n);
        bufferOffset_ += static_cast<int>(n);
    } else {
        std::size_t delivered = 0;
        const int error = ReadBytesAt(file_->fd, bytes, n, position_, delivered);
        // A short read is reported as EndOfFile, although the bytes that were there have been
        // delivered.
        const int directError =
            error != 0 ? FileErrorFromErrno(error) : (delivered < n ? FileError::EndOfFile : 0);
        n = static_cast<uint32_t>(delivered);
        lastError_ = directError;
        if (buffer_) {
            // The buffer then holds the bytes that follow the requested ones.
            std::size_t filled = 0;
            const int refill = ReadBytesAt(file_->fd, buffer_.get(), static_cast<std::size_t>(bufferSize_),
                                           uint64_t(position_) + delivered, filled);
            // Reading 4 bytes at position 0 with a buffer of 100 leaves bytes 4 to 103 loaded, so
            // the next small reads need no system call.
            bufferFill_ = static_cast<int>(filled);
            bufferOffset_ = 0;
            // A short refill after a complete read is not an error.
            if (directError == 0) lastError_ = FileErrorFromErrno(refill);
        }
    }
    position_ += n;
    StepProgress(n);
    NoteError();
    return lastError_;
}

int TBinaryDataFile::Flush() {
    if (mode_ != 2) return lastError_;
    FlushBuffer();
    NoteError();
    return lastError_;
}

int TBinaryDataFile::SetLength(uint32_t n) {
    if (mode_ != 2) return lastError_;
    // Flushed first, because FlushBuffer finds its place in the file from position_, which
    // truncating may change. The flush error takes precedence in the result.
    const int flushed = FlushBuffer();
    const int truncated = Truncate(n);
    lastError_ = flushed != 0 ? flushed : truncated;
    NoteError();
    return lastError_;
}

// Kind 0 stays, 1 counts from the start, 2 from the end and 3 from the current position; other
// kinds lead to the start. The target is worked out in 64 bits, so the range check sees the true
// sum.
int TBinaryDataFile::Seek(int kind, int32_t offset) {
    if (mode_ == 0) return lastError_;
    int64_t target = 0;
    switch (kind) {
        case 0: target = position_; break;
        case 1: target = offset; break;
        case 2: target = int64_t(length_) + offset; break;
        case 3: target = int64_t(position_) + offset; break;
        default: target = 0; break;
    }
    // After an error the position no longer moves until the error is cleared.
    if (lastError_ != 0) {
        NoteError();
        return lastError_;
    }
    if (target < 0 || target > int64_t(UINT32_MAX)) {
        lastError_ = FileError::NegativeSeek;
    } else if (mode_ == 1 && target > int64_t(length_)) {
        // A position taken from a damaged file: nothing lies there to read.
        lastError_ = FileError::EndOfFile;
    } else if (mode_ == 2) {
        // Must come before the position changes, or the pending bytes would be written at the new
        // place. A writer may move beyond the end; length_ follows with the next write.
        FlushBuffer();
        position_ = static_cast<uint32_t>(target);
    } else {
        // File position of the first byte in the buffer. With position_ 120, offset 20 and 50
        // bytes loaded, the window is 100 to 149, and a seek to 110 only sets the offset to 10.
        const int64_t windowStart = int64_t(position_) - bufferOffset_;
        if (target >= windowStart && target < windowStart + bufferFill_) {
            bufferOffset_ += static_cast<int>(target - int64_t(position_));
        } else {
            // Marked as empty, so the next read goes to the file at the new position and refills.
            bufferOffset_ = bufferFill_ = 0;
        }
        position_ = static_cast<uint32_t>(target);
    }
    NoteError();
    return lastError_;
}

// Records a code only if none is held yet. Code 0 clears the errors, and a second failure is
// ignored.
void TBinaryDataFile::SetError(int code) {
    if (firstError_ == 0) {
        firstError_ = lastError_ = code;
    } else if (code == 0) {
        ClearErrors();
    }
}

void TBinaryDataFile::ReportFileError(int code) const {
    const std::string text = FileErrorText(code, GetPath());
    if (text.empty()) return;
    plat::ShowWarning(text);
}

int TBinaryDataFile::DeleteFile() {
    // An open file is not deleted. If there is no file, nothing is done and the last error is
    // returned unchanged.
    if (mode_ != 0 || !FileExists()) return lastError_;
    if (::unlink(GetPath().c_str()) != 0) {
        lastError_ = FileErrorFromErrno(errno);
        NoteError();
    }
    position_ = length_ = 0;
    return lastError_;
}

bool TBinaryDataFile::Rename(const std::string& newPath) {
    struct stat st {};
    // lstat does not follow links, so a link that leads nowhere also counts as an occupied name.
    if (mode_ != 0 || !FileExists() || newPath.empty() || ::lstat(newPath.c_str(), &st) == 0) return false;
    // RENAME_NOREPLACE closes the gap between the test above and the rename, in which another
    // program could create the new name.
    int result = ::renameat2(AT_FDCWD, GetPath().c_str(), AT_FDCWD, newPath.c_str(), RENAME_NOREPLACE);
    // EINVAL is how a file system without support for that flag answers; a plain rename then
    // relies on the test above alone.
    if (result != 0 && errno == EINVAL) result = ::rename(GetPath().c_str(), newPath.c_str());
    if (result != 0) {
        // A name already taken is an ordinary refusal and is not recorded as a file error.
        if (errno == EEXIST) return false;
        lastError_ = FileErrorFromErrno(errno);
        NoteError();
        return false;
    }
    SetPath(newPath);
    return true;
}

// Given only at the very start of a write. The stream sends its bytes directly to the descriptor,
// past buffer_, position_ and length_. It must be closed before this object, since it holds back
// bytes of its own and borrows the descriptor.
std::FILE* TBinaryDataFile::OpenWriteStream() {
    if (mode_ != 2 || position_ != 0) return nullptr;
    auto* cookie = new TStreamCookie{file_->fd, this};
    std::FILE* stream = ::fopencookie(cookie, "w", {nullptr, StreamWrite, nullptr, StreamClose});
    // Without a stream, StreamClose will not run to delete the cookie.
    if (stream == nullptr) delete cookie;
    return stream;
}

// --- typed values ---

int TBinaryDataFile::WriteByte(int value) {
    // Only the low eight bits are written: 256 is stored as 0.
    const auto byte = static_cast<uint8_t>(value);
    return Write(1, &byte);
}

int TBinaryDataFile::ReadByte(uint8_t& value) {
    uint8_t byte = 0;
    uint32_t n = 1;
    Read(n, &byte);
    // A failed read leaves the caller's value as it was; the other typed reads that keep a default
    // rely on this.
    if (n == 1) value = byte;
    return lastError_;
}

int TBinaryDataFile::ReadChar(char& value) {
    uint8_t byte = 0;
    ReadByte(byte);
    // Unlike ReadByte, this stores 0 when nothing could be read.
    value = static_cast<char>(byte);
    return lastError_;
}

int TBinaryDataFile::WriteShort(int16_t value) {
    const auto v = static_cast<uint16_t>(value);
    // High byte first whatever the processor: 0x1234 is written as 0x12, 0x34.
    const uint8_t bytes[2] = {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    return Write(2, bytes);
}

int TBinaryDataFile::ReadShort(uint16_t& value) {
    uint8_t bytes[2] = {};
    uint32_t n = 2;
    Read(n, bytes);
    if (n == 2) value = static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
    return lastError_;
}

int TBinaryDataFile::ReadShort(int16_t& value) {
    // Starts from the caller's value, so that an incomplete read hands the same value back.
    uint16_t v = static_cast<uint16_t>(value);
    ReadShort(v);
    value = static_cast<int16_t>(v);
    return lastError_;
}

int TBinaryDataFile::WriteLong(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    const uint8_t bytes[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                              static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    return Write(4, bytes);
}

int TBinaryDataFile::ReadLong(uint32_t& value) {
    uint8_t bytes[4] = {};
    uint32_t n = 4;
    Read(n, bytes);
    if (n == 4)
        value = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
    return lastError_;
}

int TBinaryDataFile::ReadLong(int32_t& value) {
    uint32_t v = static_cast<uint32_t>(value);
    ReadLong(v);
    value = static_cast<int32_t>(v);
    return lastError_;
}

int TBinaryDataFile::WriteFloat(double value) {
    const float single = NearestSingle(value);
    // Counts values that are stored as infinity or NaN. They are still written, and no error is
    // set.
    if (!std::isfinite(single)) ++nonFiniteSingles_;
    return WriteLong(std::bit_cast<uint32_t>(single));
}

int TBinaryDataFile::ReadFloat(float& value) {
    // The bits of the old value go in, so an incomplete read returns them unchanged.
    uint32_t bits = std::bit_cast<uint32_t>(value);
    ReadLong(bits);
    value = std::bit_cast<float>(bits);
    return lastError_;
}

int TBinaryDataFile::ReadFloat(double& value) {
    float single = static_cast<float>(0.0);
    const uint32_t before = position_;
    ReadFloat(single);
    // ReadFloat does not say whether it got a whole value; an advance of exactly 4 bytes does.
    if (position_ - before == 4) value = static_cast<double>(single);
    return lastError_;
}

int TBinaryDataFile::ReadBool(uint8_t& value) {
    uint8_t byte = 0;
    const uint32_t before = position_;
    ReadByte(byte);
    // Any byte other than 0 is read as 1. An unmoved position means that no byte came, and the
    // caller's value stays.
    if (position_ != before) value = byte != 0 ? 1 : 0;
    return lastError_;
}

int TBinaryDataFile::ReadBoolInt(int32_t& value) {
    uint8_t flag = 0;
    const uint32_t before = position_;
    ReadBool(flag);
    if (position_ != before) value = flag;
    return lastError_;
}

// Writes a field of exactly size bytes: one for the length, the rest for the text, padded with
// zeros. With size 32, "Beam" becomes the byte 4, four letters and 27 zeros. A longer text is cut
// at size - 1 bytes.
int TBinaryDataFile::WriteText(const std::string& text, int size) {
    if (size < 1) return lastError_;
    const std::string bytes = ToWindows1252(text);
    const auto length = static_cast<std::size_t>(std::min<std::size_t>(bytes.size(), std::size_t(size - 1)));
    WriteByte(static_cast<int>(length));
    std::string field(static_cast<std::size_t>(size - 1), '\0');
    std::copy_n(bytes.begin(), length, field.begin());
    return Write(static_cast<uint32_t>(field.size()), field.data());
}

int TBinaryDataFile::ReadText(std::string& text, int size) {
    if (size < 1) return lastError_;
    uint8_t length = 0;
    ReadByte(length);
    // The length byte may claim more than the field can hold, so it is limited to the field.
    const std::size_t limit = std::min<std::size_t>(length, std::size_t(size - 1));
    std::string field(static_cast<std::size_t>(size - 1), '\0');
    uint32_t n = static_cast<uint32_t>(field.size());
    Read(n, field.data());
    // The text also ends at the first zero byte, if that comes before the stated length. The whole
    // field has been read by then, so the next value is found in its place.
    field.resize(std::min<std::size_t>(limit, std::strlen(field.c_str())));
    text = FromWindows1252(field);
    return lastError_;
}

int TBinaryDataFile::WriteChars(const std::string& text, int n) {
    const std::string bytes = ToWindows1252(text);
    // Writes neither a length nor padding, so a reader must know the count. An n below 0 or beyond
    // the text is brought into range.
    const auto count = static_cast<uint32_t>(std::clamp<int64_t>(n, 0, int64_t(bytes.size())));
    return Write(count, bytes.data());
}

// Takes six bytes: a two-byte marker, the high byte of each component and the low byte of the
// flags. A red of 0xABCD is stored as 0xAB and comes back as 0xAB00.
int TBinaryDataFile::WriteColour(const TColour& colour) {
    WriteShort(int16_t{1});
    WriteByte(colour.red >> 8);
    WriteByte(colour.green >> 8);
    WriteByte(colour.blue >> 8);
    return WriteByte(colour.flags & 0xFF);
}

int TBinaryDataFile::ReadColour(TColour& colour) {
    int16_t marker = 0;
    uint8_t red = 0, green = 0, blue = 0, flags = 0;
    // The marker is read to move past it; its value is not examined.
    ReadShort(marker);
    ReadByte(red);
    ReadByte(green);
    ReadByte(blue);
    ReadByte(flags);
    colour.red = static_cast<uint16_t>(red << 8);
    colour.green = static_cast<uint16_t>(green << 8);
    colour.blue = static_cast<uint16_t>(blue << 8);
    colour.flags = flags;
    return lastError_;
}

int TBinaryDataFile::WriteLongArray(const TGrowableArray<int32_t>& array, int n) {
    // Refused before anything is written, so a wrong count does not leave half an array in the
    // file.
    if (n < 0 || n > array.GetSize()) {
        SetError(FileError::InvalidParameter);
        return lastError_;
    }
    for (int i = 0; i < n; ++i)
        if (WriteLong(array[i]) != 0) return lastError_;
    return lastError_;
}

int TBinaryDataFile::ReadLongArray(TGrowableArray<int32_t>& array, int n) {
    // Tested before the array grows, so a count from a damaged file does not lead to a huge
    // allocation. The product is formed in 64 bits, because four times a large n exceeds 32.
    if (n < 0 || !CanRead(uint64_t(n) * 4)) {
        lastError_ = FileError::EndOfFile;
        NoteError();
        return lastError_;
    }
    // The array is enlarged if needed but not shortened; elements from n on keep their values.
    if (array.GetSize() < n && !array.SetSize(n)) {
        lastError_ = FileError::NoMemory;
        NoteError();
        return lastError_;
    }
    for (int i = 0; i < n; ++i)
        if (ReadLong(array[i]) != 0) return lastError_;
    return lastError_;
}

// Stops at the first failure. A count of 0 or less writes nothing.
int TBinaryDataFile::WriteZeroLongs(int n) {
    for (int i = 0; i < n; ++i)
        if (WriteLong(int32_t{0}) != 0) return lastError_;
    return lastError_;
}

// Reads the values instead of seeking, so skipping past the end is noticed at the value where it
// happens.
int TBinaryDataFile::SkipLongs(int n) {
    int32_t dropped = 0;
    for (int i = 0; i < n; ++i)
        if (ReadLong(dropped) != 0) return lastError_;
    return lastError_;
}

// Six zero bytes precede the text; ReadTextEntry reads the same two values and drops them without
// a check, so both methods must keep the same layout.
int TBinaryDataFile::WriteTextEntry(const std::string& text) {
    WriteShort(int16_t{0});
    WriteLong(int32_t{0});
    return WriteText64(text);
}

int TBinaryDataFile::ReadTextEntry(std::string& text) {
    int16_t first = 0;
    int32_t second = 0;
    ReadShort(first);
    ReadLong(second);
    return ReadText64(text);
}

}  // namespace bw
