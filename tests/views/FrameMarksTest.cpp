// The Frame window's own marks on a recording context over the structure fixture's front
// view (x = 215 + 10 X, y = 115 - 10 Y): pinned ends and joints, member type marks,
// masses and lateral restraints at hand-worked points, and their sizes on a printer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/Colours.h"
#include "graphics/RecordingContext.h"
#include "graphics/SymbolDrawing.h"
#include "graphics/SymbolList.h"
#include "model/design/DesignData.h"
#include "model/queries/EndFixity.h"
#include "tests/views/StructureFixture.h"
#include "views/FrameMarks.h"
#include "views/ModelScene.h"
#include "views/ModelSymbols.h"

namespace bw {
namespace {

using namespace test;
using Kind = TDrawOp::Kind;

class FrameMarks : public StructureFixture {
protected:
    FrameMarks() { EXPECT_EQ(RegisterModelSymbols(symbols), 1); }

    // A member between two new joints; its number.
    int AddMember(const TPoint3D& a, const TPoint3D& b) {
        AddJoints(model, {a, b});
        const int n = model.Joints.Count();
        EXPECT_TRUE(model.AddMember(n - 1, n));
        return model.Members.Count();
    }

    template <class Family>
    void Draw(Family family) {
        dc.ops.clear();
        dc.Begin(nullptr, false);
        const TModelScene scene{Scene(), flags, colours, state, numbers, IsRendered(render, state.Projection())};
        const TColour colour = dc.GetTextColour();
        const TDrawState drawState = dc.GetDrawState();
        family(dc, scene);
        // Every family leaves the context as it found it.
        EXPECT_EQ(dc.GetTextColour(), colour);
        EXPECT_EQ(dc.GetPenWidth(), drawState.penWidth);
        EXPECT_EQ(dc.GetPenKind(), drawState.penKind);
        dc.End();
    }

    // The rectangles each call of `kind` drew, in order.
    std::vector<TIntRect> Rects(Kind kind) const {
        std::vector<TIntRect> rects;
        for (const TDrawOp& op : dc.OpsOf(kind)) rects.push_back(op.rect);
        return rects;
    }

    // The ink of each symbol drawn with its hot spot on its point, as the symbol drawing
    // fills it.
    std::vector<TIntRect> Ink(std::initializer_list<std::pair<int, TIntPoint>> placed) const {
        TRecordingContext ink({0, 0, 430, 230});
        ink.Begin(nullptr, false);
        for (const auto& [symbol, p] : placed) DrawSymbol(ink, *symbols.GetSymbol(symbol), p.x, p.y, true);
        ink.End();
        std::vector<TIntRect> rects;
        for (const TDrawOp& op : ink.OpsOf(Kind::FillRect)) rects.push_back(op.rect);
        return rects;
    }

    // The square about (x, y) that a pinned circle of `size` pixels fills and outlines.
    static TIntRect EndCircle(int x, int y, int size) { return {x - size, y - size, x + 1 + size, y + 1 + size}; }

    TRecordingContext dc{{0, 0, 430, 230}};
    TSymbolList symbols;
    TDisplayFlags flags;
    TColourSettings colours;
    TRenderSettings render;
};

void ReleaseRotations(TMember& member, int end) {
    for (int k = 4; k <= 6; ++k) member.EndFixity.SetFixed(end, k, false);
}

TEST_F(FrameMarks, PinnedEndsSitATwentiethInFromTheReleasedEnds) {
    // Screen 115 to 315: a twentieth is 10 pixels.
    const int both = AddMember({-10, 0, 0}, {10, 0, 0});
    const int second = AddMember({-10, 5, 0}, {10, 5, 0});
    const int first = AddMember({-10, -5, 0}, {10, -5, 0});
    const int fixed = AddMember({-10, 8, 0}, {10, 8, 0});
    ReleaseRotations(model.Members.At(both), 1);
    ReleaseRotations(model.Members.At(both), 2);
    model.Members.At(second).EndFixity.SetFixed(2, 5, false);  // one rotation is enough
    model.Members.At(first).EndFixity.SetFixed(1, 6, false);
    EXPECT_EQ(MemberEndFixity(model, fixed, 6, false), FixityCode::BothFixed);
    Draw(DrawPinnedMemberEnds);
    const std::vector<TIntRect> circles{EndCircle(125, 115, 2), EndCircle(305, 115, 2), EndCircle(305, 65, 2),
                                        EndCircle(125, 165, 2)};
    EXPECT_EQ(Rects(Kind::Ellipse), circles);
    // Each circle is drawn over the background first.
    EXPECT_EQ(Rects(Kind::EraseRect), circles);
}

TEST_F(FrameMarks, FractionsAlongAMemberTruncateTowardZero) {
    // 13 pixels to the left: -13/20 and -247/20 truncate to 0 and -12.
    const int m = AddMember({0, 0, 0}, {-1.3, 0, 0});
    ReleaseRotations(model.Members.At(m), 1);
    ReleaseRotations(model.Members.At(m), 2);
    Draw(DrawPinnedMemberEnds);
    EXPECT_EQ(Rects(Kind::Ellipse), (std::vector<TIntRect>{EndCircle(215, 115, 2), EndCircle(203, 115, 2)}));
    EXPECT_EQ(FractionAlong({0, 0}, {-13, 7}, 19, 20), (TIntPoint{-12, 6}));
}

TEST_F(FrameMarks, PinnedEndsFollowAnOffsetEnd) {
    // End 2 drawn at X = 12 (screen 335): 19/20 of 120 pixels from 215.
    const int m = AddMember({0, 0, 0}, {10, 0, 0});
    model.Members.At(m).SetEndOffset(2, {2, 0, 0});
    ReleaseRotations(model.Members.At(m), 2);
    Draw(DrawPinnedMemberEnds);
    EXPECT_EQ(Rects(Kind::Ellipse), (std::vector<TIntRect>{EndCircle(329, 115, 2)}));
}

TEST_F(FrameMarks, TensionAndCompressionMarksAtThreeAndSeventeenTwentieths) {
    // Screen 215 to 415: marks at 245 and 385.
    const int tension = AddMember({0, 0, 0}, {20, 0, 0});
    const int compression = AddMember({0, 5, 0}, {20, 5, 0});
    AddMember({0, -5, 0}, {20, -5, 0});
    model.Members.At(tension).MemberFlags |= MemberFlag::TensionOnly;
    model.Members.At(compression).MemberFlags |= MemberFlag::CompressionOnly;
    Draw([&](TDrawTarget& d, const TModelScene& s) { DrawMemberTypeSymbols(d, s, symbols); });
    const auto circle = [](int x, int y) { return TIntRect{x - 6, y - 6, x + 6, y + 6}; };
    const std::vector<TIntRect> circles{circle(245, 115), circle(385, 115), circle(245, 65), circle(385, 65)};
    EXPECT_EQ(Rects(Kind::Ellipse), circles);
    EXPECT_EQ(Rects(Kind::EraseEllipse), circles);
    EXPECT_EQ(Rects(Kind::FillRect),
              Ink({{312, {245, 115}}, {312, {385, 115}}, {313, {245, 65}}, {313, {385, 65}}}));
}

TEST_F(FrameMarks, RenderedMembersWithASectionGetNoEndMarks) {
    const int withSection = AddMember({0, 0, 0}, {10, 0, 0});
    const int without = AddMember({0, 5, 0}, {10, 5, 0});
    for (int m : {withSection, without}) {
        ReleaseRotations(model.Members.At(m), 1);
        model.Members.At(m).MemberFlags |= MemberFlag::TensionOnly;
    }
    model.Members.At(withSection).Section = {1, 1};
    render.RenderMembers = 1;
    const auto marks = [&](TDrawTarget& d, const TModelScene& s) {
        DrawPinnedMemberEnds(d, s);
        DrawMemberTypeSymbols(d, s, symbols);
    };
    // In a plane view the render switch changes nothing: every member gets its circle and
    // its two type marks.
    Draw(marks);
    EXPECT_EQ(Rects(Kind::Ellipse).size(), 6u);

    state.SetProjection(k3DView);
    dc.SetPictureMode(true);
    Draw([&](TDrawTarget& d, const TModelScene& s) {
        EXPECT_TRUE(IsMemberDrawnSolid(s, withSection));
        EXPECT_FALSE(IsMemberDrawnSolid(s, without));
        marks(d, s);
    });
    EXPECT_EQ(Rects(Kind::Ellipse).size(), 3u);
    EXPECT_EQ(Rects(Kind::FillRect).size(), Ink({{312, {0, 0}}, {312, {0, 0}}}).size());
}

TEST_F(FrameMarks, PinnedJointsOnlyWhereVisible) {
    AddJoints(model, {{5, 2, 0}, {-3, 1, 0}, {1, 1, 0}, {60, 0, 0}});
    for (int j : {1, 3, 4}) model.Joints.At(j).JointFlags |= JointFlag::Pinned;
    // Joint 3 is masked out, joint 4 lies beyond the device.
    model.MaskMode = 2;
    model.Joints.At(3).Shown = 0;
    Draw(DrawPinnedJoints);
    EXPECT_EQ(Rects(Kind::Ellipse), (std::vector<TIntRect>{EndCircle(265, 95, 2)}));

    dc.SetPictureMode(true);
    Draw(DrawPinnedJoints);
    EXPECT_EQ(Rects(Kind::Ellipse), (std::vector<TIntRect>{EndCircle(265, 95, 2), EndCircle(815, 115, 2)}));
}

TEST_F(FrameMarks, MassSymbolsAtTheJointsAndTheMembersMiddles) {
    AddJoints(model, {{2, 3, 0}, {-4, -1, 0}});
    TJointMass mass;
    mass.Joint = 2;
    ASSERT_TRUE(model.AddMassRecord(2, mass));
    mass.Joint = 99;  // a record naming no joint is passed over
    ASSERT_TRUE(model.AddMassRecord(99, mass));
    const TColour massColour{0, 0x8000, 0xFF00, 0};
    colours.SetNamedColour(NamedColour::JointMasses, massColour);
    Draw([&](TDrawTarget& d, const TModelScene& s) { DrawJointMassSymbols(d, s, symbols); });
    EXPECT_EQ(Rects(Kind::FillRect), Ink({{305, {175, 125}}}));
    for (const TDrawOp& op : dc.OpsOf(Kind::FillRect))
        EXPECT_EQ(op.colours.foreground, NearestDeviceColour(massColour));

    // Members: the middle of the drawn ends (end 2 offset to X = 12); none for a member
    // whose mass is left out.
    const int counted = AddMember({0, 0, 0}, {10, 0, 0});
    model.Members.At(counted).SetEndOffset(2, {2, 0, 0});
    const int leftOut = AddMember({0, 5, 0}, {10, 5, 0});
    model.Members.At(leftOut).MemberFlags |= MemberFlag::NoDynamicMass;
    Draw([&](TDrawTarget& d, const TModelScene& s) { DrawMemberMassSymbols(d, s, symbols); });
    EXPECT_EQ(Rects(Kind::FillRect), Ink({{283, {275, 115}}}));
}

TEST_F(FrameMarks, CirclesFollowThePrintersResolution) {
    // 600 pixels per inch: 2 points are 17 pixels, the type circle grows by 5 x 8.
    const int m = AddMember({0, 0, 0}, {20, 0, 0});
    ReleaseRotations(model.Members.At(m), 1);
    model.Members.At(m).MemberFlags |= MemberFlag::CompressionOnly;
    dc.SetResolution(600, 600);
    dc.SetPrinting(true);
    Draw([&](TDrawTarget& d, const TModelScene& s) {
        EXPECT_EQ(DeviceScaleFactor(d), 8);
        DrawPinnedMemberEnds(d, s);
        DrawMemberTypeSymbols(d, s, symbols);
    });
    const std::vector<TIntRect> expected{EndCircle(225, 115, 17), {245 - 41, 115 - 41, 245 + 41, 115 + 41},
                                         {385 - 41, 115 - 41, 385 + 41, 115 + 41}};
    EXPECT_EQ(Rects(Kind::Ellipse), expected);

    dc.SetResolution(96, 96);
    dc.SetPrinting(false);
    Draw([](TDrawTarget& d, const TModelScene&) { EXPECT_EQ(DeviceScaleFactor(d), 1); });
}

// The letters' start points for the two ends, with widths 7 and 12 and a line height of 13.
TEST(RestraintLetters, PlacementTable) {
    struct Case {
        TIntPoint p1, p2, first, second;
    };
    const Case cases[] = {
        // x1 + 2 < x2, y otherwise
        {{10, 50}, {20, 51}, {3, 56}, {21, 57}},
        // x2 + 2 < x1
        {{20, 50}, {10, 50}, {21, 56}, {-3, 56}},
        // x otherwise, y1 + 2 < y2
        {{10, 40}, {12, 60}, {7, 40}, {6, 73}},
        // y2 + 2 < y1
        {{10, 60}, {10, 40}, {7, 73}, {4, 40}},
        // both otherwise: within two pixels
        {{10, 50}, {12, 52}, {7, 56}, {6, 58}},
    };
    for (const Case& c : cases) {
        const TLetterPlaces places = PlaceRestraintLetters(c.p1, c.p2, 7, 12, 13);
        EXPECT_EQ(places.first, c.first) << c.p1.x << "," << c.p1.y;
        EXPECT_EQ(places.second, c.second) << c.p1.x << "," << c.p1.y;
    }
}

TEST(RestraintLetters, TypeCodes) {
    const std::pair<int, std::string> codes[] = {{0, "U"}, {1, "U"},  {2, "L"},  {3, "P"}, {4, "F"},
                                                 {5, "C"}, {-4, "FR"}, {-3, "PR"}, {6, ""}, {-1, ""}};
    for (const auto& [type, code] : codes) EXPECT_EQ(RestraintTypeCode(type), code) << type;
}

class LateralRestraints : public FrameMarks {
protected:
    // Entry `k`'s record, made for its member's length.
    TDesignRecord& Record(int k) {
        model.ComputeMemberGeometry(false);
        TDesignRecord* record = model.DesignData.EntryRecord(sections, k);
        EXPECT_NE(record, nullptr);
        return *record;
    }

    void DrawRestraints(bool skipEnds = false) {
        Draw([&](TDrawTarget& d, const TModelScene& s) { DrawLateralRestraints(d, s, skipEnds); });
    }

    std::vector<std::vector<TIntPoint>> Lines() const {
        std::vector<std::vector<TIntPoint>> lines;
        for (const TDrawOp& op : dc.OpsOf(Kind::Line)) lines.push_back(op.points);
        return lines;
    }
};

TEST_F(LateralRestraints, EndPointsAreDrawnInsideTheEntry) {
    // The member's y' is up: the flanges lie 0.25 m above and below it, 2.5 pixels that
    // round away from the view's origin. 5 pixels in from each end; 0.2 L for the 2 m member.
    AddMember({0, 0, 0}, {10, 0, 0});
    AddMember({0, 5, 0}, {2, 5, 0});
    ASSERT_EQ(Record(1).RestraintPoints.Count(), 2);
    ASSERT_EQ(Record(2).RestraintPoints.Count(), 2);
    const TColour lineColour{0xFF00, 0, 0xFF00, 0};
    colours.SetNamedColour(NamedColour::LateralRestraints, lineColour);
    DrawRestraints();
    using Line = std::vector<TIntPoint>;
    EXPECT_EQ(Lines(), (std::vector<Line>{{{220, 112}, {220, 118}},
                                          {{310, 112}, {310, 118}},
                                          {{219, 62}, {219, 67}},
                                          {{231, 62}, {231, 67}}}));
    for (const TDrawOp& op : dc.OpsOf(Kind::Line)) {
        EXPECT_EQ(op.colours.foreground, NearestDeviceColour(lineColour));
        EXPECT_EQ(op.state.penWidth, 1);
    }
    EXPECT_TRUE(dc.OpsOf(Kind::Text).empty());

    DrawRestraints(true);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(LateralRestraints, UnrestrainedFlangesMoveToTheCentre) {
    AddMember({0, 0, 0}, {10, 0, 0});
    TDesignRecord& record = Record(1);
    record.RestraintPoints.At(1).FlangeTypes = {RestraintType::Unrestrained, RestraintType::None};
    record.RestraintPoints.At(2).FlangeTypes = {RestraintType::Full, RestraintType::Unrestrained};
    flags.restraintLabels = 1;
    DrawRestraints();
    // The point free at both flanges draws nothing; the other runs from flange 1 to the
    // centre, with flange 1's letter alone.
    using Line = std::vector<TIntPoint>;
    EXPECT_EQ(Lines(), (std::vector<Line>{{{310, 112}, {310, 115}}}));
    const std::vector<TDrawOp> texts = dc.OpsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "F");
}

TEST_F(LateralRestraints, LettersInBlackBesideTheFlanges) {
    // The recording font is 12 pixels high, each letter 6 wide; the mark is vertical, so
    // each letter is centred on its end, flange 1's above it and flange 2's a line below.
    AddMember({0, 0, 0}, {10, 0, 0});
    TDesignRecord& record = Record(1);
    TRestraintPoint inner;
    inner.Position = 5;
    inner.FlangeTypes = {RestraintType::Lateral, RestraintType::FullRotational};
    ASSERT_TRUE(record.RestraintPoints.InsertAt(2, inner));
    flags.restraintLabels = 1;
    colours.SetNamedColour(NamedColour::LateralRestraints, {0, 0xFF00, 0, 0});
    TFontSpec font = dc.GetFont();
    font.pointSize = 9;
    dc.Begin(nullptr, false);
    dc.SetFont(font);
    DrawRestraints();
    dc.End();
    std::vector<std::pair<std::string, TIntPoint>> letters;
    for (const TDrawOp& op : dc.OpsOf(Kind::Text)) {
        letters.push_back({op.text, op.points.at(0)});
        EXPECT_EQ(op.colours.foreground, ColourBlack);
    }
    const std::vector<std::pair<std::string, TIntPoint>> expected{
        {"F", {217, 112}}, {"F", {217, 130}}, {"L", {262, 112}}, {"FR", {259, 130}}, {"F", {307, 112}},
        {"F", {307, 130}}};
    EXPECT_EQ(letters, expected);
}

TEST_F(LateralRestraints, OnlyEntriesShownWithDesignData) {
    AddMember({0, 0, 0}, {10, 0, 0});
    AddMember({0, 5, 0}, {10, 5, 0});
    Record(1);
    Record(2);
    model.MaskMode = 2;
    model.Members.At(2).Shown = 0;
    DrawRestraints();
    EXPECT_EQ(Lines().size(), 2u);

    model.DesignDataOn = 0;
    DrawRestraints();
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace bw
