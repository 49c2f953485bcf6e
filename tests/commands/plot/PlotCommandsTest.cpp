// The Plot window's diagram commands on a real document: all 25 enable once any results
// exist and check while their kind is shown; Shift on the shown kind toggles the labels,
// Control toggles its component; none is an edit of the model, so none opens an undo step.
#include <gtest/gtest.h>

#include <set>

#include "mechanics/along/DiagramTypes.h"
#include "platform/KeyState.h"
#include "plot/PlotState.h"
#include "resources/CommandIds.h"
#include "results/ResultsStore.h"
#include "document/ModelDocument.h"
#include "design/DesignCode.h"
#include "plot/PlotViewModes.h"
#include "commands/plot/EfficiencyCommands.h"
#include "commands/plot/PlotCommands.h"
#include "plot/WindowState.h"
#include "tests/document/DocumentRecorders.h"
#include "tests/support/EditingTest.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Goes through the command table's Update and Execute instead of calling the plot code, so a
// refused command shows as disabled or as Execute returning false. The order of the fields
// matters: windows is built on document, plot on both, and commands is filled from plot's table.
class PlotCommandsTest : public test::EditingTest<> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    PlotCommandsTest() {
        document.Model().Initialise();
        // Subscribed after the model is set up, so what spy.last holds comes from later changes.
        document.Subscribe(spy);
    }
    // A command missing from the map fails the expectation here, but the caller still gets a
    // default state back.
    TCommandUI Update(int command) {
        TCommandUI ui;
        EXPECT_TRUE(commands.Update(command, ui));
        return ui;
    }
    // Allocating is not enough: the commands look for a family marked present, so both steps are
    // needed. ASSERT_EQ returns early on failure, which is why this is void and why a failed
    // family is never marked.
    void AddResults(int family) {
        ASSERT_EQ(document.Results().AllocateFamily(family, 1, 1, 1), 0);
        document.Results().SetFamilyPresent(family, 1);
    }

    test::HeadlessPlatform platform;
    TModelDocument document;
    TWindowState windows{document};
    TPlotCommands plot{document, windows};
    TCommandMap commands = RowsOf(plot.Table());
    test::ChangeSpy spy;

    // Static because it runs while the fixture's fields are still being initialised; the derived
    // fixture uses it for its own table too.
    static TCommandMap RowsOf(TCommandTable table) {
        TCommandMap map;
        EXPECT_TRUE(map.Add(std::move(table)));
        return map;
    }
};

TEST_F(PlotCommandsTest, TheTwentyFiveCommandsNameTheKindsInOrder) {
    std::set<int> seen;
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind) {
        const int command = CommandOfDiagramKind(kind);
        EXPECT_TRUE(commands.Has(command)) << kind;
        seen.insert(command);
    }
    // A set drops duplicates, so 25 here proves that no two kinds share a command.
    EXPECT_EQ(seen.size(), 25u);
    // The ids do not run on with the kinds: counting up from 32923 would give kind 12 the id
    // 32934, but it is 32948. The command has to be looked up, and a kind past the last gives 0.
    EXPECT_EQ(CommandOfDiagramKind(1), 32923);
    EXPECT_EQ(CommandOfDiagramKind(12), 32948);
    EXPECT_EQ(CommandOfDiagramKind(18), 32890);
    EXPECT_EQ(CommandOfDiagramKind(19), 31930);
    EXPECT_EQ(CommandOfDiagramKind(25), 32996);
    EXPECT_EQ(CommandOfDiagramKind(26), 0);
    TCommandUI ui;
    EXPECT_FALSE(commands.Update(cmd::ViewZoom, ui)) << "not a diagram's";
    // The plot settings dialogs are the Plot window's: from the other windows they are off.
    AddResults(ResultFamily::Static);
    // Results are present by now, so their absence cannot be what turns these off.
    for (const int dialog : {cmd::ViewPlot, cmd::ViewCustomizePlot, cmd::ViewPlotColours})
        EXPECT_FALSE(Update(dialog).enabled) << dialog;
}

TEST_F(PlotCommandsTest, EnabledWithAnyFamilysResultsAndCheckedWhileShown) {
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind)
        EXPECT_FALSE(Update(CommandOfDiagramKind(kind)).enabled) << "no results yet";
    for (int family : {ResultFamily::Modes, ResultFamily::TimeHistory, ResultFamily::Static}) {
        // Clears what the last round left, so that the family under test is the only one that can
        // enable the command.
        document.Results().FreeFamily(ResultFamily::All);
        AddResults(family);
        EXPECT_TRUE(Update(cmd::PlotMomentZ).enabled) << family;
    }
    EXPECT_TRUE(commands.Execute(cmd::PlotShearY));
    EXPECT_EQ(windows.PlotState().ShownDiagramKind, 3);
    // Shear Y is kind 3, and the loop also proves that the other 24 commands are unchecked.
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind)
        EXPECT_EQ(Update(CommandOfDiagramKind(kind)).checked, kind == 3) << kind;
    EXPECT_TRUE(spy.last.Has(Change::PlotDisplay));
    EXPECT_EQ(document.UndoStack().Count(), 0) << "showing results edits nothing";
    EXPECT_FALSE(document.UndoStack().CanUndo());
}

TEST_F(PlotCommandsTest, ChoosingADiagramEndsTheEfficiencyPlot) {
    AddResults(ResultFamily::Static);
    // Sets up an efficiency plot by hand: -1 means none shown, while 0 is a real kind, the overall
    // efficiency. Choosing a diagram must put the -1 on the other side, since only one of the two
    // may be shown.
    windows.PlotState().ShownDiagramKind = -1;
    windows.PlotState().ShownEfficiencyKind = 0;
    commands.Execute(cmd::PlotDeflection);
    EXPECT_EQ(windows.PlotState().ShownDiagramKind, kDeflectionDiagram);
    EXPECT_EQ(windows.PlotState().ShownEfficiencyKind, -1);
}

TEST_F(PlotCommandsTest, ShiftOnTheShownKindTogglesLabelsControlTogglesItsComponent) {
    AddResults(ResultFamily::Static);
    TPlotState& plot = windows.PlotState();
    plot.ShownDiagramKind = 1;
    // Read before the toggle so that the test holds whichever way the labels start.
    const int labels = windows.DisplayFlags().plotValues;
    // The headless keyboard keeps a key down until it is released, so each part of this test lets
    // go of its key before the next one starts.
    platform.keys.Press(plat::Key::Shift);
    commands.Execute(cmd::PlotMomentZ);
    EXPECT_EQ(windows.DisplayFlags().plotValues, labels == 0 ? 1 : 0);
    EXPECT_EQ(plot.ShownDiagramKind, 1);
    commands.Execute(cmd::PlotShearY);
    EXPECT_EQ(plot.ShownDiagramKind, 3) << "Shift on another kind just shows it";
    platform.keys.Release(plat::Key::Shift);

    // Control adds shear Vy' (component 2) to the moment plot's structure set, then takes it out.
    plot.ShownDiagramKind = 1;
    platform.keys.Press(plat::Key::Control);
    commands.Execute(cmd::PlotShearY);
    // The flag is read for diagram kind 1, component 2, in the structure set. Shear Y is kind 3 as
    // a diagram but component 2 here, so the two numberings must not be mixed.
    EXPECT_EQ(plot.Definitions.GetFlag(1, 2, true), 1);
    EXPECT_EQ(plot.ShownDiagramKind, 1);
    commands.Execute(cmd::PlotShearY);
    EXPECT_EQ(plot.Definitions.GetFlag(1, 2, true), 0);
    platform.keys.Release(plat::Key::Control);
    EXPECT_EQ(document.UndoStack().Count(), 0);
}

TEST_F(PlotCommandsTest, WithoutResultsACommandChangesNothing) {
    windows.PlotState().ShownDiagramKind = 1;
    // Axial is kind 5, so a command that slipped through would move the shown kind away from 1.
    EXPECT_FALSE(commands.Execute(cmd::PlotAxial)) << "disabled: refused";
    EXPECT_EQ(windows.PlotState().ShownDiagramKind, 1);
}

// The efficiency plot's commands: "&Overall" and one per check kind of the current code,
// offered with static results only; choosing one leaves any diagram, and a diagram again
// leaves the efficiency plot.
class EfficiencyCommandsTest : public PlotCommandsTest {
protected:
    TCommandUI UpdateKind(int command) {
        TCommandUI ui;
        EXPECT_TRUE(kinds.Update(command, ui)) << command;
        return ui;
    }
    // Built on the same document and windows as the diagram commands, so a choice made through one
    // map is seen through the other.
    TCommandRangeMenu menu{document, windows};
    TCommandMap kinds = RowsOf(menu.Table());
};

TEST_F(EfficiencyCommandsTest, TheKindsFollowTheDesignCode) {
    struct Case {
        int code, kinds;
        const char* first;
    };
    for (const Case& c : {Case{2, 18, "Bending (Major Section)"}, Case{3, 18, "Bending (Major Section)"},
                          Case{7, 12, "Major Bending"}, Case{8, 12, "Major Bending"}, Case{10, 12, "Major Bending"}}) {
        // The menu is not rebuilt between codes, so its count and texts must be worked out from
        // the model at each call.
        SetDesignCode(document.Model(), c.code);
        EXPECT_EQ(menu.Count(), c.kinds) << c.code;
        TItemEntry entry;
        // Items count from 1: GetItem returns 1 with the entry filled, and 0 just past the last
        // kind.
        ASSERT_EQ(menu.GetItem(1, entry), 1);
        EXPECT_EQ(entry.text, c.first) << c.code;
        EXPECT_EQ(menu.GetItem(c.kinds + 1, entry), 0);
        // Kind k has the command 37000 + k, so 18 kinds end at 37018.
        EXPECT_EQ(menu.CommandOf(c.kinds), 37000 + c.kinds);
    }
    // Kind 0 is named apart from the menu's items, which start at kind 1.
    EXPECT_EQ(EfficiencyKindName(document, 0), "Overall");
    EXPECT_EQ(EfficiencyCaption(document, 0), "Overall Efficiency");
    // The range holds 31 commands: a kind past them gets none.
    EXPECT_EQ(menu.MaxMenuItems(), 31);
    EXPECT_EQ(menu.CommandOf(32), 0);
}

TEST_F(EfficiencyCommandsTest, OfferedWithStaticResultsAndCheckedWhileShown) {
    SetDesignCode(document.Model(), 8);
    // Mode results would enable the diagrams, but they do not enable an efficiency plot.
    AddResults(ResultFamily::Modes);
    EXPECT_FALSE(UpdateKind(cmd::PlotOverallEfficiency).enabled) << "mode shapes are not checked";
    EXPECT_FALSE(UpdateKind(37001).enabled);
    EXPECT_FALSE(kinds.Execute(cmd::PlotOverallEfficiency)) << "refused without static results";
    EXPECT_EQ(windows.PlotState().ShownEfficiencyKind, -1);

    AddResults(ResultFamily::Static);
    EXPECT_TRUE(UpdateKind(cmd::PlotOverallEfficiency).enabled);
    EXPECT_TRUE(UpdateKind(37012).enabled);
    // 37013 lies inside the range, so it still has a row to update; it is off because the code in
    // use stops at kind 12.
    EXPECT_FALSE(UpdateKind(37013).enabled) << "ASD has 12 kinds";
    // Leaves the structure view first, so that the return to it below is the command's doing.
    OpenJointView(windows.PlotState(), 1);
    EXPECT_TRUE(kinds.Execute(37007));
    const TPlotState& plot = windows.PlotState();
    EXPECT_EQ(plot.ShownEfficiencyKind, 7);
    EXPECT_EQ(plot.ShownDiagramKind, -1);
    EXPECT_EQ(plot.ViewMode, PlotViewMode::Structure);
    EXPECT_TRUE(spy.last.Has(Change::PlotDisplay));
    EXPECT_TRUE(UpdateKind(37007).checked);
    EXPECT_FALSE(UpdateKind(37001).checked);
    EXPECT_FALSE(UpdateKind(cmd::PlotOverallEfficiency).checked);
    EXPECT_FALSE(Update(cmd::PlotMomentZ).checked) << "no diagram is shown";
    // Called directly, past the enabled state that would stop a menu command, to show that the
    // function checks the kind itself.
    EXPECT_FALSE(SelectEfficiencyKind(document, windows, 13));
    EXPECT_EQ(plot.ShownEfficiencyKind, 7) << "a kind the code lacks changes nothing";

    EXPECT_TRUE(kinds.Execute(cmd::PlotOverallEfficiency));
    EXPECT_EQ(plot.ShownEfficiencyKind, 0);
    EXPECT_TRUE(UpdateKind(cmd::PlotOverallEfficiency).checked);
    EXPECT_TRUE(commands.Execute(cmd::PlotAxial));
    EXPECT_EQ(plot.ShownEfficiencyKind, -1);
    EXPECT_EQ(plot.ShownDiagramKind, 5);
    EXPECT_EQ(document.UndoStack().Count(), 0);
}

}  // namespace
}  // namespace bw
