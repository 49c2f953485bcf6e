#pragma once
// Editing the frame with the mouse, apart from the gesture: dragging the selected joints
// (merging them with the joints they are dropped on, splitting a member the picked joint
// is dropped on) and adding members between two screen points. The frame window hands
// in what it shows through TFramePicks, so tests drive these rules with a fake view.
#include <array>
#include <functional>
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"

namespace bw {

class TFrameModel;

// What the frame window shows of the model in its current projection.
class TFramePicks {
public:
    virtual ~TFramePicks() = default;
    // The 3D projection, where a screen point gives no model point.
    virtual bool IsThreeD() const = 0;
    // Where the joint is drawn now.
    virtual TIntPoint JointPoint(int j) const = 0;
    // The joint under the point that `accept` takes (every one without it); 0 none.
    virtual int JointAt(const TIntPoint& p, const std::function<bool(int)>& accept) const = 0;
    // The member under the point; 0 none.
    virtual int MemberAt(const TIntPoint& p) const = 0;
    // The model point under p in the projection's plane, with the coordinate along the
    // viewing axis taken from `from`.
    virtual TPoint3D ModelPoint(const TIntPoint& p, const TPoint3D& from) const = 0;
    // The point whose coordinate along the viewing axis new joints take.
    virtual TPoint3D DepthPoint() const = 0;
    // Drawn in the frame window under its masking and clipping.
    virtual bool JointVisible(int j) const = 0;
};

// The selected visible joints and the members at them, while one drag or command runs.
class TMovingSet {
public:
    TMovingSet(TFrameModel& model, const TFramePicks& picks) : model_(model), picks_(picks) {}

    void Build();
    void Clear();
    // Shifts every moving joint's screen point by (dx, dy).
    void Shift(int dx, int dy);

    const std::vector<int>& Joints() const { return joints_; }
    // 1-based place of the joint among the moving joints, 0 when it does not move.
    int MovingJointIndex(int j) const;
    bool IsMovingMember(int m) const;
    TIntPoint ShiftedPoint(int index) const { return points_[std::size_t(index - 1)]; }
    const TIntPoint& Offset() const { return offset_; }
    // The moving members as drawn now: each from its end 1 to its end 2 screen point.
    std::size_t MemberCount() const { return members_.size(); }
    std::array<TIntPoint, 2> MemberEndPoints(std::size_t i) const;

    // For some moving joint, the fixed joint it was dropped on is a neighbour of it or
    // of one of its neighbours.
    bool CollapsesMember() const;
    // Some moving member would end at two joints already joined.
    bool MakesDuplicateMember() const;
    // Some drop would give a joint more members than a joint records.
    bool OverfillsJoint() const;
    // Member m shares an end joint with a moving member, so splitting it under a dropped
    // joint would lay the moving member along it.
    bool DropTouchesMovingMember(int m) const;

    // Joint j was deleted: the numbers above it move down.
    void JointDeleted(int j);

private:
    // The fixed joint under a moving joint's shifted point; 0 none.
    int FixedJointUnder(int index) const;
    // End e (0, 1) of moving member i as a joint once dropped; 0 for a moving end over nothing.
    int DroppedEnd(std::size_t i, int e) const;

    TFrameModel& model_;
    const TFramePicks& picks_;
    std::vector<int> joints_;
    std::vector<TIntPoint> points_;
    std::vector<int> members_;
    // Per moving member: a moving joint's index k > 0, or minus a fixed joint.
    std::vector<std::array<int, 2>> ends_;
    TIntPoint offset_{0, 0};
};

// The joint under the point that does not move, or else the member under it.
struct TPickAt {
    int joint = 0;
    int member = 0;
};
TPickAt FindJointOrMemberAt(const TFramePicks& picks, const TIntPoint& p, const TMovingSet* moving);

// Splits the member at the point's share of its screen length; the new joint (the last)
// or 0 when it could not be split.
int SplitMemberAtScreenPoint(TFrameModel& model, const TFramePicks& picks, const TIntPoint& p, int member);

// How a drag ended.
enum class TDragOutcome {
    NoDrag,   // a click: the selection decides
    Refused,  // dropped where it may not be: the message was given, nothing changed
    Moved     // the model changed
};
// The drop of a drag of the moving set from `start` to `end` (screen points). With a
// picked joint it is the joint drag: the moved joints first move, then merge, and the
// picked joint may split a member it lands on; without one it is the member drag: a
// joint that lands on a joint merges, else moves. The caller opens the undo step before
// a Moved outcome changes anything: `beginEdit` runs just before the first change.
TDragOutcome DropMovingSet(TFrameModel& model, const TFramePicks& picks, TMovingSet& moving, int picked,
                           const TIntPoint& start, const TIntPoint& end, const std::function<void()>& beginEdit);

// A member between the joints, or split points, or new joints under p0 and p1. False
// without a change when it cannot be placed (the message given for two joints already
// joined).
bool AddMemberAtScreenPoints(TFrameModel& model, const TFramePicks& picks, const TIntPoint& p0, const TIntPoint& p1);
// A spring member between the joints under two screen points, and between joints a and
// b; each true when it was added (both ends joints, and two different ones).
bool AddSpringMemberAtScreenPoints(TFrameModel& model, const TFramePicks& picks, const TIntPoint& p0,
                                   const TIntPoint& p1);
bool AddSpringMemberBetween(TFrameModel& model, int a, int b);

}  // namespace bw
