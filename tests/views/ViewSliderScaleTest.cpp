/*
 * Checks the tick scale of a slider and the geometry and scrolling of its track. SliderScale turns
 * a range, a channel and a thumb length into ticks, one every 15 units, with pixel positions along
 * the channel. The TSliderTrack tests build a vertical or horizontal track, then compare its
 * channel and thumb rectangles, the position for a pixel, the place a press is moved to and the
 * effect of scroll codes. Both halves work with an 11-pixel thumb, so ticks are measured from
 * where the thumb's centre can stand.
 */
#include "views/ViewSliderScale.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw {
namespace {

std::vector<int> Values(const std::vector<TSliderTick>& ticks, bool numberedOnly) {
    std::vector<int> values;
    for (const TSliderTick& t : ticks)
        if (!numberedOnly || t.numbered) values.push_back(t.value);
    return values;
}

TEST(SliderScale, APitchScaleHasTwelveStepsWithLongTicksAtTheQuartersAndEighths) {
    // A channel of 191 pixels less the 11-pixel thumb leaves 180: a step of 15 pixels,
    // the first tick under the thumb's centre at 2 + 5.5.
    const std::vector<TSliderTick> ticks = SliderScale(-90, 90, 2, 191, 11);
    // Each row holds the pixel position, the tick length, whether it is numbered, and the value.
    // Positions are 7.5 + 15 per step with the fraction dropped, so step 3 falls at 52.5 and
    // becomes 52, for the value -45.
    const std::vector<TSliderTick> expected = {
        {7, 5, true, -90},   {22, 4, false, -75}, {37, 4, false, -60}, {52, 8, false, -45}, {67, 4, false, -30},
        {82, 4, false, -15}, {97, 5, true, 0},    {112, 4, false, 15}, {127, 4, false, 30}, {142, 8, false, 45},
        {157, 4, false, 60}, {172, 4, false, 75}, {187, 5, true, 90},
    };
    EXPECT_EQ(SliderStepCount(-90, 90), 12);
    EXPECT_EQ(ticks, expected);
}

TEST(SliderScale, NumbersStandAtTheEndsTheMiddleAndEveryQuarterTurn) {
    struct Case {
        int minimum, maximum;
        int steps;
        std::vector<int> numbered;
    };
    // In the last row 200 / 15 gives 13 whole steps, so the scale stops at 95, short of the
    // maximum. The middle, 6.5, rounds up to step 7, which is 5; -10 and 80 are 90 and 180 above
    // the minimum.
    const Case cases[] = {
        {-180, 180, 24, {-180, -90, 0, 90, 180}},
        // Five steps: the middle is step 3 (2.5 rounded up), which is no quarter turn.
        {0, 75, 5, {0, 45, 75}},
        // The ends and the middle count off the quarter turns too.
        {-100, 100, 13, {-100, -10, 5, 80, 95}},
    };
    for (const Case& c : cases) {
        const std::vector<TSliderTick> ticks = SliderScale(c.minimum, c.maximum, 0, 400, 11);
        EXPECT_EQ(SliderStepCount(c.minimum, c.maximum), c.steps) << c.minimum;
        EXPECT_EQ(ticks.size(), static_cast<std::size_t>(c.steps + 1)) << c.minimum;
        EXPECT_EQ(Values(ticks, true), c.numbered) << c.minimum;
    }
}

TEST(SliderScale, FractionalStepsAreTruncatedAndARangeWithoutStepsHasOneTick) {
    // 89 pixels over 12 steps: 7.4166 each.
    const std::vector<TSliderTick> ticks = SliderScale(-90, 90, 0, 100, 11);
    // The fraction is dropped rather than rounded: 12.9166 gives 12.
    EXPECT_EQ(ticks[1].position, 12);   // 5.5 + 7.4166
    EXPECT_EQ(ticks[7].position, 57);   // 5.5 + 51.916
    EXPECT_EQ(ticks[12].position, 94);  // 5.5 + 89
    // Shorter than one step (or reversed): no division by the step count.
    for (const auto& [minimum, maximum] : {std::pair{0, 10}, std::pair{20, -20}}) {
        const std::vector<TSliderTick> one = SliderScale(minimum, maximum, 2, 100, 11);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(one[0], (TSliderTick{7, 5, true, minimum}));
    }
}

// A pitch slider as a view lays it out: 16 pixels wide, 300 high.
TSliderTrack PitchTrack(int position) {
    TSliderTrack t;
    t.SetVertical(true);
    t.SetSize(16, 300);
    t.SetRange(-90, 90);
    t.SetPosition(position);
    t.SetPageSize(15);
    return t;
}

TEST(SliderTrack, TheThumbStandsOverTheChannelAtItsPosition) {
    const TSliderTrack ends = PitchTrack(-90);
    EXPECT_EQ(ends.ChannelRect(), (TIntRect{10, 2, 14, 298}));
    // 296 pixels of channel, 285 of them travel; the thumb reaches one pixel from the edges.
    struct Case {
        int position;
        TIntRect thumb;
    };
    // Position 0 is half of the travel: 2 + 285 / 2 = 144.5, and the thumb starts at 145, the half
    // rounded up.
    for (const Case& c : {Case{-90, {1, 2, 15, 13}}, Case{0, {1, 145, 15, 156}}, Case{90, {1, 287, 15, 298}}}) {
        EXPECT_EQ(PitchTrack(c.position).ThumbRect(), c.thumb) << c.position;
    }
    TSliderTrack yaw;
    yaw.SetSize(400, 16);
    yaw.SetRange(-180, 180);
    EXPECT_EQ(yaw.ChannelRect(), (TIntRect{2, 10, 398, 14}));
    EXPECT_EQ(yaw.ThumbRect(), (TIntRect{195, 1, 206, 15}));  // centre 7.5 + 385 / 2
}

TEST(SliderTrack, APointOfTheChannelStandsForTheNearestPosition) {
    const TSliderTrack t = PitchTrack(0);
    struct Case {
        int along, position;
    };
    // 285 pixels of travel share 180 positions, about 0.63 each, so 151, one pixel past the
    // middle, already rounds to 1. Points beyond either end, such as -50 and 1000, give the end
    // positions.
    for (const Case& c : {Case{7, -90}, Case{150, 0}, Case{292, 90}, Case{-50, -90}, Case{1000, 90},
                          Case{9, -89}, Case{151, 1}}) {
        EXPECT_EQ(t.PositionAt(c.along), c.position) << c.along;
    }
}

TEST(SliderTrack, PressesOnTheScaleCountAsPressesJustInsideTheChannel) {
    const TSliderTrack pitch = PitchTrack(0);
    // Only the coordinate across the slider changes: 3 lies left of the channel's edge at 10 and
    // becomes 11, while 100 along it is kept.
    EXPECT_EQ(pitch.OntoChannel({3, 100}), (TIntPoint{11, 100}));
    EXPECT_EQ(pitch.OntoChannel({12, 100}), (TIntPoint{12, 100}));
    EXPECT_FALSE(pitch.InPagingBand({9, 100}));
    EXPECT_TRUE(pitch.InPagingBand(pitch.OntoChannel({3, 100})));
    EXPECT_TRUE(pitch.InPagingBand({15, 100}));
    EXPECT_FALSE(pitch.InPagingBand({16, 100}));
    // The thumb's points are taken at the channel's far edge.
    EXPECT_EQ(pitch.FromThumb({5, 120}), (TIntPoint{14, 120}));

    TSliderTrack yaw;
    yaw.SetSize(400, 16);
    yaw.SetRange(-180, 180);
    EXPECT_EQ(yaw.OntoChannel({100, 3}), (TIntPoint{100, 11}));
    EXPECT_EQ(yaw.FromThumb({120, 2}), (TIntPoint{120, 14}));
}

TEST(SliderTrack, LinesPagesAndEndsMoveThePositionWithinTheRange) {
    TSliderTrack t = PitchTrack(0);
    EXPECT_EQ(t.PageToward(50), kScrollPageUp);
    EXPECT_EQ(t.PageToward(200), kScrollPageDown);
    struct Step {
        int code;
        bool moved;
        int position;
    };
    const Step steps[] = {
        {kScrollPageUp, true, -15},   {kScrollLineDown, true, -14}, {kScrollLineUp, true, -15},
        {kScrollTop, true, -90},      {kScrollPageUp, false, -90},  {kScrollBottom, true, 90},
        {kScrollPageDown, false, 90}, {kScrollThumbTrack, false, 90}, {kScrollEnd, false, 90},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(t.Step(s.code), s.moved) << s.code;
        EXPECT_EQ(t.Position(), s.position) << s.code;
    }
    t.SetRange(-10, 10);
    EXPECT_EQ(t.Position(), 10) << "a narrower range takes the position in";
}

}  // namespace
}  // namespace bw
