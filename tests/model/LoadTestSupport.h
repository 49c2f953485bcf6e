#pragma once
// Byte builders and file helpers shared by the load tests.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/files/BinaryDataFile.h"

namespace bw::test {

using Bytes = std::vector<uint8_t>;

inline void PutLong(Bytes& b, int32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(uint32_t(v) >> shift));
}
inline void PutShort(Bytes& b, int16_t v) {
    b.push_back(static_cast<uint8_t>(uint16_t(v) >> 8));
    b.push_back(static_cast<uint8_t>(uint16_t(v) & 0xFF));
}
inline void PutFloat(Bytes& b, float v) { PutLong(b, std::bit_cast<int32_t>(v)); }
inline void PutText(Bytes& b, const std::string& text, int size) {
    b.push_back(static_cast<uint8_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    b.insert(b.end(), size - 1 - text.size(), 0);
}
inline void PutZeros(Bytes& b, int n) { b.insert(b.end(), n, 0); }

inline Bytes FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The bytes a writer puts into a fresh file.
inline Bytes Written(const std::string& path, const std::function<void(TBinaryDataFile&)>& write) {
    TBinaryDataFile file(path);
    EXPECT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
    write(file);
    EXPECT_EQ(file.Close(0), 0);
    return FileBytes(path);
}

// Opens a file holding exactly these bytes for reading.
inline void OpenWith(TBinaryDataFile& file, const std::string& path, const Bytes& bytes) {
    WriteBytes(path, bytes);
    TFileOpenRequest request = TFileOpenRequest::ForReading();
    request.showErrors = 0;
    file.SetPath(path);
    ASSERT_TRUE(file.Open(request));
}

}  // namespace bw::test
