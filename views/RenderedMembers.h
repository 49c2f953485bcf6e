#pragma once
// Members of a 3D model window drawn as solids of their sections: every visible entry (a
// uniform design member as one solid, otherwise each member) becomes a simplified
// outline of its section placed as a ring of vertices at stations along it, consecutive
// rings joined by quadrilateral faces, all filled into the window's scene renderer and
// drawn by it. The frame and load windows place two rings on the straight member; the
// plot window's solids follow a shape it hands over (its deflected results), member by
// member.
#include <functional>
#include <vector>

#include "core/geometry/Vector3D.h"
#include "graphics/DrawTarget.h"
#include "views/ModelScene.h"
#include "views/RenderSettings.h"
#include "views/SceneRenderer.h"

namespace bw {

class TFrameModel;
class TSectionLibrary;
class TSectionOutline;

// Entries are referred to as a positive design entry position (a design member drawn as
// one solid) or minus a member number (a single member).

// Half sizes of an entry's rendered section in metres, times the section scale: the
// depth runs along the member's local y axis, the width along local z.
struct TRenderHalfSizes {
    double depth = 0.0;
    double width = 0.0;
};
TRenderHalfSizes RenderHalfSizes(const TFrameModel& model, const TSectionLibrary& sections, int ref,
                                 double sectionScale);

// A section outline point: y along local y, z along local z, in metres from the axis.
struct TSectionPoint {
    double y = 0.0;
    double z = 0.0;
};

// A face between two rings along outline edge (i, j) (1-based points); `webPoint`, when
// not 0, is the point (i or j) whose long edge stays hidden where a flange meets a web.
struct TRingEdge {
    int i = 0;
    int j = 0;
    int webPoint = 0;
};

// The outline one ring of an entry's solid follows, and the edges its faces run along.
struct TSectionRing {
    std::vector<TSectionPoint> points;
    std::vector<TRingEdge> edges;
};

// The ring of a shape kind (1..13; any other code is a single plate along the depth)
// for half depth w and half width b.
TSectionRing ShapeRing(int shape, double w, double b);
// The ring of a section's own drawn outline at section scale s: polygons (a thin line
// is open), then ellipses as octagons, then rectangles; a polygon of fewer than two
// points gives no face.
TSectionRing OutlineRing(const TSectionOutline& outline, double s);
// The entry's ring: its section's own outline when the library holds one, else its
// shape kind's at the rendered half sizes.
TSectionRing SectionRing(const TFrameModel& model, const TSectionLibrary& sections, int ref, double sectionScale);

struct TRenderCounts {
    int vertices = 0;
    int faces = 0;
};
// What the entry adds to a scene of `rings` rings (two outside the plot window).
TRenderCounts CountRenderElements(const TFrameModel& model, const TSectionLibrary& sections, int ref, int rings = 2);

// v from member m's local axes into global axes, in place; the axes follow from the
// member's end points with their rigid offsets and its roll angle.
void MemberVectorToGlobal(const TFrameModel& model, int m, TPoint3D& v);

// The point at fraction t of the entry's length from its end 1, rigid offsets included.
TPoint3D EntryPointAt(const TFrameModel& model, int ref, double t);

// The rings of one solid: where each ring's centre lies, how far its outline is turned
// about the member axis (radians), and the overlay values of its vertices (one per ring)
// and of its faces (one per band between two rings); no values are set when they are
// empty.
struct TSolidPath {
    std::vector<TPoint3D> points;
    std::vector<double> twists;
    std::vector<double> ringValues;
    std::vector<double> bandValues;
};

// How a scene is coloured: the renderer's colour mode and its two colours.
struct TSceneColouring {
    int mode = 0;
    TColour colour1;
    TColour colour2;
};

// The shape the plot window's solids follow, one solid per member.
class TSolidShape {
public:
    virtual ~TSolidShape() = default;
    // Rings of every solid.
    virtual int Rings() const = 0;
    // The scene's colouring, with shading on or off; `member` is the colour members
    // take when nothing else colours them.
    virtual TSceneColouring Colouring(bool shading, const TColour& member) const = 0;
    // Member m's solid between the fractions h and 1 - h of its length, with overlay
    // values when `values` is set.
    virtual void Path(int m, double h, bool values, TSolidPath& path) = 0;
};

// What a render pass draws on and with.
struct TRenderPass {
    TDrawTarget& target;
    TViewState& view;
    TSceneRenderer& renderer;
    // The window's own settings: "Render Members" goes off when the scene cannot be built.
    TRenderSettings& settings;
    // An open CAD export that takes the scene; the symbol pass is left to it then.
    TSceneExport* exportTo = nullptr;
    // The window's symbol pass, drawn before the solids.
    std::function<void()> drawSymbols;
    // What the plot window's solids follow; without it the plot window builds no scene.
    TSolidShape* shape = nullptr;
};

enum class TRenderOutcome {
    Drawn,
    // Out of memory: the renderer is reset and "Render Members" switched off.
    Failed,
    // A plot window pass without a shape to follow.
    NotBuilt,
};

// The scene of the frame (1), load (3) or plot (5) window, built and drawn into the
// drawing rectangle. An abort skips the remaining solids; what was added is drawn.
TRenderOutcome BuildRenderScene(int windowKind, const TModelScene& scene, TRenderPass& pass);
// The render pass of a model window, for the window's own kind.
TRenderOutcome RenderViewMembers(const TModelScene& scene, TRenderPass& pass);

}  // namespace bw
