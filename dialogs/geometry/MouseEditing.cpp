/*
 * Turns mouse positions into changes of the frame. For a drag, the moving set records the selected
 * visible joints, their screen points and the members at them; DropMovingSet shifts those points,
 * tests the whole drop for refusals, and only then opens the edit and moves or merges joint by
 * joint. Merges delete joints, so the set is renumbered as the drop goes on. Adding a member
 * instead resolves each of two screen points to a joint, making one where needed. Zero stands for
 * no joint or no member throughout.
 */
#include "dialogs/geometry/MouseEditing.h"

#include <algorithm>
#include <map>

#include "controls/Messages.h"
#include "dialogs/geometry/GeometryEdits.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "views/Picking.h"

namespace bw {

namespace {

// Picks report 0 for nothing hit, so zeros are answered here before the member is looked up.
bool IsEndOf(const TFrameModel& model, int j, int m) {
    if (j <= 0 || m <= 0) return false;
    const TMember& member = model.Members.At(m);
    return member.EndJoints[0] == j || member.EndJoints[1] == j;
}

// Joint k is j's neighbour or a neighbour of one of them.
bool WithinTwoMembers(const TFrameModel& model, int j, int k) {
    if (model.JointsConnected(j, k)) return true;
    const TSmallList& members = model.Joints.At(j).ConnectedMembers;
    for (int i = 1; i <= members.Count; ++i) {
        const int neighbour = model.OtherEndJoint(j, i);
        if (neighbour > 0 && model.JointsConnected(neighbour, k)) return true;
    }
    return false;
}

// The joint standing under the point: the one found, else a split of the member hit,
// else a new joint in the view's plane; 0 when none could be made.
int JointAtScreenPoint(TFrameModel& model, const TFramePicks& picks, const TIntPoint& p, const TPickAt& hit) {
    if (hit.joint != 0) return hit.joint;
    if (hit.member != 0) return SplitMemberAtScreenPoint(model, picks, p, hit.member);
    if (!model.AddJoint(picks.ModelPoint(p, picks.DepthPoint()))) return 0;
    return model.Joints.Count();
}

// The moved joint e dropped at the point: merged into a joint there, or (the picked joint
// only) made the split point of a member there. True when it merged.
bool DropMovingJoint(TFrameModel& model, const TFramePicks& picks, TMovingSet& moving, const TIntPoint& p, int e,
                     int picked) {
    // Passing the moving set keeps the joint from finding itself, or another moving joint, under
    // its own point.
    const TPickAt hit = FindJointOrMemberAt(picks, p, &moving);
    if (hit.joint != 0) {
        model.ReplaceJoint(e, hit.joint);
        moving.JointDeleted(e);
        return true;
    }
    // The picked number stays valid until its turn: the drop runs from the last joint to the
    // first, so earlier merges delete higher numbers.
    if (hit.member != 0 && e == picked && !moving.DropTouchesMovingMember(hit.member)) {
        const int split = SplitMemberAtScreenPoint(model, picks, p, hit.member);
        if (split != 0) {
            model.ReplaceJoint(e, split);
            moving.JointDeleted(e);
        }
    }
    // A split ends here too. That needs a picked joint, and the drag with one ignores this result.
    return false;
}
}  // namespace

void TMovingSet::Build() {
    Clear();
    for (const int j : MovingJoints(model_, [this](int j) { return picks_.JointVisible(j); })) {
        joints_.push_back(j);
        points_.push_back(picks_.JointPoint(j));
    }
    for (int m = 1; m <= model_.Members.Count(); ++m) {
        const TMember& member = model_.Members.At(m);
        // The sign tells the two kinds of end apart. With joints 4 and 9 moving, a member from 9
        // to 2 is stored as {2, -2}: the second moving joint, and fixed joint 2.
        std::array<int, 2> ends{};
        for (int e = 0; e < 2; ++e) {
            const int index = MovingJointIndex(member.EndJoints[std::size_t(e)]);
            ends[std::size_t(e)] = index > 0 ? index : -member.EndJoints[std::size_t(e)];
        }
        if (ends[0] <= 0 && ends[1] <= 0) continue;
        members_.push_back(m);
        ends_.push_back(ends);
    }
}

void TMovingSet::Clear() {
    joints_.clear();
    points_.clear();
    members_.clear();
    ends_.clear();
    offset_ = {0, 0};
}

// Shifts add up: the points move on from where they stand, and the offset keeps the total since
// Build or Clear.
void TMovingSet::Shift(int dx, int dy) {
    for (TIntPoint& p : points_) p = {p.x + dx, p.y + dy};
    offset_ = {offset_.x + dx, offset_.y + dy};
}

int TMovingSet::MovingJointIndex(int j) const {
    const auto it = std::find(joints_.begin(), joints_.end(), j);
    return it == joints_.end() ? 0 : int(it - joints_.begin()) + 1;
}

bool TMovingSet::IsMovingMember(int m) const { return std::find(members_.begin(), members_.end(), m) != members_.end(); }

std::array<TIntPoint, 2> TMovingSet::MemberEndPoints(std::size_t i) const {
    std::array<TIntPoint, 2> points;
    for (std::size_t e = 0; e < 2; ++e) {
        const int end = ends_[i][e];
        points[e] = end > 0 ? ShiftedPoint(end) : picks_.JointPoint(-end);
    }
    return points;
}

int TMovingSet::FixedJointUnder(int index) const {
    return picks_.JointAt(ShiftedPoint(index), [this](int j) { return MovingJointIndex(j) == 0; });
}

// A fixed end is already a joint number behind its minus sign; a moving end is looked up at its
// shifted point.
int TMovingSet::DroppedEnd(std::size_t i, int e) const {
    const int end = ends_[i][std::size_t(e)];
    return end < 0 ? -end : FixedJointUnder(end);
}

// Covers both a member shrinking to nothing and two members falling together through a shared
// neighbour, one moving joint at a time.
bool TMovingSet::CollapsesMember() const {
    for (int i = 1; i <= int(joints_.size()); ++i) {
        const int k = FixedJointUnder(i);
        if (k != 0 && WithinTwoMembers(model_, joints_[std::size_t(i - 1)], k)) return true;
    }
    return false;
}

// Catches what the test of single joints misses: a member 1-2 moved whole so that 1 lands on 3 and
// 2 on 4, where 3-4 already exists.
bool TMovingSet::MakesDuplicateMember() const {
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (model_.JointsConnected(DroppedEnd(i, 0), DroppedEnd(i, 1))) return true;
    return false;
}

bool TMovingSet::OverfillsJoint() const {
    // Totals are kept per target because several joints can land on the same one: a target with 2
    // members that receives two joints of 3 each comes to 8, though each drop alone gives 5.
    std::map<int, int> members;
    for (int i = 1; i <= int(joints_.size()); ++i) {
        const int k = FixedJointUnder(i);
        if (k == 0) continue;
        auto [it, fresh] = members.try_emplace(k, model_.Joints.At(k).ConnectedMembers.Count);
        it->second += model_.Joints.At(joints_[std::size_t(i - 1)]).ConnectedMembers.Count;
        if (it->second > TSmallList::kCapacity) return true;
    }
    return false;
}

// Also true when m is itself a moving member, since its own ends then match.
bool TMovingSet::DropTouchesMovingMember(int m) const {
    const TMember& member = model_.Members.At(m);
    for (const int moving : members_)
        if (IsEndOf(model_, member.EndJoints[0], moving) || IsEndOf(model_, member.EndJoints[1], moving)) return true;
    return false;
}

void TMovingSet::JointDeleted(int j) {
    // The deleted joint leaves the set, so it is no longer kept from being a target.
    const int index = MovingJointIndex(j);
    // Joints and points are parallel lists, so both lose the same place.
    if (index > 0) {
        joints_.erase(joints_.begin() + (index - 1));
        points_.erase(points_.begin() + (index - 1));
    }
    // Deleting 5 from {3, 5, 8} leaves {3, 7}. The stored member ends are not renumbered; the drop
    // reads them for its duplicate test before any merge.
    for (int& n : joints_)
        if (n > j) --n;
}

// A joint wins over a member under the same point. The moving set filters joints but not members,
// so a member found here may be a moving one.
TPickAt FindJointOrMemberAt(const TFramePicks& picks, const TIntPoint& p, const TMovingSet* moving) {
    TPickAt hit;
    hit.joint = picks.JointAt(p, [moving](int j) { return moving == nullptr || moving->MovingJointIndex(j) == 0; });
    if (hit.joint == 0) hit.member = picks.MemberAt(p);
    return hit;
}

int SplitMemberAtScreenPoint(TFrameModel& model, const TFramePicks& picks, const TIntPoint& p, int member) {
    const TMember& m = model.Members.At(member);
    // The share runs along the member as drawn: 0.25 divides it into 0.25 and 0.75. The negated
    // test below also turns away a share that is not a number.
    const double x = ScreenFraction(p.x, p.y, picks.JointPoint(m.EndJoints[0]), picks.JointPoint(m.EndJoints[1]));
    // A share of nothing would make a member of no length.
    if (!(x > 0.0 && x < 1.0)) return 0;
    if (!model.SubdivideMember(member, TDivision{{x, 1.0 - x}})) return 0;
    return model.Joints.Count();
}

// The shift is added to the set's present points, so they must stand where the joints are drawn
// when this is called. A refused drop returns with the points still shifted.
TDragOutcome DropMovingSet(TFrameModel& model, const TFramePicks& picks, TMovingSet& moving, int picked,
                           const TIntPoint& start, const TIntPoint& end, const std::function<void()>& beginEdit) {
    if (picks.IsThreeD() || start == end || moving.Joints().empty()) return TDragOutcome::NoDrag;
    moving.Shift(end.x - start.x, end.y - start.y);
    // All three tests need the shifted points and must come before beginEdit, so that a refusal
    // opens no undo step.
    if (moving.CollapsesMember()) {
        WarnMergeRefused(TMergeRefusal::Collapses);
        return TDragOutcome::Refused;
    }
    if (moving.MakesDuplicateMember()) {
        WarnMergeRefused(TMergeRefusal::Overlaps);
        return TDragOutcome::Refused;
    }
    if (moving.OverfillsJoint()) {
        WarnMergeRefused(TMergeRefusal::TooManyMembers);
        return TDragOutcome::Refused;
    }
    TPoint3D offset;
    // A picked joint goes to the model point under the cursor, wherever it was grabbed: from x =
    // 2.0 with the cursor at 5.1, the offset is 3.1. Without one, the offset is the difference of
    // two points taken at the same depth, so nothing moves along the viewing axis.
    if (picked != 0) {
        const TPoint3D from = model.Joints.At(picked).Position;
        offset = SubtractVectors(picks.ModelPoint(end, from), from);
    } else {
        const TPoint3D from = model.Joints.At(moving.Joints().front()).Position;
        offset = SubtractVectors(picks.ModelPoint(end, from), picks.ModelPoint(start, from));
    }
    beginEdit();
    // Last to first; a merge takes its joint out of the set and renumbers the set above it.
    for (int i = int(moving.Joints().size()); i >= 1; --i) {
        const int e = moving.Joints()[std::size_t(i - 1)];
        // The point and the target position are read first, since a merge deletes e and takes its
        // entry out of the set.
        const TIntPoint at = moving.ShiftedPoint(i);
        const TPoint3D to = AddVectors(model.Joints.At(e).Position, offset);
        if (picked != 0) {
            model.SetJointPosition(e, to);
            DropMovingJoint(model, picks, moving, at, e, picked);
        } else if (!DropMovingJoint(model, picks, moving, at, e, 0)) {
            model.SetJointPosition(e, to);
        }
    }
    return TDragOutcome::Moved;
}

bool AddMemberAtScreenPoints(TFrameModel& model, const TFramePicks& picks, const TIntPoint& p0, const TIntPoint& p1) {
    // Both hits are found before anything is added, so the tests below judge the frame as the user
    // saw it.
    TPickAt h0 = FindJointOrMemberAt(picks, p0, nullptr);
    TPickAt h1 = FindJointOrMemberAt(picks, p1, nullptr);
    // A new member never splits a member it would run along.
    if (h0.member == h1.member || IsEndOf(model, h1.joint, h0.member) || IsEndOf(model, h0.joint, h1.member))
        h0.member = h1.member = 0;
    // In 3D both ends must be existing joints, because a screen point there gives no model point
    // for a new one.
    if (picks.IsThreeD() && (h0.joint == 0 || h1.joint == 0)) return false;
    // Two hits without a joint are not taken for the same joint; equal screen points are caught
    // separately.
    if ((h0.joint != 0 && h0.joint == h1.joint) || p0 == p1) return false;
    if (model.JointsConnected(h0.joint, h1.joint)) {
        WarnById(texts::GeometryEditing::OnTopOfMember);
        return false;
    }
    const int a = JointAtScreenPoint(model, picks, p0, h0);
    if (a == 0) return false;
    const int b = JointAtScreenPoint(model, picks, p1, h1);
    if (b == 0 || a == b) return false;
    return model.AddMember(a, b, true) != 0;
}

// Only joints count here: a member under a point leaves the joint at 0, which
// AddSpringMemberBetween turns down.
bool AddSpringMemberAtScreenPoints(TFrameModel& model, const TFramePicks& picks, const TIntPoint& p0,
                                   const TIntPoint& p1) {
    return AddSpringMemberBetween(model, FindJointOrMemberAt(picks, p0, nullptr).joint,
                                  FindJointOrMemberAt(picks, p1, nullptr).joint);
}

bool AddSpringMemberBetween(TFrameModel& model, int a, int b) {
    return a > 0 && b > 0 && a != b && model.AddSpringMember(a, b, true) != 0;
}

}  // namespace bw
