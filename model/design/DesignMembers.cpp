/*
 * Builds, checks and maintains the chains of members that are designed as one. A new selection
 * goes through ValidateChain, where WalkChain puts it in line order and CheckChain applies the
 * rules, before AddDesignMember stores it; RecheckDesignMember applies the same rules to a stored
 * chain in its own direction. A TChainCheck travels through the rules and stops them at the first
 * failure. Deleting or renumbering members first removes the chains that would fall apart and only
 * then edits the others.
 */
#include "model/design/DesignMembers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "model/queries/EndFixity.h"
#include "model/queries/MemberDirection.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr double kOffsetTolerance = 1e-5;
constexpr double kOrientationDegrees = 0.5;

// Whether losing the member at position p breaks the chain.
bool LossBreaksChain(const TIntList& chain, int p) {
    // Positions count from 1. In {3, 5, 8} losing 5 leaves a gap, while losing 3 or 8 leaves two
    // neighbours; a chain of two would shrink to a single member.
    return chain.Count() <= 2 || (p > 1 && p < chain.Count());
}

// A joint of the chain being walked and the (at most two) member ends at it.
struct TChainNode {
    int32_t joint = 0;
    int32_t member1 = 0, end1 = 0;
    int32_t member2 = 0, end2 = 0;

    int32_t OtherMember(int32_t m) const { return member1 == m ? member2 : member1; }
    int32_t EndOf(int32_t m) const { return member1 == m ? end1 : end2; }
};

TChainNode* FindNode(std::vector<TChainNode>& nodes, int32_t joint) {
    for (TChainNode& node : nodes)
        if (node.joint == joint) return &node;
    return nullptr;
}

// Orders the members as one line from its free end 1: `ordered` the members,
// `joints` the member count + 1 joints along it.
bool WalkChain(const TFrameModel& model, const TIntList& members, TIntList& ordered, TIntList& joints) {
    // Collects the joints with the member ends at each, then follows the line from joint to joint.
    // Members 5 (joint 1 to 2) and 6 (joint 2 to 3), given in any order, come out as ordered {5,
    // 6} and joints {1, 2, 3}.
    const int n = members.Count();
    std::vector<TChainNode> nodes;
    for (int32_t m : members) {
        for (int e = 1; e <= 2; ++e) {
            const int32_t j = model.Members.At(m).EndJoint(e);
            TChainNode* node = FindNode(nodes, j);
            if (node == nullptr) {
                nodes.push_back({j, m, e, 0, 0});
            } else if (node->member2 == 0) {
                node->member2 = m;
                node->end2 = e;
            } else {
                // A third member end at one joint means a branch, or a member listed twice, so
                // this is no single line.
                return false;
            }
        }
    }
    int free = 0;
    for (const TChainNode& node : nodes)
        if (node.member2 == 0) ++free;
    // A line of n members has two free ends and n + 1 joints. A line with a separate closed loop
    // beside it also meets these counts; the walk below refuses that one when it reaches the free
    // end too early.
    if (free != 2 || static_cast<int>(nodes.size()) != n + 1) return false;
    const TChainNode* node = nullptr;
    for (const TChainNode& candidate : nodes) {
        // The walk starts at a free end where the member has its end 1, so that it runs in the
        // forward direction. A line with end 2 at both free ends is refused.
        if (candidate.member2 == 0 && candidate.end1 == 1) {
            node = &candidate;
            break;
        }
    }
    if (node == nullptr) return false;
    ordered.SetSize(0);
    joints.SetSize(0);
    int32_t member = node->member1;
    ordered.Add(member);
    joints.Add(node->joint);
    for (int i = 2; i <= n + 1; ++i) {
        const int32_t far = model.Members.At(member).EndJoint(node->EndOf(member) == 1 ? 2 : 1);
        node = FindNode(nodes, far);
        if (node == nullptr) return false;
        joints.Add(node->joint);
        const int32_t next = node->OtherMember(member);
        // The last joint must have no further member. The list errors are looked at here so that
        // an order cut short by lack of memory is not accepted.
        if (i == n + 1) return next == 0 && ordered.ErrorCode() == 0 && joints.ErrorCode() == 0;
        if (next == 0) return false;
        member = next;
        ordered.Add(member);
    }
    return false;
}

bool IsRestrained(const TFrameModel& model, int32_t j) {
    for (const TJointSupport& s : model.Supports)
        if (s.Joint == j) return true;
    for (const TJointSpring& s : model.Springs)
        if (s.Joint == j) return true;
    return false;
}

bool SamePoint(const TPoint3D& a, const TPoint3D& b) {
    return std::fabs(a.x - b.x) < kOffsetTolerance && std::fabs(a.y - b.y) < kOffsetTolerance &&
           std::fabs(a.z - b.z) < kOffsetTolerance;
}

// Every member's end `from` meets the next member's end `to`.
bool EndsMeet(const TFrameModel& model, const TIntList& ordered, int from, int to) {
    for (int i = 1; i < ordered.Count(); ++i)
        if (model.Members.At(ordered.At(i)).EndJoint(from) != model.Members.At(ordered.At(i + 1)).EndJoint(to))
            return false;
    return true;
}

void CheckContinuity(const TFrameModel& model, const TIntList& ordered, const TIntList& joints, bool forward,
                     TChainCheck& check) {
    const int n = ordered.Count();
    if (n < 2) return check.Fail(texts::EditRefusals::TooFewMembers);
    // `out` is the end at which the chain leaves a member and `in` the end at which it enters the
    // next one.
    const int out = forward ? 2 : 1, in = forward ? 1 : 2;
    // The first pair shows which way the members run, and the rest must follow it. Members that
    // meet end 2 to end 2 fit neither direction and are refused as no single line.
    const bool endTwoFirst =
        model.Members.At(ordered.At(1)).EndJoint(2) == model.Members.At(ordered.At(2)).EndJoint(1);
    if (!(endTwoFirst ? EndsMeet(model, ordered, 2, 1) : EndsMeet(model, ordered, 1, 2)))
        return check.Fail(texts::EditRefusals::NotSingleLine);
    // The members do form a line, but one that may run against the `forward` asked for; that gets
    // its own message.
    if (!EndsMeet(model, ordered, out, in)) return check.Fail(texts::EditRefusals::OrderingDiffers);
    // Joints 1 and n + 1 are the outer ends of the chain, which may be pinned or restrained, so
    // this loop and the next cover 2 to n.
    for (int i = 2; i <= n && i <= joints.Count(); ++i)
        if (model.Joints.At(joints.At(i)).IsPinned()) return check.Fail(texts::EditRefusals::InternalJointPinned);
    for (int i = 2; i <= n && i <= joints.Count(); ++i)
        if (IsRestrained(model, joints.At(i))) return check.Fail(texts::EditRefusals::InternalJointRestrained);
    for (int i = 1; i <= n; ++i) {
        const int32_t m = ordered.At(i);
        // The outer ends of the chain may be released: the first member is tested only where it
        // leaves, the last only where it enters, and those between at both ends.
        const bool rigid = i == 1   ? MemberRotationsFixed(model, m, out) != 0
                           : i == n ? MemberRotationsFixed(model, m, in) != 0
                                    : RotationsFixed(model, m) != 0;
        if (!rigid) return check.Fail(texts::EditRefusals::ConnectionReleased);
    }
    // Sharing a joint is not enough, since member ends can be offset from it; the end positions
    // themselves must coincide on each axis within kOffsetTolerance.
    for (int i = 1; i < n; ++i)
        if (!SamePoint(MemberEndPosition(model, ordered.At(i), out), MemberEndPosition(model, ordered.At(i + 1), in)))
            return check.Fail(texts::EditRefusals::OffsetsDiffer);
}

// The joints along members[1..n], entering each at end `in` and leaving at the other.
TIntList JointsAlong(const TFrameModel& model, const std::vector<int32_t>& members, int in) {
    // Takes the far end of each member without testing that it meets the next one, which is left
    // to CheckContinuity. With `in` 2, members {6, 5} of the example at WalkChain give joints 3,
    // 2, 1.
    TIntList joints;
    if (members.empty()) return joints;
    joints.Add(model.Members.At(members.front()).EndJoint(in));
    for (int32_t m : members) joints.Add(model.Members.At(m).EndJoint(in == 1 ? 2 : 1));
    return joints;
}

}  // namespace

void TChainCheck::Fail(TTextId refusal) {
    Failed = true;
    Message = GetStrMenuText(refusal);
}

void TDesignMemberList::DeleteMember(int32_t m) {
    // Runs from the last entry down because RemoveAt shifts the later ones. This must come before
    // ForwardDeleteMember, as the test needs the position m still has in its chain.
    for (int d = Count(); d >= 1; --d) {
        const TIntList& chain = At(d).MemberNumbers;
        int p = 0;
        if (chain.Find(1, m, p) && LossBreaksChain(chain, p)) RemoveAt(d, 1);
    }
    ForwardDeleteMember(m);
}

bool TDesignMemberList::RenumberMembers(const TIntList& map, bool drop) {
    bool changed = false;
    if (drop) {
        for (int d = Count(); d >= 1; --d) {
            const TIntList& chain = At(d).MemberNumbers;
            for (int p = 1; p <= chain.Count(); ++p) {
                const int32_t e = chain.At(p);
                if (e >= 1 && e <= map.Count() && map.At(e) == 0 && LossBreaksChain(chain, p)) {
                    RemoveAt(d, 1);
                    changed = true;
                    // The chain went with its design member, so its reference must not be used
                    // again.
                    break;
                }
            }
        }
    }
    for (TDesignMember& member : *this) {
        TIntList& chain = member.MemberNumbers;
        // Going backwards keeps the positions still to be visited valid after a removal. Each
        // place is mapped once from its old number, so a swap works: map {2, 1} turns chain {1, 2}
        // into {2, 1}. Numbers the map does not cover stay as they are.
        for (int p = chain.Count(); p >= 1; --p) {
            const int32_t e = chain.At(p);
            if (e < 1 || e > map.Count()) continue;
            if (drop && map.At(e) == 0) {
                chain.RemoveAt(p, 1);
                changed = true;
            } else if (chain.At(p) != map.At(e)) {
                chain.At(p) = map.At(e);
                changed = true;
            }
        }
    }
    return changed;
}

bool TDesignMemberList::HasGroupedMember(const TIntList& members) const {
    for (int32_t m : members)
        if (m >= 1 && m <= Model.Members.Count() && Model.Members.At(m).DesignMemberNumber > 0) return true;
    return false;
}

void TDesignMemberList::CheckChain(const TIntList& ordered, const TIntList& joints, bool forward,
                                   TChainCheck& check) const {
    if (check.Runs(TChainCheck::kContinuity)) CheckContinuity(Model, ordered, joints, forward, check);
    // An empty chain has no member to compare the others with. It fails above when continuity is
    // among the rules, and otherwise passes.
    if (ordered.Count() == 0) return;
    if (check.Runs(TChainCheck::kSameSection) && !SameSection(Model, ordered)) check.Fail(texts::EditRefusals::SectionsDiffer);
    if (check.Runs(TChainCheck::kSameOrientation) && !SameRollAngle(Model, ordered, kOrientationDegrees))
        check.Fail(texts::EditRefusals::OrientationsDiffer);
    if (check.Runs(TChainCheck::kCollinear) && !SameDirection(Model, ordered, kDesignMemberCollinearDegrees))
        check.Fail(texts::EditRefusals::NotCollinear);
}

// `ordered` can be filled even when the result is false, because the rules run after the walk; use
// it only on true. The members must exist in the model, since WalkChain looks up each one.
bool TDesignMemberList::ValidateChain(const TIntList& members, TIntList& ordered, bool show) const {
    TChainCheck check;
    TIntList joints;
    if (members.Count() < 2)
        check.Fail(texts::EditRefusals::TooFewMembers);
    else if (HasGroupedMember(members))
        check.Fail(texts::EditRefusals::AlreadyGrouped);
    else if (!WalkChain(Model, members, ordered, joints))
        check.Fail(texts::EditRefusals::NotSingleLine);
    else
        CheckChain(ordered, joints, true, check);
    if (check.Failed && show) ShowErrorText(0, check.Message);
    return !check.Failed;
}

bool TDesignMemberList::AddDesignMember(const TIntList& members, bool show) {
    TIntList ordered;
    if (!ValidateChain(members, ordered, show)) return false;
    if (!Add(TDesignMember())) return false;
    TDesignMember& added = Last();
    // The new entry is already counted: with two design members before it, it becomes "D3".
    SetShortName(added, "D" + std::to_string(Count()), false);
    added.MemberNumbers = ordered;
    // A copy that ran out of memory shows as a different count. The new entry is then taken out
    // again, so that no shortened chain stays in the list.
    if (added.MemberNumbers.Count() != ordered.Count()) {
        RemoveAt(Count(), 1);
        RecordOutOfMemory();
        return false;
    }
    return true;
}

bool TDesignMemberList::RecheckDesignMember(int d, TChainCheck& check) const {
    const TDesignMember& member = At(d);
    const TIntList& chain = member.MemberNumbers;
    const bool forward = member.DesignKind != 0;
    // The joints have to follow the stored order, so a chain with flag 0 is entered at end 2.
    // HasGroupedMember is not asked here, since these members are already grouped.
    CheckChain(chain, JointsAlong(Model, {chain.begin(), chain.end()}, forward ? 1 : 2), forward, check);
    return !check.Failed;
}

TIntList TDesignMemberList::ChainJoints(int d) const {
    const TDesignMember& member = At(d);
    std::vector<int32_t> endOneOrder(member.MemberNumbers.begin(), member.MemberNumbers.end());
    // Unlike the recheck, this turns the members round rather than the ends: stored {6, 5} with
    // flag 0 becomes {5, 6}, giving joints 1, 2, 3.
    if (member.DesignKind == 0) std::reverse(endOneOrder.begin(), endOneOrder.end());
    return JointsAlong(Model, endOneOrder, 1);
}

bool TDesignMemberList::RemoveDesignMembersOf(const TIntList& members, TIntList& removed, bool show) {
    if (!HasGroupedMember(members)) {
        if (show) ShowErrorMessage(0, texts::EditRefusals::NoneSelected);
        return false;
    }
    bool any = false;
    // DesignMemberNumber is compared with the list position, so removal goes from the last entry
    // down to leave lower positions unchanged.
    for (int d = Count(); d >= 1; --d) {
        bool holds = false;
        for (int32_t m : members)
            if (m >= 1 && m <= Model.Members.Count() && Model.Members.At(m).DesignMemberNumber == d) holds = true;
        if (!holds) continue;
        // The whole chain is reported, not just the members asked for: given {5}, a chain {5, 6}
        // adds both. It must be copied before RemoveAt discards it.
        for (int32_t m : At(d).MemberNumbers) removed.Add(m);
        RemoveAt(d, 1);
        any = true;
    }
    return any;
}

}  // namespace bw
