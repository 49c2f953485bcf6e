// What the AS4100 checker reads of a member: its section from the library, its design
// data, and its steel by grade and plate thickness.
#include <gtest/gtest.h>

#include "core/strings/StringLists.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "model/design/DesignData.h"
#include "tests/design/codes/as4100/AS4100Fixture.h"
#include "tests/support/StandardSectionGroup.h"

namespace bw::test {
namespace {

class AS4100Inputs : public AS4100LogTest {
protected:
    void SetUp() override {
        AS4100LogTest::SetUp();
        // 250UC89.5: D 260, B 256, tf 17.3, tw 10.5 mm, A 11400 mm^2, Zx 1100e3, Sx 1230e3 mm^3.
        TSectionGroup& g = AddStandardGroup(library, {{{kPropA, 11400e-6},
                                                       {kPropD, 0.260},
                                                       {kPropB, 0.256},
                                                       {kPropTf, 0.0173},
                                                       {kPropTw, 0.0105},
                                                       {kPropZxt, 1100e-6},
                                                       {kPropZxb, 1100e-6},
                                                       {kPropSx, 1230e-6},
                                                       {kPropRx, 0.113},
                                                       {kPropRy, 0.0652}}});
        g.shape = kShapeISection;
        record.DesignSection = {1, 1};
    }

    TSectionLibrary library;
    TDesignRecord record;
};

// The published capacity of a 250UC89.5 in grade 300: phi Msx = 0.9 x 280 MPa x 1230e3 mm^3 =
// 310 kNm, with the flange's 280 MPa governing the web's 320 MPa.
TEST_F(AS4100Inputs, GradeStrengthsFollowThePlates) {
    record.SteelGrade = 102;
    // The section is read at every load case of every trial: its shape's name waits for
    // a log line that shows it.
    const long loads = StringListModule()->LoadCount();
    const TAS4100Section s = ReadAS4100Section(library, record);
    EXPECT_EQ(StringListModule()->LoadCount(), loads);
    EXPECT_EQ(s.shape, kShapeISection);
    EXPECT_EQ(GetStrMenuText(s.shapeName), "I section");
    EXPECT_NEAR(s.fyf, 280e6, 1);
    EXPECT_NEAR(s.fyw, 320e6, 1);
    EXPECT_NEAR(s.fy, 280e6, 1);
    EXPECT_NEAR(s.fu, 440e6, 1);

    TAS4100Checker checker;
    ASSERT_EQ(checker.ResizeResults(1), 1);
    checker.ComputeSectionProperties(out, s);
    checker.ComputeCapacities(out, s, 1u << 1);
    EXPECT_EQ(checker.Capacities(1)->classX, 1);
    EXPECT_NEAR(0.9 * checker.Capacities(1)->Msx, 309.96e3, 0.05e3);
}

// Grade 0 keeps the record's own strengths; flange and web strengths not given are fy.
TEST_F(AS4100Inputs, GradeZeroKeepsTheRecordsStrengths) {
    record.SteelGrade = 0;
    record.Fy = 310e6f;
    record.Fu = 450e6f;
    record.FyFlange = 0;
    record.FyWeb = 330e6f;
    const TAS4100Section s = ReadAS4100Section(library, record);
    EXPECT_NEAR(s.fy, 310e6, 1);
    EXPECT_NEAR(s.fu, 450e6, 1);
    EXPECT_NEAR(s.fyf, 310e6, 1);
    EXPECT_NEAR(s.fyw, 330e6, 1);
}

// Holes: a typed width, or a count of holes of a diameter (held as minus their sum), times
// the plate's thickness.
TEST_F(AS4100Inputs, DesignDataAndHoles) {
    record.FlangeHoleHeight = 0.044f;
    record.WebHoleHeight = -0.036f;
    record.NetAreaFactor = 0.85f;
    record.Kx = 0.7f;
    record.Lcx = 6.0f;
    record.Fabrication = 4;
    record.StiffenerSpacing = 1.5f;
    const TAS4100Section s = ReadAS4100Section(library, record);
    EXPECT_NEAR(s.flangeHoleArea, 0.044 * 0.0173, 1e-9);
    EXPECT_NEAR(s.webHoleArea, 0.036 * 0.0105, 1e-9);
    EXPECT_NEAR(s.kt, 0.85, 1e-7);
    EXPECT_NEAR(s.ke[0], 0.7, 1e-7);
    EXPECT_NEAR(s.Lc[0], 6.0, 1e-7);
    EXPECT_EQ(s.category, 4);
    EXPECT_NEAR(s.stiffenerSpacing, 1.5, 1e-7);
    EXPECT_NEAR(s.Zx[1], 1100e-6, 1e-10);
    record.WebHoleHeight = 0;
    record.WebHoleCount = 2;
    record.WebHoleDiameter = 0.022f;
    EXPECT_NEAR(ReadAS4100Section(library, record).webHoleArea, 0.044 * 0.0105, 1e-9);
    // No section: no shape and no properties.
    record.DesignSection = {0, 0};
    EXPECT_EQ(ReadAS4100Section(library, record).shape, 0);
}

}  // namespace
}  // namespace bw::test
