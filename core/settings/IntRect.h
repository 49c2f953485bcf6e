#pragma once
#include <cstdint>

namespace bw {

// A screen rectangle in the order left, top, right, bottom (y grows downwards).
struct TIntRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    friend bool operator==(const TIntRect&, const TIntRect&) = default;
};

}  // namespace bw
