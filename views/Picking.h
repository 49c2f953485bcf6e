#pragma once
// What lies under a screen point of a model window: joints before members, members
// before spring members, the object nearest to the viewer when several are under the
// point. Every test works on the joint screen points the window cached for its current
// projection, so a pick agrees with what is drawn; only member ends with rigid offsets
// are projected.
#include <array>
#include <functional>
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"
#include "core/settings/IntRect.h"
#include "model/records/ModelObserver.h"
#include "views/ViewPoints.h"

namespace bw {

class TDrawTarget;
class TViewStateProjection;

// One model window as its picking and selection see it.
struct TSelectionView {
    TFrameModel& model;
    // The window kind, which is also the number of the window's selection set.
    int kind;
    const TViewStateProjection& projection;
    const TViewPoints& points;
    TClipping clipping;
};

// A member or spring member on screen in the window's current projection: its end
// joints' points and its drawn end points, which rigid offsets move away from them.
struct TLinkOnScreen {
    std::array<TIntPoint, 2> joints;
    std::array<TIntPoint, 2> ends;
    std::array<bool, 2> offset{};
    bool HasOffset() const { return offset[0] || offset[1]; }
};
// `record` is Member or SpringMember.
TLinkOnScreen LinkOnScreen(const TSelectionView& view, TMarkedRecord record, int number);
TIntPoint JointOnScreenPoint(const TSelectionView& view, int j);

enum TPickMode : int { kPickFirst = 0, kPickNearest = 1 };

struct TPickFilter {
    // Points; turned into pixels of the picking device.
    int tolerance = 0;
    int mode = kPickNearest;
    // A joint, or the members and spring members ending at it, left out; 0 none.
    int excluded = 0;
    // When set, only the numbers it accepts are tried.
    std::function<bool(int)> predicate;
};

enum TPickKind : int { kPickNothing = 0, kPickJoint = 1, kPickMember = 2, kPickSpringMember = 3, kPickDesignEntry = 4 };

struct TPickResult {
    int kind = kPickNothing;
    int number = 0;
};

// How members are reported as design entries (a design member number, or minus a
// member number for a single member).
enum TDesignMode : int { kDesignSingleMembers = 0, kDesignEntries = 1, kDesignEntriesWithSections = 2 };

// The model coordinate along the viewing axis of an orthographic projection type; 0 in 3D.
double ViewDepth(const TPoint3D& p, int type);
// The screen distance of (x, y) from s1 as a fraction of the screen length s1 to s2
// (not projected onto the segment); 0 when both ends lie on one point.
double ScreenFraction(int x, int y, const TIntPoint& s1, const TIntPoint& s2);

class TPicker {
public:
    // `device` turns tolerances in points into pixels; without one they stay as given.
    TPicker(const TSelectionView& view, const TDrawTarget* device) : view_(view), device_(device) {}

    // Each sets its output to 0 first and leaves it 0 when nothing is found.
    bool FindJointAt(int x, int y, int& joint, const TPickFilter& filter) const;
    bool FindJointAt(int x, int y, int& joint, int tolerance) const;
    bool FindMemberAt(int x, int y, int& member, const TPickFilter& filter) const;
    bool FindMemberAt(int x, int y, int& member, int tolerance) const;
    bool FindSpringMemberAt(int x, int y, int& springMember, const TPickFilter& filter) const;
    bool FindSpringMemberAt(int x, int y, int& springMember, int tolerance) const;
    bool FindDesignEntryAt(int x, int y, int& entry, const TPickFilter& filter, int designMode) const;
    bool FindDesignEntryAt(int x, int y, int& entry, int tolerance, int designMode) const;
    // A joint within the tolerance wins over any member.
    bool PickAtPoint(int x, int y, int& joint, int& entry, int tolerance, int designMode) const;
    bool PickJointOrMember(int x, int y, int& joint, int& member, int tolerance) const;
    bool PickItem(int x, int y, TPickResult& result, const TPickFilter& filter, int designMode) const;
    bool PickItem(int x, int y, TPickResult& result, int tolerance, int designMode) const;

    // Tolerances in pixels; the square around a joint includes its bounds.
    bool HitTestJoint(int j, int x, int y, int tolerance) const;
    bool HitTestMember(int m, int x, int y, const TIntRect& drawRect, int tolerance) const;
    bool HitTestSpringMember(int i, int x, int y, const TIntRect& drawRect, int tolerance) const;
    // An arrow as the drawing layer draws it, its shaft held between 10 and 75 points.
    bool ForceArrowHit(const TPoint3D& base, const TPoint3D& vector, bool reversed, int x, int y,
                       const TIntRect& drawRect, int tolerance) const;
    bool MomentArrowHit(const TPoint3D& base, const TPoint3D& vector, bool reversed, int x, int y,
                        const TIntRect& drawRect, int tolerance) const;

    double JointDepth(int j) const;
    double MemberDepthAt(int m, int x, int y) const;
    double SpringMemberDepthAt(int i, int x, int y) const;
    // Where along the member's screen segment the point lies, 0 at end 1.
    double FractionAlongMember(int x, int y, int m) const;

private:
    int ProjectionType() const;
    TIntRect DrawRect() const;
    int PixelsOf(int points) const;
    // FindMemberAt or FindSpringMemberAt, by `record`.
    bool FindLinkAt(TMarkedRecord record, int x, int y, int& found, const TPickFilter& filter) const;
    bool HitTestLink(TMarkedRecord record, int number, int x, int y, const TIntRect& drawRect, int tolerance) const;
    double LinkDepthAt(TMarkedRecord record, int number, int x, int y) const;
    // The search of FindJointAt and its twins over the numbers 1..count, or over the
    // candidates where an index gave them.
    template <class Skip, class Hit, class Depth>
    bool Search(int x, int y, int count, const TPickFilter& filter, int& found, Skip skip, Hit hit, Depth depth,
                const std::vector<int>* candidates) const;
    // The joints or members (of count) that may lie within the tolerance of (x, y), ascending,
    // from the window's pick index, built first when the points changed since; none (try
    // every one) in a small model or where the index cannot answer.
    enum { kJointIndex = 0, kMemberIndex = 1 };
    const std::vector<int>* Candidates(int which, int count, int x, int y, int tolerance,
                                       std::vector<int>& items) const;

    const TSelectionView& view_;
    const TDrawTarget* device_;
};

}  // namespace bw
