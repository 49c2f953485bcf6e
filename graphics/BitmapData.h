#pragma once
// A device bitmap as data: its description and its bits as the device gives them
// (rows top first, each padded to whole 16-bit words).
#include <cstdint>
#include <vector>

namespace bw {

struct TBitmapData {
    int width = 0;
    int height = 0;
    int planes = 1;
    int bitsPerPixel = 1;
    int rowBytes = 0;
    std::vector<uint8_t> bits;
};

}  // namespace bw
