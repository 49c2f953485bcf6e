/*
 * Makes the colour tables for shaded 3D scenes and finds the entry for a value. SceneColourCount
 * gives the table's size, SceneColourRamp fills it for a mode, and SceneColourIndex turns a value
 * into an entry number counted from 1, so entry i is ramp[i - 1]. Ramp and index must use the same
 * mode and size, because the layout of the entries differs between modes. FaceShade supplies a
 * brightness from a face's slope, and FarToNearOrder the order for painting faces so that near
 * ones cover far ones.
 */
#include "graphics/SceneShading.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "core/numbers/Rounding.h"
#include "graphics/Colours.h"

namespace bw {

namespace {

constexpr double kSameCorner = 0.01;

bool SameCorner(const TPoint3D& a, const TPoint3D& b) {
    return std::fabs(a.x - b.x) <= kSameCorner && std::fabs(a.y - b.y) <= kSameCorner &&
           std::fabs(a.z - b.z) <= kSameCorner;
}

constexpr TColour kRed{0xFFFF, 0, 0, 0};
constexpr TColour kYellow{0xFFFF, 0xFFFF, 0, 0};
constexpr TColour kCyan{0, 0xFFFF, 0xFFFF, 0};
constexpr TColour kBlue{0, 0, 0xFFFF, 0};

uint16_t RampChannel(double v) { return static_cast<uint16_t>(std::clamp(RoundToInt(v), 0, 0xFFFF)); }

// Brighter shades of the colour's hue from entry 1 to n. Black has no hue: it shades grey.
void FillShades(std::vector<TColour>& ramp, const TColour& colour) {
    const int n = static_cast<int>(ramp.size());
    const double m = std::max({colour.red, colour.green, colour.blue});
    const TColour hue = m > 0.0 ? colour : ColourWhite;
    const double top = m > 0.0 ? m : 0xFFFF;
    for (int i = 1; i <= n; ++i) {
        // The strongest channel gets f and the others keep their proportion to it, so the colour's
        // own brightness does not matter. With 128 entries f runs from about 12418 to 65534.
        const double f = i * 53534.0 / n + 12000.0;
        ramp[i - 1] = {RampChannel(f * hue.red / top), RampChannel(f * hue.green / top),
                       RampChannel(f * hue.blue / top), 0};
    }
}

TColour Between(const TColour& a, const TColour& b, double t) {
    return InterpolateColour(ColourToHsv(a), ColourToHsv(b), t);
}

// Entry i of n as a fraction of the ramp, 0 for a ramp of one entry.
double RampFraction(int i, int n) { return n > 1 ? double(i - 1) / (n - 1) : 0.0; }

// The hue ramp's halves: the first from green-blue towards blue, for values from 0 up; the
// second from yellow-green towards red, for negative values. Both fade in saturation
// towards their ends.
void FillHues(std::vector<TColour>& ramp, bool firstHalf, bool secondHalf) {
    // With 128 entries the halves are 1..64 and 65..128. A half not wanted is filled with black
    // instead of being left out, so that SceneColourIndex can use one layout for all three hue
    // modes.
    const int n = static_cast<int>(ramp.size()), h = n / 2;
    const auto hueColour = [](double hue, double t) {
        // s falls from 1 at t = 0 to 0 at t = 1, which takes the saturation from 1.0 down to 0.25.
        const double s = std::pow(std::sin((1.0 - t) * std::numbers::pi / 2.0), 0.7);
        return HueRampColour(RoundToInt(hue), 3.0 * s / 4.0 + 0.25);
    };
    for (int i = 1; i <= n; ++i) {
        if (i <= h) {
            const double t = RampFraction(i, h);
            ramp[i - 1] = firstHalf ? hueColour(27000.0 + 27000.0 * t, t) : ColourBlack;
        } else {
            const double t = RampFraction(i - h, n - h);
            ramp[i - 1] = secondHalf ? hueColour(25000.0 - 25000.0 * t, t) : ColourBlack;
        }
    }
}

// Red to yellow fills the lower part and cyan to blue the upper, with no blending from yellow to
// cyan.
void FillRedToBlue(std::vector<TColour>& ramp) {
    const int n = static_cast<int>(ramp.size());
    const double middle = RampFraction(n / 2, n);
    for (int i = 1; i <= n; ++i) {
        const double t = RampFraction(i, n);
        ramp[i - 1] = t >= middle ? Between(kCyan, kBlue, (t - 0.5) * 2.0) : Between(kRed, kYellow, 2.0 * t);
    }
}

}  // namespace

std::vector<TColour> SceneColourRamp(int mode, const TColour& first, const TColour& second, int n) {
    // A negative n gives an empty ramp, and a mode that fills nothing leaves black.
    std::vector<TColour> ramp(static_cast<std::size_t>(std::max(n, 0)), ColourBlack);
    switch (mode) {
        case kSceneHiddenLines:
        case kSceneShaded: FillShades(ramp, first); break;
        case kSceneTwoColours:
            for (int i = 1; i <= n; ++i) ramp[i - 1] = Between(first, second, RampFraction(i, n));
            break;
        case kSceneHues: FillHues(ramp, true, true); break;
        case kSceneHuesPositive: FillHues(ramp, true, false); break;
        case kSceneHuesNegative: FillHues(ramp, false, true); break;
        case kSceneRedToBlue: FillRedToBlue(ramp); break;
        default: break;  // own colours
    }
    return ramp;
}

int SceneColourCount(bool exportOpen, int bitsPerPixel) {
    // An unknown depth of 0 counts as 4 bits. The small table of 16 is used only at 4 bits with no
    // export open.
    const int bits = bitsPerPixel == 0 ? 4 : bitsPerPixel;
    return !exportOpen && bits == 4 ? 16 : 128;
}

int SceneColourIndex(int mode, double v, int n) {
    const int h = n / 2;
    int index = 1;
    switch (mode) {
        case kSceneShaded: index = RoundToInt(std::fabs(v) * n); break;
        // The value runs against the entries: with n = 128, 1 gives entry 1 (the first colour), 0
        // gives 65, and -1 gives 129, which the final clamp brings back to 128.
        case kSceneTwoColours: index = n - RoundToInt((v + 1.0) * n / 2.0) + 1; break;
        case kSceneRedToBlue: index = n - RoundToInt((v + 1.0) * n / 2.0); break;
        case kSceneHues:
        case kSceneHuesPositive:
        case kSceneHuesNegative: {
            // With n = 128, 0.5 gives entry 32 and -0.5 gives 96. The lower bound of 1 keeps a
            // tiny negative value out of the positive half, and max(h, 1) keeps the clamp's limits
            // in order when h is 0.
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
        // Moves the value away from zero, so the outline stands out from its face: 0.5 becomes
        // 0.625, and 0.95 is held at 1.
        case kSceneRedToBlue: return std::clamp(v >= 0.0 ? v + 0.125 : v - 0.125, -1.0, 1.0);
        default: return v >= 0.0 ? v - 0.25 : v + 0.25;
    }
}

// The share of the face's normal that points along z: 1 for a face lying flat in x and y, 0 for
// one seen edge-on. The absolute value makes the corners' direction of turn irrelevant. Corners
// (0,0,0), (1,0,0), (0,1,1) give the normal (0,-1,1) and about 0.71.
double FaceShade(const std::array<TPoint3D, 4>& corners) {
    // A corner on top of the one before it is skipped for the next one.
    TPoint3D p[3];
    int taken = 0;
    for (int i = 0; i < 4 && taken < 3; ++i)
        if (taken == 0 || !SameCorner(corners[i], p[taken - 1])) p[taken++] = corners[i];
    if (taken < 3) return 1.0;
    const TPoint3D n = Cross3(SubtractVectors(p[1], p[0]), SubtractVectors(p[2], p[0]));
    const double length = Length3(n);
    // Three corners on one line have no normal; they get full brightness instead of a division by
    // zero.
    return length == 0.0 ? 1.0 : std::fabs(n.z) / length;
}

std::vector<int> FarToNearOrder(const std::vector<double>& depths) {
    std::vector<int> order(depths.size());
    std::iota(order.begin(), order.end(), 1);
    // Depths {2, 9, 5} give {2, 3, 1}, numbers counted from 1. Faces of equal depth come in no
    // fixed order, since std::sort is not stable.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return depths[a - 1] > depths[b - 1]; });
    return order;
}

}  // namespace bw
