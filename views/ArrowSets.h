#pragma once
// Bundles of up to three arrows from one model point, each with a text at its far end,
// and the axis symbols built on them: joint axes, member and spring member axes, and
// the section axes. Sizes are points on the device, turned into model lengths at every
// redraw so that the symbols keep their screen size at every zoom.
#include <array>
#include <cstdint>
#include <string>

#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"
#include "graphics/DrawTarget.h"
#include "graphics/ViewState.h"

namespace bw {

class TFrameModel;
struct TModelScene;

struct TArrowSetEntry {
    TPoint3D vector;      // the arrow, from the set's base
    TPoint3D textOffset;  // where the text goes with useTextOffset, from the base
    std::string text;
    int enabled = 1;
    int useTextOffset = 0;  // 0: the text goes to the arrow's tip
};

struct TArrowSet {
    int labels = 1;
    int arrowHeads = 0;
    int16_t headLength = 5;  // points
    int16_t headWidth = 2;   // points
    int16_t count = 3;       // arrows drawn, at most 3
    TPoint3D base;
    std::array<TArrowSetEntry, 3> entries;

    void SetLabels(const std::string& text1, const std::string& text2, const std::string& text3);
    // Entry i counted from 1; an i outside 1..3 answers entry 1.
    TArrowSetEntry& Entry(int i);
    const TArrowSetEntry& Entry(int i) const;
    // Empty for an i outside 1..3.
    std::string GetLabel(int i) const;
};

// The set through the state's current projection: lines from the tips to the base, or
// arrows in the standard style, and each text beside its point on the side the
// direction from the base points to. An arrow whose tip falls on the base is left out
// with its text.
void DrawJointArrowSymbol(TDrawTarget& dc, const TViewState& state, const TArrowSet& set);

// Entries 1 to 3 become (length, 0, 0), (0, length, 0) and (0, 0, length) turned by a
// joint's orientation angles.
void JointAxisVectors(double length, const TPoint3D& orientation, TArrowSet& set);

struct TMemberEnds {
    TPoint3D end1;
    TPoint3D end2;
};

// The member's end positions, each with its rigid offset (turned into global directions
// when given in member axes).
TMemberEnds MemberEndPositions(const TFrameModel& model, int m);
TMemberEnds SpringMemberEndPositions(const TFrameModel& model, int i);
// end1 + (end2 - end1) t.
TPoint3D PointAlong(const TMemberEnds& ends, double t);

// The screen point of point + (x, y, z), the offset in member m's local axes; y is
// negated when the member's attribute 13 is set and z when attribute 14 is.
TIntPoint MemberLocalToScreen(const TFrameModel& model, const TViewState& state, int m, const TPoint3D& point,
                              double x, double y, double z);
// The same point, without the negations, projects into the device's screen range.
bool MemberLocalPointVisible(const TFrameModel& model, const TViewState& state, const TDrawTarget& dc, int m,
                             const TPoint3D& point, double x, double y, double z);

// One member axes symbol at fraction t between the ends: the set's three arrows of
// `length` along the local axes of the ends and the roll, from that point. Nothing
// when the point does not project into the screen range. The set's texts are kept.
void DrawMemberAxesAt(TDrawTarget& dc, const TViewState& state, const TMemberEnds& ends, double roll,
                      double length, double t, TArrowSet& set);

// The families, each in its own colour, the drawing state kept.
void DrawJointAxes(TDrawTarget& dc, const TModelScene& scene);
void DrawMemberAxes(TDrawTarget& dc, const TModelScene& scene);
void DrawSectionAxes(TDrawTarget& dc, const TModelScene& scene);

}  // namespace bw
