// Compiles the symbol picture files into a C++ source of constant tables and a header
// naming the picture sets and the strip bitmaps.
// Usage: bw_symcomp <output.cpp> <output.h> <input.txt>...
//
// A file holds any number of blocks:
//   [hex RollerSupport 12]          pictures that become hexadecimal texts
//   [strip PinnedSupports 502 12]   pictures that become the cells of bitmap 502
// and each picture of a block is a line of hot spots followed by SIZE rows of SIZE
// characters, '#' ink and '.' paper:
//   hot 6,1
//   ......#.....
// A picture of a hexadecimal set gives one entry per hot spot (the same picture placed
// by different points); a strip cell has exactly one. '#' starts a comment line
// outside a picture.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CompilerSupport.h"

namespace {

using namespace bw::rescomp;

struct Picture {
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> hot;
};

struct Block {
    bool strip = false;
    std::string name;
    int number = 0;  // strips only
    int size = 0;
    std::vector<Picture> pictures;
    std::string where;
};

int RowBytes(int size) { return (size + 15) / 16 * 2; }

struct Compiler : Diagnostics {
    std::vector<Block> blocks;
    NameTable setNames{"picture set"};
    NameTable bitmapNames{"bitmap"};

    // The index the next hexadecimal set gets in kHexSymbolSets.
    int HexSetCount() const {
        int n = 0;
        for (const Block& b : blocks) n += b.strip ? 0 : 1;
        return n;
    }

    static std::vector<std::string> Words(const std::string& s) {
        std::istringstream in(s);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        return words;
    }

    static bool ParseHotSpot(const std::string& s, int size, std::pair<int, int>& hot) {
        const size_t comma = s.find(',');
        return comma != std::string::npos && ParseInt(s.substr(0, comma), hot.first, 2) &&
               ParseInt(s.substr(comma + 1), hot.second, 2) && hot.first <= size && hot.second <= size;
    }

    void Header(const std::string& line, const std::string& where) {
        const std::vector<std::string> w = Words(line.substr(1, line.size() - 2));
        Block block;
        block.where = where;
        block.strip = !w.empty() && w[0] == "strip";
        const size_t expected = block.strip ? 4 : 3;
        if (w.size() != expected || (w[0] != "hex" && w[0] != "strip") ||
            !ParseInt(w.back(), block.size, 2) ||
            (block.strip && (!ParseInt(w[2], block.number, 5) || block.number < 1 || block.number > 65535)))
            return Fail(where, "expected '[hex NAME SIZE]' or '[strip NAME NUMBER SIZE]'");
        if (block.size != 12 && block.size != 16 && block.size != 32)
            return Fail(where, "a symbol is 12, 16 or 32 pixels");
        block.name = w[1];
        const int errorsBefore = errors;
        if (block.strip) bitmapNames.Put(*this, block.name, block.number, where);
        else setNames.Put(*this, block.name, HexSetCount(), where);
        for (const Block& other : blocks)
            if (other.strip == block.strip && (other.name == block.name || (block.strip && other.number == block.number)))
                Fail(where, "given before at " + other.where);
        if (errors == errorsBefore) blocks.push_back(block);
    }

    void ReadFile(const std::string& path) {
        Block* block = nullptr;
        Picture* picture = nullptr;  // while its rows are read
        std::string pictureWhere;
        auto rowsEnded = [&] {
            if (picture && picture->rows.size() != static_cast<size_t>(block->size))
                Fail(pictureWhere, "picture has " + std::to_string(picture->rows.size()) + " rows");
            picture = nullptr;
        };
        ReadLines(*this, path, [&](std::string& raw, const std::string& where) {
            const std::string line = Trim(raw);
            if (picture && picture->rows.size() < static_cast<size_t>(block->size)) {
                if (line.size() != static_cast<size_t>(block->size) ||
                    line.find_first_not_of("#.") != std::string::npos)
                    return Fail(where, "expected a row of " + std::to_string(block->size) + " '#' or '.'");
                picture->rows.push_back(line);
                return;
            }
            rowsEnded();
            if (line.empty() || line[0] == '#') return;
            if (line[0] == '[' && line.back() == ']') {
                const size_t before = blocks.size();
                Header(line, where);
                block = blocks.size() > before ? &blocks.back() : nullptr;
                return;
            }
            const std::vector<std::string> w = Words(line);
            if (w[0] != "hot" || w.size() < 2) return Fail(where, "expected 'hot X,Y ...'");
            if (!block) return Fail(where, "picture outside a block");
            Picture next;
            for (size_t i = 1; i < w.size(); ++i) {
                std::pair<int, int> hot;
                if (!ParseHotSpot(w[i], block->size, hot))
                    return Fail(where, "bad hot spot '" + w[i] + "' (0 to " + std::to_string(block->size) + ")");
                next.hot.push_back(hot);
            }
            if (block->strip && next.hot.size() != 1) return Fail(where, "a strip cell has one hot spot");
            block->pictures.push_back(next);
            picture = &block->pictures.back();
            pictureWhere = where;
        });
        rowsEnded();
        for (const Block& b : blocks)
            if (b.pictures.empty()) Fail(b.where, "block without pictures");
    }

    // Hexadecimal digits of a picture, a 1 bit being ink.
    static std::string Hex(const Picture& p, int size) {
        static const char kDigits[] = "0123456789ABCDEF";
        std::string out;
        for (const std::string& row : p.rows) {
            for (int byte = 0; byte < RowBytes(size); ++byte) {
                int value = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const int x = byte * 8 + bit;
                    if (x < size && row[x] == '#') value |= 0x80 >> bit;
                }
                out += kDigits[value >> 4];
                out += kDigits[value & 15];
            }
        }
        return out;
    }

    // The strip's rows, a 0 bit being ink; padding is paper.
    static std::vector<int> StripBits(const Block& b) {
        const int width = b.size * static_cast<int>(b.pictures.size());
        const int rowBytes = RowBytes(width);
        std::vector<int> bytes(static_cast<size_t>(rowBytes * b.size), 0xFF);
        for (int y = 0; y < b.size; ++y)
            for (int x = 0; x < width; ++x)
                if (b.pictures[x / b.size].rows[y][x % b.size] == '#')
                    bytes[y * rowBytes + x / 8] &= ~(0x80 >> (x % 8));
        return bytes;
    }

    std::string Generate() const {
        std::ostringstream out;
        out << "// Generated by bw_symcomp from resources/symbols. Do not edit.\n"
            << "#include \"resources/symbols/SymbolData.h\"\n\nnamespace bw::res {\nnamespace {\n";
        for (const Block& b : blocks) {
            if (b.strip) {
                out << "const uint8_t kBits" << b.name << "[] = {";
                const std::vector<int> bytes = StripBits(b);
                for (size_t i = 0; i < bytes.size(); ++i)
                    out << (i % 16 == 0 ? "\n    " : " ") << bytes[i] << ",";
                out << "\n};\nconst SymbolHotSpot kHot" << b.name << "[] = {\n";
                for (const Picture& p : b.pictures) out << "    {" << p.hot[0].first << ", " << p.hot[0].second << "},\n";
                out << "};\n";
            } else {
                out << "const HexSymbolData k" << b.name << "[] = {\n";
                for (const Picture& p : b.pictures) {
                    const std::string hex = Literal(Hex(p, b.size));
                    for (const auto& [x, y] : p.hot) out << "    {" << hex << ", {" << x << ", " << y << "}},\n";
                }
                out << "};\n";
            }
        }
        out << "}  // namespace\n\nconst HexSymbolSet kHexSymbolSets[] = {\n";
        int sets = 0;
        for (const Block& b : blocks) {
            if (b.strip) continue;
            size_t entries = 0;
            for (const Picture& p : b.pictures) entries += p.hot.size();
            out << "    {" << Literal(b.name) << ", " << b.size << ", " << entries << ", k" << b.name << "},\n";
            ++sets;
        }
        if (sets == 0) out << "    {\"\", 0, 0, nullptr},\n";
        out << "};\nconst int kHexSymbolSetCount = " << sets << ";\n\nconst StripBitmapData kStripBitmaps[] = {\n";
        std::map<int, const Block*> strips;
        for (const Block& b : blocks)
            if (b.strip) strips[b.number] = &b;
        for (const auto& [number, b] : strips)
            out << "    {" << number << ", " << Literal(b->name) << ", " << b->size << ", " << b->pictures.size() << ", "
                << RowBytes(b->size * static_cast<int>(b->pictures.size())) << ", kBits" << b->name << ", kHot"
                << b->name << "},\n";
        if (strips.empty()) out << "    {0, \"\", 0, 0, 0, nullptr, nullptr},\n";
        out << "};\nconst int kStripBitmapCount = " << strips.size() << ";\n\n}  // namespace bw::res\n";
        return out.str();
    }

    std::string GenerateHeader() const {
        return "// Generated by bw_symcomp from resources/symbols. Do not edit.\n"
               "// The hexadecimal picture sets by name (their index in kHexSymbolSets) and the\n"
               "// strip bitmaps by name (their resource number).\n"
               "#pragma once\n\nnamespace bw::sym {\n\n" +
               setNames.Declarations("") + "\n}  // namespace bw::sym\n\nnamespace bw::bmp {\n\n" +
               bitmapNames.Declarations("") + "\n}  // namespace bw::bmp\n";
    }
};

}  // namespace

int main(int argc, char** argv) {
    return RunCompiler<Compiler>(argc, argv, "usage: bw_symcomp <output.cpp> <output.h> <input.txt>...");
}
