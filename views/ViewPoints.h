#pragma once
// What one model window keeps of the joints on its screen: each joint's point under
// each of the seven projections and, for the Frame window, whether the joint lies in
// its clip box. It belongs to the window, not to the joints, so two windows over one
// model project the same joint independently; the window rebuilds it when the
// model's geometry changes.
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/geometry/Vector3D.h"
#include "core/settings/IntRect.h"
#include "views/ScreenIndex.h"

namespace bw {

class TFrameModel;

// The projection types of a model window: front, top, right, left, rear, bottom, 3D.
constexpr int kProjections = 7;

// A joint's place on a window's screen, in device pixels.
struct TScreenPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// How a window projects: its current projection type and its clip box.
class TViewProjection {
public:
    virtual ~TViewProjection() = default;
    // 1 front, 2 top, 3 right, 4 left, 5 rear, 6 bottom, 7 3D.
    virtual int ProjectionType() const = 0;
    // p through the window's view state at projection type t.
    virtual TScreenPoint ProjectToScreen(int t, const TPoint3D& p) const = 0;
    // Only the Frame window clips; p lies strictly inside its clip box.
    virtual bool HasClipBox() const { return false; }
    virtual bool PointInClipBox(const TPoint3D& /*p*/) const { return true; }
};

class TViewPoints {
public:
    // Joints beyond the old count start at (0, 0) in every projection, inside the box.
    void Resize(int joints);
    int JointCount() const { return static_cast<int>(points_.size()); }

    // Projection p 1..7, or 0 for the window's current one; joints or projections
    // outside the cache are ignored (and read as (0, 0)).
    void SetScreenPoint(int j, int p, int32_t x, int32_t y);
    TScreenPoint JointPositionInView(int j, int p) const {
        const int t = p == 0 ? currentProjection : p;
        if (j < 1 || j > JointCount() || t < 1 || t > kProjections) return {};
        return points_[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(t - 1)];
    }
    // The window's current projection type, which p = 0 stands for.
    int currentProjection = 1;

    bool InClipBox(int j) const;
    void SetInClipBox(int j, bool inside);
    // Every joint inside again.
    void ResetClipping();

    // Joint j projected in every projection and, where the window clips, tested
    // against its box; the cache grows to the model's joints first.
    void UpdateScreenPoints(const TFrameModel& model, int j, const TViewProjection& projection);
    // Every joint in every projection; no projection is stale afterwards.
    void UpdateAll(const TFrameModel& model, const TViewProjection& projection);

    // The points of a projection go stale when the window's scale, origin or angles
    // change in it (p 0: the current one) and when the joints move (all of them).
    void SetViewChanged(int p);
    void SetAllViewsChanged() {
        changed_.fill(true);
        ++generation_;
    }
    bool ViewChanged(int p) const;
    // Projects every joint through the current projection only, when its points are
    // stale or the joints changed in number; true when it did.
    bool UpdateCurrentProjection(const TFrameModel& model, const TViewProjection& projection);

    // Counts every change of the points and every time they went stale.
    uint64_t Generation() const { return generation_; }
    // The pick's indexes of the joints (0) and of the members (1), kept with the points
    // they were built from; the picker builds them and tells whether they are current.
    // A change of the model's geometry makes the window mark its points stale, which
    // retires them.
    struct TPickIndex {
        TScreenIndex index;
        uint64_t generation = 0;
        int type = 0;
        int count = 0;
        TIntRect area;
    };
    TPickIndex& PickIndex(int which) const { return pickIndexes_[static_cast<std::size_t>(which)]; }

private:
    // Joint j at projection t (1..7) and, where the window clips, its clip flag.
    void ProjectJoint(int j, int t, const TPoint3D& position, const TViewProjection& projection);

    std::vector<std::array<TScreenPoint, kProjections>> points_;  // joint j at j - 1
    std::vector<char> inside_;
    uint64_t generation_ = 1;
    mutable std::array<TPickIndex, 2> pickIndexes_;
    std::array<bool, kProjections> changed_ = MakeAllChanged();
    static constexpr std::array<bool, kProjections> MakeAllChanged() {
        std::array<bool, kProjections> all{};
        for (bool& c : all) c = true;
        return all;
    }
};

// The Frame window's clipping as the drawing tests see it: mode 1 off, 2 dimmed,
// 3 hidden, over that window's clip flags (none: every joint inside).
struct TClipping {
    int mode = 1;
    const TViewPoints* frame = nullptr;
    bool Inside(int j) const { return frame == nullptr || frame->InClipBox(j); }
};

// The Frame window's clipping as the sheets ask for it, row by row: from its source every
// time, or once for a pass over many rows that holds it (the window cannot change during
// one), since finding the window for every cell of a long table takes seconds. Holds
// nest; no source: nothing is clipped.
class TClippingSource {
public:
    TClippingSource() = default;
    explicit TClippingSource(std::function<TClipping()> source) : source_(std::move(source)) {}

    TClipping Current() const;
    void Hold() const;
    void Release() const;

private:
    TClipping Asked() const { return source_ ? source_() : TClipping{}; }

    std::function<TClipping()> source_;
    mutable int holds_ = 0;
    mutable TClipping held_;
};

// Drawn normally under the model's masking and the Frame window's clipping.
bool IsJointVisible(const TFrameModel& model, const TClipping& clipping, int j);
// Not visible, but neither hidden by masking (mode 3) nor by clipping (mode 3).
bool IsJointDimmed(const TFrameModel& model, const TClipping& clipping, int j);
bool IsMemberVisible(const TFrameModel& model, const TClipping& clipping, int m);
bool IsMemberDimmed(const TFrameModel& model, const TClipping& clipping, int m);
// The same two tests for spring members.
bool IsSpringMemberVisible(const TFrameModel& model, const TClipping& clipping, int i);
bool IsSpringMemberDimmed(const TFrameModel& model, const TClipping& clipping, int i);
// Visible or dimmed; supports, springs and masses are drawn with their joints.
int IsJointDrawn(const TFrameModel& model, const TClipping& clipping, int j);
int IsMemberDrawn(const TFrameModel& model, const TClipping& clipping, int m);
int IsSupportDrawn(const TFrameModel& model, const TClipping& clipping, int i);
int IsSpringDrawn(const TFrameModel& model, const TClipping& clipping, int i);
int IsMassDrawn(const TFrameModel& model, const TClipping& clipping, int i);

// Masks the model to the joints whose point in the window's current projection lies
// in the rectangle (right and bottom edges outside) and the members between them.
void MaskToRectangle(TFrameModel& model, const TViewPoints& points, const TIntRect& drawRect);
// Clears the window sets 1, 3 and 5, shows everything and puts every joint back inside
// the Frame window's box.
void ResetClipping(TFrameModel& model, TViewPoints& frame);

}  // namespace bw
