#include "graphics/SceneShading.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/numbers/Rounding.h"

namespace bw {

namespace {

constexpr double kSameCorner = 0.01;

bool SameCorner(const TPoint3D& a, const TPoint3D& b) {
    return std::fabs(a.x - b.x) <= kSameCorner && std::fabs(a.y - b.y) <= kSameCorner &&
           std::fabs(a.z - b.z) <= kSameCorner;
}

}  // namespace

int SceneColourCount(bool exportOpen, int bitsPerPixel) {
    const int bits = bitsPerPixel == 0 ? 4 : bitsPerPixel;
    return !exportOpen && bits == 4 ? 16 : 128;
}

int SceneColourIndex(int mode, double v, int n) {
    const int h = n / 2;
    int index = 1;
    switch (mode) {
        case kSceneShaded: index = RoundToInt(std::fabs(v) * n); break;
        case kSceneTwoColours: index = n - RoundToInt((v + 1.0) * n / 2.0) + 1; break;
        case kSceneRedToBlue: index = n - RoundToInt((v + 1.0) * n / 2.0); break;
        case kSceneHues:
        case kSceneHuesPositive:
        case kSceneHuesNegative: {
            const int k = std::clamp(RoundToInt(std::fabs(v) * h), 1, std::max(h, 1));
            index = v >= 0.0 ? k : h + k;
            break;
        }
        default: break;
    }
    return std::clamp(index, 1, std::max(n, 1));
}

double SceneOutlineValue(int mode, double v) {
    switch (mode) {
        case kSceneHiddenLines: return 1.0;
        case kSceneTwoColours:
        case kSceneRedToBlue: return std::clamp(v >= 0.0 ? v + 0.125 : v - 0.125, -1.0, 1.0);
        default: return v >= 0.0 ? v - 0.25 : v + 0.25;
    }
}

double FaceShade(const std::array<TPoint3D, 4>& corners) {
    // A corner on top of the one before it is skipped for the next one.
    TPoint3D p[3];
    int taken = 0;
    for (int i = 0; i < 4 && taken < 3; ++i)
        if (taken == 0 || !SameCorner(corners[i], p[taken - 1])) p[taken++] = corners[i];
    if (taken < 3) return 1.0;
    const TPoint3D n = Cross3(SubtractVectors(p[1], p[0]), SubtractVectors(p[2], p[0]));
    const double length = Length3(n);
    return length == 0.0 ? 1.0 : std::fabs(n.z) / length;
}

std::vector<int> FarToNearOrder(const std::vector<double>& depths) {
    std::vector<int> order(depths.size());
    std::iota(order.begin(), order.end(), 1);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return depths[a - 1] > depths[b - 1]; });
    return order;
}

}  // namespace bw
