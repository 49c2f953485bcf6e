#pragma once
// The bare structure of a model window (members, spring members, joint markers) and the
// screen geometry the other drawing and picking of the model windows uses: the drawn
// points of member ends with their rigid offsets and the on-screen tests. The Frame,
// Load and Plot windows draw through the same pass; the Plot window draws all of it in
// the "Clipping" colour so that result diagrams stand out over it.
#include <optional>

#include "core/files/Colour.h"
#include "core/geometry/PlaneGeometry.h"
#include "graphics/DrawTarget.h"
#include "graphics/ViewState.h"
#include "views/RenderSettings.h"
#include "views/ViewPoints.h"

namespace bw {

class TFrameModel;
class TSectionLibrary;

// The display switches the pass reads.
struct TStructureSwitches {
    bool joints = true;
    bool shrinkMembers = false;
    bool memberOffsets = true;
    bool sectionColours = true;
    bool groupColours = false;
    bool designMembers = true;
};

// The named colours the pass draws in, with the colour settings' defaults.
struct TStructureColours {
    TColour background{0xFFFF, 0xFFFF, 0xFFFF, 0};
    TColour clipping{0xBFFF, 0xBFFF, 0xBFFF, 0};
    TColour memberOffsets{0x0000, 0xFFFF, 0x0000, 0};
    TColour designMembers{0x0000, 0x0000, 0xFFFF, 0};
    TColour springMembers{0x0000, 0x0000, 0xFFFF, 0};
};

// The design members' side of the Frame window's drawing.
class TDesignMemberBands {
public:
    virtual ~TDesignMemberBands() = default;
    // A band around the segment of a member that belongs to a design member.
    virtual void DrawBand(TDrawTarget& dc, const TIntPoint& a, const TIntPoint& b, int windowKind,
                          const TColour& colour) = 0;
};

// A model window as its structure is drawn: its kind (1 Frame, 3 Load, 5 Plot), its
// view state and its cache of projected joints.
struct TStructureWindow {
    int kind;
    const TViewState& state;
    const TViewPoints& points;

    // The state's projection type for the three model windows, the front view otherwise.
    int ProjectionType() const;
    // 0 stands for the window's own type.
    int ResolveType(int type) const { return type == 0 ? ProjectionType() : type; }
};

struct TStructureScene {
    TStructureScene(const TFrameModel& m, const TSectionLibrary& s, const TStructureWindow& w, const TClipping& c)
        : model(m), sections(s), window(w), clipping(c) {}

    const TFrameModel& model;
    const TSectionLibrary& sections;
    TStructureWindow window;
    // The model's masking lives with its lists; this is the Frame window's clipping.
    TClipping clipping;
    TStructureSwitches switches;
    TStructureColours colours;
    // Design-member bands are left out without it.
    TDesignMemberBands* designBands = nullptr;
};

struct TScreenSegment {
    TIntPoint a;  // end 1
    TIntPoint b;  // end 2
};

// Colours of the pass: a solid pen in the "Clipping" colour, or in the system text colour.
void UseClippingColour(TDrawTarget& dc, const TStructureColours& colours);
void UseDefaultColour(TDrawTarget& dc);
// The member's group colour (groupColours) or section colour (sectionColours), the
// system text colour when its group or section does not exist; none with both off.
std::optional<TColour> MemberDisplayColour(const TStructureScene& scene, int m);
void SetMemberColour(TDrawTarget& dc, const TStructureScene& scene, int m);
// The "Background" colour, except while printing or recording a picture.
void SetBackgroundColour(TDrawTarget& dc, const TStructureColours& colours);

// A filled square of side 2b + 1 around the point, b = 1 scaled for the device (the
// reach, which a pass over many joints asks for once).
int JointMarkerReach(const TDrawTarget& dc);
void DrawJointMarker(TDrawTarget& dc, int x, int y);
void DrawJointMarker(TDrawTarget& dc, int x, int y, int reach);

// Member end e (1 or 2) of member m: the projected end joint (cached), and the drawn
// point, which an end with a rigid offset projects on the fly. Type 0: the window's.
TIntPoint MemberScreenPoint(const TStructureScene& scene, int m, int end, int type);
TIntPoint MemberEndScreenPoint(const TStructureScene& scene, int m, int end, int type);
TScreenSegment MemberScreenSegment(const TStructureScene& scene, int m, int type);
TIntPoint SpringMemberScreenPoint(const TStructureScene& scene, int i, int end, int type);
TIntPoint SpringMemberEndScreenPoint(const TStructureScene& scene, int i, int end, int type);
TScreenSegment SpringMemberScreenSegment(const TStructureScene& scene, int i, int type);

// On-screen tests; true at once in picture mode (exports draw as pictures). With
// `useDrawRect` they test against the drawing rectangle, else against what the
// context's clip shows. A member's or spring member's rectangle spans its end joints
// and its drawn ends, 2 pixels wider on every side.
bool PointOnScreen(const TDrawTarget& dc, const TIntPoint& p, bool useDrawRect);
bool RectOnScreen(const TDrawTarget& dc, const TIntRect& rect, bool useDrawRect);
bool MemberOnScreen(const TDrawTarget& dc, const TStructureScene& scene, int m, bool useDrawRect);
bool SpringMemberOnScreen(const TDrawTarget& dc, const TStructureScene& scene, int i, bool useDrawRect);
bool JointOnScreen(const TDrawTarget& dc, const TStructureScene& scene, int j, bool useDrawRect);

// One member's line: shrunk by a tenth at each end in the Frame window when asked,
// clipped, and with `overlay` in the Frame window over its design-member band.
void DrawMemberLine(TDrawTarget& dc, const TStructureScene& scene, int m, int type, bool overlay);
// The offset segments from the end joints to the drawn ends, in "Member Offsets".
void DrawMemberOffsets(TDrawTarget& dc, const TStructureScene& scene, int m, int type);
// Dash-dot-dot, in "Spring Members" with `ownColour` outside the Plot window, else in
// "Clipping".
void DrawSpringMember(TDrawTarget& dc, const TStructureScene& scene, int i, int type, bool ownColour);

// The whole pass: what is dimmed first in "Clipping", then what is visible over it. A
// model without members draws nothing. The context's state and colours are kept.
void DrawFrameStructure(TDrawTarget& dc, const TStructureScene& scene);

}  // namespace bw
