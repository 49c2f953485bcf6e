/*
 * Turns the table kToggles into command rows, each pairing an action with a state update. The
 * action flips a switch in the shared flags and then reports what to draw again; the update sets
 * the check mark and the enabled state from the same flags and the results held. The special
 * cases, Shift and labels that need their subject, are data in the table and are handled in Flip.
 */
#include "views/DisplayToggles.h"

#include "platform/KeyState.h"
#include "resources/CommandIds.h"
#include "results/ResultsStore.h"
#include "views/ViewSurface.h"

namespace bw {

namespace {

using TSwitch = int32_t TDisplayFlags::*;

struct TToggleEntry {
    int command;
    TSwitch field;
    TToggleRedraw redraw;
    // With Shift the switch comes on and its labels' switch flips.
    TSwitch shiftLabels = nullptr;
    // Labels need what they label: it comes on with them.
    TSwitch labelled = nullptr;
    bool needsReactions = false;
};

constexpr TToggleRedraw kModelViewRects{0, true};
constexpr TToggleRedraw kWholeLoadWindow{kLoadWindow, false};
constexpr TToggleRedraw kWholePlotWindow{kPlotWindow, false};

using F = TDisplayFlags;
// Rows are filled by position, so one that sets a later member spells out nullptr for those before
// it. Both the force and the moment reactions name reactionValues as their labels, so Shift on
// either flips the same switch.
constexpr TToggleEntry kToggles[] = {
    {cmd::ToggleJointNumbers, &F::jointNumbers, kModelViewRects},
    {cmd::ToggleJointLabels, &F::jointLabels, kModelViewRects},
    {cmd::ToggleMemberNumbers, &F::memberNumbers, kModelViewRects},
    {cmd::ToggleMemberAxes, &F::memberAxes, kModelViewRects},
    {cmd::ToggleMemberLabels, &F::memberLabels, kModelViewRects},
    {cmd::ToggleSectionAxes, &F::sectionAxes, kModelViewRects},
    {cmd::ToggleSectionShapes, &F::sectionShapes, kModelViewRects},
    {cmd::ToggleSectionNames, &F::sectionNames, kModelViewRects},
    {cmd::ToggleLoadValues, &F::loadValues, kWholeLoadWindow, nullptr, &F::loads},
    {cmd::ToggleLoads, &F::loads, kWholeLoadWindow, &F::loadValues},
    {cmd::TogglePlotValues, &F::plotValues, kWholePlotWindow},
    {cmd::ToggleForceReactions, &F::forceReactions, kWholePlotWindow, &F::reactionValues, nullptr, true},
    {cmd::ToggleMomentReactions, &F::momentReactions, kWholePlotWindow, &F::reactionValues, nullptr, true},
    {cmd::ToggleReactionValues, &F::reactionValues, kWholePlotWindow, nullptr, nullptr, true},
    {cmd::ToggleReactionShading, &F::reactionShading, kWholePlotWindow, nullptr, nullptr, true},
};

void Invert(int32_t& field) { field = field ? 0 : 1; }

// With Shift, loads off and loadValues on become loads on and loadValues off. Without it, turning
// loadValues on also brings loads on, while turning it off leaves loads alone.
void Flip(TDisplayFlags& flags, const TToggleEntry& toggle, bool shiftDown) {
    if (shiftDown && toggle.shiftLabels) {
        flags.*toggle.field = 1;
        Invert(flags.*toggle.shiftLabels);
        return;
    }
    Invert(flags.*toggle.field);
    if (toggle.labelled && flags.*toggle.field) flags.*toggle.labelled = 1;
}

bool ReactionsHeld(const TResultsStore& results) {
    return results.IsFamilyPresent(ResultFamily::Static) != 0 ||
           results.IsFamilyPresent(ResultFamily::TimeHistory) != 0;
}

}  // namespace

// The rows hold references to the flags and the results, so both must outlive the table; the
// redraw function is copied into each row. The references to the toggles stay good because
// kToggles has static storage.
TCommandTable DisplayToggleTable(TDisplayFlags& flags, const TResultsStore& results,
                                 std::function<void(const TToggleRedraw&)> redraw) {
    TCommandTable rows;
    for (const TToggleEntry& toggle : kToggles)
        rows.push_back({toggle.command,
                        [&flags, &toggle, redraw] {
                            // The flip comes first so that the redraw sees the new value. Shift is
                            // read when the command runs, not when the table is built.
                            Flip(flags, toggle, plat::IsShiftDown());
                            redraw(toggle.redraw);
                        },
                        [&flags, &toggle, &results](TCommandUI& ui) {
                            ui.SetCheck(flags.*toggle.field != 0);
                            // Asked anew at each update, so the reaction toggles follow results as
                            // they come and go.
                            ui.Enable(!toggle.needsReactions || ReactionsHeld(results));
                        }});
    return rows;
}

}  // namespace bw
