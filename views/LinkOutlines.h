#pragma once
// The Frame window's link groups while the Links symbol is on: each group a tinted area
// over its joints (the model shows through), a disc on its master, and the group a
// click inside such an area picks.
#include "graphics/DrawTarget.h"
#include "tools/links/LinkOutline.h"
#include "views/ModelScene.h"

namespace bw {

class TViewPoints;

// The cached screen point of each joint that the masking and clipping leave shown.
TJointScreenPoint ShownJointPoints(const TFrameModel& model, const TClipping& clipping, const TViewPoints& points);

// Draws the groups in list order.
void DrawLinkGroupOutlines(TDrawTarget& dc, const TModelScene& scene);

// The first group, in list order, whose outline holds (x, y); 0 for none.
int FindLinkGroupAt(const TFrameModel& model, const TJointScreenPoint& pointOf, int x, int y);

}  // namespace bw
