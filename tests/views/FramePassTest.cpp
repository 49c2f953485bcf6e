// The Frame window's pass on a small model: the families come in their fixed order, each
// only under its switch, and the selection comes last.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/Colours.h"
#include "graphics/SymbolList.h"
#include "model/records/FrameModel.h"
#include "tests/model/ModelFixtures.h"
#include "tests/views/OverlayFixture.h"
#include "views/FramePass.h"
#include "views/ModelSymbols.h"

namespace bw {
namespace {

using Kind = TDrawOp::Kind;

constexpr TColour kAxes{0x0100, 0xF000, 0x0100, 0};
constexpr TColour kRestraints{0xF000, 0x0100, 0xF000, 0};
constexpr TColour kMasses{0x0100, 0x8000, 0xF000, 0};
constexpr TColour kLabels{0x8000, 0x8000, 0x0100, 0};

class FramePass : public test::OverlayFixture {
protected:
    FramePass() {
        EXPECT_EQ(RegisterModelSymbols(symbols), 1);
        // A beam from (0, 0) to (10, 0), pinned at its second end, on a fixed support
        // at its first joint that has its own axes, with a mass at its second.
        test::AddJoints(model, {{0, 0, 0}, {10, 0, 0}});
        EXPECT_TRUE(model.AddMember(1, 2));
        model.Members.At(1).Section = {1, 1};
        for (int k = 4; k <= 6; ++k) model.Members.At(1).EndFixity.SetFixed(2, k, false);
        model.SetJointRestraint(1, TSixFlags{1, 1, 1, 1, 1, 1});
        model.Joints.At(1).SetOrientation({0, 0, 1.5707963267948966});
        TJointMass mass;
        mass.Joint = 2;
        mass.Masses = {100, 100, 100, 0, 0, 0};
        EXPECT_TRUE(model.AddMassRecord(2, mass));
        colours.SetNamedColour(NamedColour::JointAxes, kAxes);
        colours.SetNamedColour(NamedColour::JointRestraints, kRestraints);
        colours.SetNamedColour(NamedColour::JointMasses, kMasses);
        colours.SetNamedColour(NamedColour::Labels, kLabels);
        flags.memberNumbers = 1;
        flags.jointAxes = 1;
        hooks.updateJointPoints = [this] { ++updates; };
    }

    // The pass recorded; `recorded` counts what was drawn before the selection.
    std::vector<TDrawOp> Pass() {
        return Draw([&](TDrawTarget& dc, const TModelScene& scene) {
            auto& recording = static_cast<TRecordingContext&>(dc);
            hooks.drawSelection = [&] { selectionAt = static_cast<int>(recording.ops.size()); };
            DrawFramePass(dc, scene, symbols, hooks);
        });
    }

    // Where the first record in the colour (as the device shows it) is; -1 for none.
    static int FirstIn(const std::vector<TDrawOp>& ops, const TColour& colour, Kind kind) {
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == kind && ops[i].colours.foreground == NearestDeviceColour(colour)) return int(i);
        return -1;
    }
    static int First(const std::vector<TDrawOp>& ops, Kind kind) {
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == kind) return int(i);
        return -1;
    }

    TSymbolList symbols;
    TFramePassHooks hooks;
    int updates = 0;
    int selectionAt = -1;
};

TEST_F(FramePass, DrawsTheFamiliesInTheirOrderAndTheSelectionLast) {
    const std::vector<TDrawOp> ops = Pass();
    EXPECT_EQ(updates, 1);
    const int structure = FirstIn(ops, test::kSectionRed, Kind::Line);
    const int pinnedEnd = First(ops, Kind::Ellipse);
    const int axes = FirstIn(ops, kAxes, Kind::Line);
    const int support = FirstIn(ops, kRestraints, Kind::FillRect);
    const int mass = FirstIn(ops, kMasses, Kind::FillRect);
    // The member's number, in "Labels" (the axes' letters are in their own colour).
    const int number = std::max(FirstIn(ops, kLabels, Kind::TextInBox), FirstIn(ops, kLabels, Kind::Text));
    for (int at : {structure, pinnedEnd, axes, support, mass, number}) EXPECT_GE(at, 0);
    EXPECT_LT(structure, pinnedEnd);
    EXPECT_LT(pinnedEnd, axes);
    EXPECT_LT(axes, support);
    EXPECT_LT(support, mass);
    EXPECT_LT(mass, number);
    EXPECT_EQ(selectionAt, static_cast<int>(ops.size()));
}

TEST_F(FramePass, EachFamilyWaitsForItsSwitch) {
    flags.memberReleases = flags.jointAxes = flags.restraints = flags.jointMasses = flags.memberNumbers = 0;
    const std::vector<TDrawOp> ops = Pass();
    EXPECT_GE(FirstIn(ops, test::kSectionRed, Kind::Line), 0);
    EXPECT_EQ(First(ops, Kind::Ellipse), -1);
    EXPECT_EQ(FirstIn(ops, kAxes, Kind::Line), -1);
    EXPECT_EQ(FirstIn(ops, kRestraints, Kind::FillRect), -1);
    EXPECT_EQ(FirstIn(ops, kMasses, Kind::FillRect), -1);
    EXPECT_EQ(First(ops, Kind::TextInBox), -1);
    EXPECT_EQ(First(ops, Kind::Text), -1);
}

TEST_F(FramePass, RenderedMembersReplaceTheWireFrameOnlyWhenTheyWereDrawn) {
    int asked = 0;
    bool drawn = true;
    hooks.drawRendered = [&] {
        ++asked;
        return drawn;
    };
    // Not rendered: the solids are not asked for.
    EXPECT_GE(FirstIn(Pass(), test::kSectionRed, Kind::Line), 0);
    EXPECT_EQ(asked, 0);
    // Rendered: the solids stand for the members, and the marks still follow.
    rendered = true;
    std::vector<TDrawOp> ops = Pass();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(FirstIn(ops, test::kSectionRed, Kind::Line), -1);
    EXPECT_GE(FirstIn(ops, kRestraints, Kind::FillRect), 0);
    // Solids that could not be drawn leave the wire frame to the pass.
    drawn = false;
    ops = Pass();
    EXPECT_EQ(asked, 2);
    EXPECT_GE(FirstIn(ops, test::kSectionRed, Kind::Line), 0);
}

}  // namespace
}  // namespace bw
