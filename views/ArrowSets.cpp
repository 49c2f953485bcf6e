/*
 * Draws small labelled axis symbols at joints, members and spring members, and at the sections of
 * members. Each family sets its pen and colour for as long as its scope object lives, turns a size
 * in points into a model length once, and then walks its objects, skipping those not shown. Joint
 * and member axes refill one shared arrow set per object and pass it to DrawJointArrowSymbol, so
 * the labels are fetched once for the whole family. Section axes go straight from local offsets to
 * screen points instead, because they follow the member's flip flags.
 */
#include "views/ArrowSets.h"

#include <algorithm>

#include "controls/BusyState.h"
#include "core/geometry/MemberTransform.h"
#include "core/strings/StringLists.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewDrawing.h"
#include "mechanics/geometry/JointAxes.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "views/ArrowHelpers.h"
#include "views/DrawHelpers.h"
#include "views/ModelScene.h"
#include "views/SceneVisibility.h"

namespace bw {

namespace {

// Axis lengths in points: the base length L, each arrow 2 L.
constexpr int kAxisPoints = 6;
constexpr int kSectionAxisPoints = 7;

constexpr double kMiddle = 0.5;
// With both member and section axes on, each keeps its own third of the member.
constexpr double kMemberAxesBeside = 0.333;
constexpr double kSectionAxesBeside = 0.667;

void SetLocalAxisLabels(TArrowSet& set) {
    set.SetLabels(GetStrMenuText(texts::OverlayTexts::LocalX), GetStrMenuText(texts::OverlayTexts::LocalY),
                  GetStrMenuText(texts::OverlayTexts::LocalZ));
}

// The model length of `points` on the device in the state's current projection.
double PointsToModelLength(const TDrawTarget& dc, const TViewState& state, int points) {
    return state.ScreenToModelLength(PointsToPixelsX(&dc, points));
}

// The vector comes in by value and is turned in place, so the caller's copy stays in local axes.
TPoint3D LocalToGlobal(const TMemberEnds& ends, double roll, TPoint3D v) {
    MemberToGlobalVector(ends.end1, ends.end2, roll, v.x, v.y, v.z);
    return v;
}

double MemberRoll(const TFrameModel& model, int m) { return model.Members.At(m).RollAngle; }

// The pen and text colour of a family; the state and colours come back when it ends.
class TAxisFamilyScope {
public:
    // The snapshot is taken in the initialiser, before the pen and text colour change; taken later
    // it would bring back the family's own pen.
    TAxisFamilyScope(TDrawTarget& dc, int penWidth, const TColour& colour) : saved_(dc) {
        dc.SetPen(kPenSolid, ScaleForDevice(penWidth, &dc), kPenStyleKind);
        dc.SetTextColour(colour);
    }

private:
    TDrawSnapshotScope saved_;
};

// A family of local axes: its pen and colour, the arrows' length, and one set labelled
// x', y', z' for every object.
struct TLocalAxesFamily {
    // The length holds only for the projection at this moment, so a family is built anew for each
    // drawing pass and not kept. With 6 points as the base, each arrow is 12 points long.
    TLocalAxesFamily(TDrawTarget& dc, const TViewState& state, int penWidth, const TColour& colour)
        : scope(dc, penWidth, colour), length(2.0 * PointsToModelLength(dc, state, kAxisPoints)) {
        SetLocalAxisLabels(set);
    }

    TAxisFamilyScope scope;
    double length;
    TArrowSet set;
};

// The text beside the far end, then the line from there back to the origin.
void DrawAxisFromLabel(TDrawTarget& dc, const TIntPoint& origin, const TIntPoint& end, const std::string& text) {
    // The line sets its own start with MoveTo after the text, so it does not depend on where
    // drawing the label left the current position.
    DrawLabelAtLineEnd(dc, origin, end, text);
    dc.MoveTo(end.x, end.y);
    dc.LineTo(origin.x, origin.y);
}

}  // namespace

void TArrowSet::SetLabels(const std::string& text1, const std::string& text2, const std::string& text3) {
    entries[0].text = text1;
    entries[1].text = text2;
    entries[2].text = text3;
}

// Entry(0) and Entry(4) both give the first entry, so writing through a wrong index changes arrow
// 1.
TArrowSetEntry& TArrowSet::Entry(int i) { return entries[i >= 1 && i <= 3 ? i - 1 : 0]; }

const TArrowSetEntry& TArrowSet::Entry(int i) const { return entries[i >= 1 && i <= 3 ? i - 1 : 0]; }

// The range is checked here and not left to Entry, which would answer a wrong index with the first
// label.
std::string TArrowSet::GetLabel(int i) const { return i >= 1 && i <= 3 ? entries[i - 1].text : std::string(); }

void DrawJointArrowSymbol(TDrawTarget& dc, const TViewState& state, const TArrowSet& set) {
    const TIntPoint b = state.ProjectToScreen(set.base);
    // The clamp keeps the loop inside the three entries: a count of 5 draws three arrows, a
    // negative one none.
    const int count = std::clamp<int>(set.count, 0, 3);
    for (int i = 0; i < count; ++i) {
        const TArrowSetEntry& entry = set.entries[i];
        if (entry.enabled == 0) continue;
        const TIntPoint t = state.ProjectToScreen(AddVectors(set.base, entry.vector));
        // The comparison is made in whole pixels after projection, so it catches an axis that
        // points straight at the viewer as well as one too short to see. Such an arrow has no
        // direction on the screen for placing its text.
        if (t == b) continue;
        if (set.arrowHeads != 0) {
            // The head comes from the small arrow style, not from the set's own head sizes.
            DrawScreenArrow(dc, b.x, b.y, t.x, t.y);
        } else {
            dc.MoveTo(t.x, t.y);
            dc.LineTo(b.x, b.y);
        }
        if (set.labels == 0 || entry.text.empty()) continue;
        const TIntPoint p =
            entry.useTextOffset != 0 ? state.ProjectToScreen(AddVectors(set.base, entry.textOffset)) : t;
        DrawLabelAtLineEnd(dc, b, p, entry.text);
    }
}

// Each pass turns one axis vector, for example (0, length, 0) for entry 2. Only the vectors are
// replaced; base, texts and switches stay, which lets one set serve joint after joint.
void JointAxisVectors(double length, const TPoint3D& orientation, TArrowSet& set) {
    for (int i = 0; i < 3; ++i) {
        double v[3] = {0.0, 0.0, 0.0};
        v[i] = length;
        VectorTransform3(orientation, v);
        set.entries[i].vector = {v[0], v[1], v[2]};
    }
}

TMemberEnds MemberEndPositions(const TFrameModel& model, int m) {
    return {MemberEndPosition(model, m, 1), MemberEndPosition(model, m, 2)};
}

TMemberEnds SpringMemberEndPositions(const TFrameModel& model, int i) {
    return {SpringMemberEndPosition(model, i, 1), SpringMemberEndPosition(model, i, 2)};
}

// The fraction is not limited to 0..1: between x = 2 and x = 10, 0.5 gives 6 and 1.5 gives 14,
// beyond the second end.
TPoint3D PointAlong(const TMemberEnds& ends, double t) {
    return AddVectors(ends.end1, ScaledVector(SubtractVectors(ends.end2, ends.end1), t));
}

TIntPoint MemberLocalToScreen(const TFrameModel& model, const TViewState& state, int m, const TPoint3D& point,
                              double x, double y, double z) {
    // The signs change while the offset is still in local axes. After the turn into global
    // directions, y and z would no longer be the member's own axes. With FlipXX set, a local y of
    // 12 becomes -12.
    const uint16_t flags = model.Members.At(m).MemberFlags;
    if ((flags & MemberFlag::FlipXX) != 0) y = -y;
    if ((flags & MemberFlag::FlipYY) != 0) z = -z;
    const TPoint3D offset = LocalToGlobal(MemberEndPositions(model, m), MemberRoll(model, m), {x, y, z});
    return state.ProjectToScreen(AddVectors(point, offset));
}

// For a zero offset the flips make no difference, so this tests the very point that
// MemberLocalToScreen gives; DrawSectionAxes calls it that way.
bool MemberLocalPointVisible(const TFrameModel& model, const TViewState& state, const TDrawTarget& dc, int m,
                             const TPoint3D& point, double x, double y, double z) {
    const TPoint3D offset = LocalToGlobal(MemberEndPositions(model, m), MemberRoll(model, m), {x, y, z});
    return ProjectPointVisible(state, dc, AddVectors(point, offset));
}

// The set is scratch space for the caller: base, count and the three vectors are overwritten, or
// left from the previous object when the point is not visible. The flip flags play no part, as
// only ends and roll come in.
void DrawMemberAxesAt(TDrawTarget& dc, const TViewState& state, const TMemberEnds& ends, double roll,
                      double length, double t, TArrowSet& set) {
    const TPoint3D p = PointAlong(ends, t);
    if (!ProjectPointVisible(state, dc, p)) return;
    set.base = p;
    set.count = 3;
    set.entries[0].vector = LocalToGlobal(ends, roll, {length, 0.0, 0.0});
    set.entries[1].vector = LocalToGlobal(ends, roll, {0.0, length, 0.0});
    set.entries[2].vector = LocalToGlobal(ends, roll, {0.0, 0.0, length});
    DrawJointArrowSymbol(dc, state, set);
}

void DrawJointAxes(TDrawTarget& dc, const TModelScene& scene) {
    const TFrameModel& model = scene.Model();
    const TViewState& state = scene.Window().state;
    TLocalAxesFamily family(dc, state, 1, scene.colours.GetNamedColour(NamedColour::JointAxes));
    for (int j = 1; j <= model.Joints.Count(); ++j) {
        // Progress is pumped before any test, so skipped joints count as well.
        PumpProgressAt(j);
        const TJoint& joint = model.Joints.At(j);
        if ((joint.JointFlags & JointFlag::HasOrientation) == 0 || !IsJointShown(dc, scene, j)) continue;
        if (!ProjectPointVisible(state, dc, joint.Position)) continue;
        family.set.base = joint.Position;
        JointAxisVectors(family.length, joint.Orientation, family.set);
        DrawJointArrowSymbol(dc, state, family.set);
    }
}

void DrawMemberAxes(TDrawTarget& dc, const TModelScene& scene) {
    const TFrameModel& model = scene.Model();
    const TViewState& state = scene.Window().state;
    TLocalAxesFamily family(dc, state, 2, scene.colours.GetNamedColour(NamedColour::MemberAxes));
    // The member axes move to a third of the length only while section axes are also on, leaving
    // the other third free.
    const double t = scene.flags.sectionAxes != 0 ? kMemberAxesBeside : kMiddle;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        PumpProgressAt(m);
        if (!IsMemberShown(dc, scene, m)) continue;
        DrawMemberAxesAt(dc, state, MemberEndPositions(model, m), MemberRoll(model, m), family.length, t, family.set);
    }
    // Spring members stay at the middle even with section axes on, since DrawSectionAxes goes
    // through ordinary members only.
    for (int i = 1; i <= model.SpringMembers.Count(); ++i) {
        PumpProgressAt(i);
        if (!IsSpringMemberShown(dc, scene, i)) continue;
        DrawMemberAxesAt(dc, state, SpringMemberEndPositions(model, i), model.SpringMembers.At(i).RollAngle,
                         family.length, kMiddle, family.set);
    }
}

void DrawSectionAxes(TDrawTarget& dc, const TModelScene& scene) {
    const TFrameModel& model = scene.Model();
    const TViewState& state = scene.Window().state;
    const TAxisFamilyScope family(dc, 2, scene.colours.GetNamedColour(NamedColour::SectionAxes));
    const double length = 2.0 * PointsToModelLength(dc, state, kSectionAxisPoints);
    const double t = scene.flags.memberAxes != 0 ? kSectionAxesBeside : kMiddle;
    const std::string yText = GetStrMenuText(texts::OverlayTexts::SectionY),
                      xText = GetStrMenuText(texts::OverlayTexts::SectionX);
    for (int m = 1; m <= model.Members.Count(); ++m) {
        PumpProgressAt(m);
        if (!IsMemberShown(dc, scene, m)) continue;
        const TPoint3D p = PointAlong(MemberEndPositions(model, m), t);
        // Only the origin is tested; the far ends of the two lines may still lie outside the view.
        if (!MemberLocalPointVisible(model, state, dc, m, p, 0.0, 0.0, 0.0)) continue;
        const TIntPoint o = MemberLocalToScreen(model, state, m, p, 0.0, 0.0, 0.0);
        // The section's y axis runs along the member's y', its x axis along -z'.
        const TIntPoint y = MemberLocalToScreen(model, state, m, p, 0.0, length, 0.0);
        DrawAxisFromLabel(dc, o, y, yText);
        // The minus sign puts the section's x axis along -z'. On a member with FlipYY set,
        // MemberLocalToScreen negates it again and the line runs along +z'.
        const TIntPoint x = MemberLocalToScreen(model, state, m, p, 0.0, 0.0, -length);
        DrawAxisFromLabel(dc, o, x, xText);
    }
}

}  // namespace bw
