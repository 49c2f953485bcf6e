#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"
#include "tests/core/NumberFormatFixture.h"

namespace bw {
namespace {

class EvalSheetTest : public test::NumberFormatFixture {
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

TEST_F(EvalSheetTest, AssignmentsCommentsAndEmptyLines) {
    const TSheetResult r = EvaluateSheet("A = 2\r\n$ note\r\nB = A*3", TNumericsFormat{});
    EXPECT_EQ(r.results, "2.000\r\n\r\n6.000\r\n");
    EXPECT_EQ(r.errorCode, 0);
    EXPECT_EQ(r.lineIndex, 2);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.position, 8);  // after "B = A*3"
    // The sheet's names are gone afterwards.
    EXPECT_TRUE(SheetVariables().Empty());
    EXPECT_TRUE(std::isnan(EvaluateExpression("A")));

    const TSheetResult e = EvaluateSheet("X = 1\r\n\r\nx = x + 1\r\n$\r\nY=SQR(X)\r\n", TNumericsFormat{});
    EXPECT_EQ(e.results, "1.000\r\n\r\n2.000\r\n\r\n4.000\r\n");
    EXPECT_EQ(e.lineIndex, 4);

    const TSheetResult none = EvaluateSheet("", TNumericsFormat{});
    EXPECT_EQ(none.lineIndex, -1);
    EXPECT_EQ(none.position, 0);
    EXPECT_EQ(none.results, "");

    // A value outside a function's domain is a result, not a failure.
    const TSheetResult domain = EvaluateSheet("A = SQRT(-1)\r\nB = 1/0\r\nC = 2", TNumericsFormat{});
    EXPECT_FALSE(domain.failed);
    EXPECT_EQ(domain.results, "nan\r\ninf\r\n2.000\r\n");

    // The notation is the format's, the decimals always three.
    EXPECT_EQ(EvaluateSheet("A=1500", TNumericsFormat{0, 0, 7}).results, "1.500e+003\r\n");
}

TEST_F(EvalSheetTest, SheetNamesHideProgramNamesWithoutChangingThem) {
    SetVariable(ProgramVariables(), "A", 1.0);
    SetVariable(ProgramVariables(), "K", 10.0);
    const TSheetResult r = EvaluateSheet("B = A\r\nA = 5\r\nC = A*K", TNumericsFormat{});
    EXPECT_EQ(r.results, "1.000\r\n5.000\r\n50.000\r\n");
    EXPECT_EQ(*FindVariable(ProgramVariables(), "A"), 1.0);
    EXPECT_EQ(EvaluateExpression("A"), 1.0);
}

TEST_F(EvalSheetTest, FailingLineStopsTheSheet) {
    struct Case {
        const char* sheet;
        const char* results;
        int16_t lineIndex, position, error;
        const char* undefinedName;
    };
    const Case cases[] = {
        {"A = 1\r\nB = C\r\nD = 4", "1.000\r\n", 1, 6, 2, "C"},  // position after the C
        {"A = 1\r\n   ", "1.000\r\n", 1, 4, 6, ""},               // spaces alone
        {"A 1", "", 0, 4, 5, ""},  // the name is A1
        {"= 4", "", 0, 1, 6, ""},
        {"2 = A", "", 0, 1, 6, ""},
        {"A = (1", "", 0, 7, 3, ""},
        {"A = 2\r\nB = SIN 1", "2.000\r\n", 1, 9, 4, ""},
        {"A = 2\r\nB = IF 1\r\nC = 3", "2.000\r\n", 1, 8, 0, ""},  // quietly: no message
    };
    for (const Case& c : cases) {
        const TSheetResult r = EvaluateSheet(c.sheet, TNumericsFormat{});
        EXPECT_TRUE(r.failed) << c.sheet;
        EXPECT_EQ(r.results, c.results) << c.sheet;
        EXPECT_EQ(r.lineIndex, c.lineIndex) << c.sheet;
        EXPECT_EQ(r.position, c.position) << c.sheet;
        EXPECT_EQ(r.errorCode, c.error) << c.sheet;
        EXPECT_EQ(r.undefinedName, c.undefinedName) << c.sheet;
        EXPECT_TRUE(SheetVariables().Empty()) << c.sheet;
    }
}

// An undefined name comes with the names the sheet had assigned, Ø written as typed.
TEST_F(EvalSheetTest, AnUndefinedNameKeepsTheNamesAssignedAboveIt) {
    const TSheetResult r =
        EvaluateSheet("b = 1\r\n$ A = 9\r\n\xC3\xB8x = 2\r\na2 = b\r\nC = ZZ + b\r\nD = 4", TNumericsFormat{});
    ASSERT_EQ(r.errorCode, kEvalUndefinedName);
    EXPECT_EQ(r.undefinedName, "ZZ");
    EXPECT_EQ(r.sheetNames, (std::vector<std::string>{"A2", "B", "\xC3\x98X"}));
    // Only an undefined name lists them.
    EXPECT_TRUE(EvaluateSheet("b = 1\r\nC = (b", TNumericsFormat{}).sheetNames.empty());
}

TEST_F(EvalSheetTest, LinesAreCutAtCrLfAndAt255Characters) {
    // A lone line feed does not end a line: what follows it is ignored.
    EXPECT_EQ(EvaluateSheet("A = 2\nB = 3", TNumericsFormat{}).results, "2.000\r\n");
    // The rest of a long line is dropped: the 255th character is the last one read.
    const std::string line = "A = 1" + std::string(249, ' ') + "23";
    ASSERT_EQ(line.size(), 256u);
    const TSheetResult r = EvaluateSheet(line + "\r\nB = A", TNumericsFormat{});
    EXPECT_EQ(r.results, "12.000\r\n12.000\r\n");
    // Names longer than 31 characters are cut to their first 31.
    const std::string name(31, 'Q');
    EXPECT_EQ(EvaluateSheet(name + "XX = 3\r\nB = " + name + "YY", TNumericsFormat{}).results, "3.000\r\n3.000\r\n");
}

}  // namespace
}  // namespace bw
