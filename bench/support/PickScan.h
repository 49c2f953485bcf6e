#pragma once
// The yardstick of the picking benchmarks: the plain scan of every joint and member on a
// window's joint points.
#include <algorithm>
#include <cstdlib>

#include "model/records/FrameModel.h"
#include "views/Picking.h"

namespace bw::bench {

// Every joint within the tolerance of (x, y), then every member whose screen segment passes
// within it: the work of a pick without any index, on the window's joint points.
inline int ScanForItem(const TSelectionView& view, int x, int y, int tolerance) {
    const int joints = view.model.Joints.Count();
    for (int j = 1; j <= joints; ++j) {
        const TIntPoint p = JointOnScreenPoint(view, j);
        if (std::abs(p.x - x) <= tolerance && std::abs(p.y - y) <= tolerance) return j;
    }
    const double t2 = static_cast<double>(tolerance) * tolerance;
    const int members = view.model.Members.Count();
    for (int m = 1; m <= members; ++m) {
        const TLinkOnScreen link = LinkOnScreen(view, TMarkedRecord::Member, m);
        const double ax = link.ends[0].x, ay = link.ends[0].y;
        const double dx = link.ends[1].x - ax, dy = link.ends[1].y - ay;
        const double length2 = dx * dx + dy * dy;
        const double s = length2 > 0.0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0, 1.0) : 0.0;
        const double ex = ax + s * dx - x, ey = ay + s * dy - y;
        if (ex * ex + ey * ey <= t2) return -m;
    }
    return 0;
}

// The members whose both ends lie inside `r` on the window's joint points: the work of a
// rectangle selection without any index.
inline int ScanRectangle(const TSelectionView& view, const TIntRect& r) {
    int inside = 0;
    const int members = view.model.Members.Count();
    for (int m = 1; m <= members; ++m) {
        const TLinkOnScreen link = LinkOnScreen(view, TMarkedRecord::Member, m);
        const auto in = [&](const TIntPoint& p) {
            return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
        };
        if (in(link.ends[0]) && in(link.ends[1])) ++inside;
    }
    return inside;
}

}  // namespace bw::bench
