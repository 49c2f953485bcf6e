/*
 * Builds pixel areas as sorted bands of rows and lets drawing code combine, move and hit-test
 * them. Rectangles, scan-converted polygons and combinations of two regions are all fed top to
 * bottom through Append, which drops empty rows and joins equal neighbours; lookups, bounds and
 * comparison rely on that order. The made_ flag keeps a region with no pixels apart from no region
 * at all. TPolygonRegion records line points first and gets its region from them in BuildRegion,
 * so hit-testing, moving and outlining need that call, while filling works from the points alone.
 */
#include "graphics/PolygonRegion.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "graphics/DrawScopes.h"

namespace bw {

namespace {

using TSpans = std::vector<TRegion::TSpan>;

// Rows a polygon region covers at most: far beyond any device, and a bound on the work
// of a shape projected far off the screen.
constexpr int kRegionRowLimit = 1 << 20;

// The runs of a band covering row y, or none.
const TSpans* SpansAt(const std::vector<TRegion::TBand>& bands, int y) {
    const auto it = std::upper_bound(bands.begin(), bands.end(), y,
                                     [](int row, const TRegion::TBand& band) { return row < band.bottom; });
    // The band found is the first one ending below y; y may still lie in a gap above it, hence the
    // test of its top.
    return it != bands.end() && it->top <= y ? &it->spans : nullptr;
}

// The runs where keep(in a, in b) holds, from two sorted lists of runs.
template <class Keep>
TSpans CombineSpans(const TSpans* a, const TSpans* b, Keep keep) {
    // Membership changes only at a run's edge, so testing the left end of each piece between
    // neighbouring edges decides the whole piece. With a = {0,10} and b = {5,15} the edges are 0,
    // 5, 10, 15: "and" keeps {5,10}, "xor" keeps {0,5} and {10,15}.
    std::vector<int> edges;
    for (const TSpans* list : {a, b})
        if (list)
            for (const TRegion::TSpan& s : *list) edges.insert(edges.end(), {s.left, s.right});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const auto inside = [](const TSpans* list, int x) {
        if (!list) return false;
        const auto it = std::upper_bound(list->begin(), list->end(), x,
                                         [](int col, const TRegion::TSpan& s) { return col < s.right; });
        return it != list->end() && it->left <= x;
    };
    TSpans out;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int x = edges[i];
        if (!keep(inside(a, x), inside(b, x))) continue;
        // Kept pieces that touch become one run, so "or" of the same lists gives {0,15} and not
        // three runs. Equals needs this single form.
        if (!out.empty() && out.back().right == x) out.back().right = edges[i + 1];
        else out.push_back({x, edges[i + 1]});
    }
    return out;
}

}  // namespace

void TRegion::Delete() {
    bands_.clear();
    made_ = false;
}

void TRegion::Append(int top, int bottom, std::vector<TSpan> spans) {
    if (spans.empty() || bottom <= top) return;
    // Bands must arrive in rising row order, because only the last one is tried for joining. Ten
    // equal rows of a rectangle end up as one band.
    if (!bands_.empty() && bands_.back().bottom == top && bands_.back().spans == spans) {
        bands_.back().bottom = bottom;
        return;
    }
    bands_.push_back({top, bottom, std::move(spans)});
}

void TRegion::CreateRect(const TIntRect& rect) {
    Delete();
    made_ = true;
    // An empty or reversed rectangle still makes a region, one without bands.
    Append(rect.top, rect.bottom, rect.right > rect.left ? TSpans{{rect.left, rect.right}} : TSpans{});
}

void TRegion::CreatePolygons(const TPathFigures& figures) {
    Delete();
    made_ = true;
    int top = INT_MAX, bottom = INT_MIN;
    for (const auto& figure : figures)
        for (const TIntPoint& p : figure) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    std::vector<double> crossings;
    // Without any points top stays INT_MAX and bottom INT_MIN, so the loop does not run and the
    // region is made but empty.
    top = std::max(top, -kRegionRowLimit);
    bottom = std::min(bottom, kRegionRowLimit);
    for (int y = top; y < bottom; ++y) {
        // A pixel belongs to the region when its centre does.
        const double yc = y + 0.5;
        crossings.clear();
        for (const auto& figure : figures) {
            const std::size_t n = figure.size();
            // j trails i and starts at the last point, which closes the figure without a repeated
            // first point.
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const TIntPoint& p = figure[i];
                const TIntPoint& q = figure[j];
                // Points have whole coordinates and yc ends in .5, so no corner lies on the scan
                // line. Horizontal edges are skipped here, which also keeps the division below
                // from meeting zero.
                if ((p.y > yc) == (q.y > yc)) continue;
                // The edge from (0,0) to (10,10) crosses row 3, where yc is 3.5, at x = 3.5.
                crossings.push_back(p.x + (q.x - p.x) * (yc - p.y) / double(q.y - p.y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        TSpans spans;
        // A closed figure crosses a scan line an even number of times, so the sorted crossings
        // pair up as entry and exit; this is the even-odd rule.
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // The first column whose centre is at or right of the crossing: 3.5 gives 3. The same
            // rounding for the exclusive right end leaves column 3 out there, so two shapes
            // sharing an edge do not both take its pixels.
            const int left = static_cast<int>(std::ceil(crossings[k] - 0.5));
            const int right = static_cast<int>(std::ceil(crossings[k + 1] - 0.5));
            if (right <= left) continue;
            if (!spans.empty() && spans.back().right >= left) spans.back().right = std::max(spans.back().right, right);
            else spans.push_back({left, right});
        }
        Append(y, y + 1, std::move(spans));
    }
}

bool TRegion::EndPathToRegion() {
    TDrawTarget* target = CurrentDrawContext();
    TPathFigures figures;
    // Dropped before the path is looked at, so a failed call leaves no region instead of the
    // previous one.
    Delete();
    if (!target || !target->EndPath(figures) || figures.empty()) return false;
    CreatePolygons(figures);
    return true;
}

TIntRect TRegion::GetBounds() const {
    if (bands_.empty()) return {};
    // Rows come from the first and last band; columns need a pass over all bands. front() and
    // back() of the runs are valid because Append stores no band without runs.
    TIntRect r{INT_MAX, bands_.front().top, INT_MIN, bands_.back().bottom};
    for (const TBand& band : bands_) {
        r.left = std::min(r.left, band.spans.front().left);
        r.right = std::max(r.right, band.spans.back().right);
    }
    return r;
}

bool TRegion::Contains(int x, int y) const {
    const TSpans* spans = made_ ? SpansAt(bands_, y) : nullptr;
    if (!spans) return false;
    return std::any_of(spans->begin(), spans->end(), [x](const TSpan& s) { return s.left <= x && x < s.right; });
}

// True as soon as one pixel is shared; the rectangle need not lie wholly inside.
bool TRegion::ContainsRect(const TIntRect& rect) const {
    if (!made_ || IsRectEmpty(rect)) return false;
    TRegion box;
    box.CreateRect(rect);
    TRegion common;
    common.CombineAnd(*this, box);
    return !common.bands_.empty();
}

// Comparing bands compares pixels, since joined runs and bands give each set of pixels one form.
// Two made regions without pixels are equal.
bool TRegion::Equals(const TRegion& other) const { return made_ && other.made_ && bands_ == other.bands_; }

void TRegion::Offset(int dx, int dy) {
    for (TBand& band : bands_) {
        band.top += dy;
        band.bottom += dy;
        for (TSpan& s : band.spans) s.left += dx, s.right += dx;
    }
}

void TRegion::CopyFrom(const TRegion& other) {
    bands_ = other.bands_;
    made_ = true;
}

template <class Keep>
bool TRegion::Combine(const TRegion& a, const TRegion& b, Keep keep) {
    // Checked before anything is changed, so a refused combination leaves this region as it was.
    if (!a.made_ || !b.made_) return false;
    std::vector<int> rows;
    for (const TRegion* r : {&a, &b})
        for (const TBand& band : r->bands_) rows.insert(rows.end(), {band.top, band.bottom});
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // a or b may be this region.
    const std::vector<TBand> bandsA = a.bands_, bandsB = b.bands_;
    Delete();
    made_ = true;
    // Neither region changes between two neighbouring row edges, so the top row stands for the
    // slice. Rows 0..10 minus rows 5..15 with the same columns are cut at 0, 5, 10 and 15, and
    // only 0..5 is kept. In a gap both run lists are null and Append drops the empty result.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        Append(rows[i], rows[i + 1], CombineSpans(SpansAt(bandsA, rows[i]), SpansAt(bandsB, rows[i]), keep));
    return true;
}

bool TRegion::CombineAnd(const TRegion& a, const TRegion& b) {
    return Combine(a, b, [](bool x, bool y) { return x && y; });
}
bool TRegion::CombineDiff(const TRegion& a, const TRegion& b) {
    return Combine(a, b, [](bool x, bool y) { return x && !y; });
}
bool TRegion::CombineOr(const TRegion& a, const TRegion& b) {
    return Combine(a, b, [](bool x, bool y) { return x || y; });
}
bool TRegion::CombineXor(const TRegion& a, const TRegion& b) {
    return Combine(a, b, [](bool x, bool y) { return x != y; });
}

void BeginPath() {
    if (TDrawTarget* target = CurrentDrawContext()) target->BeginPath();
}

void TPolygonRegion::LineTo(int x, int y) {
    // The segment starts at the old current point, so it must be added before current_ changes.
    AddSegment(current_, {x, y});
    current_ = {x, y};
}

bool TPolygonRegion::AddSegment(const TIntPoint& from, const TIntPoint& to) {
    if (points_.empty() || !(points_.back() == from)) AddPoint(from);
    AddPoint(to);
    return true;
}

void TPolygonRegion::AddPoint(const TIntPoint& p) {
    // points_ and kinds_ grow together; DrawOutline uses one index for both.
    points_.push_back(p);
    kinds_.push_back(kLinePoint);
}

void TPolygonRegion::StartFromContext() {
    if (const TDrawTarget* target = CurrentDrawContext()) current_ = target->GetCurrentPosition();
}

void TPolygonRegion::BuildRegion() {
    if (TDrawTarget* target = CurrentDrawContext()) target->MoveTo(current_.x, current_.y);
    if (points_.empty()) return;
    // The points form one figure and are kept, so more lines can be added and the region built
    // again.
    region_.CreatePolygons({points_});
}

void TPolygonRegion::Clear() {
    region_.Delete();
    // The current point survives, and the next LineTo starts from it.
    points_.clear();
    kinds_.clear();
}

bool TPolygonRegion::Contains(int x, int y) const {
    const TIntRect b = GetBounds();
    return HasRegion() && PointInRect({x, y}, b) && region_.Contains(x, y);
}

void TPolygonRegion::Offset(int dx, int dy) {
    if (!HasRegion()) return;
    region_.Offset(dx, dy);
    // The points follow the region, so that filling and outlining stay in line with hit-testing.
    for (TIntPoint& p : points_) p.x += dx, p.y += dy;
}

void TPolygonRegion::FillPolygon(TDrawTarget& target) const {
    if (!points_.empty()) target.DrawPolygon(points_.data(), PointCount());
}

void TPolygonRegion::DrawOutline(TDrawTarget& target) const {
    if (!HasRegion() || points_.empty()) return;
    // MoveTo hands back the earlier position, restored at the end. No line is drawn from the last
    // point to the first; the outline closes only if the points do.
    const TIntPoint back = target.MoveTo(points_[0].x, points_[0].y);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        if (kinds_[i] == kMovePoint) target.MoveTo(points_[i].x, points_[i].y);
        else target.LineTo(points_[i].x, points_[i].y);
    }
    target.MoveTo(back.x, back.y);
}

void FillShape(TDrawTarget& target, const TPolygonRegion& shape, int kind, int outline) {
    if (shape.PointCount() > 0) target.FillPolygon(shape.Points().data(), shape.PointCount(), kind, outline);
}

void OutlineShape(TDrawTarget& target, const TPolygonRegion& shape, const TColour& colour) {
    if (shape.PointCount() > 0) target.OutlinePolygon(shape.Points().data(), shape.PointCount(), colour);
}

void EraseShape(TDrawTarget& target, const TPolygonRegion& shape) {
    if (shape.PointCount() > 0) target.ErasePolygon(shape.Points().data(), shape.PointCount());
}

}  // namespace bw
