// The plot definitions: the defaults of a fresh installation, the user's definitions in
// the settings store, the listing order and the Control toggle of the diagram commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/units/UnitConversion.h"
#include "plot/PlotState.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Component codes count from 1. The same numbers end the names of the stored flags, as in
// LocalVis3-12 for component 12 of kind 3.
constexpr int kPx = 1, kVy = 2, kVz = 3, kMy = 5, kMz = 6, kDy = 20, kDz = 21;

// The directory is declared before the settings file because the file's path is taken from it. The
// test framework builds a new fixture for each test, so values stored by one test are not seen by
// the next.
class PlotDefinitionsTest : public ::testing::Test {
protected:
    test::TempDir dir;
    ScopedSettingsFile settings{dir.File("settings.conf")};
    TPlotState state;
};

TEST_F(PlotDefinitionsTest, FreshInstallationShowsMomentMzWithItsMemberSet) {
    InitPlotDefinitions(state);
    EXPECT_EQ(state.ShownDiagramKind, 1);
    EXPECT_EQ(state.Definitions.Definition(1).name, "Moment Mz'");
    // The flag here means the member view, while in the definitions' own ShownComponents, SetFlag
    // and GetFlag true means the structure view. Mixing them up reads the other set. The function
    // returns the count and leaves the list itself in the state.
    EXPECT_EQ(ListShownComponents(state, false), 1);
    EXPECT_EQ(state.ShownComponents, std::vector<int>{kMz});
    EXPECT_EQ(ListShownComponents(state, true), 3);
    EXPECT_EQ(state.ShownComponents, (std::vector<int>{kMz, kVy, kDy}));
}

TEST_F(PlotDefinitionsTest, DefaultNamesColoursAndSets) {
    struct Case {
        int kind;
        const char* name;
        TColour colour;
        std::vector<int> structure, member;
    };
    const Case cases[] = {
        {2, "Moment My'", {0xFFFF, 0, 0}, {kMy}, {kMy, kVz, kDz}},
        {4, "Shear Vz'", {0, 0xFFFF, 0}, {kVz}, {kMy, kVz, kDz}},
        {6, "Torque Tx'", {0xFFFF, 0, 0xFFFF}, {4}, {4}},
        {8, "Bending Sbz' bottom", {0xFFFF, 0, 0}, {14}, {14, kDy}},
        {15, "Comb. Sx'+Sbz' bottom", {0xFFFF, 0, 0}, {18}, {18, kDy}},
        {18, "Deflection", {0, 0, 0xFFFF}, {kDy}, {kDy, kDz}},
        {20, "Global Moment My", {0xFFFF, 0, 0}, {36}, {35, 36, 37}},
        {22, "Tensile Px'", {0, 0xFFFF, 0xFFFF}, {25}, {25}},
        {23, "Compressive Px'", {0xFFFF, 0xFFFF, 0}, {26}, {26}},
        {25, "Compressive Sx'", {0xFFFF, 0xFFFF, 0}, {28}, {28}},
    };
    InitPlotDefinitions(state);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(state.Definitions.Definition(c.kind).name, c.name);
        // Kinds count from 1 but the colour array from 0, so the colour of kind 2 is at index 1.
        EXPECT_EQ(state.DiagramColours[c.kind - 1], c.colour);
        EXPECT_EQ(state.Definitions.ShownComponents(c.kind, true), c.structure);
        EXPECT_EQ(state.Definitions.ShownComponents(c.kind, false), c.member);
    }
}

TEST_F(PlotDefinitionsTest, StoredValuesReplaceTheDefaultsAndMissingOnesKeepThem) {
    // The settings have to be stored before the definitions are initialised, since that is when
    // they are read. Each flag replaces one default alone: over the structure kind 3 loses
    // component 2 and is left empty, and for a member it gains component 12 beside its three
    // defaults.
    ASSERT_TRUE(WriteProfileInteger("Plot Diagrams", "GlobalVis3-2", 0));
    ASSERT_TRUE(WriteProfileInteger("Plot Diagrams", "LocalVis3-12", 1));
    ASSERT_TRUE(WriteProfileText("Plot Diagrams", "Name5", "Axial force"));
    InitPlotDefinitions(state);
    EXPECT_TRUE(state.Definitions.ShownComponents(3, true).empty());
    EXPECT_EQ(state.Definitions.ShownComponents(3, false), (std::vector<int>{kMz, kVy, 12, kDy}));
    EXPECT_EQ(state.Definitions.Definition(5).name, "Axial force");
    EXPECT_EQ(state.Definitions.Definition(4).name, "Shear Vz'");
    EXPECT_EQ(state.Definitions.ShownComponents(1, true), std::vector<int>{kMz});
}

TEST_F(PlotDefinitionsTest, WrittenDefinitionsReadBack) {
    // Nothing was initialised here, so the edits start from the defaults a new state already has:
    // kind 7 shows 13 over the structure, and 13 with dy for a member. Adding Px to the first set
    // and taking 13 from the second gives the two lists expected below.
    state.Definitions.SetName(7, "Top fibre");
    state.Definitions.SetFlag(7, kPx, true, 1);
    state.Definitions.SetFlag(7, 13, false, 0);
    ASSERT_TRUE(state.Definitions.WriteSettings());
    // A separate object, so what it holds after reading can only be its defaults or the stored
    // settings.
    TPlotDefinitions read;
    read.ReadSettings();
    EXPECT_EQ(read.Definition(7).name, "Top fibre");
    EXPECT_EQ(read.ShownComponents(7, true), (std::vector<int>{kPx, 13}));
    EXPECT_EQ(read.ShownComponents(7, false), std::vector<int>{kDy});
}

TEST_F(PlotDefinitionsTest, ComponentsAreListedInDisplayOrderWhateverTheOrderTheyWereSwitchedOn) {
    InitPlotDefinitions(state);
    state.ShownDiagramKind = 18;
    // Component 20 is already on for kind 18; switching it on again must not list it twice.
    for (int c : {kDy, kVy, 34, kPx, 10, kMz}) state.Definitions.SetFlag(18, c, true, 1);
    ListShownComponents(state, false);
    EXPECT_EQ(state.ShownComponents, (std::vector<int>{kMz, kVy, kPx, 10, kDy, 34}));

    // Sorting the display order must give 1, 2, 3 and so on up to 37. A code left out or repeated
    // would shift the sequence, and that component would be lost from the lists or shown twice.
    const auto& order = ComponentDisplayOrder();
    std::vector<int> sorted(order.begin(), order.end());
    std::sort(sorted.begin(), sorted.end());
    for (int c = 1; c <= kPlotComponentCount; ++c) EXPECT_EQ(sorted[c - 1], c);
}

TEST_F(PlotDefinitionsTest, ControlWithADiagramCommandTogglesTheComponentInTheShownSet) {
    InitPlotDefinitions(state);
    // The first toggle adds Px beside Mz and the second takes it away again, which leaves the set
    // as it began.
    TogglePlotComponent(state, PlotViewMode::Structure, kPx);
    EXPECT_EQ(state.Definitions.ShownComponents(1, true), (std::vector<int>{kMz, kPx}));
    TogglePlotComponent(state, PlotViewMode::Structure, kPx);
    EXPECT_EQ(state.Definitions.ShownComponents(1, true), std::vector<int>{kMz});

    // In the member view dy is on by default, so a single toggle removes it and leaves the
    // structure set alone.
    TogglePlotComponent(state, PlotViewMode::Member, kDy);
    EXPECT_EQ(state.Definitions.ShownComponents(1, false), (std::vector<int>{kMz, kVy}));

    // The joint view and an animation change nothing.
    TogglePlotComponent(state, PlotViewMode::Joint, kPx);
    state.PlotAnimating = 1;
    TogglePlotComponent(state, PlotViewMode::Structure, kPx);
    EXPECT_EQ(state.Definitions.ShownComponents(1, true), std::vector<int>{kMz});

    // Nor does an efficiency plot, which shows no diagram kind.
    state.PlotAnimating = 0;
    // -1 is no valid kind number, so the toggle must not look up a definition with it, and the
    // listing returns no components.
    state.ShownDiagramKind = -1;
    TogglePlotComponent(state, PlotViewMode::Structure, kPx);
    EXPECT_EQ(ListShownComponents(state, false), 0);
}

TEST_F(PlotDefinitionsTest, InitialisingForgetsWhatWasPickedAndCached) {
    state.Picked = {-4, 7};
    state.MemberCursorPosition = 0.25;
    state.ShownDiagramKind = 9;
    ASSERT_EQ(state.DiagramTables.Resize(2), 0);
    // The table itself outlives the initialisation and stays in use; the picture in it is what
    // goes, and asking for it then gives null.
    state.DiagramTables.Table(1)->NewPicture(3, 1);
    InitPlotDefinitions(state);
    EXPECT_EQ(state.Picked.DesignEntry, 0);
    EXPECT_EQ(state.Picked.Joint, 0);
    EXPECT_EQ(state.MemberCursorPosition, 1.0);
    EXPECT_EQ(state.ShownDiagramKind, 1);
    EXPECT_EQ(state.DiagramTables.Table(1)->Picture(3, 1), nullptr);
}

TEST(DiagramKindOfComponent, TheKindThatDrawsEachComponentOverTheFrame) {
    // Component codes 1..37; 29-34 have no kind of their own and would otherwise draw the
    // values of another component under their name.
    const int kinds[kPlotComponentCount] = {5,  3,  4, 6,  2,  1,  13, 11, 12, 0,  9,  10, 7,
                                            8,  16, 17, 14, 15, 18, 18, 18, 0,  0,  0,  22, 23,
                                            24, 25, 0,  0,  0,  0,  0,  0,  19, 20, 21};
    for (int c = 1; c <= kPlotComponentCount; ++c) EXPECT_EQ(DiagramKindOfComponent(c), kinds[c - 1]) << c;
    // The codes just outside the table at either end give 0 as well.
    EXPECT_EQ(DiagramKindOfComponent(0), 0);
    EXPECT_EQ(DiagramKindOfComponent(38), 0);
}

TEST(JointComponentNames, NamesWithTheirPrimesAndUnits) {
    // Codes 1 to 3 are displacements or forces and 4 to 6 rotations or moments, so the unit
    // changes between 3 and 4. True as second argument adds the prime. Code 7 lies past the last
    // one and has an empty name.
    EXPECT_EQ(JointComponentName(1, false), "dx");
    EXPECT_EQ(JointComponentName(6, true), "Øz'");
    EXPECT_EQ(ReactionComponentName(3, true), "Rz'");
    EXPECT_EQ(ReactionComponentName(4, false), "Mx");
    EXPECT_EQ(JointComponentName(7, false), "");
    EXPECT_EQ(DisplacementUnitText(3), DeflectionUnitText());
    EXPECT_EQ(DisplacementUnitText(4), RotationUnitText());
    EXPECT_EQ(ReactionUnitText(1), ForceUnitText());
    EXPECT_EQ(ReactionUnitText(6), MomentUnitText());
}

}  // namespace
}  // namespace bw
