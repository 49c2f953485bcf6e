// Support, spring and displacement symbols: the symbol tables per projection and
// direction, their inverses, and the Frame window's two families on a recording target.
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "controls/BusyState.h"
#include "graphics/Colours.h"
#include "graphics/RecordingContext.h"
#include "graphics/SymbolDrawing.h"
#include "graphics/SymbolList.h"
#include "tests/model/ModelFixtures.h"
#include "tests/views/StructureFixture.h"
#include "views/ModelScene.h"
#include "views/ModelSymbols.h"
#include "views/SupportSymbols.h"

namespace bw {
namespace {

using namespace test;

constexpr double kPi = std::numbers::pi;
constexpr TSixFlags kNone{};

TSixFlags Flags(std::initializer_list<int> dofs) {
    TSixFlags f{};
    for (int d : dofs) f[d - 1] = 1;
    return f;
}

class SupportSymbols : public StructureFixture {
protected:
    SupportSymbols() { RegisterModelSymbols(symbols); }

    // The tables of the Frame window (the fixture's view) at projection `type`.
    TSymbolViews Views(int type) {
        state.SetProjection(type);
        tables.SetUp(frameView, model, true);
        return TSymbolViews(frameView, tables, state);
    }

    TSymbolList symbols;
    TViewStateSymbolView frameView{state};
    TSymbolTables tables;
};

// Direction indices in the plane views (clockwise from 1 up): front +x 5, -x 13, +y 1,
// -y 9; top +z 9, -z 1; right -z 13; rear +x 13, +z 5; bottom -z 9.
TEST_F(SupportSymbols, RestraintCodesGiveTheirFamilyTurnedToTheAxisOrTheGenericSymbol) {
    struct Case {
        int code, type, symbol;
    } cases[] = {
        {0, kFrontView, 229},  {0, k3DView, 229},                            // nothing restrained
        {8, kFrontView, 237},  {8, kRearView, 237},   {8, kTopView, 43},     // z: roller along -z
        {8, kRightView, 55},   {14, kFrontView, 237}, {14, kBottomView, 68}, // z, Rx, Ry
        {16, kFrontView, 43},  {16, kTopView, 237},   {16, kBottomView, 237}, // y
        {21, kRightView, 60},  {21, kTopView, 237},                          // y, Rx, Rz
        {32, kFrontView, 55},  {32, kRightView, 237}, {32, kLeftView, 237},  // x: along -x
        {35, kFrontView, 72},  {35, kRearView, 64},   {35, kLeftView, 237},  // x, Ry, Rz
        {56, kFrontView, 315}, {56, kTopView, 323},                          // pinned: +y, or +z
        {63, kFrontView, 332}, {63, kTopView, 340},   {63, kRearView, 336},  // fixed
        {63, kRightView, 332}, {63, kBottomView, 332},                       //
        {7, kFrontView, 349},  {7, kTopView, 357},                           // rotations only
        {48, kFrontView, 237}, {1, kFrontView, 237},  {62, kTopView, 237},   // any other
    };
    for (const Case& c : cases)
        EXPECT_EQ(RestraintCodeSymbol(Views(c.type), c.code, {}, true).Number(), c.symbol) << c.code << " " << c.type;
    // Six flags pack x first: x in bit 5 down to Rz in bit 0.
    EXPECT_EQ(PackRestraintCode(Flags({1, 5, 6})), 35);
    EXPECT_EQ(RestraintSymbolId(Views(kFrontView), Flags({1, 5, 6}), {}, true).Number(), 72);
}

TEST_F(SupportSymbols, RotationOnlyRestraintsHaveAPictureInEveryTurn) {
    // The rotation restraint is drawn like the pinned and fixed supports, so it is never
    // left out for want of a picture.
    for (int d = 1; d <= 16; ++d) {
        ASSERT_NE(symbols.GetSymbol(348 + d), nullptr) << d;
        EXPECT_TRUE(symbols.GetSymbol(348 + d)->HasBits()) << d;
    }
}

TEST_F(SupportSymbols, JointAxesTurnTheSymbolAndShowAYRestraintInTheTopView) {
    // Top view: +y points up (1); a joint turned a quarter about y turns it 4 steps back.
    const TPoint3D turned{0, kPi / 2, 0};
    EXPECT_EQ(RestraintCodeSymbol(Views(kTopView), 16, turned, false).Number(), 42 + 13);
    EXPECT_EQ(RestraintCodeSymbol(Views(kTopView), 16, turned, true).Number(), 237);
    // In the front view a turn about z by a quarter takes the fixed support's +y to 13.
    EXPECT_EQ(RestraintCodeSymbol(Views(kFrontView), 63, {0, 0, kPi / 2}, false).Number(), 331 + 13);
}

TEST_F(SupportSymbols, DisplacementsPointAlongTheirAxisAndRotationsFollowTheView) {
    struct Case {
        TSixFlags flags;
        bool positive;
        int type, symbol;
    } cases[] = {
        {kNone, true, kFrontView, 229},
        {Flags({1}), true, kFrontView, 132},  {Flags({1}), false, kFrontView, 140},   // 127 + (+x 5, -x 13)
        {Flags({2}), true, kFrontView, 179},  {Flags({2}), false, kFrontView, 187},   // 178 + (+y 1, -y 9)
        {Flags({3}), true, kTopView, 187},    {Flags({3}), false, kTopView, 179},     // 178 + (+z 9, -z 1)
        {Flags({1, 2}), true, kFrontView, 0}, {Flags({4, 6}), true, kFrontView, 0},   // more than one
        {Flags({6}), true, kFrontView, 249},  {Flags({6}), false, kFrontView, 248},   // Rz
        {Flags({6}), true, kRearView, 248},   {Flags({6}), false, kRearView, 249},
        {Flags({6}), true, kTopView, 0},
        {Flags({5}), true, kTopView, 249},    {Flags({5}), true, kBottomView, 248},   // Ry
        {Flags({5}), true, kRightView, 0},
        {Flags({4}), true, kRightView, 249},  {Flags({4}), true, kLeftView, 248},     // Rx
        {Flags({4}), false, kFrontView, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplacementSymbolId(Views(c.type), c.flags, c.positive, {}, true).Number(), c.symbol)
            << PackRestraintCode(c.flags) << " " << c.positive << " " << c.type;
}

TEST_F(SupportSymbols, RotationsInTheThreeDViewFollowTheNearestPlaneView) {
    // Unrotated, the 3D view looks along z like the front view.
    state.SetRotation(0, 0, 0);
    const TSymbolViews views = Views(k3DView);
    ASSERT_EQ(views.CurrentKind(), kFrontView);
    EXPECT_EQ(DisplacementSymbolId(views, Flags({6}), true, {}, true).Number(), 249);
    EXPECT_EQ(DisplacementSymbolId(views, Flags({5}), true, {}, true).Number(), 248);
    EXPECT_EQ(DisplacementSymbolId(views, Flags({4}), true, {}, true).Number(), 249);
}

TEST_F(SupportSymbols, SupportsFollowTheFrameWindowAndRotationsTheViewDrawn) {
    // The Frame window shows the top view while another window draws its front view.
    Views(kTopView);
    TViewState other = CreateViewState({0, 0, 430, 230}, false);
    other.SetProjection(kFrontView);
    const TSymbolViews views(frameView, tables, other);
    EXPECT_EQ(RestraintCodeSymbol(views, 8, {}, true).Number(), 43);
    EXPECT_EQ(DisplacementSymbolId(views, Flags({3}), true, {}, true).Number(), 187);
    EXPECT_EQ(DisplacementSymbolId(views, Flags({6}), true, {}, true).Number(), 249);
    int direction = 0;
    SymbolToSpringDirection(views, 271, direction);
    EXPECT_EQ(direction, 6);
}

TEST_F(SupportSymbols, SupportsPreferAPrescribedDisplacementThatTheViewShows) {
    struct Case {
        TSixFlags flags;
        std::array<float, 6> values;
        int type, symbol;
    } cases[] = {
        {kNone, {0, 0.5f, 0, 0, 0, 0}, kFrontView, 229},            // a value without a flag
        {Flags({1, 2}), {0, 0, 0, 0, 0, 0}, kFrontView, 237},       // x and y restrained
        {Flags({1, 2}), {0, 0.01f, 0, 0, 0, 0}, kFrontView, 0},     // and y prescribed: two flags
        {Flags({2}), {0, -0.01f, 0, 0, 0, 0}, kFrontView, 187},     // y prescribed downwards
        {Flags({2}), {0, 1e-6f, 0, 0, 0, 0}, kFrontView, 43},       // too small to count
        {Flags({3}), {0, 0, 0.01f, 0, 0, 0}, kFrontView, 0},        // z in the front view
        {Flags({3}), {0, 0, 0.01f, 0, 0, 0}, kTopView, 187},
    };
    for (const Case& c : cases) {
        TJointSupport s;
        s.Directions = c.flags;
        s.Displacements = c.values;
        EXPECT_EQ(SupportSymbolId(Views(c.type), s, {}), c.symbol) << PackRestraintCode(c.flags) << " " << c.type;
    }
}

TEST_F(SupportSymbols, SpringsPerDirectionInGlobalAndJointAxes) {
    struct Case {
        int direction, type;
        TPoint3D orientation;
        int symbol;
    } cases[] = {
        {1, kFrontView, {}, 106},  {2, kFrontView, {}, 111}, {3, kFrontView, {}, 0},  // 93 + 13, 110 + 1
        {3, kTopView, {}, 111},    {0, kFrontView, {}, 229},                          // 110 + (-z 1)
        {6, kFrontView, {}, 271},  {6, kRearView, {}, 271},  {6, k3DView, {}, 271},   // Rz, global
        {6, kTopView, {}, 0},      {6, kRightView, {}, 0},
        {-6, kTopView, {}, 271},   {-6, kRightView, {}, 271},                         // Rz, joint axes
        {-1, kFrontView, {0, 0, kPi / 2}, 102},                                       // 93 + (13 - 4)
        {1, kFrontView, {0, 0, kPi / 2}, 106},                                        // global: not turned
        {7, kFrontView, {}, 0},
    };
    for (const Case& c : cases) {
        TJointSpring s;
        s.Direction = static_cast<int16_t>(c.direction);
        EXPECT_EQ(SpringSymbolId(Views(c.type), s, c.orientation), c.symbol) << c.direction << " " << c.type;
    }
}

TEST_F(SupportSymbols, PickedSymbolsGiveBackTheirRestraintFlags) {
    struct Case {
        int symbol, type;
        TSixFlags flags;
    } cases[] = {
        {232, kFrontView, Flags({2})},         {232, kTopView, Flags({3})},
        {233, kRearView, Flags({1})},          {233, kRightView, Flags({3})},
        {234, kLeftView, Flags({2, 4, 6})},    {234, kBottomView, Flags({3, 4, 5})},
        {235, kFrontView, Flags({1, 5, 6})},   {235, kRightView, Flags({3, 4, 5})},
        {232, k3DView, kNone},                 {235, k3DView, kNone},
        {237, k3DView, Flags({6})},            {314, kTopView, Flags({1, 2, 3})},
        {331, kFrontView, Flags({1, 2, 3, 4, 5, 6})}, {348, kFrontView, Flags({4, 5, 6})},
        {100, kFrontView, kNone},
    };
    for (const Case& c : cases) {
        TSixFlags flags;
        flags.fill(1);
        SymbolToRestraintFlags(Views(c.type), c.symbol, flags);
        EXPECT_EQ(flags, c.flags) << c.symbol << " " << c.type;
    }
}

TEST_F(SupportSymbols, PickedSpringSymbolsGiveTheirDirection) {
    struct Case {
        int symbol, type, direction;
    } cases[] = {
        {229, kFrontView, 0}, {269, kFrontView, 1}, {269, kRightView, 3}, {269, k3DView, 3},
        {270, kLeftView, 2},  {270, kTopView, 3},   {271, kRearView, 6},  {271, kBottomView, 5},
        {271, kLeftView, 4},  {100, kFrontView, 9},
    };
    for (const Case& c : cases) {
        int direction = 9;
        SymbolToSpringDirection(Views(c.type), c.symbol, direction);
        EXPECT_EQ(direction, c.direction) << c.symbol << " " << c.type;
    }
}

TEST_F(SupportSymbols, PickedDisplacementSymbolsGiveTheirFlagAndSign) {
    struct Case {
        int symbol, type, dof;
        bool positive;
    } cases[] = {
        {244, kFrontView, 1, true},  {245, kFrontView, 1, false}, {244, kRearView, 1, false},
        {244, kTopView, 1, true},    {244, kRightView, 3, false}, {244, kLeftView, 3, true},
        {246, kFrontView, 2, false}, {247, kFrontView, 2, true},  {247, kTopView, 3, false},
        {247, kBottomView, 3, true}, {248, kFrontView, 6, false}, {249, kFrontView, 6, true},
        {249, kTopView, 5, true},    {248, kLeftView, 4, true},
    };
    for (const Case& c : cases) {
        bool positive = false;
        TSixFlags flags;
        flags.fill(1);
        SymbolToDisplacementFlags(Views(c.type), c.symbol, positive, flags);
        EXPECT_EQ(flags, Flags({c.dof})) << c.symbol << " " << c.type;
        EXPECT_EQ(positive, c.positive) << c.symbol << " " << c.type;
    }
    bool positive = false;
    TSixFlags flags{1, 1, 1, 1, 1, 1};
    SymbolToDisplacementFlags(Views(kFrontView), 100, positive, flags);
    EXPECT_EQ(flags, kNone);
    EXPECT_TRUE(positive);
}

TEST_F(SupportSymbols, RotationDisplacementsRoundTripThroughTheirSymbolsInEveryPlaneView) {
    const struct {
        int type, dof;
    } views[] = {{kFrontView, 6}, {kRearView, 6}, {kTopView, 5}, {kBottomView, 5}, {kRightView, 4}, {kLeftView, 4}};
    for (const auto& v : views) {
        for (const bool sign : {true, false}) {
            const int symbol = DisplacementSymbolId(Views(v.type), Flags({v.dof}), sign, {}, true).Number();
            bool positive = !sign;
            TSixFlags flags{};
            SymbolToDisplacementFlags(Views(v.type), symbol, positive, flags);
            EXPECT_EQ(flags, Flags({v.dof})) << v.type;
            EXPECT_EQ(positive, sign) << v.type << " " << symbol;
        }
    }
}

constexpr TColour kYellow{0xFF00, 0xFF00, 0, 0};
constexpr TColour kMidGrey{0x7FFF, 0x7FFF, 0x7FFF, 0};

// What drawing symbol `m` on its cleared ground at the point puts on a fresh target in
// the colour.
std::vector<TDrawOp> SymbolOps(const TSymbolList& symbols, int m, TIntPoint p, const TColour& colour,
                               bool picture = false) {
    TRecordingContext dc({0, 0, 430, 230});
    dc.Begin(nullptr, false);
    dc.SetPictureMode(picture);
    dc.SetTextColour(colour);
    if (const TSymbol* s = symbols.GetSymbol(m)) DrawSymbolOnGround(dc, *s, p.x, p.y, kJointSymbolMagnification);
    dc.End();
    return dc.ops;
}

struct Drawn {
    int symbol;
    TIntPoint at;
    TColour colour;
};

class SupportFamilies : public SupportSymbols {
protected:
    SupportFamilies() {
        // Joints at (215, 115), (235, 115), (215, 95), (255, 75); the last far off in z.
        AddJoints(model, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {4, 4, 0}, {60, 0, 0}});
        named.SetNamedColour(NamedColour::JointRestraints, {0, 0, 0xFF00, 0});
        named.SetNamedColour(NamedColour::JointSprings, {0xFF00, 0, 0xFF00, 0});
    }

    void AddSupport(int joint, const TSixFlags& flags) {
        TJointSupport s;
        s.Joint = joint;
        s.Directions = flags;
        ASSERT_TRUE(model.Supports.Add(s));
    }
    void AddSpring(int joint, int direction) {
        TJointSpring s;
        s.Joint = joint;
        s.Direction = static_cast<int16_t>(direction);
        ASSERT_TRUE(model.Springs.Add(s));
    }

    using Family = void (*)(TDrawTarget&, const TModelScene&, const TSymbolList&, const TSymbolTables&);
    std::vector<TDrawOp> Draw(Family family) {
        Views(kFrontView);
        TRecordingContext dc({0, 0, 430, 230});
        dc.Begin(nullptr, false);
        dc.SetPictureMode(picture);
        dc.SetTextColour(kYellow);
        const TModelScene scene{Scene(), flags, named, state, numbers, false};
        family(dc, scene, symbols, tables);
        EXPECT_EQ(dc.GetTextColour(), kYellow) << "the family keeps the context's colours";
        dc.End();
        return dc.ops;
    }

    std::vector<TDrawOp> Expected(std::initializer_list<Drawn> drawn) {
        std::vector<TDrawOp> all;
        for (const Drawn& d : drawn) {
            const std::vector<TDrawOp> ops = SymbolOps(symbols, d.symbol, d.at, d.colour, picture);
            EXPECT_FALSE(ops.empty()) << d.symbol;
            all.insert(all.end(), ops.begin(), ops.end());
        }
        return all;
    }

    static void ExpectSameInk(const std::vector<TDrawOp>& got, const std::vector<TDrawOp>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, want[i].kind) << i;
            EXPECT_EQ(got[i].rect, want[i].rect) << i;
            EXPECT_EQ(got[i].colours.foreground, want[i].colours.foreground) << i;
        }
    }

    TDisplayFlags flags;
    TColourSettings named;
    bool picture = false;
};

TEST_F(SupportFamilies, SupportsDrawTheirSymbolsAtTheJointsInTheirColours) {
    AddSupport(1, Flags({1, 2, 3, 4, 5, 6}));  // fixed: 331 + (+y 1)
    AddSupport(2, kNone);                      // restrains nothing: 229 in grey
    AddSupport(3, Flags({3}));                 // z in the front view: generic 237
    AddSupport(4, Flags({4, 5, 6}));           // rotations: 348 + 1
    const TColour blue = NearestDeviceColour({0, 0, 0xFF00, 0}), grey = NearestDeviceColour(kMidGrey);
    ExpectSameInk(Draw(DrawSupportSymbols), Expected({{332, {215, 115}, blue},
                                                      {229, {235, 115}, grey},
                                                      {237, {215, 95}, blue},
                                                      {349, {255, 75}, blue}}));
}

// A fixed support's 12-pixel picture is drawn at twice its size, 24 pixels, on a screen
// of 96 dpi, with its hot spot on the joint: each ink pixel (px, py) becomes the square
// of two pixels from (x - 2 hx + 2 px, y - 2 hy + 2 py).
TEST_F(SupportFamilies, SupportSymbolsAreDrawnTwiceTheirPictureSizeAboutTheirHotSpot) {
    AddSupport(1, Flags({1, 2, 3, 4, 5, 6}));  // fixed: 331 + (+y 1), at (215, 115)
    const TSymbol& fixed = *symbols.GetSymbol(332);
    const TIntPoint hot = fixed.GetHotSpot();
    TIntRect ink{1000, 1000, -1000, -1000};
    for (int py = 0; py < fixed.Size(); ++py)
        for (int px = 0; px < fixed.Size(); ++px)
            if (fixed.IsInk(px, py))
                ink = {std::min(ink.left, px), std::min(ink.top, py), std::max(ink.right, px), std::max(ink.bottom, py)};
    ASSERT_LE(ink.left, ink.right);
    TIntRect drawn{1000, 1000, -1000, -1000};
    for (const TDrawOp& op : Draw(DrawSupportSymbols))
        if (op.kind == TDrawOp::Kind::FillRect)
            drawn = {std::min(drawn.left, op.rect.left), std::min(drawn.top, op.rect.top),
                     std::max(drawn.right, op.rect.right), std::max(drawn.bottom, op.rect.bottom)};
    EXPECT_EQ(drawn.left, 215 - 2 * hot.x + 2 * ink.left);
    EXPECT_EQ(drawn.top, 115 - 2 * hot.y + 2 * ink.top);
    EXPECT_EQ(drawn.right, 215 - 2 * hot.x + 2 * ink.right + 1);
    EXPECT_EQ(drawn.bottom, 115 - 2 * hot.y + 2 * ink.bottom + 1);
}

TEST_F(SupportFamilies, JointsMaskedClippedAwayOrOffTheDeviceGetNoSymbol) {
    AddSupport(1, Flags({1, 2, 3}));
    AddSupport(2, Flags({1, 2, 3}));
    AddSupport(3, Flags({1, 2, 3}));
    AddSupport(5, Flags({1, 2, 3}));  // x = 815: beyond the target's right edge
    AddSupport(9, Flags({1, 2, 3}));  // no such joint
    // Joint 2 masked away; joint 3 (y = 2) outside the clip box with clipping on.
    model.Joints.ModelSetting = 2;
    model.Joints.At(2).Shown = 0;
    clipMode = 2;
    state.ClipBox() = {100, -100, 1.5, -100, 100, -100};
    const TColour blue = NearestDeviceColour({0, 0, 0xFF00, 0});
    ExpectSameInk(Draw(DrawSupportSymbols), Expected({{315, {215, 115}, blue}}));
    // In a picture every joint counts as on the device.
    state.ClipBox() = {100, -100, 100, -100, 100, -100};
    model.Joints.ModelSetting = 1;
    picture = true;
    ExpectSameInk(Draw(DrawSupportSymbols), Expected({{315, {215, 115}, blue},
                                                      {315, {235, 115}, blue},
                                                      {315, {215, 95}, blue},
                                                      {315, {815, 115}, blue}}));
}

TEST_F(SupportFamilies, SpringsDrawTheirSymbolsWhereTheViewShowsTheirDirection) {
    AddSpring(1, 1);   // x: 93 + (-x 13)
    AddSpring(2, 3);   // z in the front view: not drawn
    AddSpring(3, -3);  // z in the joint's axes: 110 + (-z 13)
    AddSpring(4, 6);   // Rz: 271
    AddSpring(7, 2);   // no such joint
    const TColour magenta = NearestDeviceColour({0xFF00, 0, 0xFF00, 0});
    ExpectSameInk(Draw(DrawSpringSymbols), Expected({{106, {215, 115}, magenta},
                                                     {123, {215, 95}, magenta},
                                                     {271, {255, 75}, magenta}}));
}

TEST_F(SupportFamilies, AStoppedRedrawDrawsNoMoreSymbols) {
    AddSupport(1, Flags({1, 2, 3}));
    AddSpring(1, 1);
    BeginBusyQuietly(0);
    SetAborted(1);
    EXPECT_TRUE(Draw(DrawSupportSymbols).empty());
    EXPECT_TRUE(Draw(DrawSpringSymbols).empty());
    EndBusyQuietly();
    ResetBusyState();
    EXPECT_FALSE(Draw(DrawSupportSymbols).empty());
}

TEST_F(SupportFamilies, SymbolNumbersTheListDoesNotDefineDrawNothing) {
    TRecordingContext dc({0, 0, 430, 230});
    dc.Begin(nullptr, false);
    for (const int m : {0, -5, 42, 365, 100000}) DrawSymbolBitmap(dc, symbols, 100, 100, m);
    DrawSymbolBitmapAt(dc, symbols, 100, 100, 331, 0);
    dc.End();
    EXPECT_TRUE(dc.ops.empty());
    EXPECT_FALSE(SymbolOps(symbols, 332, {100, 100}, kYellow).empty());
}

}  // namespace
}  // namespace bw
