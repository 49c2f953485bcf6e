#pragma once
// PNG images for the tests that embed pictures in RTF documents.
#include <cstdint>
#include <string>

namespace bw {

// A PNG image's first bytes: the signature and the header chunk with the size.
inline std::string PngOfSize(int w, int h) {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {static_cast<uint32_t>(w), static_cast<uint32_t>(h)})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((v >> shift) & 0xFF));
    return png + std::string("\x08\x02\0\0\0\0\0\0\0", 9);
}

// An 8 x 4 red PNG image, as the drawing layer renders a picture.
inline std::string RedPng() {
    const char* hex =
        "89504e470d0a1a0a0000000d49484452000000080000000408020000003cafe9a70000001249444154789c63f8cfc080156117254b"
        "02005a5e1fe11e4284280000000049454e44ae426082";
    std::string png;
    for (const char* p = hex; p[0] && p[1]; p += 2) png.push_back(static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16)));
    return png;
}

}  // namespace bw
