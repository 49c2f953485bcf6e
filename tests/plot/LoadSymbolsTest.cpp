// The Load window's load symbols on the fixture's front view (x = 215 + 10 x,
// y = 115 - 10 y, 96 pixels per inch) over a 10 m member along x from joint 1 (215, 115)
// to joint 2 (315, 115): the longest member is 10 m, so a load of the largest magnitude
// draws Lmax x 0.3 = 3 m = 30 pixels long. Australian units: kN, kN-m, kN/m, degrees C.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "graphics/HatchPatterns.h"
#include "graphics/SymbolList.h"
#include "plot/LoadSymbols.h"
#include "tests/model/ModelFixtures.h"
#include "tests/views/OverlayFixture.h"
#include "views/ModelSymbols.h"

namespace bw {
namespace {

using namespace test;
using Kind = TDrawOp::Kind;

constexpr TIntPoint kJoint1{215, 115};
constexpr TIntPoint kJoint2{315, 115};

bool Near(const TIntPoint& a, const TIntPoint& b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

// A drawn line from one point to the other (either way round), give or take a pixel.
bool HasLine(const std::vector<TDrawOp>& ops, const TIntPoint& a, const TIntPoint& b) {
    for (const TDrawOp& op : OfKind(ops, Kind::Line))
        if ((Near(op.points[0], a) && Near(op.points[1], b)) || (Near(op.points[0], b) && Near(op.points[1], a)))
            return true;
    return false;
}

// Arrow heads are solid fills, load trapezoids patterned ones.
std::vector<TDrawOp> Fills(const std::vector<TDrawOp>& ops, bool solid) {
    std::vector<TDrawOp> found;
    for (const TDrawOp& op : OfKind(ops, Kind::FillPolygon))
        if ((op.pattern == kSolidPattern) == solid) found.push_back(op);
    return found;
}
std::vector<TDrawOp> Trapezoids(const std::vector<TDrawOp>& ops) { return Fills(ops, false); }

int HeadsAt(const std::vector<TDrawOp>& ops, const TIntPoint& tip) {
    int n = 0;
    for (const TDrawOp& op : Fills(ops, true))
        for (const TIntPoint& corner : op.points)
            if (corner == tip) {
                ++n;
                break;
            }
    return n;
}

// An arrow from its tail, where its shaft starts (give or take the thick pen's pixel),
// to its head's tip.
bool HasArrow(const std::vector<TDrawOp>& ops, const TIntPoint& tail, const TIntPoint& tip) {
    if (HeadsAt(ops, tip) == 0) return false;
    for (const TDrawOp& op : OfKind(ops, Kind::Line))
        if (Near(op.points[0], tail)) return true;
    return false;
}

std::vector<std::string> Texts(const std::vector<TDrawOp>& ops) {
    std::vector<std::string> texts;
    for (const TDrawOp& op : OfKind(ops, Kind::Text)) texts.push_back(op.text);
    return texts;
}

class LoadSymbols : public OverlayFixture {
protected:
    void SetUp() override {
        RegisterModelSymbols(symbols);
        AddJoints(model, {{0, 0, 0}, {10, 0, 0}});
        ASSERT_TRUE(model.AddMember(1, 2));
        flags.loadShading = 0;
        flags.loadValues = 0;
    }
    TLoadCase& NewCase(int type = CaseType::Ordinary) {
        int number = 0;
        EXPECT_EQ(model.LoadCases.AddCase(type, number), 0);
        return model.LoadCases.Case(number);
    }
    void AddMemberLoad(TLoadCase& c, int member, int kind, double a, double b, double w1, double w2) {
        ASSERT_EQ(c.AddMemberLoad(member, static_cast<int16_t>(kind), a, b, w1, w2, 0, false, 10.0), 0);
    }

    std::vector<TDrawOp> DrawKey(const ResultKey& key) {
        return Draw([&](TDrawTarget& dc, const TModelScene& scene) {
            // The window's view measures its symbols on the context it draws on.
            state.SetDrawContext(&dc);
            DrawCaseLoads(dc, scene, symbols, key, momentArcs);
            state.SetDrawContext(nullptr);
        });
    }
    std::vector<TDrawOp> DrawCase(int index) { return DrawKey({0, 0, index}); }

    TSymbolList symbols;
    bool momentArcs = true;

private:
    DisplayUnitsScope units_;
};

// The largest force has the full length, half of it half the length; each arrow's tip is
// on its joint and its tail on the side the load comes from.
TEST_F(LoadSymbols, JointForcesScaleByTheCaseLargestForce) {
    TLoadCase& c = NewCase();
    c.AddJointLoad(1, -20000.0, 2);
    c.AddJointLoad(2, -10000.0, 2);
    c.AddJointLoad(2, 20000.0, 1);
    const std::vector<TDrawOp> ops = DrawCase(1);
    EXPECT_TRUE(HasArrow(ops, {215, 85}, kJoint1));
    EXPECT_TRUE(HasArrow(ops, {315, 100}, kJoint2));
    EXPECT_TRUE(HasArrow(ops, {285, 115}, kJoint2));
    EXPECT_EQ(HeadsAt(ops, kJoint1), 1);
    EXPECT_EQ(HeadsAt(ops, kJoint2), 2);
}

// Member point loads at distance a from end 1, scaled by the larger of the largest joint
// force and the largest member point load.
TEST_F(LoadSymbols, MemberPointLoadsStandAtTheirDistance) {
    TLoadCase& c = NewCase();
    c.AddJointLoad(1, 5000.0, 2);
    AddMemberLoad(c, 1, 13, 2.5, 7.5, -10000.0, 0.0);
    AddMemberLoad(c, 1, 3, 6.0, 4.0, 5000.0, 0.0);
    const std::vector<TDrawOp> ops = DrawCase(1);
    EXPECT_TRUE(HasArrow(ops, {240, 85}, {240, 115}));
    EXPECT_TRUE(HasArrow(ops, {260, 115}, {275, 115}));
    EXPECT_TRUE(HasArrow(ops, {215, 130}, kJoint1));
}

// The trapezoid of a load from a = 2 to L - b = 7 with w1 = -4 and w2 = -2 kN/m: heights
// 0.75 and 0.375 of the 27-pixel symbol vector (20 and 10 pixels), above the member for a
// downward load; its polygon is filled and then outlined.
TEST_F(LoadSymbols, DistributedLoadTrapezoidFromItsDistancesAndMagnitudes) {
    TLoadCase& c = NewCase();
    AddMemberLoad(c, 1, 14, 2.0, 3.0, -4000.0, -2000.0);
    flags.loadValues = 1;
    const std::vector<TDrawOp> ops = DrawCase(1);
    const std::vector<TDrawOp> fills = Trapezoids(ops);
    ASSERT_EQ(fills.size(), 1u);
    const std::vector<TIntPoint> corners{{235, 115}, {235, 95}, {285, 105}, {285, 115}};
    EXPECT_EQ(fills[0].points, corners);
    EXPECT_EQ(fills[0].state.rop, kRopMaskPen);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(HasLine(ops, corners[i], corners[(i + 1) % 4])) << i;
    EXPECT_EQ(Texts(ops), (std::vector<std::string>{"4", "2"}));
}

TEST_F(LoadSymbols, TrapezoidEndsKeepTheirTrueSizeOrTheLeastHeight) {
    struct TCase {
        double w1, w2;
        int startHeight, endHeight;  // pixels above the member
        std::vector<std::string> labels;
    };
    // The reference is the -4 kN/m load of a second member load.
    const TCase cases[] = {
        // A triangle from 0 keeps its sharp tip.
        {0.0, -4000.0, 0, 20, {"4"}},
        {-4000.0, 0.0, 20, 0, {"4"}},
        // A uniform load too small to see stands 0.2 of the vector (5 pixels) high, once
        // labelled.
        {-100.0, -100.0, 5, 5, {"0.1"}},
        {-4000.0, -4000.0, 20, 20, {"4"}},
    };
    for (const TCase& t : cases) {
        model.LoadCases.RemoveAllCases();
        TLoadCase& c = NewCase();
        AddMemberLoad(c, 1, 14, 2.0, 3.0, t.w1, t.w2);
        AddMemberLoad(c, 1, 4, 0.0, 0.0, -4000.0, -4000.0);
        flags.loadValues = 1;
        const std::vector<TDrawOp> ops = DrawCase(1);
        const std::vector<TDrawOp> fills = Trapezoids(ops);
        ASSERT_EQ(fills.size(), 2u);
        const std::vector<TIntPoint> corners{
            {235, 115}, {235, 115 - t.startHeight}, {285, 115 - t.endHeight}, {285, 115}};
        EXPECT_EQ(fills[0].points, corners) << t.w1 << " " << t.w2;
        std::vector<std::string> texts = Texts(ops);
        texts.pop_back();  // the label of the load along x
        EXPECT_EQ(texts, t.labels) << t.w1 << " " << t.w2;
    }
}

// A moment drawn as an arc has one size whatever its magnitude; as a vector its length
// is Lmax x r x 0.2 (20 pixels for the largest) with two heads.
TEST_F(LoadSymbols, JointMomentsAsArcsOrVectors) {
    TLoadCase& c = NewCase();
    c.AddJointLoad(1, 5000.0, 4);
    c.AddJointLoad(2, 500.0, 4);
    const std::vector<TDrawOp> arcs = OfKind(DrawCase(1), Kind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].rect.right - arcs[0].rect.left, arcs[1].rect.right - arcs[1].rect.left);
    EXPECT_EQ(arcs[0].sweep, arcs[1].sweep);

    momentArcs = false;
    const std::vector<TDrawOp> ops = DrawCase(1);
    EXPECT_TRUE(OfKind(ops, Kind::Arc).empty());
    EXPECT_TRUE(HasArrow(ops, kJoint1, {235, 115}));
    EXPECT_EQ(HeadsAt(ops, {228, 115}), 1);
    // 2 pixels, stretched to the least length of 10 points (13 pixels).
    EXPECT_EQ(HeadsAt(ops, {328, 115}), 1);
}

// A load in joint axes (direction -1) on a joint turned a quarter about z points along
// global y: its tail 3 m below the joint.
TEST_F(LoadSymbols, JointAxisLoadsTurnWithTheJoint) {
    model.Joints.At(1).SetOrientation({0.0, 0.0, std::numbers::pi / 2});
    TLoadCase& c = NewCase();
    c.AddJointLoad(1, 20000.0, -1);
    EXPECT_TRUE(HasArrow(DrawCase(1), {215, 145}, kJoint1));
}

// A member at 3-4-5 slope from (0, 0) to (6, 8): local x (0.6, 0.8), local y (-0.8, 0.6).
// A local y point load of the largest magnitude at its middle (3, 4), screen (245, 75),
// comes from 3 m along -y: its tail at (5.4, 2.2), screen (269, 93).
TEST_F(LoadSymbols, MemberAxisLoadsTurnWithTheMember) {
    model.SetJointPosition(2, {6, 8, 0});
    TLoadCase& c = NewCase();
    AddMemberLoad(c, 1, -13, 5.0, 5.0, 10000.0, 0.0);
    const std::vector<TDrawOp> point = DrawCase(1);
    EXPECT_TRUE(HasArrow(point, {269, 93}, {245, 75}));
    EXPECT_EQ(HeadsAt(point, {245, 75}), 1);

    // Distributed along local y the symbol vector is 27 pixels against local y, a screen
    // step of (21.6, 16.2); an axial load draws the same way.
    std::vector<std::vector<TIntPoint>> polygons;
    for (const int kind : {-14, -4}) {
        c.MemberLoads.At(1).Kind = static_cast<int16_t>(kind);
        c.MemberLoads.At(1).RightMagnitude = 10000.0;
        const std::vector<TDrawOp> fills = Trapezoids(DrawCase(1));
        ASSERT_EQ(fills.size(), 1u) << kind;
        polygons.push_back(fills[0].points);
    }
    ASSERT_EQ(polygons[0].size(), 4u);
    const TIntPoint start = polygons[0][0], raised = polygons[0][1];
    EXPECT_EQ(start, (TIntPoint{245, 75}));
    EXPECT_TRUE(Near({raised.x - start.x, raised.y - start.y}, {16, 12}));  // 0.75 of the step
    EXPECT_EQ(polygons[0], polygons[1]);
}

TEST_F(LoadSymbols, ThermalLoadsShowTheThermometerAndTheirTemperatures) {
    TLoadCase& c = NewCase();
    ASSERT_EQ(c.AddThermalLoad(1, 2, 20.0, 30.0, 1e-5, 0.3), 0);
    ASSERT_EQ(c.AddThermalLoad(1, 2, 20.0, 20.0, 1e-5, 0.3), 0);
    EXPECT_TRUE(Texts(DrawCase(1)).empty());
    flags.loadValues = 1;
    const std::vector<TDrawOp> ops = DrawCase(1);
    EXPECT_EQ(Texts(ops), (std::vector<std::string>{"20/30", "20"}));
    EXPECT_GT(ops.size(), 2u);
}

// The self-weight case shows its joint loads only while Self Weights is off; a copied
// self-weight member load (code + 2000) in another case likewise.
TEST_F(LoadSymbols, SelfWeightLoadsOnlyWithSelfWeights) {
    TLoadCase& selfWeight = NewCase(CaseType::SelfWeight);
    selfWeight.AddJointLoad(1, -1000.0, 2);
    AddMemberLoad(selfWeight, 1, 14, 0.0, 0.0, -1000.0, -1000.0);
    TLoadCase& other = NewCase();
    ASSERT_EQ(other.AddMemberLoad(1, 14, 0, 0, -1000.0, -1000.0, 0, true, 10.0), 0);
    AddMemberLoad(other, 1, 4, 0.0, 0.0, -1000.0, -1000.0);
    for (const int shown : {0, 1}) {
        flags.selfWeights = shown;
        const std::vector<TDrawOp> selfOps = DrawCase(1);
        EXPECT_EQ(HeadsAt(selfOps, kJoint1), 1) << shown;
        EXPECT_EQ(Trapezoids(selfOps).size(), shown ? 1u : 0u);
        EXPECT_EQ(Trapezoids(DrawCase(2)).size(), shown ? 2u : 1u);
    }
}

// Pale blue (hue 0.667, saturation 0.2, value 1) to deep blue (0.667, 0.75, 0.7): in
// 16-bit channels red = value (1 - saturation (1 - f)) with f = 0.002, green =
// value (1 - saturation), blue = value.
TEST_F(LoadSymbols, ShadesRunFromPaleToDeepBlue) {
    struct TCase {
        double r;
        double red, green, blue;
    };
    const TCase cases[] = {
        {0.0, 0.8004, 0.8, 1.0}, {-1.0, 0.8004, 0.8, 1.0}, {1.0, 0.17605, 0.175, 0.7}, {3.0, 0.17605, 0.175, 0.7}};
    for (const TCase& c : cases) {
        const TColour colour = LoadShadeColour(c.r);
        EXPECT_NEAR(colour.red / 65535.0, c.red, 0.002) << c.r;
        EXPECT_NEAR(colour.green / 65535.0, c.green, 0.002) << c.r;
        EXPECT_NEAR(colour.blue / 65535.0, c.blue, 0.002) << c.r;
    }

    // With shading each symbol takes the shade of its relative magnitude.
    TLoadCase& c = NewCase();
    c.AddJointLoad(1, -20000.0, 2);
    c.AddJointLoad(2, 0.0, 2);
    flags.loadShading = 1;
    const std::vector<TDrawOp> heads = Fills(DrawCase(1), true);
    ASSERT_FALSE(heads.empty());
    EXPECT_EQ(heads[0].colours.foreground, NearestDeviceColour(LoadShadeColour(1.0)));
}

TEST_F(LoadSymbols, LabelsGiveTheMagnitudesInDisplayUnits) {
    TLoadCase& c = NewCase();
    c.AddJointLoad(1, -20000.0, 2);
    c.AddJointLoad(2, -5000.0, 6);
    AddMemberLoad(c, 1, 13, 5.0, 5.0, 12500.0, 0.0);
    EXPECT_TRUE(Texts(DrawCase(1)).empty());
    flags.loadValues = 1;
    EXPECT_EQ(Texts(DrawCase(1)), (std::vector<std::string>{"20", "5", "12.5"}));
}

// Every time-history load has the full length; a factor of -2.5 along x points along -x
// and reads 2.5.
TEST_F(LoadSymbols, TimeHistoryJointLoadsFullLengthLabelledByFactor) {
    ASSERT_TRUE(model.TimeHistoryCases.SetCount(1));
    TTimeHistoryCase& c = model.TimeHistoryCases.Case(1);
    int index = 0;
    ASSERT_EQ(c.AddJointLoad(index, 1, 1, -2.5, {}), 0);
    ASSERT_EQ(c.AddJointLoad(index, 2, 2, 0.1, {}), 0);
    flags.loadValues = 1;
    const std::vector<TDrawOp> ops = DrawKey({2, 0, 1});
    EXPECT_TRUE(HasArrow(ops, {245, 115}, kJoint1));
    EXPECT_TRUE(HasArrow(ops, {315, 145}, kJoint2));
    EXPECT_EQ(Texts(ops), (std::vector<std::string>{"2.5", "0.1"}));
}

// A ground-motion case draws its excitations in use, each named by its direction word
// (with its series' name when it has one); a plane view leaves out the one along its
// line of sight.
TEST_F(LoadSymbols, GroundMotionArrowsNameTheirDirections) {
    ASSERT_TRUE(model.TimeHistoryCases.SetCount(1));
    TTimeHistoryCase& c = model.TimeHistoryCases.Case(1);
    c.Kind = TimeHistoryKind::Seismic;
    c.Excitations[0] = {1, {1.0, 0.0, 0.0}, "El Centro", 1, 1};
    c.Excitations[1] = {1, {0.0, 1.0, 0.0}, "", 0, 0};
    c.Excitations[2] = {1, {0.0, 0.0, 1.0}, "", 0, 0};
    state.SetAxesShownFlag(true);
    EXPECT_EQ(Texts(DrawKey({2, 0, 1})), (std::vector<std::string>{"Up", "El Centro (North)"}));
    // The top view looks along y: the upward excitation is left out, the one along z shows.
    state.SetProjection(2);
    EXPECT_EQ(Texts(DrawKey({2, 0, 1})), (std::vector<std::string>{"East", "El Centro (North)"}));
    state.SetProjection(1);
    c.Excitations[1].InUse = 0;
    EXPECT_EQ(Texts(DrawKey({2, 0, 1})), (std::vector<std::string>{"El Centro (North)"}));
}

// Keys of no case, a load on a member without length and a member load of an unknown
// kind draw nothing.
TEST_F(LoadSymbols, NothingForUnknownCasesAndUnusableLoads) {
    TLoadCase& c = NewCase();
    c.AddJointLoad(1, 1000.0, 2);
    EXPECT_TRUE(DrawKey({0, 0, 2}).empty());
    EXPECT_TRUE(DrawKey({2, 0, 1}).empty());
    EXPECT_TRUE(DrawKey({1, 0, 1}).empty());

    model.LoadCases.RemoveAllCases();
    AddJoints(model, {{20, 0, 0}});
    model.SetJointPosition(3, {10, 0, 0});
    ASSERT_TRUE(model.AddMember(2, 3));
    TLoadCase& loads = NewCase();
    AddMemberLoad(loads, 2, 14, 1.0, 1.0, -1000.0, -1000.0);
    AddMemberLoad(loads, 2, 13, 1.0, 0.0, -1000.0, 0.0);
    AddMemberLoad(loads, 1, 7, 0.0, 0.0, -1000.0, -1000.0);
    EXPECT_TRUE(DrawCase(1).empty());
}

}  // namespace
}  // namespace bw
