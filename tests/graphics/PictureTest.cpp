// Recorded pictures on recording contexts: what a recording takes over and gives back,
// playback stretched to a rectangle, object markers that a derived picture uses to
// leave objects out, picture mode, and the refusals.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "graphics/DrawScopes.h"
#include "graphics/Picture.h"
#include "graphics/RecordingContext.h"
#include "tests/graphics/SixteenBitSystem.h"

namespace bw {
namespace {

using K = TDrawOp::Kind;
using Points = std::vector<TIntPoint>;

constexpr TColour kRed{0xFF00, 0, 0, 0};

// A window's context, current and drawing, that a picture records on.
class Pictures : public ::testing::Test {
protected:
    void SetUp() override { window.SetTextColour(kRed); }
    TRecordingContext window{{0, 0, 400, 300}};
    TDrawScope scope{&window};
};

TEST_F(Pictures, ARecordingIsTheCurrentContextAndTakesOverTheWindowsState) {
    window.SetPen(kPenSolid, 3, 0);
    window.MoveTo(5, 6);
    TgmPicture picture;
    ASSERT_TRUE(picture.BeginRecording({0, 0, 100, 100}, false));
    EXPECT_EQ(picture.State(), TgmPicture::kRecording);
    TDrawTarget* recording = CurrentDrawContext();
    ASSERT_NE(recording, &window);
    EXPECT_EQ(recording->GetPenWidth(), 3);
    EXPECT_EQ(recording->GetTextColour(), kRed);
    EXPECT_EQ(recording->GetCurrentPosition(), (TIntPoint{5, 6}));
    // Texts are measured on the window.
    EXPECT_EQ(recording->GetTextWidth("abcd"), window.GetTextWidth("abcd"));
    recording->LineTo(20, 6);
    EXPECT_TRUE(window.ops.empty()) << "nothing reaches the window";
    picture.Close();
    EXPECT_EQ(CurrentDrawContext(), &window);
    EXPECT_EQ(picture.State(), TgmPicture::kClosed);
    ASSERT_EQ(picture.Records().size(), 1u);
    EXPECT_EQ(picture.Records()[0].points, (Points{{6, 7}, {21, 7}})) << "as the thick pen draws it";
}

TEST_F(Pictures, PlaybackStretchesFromTheBoundsToTheRectangle) {
    TgmPicture picture;
    ASSERT_TRUE(picture.BeginRecordingLogical(nullptr) == false);
    const TIntRect bounds{0, 0, 100, 50};
    ASSERT_TRUE(picture.BeginRecordingLogical(&bounds));
    TDrawTarget& dc = *CurrentDrawContext();
    // Drawing only in the middle still maps the whole bounds onto the rectangle.
    dc.FillRect({40, 20, 60, 30}, 3, kOutlineNone);
    dc.SetPen(kPenSolid, 3, 0);
    dc.MoveTo(10, 10);
    dc.LineTo(50, 20);
    dc.SetPen(kPenSolid, 1, 0);
    dc.DrawArc({0, 0, 20, 10}, 90, 45);
    dc.MoveTo(10, 40);
    dc.DrawText("x");
    picture.Close();

    TRecordingContext page({0, 0, 1000, 1000}, 192);
    page.Begin(nullptr, false);
    page.SetPen(kPenDotted, 1, 0);
    ASSERT_TRUE(picture.DrawInto(page, {100, 100, 300, 200}));
    ASSERT_EQ(page.ops.size(), 4u);
    EXPECT_EQ(page.ops[0].kind, K::FillRect);
    EXPECT_EQ(page.ops[0].rect, (TIntRect{180, 140, 220, 160}));
    EXPECT_EQ(page.ops[0].pattern, 3);
    // The thick pen's line as it was drawn, (11, 11)-(51, 21), twice as large and wide.
    EXPECT_EQ(page.ops[1].points, (Points{{122, 122}, {202, 142}}));
    EXPECT_EQ(page.ops[1].state.penWidth, 6);
    EXPECT_EQ(page.ops[2].rect, (TIntRect{100, 100, 140, 120}));
    EXPECT_EQ(page.ops[2].start, 90);
    EXPECT_EQ(page.ops[2].sweep, 45);
    EXPECT_EQ(page.ops[2].state.penWidth, 1);
    EXPECT_EQ(page.ops[3].points, (Points{{120, 180}}));
    ASSERT_TRUE(page.ops[3].font);
    // The text twice as high in the page's pixels, to the nearest whole point.
    const int recorded = -picture.Records()[3].font->logFont.height;
    EXPECT_NEAR(-page.ops[3].font->logFont.height, 2 * recorded, 2);
    // The page gets its own pen, colours and font back.
    EXPECT_EQ(page.GetPenKind(), kPenDotted);
    EXPECT_EQ(page.GetPenWidth(), 1);
    page.End();
}

// A curve drawn line by line is kept as one line through its points while nothing changes
// between its lines, and plays back as the same segments; a line that does not start
// where the last ended, or another colour, starts a line of its own.
TEST_F(Pictures, LinesThatRunOnFromOneAnotherAreKeptAsOneAndPlayAsTheirSegments) {
    TgmPicture picture;
    const TIntRect bounds{0, 0, 400, 300};
    ASSERT_TRUE(picture.BeginRecordingLogical(&bounds));
    TDrawTarget& dc = *CurrentDrawContext();
    dc.MoveTo(10, 10);
    for (const TIntPoint& p : Points{{20, 15}, {30, 12}, {40, 18}}) dc.LineTo(p.x, p.y);
    dc.MoveTo(50, 50);
    dc.LineTo(60, 50);
    dc.SetTextColour({0, 0, 0xFF00, 0});
    dc.LineTo(60, 70);
    picture.Close();
    ASSERT_EQ(picture.Records().size(), 3u);
    EXPECT_EQ(picture.Records()[0].points, (Points{{10, 10}, {20, 15}, {30, 12}, {40, 18}}));
    EXPECT_EQ(picture.Records()[1].points, (Points{{50, 50}, {60, 50}}));
    EXPECT_EQ(picture.Records()[2].points, (Points{{60, 50}, {60, 70}}));

    TRecordingContext page({0, 0, 400, 300});
    page.Begin(nullptr, false);
    ASSERT_TRUE(picture.DrawInto(page, bounds));
    std::vector<Points> segments;
    for (const TDrawOp& op : page.ops) segments.push_back(op.points);
    EXPECT_EQ(segments, (std::vector<Points>{{{10, 10}, {20, 15}},
                                             {{20, 15}, {30, 12}},
                                             {{30, 12}, {40, 18}},
                                             {{50, 50}, {60, 50}},
                                             {{60, 50}, {60, 70}}}));
    EXPECT_EQ(page.ops.back().colours.foreground, (TColour{0, 0, 0xFF00, 0}));
    page.End();
}

TEST_F(Pictures, APolylineIsRecordedAsItsLinesDrawnOneByOne) {
    const Points curve{{10, 10}, {20, 15}, {20, 15}, {30, 12}, {40, 18}};
    for (int width : {1, 2, 3}) {
        SCOPED_TRACE(width);
        const auto record = [&](auto draw) {
            TgmPicture picture;
            const TIntRect bounds{0, 0, 400, 300};
            EXPECT_TRUE(picture.BeginRecordingLogical(&bounds));
            TDrawTarget& dc = *CurrentDrawContext();
            dc.SetPenWidth(width);
            draw(dc);
            // A line that runs on from the curve's end joins it.
            dc.LineTo(50, 50);
            const TIntPoint end = dc.GetCurrentPosition();
            picture.Close();
            std::vector<Points> lines;
            for (const TDrawOp& op : picture.Records()) lines.push_back(op.points);
            return std::pair{lines, end};
        };
        const auto byLines = record([&](TDrawTarget& dc) {
            dc.MoveTo(curve[0].x, curve[0].y);
            for (std::size_t i = 1; i < curve.size(); ++i) dc.LineTo(curve[i].x, curve[i].y);
        });
        const auto atOnce = record([&](TDrawTarget& dc) { dc.DrawPolyline(curve.data(), static_cast<int>(curve.size())); });
        EXPECT_EQ(atOnce, byLines);
        if (width < 3) EXPECT_EQ(byLines.first, (std::vector<Points>{{{10, 10}, {20, 15}, {20, 15}, {30, 12}, {40, 18}, {50, 50}}}));
    }
}

// A picture that leaves out the drawing of one member.
class WithoutMember : public TgmPicture {
public:
    explicit WithoutMember(int left) : left_(left) {}
    std::vector<int> seen;

protected:
    void OnComment(int kind, int length, const uint8_t* data) override {
        int family = 0, number = 0;
        if (!ReadObjectMarker(kind, length, data, family, number)) return;
        seen.push_back(number);
        playRecords = !(family == kObjectMember && number == left_);
    }

private:
    int left_;
};

TEST_F(Pictures, ObjectMarkersLetADerivedPictureLeaveOutAnObjectUntilTheNextMarker) {
    WithoutMember picture(2);
    ASSERT_TRUE(picture.BeginRecording({0, 0, 400, 300}, true));
    for (int member = 1; member <= 3; ++member) {
        picture.AddObjectMarker(kObjectMember, member);
        CurrentDrawContext()->FrameRect({member, 0, member + 10, 10});
        CurrentDrawContext()->FrameRect({member, 20, member + 10, 30});
    }
    picture.Close();
    EXPECT_TRUE(picture.HasComments());

    window.ops.clear();
    const TIntRect client = window.GetClientRect();
    picture.Play(&client);
    EXPECT_EQ(picture.seen, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(window.ops.size(), 4u);
    EXPECT_EQ(window.ops[1].rect, (TIntRect{1, 20, 11, 30}));
    EXPECT_EQ(window.ops[2].rect, (TIntRect{3, 0, 13, 10}));

    // Drawn whole, as a copy is, the comments play no part.
    window.ops.clear();
    EXPECT_TRUE(picture.DrawInto(window, window.GetClientRect()));
    EXPECT_EQ(window.ops.size(), 6u);
}

TEST_F(Pictures, PictureModeCullsNothingAndWritesNoMarkers) {
    window.SetPictureMode(true);
    TgmPicture picture;
    ASSERT_TRUE(picture.BeginRecording({0, 0, 100, 100}, true));
    EXPECT_TRUE(CurrentDrawContext()->IsPictureMode());
    EXPECT_TRUE(CurrentDrawContext()->RectVisible({5000, 5000, 5010, 5010}));
    picture.AddObjectMarker(kObjectMember, 1);
    picture.Close();
    EXPECT_FALSE(picture.HasComments());
    EXPECT_TRUE(picture.Records().empty());
}

TEST_F(Pictures, WhatIsRefused) {
    TgmPicture picture;
    // Nothing to play yet.
    EXPECT_FALSE(picture.PlayInto({0, 0, 10, 10}));
    // A recording plays nothing, not even into itself.
    ASSERT_TRUE(picture.BeginRecording({0, 0, 10, 10}, true));
    CurrentDrawContext()->FrameRect({0, 0, 5, 5});
    EXPECT_FALSE(picture.PlayInto({0, 0, 10, 10}));
    EXPECT_FALSE(picture.DrawInto(window, {0, 0, 10, 10}));
    // Comments longer than their 16-bit count, or without their bytes, are refused.
    std::vector<uint8_t> big(40000);
    picture.AddComment(7, 40000, big.data());
    picture.AddComment(7, 4, nullptr);
    EXPECT_FALSE(picture.HasComments());
    // Beginning again discards the first recording.
    ASSERT_TRUE(picture.BeginRecording({0, 0, 10, 10}, true));
    picture.Close();
    EXPECT_TRUE(picture.Records().empty());
    EXPECT_EQ(CurrentDrawContext(), &window);
    // Comments outside a recording change nothing.
    picture.AddComment(7, 0, nullptr);
    EXPECT_FALSE(picture.HasComments());
    // An empty but closed picture plays, drawing nothing.
    window.ops.clear();
    EXPECT_TRUE(picture.PlayInto({0, 0, 10, 10}));
    EXPECT_TRUE(window.ops.empty());
    picture.Clear();
    EXPECT_EQ(picture.State(), TgmPicture::kEmpty);

    // Without any context to measure texts on, no recording starts.
    SetCurrentDrawContext(nullptr);
    EXPECT_FALSE(picture.BeginRecording({0, 0, 10, 10}, true));
    EXPECT_EQ(picture.State(), TgmPicture::kEmpty);
    EXPECT_EQ(CurrentDrawContext(), nullptr);
    SetCurrentDrawContext(&window);
}

TEST_F(Pictures, RectanglesBeyondTheDevicesCoordinatesDoNotPlay) {
    TgmPicture picture;
    ASSERT_TRUE(picture.BeginRecording({0, 0, 10, 10}, true));
    CurrentDrawContext()->FrameRect({0, 0, 5, 5});
    picture.Close();
    EXPECT_TRUE(picture.PlayInto({0, 0, 40000, 100}));
    EXPECT_FALSE(picture.PlayInto({0, 0, 1048544, 100}));
    {
        test::SixteenBitSystem system;
        window.ops.clear();
        EXPECT_FALSE(picture.PlayInto({0, 0, 40000, 100}));
        EXPECT_TRUE(window.ops.empty());
        EXPECT_TRUE(picture.PlayInto({-32767, 0, 32766, 100}));
    }
}

TEST_F(Pictures, ClippedRecordsStayClippedAndThoseClippedAwayDoNotPlay) {
    TgmPicture picture;
    ASSERT_TRUE(picture.BeginRecording({0, 0, 100, 100}, true));
    TDrawTarget& dc = *CurrentDrawContext();
    dc.SetClipRect({10, 10, 50, 50});
    dc.FrameRect({0, 0, 100, 100});
    dc.SetClipRect({80, 80, 90, 90});
    dc.FrameRect({0, 0, 100, 100});
    picture.Close();

    window.ops.clear();
    window.SetClipRect({0, 0, 100, 60});
    ASSERT_TRUE(picture.PlayInto({0, 0, 200, 200}));
    // The first clip, doubled, within the window's; the second falls outside it.
    ASSERT_EQ(window.ops.size(), 1u);
    EXPECT_EQ(window.ops[0].clip, (TIntRect{20, 20, 100, 60}));
    EXPECT_EQ(window.GetClipRect(), (TIntRect{0, 0, 100, 60})) << "the window's clip comes back";
}

}  // namespace
}  // namespace bw
