#pragma once
// The light wireframe a 3D model view draws while one of its rotation sliders is
// dragged: at most 350 members as straight lines between their ends, with their rigid
// offsets when offsets are shown. Large models keep their outline: the members whose
// both ends lie on a face of the box of what is shown.
#include <cstdint>
#include <vector>

#include "graphics/DrawScopes.h"
#include "graphics/ViewState.h"
#include "model/queries/ModelExtents.h"
#include "views/StructureDrawing.h"
#include "views/ViewPoints.h"

namespace bw {

class TFrameModel;

inline constexpr int kPreviewMembers = 350;
// A joint this close (metres) to a face of the box lies on it.
inline constexpr double kBoxFaceTolerance = 0.005;

// What the preview draws from.
struct TPreviewScene {
    TPreviewScene(const TFrameModel& m, const TClipping& c, const TModelBox& e, const TModelBox& v)
        : model(m), clipping(c), extents(e), visibleBox(v) {}

    const TFrameModel& model;
    // The model's masking lives with its lists; this is the Frame window's clipping.
    TClipping clipping;
    // The model's extents and the box of what is visible; the second chooses the
    // outline members while clipping or masking is on.
    const TModelBox& extents;
    const TModelBox& visibleBox;
    bool memberOffsets = true;
    // "Background" and "Member Offsets" are read.
    TStructureColours colours;
};

// The members to draw, in the order they are drawn: every visible member of the model
// in its order up to 350; beyond that, from the highest number down, the outline
// members and, once the rest fit, all the rest but member 1.
int CollectMembers(const TPreviewScene& scene, std::vector<int32_t>& members);
bool JointOnBoxFace(const TFrameModel& model, int joint, const TModelBox& box);
// The members' lines through the state's projection, clipped to its drawing rectangle,
// in the current pen; their offsets in the offsets colour.
void DrawWireframe(TDrawTarget& dc, const TViewState& state, const TPreviewScene& scene,
                   const std::vector<int32_t>& members);

// What the view that owns a preview does when the drag ends.
class TPreviewWindow {
public:
    virtual ~TPreviewWindow() = default;
    // The view is drawn again for the type: the Plot window's diagrams are refreshed
    // first, and the window's projected points of the type are stale.
    virtual void PreviewEnded(int projectionType) = 0;
};

class TRotationPreview {
public:
    explicit TRotationPreview(TPreviewWindow& window) : window_(window) {}

    // A drag starts: the context's state and colours are kept until End, the pen is
    // reset and the members are drawn clipped to the view's drawing rectangle. True
    // when anything was drawn.
    bool Begin(TDrawTarget& dc, const TViewState& state, const TPreviewScene& scene);
    // On the "Background" colour (not while printing or recording a picture).
    void Redraw(TDrawTarget& dc, const TViewState& state, const TPreviewScene& scene);
    // The drag ended: after a drawing Begin the view's extents are applied again, its
    // drawing rectangle is invalidated, the window told and the context given back.
    void End(TDrawTarget& dc, TViewState& state);

    bool Drawn() const { return drawn_; }
    const std::vector<int32_t>& Members() const { return members_; }

private:
    TPreviewWindow& window_;
    TDrawSnapshot saved_;
    bool drawn_ = false;
    std::vector<int32_t> members_;
};

}  // namespace bw
