#pragma once
// The window kinds, and how the three 3D windows draw members (lines or rendered
// sections).
#include <array>
#include <cstddef>
#include <cstdint>

#include "graphics/ViewState.h"

namespace bw {

// Window kinds; the 3D kinds 1, 3 and 5 keep render settings and selection bits.
namespace ViewKind {
constexpr int Frame = 1;
constexpr int Data = 2;
constexpr int Load = 3;
constexpr int Result = 4;
constexpr int Plot = 5;
constexpr int CalcSheet = 6;
constexpr int Report = 7;
}  // namespace ViewKind

struct TRenderSettings {
    int32_t RenderMembers = 0;
    int32_t UseShading = 1;
    int32_t DrawEdges = 1;
    double SectionScale = 1.0;
    double RenderedLength = 1.0;
};

// In the order frame, load, plot.
struct TRenderSettingsSet {
    std::array<TRenderSettings, 3> windows{};

    // Entry of a 3D window kind (1, 3, 5); the frame window's for any other kind.
    TRenderSettings& Of(int kind) { return windows[IndexOf(kind)]; }
    const TRenderSettings& Of(int kind) const { return windows[IndexOf(kind)]; }
    void Reset() { windows.fill(TRenderSettings{}); }

private:
    static std::size_t IndexOf(int kind) { return kind == ViewKind::Load ? 1 : kind == ViewKind::Plot ? 2 : 0; }
};

// Members are drawn rendered only in the 3D projection.
constexpr bool IsRendered(const TRenderSettings& settings, int projectionType) {
    return settings.RenderMembers != 0 && projectionType == k3DView;
}

}  // namespace bw
