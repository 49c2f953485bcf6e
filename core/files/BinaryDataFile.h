#pragma once
// The one binary stream of the program: big-endian integers, reals as IEEE singles,
// Windows-1252 texts in fixed fields with a length byte. It never throws: every
// operation records an error code (Windows numbering) and returns it, and the first
// error since the last clear stays available, so that a reader or writer can run a
// whole sequence and test once at the end.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "core/containers/GrowableArray.h"
#include "core/files/Colour.h"
#include "core/files/PathName.h"
#include "core/files/PlatformFile.h"

namespace bw {

// File error codes.
namespace FileError {
constexpr int None = 0;
constexpr int NotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int NoMemory = 8;
constexpr int WriteProtected = 19;
constexpr int WriteFault = 29;
constexpr int ReadFault = 30;
constexpr int GeneralFailure = 31;
constexpr int SharingViolation = 32;
constexpr int LockViolation = 33;
constexpr int EndOfFile = 38;
constexpr int FileExists = 80;
constexpr int InvalidParameter = 87;
constexpr int DiskFull = 112;
constexpr int NegativeSeek = 131;
constexpr int NameTooLong = 206;
constexpr int FileTooLarge = 223;
constexpr int FileIsCurrent = 1013;
}  // namespace FileError

// The error code of a system errno value.
int FileErrorFromErrno(int error);

constexpr int kDefaultFileBufferSize = 110592;

struct TFileOpenRequest {
    TFileOpenRequest(int mode, int create, int replace) : mode(mode), create(create), replace(replace) {}
    static TFileOpenRequest ForReading() { return {1, 0, 0}; }
    static TFileOpenRequest ForWriting() { return {2, 0, 0}; }
    static TFileOpenRequest ForReplacing() { return {2, 1, 1}; }
    void SetBuffer(int use, int size) {
        useBuffer = use;
        bufferSize = size;
    }

    int mode;        // 1 read, 2 write
    int create;      // writing: create the file when missing
    int replace;     // writing: new content replaces the target only when the file closes well
    int showErrors = 1;
    int useBuffer = 1;
    int bufferSize = 0;  // 0 or less: kDefaultFileBufferSize
};

class TBinaryDataFile : public TPathName {
public:
    TBinaryDataFile();
    explicit TBinaryDataFile(const std::string& path);
    // Copies the path, both errors and the progress flag, never the open file or buffer.
    TBinaryDataFile(const TBinaryDataFile& other);
    TBinaryDataFile& operator=(const TBinaryDataFile& other);  // nothing while this one is open
    ~TBinaryDataFile();

    // Opening and closing. A replacing write goes to a temporary file beside the target,
    // which replaces the target in Close only when no error was recorded and everything
    // was written and synced; otherwise the temporary is removed, the target is left as
    // it was and Close returns the error. Reading shares the file with other readers;
    // writing is exclusive (32 for anyone else who opens it meanwhile).
    bool Open(const TFileOpenRequest& request);
    bool OpenFile(int replace, int forRead, int fileKind, int showErrors);
    bool OpenTyped(int replace, int forRead, TTypeCode creator, TTypeCode type, int showErrors);
    int Close(int truncate);
    void Reset();

    // Moving bytes.
    int Write(uint32_t n, const void* bytes);
    int Read(uint32_t& n, void* bytes);  // n becomes the count delivered
    int WriteByte(int value);
    int WriteChar(int value) { return WriteByte(value); }
    int ReadByte(uint8_t& value);
    int ReadChar(char& value);
    int WriteShort(int16_t value);
    int WriteShort(uint16_t value) { return WriteShort(static_cast<int16_t>(value)); }
    int ReadShort(int16_t& value);
    int ReadShort(uint16_t& value);
    int WriteLong(int32_t value);
    int WriteLong(uint32_t value) { return WriteLong(static_cast<int32_t>(value)); }
    int ReadLong(int32_t& value);
    int ReadLong(uint32_t& value);
    int WriteFloat(double value);  // nearest single; out of range becomes an infinity
    // How many singles written so far were not finite (a writer's check that none was).
    uint64_t NonFiniteSinglesWritten() const { return nonFiniteSingles_; }
    int ReadFloat(double& value);
    int ReadFloat(float& value);
    int ReadBool(uint8_t& value);     // any nonzero byte reads as 1
    int ReadBoolInt(int32_t& value);

    // Text fields of size S: a length byte L (at most S-1), L characters, zero bytes.
    // Characters count as in the text; those without a Windows-1252 form become '?'.
    int WriteText(const std::string& text, int size);
    int ReadText(std::string& text, int size);
    int WriteText8(const std::string& text) { return WriteText(text, 8); }
    int WriteText16(const std::string& text) { return WriteText(text, 16); }
    int WriteText26(const std::string& text) { return WriteText(text, 26); }
    int WriteText32(const std::string& text) { return WriteText(text, 32); }
    int WriteText64(const std::string& text) { return WriteText(text, 64); }
    int WriteText256(const std::string& text) { return WriteText(text, 256); }
    int ReadText8(std::string& text) { return ReadText(text, 8); }
    int ReadText16(std::string& text) { return ReadText(text, 16); }
    int ReadText26(std::string& text) { return ReadText(text, 26); }
    int ReadText32(std::string& text) { return ReadText(text, 32); }
    int ReadText64(std::string& text) { return ReadText(text, 64); }
    int ReadText256(std::string& text) { return ReadText(text, 256); }
    // The first n characters of the text (at most all of them), raw.
    int WriteChars(const std::string& text, int n);

    int WriteColour(const TColour& colour);
    int ReadColour(TColour& colour);

    // The first n elements; each stops at the first error. Writing more elements than the
    // array holds is refused (87). Reading grows the array to n when it is smaller,
    // refusing (38) a count the rest of the file cannot hold and leaving the array as it was.
    int WriteLongArray(const TGrowableArray<int32_t>& array, int n);
    int ReadLongArray(TGrowableArray<int32_t>& array, int n);
    int WriteZeroLongs(int n);
    int SkipLongs(int n);

    // 16-bit 0, 32-bit 0, then a 64-byte text field; reading drops the numbers.
    int WriteTextEntry(const std::string& text);
    int ReadTextEntry(std::string& text);

    // Position and errors. Seek kinds: 0 stay, 1 from the start, 2 from the end,
    // 3 from the current position; any other kind goes to byte 0. A file that has
    // recorded an error does not move; a target before byte 0 or past 4 GiB records 131,
    // and one past the end of a file open for reading records 38.
    int Seek(int kind, int32_t offset);
    uint32_t GetPosition() const { return position_; }
    uint32_t GetLength() const { return length_; }
    // Bytes between the position and the end of the file, or the end of the part being
    // read when one is set; readers check every count and length taken from a file
    // against it before using it.
    uint32_t BytesLeft() const {
        const uint32_t end = length_ < readEnd_ ? length_ : readEnd_;
        return end > position_ ? end - position_ : 0;
    }
    bool CanRead(uint64_t bytes) const { return bytes <= BytesLeft(); }
    // The part of the file being read ends at `end` (the end of the file by default):
    // a count that would reach past it is refused like one past the end of the file.
    uint32_t ReadEnd() const { return readEnd_; }
    void SetReadEnd(uint32_t end) { readEnd_ = end; }
    int SetLength(uint32_t n);
    int Flush();
    // Records code when no error is recorded; 0 clears both errors; otherwise ignored.
    void SetError(int code);
    void ClearErrors() { lastError_ = firstError_ = 0; }
    int GetLastError() const { return lastError_; }
    int GetFirstError() const { return firstError_; }
    int GetMode() const { return mode_; }
    bool IsOpen() const { return mode_ != 0; }

    // The message box of a file error on this file's path.
    void ReportFileError(int code) const;

    // File-system operations on the path; both only while the file is closed.
    int DeleteFile();
    bool Rename(const std::string& newPath);

    // A C stream that writes through the open file, for the text data file: a replacing
    // write still goes to the temporary file and replaces the target only in Close.
    // Null unless open for writing with nothing written; close the stream before Close.
    std::FILE* OpenWriteStream();

    // Each read and write then steps the main window's progress bar by its bytes.
    void SetReportProgress(bool report) { reportProgress_ = report; }
    bool GetReportProgress() const { return reportProgress_; }

private:
    struct TPlatformFile;
    struct TBufferDeleter {
        void operator()(uint8_t* block) const;
    };

    int OpenPlatformFile(const TFileOpenRequest& request, std::string& fullPath, uint64_t& size);
    int FlushBuffer();
    int Truncate(uint32_t n);
    void NoteError();
    void StepProgress(uint32_t bytes) const;
    void FreeBuffer();

    int mode_ = 0;
    int lastError_ = 0;
    uint64_t nonFiniteSingles_ = 0;
    int firstError_ = 0;
    uint32_t position_ = 0;
    uint32_t length_ = 0;
    uint32_t readEnd_ = UINT32_MAX;
    int bufferOffset_ = 0;
    int bufferFill_ = 0;
    int bufferSize_ = 0;
    std::unique_ptr<uint8_t, TBufferDeleter> buffer_;
    std::unique_ptr<TPlatformFile> file_;
    bool reportProgress_ = false;
};

// The message ReportFileError shows for a code and a path; empty for code 0.
std::string FileErrorText(int code, const std::string& path);

}  // namespace bw
