// A model window's selection: the highlights of its set, the area removed highlights
// leave for the next repaint, picking and the click, rectangle and line gestures. After
// every gesture the counts equal the bits and every selected member's end joints are
// selected.
#include "views/Selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/TrackerInput.h"
#include "graphics/ClipBox.h"
#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "model/records/ModelSelection.h"
#include "tests/model/QueryFixtures.h"
#include "tests/support/TestSupport.h"
#include "views/ScreenGeometry.h"
#include "views/ViewStateProjection.h"

namespace bw {
namespace {

using namespace test;
using Kind = TTrackMessage::Kind;
using Record = TMarkedRecord;

constexpr TColour kSelectionColour{0xFF00, 0, 0, 0};
constexpr TColour kOffsetColour{0, 0xFF00, 0, 0};

// A window's context that keeps the areas it is asked to draw again.
class WindowContext : public TRecordingContext {
public:
    using TRecordingContext::TRecordingContext;
    void Invalidate(const TIntRect* rect, bool erase) override {
        invalidated.push_back(rect != nullptr ? *rect : GetClientRect());
        erased = erased && erase;
    }
    std::vector<TIntRect> invalidated;
    bool erased = true;
};

std::string Text(const TIntRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// The Frame window over a square of members, 10 pixels to the metre about (215, 115):
//
//   4 (215,75) --- 3 --- 3 (255,75)
//   |                     |    .  spring member 1
//   4                     2      .
//   |                     |        .
//   1 (215,115) -- 1 -- 2 (255,115) -- 5 -- 5 (295,115)
//
// Members 1 and 5 form design member 1. The window hands the marks of its set to its
// selection at once, as the model's owner tells them.
class MouseSelection : public ::testing::Test, public TModelObserver {
protected:
    MouseSelection() : gestureScope_(gestures) {
        model.Initialise();
        AddJoints(model, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {8, 0, 0}});
        for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 1}, {2, 5}}) EXPECT_TRUE(model.AddMember(a, b));
        EXPECT_TRUE(model.AddSpringMember(3, 5));
        model.DesignMembers.SetSize(1);
        for (int m : {1, 5}) model.DesignMembers.At(1).MemberNumbers.Add(m);
        model.RebuildDesignMemberLinks();
        SetViewModelBox(state, {5, -5, 5, -5, 5, -5}, false);
        points.UpdateAll(model, projection);
        model.SetObserver(this);
    }
    ~MouseSelection() override { model.SetObserver(nullptr); }

    void SelectionMarkChanged(int set, TMarkedRecord record, int number, bool marked) override {
        if (set == view.kind) selection.MarkChanged(view, dc, record, number, marked);
    }

    // A gesture from `from`, the mouse moving through `moves` and let go at the last.
    void Gesture(const TIntPoint& from, int flags, int track, std::initializer_list<TIntPoint> moves = {}) {
        for (const TIntPoint& p : moves) Give(Kind::MouseMove, p);
        if (moves.size() != 0) Give(Kind::LeftUp, *(moves.end() - 1));
        {
            const TDrawScope scope(&dc);
            selection.SelectByMouse(view, dc, from, flags, track);
        }
        ExpectInvariants();
    }
    void Click(const TIntPoint& p, int flags = 0) { Gesture(p, flags, 0); }
    void Drag(const TIntPoint& from, const TIntPoint& to, int flags = 0) { Gesture(from, flags, 1, {to}); }
    void Give(Kind kind, const TIntPoint& p, int key = 0) {
        time_ += 30;
        gestures.Queue(kind, p.x, p.y, time_, key);
    }

    // The counts equal the bits, and a selected member has its end joints selected.
    void ExpectInvariants() const {
        ExpectCountsMatchBits(model);
        const TModelSelection selection(model);
        for (int m = 1; m <= model.Members.Count(); ++m) {
            if (!selection.IsMemberInSet(m, 1)) continue;
            for (int e = 1; e <= 2; ++e)
                EXPECT_TRUE(selection.IsJointInSet(model.Members.At(m).EndJoint(e), 1)) << "member " << m << " end " << e;
        }
    }

    // The window's set, e.g. "J1 J2 M1".
    std::string Selected() const { return SelectedIn(model, 1); }

    // Drawn inside a drawing pass, as the window does.
    template <class F>
    void InPass(F f) {
        const TDrawScope scope(&dc);
        f();
    }

    HeadlessPlatform platform;
    THeadlessTrackerInput gestures;
    TFrameModel model;
    TViewState state = CreateViewState({0, 0, 430, 230}, false);
    TViewStateProjection projection{state, false};
    TViewPoints points;
    TSelectionView view{model, 1, projection, points, TClipping{}};
    WindowContext dc{{0, 0, 430, 230}, 96};
    TWindowSelection selection{{kSelectionColour, kOffsetColour}};

private:
    plat::ScopedService<TTrackerInput> gestureScope_;
    uint32_t time_ = 1000;
};

TEST_F(MouseSelection, AClickPicksJointsBeforeMembersAndReplacesTheSetUnlessToggled) {
    Click({256, 114});  // on joint 2, where members 1, 2 and 5 meet
    EXPECT_EQ(Selected(), "J2");
    Click({255, 95});  // the middle of member 2
    EXPECT_EQ(Selected(), "J2 J3 M2");
    Click({255, 95}, kMouseShift);  // picked again: the member and both its end joints go
    EXPECT_EQ(Selected(), "");
    Click({255, 95});
    Click({275, 116}, kMouseControl);  // member 5 joins
    EXPECT_EQ(Selected(), "J2 J3 J5 M2 M5");
    Click({255, 95}, kMouseShift);  // member 2 goes, and its end joints unless member 5 holds them
    EXPECT_EQ(Selected(), "J2 J5 M5");
    Click({100, 200}, kMouseShift);  // nothing there: nothing changes
    EXPECT_EQ(Selected(), "J2 J5 M5");
    Click({275, 95});  // the spring member
    EXPECT_EQ(Selected(), "S1");
    Click({100, 200});
    EXPECT_EQ(Selected(), "");
}

TEST_F(MouseSelection, WithF9HeldAMemberBringsItsWholeDesignMember) {
    platform.keys.Press(plat::Key::F9);
    Click({235, 115});
    EXPECT_EQ(Selected(), "J1 J2 J5 M1 M5");
    Click({275, 115}, kMouseShift);
    EXPECT_EQ(Selected(), "");
}

TEST_F(MouseSelection, ARectangleCatchesWhatLiesWhollyInsideIt) {
    Drag({205, 65}, {265, 105});  // joints 3 and 4 and member 3 between them
    EXPECT_EQ(Selected(), "J3 J4 M3");
    Drag({205, 65}, {305, 125});  // everything
    EXPECT_EQ(Selected(), "J1 J2 J3 J4 J5 M1 M2 M3 M4 M5 S1");
    Drag({20, 20}, {60, 60});  // nothing: the set is left empty
    EXPECT_EQ(Selected(), "");
    // The right and bottom edges lie outside: joint 4 at (215, 75) is not caught.
    Drag({200, 60}, {215, 75});
    EXPECT_EQ(Selected(), "");
    Drag({200, 60}, {216, 76});
    EXPECT_EQ(Selected(), "J4");
}

TEST_F(MouseSelection, ARectangleOfThreeByFiftyPixelsIsAClickAtItsStart) {
    Drag({214, 140}, {217, 90});  // around joint 1, but the start is on nothing
    EXPECT_EQ(Selected(), "");
    Drag({214, 140}, {218, 90});
    EXPECT_EQ(Selected(), "J1");
    Drag({256, 114}, {259, 164});  // starts on joint 2
    EXPECT_EQ(Selected(), "J2");
}

TEST_F(MouseSelection, WithF7HeldARectangleAlsoCatchesTheMembersItCuts) {
    const TIntPoint from{225, 105}, to{245, 125};  // across the middle of member 1
    Drag(from, to);
    EXPECT_EQ(Selected(), "");
    platform.keys.Press(plat::Key::F7);
    Drag(from, to);
    EXPECT_EQ(Selected(), "J1 J2 M1");
    Drag({225, 115}, {245, 125});  // its top edge runs along the member: not inside
    EXPECT_EQ(Selected(), "");
}

TEST_F(MouseSelection, TogglingWithARectangleDeselectsWhatWasSelectedAndKeepsTheRest) {
    Click({215, 75});
    Click({255, 75}, kMouseControl);
    EXPECT_EQ(Selected(), "J3 J4");
    Drag({210, 70}, {220, 80}, kMouseControl);  // joint 4, selected
    EXPECT_EQ(Selected(), "J3");
    Drag({290, 110}, {300, 120}, kMouseControl);  // joint 5, not selected
    EXPECT_EQ(Selected(), "J3 J5");

    // Deselecting a member by rectangle keeps its end joints.
    Drag({205, 65}, {265, 85});
    EXPECT_EQ(Selected(), "J3 J4 M3");
    platform.keys.Press(plat::Key::F7);
    Drag({225, 70}, {245, 80}, kMouseShift);
    EXPECT_EQ(Selected(), "J3 J4");
}

TEST_F(MouseSelection, AFenceLineCatchesTheMembersItCrossesButNotThroughAnEndPoint) {
    selection.defaultSelectionTool = kRectangleSelection;
    selection.selectionTool = kLineSelection;
    Drag({245, 95}, {265, 95});  // across member 2
    EXPECT_EQ(Selected(), "J2 J3 M2");
    EXPECT_EQ(selection.selectionTool, kRectangleSelection) << "back to the default after the drag";

    // Through joint 2 at (255, 115), the end of members 1, 2 and 5: none of them crosses.
    selection.selectionTool = kLineSelection;
    Drag({245, 125}, {265, 105});
    EXPECT_EQ(Selected(), "");

    // Across members 3 and 4 near joint 4 and the spring member: joints are not caught.
    selection.selectionTool = kLineSelection;
    Drag({210, 85}, {230, 65}, kMouseControl);
    EXPECT_EQ(Selected(), "J1 J3 J4 M3 M4");
    selection.selectionTool = kLineSelection;
    Drag({285, 85}, {265, 105}, kMouseControl);
    EXPECT_EQ(Selected(), "J1 J3 J4 M3 M4 S1");

    // A line let go after Escape catches nothing; without a drag it is a click.
    selection.selectionTool = kLineSelection;
    Give(Kind::MouseMove, {265, 95});
    Give(Kind::KeyDown, {265, 95}, plat::Key::Escape);
    Gesture({245, 95}, 0, 1);
    EXPECT_EQ(Selected(), "");
}

TEST_F(MouseSelection, ALineToolChosenWithShiftServesOneDragAndWithoutShiftStays) {
    // Across member 2 a line catches it; a rectangle from the same points catches nothing.
    auto dragAcrossMember2 = [&] { Drag({245, 95}, {265, 96}); };
    selection.ChooseTool(kLineSelection, true);
    dragAcrossMember2();
    EXPECT_EQ(Selected(), "J2 J3 M2");
    EXPECT_EQ(selection.selectionTool, kRectangleSelection);
    dragAcrossMember2();
    EXPECT_EQ(Selected(), "") << "the rectangle tool is back";

    selection.ChooseTool(kLineSelection, false);
    for (int drag = 1; drag <= 2; ++drag) {
        dragAcrossMember2();
        EXPECT_EQ(Selected(), "J2 J3 M2") << "drag " << drag;
        EXPECT_EQ(selection.selectionTool, kLineSelection);
    }
    selection.ChooseTool(kRectangleSelection, false);
    EXPECT_EQ(selection.defaultSelectionTool, kRectangleSelection);
}

TEST_F(MouseSelection, MaskedAndClippedRecordsAreNeitherPickedNorCaught) {
    model.MaskMode = 3;
    model.Joints.At(4).Shown = 0;
    model.Members.At(3).Shown = 0;
    TViewPoints frame;
    frame.Resize(model.Joints.Count());
    frame.SetInClipBox(5, false);
    view.clipping = {3, &frame};
    Click({215, 75});  // joint 4, masked away; member 4 still runs there
    EXPECT_EQ(Selected(), "J1 J4 M4");
    Drag({205, 65}, {305, 125});
    EXPECT_EQ(Selected(), "J1 J2 J3 J4 M1 M2 M4") << "joint 5 outside the clip box, member 3 masked";
}

TEST_F(MouseSelection, HighlightsLieOverTheDrawnStructure) {
    model.Members.At(5).SetEndOffset(2, {0, 1, 0});  // end 2 drawn at (295, 105)
    InPass([&] {
        TSelectionEdit(model).AddMemberToSet(5, 1, true);
        TSelectionEdit(model).AddSpringMemberToSet(1, 1, true);
    });
    std::vector<std::string> drawn;
    for (const TDrawOp& op : dc.ops) {
        std::string at;
        for (const TIntPoint& p : op.points) at += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        if (op.kind == TDrawOp::Kind::FillRect) at = " " + Text(op.rect) + " outline " + std::to_string(op.outline);
        const bool offsetColour = op.colours.foreground == kOffsetColour;
        EXPECT_TRUE(offsetColour || op.colours.foreground == kSelectionColour);
        drawn.push_back((offsetColour ? "offset" : "selection") + at);
        if (op.kind == TDrawOp::Kind::Line) {
            EXPECT_EQ(op.state.penWidth, 3);
        }
    }
    // The member to its offset end, the offset, its joints, the spring member.
    EXPECT_EQ(drawn, (std::vector<std::string>{"selection 255,115 295,105", "offset 295,115 295,105",
                                               "selection 252,112,259,119 outline 2",
                                               "selection 292,112,299,119 outline 2", "selection 255,75 295,115"}));
    EXPECT_EQ(dc.GetPenWidth(), 1) << "the context's state is put back";
    EXPECT_EQ(dc.GetTextColour(), ColourBlack);

    // Taken away, each leaves the area it covered for the next repaint.
    InPass([&] { TSelectionEdit(model).RemoveMemberFromSet(5, 1, true, true); });
    EXPECT_EQ(Text(selection.PendingRect()), "252,102,300,120") << "member, offset end and joint squares";
    EXPECT_TRUE(dc.invalidated.empty());
    selection.InvalidatePending(dc);
    ASSERT_EQ(dc.invalidated.size(), 1u);
    EXPECT_EQ(Text(dc.invalidated[0]), "252,102,300,120");
    EXPECT_TRUE(dc.erased);
    EXPECT_TRUE(IsRectEmpty(selection.PendingRect()));
}

TEST_F(MouseSelection, AGestureRepaintsTheHighlightsItTookAway) {
    Click({255, 115});
    EXPECT_EQ(Selected(), "J2");
    dc.invalidated.clear();
    Click({100, 200});
    // Joint 2's square as FillRect fills it: 252..259 both ways.
    ASSERT_EQ(dc.invalidated.size(), 1u);
    EXPECT_EQ(Text(dc.invalidated[0]), "252,112,260,120");
    EXPECT_TRUE(IsRectEmpty(selection.PendingRect()));
    EXPECT_EQ(dc.cursor.shape, TCursorShape::Cross);

    // Also outside a drawing pass the area of a removed highlight is kept.
    Click({255, 115});
    TSelectionEdit(model).RemoveJointFromSet(2, 1, true);
    EXPECT_EQ(Text(selection.PendingRect()), "252,112,260,120");
}

TEST_F(MouseSelection, TheSelectionIsDrawnOnlyOnScreenAndNeverOnPaper) {
    AddJoints(model, {{30, 0, 0}});  // at x = 515, beyond the window
    points.UpdateAll(model, projection);
    for (int j : {1, 6}) TSelectionEdit(model).AddJointToSet(j, 1);
    TSelectionEdit(model).AddMemberToSet(3, 1);
    state.SetViewRect({0, 0, 300, 200});  // the view's drawing takes part of the window
    auto overlay = [&] {
        dc.ops.clear();
        InPass([&] { selection.DrawSelectionOverlay(view, dc); });
        std::vector<TDrawOp::Kind> kinds;
        for (const TDrawOp& op : dc.ops) {
            kinds.push_back(op.kind);
            EXPECT_EQ(Text(op.clip), "0,0,300,200");
        }
        return kinds;
    };
    using K = TDrawOp::Kind;
    EXPECT_EQ(overlay(), (std::vector<K>{K::FillRect, K::FillRect, K::FillRect, K::Line}))
        << "joints 1, 3 and 4, then member 3; joint 6 is off screen";
    dc.SetPrinting(true);
    EXPECT_TRUE(overlay().empty());
    dc.SetPrinting(false);
    dc.SetPictureMode(true);
    EXPECT_TRUE(overlay().empty());
    dc.SetPictureMode(false);

    InPass([&] { selection.InvalidateSelection(view, dc); });
    ASSERT_EQ(dc.invalidated.size(), 1u);
    EXPECT_EQ(Text(dc.invalidated[0]), "212,72,260,120");
    TSelectionEdit(model).ClearSet(1);
    InPass([&] { selection.InvalidateSelection(view, dc); });
    EXPECT_EQ(dc.invalidated.size(), 1u) << "nothing selected, nothing to draw again";
}

TEST_F(MouseSelection, RememberedBitsGoBackThroughTheSetOperations) {
    // Three joints are selected. A click on member 5 remembers its bits and those of its
    // end joints, clears the set and marks the member; with no drag the bits go back.
    for (int j : {1, 2, 3}) TSelectionEdit(model).AddJointToSet(j, 1);
    TSelectionMemo memo(1);
    memo.RememberMember(model, 5);
    for (int j : {2, 5}) memo.RememberJoint(model, j);
    TSelectionEdit(model).ClearSet(1);
    TSelectionEdit(model).AddMemberToSet(5, 1);
    memo.Restore(model, false);
    ExpectInvariants();
    EXPECT_EQ(Selected(), "J2") << "the clearing of the others stays";
    EXPECT_EQ(model.Joints.SetCounts[0], 1);
    EXPECT_EQ(model.Members.SetCounts[0], 0);
}

struct CrossingRow {
    TIntPoint a, b;
    bool crosses;
    const char* what;
};

TEST(SegmentCrossesRect, OnlyWhatRunsStrictlyInsideCounts) {
    const TIntRect r{10, 10, 20, 20};
    const CrossingRow rows[] = {
        {{0, 15}, {30, 15}, true, "straight through"},
        {{12, 12}, {18, 18}, true, "wholly inside"},
        {{15, 15}, {15, 15}, true, "a point inside"},
        {{5, 25}, {25, 5}, true, "from corner to corner through the inside"},
        {{10, 15}, {11, 15}, true, "from the left edge inwards"},
        {{0, 10}, {30, 10}, false, "along the top edge"},
        {{20, 0}, {20, 30}, false, "along the right edge"},
        {{0, 20}, {20, 0}, false, "touching the corner (10, 10) only"},
        {{0, 40}, {40, 0}, false, "touching the corner (20, 20) only"},
        {{0, 0}, {10, 10}, false, "ending at a corner"},
        {{10, 15}, {0, 15}, false, "from the left edge outwards"},
        {{-5, 0}, {5, 0}, false, "wholly outside"},
    };
    for (const CrossingRow& row : rows) {
        EXPECT_EQ(SegmentCrossesRect(row.a, row.b, r), row.crosses) << row.what;
        EXPECT_EQ(SegmentCrossesRect(row.b, row.a, r), row.crosses) << row.what << ", reversed";
    }
}

}  // namespace
}  // namespace bw
