// The shipped library: its sources read as text form, and every section's tabulated
// properties checked against properties recomputed from its dimensions and shape kind
// by the library's own outline code (fillets and rounded corners added as polygons), so
// that a typing error in the data shows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "sections/OutlineProperties.h"
#include "sections/SectionLibraryStartup.h"
#include "sections/SectionLibrarySource.h"
#include "sections/SectionQueries.h"
#include "tests/sections/LibraryFixture.h"
#include "tests/sections/RoundedOutlines.h"

namespace bw {
namespace {

using test::AddRoundedRect;
using test::LibraryTest;

// The sources beside the program's other resources (lexically: the data folder need not exist).
const std::string kSources =
    (std::filesystem::path(BW_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "resources/sections/")
        .string();
constexpr double kPi = 3.141592653589793;

// Groups whose A, Ix, Iy, Zx and Sx are typed from published tables (three significant
// figures, so within 0.5 %, and sloped flanges or toe radii the outline leaves out): 2 %.
// The other groups hold values worked out from the dimensions to six figures; only the
// arcs, drawn here as 16 chords, differ: 0.2 %.
struct TGroupCheck {
    const char* name;
    double tolerance;
    bool checkIy;  // false where the tables' sloped flanges are not in the outline
};
const TGroupCheck kGroups[] = {
    {"AS/NZS 3679.1 UB", 0.02, true},        {"AS/NZS 3679.1 UC", 0.02, true},
    {"AS/NZS 3679.1 PFC", 0.02, true},       {"AS/NZS 3679.1 EA", 0.002, true},
    {"AS/NZS 3679.1 UA", 0.002, true},       {"AS/NZS 1163 CHS C350L0", 0.002, true},
    {"AS/NZS 1163 SHS C350L0", 0.002, true}, {"AS/NZS 1163 RHS C350L0", 0.002, true},
    {"AISC W shapes A992", 0.02, true},      {"AISC C shapes A36", 0.02, false},
    {"AISC L shapes A36", 0.002, true},      {"AISC HSS rectangular A500 C", 0.002, true},
    {"AISC HSS square A500 C", 0.002, true}, {"AISC HSS round A500 C", 0.002, true},
    {"JIS G 3192 H SS400", 0.02, true},
};

// The 30th field: root radius, or outside corner radius of a hollow section, in SI.
double Radius(const TSectionGroup& group, int s) {
    if (group.FieldCount() < 30) return 0.0;
    return group.Section(s).GetField(30) * group.Field(30).factor;
}

// The fillet in the corner c between two faces running along u and v from it.
void AddFillet(TSectionOutline& o, double cx, double cy, double ux, double uy, double vx, double vy,
               double r) {
    if (r <= 0) return;
    ASSERT_EQ(AddOutlinePolygon(kOutlineSolidPolygon, 18, 1, 0, o), 1);
    TOutlinePolygon& p = o.polygons[o.PolygonCount() - 1];
    p.points[0] = {float(cx), float(cy)};
    // The arc about the centre o from c + r u to c + r v.
    const double ox = cx + r * (ux + vx), oy = cy + r * (uy + vy);
    for (int i = 0; i <= 16; ++i) {
        const double t = kPi / 2 * i / 16;
        p.points[1 + i] = {float(ox - r * (vx * std::cos(t) + ux * std::sin(t))),
                           float(oy - r * (vy * std::cos(t) + uy * std::sin(t)))};
    }
}

// The outline of a section from its dimensions, shape kind and radius.
void BuildOutlineOf(const TSectionLibrary& sections, SectionRef ref, double r, TSectionOutline& o) {
    const double D = SectionProperty(sections, ref, kPropD), B = SectionProperty(sections, ref, kPropB);
    const double tw = SectionProperty(sections, ref, kPropTw), tf = SectionProperty(sections, ref, kPropTf);
    const int shape = GetSectionShape(sections, ref);
    const double b = B / 2, d = D / 2;
    if (shape == kShapeRHS || shape == kShapeSHS) {
        AddRoundedRect(o, 1, B, D, r);
        AddRoundedRect(o, 0, B - 2 * tw, D - 2 * tw, std::max(r - tw, 0.0));
        return;
    }
    BuildShapeOutline(shape, 1, B, D, tw, tf, 0, 0, 0, 0, o);
    if (shape == kShapeISection) {
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) AddFillet(o, sx * tw / 2, sy * (d - tf), sx, 0, 0, -sy, r);
    } else if (shape == kShapeChannel) {
        for (int sy : {-1, 1}) AddFillet(o, -b + tw, sy * (d - tf), 1, 0, 0, -sy, r);
    } else if (shape == kShapeEqualAngle || shape == kShapeUnequalAngle) {
        AddFillet(o, -b + tw, -d + tf, 1, 0, 0, 1, r);
    }
}

// The plastic modulus of a doubly symmetric I section about x, with its four fillets.
double PlasticModulusOfI(double D, double B, double tf, double tw, double r) {
    const double fillet = (1 - kPi / 4) * r * r;
    const double fromFlange = r * (5.0 / 6 - kPi / 4) / (1 - kPi / 4);  // fillet centroid
    return B * tf * (D - tf) + tw * (D - 2 * tf) * (D - 2 * tf) / 4 + 4 * fillet * (D / 2 - tf - fromFlange);
}

class ShippedLibraryTest : public LibraryTest {};

void ExpectWithin(double tabulated, double computed, double tolerance, const std::string& what) {
    EXPECT_NEAR(tabulated, computed, tolerance * std::fabs(computed)) << what;
}

TEST_F(ShippedLibraryTest, TabulatedPropertiesAgreeWithTheDimensions) {
    int groupsSeen = 0;
    for (const char* file : {"AustralianSections.txt", "AmericanSections.txt", "JapaneseSections.txt"}) {
        ASSERT_TRUE(ReadLibrarySource(kSources + file, sections)) << file;
        const TSectionLibrary& library = sections;
        for (int g = 1; g <= library.GroupCount(); ++g) {
            const TSectionGroup& group = library.GetGroup(g);
            const TGroupCheck* check = nullptr;
            for (const TGroupCheck& c : kGroups)
                if (group.name == c.name) check = &c;
            ASSERT_NE(check, nullptr) << group.name;
            ++groupsSeen;
            EXPECT_EQ(group.locked, 1) << group.name;
            EXPECT_GE(group.SectionCount(), 6) << group.name;
            for (int s = 1; s <= group.SectionCount(); ++s) {
                const SectionRef ref{g, s};
                const std::string what = group.name + " " + group.Section(s).name;
                TSectionOutline outline;
                BuildOutlineOf(library, ref, Radius(group, s), outline);
                TOutlineProperties computed;
                ComputeOutlineProperties(outline, library.materials, computed);
                const float* c = computed.slot;
                const double tol = check->tolerance;
                ExpectWithin(SectionProperty(sections, ref, kPropA), c[kSlotA], tol, what + " A");
                ExpectWithin(SectionProperty(sections, ref, kPropIx), c[kSlotIxc], tol, what + " Ix");
                ExpectWithin(SectionProperty(sections, ref, kPropZxt), c[kSlotZxt], tol, what + " Zxt");
                ExpectWithin(SectionProperty(sections, ref, kPropZxb), c[kSlotZxb], tol, what + " Zxb");
                if (check->checkIy) {
                    ExpectWithin(SectionProperty(sections, ref, kPropIy), c[kSlotIyc], tol, what + " Iy");
                    ExpectWithin(SectionProperty(sections, ref, kPropZyl), c[kSlotZyl], tol, what + " Zyl");
                    ExpectWithin(SectionProperty(sections, ref, kPropZyr), c[kSlotZyr], tol, what + " Zyr");
                    ExpectWithin(SectionProperty(sections, ref, kPropRz), c[kSlotRz], tol, what + " rz");
                }
                // Hollow sections' J is tabulated from the wall's mid-line; the outline's
                // closed cell gives it from the drawn walls.
                const int shape = GetSectionShape(sections, ref);
                if (shape == kShapeRHS || shape == kShapeSHS || shape == kShapeTube)
                    ExpectWithin(SectionProperty(sections, ref, kPropJ), c[kSlotJ], tol, what + " J");
                if (shape == kShapeISection)
                    ExpectWithin(SectionProperty(sections, ref, kPropSx),
                                 PlasticModulusOfI(SectionProperty(sections, ref, kPropD),
                                                   SectionProperty(sections, ref, kPropB),
                                                   SectionProperty(sections, ref, kPropTf),
                                                   SectionProperty(sections, ref, kPropTw), Radius(group, s)),
                                 tol, what + " Sx");
                // Every section is steel with its grade's strengths.
                EXPECT_GT(SectionProperty(sections, ref, kPropFy), 2e8) << what;
                EXPECT_GT(SectionProperty(sections, ref, kPropFu), SectionProperty(sections, ref, kPropFy)) << what;
                EXPECT_NEAR(SectionProperty(sections, ref, kPropE) / SectionProperty(sections, ref, kPropG), 2.5, 0.1)
                    << what;
            }
        }
    }
    EXPECT_EQ(groupsSeen, static_cast<int>(std::size(kGroups)));
}

// The built library sits in the data folder beside the test program's folder, as it
// does beside the program's; start-up finds it there.
TEST_F(ShippedLibraryTest, StartUpFindsTheBuiltLibraryAndAMemberSectionReadsInSI) {
    const std::string folder = test::TestProgramFolder();
    ASSERT_TRUE(std::filesystem::exists(SectionsDataFolder(folder) + "SectionsLibrary.slb"))
        << "the bw_shipped_sections target builds it";
    OpenSectionsLibrary(sections, "", folder);
    EXPECT_TRUE(platform.boxes.Shown().empty());
    ASSERT_EQ(sections.GroupCount(), static_cast<int>(std::size(kGroups)));
    ASSERT_TRUE(AddFrameGroup(sections));
    EXPECT_EQ(GroupName(sections, sections.GroupCount()), "Frame");
    EXPECT_FALSE(sections.modified != 0);

    int g = 0, s = 0;
    ASSERT_TRUE(FindSectionByName(sections, "310UB40.4", s, g));
    EXPECT_EQ(GroupName(sections, g), "AS/NZS 3679.1 UB");
    const SectionRef ub{g, s};
    EXPECT_EQ(SectionShapeName(sections, ub), "I section");
    // The tabulated 5210 mm2, 86.4e6 and 7.65e6 mm4, read as singles.
    EXPECT_NEAR(SectionProperty(sections, ub, kPropA), 5.21e-3, 5.21e-3 * 1e-6);
    EXPECT_NEAR(SectionProperty(sections, ub, kPropIx), 86.4e-6, 86.4e-6 * 1e-6);
    EXPECT_NEAR(SectionProperty(sections, ub, kPropIy), 7.65e-6, 7.65e-6 * 1e-6);
    EXPECT_NEAR(SectionProperty(sections, ub, kPropE), 2e11, 2e11 * 1e-6);

    // Inch units: W14X90 has A = 26.5 in2 and Ix = 999 in4. The text form carries the
    // inch factors to six significant figures, hence 1e-5.
    ASSERT_TRUE(FindSectionByName(sections, "W14X90", s, g));
    const double in2 = 0.0254 * 0.0254;
    EXPECT_NEAR(SectionProperty(sections, {g, s}, kPropA), 26.5 * in2, 26.5 * in2 * 1e-5);
    EXPECT_NEAR(SectionProperty(sections, {g, s}, kPropIx), 999 * in2 * in2, 999 * in2 * in2 * 1e-5);
    // Centimetre units: H-300x300x10x15 has A = 118.4 cm2 and Ix = 20200 cm4.
    ASSERT_TRUE(FindSectionByName(sections, "H-300x300x10x15", s, g));
    EXPECT_NEAR(SectionProperty(sections, {g, s}, kPropA), 118.4e-4, 118.4e-4 * 1e-6);
    EXPECT_NEAR(SectionProperty(sections, {g, s}, kPropIx), 20200e-8, 20200e-8 * 1e-6);
}

}  // namespace
}  // namespace bw
