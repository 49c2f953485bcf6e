#pragma once
// Small whole metafiles built record by record, for the tests that keep and draw
// metafile pictures.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace bw {

namespace test_metafiles {
inline void Put(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace test_metafiles

// A Windows metafile as held in memory: its header, the records added, the last record.
class TWindowsMetafileBuilder {
public:
    explicit TWindowsMetafileBuilder(uint16_t objects = 0) : objects_(objects) {}
    // A record of 16-bit parameters (negative ones as their two's complement).
    TWindowsMetafileBuilder& Record(uint16_t function, std::initializer_list<int> words) {
        std::string params;
        for (int w : words) test_metafiles::Put(params, static_cast<uint32_t>(w), 2);
        return Bytes(function, params);
    }
    // A record of the parameter bytes given, padded to whole words.
    TWindowsMetafileBuilder& Bytes(uint16_t function, std::string params) {
        if (params.size() % 2) params.push_back('\0');
        const uint32_t words = 3 + static_cast<uint32_t>(params.size() / 2);
        test_metafiles::Put(records_, words, 4);
        test_metafiles::Put(records_, function, 2);
        records_ += params;
        longest_ = std::max(longest_, words);
        return *this;
    }
    std::string Bytes() const {
        using test_metafiles::Put;
        std::string wmf;
        for (uint32_t v : {1u, 9u, 0x300u}) Put(wmf, v, 2);
        Put(wmf, static_cast<uint32_t>(18 + records_.size() + 6) / 2, 4);
        Put(wmf, objects_, 2);
        Put(wmf, std::max(longest_, 3u), 4);
        Put(wmf, 0, 2);
        wmf += records_;
        Put(wmf, 3, 4);  // end of file
        Put(wmf, 0, 2);
        return wmf;
    }

private:
    uint16_t objects_;
    std::string records_;
    uint32_t longest_ = 0;
};

// An enhanced metafile: its header (bounds in device pixels, frame in hundredths of a
// millimetre, the reference device 1024 x 768 pixels on 320 x 240 mm), the records
// added, the end-of-file record.
class TEnhancedMetafileBuilder {
public:
    TEnhancedMetafileBuilder(std::initializer_list<int> bounds, std::initializer_list<int> frame, uint16_t handles = 1)
        : bounds_(bounds), frame_(frame), handles_(handles) {}
    // A record of 32-bit values (negative ones as their two's complement).
    TEnhancedMetafileBuilder& Record(uint32_t type, std::initializer_list<int64_t> values) {
        std::string body;
        for (int64_t v : values) test_metafiles::Put(body, static_cast<uint32_t>(v), 4);
        return Bytes(type, body);
    }
    TEnhancedMetafileBuilder& Bytes(uint32_t type, std::string body) {
        while (body.size() % 4) body.push_back('\0');
        test_metafiles::Put(records_, type, 4);
        test_metafiles::Put(records_, static_cast<uint32_t>(8 + body.size()), 4);
        records_ += body;
        ++count_;
        return *this;
    }
    std::string Bytes() const {
        using test_metafiles::Put;
        std::string emf;
        Put(emf, 1, 4);  // the header record
        Put(emf, 88, 4);
        for (int v : bounds_) Put(emf, static_cast<uint32_t>(v), 4);
        for (int v : frame_) Put(emf, static_cast<uint32_t>(v), 4);
        emf += " EMF";
        Put(emf, 0x10000, 4);
        Put(emf, static_cast<uint32_t>(88 + records_.size() + 20), 4);  // the whole metafile's length
        Put(emf, count_ + 2, 4);
        Put(emf, handles_, 2);
        Put(emf, 0, 2);
        for (uint32_t v : {0u, 0u, 0u, 1024u, 768u, 320u, 240u}) Put(emf, v, 4);
        emf += records_;
        for (uint32_t v : {14u, 20u, 0u, 16u, 20u}) Put(emf, v, 4);  // end of file
        return emf;
    }

private:
    std::vector<int> bounds_, frame_;
    uint16_t handles_;
    std::string records_;
    uint32_t count_ = 0;
};

// An enhanced metafile whose frame is 1 inch by half an inch (2540 x 1270 hundredths of
// a millimetre), with nothing drawn.
inline std::string EnhancedMetafile() {
    return TEnhancedMetafileBuilder({0, 0, 99, 49}, {0, 0, 2539, 1269}).Bytes();
}

// The same frame (81 x 41 pixels of the reference device) with its right half red.
inline std::string RedEnhancedMetafile() {
    return TEnhancedMetafileBuilder({0, 0, 81, 40}, {0, 0, 2539, 1269}, 2)
        .Record(39, {1, 0, 0x0000FF, 0})  // a solid red brush
        .Record(37, {1})
        .Record(37, {0x80000008})  // the stock null pen
        .Record(43, {41, 0, 82, 41})
        .Bytes();
}

// A Windows metafile as held in memory: its header of 9 words and the last record.
inline std::string WindowsMetafile() { return TWindowsMetafileBuilder().Bytes(); }

// A Windows metafile of a red rectangle filling a window 100 by 50 units (no outline).
inline std::string RedWindowsMetafile() {
    return TWindowsMetafileBuilder(2)
        .Record(0x0103, {8})                  // the anisotropic mapping mode
        .Record(0x020B, {0, 0})               // window origin
        .Record(0x020C, {50, 100})            // window extent, y then x
        .Record(0x02FA, {5, 0, 0, 0, 0})      // a null pen
        .Record(0x012D, {0})
        .Record(0x02FC, {0, 0x00FF, 0, 0})    // a solid red brush
        .Record(0x012D, {1})
        .Record(0x041B, {50, 100, 0, 0})      // the rectangle: bottom, right, top, left
        .Bytes();
}

// The same metafile as a placeable file, its box 1440 x 720 units of 1440 an inch.
inline std::string PlaceableMetafile() {
    using test_metafiles::Put;
    std::string header;
    Put(header, 0x9AC6CDD7u, 4);
    for (uint32_t v : {0u, 0u, 0u, 1440u, 720u, 1440u}) Put(header, v, 2);
    Put(header, 0, 4);
    uint32_t sum = 0;
    for (std::size_t i = 0; i < 20; i += 2)
        sum ^= static_cast<unsigned char>(header[i]) | static_cast<unsigned char>(header[i + 1]) << 8;
    Put(header, sum, 2);
    return header + WindowsMetafile();
}

// Bytes as the hexadecimal digits of an RTF picture.
inline std::string HexOf(const std::string& bytes) {
    std::string hex;
    for (unsigned char c : bytes) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
    return hex;
}

}  // namespace bw
