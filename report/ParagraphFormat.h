#pragma once
// The paragraph format of a selection as the report editor's dialogs edit it: indents in
// twips, the alignment and the tab stops, each valid only where its mask bit says that
// every paragraph of the selection shares it.
#include <vector>

namespace bw {

namespace paramask {
constexpr unsigned kStartIndent = 0x1;
constexpr unsigned kRightIndent = 0x2;
constexpr unsigned kOffset = 0x4;
constexpr unsigned kAlignment = 0x8;
constexpr unsigned kTabStops = 0x10;
}  // namespace paramask

namespace paraalign {
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kCentre = 3;
}  // namespace paraalign

// The first line starts at startIndent; the other lines at startIndent + offset.
struct TParaFormat {
    unsigned mask = 0;
    int startIndent = 0;
    int rightIndent = 0;
    int offset = 0;
    int alignment = paraalign::kLeft;
    std::vector<int> tabs;  // ascending positions in twips

    bool Has(unsigned bit) const { return (mask & bit) != 0; }
};

}  // namespace bw
