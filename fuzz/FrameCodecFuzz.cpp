// Every input after its first three bytes is unpacked as a frame: the first byte picks the
// bits per pixel, the next two the room. Nothing may be written past the room.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "exchange/animation/FrameCodec.h"

using namespace bw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int bits = (data[0] % 4 + 1) * 8;
    const std::size_t room = (std::size_t(data[1]) << 8) | data[2];
    const std::vector<uint8_t> stream(data + 3, data + size);
    std::vector<uint8_t> frame(room);
    TFrameCodec codec(static_cast<int>(room), bits, stream, frame);
    const int result = codec.Decompress();
    if (codec.OutputCount() > room || frame.size() != room || (result != 0 && result != 1)) std::abort();
    return 0;
}
