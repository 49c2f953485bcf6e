#pragma once
// The short texts the model windows write beside their objects (joint numbers and
// labels, member and spring member numbers, labels, group names and lengths, section
// names, design member numbers and labels), the values the plot window writes beside its
// arrows, and the overlays a model window draws after its structure and symbols. Every
// text stands on its own erased box; texts that would collide keep to fixed lines above
// and below the object's reference point.
#include <string>

#include "core/geometry/PlaneGeometry.h"
#include "graphics/DrawTarget.h"

namespace bw {

class TFrameModel;
struct TModelScene;
struct TNumericsFormat;
struct TStructureScene;

// The midpoint, in whole pixels, of the drawn ends (rigid offsets included).
TIntPoint MemberMidpointOnScreen(const TStructureScene& scene, int m);
TIntPoint SpringMemberMidpointOnScreen(const TStructureScene& scene, int i);
// Half way along design entry position k: the middle of its two drawn ends (a design
// member is straight).
TIntPoint EntryMidpointOnScreen(const TStructureScene& scene, int k);
// The distance between the end positions with their rigid offsets.
double MemberLength(const TFrameModel& model, int m);
double SpringMemberLength(const TFrameModel& model, int i);

// What a value label reads: |value| as a plain number (kind 0) or in the display unit of
// a moment (1), force (2), distributed force (3), deflection (4), stress (5) or
// temperature (6), trailing zeros removed; empty for any other kind.
std::string ValueLabelText(int kind, double value, const TNumericsFormat& numbers);
// That text beside `text` on the side the direction from `base` to it points to.
void DrawValueLabel(TDrawTarget& dc, int kind, const TIntPoint& base, const TIntPoint& text, double value,
                    const TNumericsFormat& numbers);

// The text families; each draws only when its display switches ask for it.
void DrawJointTexts(TDrawTarget& dc, const TModelScene& scene);
void DrawMemberTexts(TDrawTarget& dc, const TModelScene& scene);
void DrawSpringMemberTexts(TDrawTarget& dc, const TModelScene& scene);
void DrawSectionNames(TDrawTarget& dc, const TModelScene& scene);

// Joint texts, section names, section axes, member axes, then member, spring member and
// design member texts, as the switches ask; nothing once the busy state was aborted.
void DrawModelOverlays(TDrawTarget& dc, const TModelScene& scene);

}  // namespace bw
