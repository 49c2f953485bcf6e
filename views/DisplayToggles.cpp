#include "views/DisplayToggles.h"

#include "resources/CommandIds.h"
#include "results/ResultsStore.h"
#include "views/ViewSurface.h"

namespace bw {

namespace {

struct TToggleEntry {
    int command;
    int32_t TDisplayFlags::*field;
    TToggleRedraw redraw;
};

constexpr TToggleRedraw kModelViewRects{0, true};
constexpr TToggleRedraw kWholeLoadWindow{kLoadWindow, false};
constexpr TToggleRedraw kWholePlotWindow{kPlotWindow, false};

constexpr TToggleEntry kToggles[] = {
    {cmd::ToggleJointNumbers, &TDisplayFlags::jointNumbers, kModelViewRects},
    {cmd::ToggleJointLabels, &TDisplayFlags::jointLabels, kModelViewRects},
    {cmd::ToggleMemberNumbers, &TDisplayFlags::memberNumbers, kModelViewRects},
    {cmd::ToggleMemberAxes, &TDisplayFlags::memberAxes, kModelViewRects},
    {cmd::ToggleMemberLabels, &TDisplayFlags::memberLabels, kModelViewRects},
    {cmd::ToggleSectionAxes, &TDisplayFlags::sectionAxes, kModelViewRects},
    {cmd::ToggleSectionShapes, &TDisplayFlags::sectionShapes, kModelViewRects},
    {cmd::ToggleSectionNames, &TDisplayFlags::sectionNames, kModelViewRects},
    {cmd::ToggleLoadValues, &TDisplayFlags::loadValues, kWholeLoadWindow},
    {cmd::ToggleLoads, &TDisplayFlags::loads, kWholeLoadWindow},
    {cmd::TogglePlotValues, &TDisplayFlags::plotValues, kWholePlotWindow},
    {cmd::ToggleForceReactions, &TDisplayFlags::forceReactions, kWholePlotWindow},
    {cmd::ToggleMomentReactions, &TDisplayFlags::momentReactions, kWholePlotWindow},
    {cmd::ToggleReactionValues, &TDisplayFlags::reactionValues, kWholePlotWindow},
    {cmd::ToggleReactionShading, &TDisplayFlags::reactionShading, kWholePlotWindow},
};

const TToggleEntry* FindToggle(int command) {
    for (const TToggleEntry& entry : kToggles)
        if (entry.command == command) return &entry;
    return nullptr;
}

void Invert(int32_t& field) { field = field ? 0 : 1; }

}  // namespace

bool IsDisplayToggle(int command) { return FindToggle(command) != nullptr; }

int32_t* DisplayToggleField(TDisplayFlags& flags, int command) {
    const TToggleEntry* entry = FindToggle(command);
    return entry ? &(flags.*entry->field) : nullptr;
}

bool ApplyDisplayToggle(TDisplayFlags& flags, int command, bool shiftDown, TToggleRedraw& redraw) {
    const TToggleEntry* entry = FindToggle(command);
    if (!entry) return false;
    redraw = entry->redraw;
    const bool reaction = command == cmd::ToggleForceReactions || command == cmd::ToggleMomentReactions;
    if (shiftDown && reaction) {
        // Shift asks for the labels of reactions that are shown.
        flags.*entry->field = 1;
        Invert(flags.reactionValues);
    } else if (shiftDown && command == cmd::ToggleLoads) {
        flags.loads = 1;
        Invert(flags.loadValues);
    } else {
        Invert(flags.*entry->field);
        // Load values need the loads they label.
        if (command == cmd::ToggleLoadValues && flags.loadValues) flags.loads = 1;
    }
    return true;
}

bool IsDisplayToggleEnabled(int command, const TResultsStore& results) {
    switch (command) {
        case cmd::ToggleForceReactions:
        case cmd::ToggleMomentReactions:
        case cmd::ToggleReactionValues:
        case cmd::ToggleReactionShading:
            return results.IsFamilyPresent(ResultFamily::Static) != 0 ||
                   results.IsFamilyPresent(ResultFamily::TimeHistory) != 0;
        default: return true;
    }
}

}  // namespace bw
