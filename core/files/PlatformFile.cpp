/*
 * Replaces files so that a target changes only by a rename over it: a temporary is created and
 * locked in the target's folder, filled, synced, closed and renamed, and the folder is synced
 * last. Creating a temporary first sweeps the folder for leftovers, which the process number in
 * the name, the file's age and the lock tell apart from files still being written. The open
 * descriptor passes from step to step and carries the lock, so closing it also ends the
 * protection. Data writes, file syncs and renames first consult the failures injected for the
 * current thread.
 */
#include "core/files/PlatformFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace bw {
namespace {

// The two counts run one after the other. With {2, ENOSPC, 1} the first two calls pass, the third
// fails with ENOSPC, and later ones pass because failures has reached 0.
struct TInjectedFailure {
    int remaining = -1;  // successes still to come; -1: no injection
    int error = 0;
    int failures = -1;   // failures still to come; negative: no end
};

// One slot for each TFileStep value, so the array must grow with the enum. An injection acts only
// on the thread that made it.
TInjectedFailure& Injected(TFileStep step) {
    static thread_local TInjectedFailure failures[3];
    return failures[static_cast<int>(step)];
}

// The injected error of this step, or 0 when it may go ahead.
int InjectedError(TFileStep step) {
    TInjectedFailure& f = Injected(step);
    if (f.remaining < 0) return 0;
    if (f.remaining > 0) {
        --f.remaining;
        return 0;
    }
    if (f.failures == 0) return 0;
    if (f.failures > 0) --f.failures;
    return f.error;
}

// Shared by CreateFileBeside, which builds the names, and TemporaryOwner, which parses them; the
// two must agree on the form or leftovers are no longer recognised.
constexpr const char* kTemporaryEnd = ".tmp";
// A temporary of a run that still goes on, untouched this long, is one whose run was
// killed and whose process number another process took since.
constexpr time_t kStaleAfterSeconds = 10 * 60;

// The process number in a temporary's name, 0 for a name of another form. It parses from the end
// because the target's name may itself hold points and dashes: ".a-1.txt.4321-7.tmp" yields "7",
// then "4321", and leaves "a-1.txt".
pid_t TemporaryOwner(std::string_view name) {
    const std::string_view end = kTemporaryEnd;
    if (name.size() <= 1 + end.size() || name[0] != '.' || !name.ends_with(end)) return 0;
    name = name.substr(1, name.size() - 1 - end.size());
    const auto digitsBefore = [&name](char mark, std::string_view& digits) {
        const std::size_t at = name.rfind(mark);
        if (at == std::string_view::npos) return false;
        digits = name.substr(at + 1);
        name = name.substr(0, at);
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    std::string_view counter, pid;
    // Each call shortens name, so the counter has to come off before the process number. At most
    // nine digits keep owner within 32 bits.
    if (!digitsBefore('-', counter) || !digitsBefore('.', pid) || name.empty() || pid.size() > 9) return 0;
    pid_t owner = 0;
    for (const char c : pid) owner = owner * 10 + (c - '0');
    return owner;
}

// Signal 0 delivers nothing and only tests for the process. EPERM means that one exists under
// another user, so only ESRCH counts as gone.
bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Every writer holds a lock on its temporary while it writes, so a temporary that some
// run (of this machine or, on a shared folder, of another) is writing is never taken.
bool TemporaryInUse(int dirFd, const char* name) {
    const int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A file that cannot be opened counts as in use and is kept.
    if (fd < 0) return true;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

}  // namespace

void RemoveStaleTemporariesBeside(const std::string& target) {
    std::string folder = std::filesystem::path(target).parent_path().string();
    if (folder.empty()) folder = ".";
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    // On success the stream owns dirFd and closedir closes it; only the failure branch closes it
    // by hand.
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return;
    }
    const time_t staleBefore = std::time(nullptr) - kStaleAfterSeconds;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t owner = TemporaryOwner(entry->d_name);
        if (owner <= 1) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        // With the clock at 10000, a running owner's file modified at 9401 is kept, while one from
        // 9400 goes on to the lock test.
        if (!ProcessIsGone(owner) && st.st_mtime > staleBefore) continue;
        if (TemporaryInUse(dirFd, entry->d_name)) continue;
        ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

ScopedFileFailure::ScopedFileFailure(TFileStep step, int afterSuccesses, int errorNumber, int failures)
    : step_(step),
      previousRemaining_(Injected(step).remaining),
      previousError_(Injected(step).error),
      previousFailures_(Injected(step).failures) {
    // A negative count becomes 0, since -1 in remaining would switch the injection off.
    Injected(step) = {afterSuccesses < 0 ? 0 : afterSuccesses, errorNumber, failures};
}

ScopedFileFailure::~ScopedFileFailure() {
    // The outer scope's counts return as they stood when this one began, so steps taken inside do
    // not use them up. Nested objects must therefore end in reverse order.
    Injected(step_) = {previousRemaining_, previousError_, previousFailures_};
}

int WriteAllBytes(int fd, const void* bytes, std::size_t n) {
    // A whole call counts as one step, however many writes the loop needs, and an injected failure
    // comes before any byte is written.
    if (const int injected = InjectedError(TFileStep::Write)) return injected;
    const auto* at = static_cast<const unsigned char*>(bytes);
    while (n > 0) {
        const ssize_t written = ::write(fd, at, n);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // No progress without an error would repeat for ever, so it ends as EIO.
        if (written == 0) return EIO;
        at += written;
        n -= static_cast<std::size_t>(written);
    }
    return 0;
}

int WriteAllBytesAt(int fd, const void* bytes, std::size_t n, uint64_t offset) {
    if (const int injected = InjectedError(TFileStep::Write)) return injected;
    const auto* at = static_cast<const unsigned char*>(bytes);
    while (n > 0) {
        const ssize_t written = ::pwrite(fd, at, n, static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;
        at += written;
        // pwrite does not move the file's own offset, so the position advances here.
        offset += static_cast<uint64_t>(written);
        n -= static_cast<std::size_t>(written);
    }
    return 0;
}

int ReadBytesAt(int fd, void* bytes, std::size_t n, uint64_t offset, std::size_t& delivered) {
    auto* at = static_cast<unsigned char*>(bytes);
    delivered = 0;
    while (delivered < n) {
        const ssize_t got = ::pread(fd, at + delivered, n - delivered, static_cast<off_t>(offset + delivered));
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // The end of the file is no error: 100 bytes asked at offset 80 of a 120-byte file give
        // delivered 40 and result 0, so callers must compare the count.
        if (got == 0) break;
        delivered += static_cast<std::size_t>(got);
    }
    return 0;
}

int SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // errno is saved before close can change it.
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

int SyncFile(int fd) {
    if (const int injected = InjectedError(TFileStep::Sync)) return injected;
    return ::fsync(fd) == 0 ? 0 : errno;
}

int CreateFileBeside(const std::string& target, std::string& temporaryPath, int& fd) {
    const std::filesystem::path t(target);
    // The temporary shares the target's folder because a rename cannot cross file systems. For
    // "data/m.txt" the stem is "data/.m.txt".
    const std::string stem = (t.parent_path() / ("." + t.filename().string())).string();
    RemoveStaleTemporariesBeside(target);
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate =
            stem + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + kTemporaryEnd;
        // O_EXCL refuses an existing name instead of opening it; EEXIST then leads to the next
        // counter value, while other errors end the search.
        fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Held until the file is closed: a sweep of the folder leaves it alone.
            ::flock(fd, LOCK_EX | LOCK_NB);
            temporaryPath = candidate;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

int ReplaceFile(const std::string& from, const std::string& to) {
    if (const int injected = InjectedError(TFileStep::Rename)) return injected;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int CreateReplacementOf(const std::string& target, std::string& temporaryPath, int& fd) {
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        // A rename needs rights on the folder, not on the target, so this open is what stops a
        // read-only file from being replaced. Without O_TRUNC the content stays untouched.
        const int check = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (check < 0) return errno;
        const int error = ::flock(check, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        ::close(check);
        if (error != 0) return error;
    }
    if (const int error = CreateFileBeside(target, temporaryPath, fd)) return error;
    // fchmod is not reduced by the umask, unlike the mode given to open.
    if (exists) ::fchmod(fd, st.st_mode & 07777);
    return 0;
}

int ReplaceFileContent(const std::string& path, std::string_view bytes) {
    std::string temporary;
    int fd = -1;
    int error = CreateReplacementOf(path, temporary, fd);
    if (error != 0) return error;
    error = WriteAllBytes(fd, bytes.data(), bytes.size());
    if (error == 0) error = SyncFile(fd);
    // close can still report a write error, so it comes before the rename; an earlier error keeps
    // precedence.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) error = ReplaceFile(temporary, path);
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolderOf(path);  // the new content is in place either way
    return 0;
}

int WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A failure here is not reported itself; creating the temporary in the absent folder then
    // fails and supplies the error.
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    return ReplaceFileContent(path, bytes);
}

}  // namespace bw
