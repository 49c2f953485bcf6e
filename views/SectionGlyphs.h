#pragma once
// Section glyphs: at the middle of every member a small outline of its cross-section,
// lying in the plane of the section and turned with the member. The outline is a
// schematic of the section's shape kind or, when the section library holds a drawing of
// the section, that drawing scaled to a fixed size; a member without a section, or of a
// shape the schematics do not know, gets a pair of axis arrows along y' and z'. Sizes are
// points on the device, turned into model lengths at every redraw, so that the glyphs
// keep their size on the screen at every zoom.
#include "core/geometry/PlaneGeometry.h"
#include "graphics/DrawTarget.h"
#include "views/MemberLocalFrame.h"

namespace bw {

class TFrameModel;
class TSectionOutline;
class TViewState;
struct TModelScene;

// The glyph sizes as model lengths in the view: the half-sizes along y' (6 points) and
// z' (5 points), the lip length (2 points) and the larger dimension of a scaled drawing
// (18 points).
struct TGlyphSizes {
    double y = 0.0;
    double z = 0.0;
    double lip = 0.0;
    double drawing = 0.0;
};
TGlyphSizes GlyphSizes(const TDrawTarget& dc, const TViewState& state);

// The plane of member m's cross-section at its middle (end positions with offsets),
// through the view: an offset (y, z) in the member's local axes onto the screen. A
// member flipped about its x axis (attribute 13) has y negated, about its y axis
// (attribute 14) z negated, so that a flipped section is drawn flipped.
class TGlyphPlane {
public:
    TGlyphPlane(const TFrameModel& model, int m, const TViewState& state);

    const TPoint3D& Centre() const { return frame_.origin; }
    TIntPoint ToScreen(double y, double z) const { return frame_.ToScreen(state_, 0.0, y, z); }

private:
    TMemberLocalFrame frame_;
    const TViewState& state_;
};

// The schematic of shape kind `shape` (1 to 12); false, with nothing drawn, for any
// other kind.
bool DrawShapeGlyph(TDrawTarget& dc, const TGlyphPlane& plane, int shape, const TGlyphSizes& sizes);
// The arrows along y' and z' from the centre, each with two head strokes.
void DrawAxisArrowGlyph(TDrawTarget& dc, const TGlyphPlane& plane, const TGlyphSizes& sizes);
// A library drawing scaled so that its larger dimension is sizes.drawing, the section's
// y axis along y' and its x axis along -z'. False, with nothing drawn, for a drawing
// without extent.
bool DrawSectionDrawing(TDrawTarget& dc, const TGlyphPlane& plane, const TSectionOutline& drawing,
                        const TGlyphSizes& sizes);

// The family, in the current colour with a solid pen of width 1; the context's state is
// kept.
void DrawSectionGlyphs(TDrawTarget& dc, const TModelScene& scene);

}  // namespace bw
