// Randomized texts: the evaluator must never crash, hang or report an inconsistent
// outcome, and generated arithmetic must come back with the value computed here.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"

namespace bw {
namespace {

// The number mode and the evaluator's variables outlive a single test, so the mode is saved and
// put back and the evaluator is reset on both sides. The generator has a fixed seed and belongs to
// the fixture, which GoogleTest builds anew for each test, so one test's draws do not shift
// another's.
class EvalFuzzTest : public testing::Test {
protected:
    void SetUp() override {
        savedDisplay_ = IsDisplayNumberMode();
        SetDisplayNumberMode(1);
        ResetEvaluator();
    }
    void TearDown() override {
        ResetEvaluator();
        SetDisplayNumberMode(savedDisplay_);
    }
    std::mt19937 random_{20261231};

    // Gives 0..n-1 with equal chance; n must be at least 1, or the distribution's bounds would be
    // reversed.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    int savedDisplay_ = 1;
};

// Mixes complete tokens with fragments that are wrong alone, such as a function without its
// bracket, so that joined pieces often get past the first character before failing.
const char* const kPieces[] = {
    "0", "1", "7", "42", "3.5", ",", ".", "E", "E-", "+", "-", "*", "/", "^", "(", ")",
    " ", "  ", "\t", "=", "$", "SIN(", "SQRT(", "LN", "ASIN", "IF", "THEN", "ELSE", "ENDIF",
    "A", "X", "LEN", "a.1", "Q", "\xC3\x98", "\xC3\xB8", "\xC3\xA9", "\xFF", "\x80", "\r\n",
    "((((", "))))", "-(-(", "SQR(", "ABS(-", "e", "9E9", "1E999",
};

// Repeats the evaluator's own preparation, dropping spaces and upper-casing a..z, so "i f" is
// found as "IF". Tabs and other bytes stay, since they can separate letters.
std::string Squeeze(const std::string& text) {
    std::string s;
    for (char c : text) {
        if (c == ' ') continue;
        s += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return s;
}

TEST_F(EvalFuzzTest, RandomTextsGiveConsistentOutcomes) {
    SetVariable(ProgramVariables(), "A", 2.0);
    SetVariable(ProgramVariables(), "LEN", 5.0);
    SetVariable(ProgramVariables(), "A.1", 0.5);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // Zero pieces are possible, so the empty text is tried as well.
        const int pieces = Pick(40);
        for (int p = 0; p < pieces; ++p) {
            if (Pick(8) == 0)
                text += static_cast<char>(Pick(256));
            else
                text += kPieces[Pick(static_cast<int>(std::size(kPieces)))];
        }
        double value = 0.0;
        const bool ok = TryEvaluateExpression(text, value);
        // Read before the next evaluation, which replaces the code.
        const int16_t error = EvaluatorError();
        ASSERT_GE(error, 0) << text;
        ASSERT_LE(error, 4) << text;  // 5 and 6 belong to sheet lines
        if (ok) {
            ASSERT_EQ(error, 0) << text;
        } else if (error == 0) {
            // Only a reserved word fails without a code.
            const std::string s = Squeeze(text);
            // ENDIF needs no search of its own because it contains IF.
            ASSERT_TRUE(s.find("IF") != std::string::npos || s.find("THEN") != std::string::npos ||
                        s.find("ELSE") != std::string::npos)
                << text;
        }
        // EvaluateExpression reports failure as NaN, but a successful SQRT(-1) is NaN too, so
        // either reason must be accepted here.
        ASSERT_EQ(std::isnan(EvaluateExpression(text)), !ok || std::isnan(value)) << text;

        if (i % 10 == 0) {
            const TSheetResult r = EvaluateSheet(text, TNumericsFormat{});
            ASSERT_TRUE(SheetVariables().Empty());
            std::size_t lines = 0;
            for (std::size_t at = r.results.find("\r\n"); at != std::string::npos;
                 at = r.results.find("\r\n", at + 2))
                ++lines;
            // Each finished line adds one line end, and lineIndex counts from 0. A sheet failing
            // on its third line has lineIndex 2 and two results; one that succeeds with three
            // lines has lineIndex 2 and three. The empty sheet has -1 and none.
            ASSERT_EQ(static_cast<int>(lines), r.lineIndex + (r.failed ? 0 : 1)) << text;
            // Not checked the other way round: a reserved word fails a sheet with code 0.
            if (r.errorCode != 0) {
                ASSERT_TRUE(r.failed) << text;
            }
        }
    }
    EXPECT_EQ(*FindVariable(ProgramVariables(), "LEN"), 5.0);  // sheets never touch it
}

// An expression of whole numbers with + - * / and brackets, as text and as the value
// computed in the same order.
struct TGenerated {
    std::string text;
    double value;
};

class ArithmeticGenerator {
public:
    // Keeps a reference, so the engine must outlive the generator.
    explicit ArithmeticGenerator(std::mt19937& random) : random_(random) {}

    // Joins one to three terms, building text and value side by side. The value is folded from
    // left to right, as the evaluator does, because another order could round differently and
    // break the exact comparison.
    TGenerated Sum(int depth) {
        TGenerated g = Term(depth);
        for (int n = Pick(3); n > 0; --n) {
            const bool plus = Pick(2) == 0;
            const TGenerated rhs = Term(depth);
            g.text += Space() + (plus ? "+" : "-") + Space() + rhs.text;
            g.value = plus ? g.value + rhs.value : g.value - rhs.value;
        }
        return g;
    }

private:
    TGenerated Term(int depth) {
        TGenerated g = Factor(depth);
        for (int n = Pick(3); n > 0; --n) {
            const bool times = Pick(2) == 0;
            const TGenerated rhs = Factor(depth);
            g.text += Space() + (times ? "*" : "/") + Space() + rhs.text;
            // The divisor may be 0; the infinity or NaN that results is carried along as the
            // expected value.
            g.value = times ? g.value * rhs.value : g.value / rhs.value;
        }
        return g;
    }

    TGenerated Factor(int depth) {
        // At depth 0 only a number can be chosen, which ends the recursion. Above that, kinds 0
        // and 3 both give a number, so half of the factors stop there.
        const int kind = depth > 0 ? Pick(4) : 0;
        if (kind == 1) {
            const TGenerated inner = Sum(depth - 1);
            return {"(" + Space() + inner.text + Space() + ")", inner.value};
        }
        if (kind == 2) {
            // A factor takes one sign: a signed operand goes in brackets.
            const TGenerated inner = Factor(depth - 1);
            const bool bare = inner.text[0] >= '0' && inner.text[0] <= '9';
            // An inner "-5" becomes "-(-5)". A sign that opens a sum covers its whole first term
            // in the evaluator but one factor here; with only * and / in a term, both give the
            // same double.
            return {"-" + Space() + (bare ? inner.text : "(" + inner.text + ")"), -inner.value};
        }
        // Spaces may even split a number.
        const int n = Pick(1000);
        std::string digits = std::to_string(n);
        // 42 may be written "4 2" and still counts as 42.
        if (digits.size() > 1 && Pick(4) == 0) digits.insert(1, " ");
        return {digits, static_cast<double>(n)};
    }

    std::string Space() { return Pick(3) == 0 ? " " : ""; }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::mt19937& random_;
};

TEST_F(EvalFuzzTest, GeneratedArithmeticComesBackExactly) {
    ArithmeticGenerator generator(random_);
    for (int i = 0; i < 5000; ++i) {
        const TGenerated g = generator.Sum(5);
        double value = 0.0;
        ASSERT_TRUE(TryEvaluateExpression(g.text, value)) << g.text;
        // NaN never equals itself, so it needs its own check; infinities pass the plain
        // comparison.
        if (std::isnan(g.value))
            ASSERT_TRUE(std::isnan(value)) << g.text;
        else
            ASSERT_EQ(value, g.value) << g.text;
    }
}

}  // namespace
}  // namespace bw
