#pragma once
// What the allowable-stress checks read of one design entry in one analysed load case:
// the action extremes along it, its end actions, its geometry and how its ends are held,
// and the load case's allowable stress factor. The program answers from the model and its
// results (AsdModelCase.h); a test from its own numbers.
#include "core/geometry/Vector3D.h"
#include "mechanics/design/EntryValues.h"

namespace bw {

class TAsdCaseData {
public:
    virtual ~TAsdCaseData() = default;

    // The extremes of a result kind along the entry (21 stations per member).
    virtual TResultExtremes Extremes(int resultKind) = 0;
    // End action k (1..12): 1-6 at the entry's first end, 7-12 at its last.
    virtual double EndAction(int k) const = 0;
    // The sum of the stored lengths of the entry's members.
    virtual double MemberLength() const = 0;
    // The position of end 1 or 2, moved by a rigid end offset, and the translation of its
    // joint in the load case, global axes.
    virtual TPoint3D EndPosition(int end) const = 0;
    virtual TPoint3D EndTranslation(int end) const = 0;
    // The lowest joint of the model: heights for the sway limit are measured from it.
    virtual double BaseLevel() const = 0;
    // The load case puts a point or distributed force across the entry's members in the
    // plane of bending of the major (true) or minor axis.
    virtual bool HasTransverseLoad(bool major) const = 0;
    // Both ends of the entry released (pins of the joints included) in the rotation of
    // degree of freedom 5 or 6.
    virtual bool BothEndsReleased(int dof) const = 0;
    // 1 a sway frame, any other value a braced frame.
    virtual int FrameType() const = 0;
    // The load case's allowable stress factor; 1 for a result that is no static case.
    virtual double StressFactor() const = 0;
};

}  // namespace bw
