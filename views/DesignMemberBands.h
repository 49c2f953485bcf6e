#pragma once
// The band the Frame window paints under each member of a design member, so that a
// chain shows as one: the member's segment widened on every side, hatched in the
// design-member colour.
#include "views/StructureDrawing.h"

namespace bw {

class TDesignMemberBandPainter : public TDesignMemberBands {
public:
    void DrawBand(TDrawTarget& dc, const TIntPoint& a, const TIntPoint& b, int windowKind,
                  const TColour& colour) override;
};

}  // namespace bw
