#pragma once
// The 3D view's transform: a rotation matrix (yaw, pitch, roll), an optional
// perspective division and a window-to-viewport mapping onto screen pixels. Points
// are row vectors: (x, y, z, 1) times the matrix.
#include <cmath>

#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"
#include "core/settings/IntRect.h"

namespace bw {

// Screen coordinates of the 3D projection never pass these: the device limit of the
// systems that draw at 16-bit coordinates, and the wide limit of all others.
inline constexpr int kDeviceCoordinateLimit = 32000;
inline constexpr int kWideCoordinateLimit = 1024000000;

// The limit a projection clamps to: the device's own when asked and the system draws
// at 16-bit coordinates, else the wide one.
int ScreenCoordinateLimit(bool deviceLimit);

// Clamped to +/-limit in double, so that huge or non-finite values never reach an
// integer conversion (NaN gives -limit). Written to compile without branches: these run
// for every point drawn, whose signs a branch cannot predict.
inline double ClampToScreen(double v, int limit) {
    const double low = -static_cast<double>(limit), high = limit;
    v = v > low ? v : low;
    return v < high ? v : high;
}
// Truncated toward zero, or rounded half away from zero, after the clamp.
inline int TruncateToScreen(double v, int limit) { return static_cast<int>(ClampToScreen(v, limit)); }
inline int RoundToScreen(double v, int limit) {
    const double c = ClampToScreen(v, limit);
    return static_cast<int>(c + std::copysign(0.5, c));
}

struct TWindowPoint {
    double u = 0.0;
    double v = 0.0;
};

class TViewTransform {
public:
    // Window -1..1 first, then the client rectangle as both viewport and window; a
    // 30-degree field of view and the identity matrix.
    void Init(bool yUp, const TIntRect& clientRect);
    void SetViewport(const TIntRect& viewport);
    void SetWindow(double x0, double y0, double x1, double y1);
    // 0 degrees: parallel projection.
    void SetFieldOfView(double degrees);
    void ResetMatrix();
    // Each rotation acts after the ones before it (the matrix becomes M times R).
    void RotateX(double degrees);
    void RotateY(double degrees);
    void RotateZ(double degrees);

    // Inline: it runs for every end point of every member drawn.
    TPoint3D TransformPoint(const TPoint3D& p) const {
        if (identity_) return p;
        return {p.x * m_[0][0] + p.y * m_[1][0] + p.z * m_[2][0] + m_[3][0],
                p.x * m_[0][1] + p.y * m_[1][1] + p.z * m_[2][1] + m_[3][1],
                p.x * m_[0][2] + p.y * m_[1][2] + p.z * m_[2][2] + m_[3][2]};
    }
    // In window units: the transformed x and y, divided for perspective by the depth of
    // the transformed point, as the drawing divides.
    TWindowPoint PerspectiveProject(const TPoint3D& p) const;
    // Screen pixels, each coordinate truncated and clamped to `limit`.
    TIntPoint ProjectPoint(const TPoint3D& p, int limit) const { return ProjectViewPoint(TransformPoint(p), limit); }
    // The same for a point already in view coordinates (through TransformPoint).
    TIntPoint ProjectViewPoint(const TPoint3D& t, int limit) const;

    bool IsParallel() const { return factor_ == 0.0; }
    bool IsIdentity() const { return identity_; }
    double Scale() const { return scale_; }
    double EyeDistance() const { return eyeDistance_; }
    const TIntRect& Viewport() const { return viewport_; }
    const TIntPoint& ViewportCentre() const { return viewportCentre_; }
    TWindowPoint WindowCentre() const { return {windowCentreX_, windowCentreY_}; }
    // Window units per screen pixel across the viewport.
    double UnitsPerPixel() const { return (window_[2] - window_[0]) / (viewport_.right - viewport_.left); }

private:
    void UpdateScale();
    void Rotate(int axis, double degrees);
    // The divisor of the perspective projection; points at or behind the eye get a tiny
    // positive one, so that they land at the limit rather than divide by zero or mirror.
    double PerspectiveDepth(double transformedZ) const;

    TIntRect viewport_;
    TIntPoint viewportCentre_;
    double window_[4] = {-1.0, -1.0, 1.0, 1.0};
    double windowCentreX_ = 0.0;
    double windowCentreY_ = 0.0;
    double eyeDistance_ = 0.0;
    double factor_ = 0.0;
    double scale_ = 1.0;
    bool identity_ = true;
    bool yUp_ = true;
    double m_[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

}  // namespace bw
