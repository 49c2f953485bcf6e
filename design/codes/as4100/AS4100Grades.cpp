#include "design/codes/as4100/AS4100Grades.h"

#include <array>
#include <span>

#include "core/strings/StringLists.h"
#include "design/DesignHelpers.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// One thickness band: up to and including `upTo` mm (0 = any thickness).
struct TBand {
    double upTo;
    double fy;
};

struct TGrade {
    int code;
    TTextId name;
    double fy;  // nominal, MPa: what thickness 0 gives
    double fu;
    std::span<const TBand> bands;
};

// AS/NZS 3679.1 hot-rolled bars and sections (AS 4100 Table 2.1).
constexpr std::array<TBand, 3> kSection250{{{11, 260}, {40, 250}, {0, 230}}};
constexpr std::array<TBand, 3> kSection300{{{11, 320}, {17, 300}, {0, 280}}};
constexpr std::array<TBand, 3> kSection350{{{11, 360}, {40, 340}, {0, 330}}};
constexpr std::array<TBand, 3> kSection400{{{11, 400}, {40, 380}, {0, 360}}};
// AS/NZS 3678 hot-rolled plate (AS 4100 Table 2.1).
constexpr std::array<TBand, 1> kPlate200{{{0, 200}}};
constexpr std::array<TBand, 5> kPlate250{{{8, 280}, {12, 260}, {50, 250}, {80, 240}, {0, 230}}};
constexpr std::array<TBand, 6> kPlate300{{{8, 320}, {12, 310}, {20, 300}, {50, 280}, {80, 270}, {0, 260}}};
constexpr std::array<TBand, 4> kPlate350{{{12, 360}, {20, 350}, {80, 340}, {0, 330}}};
constexpr std::array<TBand, 3> kPlate400{{{12, 400}, {20, 380}, {0, 360}}};
// AS 1163 hollow sections and AS 1594 hot-rolled strip: one yield stress for every
// thickness the standards cover.
constexpr std::span<const TBand> kAnyThickness{};

namespace name = texts::AS4100GradeNames;

// The tables of the standards, in grade-code order. C250 takes the 320 MPa tensile strength
// of AS/NZS 1163: a higher value would overstate its fracture capacity in tension.
constexpr std::array<TGrade, 22> kGrades{{
    {101, name::Section250, 250, 410, kSection250},
    {102, name::Section300, 300, 440, kSection300},
    {103, name::Section350, 350, 480, kSection350},
    {104, name::Section400, 400, 520, kSection400},
    {105, name::Section300Plus, 300, 440, kSection300},
    {201, name::Plate200, 200, 300, kPlate200},
    {202, name::Plate250, 250, 410, kPlate250},
    {203, name::Plate300, 300, 430, kPlate300},
    {204, name::Plate350, 350, 450, kPlate350},
    {205, name::Plate400, 400, 480, kPlate400},
    {301, name::C200, 200, 320, kAnyThickness},
    {302, name::H200, 200, 320, kAnyThickness},
    {303, name::C250, 250, 320, kAnyThickness},
    {304, name::H250, 250, 350, kAnyThickness},
    {305, name::C350, 350, 430, kAnyThickness},
    {306, name::H350, 350, 450, kAnyThickness},
    {401, name::Hd200, 200, 300, kAnyThickness},
    {402, name::Hd250, 250, 350, kAnyThickness},
    {403, name::Hd300, 300, 400, kAnyThickness},
    {404, name::XF300, 300, 440, kAnyThickness},
    {405, name::HW350, 340, 450, kAnyThickness},
    {406, name::Hd350, 350, 430, kAnyThickness},
}};

const TGrade* FindGrade(int code) {
    for (const TGrade& g : kGrades)
        if (g.code == code) return &g;
    return nullptr;
}

constexpr double kDefaultFy = 250, kDefaultFu = 410;

}  // namespace

int AS4100GradeCount(int standard) {
    int n = 0;
    for (const TGrade& g : kGrades)
        if (g.code / 100 == standard) ++n;
    return n;
}

std::string AS4100StandardName(int code) {
    const int standard = code / 100;
    if (standard < 1 || standard > kAS4100StandardCount) return {};
    return GetStrMenuText(lists::AS4100Standards, standard);
}

std::string AS4100GradeName(int code) {
    const TGrade* g = FindGrade(code);
    return g ? GetStrMenuText(g->name) : std::string();
}

void AS4100GradeStrengths(int code, double& fy, double& fu, double thickness) {
    const TGrade* g = FindGrade(code);
    double y = g ? g->fy : kDefaultFy;
    if (g && thickness > 0) {
        const double mm = thickness * 1000.0;
        for (const TBand& b : g->bands) {
            y = b.fy;
            if (b.upTo == 0 || mm <= b.upTo) break;
        }
    }
    fy = MPaToPa(y);
    fu = MPaToPa(g ? g->fu : kDefaultFu);
}

}  // namespace bw
