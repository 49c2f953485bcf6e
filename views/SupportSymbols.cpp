/*
 * Picks a numbered symbol for what a joint support, spring or prescribed displacement does, and
 * draws it at the joint. Flags are packed into a six-bit code, a switch on the code picks a symbol
 * family, and the Frame window's direction tables add the index that turns it on screen. A number
 * of 0 travels back to the drawing loops as nothing to draw. The inverse functions take a picked
 * symbol and the view to flags, a direction or a sign, so a change to a forward table usually
 * needs its counterpart changed too. Both drawing passes filter joints before they read their
 * records.
 */
#include "views/SupportSymbols.h"

#include <bit>
#include <cmath>

#include "controls/BusyState.h"
#include "graphics/DrawScopes.h"
#include "graphics/SymbolDrawing.h"
#include "graphics/SymbolList.h"
#include "model/records/FrameModel.h"
#include "views/ColourSettings.h"
#include "views/ModelScene.h"
#include "views/SceneVisibility.h"
#include "views/ViewStateProjection.h"

namespace bw {

namespace {

// Restraint codes.
constexpr int kX = 32, kY = 16, kZ = 8, kRx = 4, kRy = 2, kRz = 1;
// 4 + 2 + 1 = 7; the translations below make 32 + 16 + 8 = 56, and both together 63.
constexpr int kRotations = kRx | kRy | kRz;
constexpr int kTranslations = kX | kY | kZ;
constexpr int kAll = kTranslations | kRotations;

// Directed families.
constexpr int kRollerBase = 42;
// Neighbouring families start at least 17 apart: the base number itself plus indices 1 to 16. The
// rollers reach 42 + 16 = 58, so 59 is the first number free for this base.
constexpr int kGuidedRollerBase = 59;
constexpr int kSpringXBase = 93;
constexpr int kSpringBase = 110;
constexpr int kDisplacementXBase = 127;
constexpr int kDisplacementBase = 178;
constexpr int kPinnedBase = 314;
constexpr int kFixedBase = 331;
constexpr int kRotationRestraintBase = 348;

// Plain symbols.
constexpr int kRotationSpring = 271;
constexpr int kSpringAlongX = 269;
constexpr int kSpringAlongY = 270;
constexpr int kRotationClockwise = 248;  // + 1: the other sense

// A displacement counts from this size on.
constexpr double kPrescribedValue = 1e-6;

constexpr TColour kFreeSupportGrey{0x7FFF, 0x7FFF, 0x7FFF, 0};

bool InTypes(int type, int a, int b) { return type == a || type == b; }
// The plane views whose screen shows model x, and those that show model y.
bool ShowsX(int type) { return InTypes(type, kFrontView, kTopView) || InTypes(type, kRearView, kBottomView); }
bool ShowsY(int type) { return InTypes(type, kFrontView, kRightView) || InTypes(type, kLeftView, kRearView); }

TSymbolChoice Plain(int symbol) { return {symbol, 0}; }

// The index comes from the Frame window's tables, whichever window is drawn. Base and index stay
// apart until Number() adds them, for example 314 + 5 = 319.
TSymbolChoice Directed(const TSymbolViews& views, int base, int axis, const TPoint3D& orientation, bool isGlobal) {
    return {base, views.DirectionIndex(axis, orientation, isGlobal)};
}

// The families that stand up along +y in most views lie along +z in the top and rear views.
int UprightAxis(int type) { return InTypes(type, kTopView, kRearView) ? 3 : 2; }

// One translation (dof 1..3) with or without its two rotations: its family where the
// view shows that axis, else the generic symbol.
TSymbolChoice AxisRestraint(const TSymbolViews& views, int base, int dof, int axis, const TPoint3D& orientation,
                            bool isGlobal) {
    // The test gets a zero orientation, so dof alone decides whether the family applies; the
    // joint's own orientation enters only through the index below. dof is unsigned, while axis
    // carries the sign the picture is to point in.
    if (!IsDirectionDrawable(dof, views.FrameType(), {})) return Plain(kGenericSupportSymbol);
    return Directed(views, base, axis, orientation, isGlobal);
}

// The rotation picture about the axis that points at the viewer: 248 + p in `forward`,
// 249 - p in `backward`, and in 3D by the nearest plane view.
int RotationDisplacement(const TSymbolViews& views, bool positive, int forward, int backward, bool forwardIn3D) {
    // A positive rotation gives 249 when ahead and 248 when not; a negative one gives the reverse.
    // A plane view that is neither `forward` nor `backward` returns 0, which ends up as no symbol.
    const int p = positive ? 1 : 0;
    const int type = views.CurrentType();
    bool ahead = false;
    if (type == forward)
        ahead = true;
    else if (type == backward)
        ahead = false;
    else if (type == k3DView)
        ahead = forwardIn3D;
    else
        return 0;
    return ahead ? kRotationClockwise + p : kRotationClockwise + 1 - p;
}

// The reverse of PackRestraintCode: kX >> k walks from x down to Rz. All six flags are written, so
// code 0 clears whatever the caller had.
void SetFlags(TSixFlags& flags, int code) {
    for (int k = 0; k < 6; ++k) flags[k] = (code & (kX >> k)) ? 1 : 0;
}

// Flips the sign when the type is `flipType`.
void FlipIn(bool& positive, int type, int flipType) {
    if (type == flipType) positive = !positive;
}

// The zero vector returned for a joint without local axes is what SupportSymbolId recognises as
// global.
TPoint3D SupportOrientation(const TJoint& joint) { return joint.HasLocalAxes() ? joint.Orientation : TPoint3D{}; }

// The joint a support or spring names, when it is in the model and drawn.
bool JointTakes(const TDrawTarget& dc, const TModelScene& scene, int j) {
    // Joint numbers start at 1. The range test must stay ahead of IsJointShown, and the drawing
    // loops rely on it before they call Joints.At(j).
    return j >= 1 && j <= scene.Model().Joints.Count() && IsJointShown(dc, scene, j);
}

// On its own cleared ground: the joint's marker and the axes at the origin lie under it.
void DrawAtJoint(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols, int j, int symbol) {
    const TScreenPoint p = scene.Window().points.JointPositionInView(j, 0);
    if (const TSymbol* s = symbols.GetSymbol(symbol)) DrawSymbolOnGround(dc, *s, p.x, p.y, kJointSymbolMagnification);
}

}  // namespace

// Any nonzero flag counts as set. Flags for y, Rx and Rz give 16 + 4 + 1 = 21, which is the guided
// roller along y.
int PackRestraintCode(const TSixFlags& flags) {
    int code = 0;
    for (int k = 0; k < 6; ++k)
        if (flags[k] != 0) code |= kX >> k;
    return code;
}

// Only exact combinations have a picture of their own. Restraining x and y alone gives 48, matches
// no case and falls to the generic symbol.
TSymbolChoice RestraintCodeSymbol(const TSymbolViews& views, int code, const TPoint3D& orientation, bool isGlobal) {
    const int type = views.FrameType();
    switch (code) {
        case 0: return Plain(kFreeSupportSymbol);
        // The symbol table holds the rotation restraint in all 16 turns, so a joint
        // restrained in its rotations alone shows like the pinned and fixed ones.
        case kRotations: return Directed(views, kRotationRestraintBase, UprightAxis(type), orientation, isGlobal);
        case kZ: return AxisRestraint(views, kRollerBase, 3, -3, orientation, isGlobal);
        case kZ | kRx | kRy: return AxisRestraint(views, kGuidedRollerBase, 3, -3, orientation, isGlobal);
        case kY:
            // A joint's own axes can turn y into the plane of the top and bottom views.
            if (!isGlobal && InTypes(type, kTopView, kBottomView))
                return Directed(views, kRollerBase, 2, orientation, isGlobal);
            // For a joint in global axes, or in the other views, AxisRestraint decides between the
            // roller and the generic symbol.
            return AxisRestraint(views, kRollerBase, 2, 2, orientation, isGlobal);
        case kY | kRx | kRz: return AxisRestraint(views, kGuidedRollerBase, 2, 2, orientation, isGlobal);
        case kX: return AxisRestraint(views, kRollerBase, 1, -1, orientation, isGlobal);
        case kX | kRy | kRz: return AxisRestraint(views, kGuidedRollerBase, 1, -1, orientation, isGlobal);
        case kTranslations: return Directed(views, kPinnedBase, UprightAxis(type), orientation, isGlobal);
        case kAll: return Directed(views, kFixedBase, UprightAxis(type), orientation, isGlobal);
        default: return Plain(kGenericSupportSymbol);
    }
}

TSymbolChoice RestraintSymbolId(const TSymbolViews& views, const TSixFlags& flags, const TPoint3D& orientation,
                                bool isGlobal) {
    return RestraintCodeSymbol(views, PackRestraintCode(flags), orientation, isGlobal);
}

TSymbolChoice DisplacementSymbolId(const TSymbolViews& views, const TSixFlags& flags, bool positive,
                                   const TPoint3D& orientation, bool isGlobal) {
    const int code = PackRestraintCode(flags);
    // An empty choice has number 0, so a set with more than one flag draws no displacement symbol.
    if (std::popcount(static_cast<unsigned>(code)) > 1) return {};
    // The sign goes into the axis, so a negative displacement asks the tables for the opposite
    // direction within the same family.
    const int sign = positive ? 1 : -1;
    const int kind = views.CurrentKind();
    switch (code) {
        case 0: return Plain(kFreeSupportSymbol);
        case kX: return Directed(views, kDisplacementXBase, sign, orientation, isGlobal);
        case kY: return Directed(views, kDisplacementBase, 2 * sign, orientation, isGlobal);
        case kZ: return Directed(views, kDisplacementBase, 3 * sign, orientation, isGlobal);
        // This axis counts as ahead in 3D for every nearest view but the left one, whereas the two
        // cases below demand an exact match with their forward view.
        case kRx: return Plain(RotationDisplacement(views, positive, kRightView, kLeftView, kind != kLeftView));
        case kRy: return Plain(RotationDisplacement(views, positive, kTopView, kBottomView, kind == kTopView));
        case kRz: return Plain(RotationDisplacement(views, positive, kFrontView, kRearView, kind == kFrontView));
        default: return {};
    }
}

TSymbolChoice SpringDirectionSymbol(const TSymbolViews& views, int direction, const TPoint3D& orientation,
                                    bool isGlobal) {
    switch (direction) {
        case 0: return Plain(kFreeSupportSymbol);
        case 1: return Directed(views, kSpringXBase, -1, orientation, isGlobal);
        case 2: return Directed(views, kSpringBase, 2, orientation, isGlobal);
        case 3: return Directed(views, kSpringBase, -3, orientation, isGlobal);
        // The three rotations share one picture without an index, so SymbolToSpringDirection has
        // to recover the axis from the view.
        case 4:
        case 5:
        case 6: return Plain(kRotationSpring);
        default: return {};
    }
}

// A prescribed displacement takes precedence over the restraint picture, and the first one that
// counts settles the result. With z alone restrained and Displacements[2] = -0.002, the loop stops
// at i = 3, and code 8 with a negative sign looks up axis -3 in family 178.
int SupportSymbolId(const TSymbolViews& views, const TJointSupport& support, const TPoint3D& orientation) {
    const bool isGlobal = IsZeroVector(orientation);
    for (int i = 1; i <= 6; ++i) {
        const double value = support.Displacements[i - 1];
        // A value in an unrestrained direction is ignored, and so is one of exactly 1e-6 or
        // smaller in size. Restrains counts from 1, the array from 0.
        if (!support.Restrains(i) || std::fabs(value) <= kPrescribedValue) continue;
        // Returning here means that neither a later displacement nor the plain restraint symbol
        // stands in for one the view cannot show.
        if (!IsDirectionDrawable(i, views.FrameType(), orientation)) return 0;
        return DisplacementSymbolId(views, support.Directions, value > 0.0, orientation, isGlobal).Number();
    }
    return RestraintSymbolId(views, support.Directions, orientation, isGlobal).Number();
}

// A negative Direction means the joint's own axes: the view test is skipped and the orientation
// turns the picture. A positive one must pass the test and is then drawn with a zero orientation
// as global.
int SpringSymbolId(const TSymbolViews& views, const TJointSpring& spring, const TPoint3D& orientation) {
    const int d = spring.Direction;
    const int direction = spring.AbsDirection();
    const bool local = d < 0;
    if (!local && !IsDirectionDrawable(direction, views.FrameType(), orientation)) return 0;
    return SpringDirectionSymbol(views, direction, local ? orientation : TPoint3D{}, !local).Number();
}

// The result depends on the Frame window's view: symbol 232 means y in the front view but z in the
// top view. Outside the plane views, symbols 232 to 235 clear all flags, as does any symbol not
// listed.
void SymbolToRestraintFlags(const TSymbolViews& views, int symbol, TSixFlags& flags) {
    const int type = views.FrameType();
    const bool planeView = type >= kFrontView && type <= kBottomView;
    const bool showsY = ShowsY(type), showsX = ShowsX(type);
    int code = 0;
    switch (symbol) {
        case 232: code = !planeView ? 0 : showsY ? kY : kZ; break;
        case 234: code = !planeView ? 0 : showsY ? kY | kRx | kRz : kZ | kRx | kRy; break;
        case 233: code = !planeView ? 0 : showsX ? kX : kZ; break;
        case 235: code = !planeView ? 0 : showsX ? kX | kRy | kRz : kZ | kRx | kRy; break;
        // Rz alone has no case in RestraintCodeSymbol, so this code is drawn as the generic symbol
        // again. Other combinations drawn with that symbol do not survive the round trip.
        case kGenericSupportSymbol: code = kRz; break;
        // Here and in the next two cases only the bare base number matches; a turned symbol such
        // as 315 goes to the default.
        case kPinnedBase: code = kTranslations; break;
        case kFixedBase: code = kAll; break;
        case kRotationRestraintBase: code = kRotations; break;
        default: break;
    }
    SetFlags(flags, code);
}

void SymbolToSpringDirection(const TSymbolViews& views, int symbol, int& direction) {
    const int type = views.CurrentType();
    switch (symbol) {
        case kFreeSupportSymbol: direction = 0; break;
        // Every type that ShowsX rejects, the 3D view included, gives z.
        case kSpringAlongX: direction = ShowsX(type) ? 1 : 3; break;
        case kSpringAlongY: direction = ShowsY(type) ? 2 : 3; break;
        case kRotationSpring: {
            // The kind replaces 3D by its nearest plane view, so the axis pointing at the viewer
            // can be told there as well.
            const int kind = views.CurrentKind();
            if (InTypes(kind, kFrontView, kRearView)) direction = 6;
            if (InTypes(kind, kTopView, kBottomView)) direction = 5;
            if (InTypes(kind, kRightView, kLeftView)) direction = 4;
            break;
        }
        default: break;
    }
}

// The sign starts positive, is flipped for views that look along the axis the other way, and
// flipped again for the opposite symbol of the pair. Symbol 245 in the rear view flips twice and
// gives a positive x.
void SymbolToDisplacementFlags(const TSymbolViews& views, int symbol, bool& positive, TSixFlags& flags) {
    positive = true;
    const int type = views.CurrentKind();
    const bool front = InTypes(type, kFrontView, kRearView), top = InTypes(type, kTopView, kBottomView);
    int code = 0;
    switch (symbol) {
        case 244:
        case 245:
            code = front || top ? kX : kZ;
            FlipIn(positive, type, kRearView);
            FlipIn(positive, type, kRightView);
            if (symbol == 245) positive = !positive;
            break;
        case 246:
        case 247:
            code = top ? kZ : kY;
            FlipIn(positive, type, kTopView);
            if (symbol == 246) positive = !positive;
            break;
        case 248:
        case 249:
            // Mirrors RotationDisplacement: in the front view 248 becomes a negative Rz and 249 a
            // positive one, just as they are drawn. The two must change together.
            code = front ? kRz : top ? kRy : kRx;
            FlipIn(positive, type, kFrontView);
            FlipIn(positive, type, kTopView);
            FlipIn(positive, type, kRightView);
            if (symbol == 249) positive = !positive;
            break;
        default: break;
    }
    SetFlags(flags, code);
}

void DrawSymbolBitmap(TDrawTarget& dc, const TSymbolList& symbols, int x, int y, int symbol) {
    if (const TSymbol* s = symbols.GetSymbol(symbol)) DrawSymbol(dc, *s, x, y, true);
}

void DrawSymbolBitmapAt(TDrawTarget& dc, const TSymbolList& symbols, int x, int y, int base, int offset) {
    DrawSymbolBitmap(dc, symbols, x, y, base + offset);
}

void DrawSupportSymbols(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols,
                        const TSymbolTables& frameTables) {
    const TDrawSnapshotScope saved(dc);
    // `views` keeps references to `frame` and the tables, so `frame` must be a named local that
    // outlives it.
    const TViewStateSymbolView frame(scene.frameState);
    const TSymbolViews views(frame, frameTables, scene.Window().state);
    const TColour restraints = scene.colours.GetNamedColour(NamedColour::JointRestraints);
    const TFrameModel& model = scene.Model();
    // Tracks which colour is set, so the text colour changes only where free and restrained
    // supports alternate. It must start out agreeing with the colour set on the next line.
    bool grey = false;
    dc.SetTextColour(restraints);
    for (const TJointSupport& support : model.Supports) {
        // Stopping here leaves the symbols drawn so far; the snapshot scope still ends normally.
        if (!KeepGoing()) break;
        const int j = support.Joint;
        if (!JointTakes(dc, scene, j)) continue;
        if (support.IsFree() != grey) {
            grey = !grey;
            dc.SetTextColour(grey ? kFreeSupportGrey : restraints);
        }
        const int symbol = SupportSymbolId(views, support, SupportOrientation(model.Joints.At(j)));
        if (symbol > 0) DrawAtJoint(dc, scene, symbols, j, symbol);
    }
}

void DrawSpringSymbols(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols,
                       const TSymbolTables& frameTables) {
    const TDrawSnapshotScope saved(dc);
    const TViewStateSymbolView frame(scene.frameState);
    const TSymbolViews views(frame, frameTables, scene.Window().state);
    dc.SetTextColour(scene.colours.GetNamedColour(NamedColour::JointSprings));
    const TFrameModel& model = scene.Model();
    for (const TJointSpring& spring : model.Springs) {
        if (!KeepGoing()) break;
        const int j = spring.Joint;
        if (!JointTakes(dc, scene, j)) continue;
        // The orientation is passed without asking HasLocalAxes, since SpringSymbolId uses it to
        // turn the picture only for a negative direction.
        const int symbol = SpringSymbolId(views, spring, model.Joints.At(j).Orientation);
        if (symbol > 0) DrawAtJoint(dc, scene, symbols, j, symbol);
    }
}

}  // namespace bw
