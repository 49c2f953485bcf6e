/*
 * Stands in for a drawn view so that mouse edits can be tested with plain pixel arithmetic.
 * FakeFrontView maps model points to pixels and back and finds the joint or member near a pixel.
 * It reads positions from the model at each call, so it follows edits at once, and the model must
 * outlive it. Its public fields let a test switch to 3D, set the depth and hide joints. The free
 * functions build small frames and compare a joint's position.
 */
#pragma once
// Small frames and a fake front view for the Geometry commands' tests: 100 pixels to the
// metre, model (0, 0) at screen (500, 500), y upwards.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "dialogs/geometry/MouseEditing.h"
#include "model/records/FrameModel.h"

namespace bw::test {

class FakeFrontView : public TFramePicks {
public:
    explicit FakeFrontView(const TFrameModel& model) : model_(model) {}

    static TIntPoint At(double x, double y) {
        return {int(std::lround(500 + 100 * x)), int(std::lround(500 - 100 * y))};
    }
    bool IsThreeD() const override { return threeD; }
    TIntPoint JointPoint(int j) const override {
        const TPoint3D& p = model_.Joints.At(j).Position;
        return At(p.x, p.y);
    }
    // The lowest-numbered joint within 3 pixels, or 0.03 m, on both axes wins. Joints that
    // `accept` turns down are passed over, so another at the same place can still be found. Zero
    // means none.
    int JointAt(const TIntPoint& p, const std::function<bool(int)>& accept) const override {
        for (int j = 1; j <= model_.Joints.Count(); ++j) {
            const TIntPoint q = JointPoint(j);
            if (std::abs(q.x - p.x) <= 3 && std::abs(q.y - p.y) <= 3 && (!accept || accept(j))) return j;
        }
        return 0;
    }
    int MemberAt(const TIntPoint& p) const override {
        for (int m = 1; m <= model_.Members.Count(); ++m) {
            const TIntPoint a = JointPoint(model_.Members.At(m).EndJoints[0]);
            const TIntPoint b = JointPoint(model_.Members.At(m).EndJoints[1]);
            const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
            // t tells how far along the member the pixel lies, 0 at a and 1 at b; `off` is its
            // distance to the side. From (700, 600) to (700, 400), the pixel (700, 500) gives t =
            // 20000 / 40000 = 0.5. A member seen end on has length 0, which makes t NaN, so the
            // test below fails and it is not picked.
            const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (length * length);
            const double off = std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
            if (t >= 0 && t <= 1 && off <= 3) return m;
        }
        return 0;
    }
    TPoint3D ModelPoint(const TIntPoint& p, const TPoint3D& from) const override {
        // A pixel has no depth, so z is taken from `from`.
        return {(p.x - 500) / 100.0, (500 - p.y) / 100.0, from.z};
    }
    TPoint3D DepthPoint() const override { return depth; }
    bool JointVisible(int j) const override { return hidden.count(j) == 0; }

    bool threeD = false;
    TPoint3D depth{};
    std::set<int> hidden;

private:
    const TFrameModel& model_;
};

// Joints and members by hand.
inline void AddJoints(TFrameModel& model, std::initializer_list<TPoint3D> points) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    for (const TPoint3D& p : points) ASSERT_TRUE(model.AddJoint(p));
}
inline void AddMembers(TFrameModel& model, std::initializer_list<std::pair<int, int>> ends) {
    for (const auto& [a, b] : ends) ASSERT_TRUE(model.AddMember(a, b));
}
inline void ExpectAt(const TFrameModel& model, int j, const TPoint3D& p, double tolerance = 1e-12) {
    const TPoint3D& q = model.Joints.At(j).Position;
    EXPECT_NEAR(q.x, p.x, tolerance) << "joint " << j;
    EXPECT_NEAR(q.y, p.y, tolerance) << "joint " << j;
    EXPECT_NEAR(q.z, p.z, tolerance) << "joint " << j;
}

}  // namespace bw::test
