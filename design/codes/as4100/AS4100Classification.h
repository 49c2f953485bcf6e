#pragma once
// Plate element slenderness and the section class of clause 5.2, and the yield slenderness
// limit of clause 6.2.4.
#include <string>

namespace bw {

class TAS4100Log;
struct TAS4100Section;

namespace PlateStress {
constexpr int Gradient = 0;  // compression and tension across the element
constexpr int Uniform = 1;
}  // namespace PlateStress

namespace PlateEdges {
constexpr int One = 1;
constexpr int Both = 2;
}  // namespace PlateEdges

namespace SectionClass {
constexpr int Compact = 1;
constexpr int NonCompact = 2;
constexpr int Slender = 3;
}  // namespace SectionClass

// 1e10: the element has no such limit.
constexpr double kNoSlendernessLimit = 1e10;

struct TPlateLimits {
    double ep = 0;  // plasticity limit
    double ey = 0;  // yield limit
    double ed = kNoSlendernessLimit;  // deformation limit
};

// Table 5.2 for an element (a tube when shape is 8), with its row.
TPlateLimits AS4100PlateLimits(const TAS4100Log& log, int shape, int stress, int edges, int category);
// NZS3404's table: Table 5.2 but for a web in bending (both edges supported, compression
// and tension), whose yield limit is 130.
TPlateLimits NZS3404PlateLimits(const TAS4100Log& log, int shape, int stress, int edges, int category);

// The limits of the plate elements that the section class is decided by: Table 5.2 here; a
// derived code gives its own.
class TPlateClassifier {
public:
    virtual ~TPlateClassifier() = default;
    virtual TPlateLimits ClassifyPlateElement(const TAS4100Log& log, int shape, int stress, int edges,
                                              int category) const {
        return AS4100PlateLimits(log, shape, stress, edges, category);
    }
};
// Clause 6.2.4's yield limit, with its row.
double PlateSlendernessLimits(const TAS4100Log& log, int shape, int edges, int category);

// The section's governing element and class for bending about an axis.
struct TSectionSlenderness {
    double ratio = 0;  // the largest lambda-e / lambda-ey
    double ls = 0, lsp = 0, lsy = 0;
    double led = kNoSlendernessLimit;  // a tube's deformation limit
    int stress = PlateStress::Gradient;
    int sectionClass = SectionClass::Compact;
};

// Axis 0 major, 1 minor. `otherSide`: the second pass of a section not symmetric about the
// axis, with the top (major) or the left side (minor) in tension.
TSectionSlenderness FindSlenderness(const TPlateClassifier& checker, const TAS4100Log& log,
                                    const TAS4100Section& section, int axis, bool otherSide);

// The category names the tables know; anything else reads as the most restrictive, 5.
int TableCategory(int category);
std::string CategoryName(int category);

}  // namespace bw
