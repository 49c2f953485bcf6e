#pragma once
// The symbols of joint supports, joint springs and prescribed joint displacements: which
// built-in symbol a joint gets for what it restrains, in which projection and pointing
// which way on the screen; the inverse tables that turn a picked symbol back into
// restraint flags; and the Frame window's two families that draw them at the joints.
//
// A directed symbol is a base b and a direction index d (1..16 clockwise from up); the
// symbol drawn is b + d. A plain symbol has no index.
#include "core/geometry/Vector3D.h"
#include "graphics/DrawTarget.h"
#include "graphics/ViewState.h"
#include "model/records/ModelRecords.h"
#include "views/SymbolDirections.h"

namespace bw {

class TSymbolList;
struct TModelScene;

// The generic support symbol and the symbol of a support that restrains nothing.
inline constexpr int kGenericSupportSymbol = 237;
inline constexpr int kFreeSupportSymbol = 229;

// The restraint code of six direction flags: x in bit 5 down to Rz in bit 0.
int PackRestraintCode(const TSixFlags& flags);

// What the tables read of the views. The Frame window's projection type and screen
// directions decide the supports' and springs' pictures in every window; the rotation
// pictures and the inverse tables of springs and displacements follow the view drawn.
class TSymbolViews {
public:
    // `frameTables` set up for `frame`.
    TSymbolViews(const TSymbolView& frame, const TSymbolTables& frameTables, const TViewState& current)
        : frame_(frame), tables_(frameTables), current_(current) {}

    int FrameType() const { return frame_.ProjectionType(); }
    int CurrentType() const { return current_.Projection(); }
    // The current type, or in 3D the plane view it resembles most.
    int CurrentKind() const { return current_.ViewProjectionKind(); }
    // The Frame window's direction index of signed axis +-1..3, turned by the joint
    // orientation unless `isGlobal`.
    int DirectionIndex(int axis, const TPoint3D& orientation, bool isGlobal) const {
        return tables_.GetSymbolMetric(frame_, axis, orientation, isGlobal);
    }

private:
    const TSymbolView& frame_;
    const TSymbolTables& tables_;
    const TViewState& current_;
};

struct TSymbolChoice {
    int base = 0;   // 0: no symbol
    int index = 0;  // 0 for a plain symbol
    int Number() const { return base + index; }
};

// The symbol of a restraint code, or of six flags. `isGlobal` ignores the orientation.
TSymbolChoice RestraintCodeSymbol(const TSymbolViews& views, int code, const TPoint3D& orientation, bool isGlobal);
TSymbolChoice RestraintSymbolId(const TSymbolViews& views, const TSixFlags& flags, const TPoint3D& orientation,
                                bool isGlobal);
// The symbol of one prescribed displacement among the flags; none for more than one flag.
TSymbolChoice DisplacementSymbolId(const TSymbolViews& views, const TSixFlags& flags, bool positive,
                                   const TPoint3D& orientation, bool isGlobal);
// The symbol of a spring in direction 0..6.
TSymbolChoice SpringDirectionSymbol(const TSymbolViews& views, int direction, const TPoint3D& orientation,
                                    bool isGlobal);

// The symbol number of a support or spring at a joint of that orientation; 0 when
// nothing is to be drawn. A support's joint without local axes passes zero; a spring
// passes its joint's orientation as it stands.
int SupportSymbolId(const TSymbolViews& views, const TJointSupport& support, const TPoint3D& orientation);
int SpringSymbolId(const TSymbolViews& views, const TJointSpring& spring, const TPoint3D& orientation);

// A symbol picked in a dialog or tool back into restraint flags (each cleared
// first, set to 1), a spring direction (left as it was for a symbol of no spring), or a
// displacement's flags and sign.
void SymbolToRestraintFlags(const TSymbolViews& views, int symbol, TSixFlags& flags);
void SymbolToSpringDirection(const TSymbolViews& views, int symbol, int& direction);
void SymbolToDisplacementFlags(const TSymbolViews& views, int symbol, bool& positive, TSixFlags& flags);

// Symbol `symbol` of the list (base + offset) with its hot spot on (x, y) in the
// target's text colour; nothing for a number the list does not define.
void DrawSymbolBitmap(TDrawTarget& dc, const TSymbolList& symbols, int x, int y, int symbol);
void DrawSymbolBitmapAt(TDrawTarget& dc, const TSymbolList& symbols, int x, int y, int base, int offset);

// Whole pixels keep every hot spot (a pixel of the picture) exactly on its joint.
constexpr int kJointSymbolMagnification = 2;

// The Frame window's families: one symbol per support ("Joint Restraints", mid grey
// for one that restrains nothing) and per spring ("Joint Springs") at the joint's
// cached point, for joints visible and on the device, each pixel of the 12-pixel
// pictures drawn kJointSymbolMagnification wide so that they read at any zoom. `frameTables` are the Frame
// window's symbol tables, set up for scene.frameState.
void DrawSupportSymbols(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols,
                        const TSymbolTables& frameTables);
void DrawSpringSymbols(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols,
                       const TSymbolTables& frameTables);

}  // namespace bw
