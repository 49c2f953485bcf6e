#include "views/DesignMemberBands.h"

#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "tools/links/LinkOutline.h"

namespace bw {

namespace {
// Half the band's width in pixels of the screen, and its pen and hatch.
constexpr int kBandHalfWidth = 3;
constexpr int kBandPenKind = 2;
constexpr int kBandBrushKind = 3;
}  // namespace

void TDesignMemberBandPainter::DrawBand(TDrawTarget& dc, const TIntPoint& a, const TIntPoint& b, int /*windowKind*/,
                                        const TColour& colour) {
    const TDrawSnapshotScope saved(dc);
    const auto band = SegmentBandCorners(a, b, ScaleForDevice(kBandHalfWidth, &dc));
    dc.SetPenKind(kBandPenKind);
    dc.SetTextColour(colour);
    dc.FillPolygon(band.data(), static_cast<int>(band.size()), kBandBrushKind, kOutlinePattern);
}

}  // namespace bw
