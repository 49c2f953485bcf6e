/*
 * Writes and reads text through a C stream, converting texts to Windows-1252 and back. A write
 * borrows its stream from the binary data file and is completed by that file's Close, while a read
 * opens the path directly. The write methods return nothing: failures collect in the stream and
 * the binary file until CheckError or Close looks. Fail then leaves the stream null, which turns
 * later writes and reads into no-ops.
 */
#include "core/files/TextDataFile.h"

#include "core/files/Windows1252.h"
#include "core/numbers/NumberFormat.h"

namespace bw {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

}  // namespace

TTextDataFile::~TTextDataFile() {
    // An unfinished write is not committed: the binary file discards it when it goes.
    if (stream_ != nullptr) std::fclose(stream_);
}

int TTextDataFile::OpenForWrite() {
    error_ = 0;
    if (!binary_.OpenTyped(1, 0, kUnknownTypeCode, MakeTypeCode("TEXT"), 1)) {
        // Already reported by the opening; the existing file stays as it is.
        error_ = binary_.GetFirstError() != 0 ? binary_.GetFirstError() : FileError::GeneralFailure;
        return 0;
    }
    stream_ = binary_.OpenWriteStream();
    writing_ = true;
    if (stream_ == nullptr) {
        // Recording the error first lets CheckError find it and run Fail, which reports it and
        // closes the binary file.
        binary_.SetError(FileError::NoMemory);
        CheckError();
        return 0;
    }
    return 1;
}

int TTextDataFile::OpenForRead() {
    error_ = 0;
    writing_ = false;
    stream_ = std::fopen(binary_.GetPath().c_str(), "r");
    if (stream_ != nullptr && std::ferror(stream_)) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (stream_ == nullptr) error_ = FileError::SharingViolation;
    return stream_ != nullptr ? 1 : 0;
}

int TTextDataFile::Close() {
    // After Fail the stream is null, so a later Close returns 0 without reporting again.
    if (error_ != 0 || stream_ == nullptr) return 0;
    if (!writing_) {
        std::fclose(stream_);
        stream_ = nullptr;
        return 1;
    }
    // The check flushes and must precede fclose, after which the stream's error flag can no longer
    // be read. The binary file closes last, once all text has reached it.
    if (CheckError()) return 0;
    std::fclose(stream_);
    stream_ = nullptr;
    if (binary_.Close(0) != 0) {  // the replacement of the target itself failed
        error_ = binary_.GetLastError();
        binary_.ReportFileError(error_);
        OnWriteFailed();
        return 0;
    }
    return 1;
}

// Expects error_ to be set already. The stream closes before the binary file, and OnWriteFailed
// runs only for writes.
void TTextDataFile::Fail() {
    binary_.ReportFileError(error_);
    if (stream_ != nullptr) std::fclose(stream_);
    stream_ = nullptr;
    if (writing_) {
        binary_.Close(0);  // the recorded error makes it drop the partial output
        OnWriteFailed();
    }
}

bool TTextDataFile::CheckError() {
    if (stream_ != nullptr && writing_) std::fflush(stream_);  // late write errors show here
    if (stream_ != nullptr && std::ferror(stream_)) binary_.SetError(FileError::SharingViolation);
    if (binary_.GetFirstError() == 0) return false;
    error_ = binary_.GetFirstError();
    Fail();
    return true;
}

bool TTextDataFile::HasError() const { return stream_ == nullptr || std::ferror(stream_) != 0; }

void TTextDataFile::WriteShort(int16_t value, bool lineEnd) {
    if (stream_ != nullptr) std::fprintf(stream_, lineEnd ? " %hd\n" : " %hd", value);
}

void TTextDataFile::WriteReal(float value, bool lineEnd) {
    if (stream_ != nullptr) WriteFloatLocaleFree(stream_, value, lineEnd ? 1 : 0);
}

void TTextDataFile::WriteLine(const std::string& text) {
    if (stream_ != nullptr) std::fprintf(stream_, "%s\n", ToWindows1252(text).c_str());
}

void TTextDataFile::WriteSeparator(int kind) {
    static constexpr char kSeparators[] = {' ', ',', '\t', '\n'};
    // Kinds 1 to 4 map to indexes 0 to 3; with another kind nothing is written, so a field can go
    // without a separator.
    if (stream_ != nullptr && kind >= 1 && kind <= 4) std::fputc(kSeparators[kind - 1], stream_);
}

void TTextDataFile::WriteShortField(int16_t value, int kind) {
    if (stream_ == nullptr) return;
    std::fprintf(stream_, " %6hd", value);
    WriteSeparator(kind);
}

void TTextDataFile::WriteLongField(int32_t value, int kind) {
    if (stream_ == nullptr) return;
    // Six is a minimum width: 42 is padded to six characters after the blank, and 1234567 appears
    // in full.
    std::fprintf(stream_, " %6d", static_cast<int>(value));
    WriteSeparator(kind);
}

void TTextDataFile::WriteRealField(float value, int kind) {
    if (stream_ == nullptr) return;
    WriteFloatLocaleFree(stream_, value, 0);
    WriteSeparator(kind);
}

void TTextDataFile::WriteTextField(const std::string& text, int kind) {
    if (stream_ == nullptr) return;
    // Unlike the number fields this has no leading blank, so the preceding separator alone keeps a
    // text of six or more characters apart. The width counts converted bytes.
    std::fprintf(stream_, "%6s", ToWindows1252(text).c_str());
    WriteSeparator(kind);
}

bool TTextDataFile::ReadShort(int16_t& value) {
    short read = 0;
    // Reading into a local leaves value unchanged on failure. The scan skips leading white space,
    // line ends included.
    if (stream_ == nullptr || std::fscanf(stream_, "%hd", &read) != 1) return false;
    value = read;
    return true;
}

bool TTextDataFile::ReadReal(float& value) { return stream_ != nullptr && ReadFloatLocaleFree(stream_, value); }

int TTextDataFile::ReadChar(bool& endOfLine) {
    if (stream_ == nullptr) {
        endOfLine = true;
        return EOF;
    }
    const int c = std::fgetc(stream_);
    if (c == '\r') {
        const int next = std::fgetc(stream_);
        // Only a line feed belongs to the carriage return; another character goes back for the
        // next read.
        if (next != '\n' && next != EOF) std::ungetc(next, stream_);
    }
    endOfLine = c == '\n' || c == '\r' || c == EOF;
    return c;
}

void TTextDataFile::SkipLine() {
    if (stream_ == nullptr) return;
    bool endOfLine = false;
    while (!endOfLine) ReadChar(endOfLine);
}

void TTextDataFile::ReadLine(std::string& text) {
    if (stream_ == nullptr) return;
    std::string bytes;
    bool endOfLine = false;
    // A last line without a line feed is still delivered. An empty line and the end of the file
    // both give an empty text, so the result does not tell them apart.
    for (int c = ReadChar(endOfLine); !endOfLine; c = ReadChar(endOfLine)) bytes.push_back(static_cast<char>(c));
    std::size_t first = 0, last = bytes.size();
    while (first < last && IsBlank(bytes[first])) ++first;
    while (last > first && IsBlank(bytes[last - 1])) --last;
    text = FromWindows1252(std::string_view(bytes).substr(first, last - first));
}

}  // namespace bw
