/*
 * Appends integers, floats and padded text to a byte vector, high byte first, and moves whole
 * files to and from such vectors. A test can so build an expected body by hand and compare it with
 * the bytes a writer produced. Floats and longs share one path, so they share one byte order.
 */
#pragma once
// Big-endian byte builders and whole-file helpers shared by the file tests.
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
// A length-prefixed text padded with zeros to `size` bytes.
inline void PutText(Bytes& b, const std::string& text, int size) {
    b.push_back(static_cast<uint8_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    // The text may take at most size - 1 bytes; "Ridge" in 16 gives a length byte, 5 letters and
    // 10 zeros.
    b.insert(b.end(), size - 1 - text.size(), 0);
}

inline Bytes FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace bw::test
