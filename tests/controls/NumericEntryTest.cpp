#include "controls/NumericEntry.h"

#include <cmath>

#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

// The format the fields are written in.
constexpr TNumericsFormat kNumbers{};

using NumericEntry = test::ControlsTest;

constexpr const char* kNoSense = "The number entered does not make sense";
constexpr const char* kNotWhole = "The number must be a whole number";

TEST_F(NumericEntry, ReadRealTextEvaluatesOrWarns) {
    double v = -1;
    EXPECT_TRUE(ReadRealText("2*3+1", v));
    EXPECT_DOUBLE_EQ(v, 7.0);
    EXPECT_FALSE(ReadRealText("abc", v));
    EXPECT_DOUBLE_EQ(v, 7.0);  // left unchanged
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], kNoSense);
    EXPECT_EQ(platform.boxes.Shown()[0].icon, plat::Icon::Exclamation);
    EXPECT_FALSE(ReadRealText("abc", v, 1));  // quiet
    EXPECT_EQ(Messages().size(), 1u);
}

// The evaluator alone stops where the expression ends: "5)" reads as 5 there.
TEST_F(NumericEntry, ReadWholeRealTextWantsTheWholeTextAndAFiniteValue) {
    const struct {
        const char* text;
        bool read;
        double value;
    } cases[] = {{"2*3+1", true, 7}, {" 7 ", true, 7},   {"1e-3", true, 0.001}, {"5)", false, 0},
                 {"5abc", false, 0}, {"abc", false, 0}, {"", false, 0},        {"1/0", false, 0}};
    for (const auto& c : cases) {
        double v = -1;
        EXPECT_EQ(ReadWholeRealText(c.text, v), c.read) << c.text;
        EXPECT_DOUBLE_EQ(v, c.read ? c.value : -1) << c.text;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(NumericEntry, ReadIntegerTextRoundsHalfAwayFromZero) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {{"7/2", 4}, {"-7/2", -4}, {"2.5", 3}, {"-2.5", -3}, {"2.4999", 2}, {"0", 0}};
    for (const Case& c : cases) {
        int v = 99;
        EXPECT_TRUE(ReadIntegerText(c.text, v)) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(NumericEntry, ReadIntegerTextRefusals) {
    int v = 5;
    EXPECT_FALSE(ReadIntegerText("x+", v));
    EXPECT_EQ(Messages(), std::vector<std::string>{kNotWhole});
    // Allowed-empty texts fail silently; without allowEmpty an empty text is evaluated.
    for (const char* t : {"", "+", "-"}) EXPECT_FALSE(ReadIntegerText(t, v, 1)) << t;
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_FALSE(ReadIntegerText("", v, 0));
    EXPECT_EQ(Messages().size(), 2u);
    // Values beyond the int range are refused, not converted.
    EXPECT_FALSE(ReadIntegerText("1e20", v));
    EXPECT_FALSE(ReadIntegerText("-3e9", v));
    EXPECT_EQ(Messages().size(), 4u);
    EXPECT_EQ(v, 5);
}

TEST_F(NumericEntry, NumberFieldFollowsItsExpression) {
    TScopedProgramVariables vars;
    vars.Set("L", 6.0);
    TNumberField f{0.0, "L/2"};
    double v = 0;
    ASSERT_TRUE(f.GetValue(v));
    EXPECT_DOUBLE_EQ(v, 3.0);
    vars.Set("L", 10.0);
    ASSERT_TRUE(f.GetValue(v));
    EXPECT_DOUBLE_EQ(v, 5.0);
    EXPECT_TRUE(f.IsValid());

    TNumberField plain{0.5, ""};
    ASSERT_TRUE(plain.GetValue(v));
    EXPECT_DOUBLE_EQ(v, 0.5);
    EXPECT_EQ(plain.AsText(kNumbers), FormatReal(0.5, kNumbers));
    EXPECT_EQ(f.AsText(kNumbers), "L/2");

    TNumberField bad{1.0, "1+"};
    EXPECT_FALSE(bad.IsValid());
    EXPECT_FALSE(bad.GetValue(v, 1));
}

TEST_F(NumericEntry, AssignKeepsTheTextWithinTolerance) {
    TNumberField f{2.0, "4/2"};
    f.Assign(2.0004, 2.0, "4/2", 0.001);
    EXPECT_EQ(f.text, "4/2");
    f.Assign(2.01, 2.0, "4/2", 0.001);
    EXPECT_EQ(f.text, "");
    EXPECT_DOUBLE_EQ(f.value, 2.01);
}

TEST_F(NumericEntry, DataExchangeOfFieldsAndRanges) {
    TDialog d(705);
    TNumberField f{0.25, ""};
    {
        TDataExchange fill(d, false);
        DDX_NumberField(fill, 706, f);
    }
    EXPECT_EQ(d.Item(706).GetText(), FormatReal(0.25, kNumbers));
    d.Item(706).SetText("3*4");
    {
        TDataExchange save(d, true);
        DDX_NumberField(save, 706, f);
        DDV_RealRange(save, 706, f.text, 0, 100);
        EXPECT_FALSE(save.failed);
    }
    EXPECT_EQ(f.text, "3*4");
    EXPECT_EQ(f.value, 0.0);
    TDataExchange outOfRange(d, true);
    DDV_IntegerRange(outOfRange, 706, "3*4", 1, 10);
    EXPECT_TRUE(outOfRange.failed);
    TDataExchange nonsense(d, true);
    DDV_NumberText(nonsense, 706, "3*");
    EXPECT_TRUE(nonsense.failed);
    EXPECT_EQ(nonsense.failedId, 706);
    EXPECT_EQ(Messages().back(), kNoSense);
}

}  // namespace
}  // namespace bw
