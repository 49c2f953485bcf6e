#pragma once
// The figures of a path while one is open on a drawing target: each move starts a
// figure, each line adds its end (and its start to a figure not yet begun).
#include <vector>

#include "core/geometry/PlaneGeometry.h"

namespace bw {

// The closed figures of a path: each the points of one polygon.
using TPathFigures = std::vector<std::vector<TIntPoint>>;

class TPathCapture {
public:
    void Begin() {
        figures_.clear();
        open_ = true;
    }
    bool IsOpen() const { return open_; }
    void MoveTo(const TIntPoint& p) { figures_.push_back({p}); }
    void LineTo(const TIntPoint& from, const TIntPoint& to) {
        if (figures_.empty()) figures_.push_back({from});
        figures_.back().push_back(to);
    }
    // The figures with a line in them; false when no path was open.
    bool End(TPathFigures& figures) {
        if (!open_) return false;
        open_ = false;
        figures.clear();
        for (auto& f : figures_)
            if (f.size() >= 2) figures.push_back(std::move(f));
        figures_.clear();
        return true;
    }

private:
    TPathFigures figures_;
    bool open_ = false;
};

}  // namespace bw
