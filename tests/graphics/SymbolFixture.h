#pragma once
// Pictures for the symbol tests: strip bitmaps drawn as rows of '#' (ink) and '.' (paper),
// and the rows of a symbol read back the same way.
#include <string>
#include <vector>

#include "graphics/BitmapData.h"
#include "graphics/Symbol.h"

namespace bw::test {

// A monochrome bitmap as the device gives it: rows padded to 16-bit words, 0 bits ink.
inline TBitmapData MonoBitmap(const std::vector<std::string>& rows) {
    TBitmapData bitmap;
    bitmap.height = static_cast<int>(rows.size());
    bitmap.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    bitmap.rowBytes = (bitmap.width + 15) / 16 * 2;
    bitmap.bits.assign(static_cast<std::size_t>(bitmap.rowBytes) * bitmap.height, 0xFF);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (rows[y][x] == '#') bitmap.bits[y * bitmap.rowBytes + x / 8] &= static_cast<uint8_t>(~(0x80 >> (x % 8)));
    return bitmap;
}

// A strip of `cells` square cells of side n, cell k holding a vertical bar in column k
// and a dot in row k of the last column.
inline std::vector<std::string> BarStrip(int n, int cells) {
    std::vector<std::string> rows(n, std::string(n * cells, '.'));
    for (int k = 0; k < cells; ++k) {
        for (int y = 0; y < n; ++y) rows[y][k * n + k] = '#';
        rows[k][k * n + n - 1] = '#';
    }
    return rows;
}

inline std::vector<std::string> Rows(const TSymbol& symbol) {
    std::vector<std::string> rows(symbol.Size(), std::string(symbol.Size(), '.'));
    for (int y = 0; y < symbol.Size(); ++y)
        for (int x = 0; x < symbol.Size(); ++x)
            if (symbol.IsInk(x, y)) rows[y][x] = '#';
    return rows;
}

}  // namespace bw::test
