// The direction buttons' shared pictures: load arrows fitted into a button, the force and
// moment pictures, and the button set's numbering.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

#include "dialogs/cases/DirectionPictures.h"
#include "graphics/RecordingContext.h"
#include "graphics/SymbolList.h"
#include "graphics/ViewExtents.h"
#include "model/records/FrameModel.h"
#include "tests/support/TestSupport.h"
#include "views/ModelSymbols.h"

namespace bw {
namespace {

// Checks the pictures drawn on a 32 by 32 pixel direction button and the set that numbers such
// buttons. The fixture puts a projection on one view state and builds the pictures from it. The
// tests then either fit an arrow and look at its tail and head, or paint into a recording context
// and look at the operations it logged. The set is tested without the fixture, on buttons that
// paint nothing. Screen y grows downwards, so an arrow pointing up has its head at the smaller y.
constexpr TIntRect kButton{0, 0, 32, 32};
constexpr TIntPoint kCentre{16, 16};

class DirectionPictures : public ::testing::Test {
protected:
    DirectionPictures() : state(CreateViewState({0, 0, 400, 300}, false)) {
        RegisterModelSymbols(symbols);
        model.Initialise();
    }
    // The projection is set before the pictures are built from the state, and the symbol sizes are
    // set up last. Each call replaces the previous object, so a reference from an earlier call
    // dangles once this is called again.
    TButtonPictures& Pictures(int type) {
        state.SetProjection(type);
        pictures = std::make_unique<TButtonPictures>(symbols, state);
        pictures->SetUpSymbolSizes(model);
        return *pictures;
    }
    bool Inside(const TIntPoint& p) const {
        const int m = kButtonPictureMargin;
        return p.x >= m && p.x <= 32 - m && p.y >= m && p.y <= 32 - m;
    }

    test::HeadlessPlatform platform;
    TSymbolList symbols;
    TFrameModel model;
    TViewState state;
    // Declared last and so destroyed first, while the symbols and the view state it was built from
    // still exist.
    std::unique_ptr<TButtonPictures> pictures;
};

TEST_F(DirectionPictures, ArrowsFillTheButtonCentredAndAnArrowSeenEndOnSitsAtTheCentre) {
    struct Case {
        int type, axis, sense;
        int dx, dy;  // the sign of the head's offset from the tail on the screen
    } cases[] = {
        {kFrontView, 1, 1, 1, 0},  {kFrontView, 1, -1, -1, 0}, {kFrontView, 2, 1, 0, -1},
        {kFrontView, 3, 1, 0, 0},  {kTopView, 2, 1, 0, 0},     {kRightView, 1, -1, 0, 0},
        {kTopView, 3, 1, 0, 1},    {kRightView, 3, 1, -1, 0},   {kRearView, 1, 1, -1, 0},
    };
    for (const Case& c : cases) {
        const TButtonPictures& p = Pictures(c.type);
        TIntPoint a, b;
        FitArrowInButton(kButton, c.axis, c.sense, a, b, {}, p.Tables(), p.Projection());
        // Gives 1, 0 or -1: for v = -5 it is 0 - 1 = -1. Only the direction is compared here, as
        // the length is checked further down.
        const auto sign = [](int v) { return (v > 0) - (v < 0); };
        EXPECT_EQ(sign(b.x - a.x), c.dx) << c.type << " axis " << c.axis * c.sense;
        EXPECT_EQ(sign(b.y - a.y), c.dy) << c.type << " axis " << c.axis * c.sense;
        EXPECT_TRUE(Inside(a) && Inside(b));
        // The halving is in whole pixels, so ends at 5 and 27 give 16, and so do 5 and 28, whose
        // sum is odd.
        EXPECT_EQ((a.x + b.x) / 2, kCentre.x);
        EXPECT_EQ((a.y + b.y) / 2, kCentre.y);
        // It fills the button less the margin and the pixel an arrow's flat box grows by.
        if (c.dx != 0) {
            EXPECT_GE(std::abs(b.x - a.x), 20) << "fills the button's width";
        }
        if (c.dy != 0) {
            EXPECT_GE(std::abs(b.y - a.y), 20);
        }
    }
}

TEST_F(DirectionPictures, TurnedAnglesTurnTheArrow) {
    const TButtonPictures& p = Pictures(kFrontView);
    TIntPoint a, b;
    // x turned a quarter turn about z points along y: up the screen.
    FitArrowInButton(kButton, 1, 1, a, b, {0, 0, std::numbers::pi / 2}, p.Tables(), p.Projection());
    EXPECT_EQ(a.x, b.x);
    EXPECT_LT(b.y, a.y);
}

TEST_F(DirectionPictures, ForcesDrawAnArrowMomentsFollowTheArcPreferenceAndOtherCodesDrawNothing) {
    TRecordingContext dc;
    dc.Begin(nullptr, false);
    TButtonPictures& p = Pictures(kFrontView);
    PaintForceDirectionButton(dc, kButton, 7, {}, p);
    PaintMomentDirectionButton(dc, kButton, 7, {}, p);
    // Code 2 is below 7 and still draws nothing, because the moment picture leaves the force codes
    // alone.
    PaintMomentDirectionButton(dc, kButton, 2, {}, p);
    EXPECT_TRUE(dc.ops.empty()) << "codes of magnitude 7 or more, and forces on the moment picture";

    PaintForceDirectionButton(dc, kButton, -1, {}, p);
    ASSERT_FALSE(dc.ops.empty());
    dc.ops.clear();

    // An arc runs from the fitted tail to the head, which swap with the sense: the two
    // pictures of an axis turn opposite ways.
    p.momentArcs = true;
    PaintMomentDirectionButton(dc, kButton, -5, {}, p);
    // Copied before the log is cleared, since the next picture is recorded into the same list.
    const std::vector<TDrawOp> negative = dc.ops;
    dc.ops.clear();
    PaintMomentDirectionButton(dc, kButton, 5, {}, p);
    const std::vector<TDrawOp> positive = dc.ops;
    ASSERT_FALSE(negative.empty());
    ASSERT_FALSE(positive.empty());
    // The arc and its head start half a turn apart.
    const auto starts = [](const std::vector<TDrawOp>& ops) {
        std::vector<int> all;
        for (const TDrawOp& op : ops) all.push_back(op.start);
        return all;
    };
    // Compares the start values of the whole sequence in drawing order, so one differing operation
    // is enough to pass.
    EXPECT_NE(starts(negative), starts(positive));
    dc.End();
}

class TestButton : public TDirectionButton {
protected:
    void PaintPicture(TDrawTarget&, const TIntRect&) override {}
};

TEST(DirectionButtonSet, NumbersItsButtonsFromOneAndAnswersCodesAndPositions) {
    TDirectionButtonSet set;
    // One button more than the set holds, so that the last can be offered to a full set.
    std::array<TestButton, TDirectionButtonSet::kCapacity + 1> buttons;
    EXPECT_EQ(set.Add(buttons[0], 0), 1);
    EXPECT_EQ(set.Add(buttons[1], 56, {0.1, 0, 0}), 2);
    EXPECT_EQ(set.Add(buttons[2], TDirectionButtonSet::kHiddenCode), 3);
    // Repeats the code of position 2, which lets FindCode show that it returns the lower of two
    // matches.
    EXPECT_EQ(set.Add(buttons[3], 56), 4);
    EXPECT_EQ(buttons[1].Position(), 2);
    EXPECT_EQ(buttons[1].Code(), 56);
    EXPECT_DOUBLE_EQ(buttons[1].Angles().x, 0.1);
    EXPECT_FALSE(buttons[1].IsGlobal());
    EXPECT_EQ(set.CodeAt(2), 56);
    // Positions count from 1 and four are taken, so 0 and 5 lie just outside. The answer 0 is also
    // the code stored at position 1.
    EXPECT_EQ(set.CodeAt(0), 0);
    EXPECT_EQ(set.CodeAt(5), 0);
    EXPECT_EQ(set.FindCode(56), 2) << "the first position with the code";
    EXPECT_EQ(set.FindCode(63), 0);
    // Fills positions 5 to 20 with the codes 4 to 19.
    for (int i = 4; i < TDirectionButtonSet::kCapacity; ++i) set.Add(buttons[i], i);
    EXPECT_EQ(set.Count(), 20);
    EXPECT_EQ(set.Add(buttons[20], 1), 0) << "a full set takes no more";
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.FindCode(56), 0);
}

}  // namespace
}  // namespace bw
