#pragma once
// The Load window's loads of the shown case over the frame: arrows for joint forces and
// member point loads, moment symbols for joint and member moments, shaded trapezoids for
// distributed member loads, the thermometer with its temperatures for thermal loads,
// full-length arrows for the joint loads of a time-history case and the excitation
// arrows of a ground-motion case. Sizes follow the case's largest loads and the model's
// longest member, so the largest load of each family draws at the full symbol length.
#include "core/files/Colour.h"
#include "graphics/DrawTarget.h"
#include "mechanics/results/ResultKey.h"
#include "views/ModelScene.h"

namespace bw {

class TSymbolList;

// Pale blue at 0 to deep blue at 1, the relative magnitude clamped to 0..1.
TColour LoadShadeColour(double relative);

// The Load window's load pass over its scene. `key` is the shown case: kind 0 a static
// load case, kind 2 a time-history case; any other key, or a case the model does not
// hold, draws nothing. `momentArcs` is the "Moment Arcs" preference. The context's pen
// and colours are kept.
void DrawCaseLoads(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols, const ResultKey& key,
                   bool momentArcs);

}  // namespace bw
