#pragma once
// Plain text files of numbers and short texts (the text form of the section library
// and the archive exchange format). Numbers are written in fixed printf formats with a
// point whatever the locale; texts are Windows-1252 on file. The caller's binary data
// file names the file, keeps the error codes and gives the messages.
//
// Writing goes through the binary file's replacing write: the text lands in a temporary
// file beside the target, which replaces the target only when Close succeeds, so a
// failed export leaves the old file as it was and removes the partial one.
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/files/BinaryDataFile.h"

namespace bw {

// Field separators.
namespace Separator {
constexpr int Space = 1, Comma = 2, Tab = 3, LineFeed = 4;
}

class TTextDataFile {
public:
    explicit TTextDataFile(TBinaryDataFile& binary) : binary_(binary) {}
    virtual ~TTextDataFile();
    TTextDataFile(const TTextDataFile&) = delete;
    TTextDataFile& operator=(const TTextDataFile&) = delete;

    // A format reads or writes its whole file here; 1 on success.
    virtual int ReadFile() { return 0; }
    virtual int WriteFile() { return 0; }

    // 1 when the file is ready; 0 after a failure, which the binary file has reported.
    int OpenForWrite();
    // 1 when the stream is open; 0 (and error 32) otherwise.
    int OpenForRead();
    // Closes the stream unless an error already did; a write is only in place after
    // this returns 1. A late write failure is reported and the output discarded.
    int Close();

    // Every write and read does nothing without a stream.
    void WriteShort(int16_t value, bool lineEnd = false);  // " %hd"
    void WriteReal(float value, bool lineEnd = false);     // " %#lg"
    void WriteLine(const std::string& text);               // "%s\n"
    void WriteSeparator(int kind);
    void WriteShortField(int16_t value, int kind);          // " %6hd" and the separator
    void WriteLongField(int32_t value, int kind);           // " %6d": a number above 32767 in full
    void WriteRealField(float value, int kind);             // " %#lg" and the separator
    void WriteTextField(const std::string& text, int kind); // "%6s" and the separator

    bool ReadShort(int16_t& value);  // "%hd"; false when nothing was read
    bool ReadReal(float& value);     // "%lf" with a point, narrowed
    // The next character (EOF at the end); a carriage return swallows a following
    // line feed. endOfLine is set for a line feed, a carriage return and the end.
    int ReadChar(bool& endOfLine);
    void SkipLine();
    // The rest of the line without white space at either end.
    void ReadLine(std::string& text);

    // After writing: when the stream or the binary file recorded an error, reports it
    // once, closes the stream and discards the output; true then.
    bool CheckError();
    // The stream's error flag is set, or there is no stream.
    bool HasError() const;
    int GetError() const { return error_; }

protected:
    // Called once when a write failed (the section library marks itself modified).
    virtual void OnWriteFailed() {}

private:
    void Fail();

    TBinaryDataFile& binary_;
    std::FILE* stream_ = nullptr;
    bool writing_ = false;
    int error_ = 0;
};

}  // namespace bw
