/*
 * Drives the display toggle commands through a command map and checks the switch each one flips,
 * the redraw it asks for, its checked state and when it is enabled. Toggles registers the table
 * over flags that the test owns and stores the latest redraw request, so a test runs a command and
 * then compares the flags, that request and the answer to a UI query. The tests that loop over
 * cases of flags or results build flags and Toggles anew for each case, so nothing carries over
 * from one case to the next.
 */
#include "views/DisplayToggles.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/KeyState.h"
#include "resources/CommandIds.h"
#include "results/ResultsStore.h"
#include "tests/support/TestSupport.h"
#include "views/ViewSurface.h"

namespace bw {
namespace {

using Field = int32_t TDisplayFlags::*;

// The toggles' rows over one set of switches, with what the last flip asked to redraw.
struct Toggles {
    // The rows work on the caller's flags directly, so the flags must outlive this object. The
    // callback holds this, so the object must stay where it was built: a copy would still report
    // redraws to the first one.
    explicit Toggles(TDisplayFlags& flags) {
        map.Add(DisplayToggleTable(flags, results, [this](const TToggleRedraw& r) { redraw = r; }));
    }
    // Fails the test with the command's number if no row answers, then still returns the
    // TCommandUI, so the caller's own check runs on it as well.
    TCommandUI Update(int command) const {
        TCommandUI ui;
        EXPECT_TRUE(map.Update(command, ui)) << command;
        return ui;
    }
    // Its keys take the Shift press of a case. Cases without Shift rely on a new platform starting
    // with the key up.
    test::HeadlessPlatform platform;
    TResultsStore results;
    TCommandMap map;
    // Starts with its second value false, so it can't pass for kModelViewRects before a command
    // has run.
    TToggleRedraw redraw{-1, false};
};

// One switch, named by pointer to member, with a value. The same type sets up the flags and states
// what is expected of them.
struct TSwitch {
    Field field;
    int32_t value;
};

// One command run from a known state. The first entry of after must be the command's own switch,
// because the expected check mark is taken from it; after must therefore not be empty.
struct ToggleCase {
    const char* name;
    int command;
    bool shift;
    std::vector<TSwitch> before;
    std::vector<TSwitch> after;  // every other switch keeps its value
    TToggleRedraw redraw;
};

// The model view toggles name no window and set the second value; the load and plot toggles name
// their window and leave it false.
constexpr TToggleRedraw kModelViewRects{kNoWindow, true};
constexpr TToggleRedraw kWholeLoad{kLoadWindow, false};
constexpr TToggleRedraw kWholePlot{kPlotWindow, false};

TEST(DisplayToggles, EachToggleFlipsItsSwitchAndRedrawsItsWindows) {
    using F = TDisplayFlags;
    // For loads and reactions, Shift flips the values switch and makes sure the main switch is on.
    // Loads 0 and values 0 become 1 and 1, while loads 1 and values 1 become 1 and 0, so loads
    // stay on. Force and moment reactions share reactionValues, but neither turns the other on.
    const std::vector<ToggleCase> cases = {
        {"joint numbers on", cmd::ToggleJointNumbers, false, {{&F::jointNumbers, 0}}, {{&F::jointNumbers, 1}}, kModelViewRects},
        {"joint numbers off", cmd::ToggleJointNumbers, false, {{&F::jointNumbers, 1}}, {{&F::jointNumbers, 0}}, kModelViewRects},
        {"joint labels", cmd::ToggleJointLabels, false, {{&F::jointLabels, 0}}, {{&F::jointLabels, 1}}, kModelViewRects},
        {"member numbers", cmd::ToggleMemberNumbers, false, {{&F::memberNumbers, 0}}, {{&F::memberNumbers, 1}}, kModelViewRects},
        {"member axes", cmd::ToggleMemberAxes, false, {{&F::memberAxes, 0}}, {{&F::memberAxes, 1}}, kModelViewRects},
        {"member labels", cmd::ToggleMemberLabels, false, {{&F::memberLabels, 1}}, {{&F::memberLabels, 0}}, kModelViewRects},
        {"section axes", cmd::ToggleSectionAxes, false, {{&F::sectionAxes, 0}}, {{&F::sectionAxes, 1}}, kModelViewRects},
        {"section shapes", cmd::ToggleSectionShapes, false, {{&F::sectionShapes, 0}}, {{&F::sectionShapes, 1}}, kModelViewRects},
        {"section names with Shift", cmd::ToggleSectionNames, true, {{&F::sectionNames, 0}}, {{&F::sectionNames, 1}}, kModelViewRects},
        {"load values on brings loads", cmd::ToggleLoadValues, false, {{&F::loadValues, 0}, {&F::loads, 0}},
         {{&F::loadValues, 1}, {&F::loads, 1}}, kWholeLoad},
        {"load values off leaves loads", cmd::ToggleLoadValues, false, {{&F::loadValues, 1}, {&F::loads, 1}},
         {{&F::loadValues, 0}, {&F::loads, 1}}, kWholeLoad},
        {"loads off", cmd::ToggleLoads, false, {{&F::loads, 1}, {&F::loadValues, 1}}, {{&F::loads, 0}, {&F::loadValues, 1}}, kWholeLoad},
        {"loads with Shift while off", cmd::ToggleLoads, true, {{&F::loads, 0}, {&F::loadValues, 0}},
         {{&F::loads, 1}, {&F::loadValues, 1}}, kWholeLoad},
        {"loads with Shift while on", cmd::ToggleLoads, true, {{&F::loads, 1}, {&F::loadValues, 1}},
         {{&F::loads, 1}, {&F::loadValues, 0}}, kWholeLoad},
        {"plot values", cmd::TogglePlotValues, false, {{&F::plotValues, 0}}, {{&F::plotValues, 1}}, kWholePlot},
        {"force reactions off", cmd::ToggleForceReactions, false, {{&F::forceReactions, 1}, {&F::reactionValues, 0}},
         {{&F::forceReactions, 0}, {&F::reactionValues, 0}}, kWholePlot},
        {"force reactions with Shift while off", cmd::ToggleForceReactions, true,
         {{&F::forceReactions, 0}, {&F::reactionValues, 0}}, {{&F::forceReactions, 1}, {&F::reactionValues, 1}}, kWholePlot},
        {"force reactions with Shift while on", cmd::ToggleForceReactions, true,
         {{&F::forceReactions, 1}, {&F::reactionValues, 1}}, {{&F::forceReactions, 1}, {&F::reactionValues, 0}}, kWholePlot},
        {"moment reactions", cmd::ToggleMomentReactions, false, {{&F::momentReactions, 0}}, {{&F::momentReactions, 1}}, kWholePlot},
        {"moment reactions with Shift", cmd::ToggleMomentReactions, true,
         {{&F::momentReactions, 0}, {&F::reactionValues, 1}, {&F::forceReactions, 0}},
         {{&F::momentReactions, 1}, {&F::reactionValues, 0}, {&F::forceReactions, 0}}, kWholePlot},
        {"reaction values", cmd::ToggleReactionValues, false, {{&F::reactionValues, 0}}, {{&F::reactionValues, 1}}, kWholePlot},
        {"reaction shading", cmd::ToggleReactionShading, false, {{&F::reactionShading, 1}}, {{&F::reactionShading, 0}}, kWholePlot},
    };
    for (const ToggleCase& c : cases) {
        TDisplayFlags flags;
        Toggles toggles(flags);
        // Results, so that the reaction toggles run.
        toggles.results.SetFamilyPresent(ResultFamily::Static, 1);
        // Written after the table was built, which works because the rows read the flags when a
        // command runs.
        for (const TSwitch& s : c.before) flags.*s.field = s.value;
        // Copied after the setup and before the command, so a switch that after doesn't list must
        // come through unchanged.
        TDisplayFlags expected = flags;
        for (const TSwitch& s : c.after) expected.*s.field = s.value;
        // Must come before Execute, since the command looks at Shift while it runs.
        if (c.shift) toggles.platform.keys.Press(plat::Key::Shift);
        ASSERT_TRUE(toggles.map.Execute(c.command)) << c.name;
        EXPECT_EQ(flags, expected) << c.name;
        EXPECT_EQ(toggles.redraw, c.redraw) << c.name;
        // For loads with Shift while on, the first entry is loads at 1, so the command stays
        // checked although it was the values that changed.
        EXPECT_EQ(toggles.Update(c.command).checked, c.after.front().value != 0) << c.name;
    }
}

TEST(DisplayToggles, OtherCommandsAreNotTheToggles) {
    TDisplayFlags flags;
    const TDisplayFlags before = flags;
    Toggles toggles(flags);
    // The ids just below ToggleJointNumbers and just above ToggleReactionShading would show a
    // table that reaches one command too far at either end.
    for (const int command : {cmd::ViewZoom, cmd::ToggleJointNumbers - 1, cmd::ToggleReactionShading + 1}) {
        EXPECT_FALSE(toggles.map.Has(command)) << command;
        EXPECT_FALSE(toggles.map.Execute(command)) << command;
    }
    EXPECT_EQ(flags, before);
}

// Static or time history results are enough on their own; nonlinear results and mode shapes don't
// enable the reaction toggles, even together.
TEST(DisplayToggles, ReactionTogglesNeedLinearStaticOrTimeHistoryResults) {
    const int reactionToggles[] = {cmd::ToggleForceReactions, cmd::ToggleMomentReactions, cmd::ToggleReactionValues,
                                   cmd::ToggleReactionShading};
    struct PresenceCase {
        const char* name;
        std::vector<int> families;
        bool enabled;
    };
    const std::vector<PresenceCase> cases = {
        {"no results", {}, false},
        {"linear static", {ResultFamily::Static}, true},
        {"time history", {ResultFamily::TimeHistory}, true},
        {"nonlinear only", {ResultFamily::Nonlinear}, false},
        {"mode shapes only", {ResultFamily::Modes}, false},
        {"nonlinear and mode shapes", {ResultFamily::Nonlinear, ResultFamily::Modes}, false},
    };
    for (const PresenceCase& c : cases) {
        TDisplayFlags flags;
        Toggles toggles(flags);
        // Set after the table was built, so the rows have to ask the results store at each update
        // instead of keeping an answer from the start.
        for (const int family : c.families) toggles.results.SetFamilyPresent(family, 1);
        for (const int command : reactionToggles) EXPECT_EQ(toggles.Update(command).enabled, c.enabled) << c.name;
        // The other toggles never wait for results.
        EXPECT_TRUE(toggles.Update(cmd::ToggleJointNumbers).enabled) << c.name;
        EXPECT_TRUE(toggles.Update(cmd::TogglePlotValues).enabled) << c.name;
    }
}

}  // namespace
}  // namespace bw
