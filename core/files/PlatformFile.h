#pragma once
// The few file-system steps under the binary data file and the settings store, with
// a way for tests to make them fail. Results are errno values (0 = success).
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bw {

enum class TFileStep { Write, Sync, Rename };

// Makes one kind of step fail on purpose while the object lives: the first
// `afterSuccesses` steps of that kind succeed, the next `failures` fail with
// `errorNumber` (a negative count: all of them) and the rest succeed again.
// Scopes nest; the previous injection comes back on destruction.
class ScopedFileFailure {
public:
    explicit ScopedFileFailure(TFileStep step, int afterSuccesses = 0, int errorNumber = ENOSPC,
                               int failures = -1);
    ~ScopedFileFailure();
    ScopedFileFailure(const ScopedFileFailure&) = delete;
    ScopedFileFailure& operator=(const ScopedFileFailure&) = delete;

private:
    TFileStep step_;
    int previousRemaining_;
    int previousError_;
    int previousFailures_;
};

// Makes a write past the process's file-size limit fail with EFBIG instead of ending
// the program; called once at start-up.
void IgnoreFileSizeSignal();

// Writes all n bytes (retrying short writes), at the file's offset or at `offset`.
int WriteAllBytes(int fd, const void* bytes, std::size_t n);
int WriteAllBytesAt(int fd, const void* bytes, std::size_t n, uint64_t offset);
// Reads up to n bytes at `offset`; `delivered` is less than n only at the end of the file.
int ReadBytesAt(int fd, void* bytes, std::size_t n, uint64_t offset, std::size_t& delivered);
int SyncFile(int fd);
// Removes from the folder of `target` the temporaries ".<name>.<pid>-<n>.tmp" that the
// user's killed saves left: at once when their process has ended, after ten minutes
// untouched when a process of that number runs (it took the number since). A temporary
// that a writer holds is kept; no file of another form or owner is touched.
void RemoveStaleTemporariesBeside(const std::string& target);
// Creates a new, empty file ".<name>.<pid>-<n>.tmp" beside `target` for writing (mode
// 0666 less the umask), held by this writer until it is closed. The folder's stale
// temporaries are removed first.
int CreateFileBeside(const std::string& target, std::string& temporaryPath, int& fd);
// Opens the temporary that is to replace `target` (CreateFileBeside), once the target is
// known to be ours to replace: an existing target must open for writing and not be held
// by another writer (else its errno value, nothing created). The temporary takes the
// target's permissions.
int CreateReplacementOf(const std::string& target, std::string& temporaryPath, int& fd);
// Renames `from` over `to` in one step.
int ReplaceFile(const std::string& from, const std::string& to);
// Makes a rename inside the folder of `path` durable.
int SyncFolderOf(const std::string& path);
// Writes the bytes to a replacement of `path` (CreateReplacementOf), syncs it and renames
// it over `path`, so that `path` holds either its old or its new content, never a part;
// a failed write leaves no file of its own.
int ReplaceFileContent(const std::string& path, std::string_view bytes);
// The same, creating missing folders on the way.
int WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace bw
