/*
 * Turns model points into screen pixels: rotation by the matrix, shift by the window centre,
 * scaling, an optional division by depth, then the clamp. factor_, the cotangent of half the field
 * of view, also selects the mode, with 0 meaning parallel. Scale and eye distance derive from it,
 * the window and the viewport, so a setter that changes one of these ends in UpdateScale.
 * Rotations accumulate in the matrix until ResetMatrix.
 */
#include "graphics/ViewTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/SystemInfo.h"

namespace bw {

namespace {

constexpr double kParallelEyeDistance = 20000.0;
constexpr double kDefaultFieldOfView = 30.0;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

int ScreenCoordinateLimit(bool deviceLimit) {
    if (!deviceLimit) return kWideCoordinateLimit;
    return plat::DrawsAtSixteenBitCoordinates(plat::GetSystemInfo()) ? kDeviceCoordinateLimit : kWideCoordinateLimit;
}

void TViewTransform::Init(bool yUp, const TIntRect& clientRect) {
    yUp_ = yUp;
    viewport_ = clientRect;
    viewportCentre_ = {(clientRect.left + clientRect.right) / 2, (clientRect.top + clientRect.bottom) / 2};
    window_[0] = clientRect.left;
    window_[2] = clientRect.right;
    window_[1] = yUp ? clientRect.top : clientRect.bottom;
    window_[3] = yUp ? clientRect.bottom : clientRect.top;
    windowCentreX_ = (window_[0] + window_[2]) / 2.0;
    windowCentreY_ = (window_[1] + window_[3]) / 2.0;
    factor_ = 1.0 / std::tan(Radians(kDefaultFieldOfView / 2.0));
    ResetMatrix();
    UpdateScale();
}

// Only the widths count: y shares the scale of x, so the window's height shifts the centre but
// does not stretch the picture. The window must have a width other than 0.
void TViewTransform::UpdateScale() {
    const double w = window_[2] - window_[0];
    const double pixels = viewport_.right - viewport_.left;
    if (factor_ == 0.0) {
        // Neither projection method reads this distance while factor_ is 0; it only gives
        // EyeDistance() a value.
        eyeDistance_ = kParallelEyeDistance;
        scale_ = pixels / w;
    } else {
        // The eye stands where the field of view just spans the window's width at depth 0. There
        // scale_ / eyeDistance_ equals pixels / w, as in the parallel case: a width of 20 on 800
        // pixels gives 40 pixels per unit in both modes.
        eyeDistance_ = factor_ * w / 2.0;
        scale_ = factor_ * pixels / 2.0;
    }
}

void TViewTransform::SetViewport(const TIntRect& viewport) {
    viewport_ = viewport;
    viewportCentre_ = {(viewport.left + viewport.right) / 2, (viewport.top + viewport.bottom) / 2};
    UpdateScale();
}

void TViewTransform::SetWindow(double x0, double y0, double x1, double y1) {
    window_[0] = x0;
    window_[1] = y0;
    window_[2] = x1;
    window_[3] = y1;
    windowCentreX_ = (x0 + x1) / 2.0;
    windowCentreY_ = (y0 + y1) / 2.0;
    UpdateScale();
}

void TViewTransform::SetFieldOfView(double degrees) {
    // The cotangent of 0 would divide by zero, so 0 degrees gets the parallel marker instead.
    factor_ = degrees == 0.0 ? 0.0 : 1.0 / std::tan(Radians(degrees / 2.0));
    UpdateScale();
}

void TViewTransform::ResetMatrix() {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m_[i][j] = i == j ? 1.0 : 0.0;
    identity_ = true;
}

void TViewTransform::Rotate(int axis, double degrees) {
    const double c = std::cos(Radians(degrees));
    // With y downwards the rotations turn the other way round.
    const double s = yUp_ ? std::sin(Radians(degrees)) : -std::sin(Radians(degrees));
    // For row vectors: with y up, 90 degrees about z takes (1, 0, 0) to (0, 1, 0); with y down, to
    // (0, -1, 0).
    double r[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    if (axis == 0) {
        r[1][1] = c, r[1][2] = s, r[2][1] = -s, r[2][2] = c;
    } else if (axis == 1) {
        r[0][0] = c, r[0][2] = -s, r[2][0] = s, r[2][2] = c;
    } else {
        r[0][0] = c, r[0][1] = s, r[1][0] = -s, r[1][1] = c;
    }
    // Built apart from m_, because each element still needs the old matrix.
    double product[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            product[i][j] = 0.0;
            for (int k = 0; k < 4; ++k) product[i][j] += m_[i][k] * r[k][j];
        }
    std::copy(&product[0][0], &product[0][0] + 16, &m_[0][0]);
    identity_ = false;
}

void TViewTransform::RotateX(double degrees) { Rotate(0, degrees); }
void TViewTransform::RotateY(double degrees) { Rotate(1, degrees); }
void TViewTransform::RotateZ(double degrees) { Rotate(2, degrees); }

double TViewTransform::PerspectiveDepth(double transformedZ) const {
    return std::max(eyeDistance_ - transformedZ, eyeDistance_ * 1e-9);
}

TWindowPoint TViewTransform::PerspectiveProject(const TPoint3D& p) const {
    const TPoint3D t = TransformPoint(p);
    if (factor_ == 0.0) return {t.x, t.y};
    // A point halfway to the eye has half the depth and so appears twice as large as at depth 0.
    const double d = PerspectiveDepth(t.z);
    return {t.x / d * eyeDistance_, t.y / d * eyeDistance_};
}

TIntPoint TViewTransform::ProjectViewPoint(const TPoint3D& t, int limit) const {
    // The centre comes off before the division, so a point on the window's centre stays at the
    // viewport's centre at any depth.
    double dx = scale_ * (t.x - windowCentreX_);
    double dy = scale_ * (t.y - windowCentreY_);
    if (factor_ != 0.0) {
        const double inverseDepth = 1.0 / PerspectiveDepth(t.z);
        dx *= inverseDepth;
        dy *= inverseDepth;
    }
    return {TruncateToScreen(viewportCentre_.x + dx, limit),
            TruncateToScreen(yUp_ ? viewportCentre_.y - dy : viewportCentre_.y + dy, limit)};
}

}  // namespace bw
