// The twelve check kinds against hand-worked values, on actions given per quantity.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "design/codes/Utilisation.h"
#include "design/codes/aij/AijCheckKinds.h"

namespace bw::aij {
namespace {

constexpr double MPa = 1e6;

struct Fixture {
    std::map<int, TResultExtremes> actions;
    std::array<double, 3> top{};
    TAijCaseInput input;
    TAijMemberInput member;
    TAijMemberValues values;

    Fixture() {
        input.extremes = [this](int q) { return actions[q]; };
        input.endTranslation = [this](int) { return top; };
        input.length = 6.0;
        input.endHeights = {0.0, 3.0};
        member.A = 0.01;
        member.Kx = member.Ky = 1.0;
        member.Lcx = member.Lcy = 4.0;
        member.rx = 0.16;
        member.ry = 0.04;
        values.ft = 150 * MPa;
        values.fs = 90 * MPa;
        values.fc = 100 * MPa;
        values.fb = 120 * MPa;
    }
    TAijRows Run(int kind) { return AijKindRows(kind, member, values, input); }
};

TResultExtremes Largest(double max, double min = 0.0) {
    TResultExtremes e;
    e.max = static_cast<float>(max);
    e.min = static_cast<float>(min);
    return e;
}

TEST(AijCheckKinds, SingleComparisons) {
    struct Case {
        int kind;
        std::map<int, TResultExtremes> actions;
        std::vector<int> messages;
        std::vector<int> percents;
    };
    const Case cases[] = {
        // Major bending: compressive then tensile bending stress against fb, both recorded.
        {1, {{32, Largest(-60 * MPa)}, {31, Largest(132 * MPa)}}, {41, 42}, {50, 110}},
        {4, {{30, Largest(120 * MPa)}, {29, Largest(12 * MPa)}}, {41, 43}, {100, 10}},
        // Shear: the larger magnitude of the extremes.
        {2, {{8, Largest(30 * MPa, -45 * MPa)}}, {45}, {50}},
        {5, {{9, Largest(99 * MPa, -10 * MPa)}}, {44}, {110}},
        {7, {{27, Largest(0.0, -75 * MPa)}}, {49}, {50}},
        {9, {{28, Largest(-101 * MPa)}}, {54}, {101}},
        // Bending and tension: (st + tsb) / ft and (csb - st) / fb.
        {10, {{27, Largest(0.0, -30 * MPa)}, {33, Largest(90 * MPa)}, {34, Largest(60 * MPa)}}, {57, 59}, {80, 25}},
        // Bending and compression: a negative second ratio passes with its negative percentage.
        // r1 = 50/100 + 72/120 = 1.1 fails; r2 = (30 - 50)/150 passes at -13 %.
        {11, {{28, Largest(50 * MPa)}, {33, Largest(30 * MPa)}, {34, Largest(72 * MPa)}}, {60, 63}, {110, -13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Fixture f;
        f.actions = c.actions;
        const TAijRows rows = f.Run(c.kind);
        std::vector<int> messages, percents;
        for (const TAijRow& r : rows) {
            messages.push_back(r.message);
            percents.push_back(r.percent);
            // The failing templates are the even ones.
            EXPECT_EQ(r.outcome, r.message % 2 == 0 ? -1 : 1);
        }
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(percents, c.percents);
    }
}

// Rows the log does not keep give the same verdicts, and carry no texts.
TEST(AijCheckKinds, RowsTheLogDoesNotKeepHaveVerdictsButNoTexts) {
    for (int kind = 1; kind <= AijKind::Count; ++kind) {
        SCOPED_TRACE(kind);
        Fixture kept, dropped;
        for (Fixture* f : {&kept, &dropped}) {
            f->actions = {{8, Largest(30 * MPa, -45 * MPa)}, {27, Largest(0.0, -30 * MPa)},
                          {28, Largest(50 * MPa)},           {33, Largest(90 * MPa)},
                          {34, Largest(72 * MPa)},           {30, Largest(120 * MPa)}};
            f->top = {0.004, 0.0, 0.003};
        }
        dropped.input.keepsTexts = false;
        const TAijRows withTexts = kept.Run(kind), without = dropped.Run(kind);
        ASSERT_EQ(withTexts.size(), without.size());
        ASSERT_FALSE(without.empty());
        for (std::size_t i = 0; i < without.size(); ++i) {
            EXPECT_GT(withTexts[i].count, 0);
            EXPECT_EQ(without[i].count, 0);
            EXPECT_EQ(without[i].args, TLogArgs{});
            EXPECT_EQ(without[i].message, withTexts[i].message);
            EXPECT_EQ(without[i].percent, withTexts[i].percent);
            EXPECT_EQ(without[i].outcome, withTexts[i].outcome);
        }
    }
}

TEST(AijCheckKinds, AnActionEqualToItsAllowablePasses) {
    Fixture f;
    f.actions[28] = Largest(100 * MPa);
    const TAijRows rows = f.Run(9);
    EXPECT_EQ(rows[0].message, 55);
    EXPECT_EQ(rows[0].percent, 100);
}

TEST(AijCheckKinds, TensionOnTheNetArea) {
    Fixture f;
    f.actions[27] = Largest(0.0, -60 * MPa);
    // No holes, U = 1: the gross section's stress.
    EXPECT_EQ(f.Run(7)[0].args[0], StressText(60 * MPa, TNumericsFormat{}));
    f.member.flangeHoles = 0.001;
    f.member.webHoles = 0.001;
    f.member.netAreaFactor = 0.75;
    // An = (0.01 - 0.002) 0.75 = 0.006: st = 60 x 0.01 / 0.006 = 100 MPa.
    const TAijRows rows = f.Run(7);
    EXPECT_EQ(rows[0].percent, 67);
}

TEST(AijCheckKinds, DeflectionByTheSpanOverN) {
    struct Case {
        double delta;  // of a 6 m span
        int n;
        int percent;
        bool failed;
    };
    const Case cases[] = {
        {6.0 / 300.0, 300, 100, false},
        {6.0 / 299.0, 299, 100, true},  // 30000 / 299 = 100.33
        {6.0 / 20000.0, 10000, 3, false},
        {0.0, 10000, 3, false},
        {6.0 / 150.0, 150, 200, true},
        // Over twice the span: n would round to 0.
        {13.0, 1, 30000, true},
        {NAN, 1, 30000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        const TAijDeflection d = AijDeflectionVerdict(c.delta, 6.0);
        EXPECT_EQ(d.n, c.n);
        EXPECT_EQ(d.verdict.percent, c.percent);
        EXPECT_EQ(d.verdict.failed, c.failed);
    }
    // The deflection is measured from the value at the start of the entry.
    Fixture f;
    TResultExtremes e;
    e.first = 0.01f;
    e.max = 0.01f;
    e.min = static_cast<float>(0.01 - 6.0 / 299.0);
    f.actions[20] = e;
    const TAijRows rows = f.Run(3);
    EXPECT_EQ(rows[0].message, 46);
    EXPECT_EQ(rows[0].percent, 100);
    EXPECT_TRUE(f.Run(6)[0].outcome == 1) << "the minor plane reads its own quantity";
}

TEST(AijCheckKinds, SlendernessLimitByVerticalEntries) {
    Fixture f;
    // lambda x = 4/0.16 = 25, lambda y = 4/0.04 = 100.
    f.input.vertical = false;
    TAijRows rows = f.Run(8);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].message, 51);
    EXPECT_EQ(rows[0].percent, 10);
    EXPECT_EQ(rows[1].message, 53);
    EXPECT_EQ(rows[1].percent, 40);
    EXPECT_EQ(rows[1].args[4], "250");
    EXPECT_FLOAT_EQ(f.values.lambda, 100.0f);
    f.input.vertical = true;
    f.member.Lcy = 8.4;  // 210 > 200
    rows = f.Run(8);
    EXPECT_EQ(rows[1].message, 52);
    EXPECT_EQ(rows[1].percent, 105);
    EXPECT_EQ(rows[1].args[4], "200");
}

TEST(AijCheckKinds, SwayOfTheTopEndAgainstItsHeight) {
    struct Case {
        std::array<double, 2> heights;
        double base;
        double dx, dz;
        int percent;
        bool failed;
    };
    const Case cases[] = {
        {{0.0, 3.0}, 0.0, 0.006, 0.008, 100, false},  // 10 mm of 3000/300
        {{0.0, 3.0}, 0.0, 0.01004, 0.0, 100, false},  // 100.4 % rounds to 100: passes
        {{0.0, 3.0}, 0.0, 0.01006, 0.0, 101, true},
        {{3.0, 0.0}, 0.0, 0.005, 0.0, 50, false},     // the first end is the top
        // A base below the origin: the height runs from the lowest joint.
        {{-3.0, 0.0}, -3.0, 0.005, 0.0, 50, false},
        {{97.0, 100.0}, 97.0, 0.005, 0.0, 50, false},
        // An entry at the base level has no height: only no drift passes.
        {{0.0, 0.0}, 0.0, 0.0, 0.0, 0, false},
        {{0.0, 0.0}, 0.0, 0.001, 0.0, kMaxUtilisationPercent, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heights[0] << " " << c.heights[1] << " " << c.dx);
        Fixture f;
        f.input.endHeights = c.heights;
        f.input.baseLevel = c.base;
        int asked = 0;
        f.input.endTranslation = [&](int end) {
            asked = end;
            return std::array<double, 3>{c.dx, 99.0, c.dz};
        };
        const TAijRows rows = f.Run(12);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].percent, c.percent);
        EXPECT_EQ(rows[0].outcome, c.failed ? -1 : 1);
        EXPECT_EQ(rows[0].message, c.failed ? 64 : 65);
        EXPECT_EQ(asked, c.heights[0] > c.heights[1] ? 1 : 2);
    }
}

TEST(AijCheckKinds, NoAllowableFails) {
    // A zero section property leaves an allowable of 0 or no number: the check fails at
    // the top of the percentage range instead of passing on a NaN comparison.
    Fixture f;
    f.values.fb = 0.0f;
    f.actions[32] = Largest(0.0);
    f.actions[31] = Largest(1.0);
    for (const TAijRow& r : f.Run(1)) {
        EXPECT_EQ(r.outcome, -1);
        EXPECT_EQ(r.percent, kMaxUtilisationPercent);
    }
    f.values.fc = NAN;
    f.actions[28] = Largest(1.0);
    EXPECT_EQ(f.Run(9)[0].outcome, -1);
    f.values.fc = 100 * MPa;
    f.member.A = 0.0;  // no net area
    f.actions[27] = Largest(0.0, -1.0);
    EXPECT_EQ(f.Run(7)[0].outcome, -1);
    EXPECT_TRUE(f.Run(13).empty());
    EXPECT_TRUE(f.Run(0).empty());
}

}  // namespace
}  // namespace bw::aij
