/*
 * Finds the joint, member, spring member or design entry under a screen point. The finders turn
 * the tolerance from points into pixels, narrow the numbers through a cached screen index where
 * one pays off, and hand one shared search the tests that skip, hit and rank an item. Links are
 * hit on their drawn lines in pixels, clipped to the drawing rectangle, while ranking goes back to
 * model coordinates for the depth. The index slots belong to the window's points and so outlast a
 * picker, which holds only a reference to its view and must not outlive it.
 */
#include "views/Picking.h"

#include <algorithm>
#include <cmath>

#include "graphics/DeviceUnits.h"
#include "graphics/ModelArrows.h"
#include "graphics/ViewExtents.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "views/ArrowHelpers.h"
#include "views/ScreenGeometry.h"
#include "views/ViewStateProjection.h"

namespace bw {

namespace {

const TMemberCommon& LinkRecord(const TFrameModel& model, TMarkedRecord record, int number) {
    if (record == TMarkedRecord::SpringMember) return model.SpringMembers.At(number);
    return model.Members.At(number);
}

TPoint3D LinkEndPosition(const TFrameModel& model, TMarkedRecord record, int number, int e) {
    if (record == TMarkedRecord::SpringMember) return SpringMemberEndPosition(model, number, e);
    return MemberEndPosition(model, number, e);
}

// In types 1 to 3 the viewer looks from the positive side of the axis.
bool Nearer(double depth, double than, int type) { return type <= kRightView ? depth > than : depth < than; }

// The ends may come in any order. With a (10, 40), b (30, 20) and tolerance 3 it accepts x from 7
// to 33 and y from 17 to 43, borders included.
bool InGrownBounds(int x, int y, const TIntPoint& a, const TIntPoint& b, int tolerance) {
    return x >= std::min(a.x, b.x) - tolerance && x <= std::max(a.x, b.x) + tolerance &&
           y >= std::min(a.y, b.y) - tolerance && y <= std::max(a.y, b.y) + tolerance;
}

bool NearSegmentInRect(int x, int y, TIntPoint a, TIntPoint b, const TIntRect& drawRect, int tolerance) {
    const TIntPoint p{x, y};
    // Nothing outside the segment's grown bounds can be near its clipped part either.
    if (!InGrownBounds(x, y, a, b, tolerance)) return false;
    // a and b are copies, so cutting them to the drawing rectangle leaves the caller's points
    // whole. The distance is then measured to the visible piece alone.
    if (!ClipSegmentToRect(a, b, drawRect)) return false;
    return PointNearSegment(p, a, b, tolerance);
}

// A link drawn between its joints' points whose grown bounds miss the point: the first
// test of a search over every link, reading only the record's end joints and flags.
bool FarFromJointPoints(const TSelectionView& view, const TMemberCommon& link, int x, int y, int tolerance) {
    // With a rigid offset the drawn end lies away from the joint's point, so the joints' bounds
    // prove nothing; false sends the link on to the full test.
    if (link.HasEndOffset(1) || link.HasEndOffset(2)) return false;
    return !InGrownBounds(x, y, JointOnScreenPoint(view, link.EndJoint(1)), JointOnScreenPoint(view, link.EndJoint(2)),
                          tolerance);
}

}  // namespace

TIntPoint JointOnScreenPoint(const TSelectionView& view, int j) {
    const TScreenPoint p = view.points.JointPositionInView(j, view.projection.ProjectionType());
    return {p.x, p.y};
}

// Ends count from 1 in the record and from 0 in the arrays. Only an end with a rigid offset costs
// a projection; any other drawn end is its joint's cached point.
TLinkOnScreen LinkOnScreen(const TSelectionView& view, TMarkedRecord record, int number) {
    const TMemberCommon& link = LinkRecord(view.model, record, number);
    const int type = view.projection.ProjectionType();
    TLinkOnScreen screen;
    for (int e = 1; e <= 2; ++e) {
        const std::size_t i = static_cast<std::size_t>(e - 1);
        screen.joints[i] = JointOnScreenPoint(view, link.EndJoint(e));
        screen.offset[i] = link.HasEndOffset(e);
        screen.ends[i] = screen.offset[i] ? LinkEndScreenPoint(view.model, view.points, view.projection.State(),
                                                               record, number, e, type)
                                          : screen.joints[i];
    }
    return screen;
}

// Opposite views share one coordinate with the same sign, so a depth alone does not tell which of
// two points is in front; Nearer supplies the direction for the type.
double ViewDepth(const TPoint3D& p, int type) {
    switch (type) {
        case kFrontView:
        case kRearView: return p.z;
        case kTopView:
        case kBottomView: return p.y;
        case kRightView:
        case kLeftView: return p.x;
        default: return 0.0;
    }
}

// Never negative, but above 1 for points farther from s1 than s2 is. For s1 (0, 0), s2 (10, 0) and
// the point (3, 4) it is sqrt(25 / 100) = 0.5, where a projection onto the segment would give 0.3.
double ScreenFraction(int x, int y, const TIntPoint& s1, const TIntPoint& s2) {
    const double lx = double(s1.x) - s2.x, ly = double(s1.y) - s2.y;
    const double length2 = lx * lx + ly * ly;
    // A member seen end-on has no screen length to measure along.
    if (length2 == 0.0) return 0.0;
    const double dx = double(s1.x) - x, dy = double(s1.y) - y;
    return std::sqrt((dx * dx + dy * dy) / length2);
}

int TPicker::ProjectionType() const { return view_.projection.ProjectionType(); }

TIntRect TPicker::DrawRect() const { return GetViewDrawRect(view_.projection.State()); }

int TPicker::PixelsOf(int points) const { return PointsToPixelsX(device_, points); }

namespace {

// Below this many joints or members a search tries every one: a scan then takes well
// under a millisecond, and building an index longer.
constexpr int kIndexedItems = 20000;

}  // namespace

// A non-null result points at the caller's items, which must stay alive through the search. Null
// asks for a full scan; it does not mean that nothing is near.
const std::vector<int>* TPicker::Candidates(int which, int count, int x, int y, int tolerance,
                                            std::vector<int>& items) const {
    if (count < kIndexedItems) return nullptr;
    TViewPoints::TPickIndex& slot = view_.points.PickIndex(which);
    const int type = ProjectionType();
    const TIntRect area = DrawRect();
    // The index holds screen positions, so it is stale once the points' generation, the projection
    // type, the item count or the drawing rectangle differs from what it was built with. A new
    // input to those positions needs its own key here, or picks would use old places.
    if (slot.index.Empty() || slot.generation != view_.points.Generation() || slot.type != type ||
        slot.count != count || !(slot.area == area)) {
        // The points straight from the window's cache, in the one projection.
        const auto point = [&](int j) {
            const TScreenPoint p = view_.points.JointPositionInView(j, type);
            return TIntPoint{p.x, p.y};
        };
        if (which == kJointIndex) {
            slot.index.Build(area, count, [&](int j, TIntPoint& a, TIntPoint& b) { a = b = point(j); });
        } else {
            slot.index.Build(area, count, [&](int m, TIntPoint& a, TIntPoint& b) {
                const TMember& member = view_.model.Members.At(m);
                // Members are indexed by their drawn ends, as the hit test sees them; filing an
                // offset member under its joints could drop it from the candidates near its drawn
                // line.
                if (member.HasEndOffset(1) || member.HasEndOffset(2)) {
                    const TLinkOnScreen link = LinkOnScreen(view_, TMarkedRecord::Member, m);
                    a = link.ends[0];
                    b = link.ends[1];
                } else {
                    a = point(member.EndJoint(1));
                    b = point(member.EndJoint(2));
                }
            });
        }
        slot.generation = view_.points.Generation();
        slot.type = type;
        slot.count = count;
        slot.area = area;
    }
    return slot.index.Near(x, y, tolerance, items) ? &items : nullptr;
}

// The tests run in the order predicate, skip, hit, and depth is asked only for hits in nearest
// mode. Numbers start at 1, so found == 0 doubles as the mark that nothing was hit yet.
template <class Skip, class Hit, class Depth>
bool TPicker::Search(int x, int y, int count, const TPickFilter& filter, int& found, Skip skip, Hit hit,
                     Depth depth, const std::vector<int>* candidates) const {
    found = 0;
    // A point outside the drawing rectangle finds nothing, even within the tolerance of an item at
    // its border.
    if (!PointInRect({x, y}, DrawRect())) return false;
    const int type = ProjectionType();
    double nearest = 0.0;
    // In ascending order either way, so that the first and the nearest are the scan's.
    const int tries = candidates != nullptr ? static_cast<int>(candidates->size()) : count;
    for (int i = 0; i < tries; ++i) {
        const int n = candidates != nullptr ? (*candidates)[static_cast<std::size_t>(i)] : i + 1;
        if (filter.predicate && !filter.predicate(n)) continue;
        if (skip(n) || !hit(n)) continue;
        if (filter.mode == kPickFirst) {
            found = n;
            return true;
        }
        // Only a strictly nearer item replaces the held one, so equal depths keep the lowest
        // number: in a type up to kRightView, depths 2, 5, 5 for items 1, 2, 3 give item 2.
        if (found == 0) {
            found = n;
            // The 3D projection has no depth: the first hit wins.
            if (type == k3DView) return true;
            nearest = depth(n);
        } else if (const double d = depth(n); Nearer(d, nearest, type)) {
            found = n;
            nearest = d;
        }
    }
    return found != 0;
}

bool TPicker::FindJointAt(int x, int y, int& joint, const TPickFilter& filter) const {
    const int tolerance = PixelsOf(filter.tolerance);
    const int count = view_.model.Joints.Count();
    std::vector<int> near;
    return Search(
        x, y, count, filter, joint, [&](int j) { return j == filter.excluded; },
        [&](int j) { return HitTestJoint(j, x, y, tolerance); }, [&](int j) { return JointDepth(j); },
        Candidates(kJointIndex, count, x, y, tolerance, near));
}

bool TPicker::FindLinkAt(TMarkedRecord record, int x, int y, int& found, const TPickFilter& filter) const {
    const int tolerance = PixelsOf(filter.tolerance);
    const TIntRect drawRect = DrawRect();
    const TFrameModel& model = view_.model;
    const int count = record == TMarkedRecord::SpringMember ? model.SpringMembers.Count() : model.Members.Count();
    std::vector<int> near;
    // Only members have an index; spring members are scanned in full whatever their count.
    const std::vector<int>* candidates =
        record == TMarkedRecord::Member ? Candidates(kMemberIndex, count, x, y, tolerance, near) : nullptr;
    return Search(
        x, y, count, filter, found,
        [&](int n) {
            // Here excluded names a joint, not a link: with 5, a link that starts or ends at joint
            // 5 is passed over.
            const TMemberCommon& link = LinkRecord(model, record, n);
            return filter.excluded != 0 && (link.EndJoint(1) == filter.excluded || link.EndJoint(2) == filter.excluded);
        },
        [&](int n) {
            // The cheap bounds test comes first, so that visibility and clipping are worked out
            // only for links it cannot rule out.
            if (FarFromJointPoints(view_, LinkRecord(model, record, n), x, y, tolerance)) return false;
            return record == TMarkedRecord::SpringMember ? HitTestSpringMember(n, x, y, drawRect, tolerance)
                                                         : HitTestMember(n, x, y, drawRect, tolerance);
        },
        [&](int n) { return LinkDepthAt(record, n, x, y); }, candidates);
}

bool TPicker::FindMemberAt(int x, int y, int& member, const TPickFilter& filter) const {
    return FindLinkAt(TMarkedRecord::Member, x, y, member, filter);
}

bool TPicker::FindSpringMemberAt(int x, int y, int& springMember, const TPickFilter& filter) const {
    return FindLinkAt(TMarkedRecord::SpringMember, x, y, springMember, filter);
}

// True means that a member was hit, not that entry is set: under kDesignEntries a member outside
// every design entry returns true with entry 0.
bool TPicker::FindDesignEntryAt(int x, int y, int& entry, const TPickFilter& filter, int designMode) const {
    entry = 0;
    int m = 0;
    if (!FindMemberAt(x, y, m, filter)) return false;
    const TFrameModel& model = view_.model;
    const TIntList& positions = model.DesignEntries.MemberEntry;
    // A member the entry map does not reach belongs to no design entry.
    int designEntry = 0;
    if (m <= positions.Count()) {
        // MemberEntry gives a position in Entries, and Entries holds the number to report. A
        // position outside 1 to the count leaves designEntry at 0.
        const int k = positions.At(m);
        if (k >= 1 && k <= model.DesignEntries.Entries.Count()) designEntry = model.DesignEntries.Entries.At(k);
    }
    const SectionRef& section = model.Members.At(m).Section;
    const bool hasSection = section.group != 0 || section.section != 0;
    // The sign tells the two kinds of number apart. If member 7 belongs to design entry 3,
    // kDesignEntries gives 3 and kDesignSingleMembers gives -7; kDesignEntriesWithSections gives 3
    // when the member has a section and -7 when it has none.
    switch (designMode) {
        case kDesignEntries: entry = designEntry; break;
        case kDesignEntriesWithSections: entry = hasSection ? designEntry : -m; break;
        default: entry = -m; break;
    }
    return true;
}

bool TPicker::PickAtPoint(int x, int y, int& joint, int& entry, int tolerance, int designMode) const {
    // Cleared before the joint search, because a joint hit returns without reaching the code that
    // would set it.
    entry = 0;
    if (FindJointAt(x, y, joint, tolerance)) return true;
    return FindDesignEntryAt(x, y, entry, tolerance, designMode);
}

bool TPicker::PickJointOrMember(int x, int y, int& joint, int& member, int tolerance) const {
    int entry = 0;
    member = 0;
    if (!PickAtPoint(x, y, joint, entry, tolerance, kDesignSingleMembers)) return false;
    // In the single member mode entry is minus the member number, so the sign change restores it;
    // after a joint hit entry is 0 and member stays 0.
    member = -entry;
    return true;
}

// One filter serves all three searches, so its predicate is given joint, member and spring member
// numbers with nothing to tell them apart, and its excluded joint also rules out the links ending
// there.
bool TPicker::PickItem(int x, int y, TPickResult& result, const TPickFilter& filter, int designMode) const {
    result = {};
    int n = 0;
    if (FindJointAt(x, y, n, filter)) {
        result = {kPickJoint, n};
        return true;
    }
    // Any member hit ends the pick here, even with n at 0, so a spring member under the same point
    // is not tried.
    if (FindDesignEntryAt(x, y, n, filter, designMode)) {
        // A member of no design entry is found, but names nothing.
        if (n < 0) result = {kPickMember, -n};
        else if (n > 0) result = {kPickDesignEntry, n};
        return true;
    }
    if (FindSpringMemberAt(x, y, n, filter)) {
        result = {kPickSpringMember, n};
        return true;
    }
    return false;
}

namespace {
TPickFilter NearestWithin(int tolerance) {
    TPickFilter filter;
    filter.tolerance = tolerance;
    return filter;
}
}  // namespace

bool TPicker::FindJointAt(int x, int y, int& joint, int tolerance) const {
    return FindJointAt(x, y, joint, NearestWithin(tolerance));
}
bool TPicker::FindMemberAt(int x, int y, int& member, int tolerance) const {
    return FindMemberAt(x, y, member, NearestWithin(tolerance));
}
bool TPicker::FindSpringMemberAt(int x, int y, int& springMember, int tolerance) const {
    return FindSpringMemberAt(x, y, springMember, NearestWithin(tolerance));
}
bool TPicker::FindDesignEntryAt(int x, int y, int& entry, int tolerance, int designMode) const {
    return FindDesignEntryAt(x, y, entry, NearestWithin(tolerance), designMode);
}
bool TPicker::PickItem(int x, int y, TPickResult& result, int tolerance, int designMode) const {
    return PickItem(x, y, result, NearestWithin(tolerance), designMode);
}

bool TPicker::HitTestJoint(int j, int x, int y, int tolerance) const {
    // The cached point first: the joint record is read only for joints near the point.
    return PointsNear({x, y}, JointOnScreenPoint(view_, j), tolerance) &&
           IsJointVisible(view_.model, view_.clipping, j);
}

bool TPicker::HitTestLink(TMarkedRecord record, int number, int x, int y, const TIntRect& drawRect,
                          int tolerance) const {
    const TLinkOnScreen link = LinkOnScreen(view_, record, number);
    return NearSegmentInRect(x, y, link.ends[0], link.ends[1], drawRect, tolerance);
}

// Visibility under the window's clipping is asked first, so a hidden member is not hit and its
// ends are not worked out.
bool TPicker::HitTestMember(int m, int x, int y, const TIntRect& drawRect, int tolerance) const {
    return IsMemberVisible(view_.model, view_.clipping, m) &&
           HitTestLink(TMarkedRecord::Member, m, x, y, drawRect, tolerance);
}

bool TPicker::HitTestSpringMember(int i, int x, int y, const TIntRect& drawRect, int tolerance) const {
    return IsSpringMemberVisible(view_.model, view_.clipping, i) &&
           HitTestLink(TMarkedRecord::SpringMember, i, x, y, drawRect, tolerance);
}

namespace {
// The style's length limits go into the projection, so the line tested has the limited length and
// not the raw length of the vector.
bool ArrowHit(const TViewState& state, const TDrawTarget* device, const TArrowStyle& style, const TPoint3D& base,
              const TPoint3D& vector, bool reversed, int x, int y, const TIntRect& drawRect, int tolerance) {
    const TScreenArrow arrow =
        ProjectModelArrow(state, base, vector, style.minimumLength, style.maximumLength, reversed, device);
    return NearSegmentInRect(x, y, arrow.start, arrow.end, drawRect, tolerance);
}
}  // namespace

bool TPicker::ForceArrowHit(const TPoint3D& base, const TPoint3D& vector, bool reversed, int x, int y,
                            const TIntRect& drawRect, int tolerance) const {
    return ArrowHit(view_.projection.State(), device_, ArrowStyleForce, base, vector, reversed, x, y, drawRect,
                    tolerance);
}

bool TPicker::MomentArrowHit(const TPoint3D& base, const TPoint3D& vector, bool reversed, int x, int y,
                             const TIntRect& drawRect, int tolerance) const {
    return ArrowHit(view_.projection.State(), device_, ArrowStyleMomentVector, base, vector, reversed, x, y,
                    drawRect, tolerance);
}

double TPicker::JointDepth(int j) const { return ViewDepth(view_.model.Joints.At(j).Position, ProjectionType()); }

// Carries the screen fraction over to the model ends to estimate the depth under the point: in a
// front view, t = 0.5 between z = 2 and z = 6 gives 4. A link seen end-on has t = 0 and takes the
// depth of end 1. The model ends must keep the order of the screen ends, since t counts from end
// 1.
double TPicker::LinkDepthAt(TMarkedRecord record, int number, int x, int y) const {
    const TLinkOnScreen link = LinkOnScreen(view_, record, number);
    const double t = ScreenFraction(x, y, link.ends[0], link.ends[1]);
    const TPoint3D m1 = LinkEndPosition(view_.model, record, number, 1);
    const TPoint3D m2 = LinkEndPosition(view_.model, record, number, 2);
    const TPoint3D at{m1.x + t * (m2.x - m1.x), m1.y + t * (m2.y - m1.y), m1.z + t * (m2.z - m1.z)};
    return ViewDepth(at, ProjectionType());
}

double TPicker::MemberDepthAt(int m, int x, int y) const { return LinkDepthAt(TMarkedRecord::Member, m, x, y); }

double TPicker::SpringMemberDepthAt(int i, int x, int y) const {
    return LinkDepthAt(TMarkedRecord::SpringMember, i, x, y);
}

// Measured between the drawn ends, so with a rigid offset at end 1 the 0 lies at the offset end
// and not at the joint. The result is not held to 1, so a caller that needs a place on the member
// must limit it.
double TPicker::FractionAlongMember(int x, int y, int m) const {
    const TLinkOnScreen link = LinkOnScreen(view_, TMarkedRecord::Member, m);
    return ScreenFraction(x, y, link.ends[0], link.ends[1]);
}

}  // namespace bw
