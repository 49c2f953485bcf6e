// The numbers typed into numeric cells: expressions in the display unit, L for the
// length of the row's member, and nothing stored for a text that is no number.
#include <gtest/gtest.h>

#include <cmath>

#include "core/eval/Evaluator.h"
#include "core/units/UnitConversion.h"
#include "model/records/FrameModel.h"
#include "tables/sheets/CellNumbers.h"

namespace bw {
namespace {

// Checks how the text of a numeric cell becomes a number, with the length L either passed in or
// looked up from a member of the model. The fixture builds two joined members, 6 m along x and 8 m
// along y, whose lengths the lookups return. The current unit set and the evaluator's names
// outlive a test, so the destructor puts the set back and resets the evaluator.
class CellNumbers : public ::testing::Test {
protected:
    CellNumbers() {
        ResetEvaluator();
        InitUnits();
        savedSet = GetUnitSet();
        model.Initialise();
        model.AddJoint({0, 0, 0});
        model.AddJoint({6, 0, 0});
        model.AddJoint({6, 8, 0});
        model.AddMember(1, 2);
        model.AddMember(2, 3);
    }
    ~CellNumbers() override {
        SetUnitSet(savedSet);
        ResetEvaluator();
    }
    // The first unit set whose length unit is `factor` display units per metre.
    bool UseLengthFactor(double factor) {
        // Sets count from 1. When none matches, the last one tried stays selected, so callers
        // assert the result before relying on the units.
        for (int s = 1; s <= kUnitSetCount; ++s) {
            SetUnitSet(s);
            if (CurrentUnitFactor(kLengthUnits) == factor) return true;
        }
        return false;
    }
    int savedSet = 1;
    TFrameModel model;
};

TEST_F(CellNumbers, TextsReadInTheDisplayUnitWithLOnlyWhereTheColumnGivesIt) {
    ASSERT_TRUE(UseLengthFactor(3.28084)) << "a set showing lengths in feet";
    const double nan = std::nan("");
    struct Case {
        const char* text;
        bool withLength;
        double metres;
        double expected;
    } cases[] = {
        {"", false, 0.0, 0.0},
        {"", true, 6.0, 0.0},
        {"2.5*4", false, 0.0, 10.0},
        {"L/2", true, 6.0, 9.84252},  // half of 6 m, in feet
        {"L", true, 0.0, 0.0},
        {"L/2", false, 6.0, nan},    // no L without the flag
        {"-", true, 6.0, nan},
        {"abc", false, 0.0, nan},
        {"5abc", false, 0.0, nan},   // trailing junk is refused
        {"1/0", false, 0.0, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The length goes in as metres and L comes out in the display unit: 6 * 3.28084 =
        // 19.68504, and half of that is 9.84252.
        const double value = EvaluateCellText(c.text, c.withLength, c.metres);
        // NaN never compares equal, not even to itself, so the refused texts need their own
        // branch.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(value)) << value;
        } else {
            EXPECT_DOUBLE_EQ(value, c.expected);
        }
        EXPECT_TRUE(ProgramVariables().Empty()) << "L is gone after every reading";
    }
}

TEST_F(CellNumbers, MembersAndEntriesGiveTheirLength) {
    ASSERT_TRUE(UseLengthFactor(1.0));
    TDesignMember chain;
    for (int m : {1, 2}) chain.MemberNumbers.Add(m);
    ASSERT_TRUE(model.DesignMembers.Add(chain));
    // The design member just added is the last one, so the count is its number.
    const int number = model.DesignMembers.Count();
    struct Case {
        int member, entry;
        double expected;  // "L" read
    } cases[] = {{1, -1, 6.0}, {2, -2, 8.0}, {0, 0, std::nan("")}, {3, -3, 0.0}};
    // A negative entry stands for the single member of that number, a positive one for a design
    // member. Number 0 gives no L at all and reads as NaN, while member 3, which the model lacks,
    // has length 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const double byMember = ReadCellNumber(model, "L", c.member);
        const double byEntry = ReadEntryNumber(model, "L", c.entry);
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(byMember) && std::isnan(byEntry));
        } else {
            EXPECT_DOUBLE_EQ(byMember, c.expected);
            EXPECT_DOUBLE_EQ(byEntry, c.expected);
        }
    }
    // The two members of the chain add up: 6 + 8 = 14.
    EXPECT_DOUBLE_EQ(ReadEntryNumber(model, "L", number), 14.0) << "a design member is its chain";
    EXPECT_TRUE(ProgramVariables().Empty());
}

TEST_F(CellNumbers, ParseNumberTextSaysWhetherTheTextIsANumber) {
    double value = -1.0;
    EXPECT_TRUE(ParseNumberText("3^2", value));
    EXPECT_DOUBLE_EQ(value, 9.0);
    // An empty text is no number here, whereas EvaluateCellText reads it as 0.
    EXPECT_FALSE(ParseNumberText("", value));
    EXPECT_FALSE(ParseNumberText("x+1", value));
}

}  // namespace
}  // namespace bw
