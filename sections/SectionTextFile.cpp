#include "sections/SectionTextFile.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>

#include "core/files/PlatformFile.h"
#include "core/numbers/NumberFormat.h"
#include "sections/SectionDataFile.h"

namespace bw {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

bool TSectionTextFile::OpenForReading() {
    text_.clear();
    at_ = 0;
    error_ = 0;
    malformed_ = false;
    mode_ = 0;
    errno = 0;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        const int code = SectionFileErrorFromErrno(errno);
        SetError(code != 0 ? code : SectionFileError::NotFound);
        return false;
    }
    text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    mode_ = 1;
    return true;
}

bool TSectionTextFile::OpenForWriting() {
    text_.clear();
    error_ = 0;
    if (path_.empty()) {
        SetError(SectionFileError::NotFound);
        return false;
    }
    mode_ = 2;
    return true;
}

void TSectionTextFile::OpenText(std::string text) {
    text_ = std::move(text);
    at_ = 0;
    error_ = 0;
    malformed_ = false;
    mode_ = 1;
}

void TSectionTextFile::OpenMemoryForWriting() {
    text_.clear();
    error_ = 0;
    mode_ = 3;
}

int TSectionTextFile::Close() {
    if (mode_ == 2 && error_ == 0) SetError(SectionFileErrorFromErrno(WriteFileAtomically(path_, text_)));
    if (mode_ == 1) text_.clear();
    mode_ = 0;
    at_ = 0;
    return error_;
}

void TSectionTextFile::SkipSpace() {
    while (at_ < text_.size() && (IsBlank(text_[at_]) || IsLineEnd(text_[at_]))) ++at_;
}

bool TSectionTextFile::AtEnd() {
    SkipSpace();
    return at_ >= text_.size();
}

bool TSectionTextFile::ReadShort(int16_t& value) {
    if (mode_ != 1 || malformed_) return false;
    SkipSpace();
    const char* first = text_.data() + at_;
    const char* last = text_.data() + text_.size();
    if (first < last && *first == '+') ++first;
    int parsed = 0;
    const auto [end, ec] = std::from_chars(first, last, parsed);
    if (ec != std::errc() || parsed < INT16_MIN || parsed > INT16_MAX) {
        malformed_ = true;
        return false;
    }
    value = static_cast<int16_t>(parsed);
    at_ = static_cast<std::size_t>(end - text_.data());
    return true;
}

bool TSectionTextFile::ReadReal(double& value) {
    if (mode_ != 1 || malformed_) return false;
    std::size_t consumed = 0;
    if (!ParseRealLocaleFree(std::string_view(text_).substr(at_), value, &consumed)) {
        malformed_ = true;
        return false;
    }
    at_ += consumed;
    return true;
}

bool TSectionTextFile::ReadFloat(float& value) {
    double v = 0.0;
    if (!ReadReal(v)) return false;
    value = static_cast<float>(v);
    return true;
}

void TSectionTextFile::SkipLine() {
    while (at_ < text_.size() && !IsLineEnd(text_[at_])) ++at_;
    if (at_ < text_.size() && text_[at_] == '\r') ++at_;
    if (at_ < text_.size() && text_[at_] == '\n') ++at_;
}

void TSectionTextFile::ReadLine(std::string& line) {
    const std::size_t start = at_;
    while (at_ < text_.size() && !IsLineEnd(text_[at_])) ++at_;
    std::size_t b = start, e = at_;
    while (b < e && IsBlank(text_[b])) ++b;
    while (e > b && IsBlank(text_[e - 1])) --e;
    line = text_.substr(b, e - b);
    SkipLine();
}

void TSectionTextFile::Put(const std::string& s) {
    if (mode_ == 2 || mode_ == 3)
        text_ += s;
    else
        SetError(SectionFileError::WriteFault);
}

void TSectionTextFile::WriteShort(int value, bool newline) {
    Put(" " + std::to_string(static_cast<int16_t>(value)) + (newline ? "\n" : ""));
}

void TSectionTextFile::WriteReal(double value, bool newline) { Put(FormatRealLocaleFree(value, newline)); }

void TSectionTextFile::WriteLine(const std::string& line) { Put(line + "\n"); }

}  // namespace bw
