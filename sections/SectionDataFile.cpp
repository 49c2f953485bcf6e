#include "sections/SectionDataFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/files/PlatformFile.h"
#include "core/files/Windows1252.h"

namespace bw {

int SectionFileErrorFromErrno(int error) {
    switch (error) {
    case 0: return 0;
    case ENOENT:
    case ENOTDIR: return SectionFileError::NotFound;
    case EACCES:
    case EPERM: return SectionFileError::AccessDenied;
    case EROFS: return SectionFileError::WriteProtected;
    case ENOSPC: return SectionFileError::DiskFull;
    default: return SectionFileError::WriteFault;
    }
}

bool TSectionDataFile::FileExists() const {
    std::error_code ec;
    return !path_.empty() && std::filesystem::is_regular_file(path_, ec);
}

bool TSectionDataFile::OpenForReading() {
    bytes_.clear();
    position_ = 0;
    error_ = 0;
    mode_ = 0;
    errno = 0;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        const int code = SectionFileErrorFromErrno(errno);
        SetError(code != 0 ? code : SectionFileError::NotFound);
        return false;
    }
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        SetError(SectionFileError::ReadFault);
        bytes_.clear();
        return false;
    }
    mode_ = 1;
    return true;
}

bool TSectionDataFile::OpenForWriting() {
    bytes_.clear();
    position_ = 0;
    error_ = 0;
    if (path_.empty()) {
        SetError(SectionFileError::NotFound);
        return false;
    }
    mode_ = 2;
    return true;
}

void TSectionDataFile::OpenBytes(std::string bytes) {
    bytes_ = std::move(bytes);
    position_ = 0;
    error_ = 0;
    mode_ = 1;
}

void TSectionDataFile::OpenMemoryForWriting() {
    bytes_.clear();
    position_ = 0;
    error_ = 0;
    mode_ = 3;
}

int TSectionDataFile::Close() {
    if (mode_ == 2 && error_ == 0) SetError(SectionFileErrorFromErrno(WriteFileAtomically(path_, bytes_)));
    if (mode_ == 1) bytes_.clear();
    mode_ = 0;
    position_ = 0;
    return error_;
}

bool TSectionDataFile::Take(void* out, uint32_t n) {
    if (error_ != 0) return false;
    if (mode_ != 1) {
        SetError(SectionFileError::ReadFault);
        return false;
    }
    if (!CanRead(n)) {
        SetError(SectionFileError::EndOfFile);
        position_ = bytes_.size();
        return false;
    }
    std::memcpy(out, bytes_.data() + position_, n);
    position_ += n;
    return true;
}

int TSectionDataFile::Put(const void* in, uint32_t n) {
    if (error_ != 0) return error_;
    if (mode_ != 2 && mode_ != 3) {
        SetError(SectionFileError::WriteFault);
        return error_;
    }
    bytes_.append(static_cast<const char*>(in), n);
    position_ += n;
    return 0;
}

int TSectionDataFile::ReadShort(int16_t& value) {
    uint8_t b[2];
    if (Take(b, 2)) value = static_cast<int16_t>((b[0] << 8) | b[1]);
    return error_;
}

int TSectionDataFile::ReadLong(int32_t& value) {
    uint8_t b[4];
    if (Take(b, 4))
        value = static_cast<int32_t>((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) |
                                     (uint32_t(b[2]) << 8) | uint32_t(b[3]));
    return error_;
}

int TSectionDataFile::ReadFloat(float& value) {
    int32_t bits = 0;
    if (ReadLong(bits) == 0) std::memcpy(&value, &bits, 4);
    return error_;
}

int TSectionDataFile::ReadByte(uint8_t& value) {
    Take(&value, 1);
    return error_;
}

int TSectionDataFile::Skip(uint32_t n) {
    if (error_ != 0) return error_;
    if (!CanRead(n)) {
        SetError(SectionFileError::EndOfFile);
        position_ = bytes_.size();
        return error_;
    }
    position_ += n;
    return 0;
}

int TSectionDataFile::ReadText(std::string& text, int size) {
    std::string field(static_cast<std::size_t>(size), '\0');
    if (!Take(field.data(), static_cast<uint32_t>(size))) return error_;
    std::size_t length = std::min<std::size_t>(static_cast<uint8_t>(field[0]), size - 1);
    const std::size_t zero = field.find('\0', 1);
    if (zero != std::string::npos) length = std::min(length, zero - 1);
    text = FromWindows1252(std::string_view(field).substr(1, length));
    return 0;
}

int TSectionDataFile::WriteShort(int16_t value) {
    const uint16_t v = static_cast<uint16_t>(value);
    const uint8_t b[2] = {uint8_t(v >> 8), uint8_t(v)};
    return Put(b, 2);
}

int TSectionDataFile::WriteLong(int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    return Put(b, 4);
}

int TSectionDataFile::WriteFloat(double value) {
    const float f = static_cast<float>(value);
    int32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    return WriteLong(bits);
}

int TSectionDataFile::WriteByte(uint8_t value) { return Put(&value, 1); }

int TSectionDataFile::WriteZeros(uint32_t n) {
    const std::string zeros(n, '\0');
    return Put(zeros.data(), n);
}

int TSectionDataFile::WriteText(const std::string& text, int size) {
    std::string bytes = ToWindows1252(text);
    if (bytes.size() > static_cast<std::size_t>(size - 1)) bytes.resize(size - 1);
    std::string field(static_cast<std::size_t>(size), '\0');
    field[0] = static_cast<char>(bytes.size());
    std::memcpy(field.data() + 1, bytes.data(), bytes.size());
    return Put(field.data(), static_cast<uint32_t>(size));
}

}  // namespace bw
