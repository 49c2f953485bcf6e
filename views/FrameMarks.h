#pragma once
// The small marks the Frame window's pass draws itself: pinned member ends, the marks of
// tension-only and compression-only members, pinned joints, joint and member masses, and
// the lateral restraint points of the design entries with their type letters. Each family
// takes only the members and joints that are visible and on the device, and keeps the
// context's drawing state and colours.
#include "core/geometry/PlaneGeometry.h"
#include "graphics/DrawTarget.h"

namespace bw {

class TSymbolList;
struct TModelScene;
struct TRestraintPoint;

// The built-in symbols of the marks.
inline constexpr int kTensionOnlySymbol = 312;
inline constexpr int kCompressionOnlySymbol = 313;
inline constexpr int kJointMassSymbol = 305;
inline constexpr int kMemberMassSymbol = 283;

// The window draws its members as solids: its render switch is on in the 3D projection.
bool IsRendered(const TModelScene& scene);
// Member m appears as a solid: rendered, and it has a section. Such members get no end marks.
bool IsMemberDrawnSolid(const TModelScene& scene, int m);

// 1 on screen; on a printer its whole pixels per point, at least 1.
int DeviceScaleFactor(const TDrawTarget& dc);

// The point a fraction numerator / denominator of the way from a to b, each coordinate
// truncated toward zero.
TIntPoint FractionAlong(const TIntPoint& a, const TIntPoint& b, int numerator, int denominator);

// A hollow circle about (x, y) of `size` pixels on screen, `size` points on a printer,
// over the background colour; nothing when the point is not visible on the device.
void DrawEndCircle(TDrawTarget& dc, int x, int y, int size);
// The circle of a tension-only (symbol 312) or compression-only (313) member around its
// symbol, when the point is visible.
void DrawMemberTypeMark(TDrawTarget& dc, const TSymbolList& symbols, int x, int y, bool tensionOnly);

// The families. A pinned end gets a circle a twentieth of the member in from it; a member
// of one type its marks at 3/20 and 17/20.
void DrawPinnedMemberEnds(TDrawTarget& dc, const TModelScene& scene);
void DrawMemberTypeSymbols(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols);
void DrawPinnedJoints(TDrawTarget& dc, const TModelScene& scene);
// In "Joint Masses", at each joint that carries a mass record.
void DrawJointMassSymbols(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols);
// At the middle of each member whose mass counts in the dynamic analysis.
void DrawMemberMassSymbols(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols);

// Where the two type letters of a restraint mark start (their baseline), for the mark's
// ends p1 and p2, the letters' widths and the font's line height: each letter beside its
// end, away from the other end.
struct TLetterPlaces {
    TIntPoint first;
    TIntPoint second;
};
TLetterPlaces PlaceRestraintLetters(const TIntPoint& p1, const TIntPoint& p2, int width1, int width2, int height);

// One restraint point drawn from flange 1's side p1 to flange 2's side p2 in "Lateral
// Restraints": an unrestrained flange's end moves to the centre and gets no letter. With
// the restraint labels on, the restrained flanges' letters in black. Nothing when the
// centre is not visible or the two ends meet.
void DrawLateralRestraintMark(TDrawTarget& dc, const TModelScene& scene, TIntPoint p1, TIntPoint p2,
                              const TRestraintPoint& point);
// The restraint points of every shown design entry with a design record; `skipEnds` leaves
// out each entry's first and last point.
void DrawLateralRestraints(TDrawTarget& dc, const TModelScene& scene, bool skipEnds);

}  // namespace bw
