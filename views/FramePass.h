#pragma once
// The Frame window's drawing pass: the structure (rendered solids in the rendered 3D view,
// otherwise the wire frame), then one family at a time the marks, symbols and texts the
// display switches ask for, the section glyphs, and the selection last. Later families
// draw over earlier ones. What belongs to the window itself (its joint cache, its
// renderer, its selection) comes in through the hooks.
#include <functional>

#include "graphics/DrawTarget.h"
#include "views/ModelScene.h"

namespace bw {

class TSymbolList;

struct TFramePassHooks {
    // Brings the window's cached joint points up to date when they are stale.
    std::function<void()> updateJointPoints;
    // Draws the members rendered; false when nothing was drawn, and the wire frame is.
    std::function<bool()> drawRendered;
    // The window's selection highlights.
    std::function<void()> drawSelection;
};

void DrawFramePass(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols,
                   const TFramePassHooks& hooks);

}  // namespace bw
