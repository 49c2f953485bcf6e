#include "controls/PictureButton.h"

#include <algorithm>
#include <string>

#include "controls/ControlHelpers.h"
#include "controls/TrackerInput.h"
#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "graphics/SymbolList.h"
#include "graphics/SymbolResources.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/CommandRecorder.h"
#include "resources/symbols/SymbolIds.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

namespace ids = dlg::Analyse;
using Kind = TTrackMessage::Kind;

using Recorder = test::CommandRecorder;

// A 16-pixel square outline.
std::string Outline() {
    std::string rows = "FFFF";
    for (int i = 0; i < 14; ++i) rows += "8001";
    return rows + "FFFF";
}

// Picture buttons of 40 x 30 pixels on the Analyse dialog's controls, each drawing into
// a recording of its own; the press messages come from the test.
class PictureButtons : public test::ControlsTest {
protected:
    PictureButtons() : gestureScope_(gestures) {
        symbols.SetSymbolFromHex(1, Outline(), 0, 0);
        symbols.SetSymbolFromHex(2, Outline(), 8, 8);  // the hot spot in the middle
    }

    void Place(TPictureButton& button, int control, TRecordingContext& dc, int symbol = 1) {
        ASSERT_TRUE(button.Attach(d, control));
        button.Move(0, 0, 40, 30);
        ASSERT_EQ(button.Load(TButtonBitmap::kSymbol, symbol, symbols), 1);
        button.SetDrawContext(&dc);
    }
    std::vector<TDrawOp> Paint(TPictureButton& button, TRecordingContext& dc) {
        dc.ops.clear();
        button.PaintControl();
        return dc.ops;
    }
    // A press at (20, 15) that moves through the points and is released at the last one.
    int Press(TPictureButton& button, std::vector<TIntPoint> path) {
        uint32_t time = 100;
        for (const TIntPoint& p : path) gestures.Queue(Kind::MouseMove, p.x, p.y, time += 30);
        const TIntPoint end = path.empty() ? TIntPoint{20, 15} : path.back();
        gestures.Queue(Kind::LeftUp, end.x, end.y, time + 30);
        return button.TrackPress(20, 15, 0);
    }

    TSymbolList symbols;
    Recorder d;
    THeadlessTrackerInput gestures;

private:
    plat::ScopedService<TTrackerInput> gestureScope_;
};

std::vector<TDrawOp> OfKind(const std::vector<TDrawOp>& ops, TDrawOp::Kind kind) {
    std::vector<TDrawOp> found;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(found), [kind](const TDrawOp& op) { return op.kind == kind; });
    return found;
}

TEST_F(PictureButtons, APictureIsASymbolOrACompiledInBitmap) {
    TButtonBitmap picture;
    EXPECT_EQ(picture.Load(TButtonBitmap::kSymbol, 1, symbols), 1);
    EXPECT_EQ(picture.IsLoaded(TButtonBitmap::kSymbol), 1);
    EXPECT_EQ(picture.IsLoaded(TButtonBitmap::kBitmap), 0);
    EXPECT_EQ(picture.GetPictureRect({0, 0, 40, 30}, 0), (TIntRect{12, 7, 28, 23}));
    const std::pair<int, int> refused[] = {{TButtonBitmap::kSymbol, 99}, {TButtonBitmap::kSymbol, 0}, {2, 1},
                                           {TButtonBitmap::kBitmap, 77}};
    for (const auto& [kind, number] : refused) {
        EXPECT_EQ(picture.Load(kind, number, symbols), 0) << kind << " " << number;
        EXPECT_EQ(picture.Kind(), TButtonBitmap::kSymbol) << "a failed load keeps the picture";
    }
    ASSERT_EQ(picture.Load(TButtonBitmap::kBitmap, bmp::SectionShapes, symbols), 1);
    const int width = SymbolBitmapCells(bmp::SectionShapes) * 12;
    const TIntRect r = picture.GetPictureRect({0, 0, 200, 30}, 2);
    EXPECT_EQ(r.right - r.left, width + 4);
    EXPECT_EQ(r.bottom - r.top, 12 + 4);
    picture.Unload();
    EXPECT_EQ(picture.Kind(), TButtonBitmap::kNone);
    EXPECT_EQ(picture.GetPictureRect({0, 0, 40, 30}, 3), (TIntRect{17, 12, 23, 18})) << "the centre, grown";
}

TEST_F(PictureButtons, TheCheckedFrameSurroundsTheSymbolAtTheMargin) {
    TPictureButton button;
    TRecordingContext dc({0, 0, 40, 30});
    Place(button, ids::Linear, dc);
    EXPECT_TRUE(OfKind(Paint(button, dc), TDrawOp::Kind::FrameRect).empty()) << "unchecked: the picture alone";

    button.SetCheck(1);
    const std::vector<TDrawOp> ops = Paint(button, dc);
    const auto frames = OfKind(ops, TDrawOp::Kind::FrameRect);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].rect, (TIntRect{7, 2, 33, 28})) << "the symbol's (12, 7, 28, 23) grown by 5";
    EXPECT_EQ(frames[0].state.penWidth, 2);
    EXPECT_EQ(frames[0].state.penKind, kPenSolid);
    const auto ink = OfKind(ops, TDrawOp::Kind::FillRect);
    ASSERT_FALSE(ink.empty());
    EXPECT_EQ(ink.front().rect.left, 12);
    EXPECT_EQ(ink.front().rect.top, 7);

    button.Enable(0);
    EXPECT_EQ(OfKind(Paint(button, dc), TDrawOp::Kind::FrameRect)[0].state.penKind, kPenDotted) << "disabled";
    button.Enable(1);
    button.SetThreeState(1);
    button.SetCheck(2);
    EXPECT_TRUE(OfKind(Paint(button, dc), TDrawOp::Kind::FrameRect).empty()) << "only state 1 is marked";
    EXPECT_EQ(dc.GetPenWidth(), 1) << "the pen is put back";
}

TEST_F(PictureButtons, AHotSpotDoesNotMoveThePictureOutOfItsFrame) {
    TPictureButton button;
    TRecordingContext dc({0, 0, 40, 30});
    Place(button, ids::Linear, dc, 2);
    const auto ink = OfKind(Paint(button, dc), TDrawOp::Kind::FillRect);
    ASSERT_FALSE(ink.empty());
    EXPECT_EQ(ink.front().rect.left, 12);
    EXPECT_EQ(ink.front().rect.top, 7);
}

TEST_F(PictureButtons, ABitmapButtonIsFramedAndInvertedWhenChecked) {
    TPictureButton button;
    TRecordingContext dc({0, 0, 40, 30});
    ASSERT_TRUE(button.Attach(d, ids::Linear));
    button.Move(0, 0, 40, 30);
    ASSERT_EQ(button.Load(TButtonBitmap::kBitmap, bmp::SectionShapes, symbols), 1);
    button.SetDrawContext(&dc);
    auto frames = OfKind(Paint(button, dc), TDrawOp::Kind::FrameRect);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].rect, (TIntRect{0, 0, 40, 30}));
    EXPECT_EQ(frames[0].state.penWidth, 1);
    button.SetCheck(1);
    const auto inverted = OfKind(Paint(button, dc), TDrawOp::Kind::InvertRect);
    ASSERT_EQ(inverted.size(), 1u);
    EXPECT_EQ(inverted[0].rect, (TIntRect{1, 1, 39, 29}));
    // Unchecked, the whole inverted button is drawn again, not only the bitmap's square.
    button.SetCheck(0);
    const TIntRect again = dc.lastInvalidated;
    EXPECT_TRUE(again.left <= 1 && again.top <= 1 && again.right >= 39 && again.bottom >= 29)
        << again.left << "," << again.top << "," << again.right << "," << again.bottom;
    button.SetCheck(1);
    button.Enable(0);
    EXPECT_TRUE(OfKind(Paint(button, dc), TDrawOp::Kind::InvertRect).empty()) << "not while disabled";
    const TDrawScope scope(&dc);
    EXPECT_TRUE(button.EraseBackground()) << "a bitmap button clears its window first";
}

TEST_F(PictureButtons, OnlyAChangeOfStateInvalidates) {
    TPictureButton button;
    TRecordingContext dc({0, 0, 40, 30});
    Place(button, ids::Linear, dc);
    button.SetCheck(1);
    EXPECT_EQ(dc.invalidations, 1);
    button.SetCheck(1);
    EXPECT_EQ(dc.invalidations, 1);
    d.Item(ids::Linear).SetCheck(0);  // the dialog's own check reaches the button
    EXPECT_EQ(dc.invalidations, 2);
    EXPECT_EQ(button.GetCheck(), 0);
    int value = 1;
    TDataExchange dx(d, false);
    DDX_Check(dx, ids::Linear, value);
    EXPECT_EQ(button.GetCheck(), 1) << "the dialog's data exchange sees the button's state";
}

TEST_F(PictureButtons, APressReleasedOutsideChangesNothing) {
    TPictureButton button;
    TRecordingContext dc({0, 0, 40, 30});
    Place(button, ids::Linear, dc);
    EXPECT_EQ(Press(button, {{22, 15}, {60, 15}}), 0);
    EXPECT_EQ(button.GetCheck(), 0);
    const auto inverted = OfKind(dc.ops, TDrawOp::Kind::InvertRect);
    ASSERT_EQ(inverted.size(), 2u) << "pressed, then back when the pointer left";
    EXPECT_EQ(inverted[0].rect, (TIntRect{6, 1, 34, 29})) << "the frame's rectangle, one larger";
    EXPECT_EQ(inverted[0].rect, inverted[1].rect);

    gestures.Queue(Kind::MouseMove, 60, 15, 500);
    gestures.Queue(Kind::LeftUp, 60, 15, 530);
    EXPECT_TRUE(button.MouseDown(20, 15, 0, false));
    EXPECT_EQ(button.GetCheck(), 0);
    EXPECT_TRUE(d.commands.empty());
}

TEST_F(PictureButtons, AClickTogglesACheckBoxAndSendsTheCommand) {
    TPictureButton button;
    TRecordingContext dc({0, 0, 40, 30});
    Place(button, ids::Linear, dc);
    gestures.Queue(Kind::LeftUp, 21, 16, 100);
    EXPECT_TRUE(button.MouseDown(20, 15, 0, false));
    EXPECT_EQ(button.GetCheck(), 1);
    EXPECT_EQ(d.commands, std::vector<int>{ids::Linear});
    EXPECT_EQ(OfKind(dc.ops, TDrawOp::Kind::InvertRect).size(), 2u) << "pressed and back";

    // Out and back in again before the release still counts.
    gestures.Queue(Kind::MouseMove, 60, 15, 200);
    gestures.Queue(Kind::MouseMove, 25, 15, 230);
    gestures.Queue(Kind::LeftUp, 25, 15, 260);
    button.MouseDown(20, 15, 0, false);
    EXPECT_EQ(button.GetCheck(), 0);
    EXPECT_EQ(d.commands.size(), 2u);

    d.UserClick(ids::Linear);  // the keyboard or the dialog
    EXPECT_EQ(button.GetCheck(), 1);
    EXPECT_EQ(d.commands.size(), 3u);
}

TEST_F(PictureButtons, ARadioPictureButtonUnchecksTheOthersOfItsGroup) {
    TPictureButton none, brief, detailed;
    TRecordingContext a({0, 0, 40, 30}), b({0, 0, 40, 30}), c({0, 0, 40, 30});
    Place(none, ids::ReportNone, a);
    Place(brief, ids::ReportBrief, b);
    Place(detailed, ids::ReportDetailed, c);
    d.Item(ids::Plane2D).SetCheck(1);  // another group
    none.SetCheck(1);
    gestures.Queue(Kind::LeftUp, 20, 15, 100);
    detailed.MouseDown(20, 15, 0, false);
    EXPECT_EQ(none.GetCheck(), 0);
    EXPECT_EQ(brief.GetCheck(), 0);
    EXPECT_EQ(detailed.GetCheck(), 1);
    EXPECT_EQ(d.Item(ids::Plane2D).GetCheck(), 1);
    EXPECT_EQ(d.commands, std::vector<int>{ids::ReportDetailed});
    EXPECT_EQ(RadioGroupIndex(d, ids::Reporting, 0, 0), 3);

    gestures.Queue(Kind::LeftUp, 20, 15, 200);
    detailed.MouseDown(20, 15, 0, false);
    EXPECT_EQ(detailed.GetCheck(), 1) << "a checked radio button stays checked";
}

TEST_F(PictureButtons, APushStylePictureButtonOnlySendsItsCommand) {
    TPictureButton button;
    TRecordingContext dc({0, 0, 40, 30});
    Place(button, kIdOk, dc);
    gestures.Queue(Kind::LeftUp, 20, 15, 100);
    button.MouseDown(20, 15, 0, false);
    EXPECT_EQ(button.GetCheck(), 0);
    EXPECT_EQ(d.commands, std::vector<int>{kIdOk});
}

TEST_F(PictureButtons, WithoutAWindowAPressIsAClick) {
    TPictureButton button;
    button.Attach(d, ids::Linear);
    button.Move(0, 0, 40, 30);
    EXPECT_EQ(button.TrackPress(20, 15, 0), 1);
    EXPECT_EQ(button.GetCheck(), 0) << "tracking alone changes nothing";
    TPictureButton loose;
    loose.Click();  // not on a dialog: nothing to check, nobody to tell
    EXPECT_EQ(loose.GetCheck(), 0);
}

// The focus mark is part of every paint while the button has the focus, so that it
// survives the repaints a check or an exposure brings.
TEST_F(PictureButtons, TheFocusIsADottedFrameInsideThePictureWhileItStays) {
    TPictureButton button;
    TRecordingContext dc({0, 0, 40, 30});
    Place(button, ids::Linear, dc);
    int before = dc.invalidations;
    button.FocusChanged(true);
    EXPECT_EQ(dc.invalidations, before + 1) << "the repaint brings the mark";
    for (int paint = 0; paint < 2; ++paint) {
        const auto frames = OfKind(Paint(button, dc), TDrawOp::Kind::FrameRect);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].rect, (TIntRect{15, 10, 25, 20})) << "the picture shrunk by (16 + 1) / 5 = 3";
        EXPECT_EQ(frames[0].state.penKind, kPenDotted);
        EXPECT_EQ(frames[0].state.rop, kRopNotXorPen);
    }
    before = dc.invalidations;
    button.FocusChanged(false);
    EXPECT_EQ(dc.invalidations, before + 1) << "the repaint takes the mark away";
    EXPECT_TRUE(OfKind(Paint(button, dc), TDrawOp::Kind::FrameRect).empty());
}

struct CenterCase {
    TIntRect source;
    int w, h, g;
    TIntRect centred;
};

TEST(ControlHelpers, CenterRectTruncatesTowardsZero) {
    const CenterCase cases[] = {
        {{0, 0, 11, 11}, 4, 4, 1, {2, 2, 8, 8}},
        {{-3, 0, 0, 0}, 0, 0, 0, {-1, 0, -1, 0}},
        {{0, 0, 40, 30}, 16, 16, 5, {7, 2, 33, 28}},
        {{-10, -10, -1, -1}, 5, 3, 0, {-7, -6, -3, -4}},
    };
    for (const CenterCase& c : cases) EXPECT_EQ(CenterRect(c.source, c.w, c.h, c.g), c.centred);
}

TEST_F(PictureButtons, RadioGroupIndexCountsTheRadioButtonsOfTheBox) {
    EXPECT_EQ(RadioGroupIndex(d, ids::Reporting, 0, 0), 0) << "none checked";
    d.Item(ids::ReportBrief).SetCheck(1);
    d.Item(ids::Lumped).SetCheck(1);  // in another box
    EXPECT_EQ(RadioGroupIndex(d, ids::Reporting, 0, 0), 2);
    EXPECT_EQ(RadioGroupIndex(d, ids::Reporting, 1, 3), 0);
    EXPECT_EQ(d.Item(ids::ReportNone).GetCheck(), 0);
    EXPECT_EQ(d.Item(ids::ReportBrief).GetCheck(), 0);
    EXPECT_EQ(d.Item(ids::ReportDetailed).GetCheck(), 1);
    EXPECT_EQ(d.Item(ids::Lumped).GetCheck(), 1);
    EXPECT_EQ(RadioGroupIndex(d, ids::Reporting, 0, 0), 3);
    EXPECT_EQ(RadioGroupIndex(d, ids::Linear, 0, 0), 0) << "not a group box";
}

}  // namespace
}  // namespace bw
