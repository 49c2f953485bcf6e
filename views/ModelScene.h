#pragma once
// What the drawing families of a model window read, beyond the bare structure: every
// display switch, the named colours, the Frame window's view state (whose projection,
// rotation and symbol directions every window's symbols follow), the document's number
// format and whether the window draws its members rendered. One scene is made per drawing pass.
#include "core/numbers/NumberFormat.h"
#include "graphics/ViewState.h"
#include "views/ColourSettings.h"
#include "views/DisplayFlags.h"
#include "views/StructureDrawing.h"

namespace bw {

struct TModelTextRuns;

struct TModelScene {
    TStructureScene structure;
    const TDisplayFlags& flags;
    const TColourSettings& colours;
    const TViewState& frameState;
    // The document's number format, that every number drawn is written in.
    const TNumericsFormat& numbers;
    // The window draws its members as solids (`IsRendered` of its render settings).
    bool rendered = false;
    // The window's prepared texts; without them every text is shaped as it is drawn.
    TModelTextRuns* textRuns = nullptr;

    const TFrameModel& Model() const { return structure.model; }
    const TStructureWindow& Window() const { return structure.window; }
};

// The structure pass's share of the display switches and of the named colours.
TStructureSwitches StructureSwitchesOf(const TDisplayFlags& flags);
TStructureColours StructureColoursOf(const TColourSettings& settings);

}  // namespace bw
