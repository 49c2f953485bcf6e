#pragma once
// A long report as RTF, made where it is needed rather than kept as a file: `paragraphs`
// short paragraphs of one letter (or of `text`) in 12-point type (`halfPoints` sets
// another size), about six bytes each, every thousandth (from the first) its number
// instead, so that what was read can be told by where it stopped.
#include <string>

namespace bw::test {

inline std::string LongReportRtf(int paragraphs, int halfPoints = 24, const std::string& text = "a") {
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs" + std::to_string(halfPoints) + " ";
    rtf.reserve(rtf.size() + static_cast<std::size_t>(paragraphs) * 6 + 16);
    for (int i = 0; i < paragraphs; ++i) {
        rtf += i % 1000 == 0 ? std::to_string(i) : text;
        rtf += "\\par\n";
    }
    rtf += "}";
    return rtf;
}

}  // namespace bw::test
