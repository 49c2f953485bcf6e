#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"
#include "tests/core/NumberFormatFixture.h"

namespace bw {
namespace {

// Display-number mode with a point as the user's separator, both tables empty.
class EvalTest : public test::NumberFormatFixture {
protected:
    void SetUp() override {
        NumberFormatFixture::SetUp();
        ResetEvaluator();
    }
    void TearDown() override {
        ResetEvaluator();
        NumberFormatFixture::TearDown();
    }
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
    const char* text;
    double value;  // NaN: the evaluation fails
    int16_t error;
};

void ExpectCases(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        const double v = EvaluateExpression(c->text);
        if (std::isnan(c->value))
            EXPECT_TRUE(std::isnan(v)) << "\"" << c->text << "\" gave " << v;
        else
            EXPECT_NEAR(v, c->value, 1e-12 * std::fabs(c->value)) << "\"" << c->text << "\"";
        EXPECT_EQ(EvaluatorError(), c->error) << "\"" << c->text << "\"";
    }
}

TEST_F(EvalTest, ArithmeticPrecedenceAndSigns) {
    const Case cases[] = {
        {"", kNaN, 1},
        {"   ", kNaN, 1},
        {"2+3*4", 14, 0},
        {"2^3^2", 64, 0},   // left to right
        {"-3^2", -9, 0},    // the sum's sign covers the whole first term
        {"2*-3^2", 18, 0},  // a factor's sign binds tighter than ^
        {"2^-1", 0.5, 0},
        {"--3", 3, 0},
        {"---3", kNaN, 1},
        {"+-3", -3, 0},
        {"(1+2", kNaN, 3},
        {"2+3)", 5, 0},  // the rest of the text is ignored
        {"4X", 4, 0},
        {"2 3", 23, 0},
        {"1 000", 1000, 0},
        {"1E-3", 0.001, 0},
        {"1-3", -2, 0},
        {"1E5-2", 99998, 0},
        {"2E", 2, 0},
        {"8/2/2", 2, 0},
        {"7-2-1", 4, 0},
        {"(2+3)*(4-1)", 15, 0},
        {"-(2+3)^2", -25, 0},
        {"2*(3", kNaN, 3},
        {"2*", kNaN, 1},
        {"2+*3", kNaN, 1},
        {"3 * . 5", 1.5, 0},  // spaces vanish, also inside a number
        {"1234567890123456789012345678901", 1.234567890123456789012345678901e30, 0},
        {"1e3", 1000, 0},  // upper-cased first
    };
    ExpectCases(std::begin(cases), std::end(cases));
    EXPECT_TRUE(std::isinf(EvaluateExpression("1/0")));  // not a failure
    EXPECT_EQ(EvaluatorError(), 0);
}

TEST_F(EvalTest, FunctionsAndReservedWords) {
    const Case cases[] = {
        {"S IN(0)", 0, 0},
        {"sin(0)", 0, 0},
        {"COS(0)", 1, 0},
        {"TAN(0)", 0, 0},
        {"ASIN(1)", 90, 0},
        {"ACOS(0)", 90, 0},
        {"ATAN(1)", 45, 0},
        {"ARCSIN(1)", std::numbers::pi / 2, 0},
        {"ARCCOS(-1)", std::numbers::pi, 0},
        {"ARCTAN(1)", std::numbers::pi / 4, 0},
        {"SQR(-3)", 9, 0},
        {"SQRT(16)", 4, 0},
        {"EXP(0)", 1, 0},
        {"LN(EXP(2))", 2, 0},
        {"LOG(1000)", 3, 0},
        {"ABS(-2.5)", 2.5, 0},
        {"-SQR(2)^2", -16, 0},
        {"2*SQRT(SQR(3)+SQR(4))", 10, 0},
        {"SIN 0", kNaN, 4},
        {"LN2", kNaN, 4},
        {"LOG10(100)", kNaN, 4},
        {"SQRT(4", kNaN, 3},
        {"IF(1)", kNaN, 0},
        {"2+THEN", kNaN, 0},
        {"ELSE", kNaN, 0},
        {"endif", kNaN, 0},
        {"IF2", kNaN, 0},
    };
    ExpectCases(std::begin(cases), std::end(cases));
    // Outside the domain: the mathematical NaN or infinity, not a parse failure.
    double v = 0;
    EXPECT_TRUE(TryEvaluateExpression("SQRT(-1)", v));
    EXPECT_TRUE(std::isnan(v));
    EXPECT_TRUE(TryEvaluateExpression("LN(0)", v));
    EXPECT_TRUE(std::isinf(v) && v < 0);
}

TEST_F(EvalTest, NamesAndVariables) {
    EXPECT_TRUE(std::isnan(EvaluateExpression("E5")));
    EXPECT_EQ(EvaluatorError(), 2);
    EXPECT_EQ(UndefinedName(), "E5");

    SetVariable(ProgramVariables(), "A.1", 7.5);
    SetVariable(ProgramVariables(), "len", 4.0);
    SetVariable(ProgramVariables(), "LEN", 5.0);  // the same name: replaced
    SetVariable(ProgramVariables(), "ifx", 2.0);
    SetVariable(ProgramVariables(), "sinx", 3.0);
    SetVariable(ProgramVariables(), "\xC3\xB8" "M", 0.9);  // small o with stroke
    EXPECT_EQ(ProgramVariables().Size(), 5u);
    // Listed as last given, in the order of their letters.
    EXPECT_EQ(ProgramVariables().Names(),
              (std::vector<std::string>{"A.1", "ifx", "LEN", "sinx", "\xC3\xB8" "M"}));
    const Case cases[] = {
        {"a.1", 7.5, 0},
        {"2*Len", 10, 0},
        {"L E N", 5, 0},
        {"IFX", 2, 0},   // longer than a reserved word: a name
        {"SINX", 3, 0},  // longer than a function name: a name
        {"\xC3\x98" "m*10", 9, 0},
        {"LEN2", kNaN, 2},
        {"X+Y", kNaN, 2},
    };
    ExpectCases(std::begin(cases), std::end(cases));
    EXPECT_EQ(UndefinedName(), "X");
    EXPECT_EQ(GetVariableValue("len"), 5.0);
    EXPECT_EQ(GetVariableValue("nothing"), 0.0);
    ASSERT_NE(FindVariable(ProgramVariables(), "\xC3\x98M"), nullptr);

    // Names agreeing in their first 31 characters are one variable.
    const std::string base(31, 'N');
    SetVariable(ProgramVariables(), base, 1.25);
    EXPECT_EQ(EvaluateExpression(base + "XYZ"), 1.25);
    EXPECT_EQ(EvaluateExpression(base + "123+1"), 2.25);

    FreeVariables(ProgramVariables());
    EXPECT_TRUE(ProgramVariables().Empty());
    EXPECT_TRUE(std::isnan(EvaluateExpression("LEN")));
    {
        TScopedProgramVariables vars;
        vars.Set("L", 2.0);
        EXPECT_EQ(EvaluateExpression("L/4"), 0.5);
    }
    EXPECT_TRUE(ProgramVariables().Empty());
}

TEST_F(EvalTest, DecimalSeparatorsFollowTheNumberMode) {
    EXPECT_EQ(EvaluateExpression("1,5"), 1.5);  // display mode, decimal comma off
    SetVariable(ProgramVariables(), "A,1", 3.0);
    EXPECT_EQ(EvaluateExpression("A,1"), 3.0);
    SetUserDecimalComma(true);
    EXPECT_EQ(EvaluateExpression("1,5"), 1.5);
    EXPECT_EQ(EvaluateExpression("1.5"), 1.5);
    SetUserDecimalComma(false);
    SetDisplayNumberMode(0);
    EXPECT_EQ(EvaluateExpression("1,5"), 1.0);
    EXPECT_EQ(EvaluatorError(), 0);
    EXPECT_EQ(EvaluateExpression("2.5"), 2.5);
}

TEST_F(EvalTest, HostileTextsFailCleanly) {
    // Nesting at the limit works; beyond it fails as a missing bracket.
    const int limit = kMaxExpressionNesting - 1;  // the outer sum is one level
    EXPECT_EQ(EvaluateExpression(std::string(limit, '(') + "1" + std::string(limit, ')')), 1.0);
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    EXPECT_TRUE(std::isnan(EvaluateExpression(deep)));
    EXPECT_EQ(EvaluatorError(), 3);
    std::string functions;
    for (int i = 0; i < 20000; ++i) functions += "-SIN(";
    EXPECT_TRUE(std::isnan(EvaluateExpression(functions + "0")));
    EXPECT_EQ(EvaluatorError(), 3);

    // Characters beyond the 32767th read as the end of the text.
    std::string sum;
    while (sum.size() < 40000) sum += "1+";
    sum += "1";
    EXPECT_EQ(EvaluateExpression(sum), 16384.0);  // "1+" x 16383, then "1" at 32767
    EXPECT_EQ(EvaluateExpression(std::string(32766, ' ') + "7"), 7.0);
    EXPECT_TRUE(std::isnan(EvaluateExpression(std::string(32767, ' ') + "7")));
    EXPECT_EQ(EvaluatorError(), 1);

    // Numbers of any length keep their magnitude.
    EXPECT_TRUE(std::isinf(EvaluateExpression(std::string(30000, '9'))));
    EXPECT_EQ(EvaluateExpression("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(EvaluateExpression("1" + std::string(20, '0') + "E-20"), 1.0);

    // Bytes outside every set end the expression.
    const Case cases[] = {
        {"3\t+4", 3, 0},
        {"\xC3\xA9", kNaN, 1},
        {"2+\xFF", kNaN, 1},
    };
    ExpectCases(std::begin(cases), std::end(cases));
    EXPECT_EQ(EvaluateExpression(std::string("5\0+1", 4)), 5.0);
}

TEST_F(EvalTest, ErrorTextsComeFromTheStringList) {
    EXPECT_EQ(EvaluatorErrorText(1, ""), "Variable expected");
    EXPECT_EQ(EvaluatorErrorText(2, "C"), "Undefined variable 'C'");
    EXPECT_EQ(EvaluatorErrorText(3, ""), "Missing bracket");
    EXPECT_EQ(EvaluatorErrorText(4, ""), "Error in function name");
    EXPECT_EQ(EvaluatorErrorText(5, ""), "Equal sign expected");
    EXPECT_EQ(EvaluatorErrorText(6, ""), "Variable expected");
    EXPECT_EQ(EvaluatorErrorText(0, "C"), "");
}

}  // namespace
}  // namespace bw
