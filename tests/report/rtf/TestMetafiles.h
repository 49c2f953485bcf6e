#pragma once
// The smallest whole metafiles, for the tests that keep metafile pictures: a header and
// the end-of-file record.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace bw {

namespace test_metafiles {
inline void Put(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace test_metafiles

// An enhanced metafile whose frame is 1 inch by half an inch (2540 x 1270 hundredths of
// a millimetre).
inline std::string EnhancedMetafile() {
    using test_metafiles::Put;
    std::string emf;
    Put(emf, 1, 4);    // the header record
    Put(emf, 88, 4);
    for (uint32_t v : {0u, 0u, 99u, 49u}) Put(emf, v, 4);      // bounds, in device pixels
    for (uint32_t v : {0u, 0u, 2539u, 1269u}) Put(emf, v, 4);  // frame, edges inside it
    emf += " EMF";
    Put(emf, 0x10000, 4);
    Put(emf, 108, 4);  // the whole metafile's length
    Put(emf, 2, 4);    // records
    Put(emf, 1, 2);    // handles
    Put(emf, 0, 2);
    for (uint32_t v : {0u, 0u, 0u, 1024u, 768u, 320u, 240u}) Put(emf, v, 4);
    for (uint32_t v : {14u, 20u, 0u, 16u, 20u}) Put(emf, v, 4);  // end of file
    return emf;
}

// A Windows metafile as held in memory: its header of 9 words and the last record.
inline std::string WindowsMetafile() {
    using test_metafiles::Put;
    std::string wmf;
    for (uint32_t v : {1u, 9u, 0x300u}) Put(wmf, v, 2);
    Put(wmf, 12, 4);  // words
    Put(wmf, 0, 2);
    Put(wmf, 3, 4);
    Put(wmf, 0, 2);
    Put(wmf, 3, 4);  // end of file
    Put(wmf, 0, 2);
    return wmf;
}

// A Windows metafile of a red rectangle filling a window 100 by 50 units (no outline).
inline std::string RedWindowsMetafile() {
    using test_metafiles::Put;
    std::string records;
    const auto record = [&records](uint32_t function, std::initializer_list<uint32_t> words) {
        Put(records, 3 + static_cast<uint32_t>(words.size()), 4);
        Put(records, function, 2);
        for (uint32_t w : words) Put(records, w, 2);
    };
    record(0x0103, {8});                   // the anisotropic mapping mode
    record(0x020B, {0, 0});                // window origin
    record(0x020C, {50, 100});             // window extent, y then x
    record(0x02FA, {5, 0, 0, 0, 0});       // a null pen
    record(0x012D, {0});
    record(0x02FC, {0, 0x00FF, 0, 0});     // a solid red brush
    record(0x012D, {1});
    record(0x041B, {50, 100, 0, 0});       // the rectangle: bottom, right, top, left
    record(0x0000, {});
    std::string wmf;
    for (uint32_t v : {1u, 9u, 0x300u}) Put(wmf, v, 2);
    Put(wmf, static_cast<uint32_t>(18 + records.size()) / 2, 4);
    Put(wmf, 2, 2);  // objects
    Put(wmf, 5, 4);  // the longest record, in words
    Put(wmf, 0, 2);
    return wmf + records;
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
