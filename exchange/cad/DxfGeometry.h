#pragma once
// The geometry a drawing import brought in: straight lines, open and closed polylines and
// circles, in metres along the model's axes (already mapped by the import configuration).
// One store for the whole program: a read fills it, its caller takes what it needs and
// empties it. Entries are numbered from 1.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bw {

struct TDXFPoint {
    float x = 0, y = 0, z = 0;
    bool operator==(const TDXFPoint&) const = default;
};

struct TDXFLine {
    TDXFPoint start, end;
};

// The radius point carries the radius in each component, mapped like a point.
struct TDXFCircle {
    TDXFPoint centre, radius;
};

struct TDXFPolyline {
    int32_t closed = 0;  // 1 closed, 0 open
    std::vector<TDXFPoint> vertices;
    int32_t Count() const { return static_cast<int32_t>(vertices.size()); }
};

struct TDXFGeometry {
    std::vector<TDXFLine> lines;
    std::vector<TDXFCircle> circles;
    std::vector<TDXFPolyline> polylines;
    // The entities that gave no geometry, by kind, with their counts.
    std::map<std::string, int64_t> leftOut;
};

// The program's one store.
TDXFGeometry& DXFGeometry();

// Empties the store, and the surfaces kept from IGES files with it.
void ClearDXFGeometry();

// The three counts, and two totals for sizing a frame: points = 2 x lines + all polyline
// vertices; segments = lines + per polyline its vertex count (closed) or count - 1 (open).
void GetDXFCounts(int32_t& lines, int32_t& circles, int32_t& polylines, int32_t& points, int32_t& segments);

// Outside 1..count every getter gives zeros.
void GetDXFLine(int32_t i, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2);
void GetDXFPolyline(int32_t i, int32_t& count, int32_t& closed);
void GetDXFPolylineVertex(int32_t i, int32_t j, double& x, double& y, double& z);
// The centre's x and y and the radius point's first component.
void GetDXFCircle(int32_t i, double& cx, double& cy, double& r);

// Overwrite stored values (as floats); nothing outside the store.
void SetDXFLine(int32_t i, double x1, double y1, double z1, double x2, double y2, double z2);
void SetDXFCircle(int32_t i, double cx, double cy, double r);
void SetDXFPolylineVertex(int32_t i, int32_t j, double x, double y, double z);

// Chains the lines into open polylines: a line whose end lies within 0.0001 of a chain's
// first or last vertex (in each coordinate) extends it there; the lines end empty.
void JoinDXFLines();

}  // namespace bw
