#pragma once
// The big-endian stream under the library file: 16- and 32-bit integers most
// significant byte first, reals as IEEE singles, Windows-1252 texts in fixed fields with
// a length byte. A file is read into memory whole, so every count can be checked against
// the bytes that remain; a file is written into memory and replaces the old one only
// when it is complete (written beside it, synced, renamed over it), so a failed save
// leaves the old library as it was. Nothing throws: operations record the first error
// code (the program's file error numbering) and return it.
#include <cstdint>
#include <string>

namespace bw {

namespace SectionFileError {
constexpr int NotFound = 2;
constexpr int AccessDenied = 5;
constexpr int WriteProtected = 19;
constexpr int WriteFault = 29;
constexpr int ReadFault = 30;
constexpr int EndOfFile = 38;
constexpr int DiskFull = 112;
}  // namespace SectionFileError

class TSectionDataFile {
public:
    TSectionDataFile() = default;
    explicit TSectionDataFile(std::string path) : path_(std::move(path)) {}

    void SetPath(const std::string& path) { path_ = path; }
    const std::string& GetPath() const { return path_; }
    bool FileExists() const;

    // Reading: the whole file is loaded; false with error 2 when it is missing, else the
    // system's reason. Writing collects the bytes until Close.
    bool OpenForReading();
    bool OpenForWriting();
    // In-memory streams, for blocks embedded in other files and for tests.
    void OpenBytes(std::string bytes);
    void OpenMemoryForWriting();
    // Writing: when no error was met, the bytes replace the file at the path (nothing is
    // written for a memory stream). Returns the first error.
    int Close();
    bool IsOpen() const { return mode_ != 0; }
    const std::string& Bytes() const { return bytes_; }

    int ReadShort(int16_t& value);
    int ReadShort(uint16_t& value) {
        int16_t v = 0;
        const int error = ReadShort(v);
        if (error == 0) value = static_cast<uint16_t>(v);
        return error;
    }
    int ReadLong(int32_t& value);
    int ReadFloat(float& value);
    int ReadByte(uint8_t& value);
    int Skip(uint32_t n);
    // A text field of `size` bytes: the length byte is cut to size-1 and the text ends
    // at the first zero byte.
    int ReadText(std::string& text, int size);
    int ReadText16(std::string& text) { return ReadText(text, 16); }
    int ReadText32(std::string& text) { return ReadText(text, 32); }

    int WriteShort(int16_t value);
    int WriteShort(uint16_t value) { return WriteShort(static_cast<int16_t>(value)); }
    int WriteLong(int32_t value);
    int WriteFloat(double value);
    int WriteByte(uint8_t value);
    int WriteZeros(uint32_t n);
    // At most size-1 characters, then zero bytes to fill the field.
    int WriteText(const std::string& text, int size);
    int WriteText16(const std::string& text) { return WriteText(text, 16); }
    int WriteText32(const std::string& text) { return WriteText(text, 32); }

    uint64_t BytesLeft() const { return bytes_.size() > position_ ? bytes_.size() - position_ : 0; }
    bool CanRead(uint64_t n) const { return n <= BytesLeft(); }
    uint64_t GetPosition() const { return position_; }
    // Records code unless an error is already recorded.
    void SetError(int code) {
        if (error_ == 0) error_ = code;
    }
    int GetFirstError() const { return error_; }
    void ClearErrors() { error_ = 0; }

private:
    bool Take(void* out, uint32_t n);
    int Put(const void* in, uint32_t n);

    std::string path_;
    std::string bytes_;
    uint64_t position_ = 0;
    int mode_ = 0;  // 0 closed, 1 reading, 2 writing to the path, 3 writing to memory
    int error_ = 0;
};

// The program's file error code of a system errno value.
int SectionFileErrorFromErrno(int error);

}  // namespace bw
