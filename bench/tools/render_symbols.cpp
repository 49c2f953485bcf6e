// render_symbols: draws the program's whole symbol list, enlarged, into a PPM picture, for
// looking at the symbols as a user sees them.
//
//   render_symbols OUTPUT.ppm [SCALE]        then e.g.  convert OUTPUT.ppm symbols.png
//
// Symbols 1 to 24 fill the first two rows; from 25 on, each row holds the 17 numbers of
// one group (25 + 17g to 41 + 17g), so that a group's turns stand side by side. Each
// cell shows the symbol SCALE times enlarged (default 6) over its number, ink black on
// white; the hot spot's pixel is tinted red, or marked by a red dot on the edge when it
// lies one pixel beyond the picture. A number without a picture is a grey cell.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/SymbolList.h"
#include "views/ModelSymbols.h"

namespace {

using namespace bw;

struct TRgb {
    unsigned char r, g, b;
};

constexpr TRgb kInk{0, 0, 0}, kPaper{255, 255, 255}, kEmpty{200, 200, 200}, kBackground{235, 235, 235},
    kGridLine{225, 225, 225}, kHotInk{170, 0, 0}, kHotPaper{255, 160, 160}, kHotMark{230, 0, 0};

class TCanvas {
public:
    TCanvas(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height, kBackground) {}

    void Fill(int x, int y, int w, int h, TRgb colour) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (i >= 0 && j >= 0 && i < width_ && j < height_) pixels_[std::size_t(j) * width_ + i] = colour;
    }

    // Decimal digits 3 by 5 pixels, each pixel `size` wide.
    void Number(int x, int y, int value, int size) {
        static const char* kDigits[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                          "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                          "111101111101111", "111101111001111"};
        const std::string text = std::to_string(value);
        for (std::size_t k = 0; k < text.size(); ++k)
            for (int p = 0; p < 15; ++p)
                if (kDigits[text[k] - '0'][p] == '1')
                    Fill(x + (int(k) * 4 + p % 3) * size, y + (p / 3) * size, size, size, kInk);
    }

    bool Write(const std::string& path) const {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        std::fprintf(f, "P6\n%d %d\n255\n", width_, height_);
        const bool ok = std::fwrite(pixels_.data(), sizeof(TRgb), pixels_.size(), f) == pixels_.size();
        return std::fclose(f) == 0 && ok;
    }

private:
    int width_, height_;
    std::vector<TRgb> pixels_;
};

void DrawSymbol(TCanvas& canvas, const TSymbol* symbol, int x, int y, int scale) {
    if (!symbol || !symbol->HasBits()) {
        canvas.Fill(x, y, 16 * scale, 16 * scale, kEmpty);
        return;
    }
    const int n = symbol->Size();
    const TIntPoint hot = symbol->GetHotSpot();
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            const bool ink = symbol->IsInk(col, row);
            const bool isHot = col == hot.x && row == hot.y;
            const TRgb colour = isHot ? (ink ? kHotInk : kHotPaper) : (ink ? kInk : kPaper);
            canvas.Fill(x + col * scale, y + row * scale, scale, scale, kGridLine);
            canvas.Fill(x + col * scale + (scale > 3), y + row * scale + (scale > 3), scale - (scale > 3),
                        scale - (scale > 3), colour);
        }
    }
    if (hot.x == n || hot.y == n)
        canvas.Fill(x + hot.x * scale - scale / 4, y + hot.y * scale - scale / 4, scale / 2 + 1, scale / 2 + 1,
                    kHotMark);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: render_symbols OUTPUT.ppm [SCALE]\n");
        return 2;
    }
    const int scale = argc == 3 ? std::atoi(argv[2]) : 6;
    if (scale < 1 || scale > 40) {
        std::fprintf(stderr, "render_symbols: SCALE is 1 to 40\n");
        return 2;
    }
    TSymbolList list;
    if (!RegisterModelSymbols(list)) std::fprintf(stderr, "render_symbols: some symbols have no picture\n");

    constexpr int kColumns = 17, kFirstGroupNumber = 25;
    const int rows = 2 + (list.Count() - kFirstGroupNumber) / kColumns + 1;
    const int label = 5 * 2 + 6, cellWidth = 16 * scale + 8, cellHeight = 16 * scale + 8 + label;
    TCanvas canvas(kColumns * cellWidth + 8, rows * cellHeight + 8);
    auto place = [&](int m, int& row, int& column) {
        if (m < 11) row = 0, column = m - 1;
        else if (m < kFirstGroupNumber) row = 1, column = m - 11;
        else row = 2 + (m - kFirstGroupNumber) / kColumns, column = (m - kFirstGroupNumber) % kColumns;
    };
    for (int m = 1; m <= list.Count(); ++m) {
        int row = 0, column = 0;
        place(m, row, column);
        const int x = 8 + column * cellWidth, y = 8 + row * cellHeight;
        DrawSymbol(canvas, list.GetSymbol(m), x, y, scale);
        canvas.Number(x, y + 16 * scale + 4, m, 2);
    }
    if (!canvas.Write(argv[1])) {
        std::fprintf(stderr, "render_symbols: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
