#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/threads/WorkerPool.h"
#include "views/ScreenIndex.h"

namespace bw {
namespace {

// Segments scattered over a window and beyond it: points, short ones inside one cell or
// across two, long ones across the window, and some wholly off it, more than several
// build chunks of them.
std::vector<TIntRect> ScatteredSegments(int count) {
    std::vector<TIntRect> segments(static_cast<std::size_t>(count) + 1);
    uint32_t seed = 12345;
    const auto next = [&](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
    };
    for (int n = 1; n <= count; ++n) {
        const int x = next(900) - 150, y = next(700) - 150;
        int dx = 0, dy = 0;
        switch (n % 5) {
            case 1: dx = next(9), dy = next(9); break;
            case 2: dx = next(40) - 20, dy = next(40) - 20; break;
            case 3: dx = next(1200) - 600, dy = next(800) - 400; break;
            case 4: dx = next(5000) + 2000, dy = 3; break;
            default: break;
        }
        segments[static_cast<std::size_t>(n)] = {x, y, x + dx, y + dy};
    }
    return segments;
}

// Within `tolerance` pixels of (x, y) in either direction, the segment's points taken a
// pixel apart along its longer direction.
bool Touches(const TIntRect& s, int x, int y, int tolerance) {
    if (x < std::min(s.left, s.right) - tolerance || x > std::max(s.left, s.right) + tolerance ||
        y < std::min(s.top, s.bottom) - tolerance || y > std::max(s.top, s.bottom) + tolerance)
        return false;
    const int steps = std::max(std::abs(s.right - s.left), std::abs(s.bottom - s.top));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : double(i) / steps;
        const double px = s.left + t * (s.right - s.left), py = s.top + t * (s.bottom - s.top);
        if (std::abs(px - x) <= tolerance && std::abs(py - y) <= tolerance) return true;
    }
    return false;
}

TEST(ScreenIndex, AnswersTheSameOnAnyNumberOfThreadsAndMissesNoSegmentNearby) {
    const TIntRect area{0, 0, 600, 400};
    const int count = 30000;
    const std::vector<TIntRect> segments = ScatteredSegments(count);
    const auto segment = [&](int n, TIntPoint& a, TIntPoint& b) {
        const TIntRect& s = segments[static_cast<std::size_t>(n)];
        a = {s.left, s.top};
        b = {s.right, s.bottom};
    };
    TScreenIndex one, several;
    one.Build(area, count, segment, TWorkerPool(1));
    several.Build(area, count, segment, TWorkerPool(4));
    // Built again over fewer items, the scratch of the larger build left behind.
    TScreenIndex rebuilt;
    rebuilt.Build(area, count + 5000, [&](int n, TIntPoint& a, TIntPoint& b) { a = b = {n % 600, 7}; }, TWorkerPool(3));
    rebuilt.Build(area, count, segment, TWorkerPool(3));
    const int tolerance = 4;
    std::vector<int> a, b, c;
    for (int x = 0; x < area.right; x += 37) {
        for (int y = 0; y < area.bottom; y += 29) {
            ASSERT_TRUE(one.Near(x, y, tolerance, a));
            ASSERT_TRUE(several.Near(x, y, tolerance, b));
            ASSERT_TRUE(rebuilt.Near(x, y, tolerance, c));
            EXPECT_EQ(a, b) << x << "," << y;
            EXPECT_EQ(a, c) << x << "," << y;
            EXPECT_TRUE(std::is_sorted(a.begin(), a.end()));
            for (int n = 1; n <= count; ++n) {
                if (Touches(segments[static_cast<std::size_t>(n)], x, y, tolerance))
                    EXPECT_TRUE(std::binary_search(a.begin(), a.end(), n)) << n << " near " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace bw
