#include <gtest/gtest.h>

#include <cmath>

#include "sections/SectionQueries.h"
#include "tests/sections/LibraryFixture.h"

namespace bw {
namespace {

using test::LibraryTest;

TEST_F(LibraryTest, PropertiesAreValueTimesFactorAndStoresDivide) {
    TSectionGroup& group = AddMappedGroup(29, kShapeISection);
    group.Field(kPropD).unit = "mm";
    group.Field(kPropD).factor = 0.001f;
    group.Section(1).SetField(kPropD, 250.0);
    double d = 0.0;
    ASSERT_TRUE(GetSectionProperty(sections, {1, 1}, kPropD, d));
    EXPECT_NEAR(d, 0.25, 1e-7);
    ASSERT_TRUE(SetSectionProperty(sections, {1, 1}, kPropD, 0.3));
    EXPECT_NEAR(group.Section(1).GetField(kPropD), 300.0, 1e-3);

    // A property whose map entry is 0 is absent: false, value untouched, no store.
    group.propertyMap[kPropSx - 1] = 0;
    double sx = 7.0;
    EXPECT_FALSE(GetSectionProperty(sections, {1, 1}, kPropSx, sx));
    EXPECT_EQ(sx, 7.0);
    EXPECT_EQ(SectionProperty(sections, {1, 1}, kPropSx), 0.0);
    EXPECT_FALSE(SetSectionProperty(sections, {1, 1}, kPropSx, 1.0));
    EXPECT_FALSE(GroupHasProperty(sections, 1, kPropSx));
    EXPECT_TRUE(GroupHasProperty(sections, 1, kPropD));
    EXPECT_FALSE(GroupHasProperty(sections, 0, kPropD));
    EXPECT_FALSE(GroupHasProperty(sections, 2, kPropD));
}

TEST_F(LibraryTest, ShearModulusFallsBackToEOver2point6) {
    TSectionGroup& group = AddMappedGroup(29, kShapeISection);
    group.Field(kPropE).factor = 1e6f;
    group.Section(1).SetField(kPropE, 200000.0);
    group.propertyMap[kPropG - 1] = 0;
    double g = 0.0;
    ASSERT_TRUE(GetSectionProperty(sections, {1, 1}, kPropG, g));
    EXPECT_NEAR(g, 2e11 / 2.6, 1.0);
    EXPECT_FALSE(GroupHasProperty(sections, 1, kPropG));  // the fallback does not count there

    group.propertyMap[kPropE - 1] = 0;
    g = -1.0;
    EXPECT_FALSE(GetSectionProperty(sections, {1, 1}, kPropG, g));
    EXPECT_EQ(g, -1.0);

    // A map shorter than 7 entries falls back the same way.
    TSectionGroup& shortMap = AddMappedGroup(6, kShapeISection);
    shortMap.Section(1).SetField(kPropE, 2.6);
    EXPECT_NEAR(SectionProperty(sections, {2, 1}, kPropG), 1.0, 1e-6);
}

TEST_F(LibraryTest, RzIsRyOnlyBeyondAShortMap) {
    TSectionGroup& shortMap = AddMappedGroup(19, kShapeISection);
    shortMap.Section(1).SetField(kPropRy, 0.04);
    EXPECT_NEAR(SectionProperty(sections, {1, 1}, kPropRz), 0.04, 1e-7);

    TSectionGroup& fullMap = AddMappedGroup(29, kShapeISection);
    fullMap.Section(1).SetField(kPropRy, 0.04);
    fullMap.propertyMap[kPropRz - 1] = 0;
    double rz = 0.0;
    EXPECT_FALSE(GetSectionProperty(sections, {2, 1}, kPropRz, rz));
}

TEST_F(LibraryTest, ShearAreasFromStoredValuesOrTheShape) {
    TSectionGroup& i = AddMappedGroup(29, kShapeISection);
    i.Section(1).SetField(kPropD, 0.3);
    i.Section(1).SetField(kPropB, 0.15);
    i.Section(1).SetField(kPropTw, 0.008);
    i.Section(1).SetField(kPropTf, 0.012);
    EXPECT_NEAR(SectionShearArea(sections, {1, 1}, 1), 0.0024, 1e-9);  // stored Asy 0 counts as absent
    EXPECT_NEAR(SectionShearArea(sections, {1, 1}, 2), 0.0036, 1e-9);
    i.Section(1).SetField(kPropAsy, 0.002);
    EXPECT_NEAR(SectionShearArea(sections, {1, 1}, 1), 0.002, 1e-9);

    const double tube = 0.6 * M_PI * (0.0025 - 0.002025);
    struct Case {
        int shape;
        double asy, asx;
    } cases[] = {
        {kShapeISection, 0.3 * 0.008, 2 * 0.15 * 0.012},
        {kShapeChannel, 0.3 * 0.008, 2 * 0.15 * 0.012},
        {kShapeEqualAngle, 0.3 * 0.008, 0.15 * 0.012},
        {kShapeTee, 0.3 * 0.008, 0.15 * 0.012},
        {kShapeRHS, 2 * 0.3 * 0.008, 2 * 0.15 * 0.012},
        {kShapeRoundBar, M_PI * 0.15 * 0.15, M_PI * 0.15 * 0.15},
        {kShapeFlatBar, 0.3 * 0.15, 0.3 * 0.15},
        {kShapeCSection, 0.3 * 0.008, 0.0},
        {kShapeZSection, 0.3 * 0.008, 0.0},
        {13, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const TShearAreas a = ShearAreaForShape(0.15, 0.3, 0.008, 0.012, c.shape);
        EXPECT_NEAR(a.asy, c.asy, 1e-12) << c.shape;
        EXPECT_NEAR(a.asx, c.asx, 1e-12) << c.shape;
    }
    const TShearAreas t = ShearAreaForShape(0.1, 0.1, 0.005, 0.005, kShapeTube);
    EXPECT_NEAR(t.asy, tube, 1e-9);
    EXPECT_NEAR(t.asy, 0.000895, 1e-6);
    EXPECT_EQ(t.asx, t.asy);
}

TEST_F(LibraryTest, WebAreasByShape) {
    TSectionGroup& bar = AddMappedGroup(29, kShapeRoundBar);
    bar.Section(1).SetField(kPropA, 0.005);
    EXPECT_NEAR(SectionWebArea(sections, {1, 1}, 1), 0.005, 1e-9);
    EXPECT_NEAR(SectionWebArea(sections, {1, 1}, 2), 0.005, 1e-9);

    TSectionGroup& i = AddMappedGroup(29, kShapeISection);
    for (auto [p, v] : {std::pair{kPropD, 0.3}, {kPropB, 0.15}, {kPropTw, 0.008}, {kPropTf, 0.012}})
        i.Section(1).SetField(p, v);
    EXPECT_NEAR(SectionWebArea(sections, {2, 1}, 1), 2 * 0.15 * 0.012, 1e-9);
    EXPECT_EQ(SectionWebArea(sections, {2, 1}, 2), 0.0);

    // A tube without a depth takes its area.
    TSectionGroup& tube = AddMappedGroup(29, kShapeTube);
    tube.Section(1).SetField(kPropA, 0.001);
    tube.Section(1).SetField(kPropTw, 0.005);
    tube.propertyMap[kPropD - 1] = 0;
    EXPECT_NEAR(SectionWebArea(sections, {3, 1}, 1), 0.001, 1e-9);
}

TEST_F(LibraryTest, ShapeNamesAndShearFormulas) {
    TSectionGroup& group = AddMappedGroup(29, kShapeCSection, 2);
    group.Section(2).shape = 13;
    EXPECT_EQ(SectionShapeName(sections, {1, 1}), "C section");
    EXPECT_EQ(GetSectionShape(sections, {1, 2}), 13);
    EXPECT_EQ(SectionShapeName(sections, {1, 2}), "Unknown Section");
    EXPECT_EQ(ShapeName(kShapeZSection), "Z section");
    EXPECT_EQ(ShapeName(kShapeFlatBar), "Flat Bar");
    EXPECT_EQ(ShapeName(0), "Unknown Section");
    EXPECT_TRUE(HasShearAreaFormula(sections, {1, 2}, 1));
    EXPECT_FALSE(HasShearAreaFormula(sections, {1, 1}, 1));
    EXPECT_TRUE(HasShearAreaFormula(sections, {1, 1}, 2));
}

TEST_F(LibraryTest, SearchesAndNamesOfMissingSections) {
    TSectionLibrary& library = sections;
    for (int g = 1; g <= 5; ++g) AddPlainGroup(library, 1, 2);
    library.GetGroup(2).Section(2).name = "310UB40.4";
    library.GetGroup(5).Section(1).name = "310UB40.4";
    library.GetGroup(4).number = 40;
    int s = 0, g = 0;
    ASSERT_TRUE(FindSectionByName(sections, "310UB40.4", s, g));
    EXPECT_EQ(g, 2);
    EXPECT_EQ(s, 2);
    EXPECT_FALSE(FindSectionByName(sections, "310ub40.4", s, g));  // exact case
    ASSERT_TRUE(FindGroupByNumber(sections, 40, g));
    EXPECT_EQ(g, 4);
    ASSERT_TRUE(FindGroupByName(sections, "G3", g));
    EXPECT_EQ(g, 3);
    ASSERT_TRUE(FindSectionByNumber(sections, 5, 2, s));
    EXPECT_EQ(s, 2);

    EXPECT_EQ(SectionName(sections, {1, 0}), "");
    EXPECT_EQ(SectionName(sections, {6, 1}), "");
    EXPECT_EQ(GroupName(sections, 0), "");
    EXPECT_EQ(GroupName(sections, 5), "G5");
    // A reference to no section answers as a section without the property.
    double v = 3.0;
    EXPECT_FALSE(GetSectionProperty(sections, {9, 9}, kPropA, v));
    EXPECT_EQ(v, 3.0);
}

}  // namespace
}  // namespace bw
