/*
 * Holds the imported drawing in one static store and serves its elements by number. The getters
 * and setters for single elements find them through Entry, which answers null for a number out of
 * range, so a bad number reads as zeros and writes nothing. JoinDXFLines turns the stored lines
 * into polylines and may extend existing ones at either end, so counts, line numbers and vertex
 * numbers taken before it no longer hold.
 */
#include "exchange/cad/DxfGeometry.h"

#include "exchange/cad/IgesReader.h"

#include <cmath>

namespace bw {

namespace {

template <class T>
T* Entry(std::vector<T>& list, int32_t i) {
    // Testing i >= 1 first keeps zero and negative numbers away from the unsigned cast. The
    // pointer leads into the vector itself and lasts only until the list is resized.
    return i >= 1 && static_cast<size_t>(i) <= list.size() ? &list[static_cast<size_t>(i - 1)] : nullptr;
}

// A bad polyline number and a bad vertex number give the same null.
TDXFPoint* Vertex(int32_t i, int32_t j) {
    TDXFPolyline* p = Entry(DXFGeometry().polylines, i);
    return p ? Entry(p->vertices, j) : nullptr;
}

TDXFPoint FloatPoint(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

bool SamePoint(const TDXFPoint& a, const TDXFPoint& b) {
    constexpr float kTolerance = 0.0001f;
    return std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance &&
           std::fabs(a.z - b.z) < kTolerance;
}

// Puts the line's other end onto a polyline it meets; false when it meets none.
bool ExtendChain(std::vector<TDXFPolyline>& chains, const TDXFLine& line) {
    for (auto& chain : chains) {
        // Needs a chain with at least one vertex; those JoinDXFLines starts have two.
        const TDXFPoint first = chain.vertices.front();
        const TDXFPoint last = chain.vertices.back();
        // Only the end that does not meet is added, as the shared point is already in the chain.
        // For a chain (0,0), (1,0) and a line from (2,0) to (1,0), the fourth case appends (2,0).
        // The first chain that matches takes the line.
        if (SamePoint(line.start, first)) {
            chain.vertices.insert(chain.vertices.begin(), line.end);
        } else if (SamePoint(line.start, last)) {
            chain.vertices.push_back(line.end);
        } else if (SamePoint(line.end, first)) {
            chain.vertices.insert(chain.vertices.begin(), line.start);
        } else if (SamePoint(line.end, last)) {
            chain.vertices.push_back(line.start);
        } else {
            continue;
        }
        return true;
    }
    return false;
}

}  // namespace

TDXFGeometry& DXFGeometry() {
    static TDXFGeometry geometry;
    return geometry;
}

void ClearDXFGeometry() {
    TDXFGeometry& g = DXFGeometry();
    g.lines = {};
    g.circles = {};
    g.polylines = {};
    g.leftOut = {};
    IgesSurfaceStore().Clear();
}

void GetDXFCounts(int32_t& lines, int32_t& circles, int32_t& polylines, int32_t& points, int32_t& segments) {
    const TDXFGeometry& g = DXFGeometry();
    lines = static_cast<int32_t>(g.lines.size());
    circles = static_cast<int32_t>(g.circles.size());
    polylines = static_cast<int32_t>(g.polylines.size());
    // Two lines, a closed polyline of 4 vertices and an open one of 3 give 4 + 4 + 3 = 11 points
    // and 2 + 4 + 2 = 8 segments.
    points = 2 * lines;
    segments = lines;
    for (const auto& p : g.polylines) {
        points += p.Count();
        segments += p.closed ? p.Count() : p.Count() - 1;
    }
}

void GetDXFLine(int32_t i, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) {
    const TDXFLine* l = Entry(DXFGeometry().lines, i);
    const TDXFLine line = l ? *l : TDXFLine{};
    x1 = line.start.x, y1 = line.start.y, z1 = line.start.z;
    x2 = line.end.x, y2 = line.end.y, z2 = line.end.z;
}

void GetDXFPolyline(int32_t i, int32_t& count, int32_t& closed) {
    const TDXFPolyline* p = Entry(DXFGeometry().polylines, i);
    count = p ? p->Count() : 0;
    closed = p ? p->closed : 0;
}

void GetDXFPolylineVertex(int32_t i, int32_t j, double& x, double& y, double& z) {
    const TDXFPoint* v = Vertex(i, j);
    const TDXFPoint point = v ? *v : TDXFPoint{};
    x = point.x, y = point.y, z = point.z;
}

void GetDXFCircle(int32_t i, double& cx, double& cy, double& r) {
    const TDXFCircle* c = Entry(DXFGeometry().circles, i);
    cx = c ? c->centre.x : 0.0;
    cy = c ? c->centre.y : 0.0;
    r = c ? c->radius.x : 0.0;
}

void SetDXFLine(int32_t i, double x1, double y1, double z1, double x2, double y2, double z2) {
    // The store holds floats, so a value may come back slightly changed: 0.1 reads as about
    // 0.1000000015.
    if (TDXFLine* l = Entry(DXFGeometry().lines, i)) *l = {FloatPoint(x1, y1, z1), FloatPoint(x2, y2, z2)};
}

void SetDXFCircle(int32_t i, double cx, double cy, double r) {
    if (TDXFCircle* c = Entry(DXFGeometry().circles, i)) {
        c->centre.x = static_cast<float>(cx);
        c->centre.y = static_cast<float>(cy);
        // Replaces just the component GetDXFCircle reads; the radius point's y and z and the
        // centre's z keep their values.
        c->radius.x = static_cast<float>(r);
    }
}

void SetDXFPolylineVertex(int32_t i, int32_t j, double x, double y, double z) {
    if (TDXFPoint* v = Vertex(i, j)) *v = FloatPoint(x, y, z);
}

void JoinDXFLines() {
    TDXFGeometry& g = DXFGeometry();
    // The lines are taken out first, so the store's own list is already empty while the chains
    // grow.
    std::vector<TDXFLine> free = std::move(g.lines);
    g.lines = {};
    // Every polyline of the store may be extended, those of the file too.
    std::vector<TDXFPolyline>& chains = g.polylines;
    while (!free.empty()) {
        // Each pass takes at least this line out of free, so the loop ends. The 0 marks the chain
        // as open.
        chains.push_back({0, {free.front().start, free.front().end}});
        free.erase(free.begin());
        // Every extension may let an earlier line meet: scan again from the first.
        for (size_t i = 0; i < free.size();) {
            if (ExtendChain(chains, free[i])) {
                free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
                // With chain A-B and free lines C-D, B-C, the first finds nothing to meet; B-C
                // then extends the chain to C, and the new scan lets C-D join as well, giving
                // A-B-C-D.
                i = 0;
            } else {
                ++i;
            }
        }
    }
}

}  // namespace bw
