#pragma once
// The projection state of one model view: which of the seven projections it shows, the
// part of the model that fills the window in each, the 3D rotation and perspective, the
// grid and the clipping box; and how a model point reaches the screen and back. A view
// owns its state and hands it to whatever maps or draws for it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"
#include "core/settings/IntRect.h"
#include "core/units/Units.h"
#include "graphics/ViewTransform.h"

namespace bw {

class TDrawTarget;

// Projection types. Screen x and y come from model x, y (front), x, z downwards (top),
// z to the left, y (right), z, y (left), x to the left, y (rear), x, z upwards (bottom).
enum EProjection : int32_t {
    kFrontView = 1,
    kTopView = 2,
    kRightView = 3,
    kLeftView = 4,
    kRearView = 5,
    kBottomView = 6,
    k3DView = 7,
};
inline constexpr int kProjectionCount = 7;
// The plane views whose screen x shows model z (right, left), and those whose screen y
// shows it (top, bottom); the others show x and y.
inline bool ScreenXShowsZ(int type) { return type == kRightView || type == kLeftView; }
inline bool ScreenYShowsZ(int type) { return type == kTopView || type == kBottomView; }

// The part of the model that fills the window, in model units.
struct TViewExtents {
    double xMax = 10.0, xMin = -10.0;
    double yMax = 10.0, yMin = -10.0;
    double zMax = 10.0, zMin = -10.0;
    bool operator==(const TViewExtents&) const = default;
};

// Degrees; a perspective of 0 is a parallel projection.
struct TViewAngles {
    int32_t pitch = 35;
    int32_t yaw = -35;
    int32_t roll = 0;
    int32_t perspective = 0;
    bool operator==(const TViewAngles&) const = default;
};

// How one projection type maps: pixels per model unit, half extents and the model point
// at the screen origin.
struct TViewMapping {
    double scale = 1.0;
    double halfX = 0.0, halfY = 0.0, halfZ = 0.0;
    TPoint3D origin;
};

// The clipping box-frame on the screen for one 2D type: its edges and the screen
// coordinates of the depth point's markers.
struct TClipFrame {
    int32_t top = 0, bottom = 0, left = 0, right = 0;
    int32_t markerY = 0, markerX = 0;
    bool operator==(const TClipFrame&) const = default;
};

// Clipping-box frame styles: off (neither drawn nor edited), gray, invisible.
enum EClipFrameStyle : int32_t { kClipFrameOff = 1, kClipFrameGray = 2, kClipFrameInvisible = 3 };

enum EMouseMode : int32_t { kMousePick = 0, kMouseNormal = 1, kMousePan = 2, kMouseZoom = 3 };

// No mouse point seen yet.
inline constexpr TIntPoint kNoMousePoint{-4000, -4000};

// The grid of one 2D type: the screen x of its vertical lines and the screen y of its
// horizontal lines, kept until the type's extents are applied again.
struct TGridLines {
    bool computed = false;
    std::vector<int32_t> vertical;
    std::vector<int32_t> horizontal;
};

// The rotation sliders along a 3D view's edges: pitch on the right, yaw along the bottom
// (its caption carries the coordinate read-out in 2D), roll on the left.
enum EViewSlider { kPitchSlider = 0, kYawSlider = 1, kRollSlider = 2 };
class TViewSliders {
public:
    virtual ~TViewSliders() = default;
    virtual bool Exists(int slider) const = 0;
    virtual bool IsVisible(int slider) const = 0;
    virtual void Show(int slider, bool show) = 0;
    // Hidden, moved and sized, and shown again when it was visible.
    virtual void Place(int slider, const TIntRect& rect) = 0;
    virtual void SetPosition(int slider, int degrees) = 0;
    virtual int Position(int slider) const = 0;
    // Sets the caption and redraws the slider.
    virtual void SetCaption(int slider, const std::string& text) = 0;
};

// What a view state asks of the view that owns it.
class TViewStateOwner {
public:
    virtual ~TViewStateOwner() = default;
    // A rotation slider moved, and when it was let go.
    virtual void SliderMoved() {}
    virtual void SliderReleased() {}
    // Part of the window (all of it for null) is to be drawn again.
    virtual void InvalidateViewRect(const TIntRect* /*rect*/, bool /*erase*/) {}
    // The mouse held for the view's window while the crosshair or a pan or zoom waits
    // for the press: false when another window holds it; the window is painted at once.
    virtual bool CaptureMouse() { return false; }
    virtual void ReleaseMouse() {}
    // The main window's work area (its top child window) in the view's client
    // coordinates; false when the view is not in one.
    virtual bool WorkAreaRect(TIntRect& /*area*/) const { return false; }
};

// The perspective of a view that has one, unless the user turned it further.
constexpr int32_t kStandardPerspective = 15;

class TViewState {
public:
    // The defaults of a new view; the grid spacing is one display length unit.
    TViewState(const TIntRect& viewRect, bool perspective);

    int32_t Projection() const { return projection_; }
    void SetProjection(int32_t type);
    const TViewAngles& Angles() const { return angles_; }
    // Rebuilds the 3D matrix and its inverse; the 3D sub-kind is computed again on use.
    void SetRotation(int32_t pitch, int32_t yaw, int32_t roll);
    void SetPerspective(int32_t degrees);

    TViewExtents& Extents(int type) { return extents_[type - 1]; }
    const TViewExtents& Extents(int type) const { return extents_[type - 1]; }
    TViewMapping& Mapping(int type) { return mapping_[type - 1]; }
    const TViewMapping& Mapping(int type) const { return mapping_[type - 1]; }
    const TIntPoint& ScreenOrigin() const { return screenOrigin_; }
    void SetScreenOrigin(const TIntPoint& p) { screenOrigin_ = p; }
    const TIntRect& ViewRect() const { return viewRect_; }
    void SetViewRect(const TIntRect& r) { viewRect_ = r; }
    // The view rectangle less the roll slider's strip and the margin.
    const TIntRect& DrawingRect() const { return drawRect_; }
    void SetDrawingRect(const TIntRect& r) { drawRect_ = r; }
    bool RollSliderShown() const { return rollSlider_; }
    void SetRollSliderShown(bool shown) { rollSlider_ = shown; }
    // The extents of the type must be applied to the view rectangle before its next use.
    bool ExtentsPending(int type) const { return pending_[type - 1]; }
    void SetExtentsPending(int type, bool pending) { pending_[type - 1] = pending; }
    // The context the view draws into (its resolution converts the margin); may be null.
    const TDrawTarget* DrawContext() const { return drawContext_; }
    void SetDrawContext(const TDrawTarget* context) { drawContext_ = context; }
    TViewTransform& Transform() { return transform_; }
    const TViewTransform& Transform() const { return transform_; }
    // A point of the rotated 3D frame back in model axes.
    TPoint3D InverseRotate(const TPoint3D& p) const { return inverse_.TransformPoint(p); }

    const TPoint3D& GridSpacing() const { return gridSpacing_; }
    void SetGridSpacing(const TPoint3D& spacing) { gridSpacing_ = spacing; }
    bool GridSnap() const { return gridSnap_; }
    void SetGridSnap(bool on) { gridSnap_ = on; }
    TViewExtents& ClipBox() { return clipBox_; }
    const TViewExtents& ClipBox() const { return clipBox_; }
    TPoint3D& DepthPoint() { return depthPoint_; }
    const TPoint3D& DepthPoint() const { return depthPoint_; }
    // One frame per 2D type, each kept for when that type is shown.
    TClipFrame& ClipFrame(int type) { return clipFrames_[type - 1]; }
    const TClipFrame& ClipFrame(int type) const { return clipFrames_[type - 1]; }
    int32_t ClipFrameStyle() const { return clipFrameStyle_; }
    void SetClipFrameStyle(int32_t style) { clipFrameStyle_ = style; }
    int32_t MouseMode() const { return mouseMode_; }
    void SetMouseMode(int32_t mode) { mouseMode_ = mode; }
    int32_t UnitKind() const { return unitKind_; }
    void SetUnitKind(int32_t kind) { unitKind_ = kind; }

    // The view's rotation sliders; null while it has none.
    TViewSliders* Sliders() const { return sliders_; }
    void SetSliders(TViewSliders* sliders) { sliders_ = sliders; }
    // The view that owns the state; may be null.
    TViewStateOwner* Owner() const { return owner_; }
    void SetOwner(TViewStateOwner* owner) { owner_ = owner; }
    // While clear, the view neither refreshes nor draws its decorations.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    // Set while the view is active and shows its sliders and clipping-box frame.
    bool DecorationsShown() const { return decorationsShown_; }
    void SetDecorationsShown(bool on) { decorationsShown_ = on; }
    bool AxesShown() const { return axesShown_; }
    void SetAxesShownFlag(bool on) { axesShown_ = on; }
    bool GridVisible() const { return gridVisible_; }
    void SetGridVisible(bool on) { gridVisible_ = on; }
    // The grid of a 2D type; marked for recomputation when its extents are applied.
    TGridLines& Grid(int type) { return grid_[type - 1]; }
    const TGridLines& Grid(int type) const { return grid_[type - 1]; }
    void InvalidateGrids() {
        for (TGridLines& g : grid_) g.computed = false;
    }
    // Rotation sliders: whether the view has them at all, and whether the horizontal one
    // leaves room for the View button.
    bool SlidersWanted() const { return slidersWanted_; }
    void SetSlidersWanted(bool on) { slidersWanted_ = on; }
    bool SliderOffset() const { return sliderOffset_; }
    void SetSliderOffset(bool on) { sliderOffset_ = on; }
    // A planar view has no z coordinate.
    bool Planar() const { return planar_; }
    void SetPlanar(bool on) { planar_ = on; }
    // The model point of the last move or line drawn in model coordinates.
    const TPoint3D& LastModelPoint() const { return lastModelPoint_; }
    void SetLastModelPoint(const TPoint3D& p) { lastModelPoint_ = p; }
    // The model point under the mouse at the last press: the anchor of the read-out.
    const TPoint3D& MousePoint() const { return mousePoint_; }
    void SetMousePoint(const TPoint3D& p) { mousePoint_ = p; }
    const TIntPoint& LastMousePoint() const { return lastMousePoint_; }
    void SetLastMousePoint(const TIntPoint& p) { lastMousePoint_ = p; }
    bool CrossHairDrawn() const { return crossHairDrawn_; }
    void SetCrossHairDrawn(bool on) { crossHairDrawn_ = on; }
    bool MouseCaptured() const { return mouseCaptured_; }
    void SetMouseCaptured(bool on) { mouseCaptured_ = on; }
    // Values the model windows keep for their depth marker; the third is the marker
    // distance that refreshing the view computes.
    std::array<double, 3>& DepthMarker() { return depthMarker_; }
    const std::array<double, 3>& DepthMarker() const { return depthMarker_; }
    // Two settings of the views that embed the state.
    std::array<int32_t, 2>& EmbeddingSettings() { return embedding_; }
    const std::array<int32_t, 2>& EmbeddingSettings() const { return embedding_; }

    // The saved view holds one earlier view: the extents of every type and the angles.
    void SaveViewExtents();
    void SwapSavedView();

    // Orthographic mapping of one coordinate in the current projection type.
    int ModelToScreenX(double x) const;
    int ModelToScreenY(double y) const;
    int ModelToScreenZ(double z) const;
    // Back to the model, snapped to the grid when grid snap is on.
    double ScreenToModelX(int px) const;
    double ScreenToModelY(int py) const;
    double ScreenToModelZ(int p) const;
    // In a plane type: the coordinate of the model axis that runs along screen x or y,
    // and the screen coordinate of a value on that axis.
    double ModelAlongScreenX(int px) const;
    double ModelAlongScreenY(int py) const;
    int ScreenXAlongModel(double v) const;
    int ScreenYAlongModel(double v) const;
    // Any projection, unclamped beyond the wide limit: the current one, or the given type
    // with the mapping it last had.
    TIntPoint ProjectToScreen(const TPoint3D& p) const;
    TIntPoint ProjectToScreen(int type, const TPoint3D& p) const;
    // The coordinates the projection (for 3D, its sub-kind) shows; the others are left.
    void ScreenToModel(const TIntPoint& screen, TPoint3D& model);
    // The model length of `pixels` along the screen's x axis, never snapped.
    double ScreenToModelLength(int pixels) const;
    // The type, or for the 3D projection the orthographic type it resembles most.
    int ViewProjectionKind() const;

private:
    int ModelToScreenXAt(int type, double x) const;
    int ModelToScreenYAt(int type, double y) const;
    int ModelToScreenZAt(int type, double z) const;
    int ComputeViewSubKind() const;
    double Snapped(double v, double spacing) const;

    TViewTransform transform_;
    int32_t projection_ = kFrontView;
    mutable int32_t subKind_ = 0;  // 0: not computed since the rotation changed
    std::array<TViewExtents, kProjectionCount> extents_{};
    TViewAngles angles_;
    std::array<TViewExtents, kProjectionCount> savedExtents_{};
    TViewAngles savedAngles_;
    TPoint3D depthPoint_;
    TViewExtents clipBox_;
    std::array<TClipFrame, kProjectionCount - 1> clipFrames_{};
    int32_t clipFrameStyle_ = kClipFrameOff;
    std::array<TViewMapping, kProjectionCount> mapping_{};
    TIntPoint screenOrigin_;
    TIntRect viewRect_;
    TIntRect drawRect_;
    bool rollSlider_ = false;
    std::array<bool, kProjectionCount> pending_{true, true, true, true, true, true, true};
    const TDrawTarget* drawContext_ = nullptr;
    TViewTransform inverse_;
    bool gridSnap_ = false;
    TPoint3D gridSpacing_;
    int32_t unitKind_ = kLengthUnits;  // or kDeflectionUnits
    int32_t mouseMode_ = kMouseNormal;
    TViewStateOwner* owner_ = nullptr;
    TViewSliders* sliders_ = nullptr;
    bool enabled_ = true;
    bool decorationsShown_ = false;
    bool axesShown_ = true;
    bool gridVisible_ = false;
    bool slidersWanted_ = false;
    bool sliderOffset_ = false;
    bool planar_ = false;
    bool crossHairDrawn_ = false;
    bool mouseCaptured_ = false;
    std::array<TGridLines, kProjectionCount> grid_{};
    TPoint3D lastModelPoint_;
    TPoint3D mousePoint_;
    TIntPoint lastMousePoint_ = kNoMousePoint;
    std::array<double, 3> depthMarker_{};
    std::array<int32_t, 2> embedding_{50, 10};
};

// Grid snap off and the projection type switched for a scope; both go back at its end.
class TViewMappingScope {
public:
    TViewMappingScope(TViewState& state, int type)
        : state_(state), type_(state.Projection()), snap_(state.GridSnap()) {
        state.SetGridSnap(false);
        state.SetProjection(type);
    }
    explicit TViewMappingScope(TViewState& state) : TViewMappingScope(state, state.Projection()) {}
    ~TViewMappingScope() {
        state_.SetProjection(type_);
        state_.SetGridSnap(snap_);
    }
    TViewMappingScope(const TViewMappingScope&) = delete;
    TViewMappingScope& operator=(const TViewMappingScope&) = delete;

private:
    TViewState& state_;
    int type_;
    bool snap_;
};

// The whole view, or a rectangle of it, is to be drawn again with erasing; nothing
// without an owner.
void InvalidateView(const TViewState& state);
void InvalidateViewRect(const TViewState& state, const TIntRect& rect);

}  // namespace bw
