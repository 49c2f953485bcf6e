// Segments between the restraints of the critical flange, their full lateral restraint
// test and their restraint factors, for a table of restraint layouts on the worked
// examples' I section (ry 45.29 mm, fy 300 MPa: with beta_m = -1 a segment up to 1.240 m
// is fully restrained).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/codes/as4100/AS4100Segments.h"
#include "model/design/RestraintPoints.h"
#include "tests/design/codes/as4100/AS4100Fixture.h"

namespace bw::test {
namespace {

using namespace RestraintType;

struct TPointSpec {
    double x;
    int32_t top, bottom;
};

struct TSegmentSpec {
    double start, length;
    const char* arrangement;
    bool restrained;
    int rotationalEnds;
    double kt, kl, kr;
};

class AS4100SegmentsTest : public AS4100LogTest {
protected:
    // The points of the layout; the moment Mz' along the member.
    void Run(const std::vector<TPointSpec>& specs, std::function<double(double)> moment = nullptr) {
        points.Reset(specs.back().x);
        for (int f = 0; f < 2; ++f) {
            points.At(1).FlangeTypes[f] = f == 0 ? specs.front().top : specs.front().bottom;
            points.At(2).FlangeTypes[f] = f == 0 ? specs.back().top : specs.back().bottom;
        }
        for (std::size_t i = 1; i + 1 < specs.size(); ++i)
            ASSERT_TRUE(points.InsertPoint(int(i) + 1, specs[i].top, specs[i].bottom, specs[i].x));
        in.points = &points;
        in.majorMoment = moment ? moment : [](double) { return -1e3; };
        FindSegments(out, section, in, list);
    }
    void Expect(const std::vector<TSegmentSpec>& want, const std::string& layout) {
        ASSERT_EQ(list.GetCount(), int(want.size())) << layout;
        for (int i = 1; i <= list.GetCount(); ++i) {
            const TSegmentSpec& w = want[std::size_t(i - 1)];
            const TSegmentRecord& r = list.At(i);
            EXPECT_NEAR(r.start, w.start, 1e-6) << layout << " #" << i;
            EXPECT_NEAR(r.length, w.length, 1e-6) << layout << " #" << i;
            EXPECT_EQ(list.ArrangementText(i), w.arrangement) << layout << " #" << i;
            EXPECT_EQ(bool(r.laterallyRestrained), w.restrained) << layout << " #" << i;
            EXPECT_EQ(list.RotationallyRestrainedEnds(i), w.rotationalEnds) << layout << " #" << i;
            EXPECT_NEAR(r.kt, w.kt, 1e-6) << layout << " #" << i;
            EXPECT_NEAR(r.kl, w.kl, 1e-6) << layout << " #" << i;
            EXPECT_NEAR(r.kr, w.kr, 1e-6) << layout << " #" << i;
        }
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    TAS4100Section section = I400();
    TRestraintPointList points;
    TSegmentInputs in;
    TSegmentList list;
};

// kt of a segment with one or two partial ends: 1 + n (d1/L)(0.5 tf/tw)^3, d1 = D - 2 tf.
double Kt(int partialEnds, double L) { return 1 + partialEnds * (0.376 / L) * std::pow(0.5 * 12 / 8, 3); }

TEST_F(AS4100SegmentsTest, LayoutsGiveTheirSegmentsAndFactors) {
    const struct {
        const char* layout;
        std::vector<TPointSpec> points;
        int loadHeight;
        std::vector<TSegmentSpec> segments;
    } kCases[] = {
        {"F-F", {{0, Full, Full}, {6, Full, Full}}, 1, {{0, 6, "FF", false, 0, 1, 1, 1}}},
        {"F-F short", {{0, Full, Full}, {1.2, Full, Full}}, 1, {{0, 1.2, "FF", true, 0, 1, 1, 1}}},
        {"F-L-L-F restrained sub-segments",
         {{0, Full, Full}, {0.5, Lateral, Lateral}, {1.0, Lateral, Lateral}, {1.5, Full, Full}},
         1,
         {{0, 1.5, "FF", true, 0, 1, 1, 1}}},
        {"F-L-L-F with a long sub-segment",
         {{0, Full, Full}, {0.5, Lateral, Lateral}, {3.0, Lateral, Lateral}, {3.5, Full, Full}},
         1,
         {{0, 3.5, "FF", false, 0, 1, 1, 1}}},
        {"F-U-U: an inner U forms nothing, the last closes FU",
         {{0, Full, Full}, {3, Unrestrained, Unrestrained}, {6, Unrestrained, Unrestrained}},
         2,
         {{0, 6, "FU", false, 0, 1, 2.0, 1}}},
        {"P-U top flange load", {{0, Partial, Partial}, {4, Unrestrained, Unrestrained}}, 2,
         {{0, 4, "PU", false, 0, Kt(1, 4), 2.0, 1}}},
        {"P-P", {{0, Partial, Partial}, {6, Partial, Partial}}, 2, {{0, 6, "PP", false, 0, Kt(2, 6), 1.4, 1}}},
        {"F-P", {{0, Full, Full}, {6, Partial, Partial}}, 1, {{0, 6, "FP", false, 0, Kt(1, 6), 1, 1}}},
        {"continuous inner point ignored", {{0, Full, Full}, {3, Continuous, Continuous}, {6, Full, Full}}, 1,
         {{0, 6, "FF", false, 0, 1, 1, 1}}},
        {"neighbours restrain rotation",
         {{0, Full, Full}, {1, Full, Full}, {5, Full, Full}, {6, Full, Full}},
         1,
         {{0, 1, "FF", true, 0, 1, 1, 1}, {1, 4, "FF", false, 2, 1, 1, 0.70}, {5, 1, "FF", true, 0, 1, 1, 1}}},
        {"rotational types", {{0, FullRotational, FullRotational}, {6, Full, Full}}, 1,
         {{0, 6, "FF", false, 1, 1, 1, 0.85}}},
        // Neither end fully or partially restrained: an arrangement the rules do not cover.
        {"U-U", {{0, Unrestrained, Unrestrained}, {6, Unrestrained, Unrestrained}}, 1,
         {{0, 6, "", false, 0, 1, 1, 1}}},
        // The last point always closes the member: one that holds nothing at the critical
        // flange leaves it unrestrained.
        {"F-none", {{0, Full, Full}, {6, None, None}}, 1, {{0, 6, "FU", false, 0, 1, 1, 1}}},
    };
    for (const auto& c : kCases) {
        in = TSegmentInputs{};
        in.loadHeight = c.loadHeight;
        Run(c.points);
        Expect(c.segments, c.layout);
        TakeText();
    }
}

// The first failing sub-segment decides: the ones after it are not tested.
TEST_F(AS4100SegmentsTest, FirstFailingSubSegmentDecides) {
    Run({{0, Full, Full}, {2, Lateral, Lateral}, {2.5, Lateral, Lateral}, {3, Full, Full}});
    const std::string text = TakeText();
    EXPECT_EQ(Count(text, "Sub-segment is without full lateral restraint"), 1) << text;
    EXPECT_EQ(Count(text, "considered to have full lateral restraint"), 0) << text;
    EXPECT_TRUE(Shows(text, "Segment consist of unrestrained sub-segments -> Segment is NOT laterally restrained"));
    EXPECT_TRUE(Shows(text, "Segment is NOT laterally restrained")) << text;
}

// Mz' decides the flange point by point: positive reads the bottom flange.
TEST_F(AS4100SegmentsTest, SignChangeOfTheMomentReadsTheOtherFlange) {
    const std::vector<TPointSpec> layout = {{0, Full, Full}, {3, Full, None}, {6, Full, Full}};
    Run(layout, [](double) { return -1e3; });
    EXPECT_EQ(list.GetCount(), 2);
    Run(layout, [](double x) { return x > 2 && x < 4 ? 1e3 : -1e3; });
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(Shows(TakeText(), "Restraint does not restrain critical flange"));
}

// A made line is made only at a detail level that shows it, and a caution of the string
// lists fetched only while the log is on; neither without a report view.
TEST_F(AS4100SegmentsTest, LinesAndCautionsAreMadeOnlyWhenTheLogShowsThem) {
    const struct {
        int detail;
        bool view;
        int made;
        bool caution;
    } runs[] = {{0, true, 0, false}, {1, true, 0, true}, {2, true, 1, true}, {2, false, 0, false}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.detail);
        log.SetLogLevel(run.detail);
        log.SetCurrentReportView(run.view ? &view : nullptr);
        int made = 0;
        out.Line(2, 2, [&made] {
            ++made;
            return std::string("made line");
        });
        out.Caution(texts::AS4100LogLines::NoCapacity);
        const std::string text = TakeText();
        EXPECT_EQ(made, run.made);
        EXPECT_EQ(Shows(text, "made line"), run.made == 1) << text;
        EXPECT_EQ(Shows(text, "--CAUTION--"), run.caution) << text;
    }
}

TEST_F(AS4100SegmentsTest, ContinuousRestraintIsWarnedOfAtLevelOne) {
    log.SetLogLevel(1);
    Run({{0, Full, Full}, {3, Continuous, Continuous}, {6, Full, Full}});
    EXPECT_TRUE(Shows(TakeText(), "WARNING : Continuous lateral restraints not supported. Ignoring restraint. "));
}

// L/ry against (80 + 50 beta_m) sqrt(250/fy): 27.386 at beta_m = -1, i.e. 1.240 m (E7); the
// limit grows with beta_m; the lateral-restraint setting 1 passes every segment.
TEST_F(AS4100SegmentsTest, FullLateralRestraintLimit) {
    const struct {
        double L, M1, M2;
        bool transverse;
        int setting;
        bool passes;
    } kCases[] = {
        {1.240, 0, 0, false, 3, true},   {1.241, 0, 0, false, 3, false}, {3.0, 0, 100e3, false, 3, true},
        {3.0, -50e3, 100e3, false, 3, false}, {1.66, 0, 100e3, true, 3, false}, {1.65, 0, 100e3, true, 3, true},
        {20.0, 0, 0, false, 1, true},
    };
    for (const auto& c : kCases) {
        in.M1 = c.M1;
        in.M2 = c.M2;
        in.transverseMajor = c.transverse;
        in.lateralRestraint = c.setting;
        EXPECT_EQ(IsSegmentLaterallyRestrained(out, section, in, c.L, texts::AS4100MemberLines::SegmentLabel), c.passes) << c.L << " " << c.M1;
    }
    // beta_m 0: limit 73.03, 3 m (L/ry 66.2) passes; -0.5: 50.21 fails; transverse loads
    // -0.8: 36.51, i.e. 1.654 m.
    TakeText();
    TAS4100Section tee = section;
    tee.shape = kShapeTee;
    tee.shapeName = ShapeNameText(kShapeTee);
    in = TSegmentInputs{};
    EXPECT_FALSE(IsSegmentLaterallyRestrained(out, tee, in, 0.1, texts::AS4100MemberLines::SegmentLabel));
    EXPECT_TRUE(Shows(TakeText(), "Tee: Section not supported"));
}

TEST_F(AS4100SegmentsTest, SummaryRowsOfASegment) {
    Run({{0, Full, Full}, {6, Full, Full}});
    const std::string text = TakeText();
    EXPECT_TRUE(Shows(text, "Start = 0, Length = 6")) << text;
    EXPECT_TRUE(Shows(text, "Restraint Arrangement: FF, No. Rot. Restrained Ends = 0")) << text;
    EXPECT_TRUE(Shows(text, "Table 5.6.3(1): FF")) << text;
    EXPECT_TRUE(Shows(text, "Load at shear centre, FF")) << text;
    EXPECT_TRUE(Shows(text, "FF, Ends with Rot. Restraints=0 ")) << text;
}

TEST_F(AS4100SegmentsTest, ArrangementTable) {
    const struct {
        int32_t s, e;
        const char* text;
    } kCases[] = {{4, 4, "FF"}, {4, 3, "FP"}, {3, 4, "FP"}, {4, 2, "FL"}, {2, 4, "FL"}, {4, 1, "FU"},
                  {1, 4, "FU"}, {3, 3, "PP"}, {3, 2, "PL"}, {2, 3, "PL"}, {3, 1, "PU"}, {1, 3, "PU"},
                  {2, 2, "LL"}, {-4, -3, "FP"}, {2, 1, ""}, {1, 1, ""}, {5, 4, ""}, {0, 4, "FU"}};
    for (const auto& c : kCases) EXPECT_EQ(ArrangementTextOf(ArrangementCodeOf(c.s, c.e)), c.text) << c.s << c.e;
}

}  // namespace
}  // namespace bw::test
