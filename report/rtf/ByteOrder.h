#pragma once
// Little-endian values of a picture's bytes, read where the caller has checked that the
// bytes are there.
#include <cstddef>
#include <cstdint>
#include <string>

namespace bw::byteorder {

inline uint32_t Le16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}
inline uint32_t Le32(const std::string& b, std::size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }
inline int32_t LeInt(const std::string& b, std::size_t at) { return static_cast<int32_t>(Le32(b, at)); }
inline int16_t LeShort(const std::string& b, std::size_t at) { return static_cast<int16_t>(Le16(b, at)); }

}  // namespace bw::byteorder
