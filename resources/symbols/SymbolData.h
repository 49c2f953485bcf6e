#pragma once
// The compiled-in symbol pictures (generated from symbols/*.txt): sets of pictures
// given as hexadecimal texts, and monochrome strip bitmaps of square cells.
#include <cstdint>

namespace bw::res {

struct SymbolHotSpot {
    int16_t x;
    int16_t y;
};

// One picture as the symbol list takes it: rows top first, 4 digits per 16 pixels,
// a 1 bit being ink, with the hot spot the picture is placed by.
struct HexSymbolData {
    const char* hex;
    SymbolHotSpot hot;
};

struct HexSymbolSet {
    const char* name;
    int size;  // pixels of a side: 12, 16 or 32
    int count;
    const HexSymbolData* pictures;
};

// A monochrome bitmap `size` pixels high of `cellCount` square cells side by side:
// rows top first, each padded to whole 16-bit words, leftmost pixel in the highest bit,
// a 0 bit being ink. Each cell has the hot spot it is registered with.
struct StripBitmapData {
    int number;  // the bitmap's resource number
    const char* name;
    int size;
    int cellCount;
    int rowBytes;
    const uint8_t* bits;  // rowBytes x size bytes
    const SymbolHotSpot* hotSpots;
};

// Hexadecimal sets in the order of their ids (resources/symbols/SymbolIds.h: sym::Name);
// strips sorted by number (bmp::Name).
extern const HexSymbolSet kHexSymbolSets[];
extern const int kHexSymbolSetCount;
extern const StripBitmapData kStripBitmaps[];
extern const int kStripBitmapCount;

}  // namespace bw::res
