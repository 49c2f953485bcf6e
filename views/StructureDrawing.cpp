/*
 * Draws a window's structure as members, spring members and joints, by way of the joint points
 * held by the window. DrawFrameStructure runs those three kinds twice, first the dimmed records
 * and then the visible ones, so that visible ones come out on top. Each record is first tested for
 * its shade and for being on screen, then drawn through the same point and segment helpers that
 * are offered to other callers. Colour and pen live in the draw target, so the order of calls
 * matters: a pass sets its colour, records may replace it, and snapshots put it back.
 */
#include "views/StructureDrawing.h"

#include <cstddef>
#include <vector>

#include "controls/BusyState.h"
#include "graphics/Colours.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewDrawing.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "views/ViewStateProjection.h"

namespace bw {

namespace {

TIntPoint ToIntPoint(const TScreenPoint& p) { return {p.x, p.y}; }

// On-screen tests ask for type 0, while drawing asks for the window's projection type; both go
// through ResolveType, so the two kinds of call share one source of points.
TIntPoint CachedJointPoint(const TStructureScene& scene, int joint, int type) {
    return ToIntPoint(scene.window.points.JointPositionInView(joint, scene.window.ResolveType(type)));
}

// The record kind tells whether the number counts in the members or in the spring members, so both
// kinds get their end offsets by one rule.
TIntPoint DrawnEndPoint(const TStructureScene& scene, TMarkedRecord record, int number, int end, int type) {
    return LinkEndScreenPoint(scene.model, scene.window.points, scene.window.state, record, number, end,
                              scene.window.ResolveType(type));
}

// The two points may come in any order. A level or plumb line gives a rectangle without height or
// width, which RectOnScreen makes up for with its margin.
TIntRect SegmentRect(const TIntPoint& a, const TIntPoint& b) {
    TIntRect r;
    SetNormalizedRect(a.x, a.y, b.x, b.y, r);
    return r;
}

// The end joints' rectangle, with the drawn ends' added when either end has an offset.
TIntRect LinkScreenRect(const TStructureScene& scene, const TMemberCommon& link, const TScreenSegment& drawn) {
    const TIntRect joints = SegmentRect(CachedJointPoint(scene, link.EndJoint(1), 0),
                                        CachedJointPoint(scene, link.EndJoint(2), 0));
    // Without offsets the joints alone bound the link, and the drawn segment is not looked at.
    if (!link.HasEndOffset(1) && !link.HasEndOffset(2)) return joints;
    return UnionRect(joints, SegmentRect(drawn.a, drawn.b));
}

// On the screen the pen keeps the width it has; on a printer one unit is scaled to the device.
void UsePrintingPenWidth(TDrawTarget& dc) {
    if (dc.IsPrinting()) dc.SetPenWidth(ScaleForDevice(1, &dc));
}

// The pass's sub-passes over members, spring members and joints: the dimmed ones or
// the visible ones.
enum class TShade { Dimmed, Visible };

// On the screen a line leaves out its end point, so a member without end offsets whose
// joints fall on one pixel draws nothing, unless a design band goes under it; a dense
// model seen whole has many such members.
bool DrawsNoLine(const TStructureScene& scene, int m, int type, bool visible) {
    const TMember& member = scene.model.Members.At(m);
    if (member.HasEndOffset(1) || member.HasEndOffset(2)) return false;
    // This must stay the same condition as the one for the band in DrawMemberLine. Were a case
    // missing here, a member whose joints share a pixel would lose its band.
    const bool banded = visible && scene.window.kind == ViewKind::Frame && scene.switches.designMembers &&
                        scene.designBands != nullptr && member.DesignMemberNumber > 0;
    if (banded) return false;
    // The points are compared in the type the line is drawn in, not in type 0 of the on-screen
    // test, since only the drawn pixels decide whether a line would show.
    return CachedJointPoint(scene, member.EndJoint(1), type) == CachedJointPoint(scene, member.EndJoint(2), type);
}

void DrawMembers(TDrawTarget& dc, const TStructureScene& scene, TShade shade, int type) {
    PumpProgress();
    const bool visible = shade == TShade::Visible;
    // Only the visible members of a frame window take group or section colours; dimmed ones and
    // those of other windows keep the colour of the pass.
    const bool ownColours = visible && scene.window.kind == ViewKind::Frame;
    const bool screen = DrawsForScreen(dc, false);
    for (int m = 1; m <= scene.model.Members.Count(); ++m) {
        const bool take = visible ? IsMemberVisible(scene.model, scene.clipping, m)
                                  : IsMemberDimmed(scene.model, scene.clipping, m);
        // The short cut holds for the screen only; printers and pictures get such members too. It
        // never hides an offset line, because DrawsNoLine is false for a member with an end
        // offset.
        if (!take || (screen && DrawsNoLine(scene, m, type, visible)) || !MemberOnScreen(dc, scene, m, false)) continue;
        if (ownColours) SetMemberColour(dc, scene, m);
        DrawMemberLine(dc, scene, m, type, visible);
        if (scene.switches.memberOffsets) DrawMemberOffsets(dc, scene, m, type);
    }
}

void DrawSpringMembers(TDrawTarget& dc, const TStructureScene& scene, TShade shade, int type) {
    PumpProgress();
    const bool visible = shade == TShade::Visible;
    for (int i = 1; i <= scene.model.SpringMembers.Count(); ++i) {
        const bool take = visible ? IsSpringMemberVisible(scene.model, scene.clipping, i)
                                  : IsSpringMemberDimmed(scene.model, scene.clipping, i);
        if (take && SpringMemberOnScreen(dc, scene, i, false)) DrawSpringMember(dc, scene, i, type, visible);
    }
}

// The pixels of a screen pass that already hold the centre of a joint marker. Every
// marker of a pass is the same solid square in the same colour, copied to the screen, so
// a second one on the same centre changes no pixel; a dense model puts thousands of
// joints on each pixel. Printers and recorded pictures get every marker.
class TMarkedCentres {
public:
    // An empty marked_ means that nothing is tracked and every marker is drawn. Tracking needs the
    // copying raster operation, because under one that combines with the pixels below, a second
    // marker would change them. A drawing rectangle of 1000 by 800 pixels takes 800,000 flags.
    explicit TMarkedCentres(const TDrawTarget& dc) : area_(dc.GetDrawRect()) {
        const bool tracked = DrawsForScreen(dc, false) && dc.GetROP2() == kRopCopyPen;
        if (tracked && area_.right > area_.left && area_.bottom > area_.top)
            marked_.assign(static_cast<std::size_t>(area_.right - area_.left) *
                               static_cast<std::size_t>(area_.bottom - area_.top),
                           false);
    }

    // False when a marker on `p` was already drawn in this pass.
    bool MarkFirst(const TIntPoint& p) {
        // A centre outside the rectangle has no flag, so its marker is never held back.
        if (marked_.empty() || p.x < area_.left || p.x >= area_.right || p.y < area_.top || p.y >= area_.bottom)
            return true;
        const auto width = static_cast<std::size_t>(area_.right - area_.left);
        // The flags lie row by row. With left 10, top 20 and right 110, the point (15, 22) has
        // index 2 * 100 + 5 = 205. The test above keeps both differences from being negative
        // before the casts.
        const std::size_t at = static_cast<std::size_t>(p.y - area_.top) * width + static_cast<std::size_t>(p.x - area_.left);
        if (marked_[at]) return false;
        marked_[at] = true;
        return true;
    }

private:
    TIntRect area_;
    std::vector<bool> marked_;
};

void DrawJoints(TDrawTarget& dc, const TStructureScene& scene, TShade shade, int type) {
    PumpProgress();
    if (!scene.switches.joints) return;
    const bool visible = shade == TShade::Visible;
    // Asking the device its scale takes longer than filling a marker.
    const int reach = JointMarkerReach(dc);
    // The flags are made anew for each shade. Kept over both, a dimmed joint would stop a visible
    // one on the same pixel from being drawn over it in its own colour.
    TMarkedCentres centres(dc);
    for (int j = 1; j <= scene.model.Joints.Count(); ++j) {
        const bool take = visible ? IsJointVisible(scene.model, scene.clipping, j)
                                  : IsJointDimmed(scene.model, scene.clipping, j);
        if (!take || !JointOnScreen(dc, scene, j, false)) continue;
        const TIntPoint p = CachedJointPoint(scene, j, type);
        if (centres.MarkFirst(p)) DrawJointMarker(dc, p.x, p.y, reach);
    }
}

}  // namespace

// Windows of any other kind use type 1, whatever projection their state holds.
int TStructureWindow::ProjectionType() const {
    const bool modelWindow = kind == ViewKind::Frame || kind == ViewKind::Load || kind == ViewKind::Plot;
    return modelWindow ? state.Projection() : 1;
}

void UseClippingColour(TDrawTarget& dc, const TStructureColours& colours) {
    dc.SetPenKind(kPenSolid);
    dc.SetTextColour(colours.clipping);
}

void UseDefaultColour(TDrawTarget& dc) {
    dc.SetPenKind(kPenSolid);
    dc.SetTextColour(SystemDrawColours().foreground);
}

// Group colours win when both switches are on. With either switch on, every member gets a colour,
// the plain foreground if need be, so that none inherits the colour of the member drawn before it.
std::optional<TColour> MemberDisplayColour(const TStructureScene& scene, int m) {
    const TMember& member = scene.model.Members.At(m);
    const TColour plain = SystemDrawColours().foreground;
    if (scene.switches.groupColours) {
        const int g = member.GroupNumber;
        // Groups count from 1, so number 0 or one beyond the list falls through to the plain
        // colour.
        if (g >= 1 && g <= scene.model.Groups.Count()) return scene.model.Groups.At(g).Colour;
        return plain;
    }
    if (scene.switches.sectionColours) {
        int group = 0, section = 0;
        // The library is asked for the section only after its numbers have been found valid; a
        // member without a section, or with one the library does not hold, is drawn plain.
        if (GetMemberSection(scene.model, m, group, section) && scene.sections.IsValidSection(group, section))
            return scene.sections.GetGroup(group).Section(section).colour;
        return plain;
    }
    // No value means that the caller's colour stays, which differs from asking for the foreground
    // colour.
    return std::nullopt;
}

void SetMemberColour(TDrawTarget& dc, const TStructureScene& scene, int m) {
    if (const std::optional<TColour> colour = MemberDisplayColour(scene, m)) dc.SetTextColour(*colour);
}

void SetBackgroundColour(TDrawTarget& dc, const TStructureColours& colours) {
    if (!DrawsForScreen(dc, false)) return;
    dc.SetBackColour(colours.background);
}

int JointMarkerReach(const TDrawTarget& dc) { return ScaleForDevice(1, &dc); }

void DrawJointMarker(TDrawTarget& dc, int x, int y) { DrawJointMarker(dc, x, y, JointMarkerReach(dc)); }

void DrawJointMarker(TDrawTarget& dc, int x, int y, int reach) {
    // With x = 10 and reach 1 the rectangle runs from 9 to 12: the extra 1 makes up for the right
    // and bottom edges, which would otherwise leave the square off centre.
    dc.FillRect({x - reach, y - reach, x + reach + 1, y + reach + 1}, kPenSolid, kOutlineNone);
}

TIntPoint MemberScreenPoint(const TStructureScene& scene, int m, int end, int type) {
    return CachedJointPoint(scene, scene.model.Members.At(m).EndJoint(end), type);
}

// This is where the line ends, offset included, whereas MemberScreenPoint gives the joint;
// DrawMemberOffsets joins the two.
TIntPoint MemberEndScreenPoint(const TStructureScene& scene, int m, int end, int type) {
    return DrawnEndPoint(scene, TMarkedRecord::Member, m, end, type);
}

TScreenSegment MemberScreenSegment(const TStructureScene& scene, int m, int type) {
    return {MemberEndScreenPoint(scene, m, 1, type), MemberEndScreenPoint(scene, m, 2, type)};
}

TIntPoint SpringMemberScreenPoint(const TStructureScene& scene, int i, int end, int type) {
    return CachedJointPoint(scene, scene.model.SpringMembers.At(i).EndJoint(end), type);
}

TIntPoint SpringMemberEndScreenPoint(const TStructureScene& scene, int i, int end, int type) {
    return DrawnEndPoint(scene, TMarkedRecord::SpringMember, i, end, type);
}

TScreenSegment SpringMemberScreenSegment(const TStructureScene& scene, int i, int type) {
    return {SpringMemberEndScreenPoint(scene, i, 1, type), SpringMemberEndScreenPoint(scene, i, 2, type)};
}

bool RectOnScreen(const TDrawTarget& dc, const TIntRect& rect, bool useDrawRect) {
    // A recorded picture takes everything, whatever the clip of the moment.
    if (dc.IsPictureMode()) return true;
    // The margin also gives a level line some height: one from (10, 50) to (90, 50) is tested as 8
    // to 92 by 48 to 52.
    const TIntRect r{rect.left - 2, rect.top - 2, rect.right + 2, rect.bottom + 2};
    if (!useDrawRect) return dc.RectVisible(r);
    TIntRect common;
    return OverlapRects(r, dc.GetDrawRect(), common);
}

bool MemberOnScreen(const TDrawTarget& dc, const TStructureScene& scene, int m, bool useDrawRect) {
    // RectOnScreen would answer the same, but leaving here spares working out the member's points.
    if (dc.IsPictureMode()) return true;
    const TMember& member = scene.model.Members.At(m);
    return RectOnScreen(dc, LinkScreenRect(scene, member, MemberScreenSegment(scene, m, 0)), useDrawRect);
}

bool SpringMemberOnScreen(const TDrawTarget& dc, const TStructureScene& scene, int i, bool useDrawRect) {
    if (dc.IsPictureMode()) return true;
    const TSpringMember& spring = scene.model.SpringMembers.At(i);
    return RectOnScreen(dc, LinkScreenRect(scene, spring, SpringMemberScreenSegment(scene, i, 0)), useDrawRect);
}

bool PointOnScreen(const TDrawTarget& dc, const TIntPoint& p, bool useDrawRect) {
    if (dc.IsPictureMode()) return true;
    return useDrawRect ? PointInRect(p, dc.GetDrawRect()) : dc.PtVisible(p);
}

bool JointOnScreen(const TDrawTarget& dc, const TStructureScene& scene, int j, bool useDrawRect) {
    return PointOnScreen(dc, CachedJointPoint(scene, j, 0), useDrawRect);
}

void DrawMemberLine(TDrawTarget& dc, const TStructureScene& scene, int m, int type, bool overlay) {
    TScreenSegment s = MemberScreenSegment(scene, m, type);
    const bool frame = scene.window.kind == ViewKind::Frame;
    // Shrinking comes before clipping, so that the tenth is taken of the whole line and the gaps
    // do not move as the view cuts it. A line from x = 0 to 105 is drawn from 10 to 95; one
    // shorter than 10 pixels both ways is not shrunk.
    if (scene.switches.shrinkMembers && frame) {
        // A tenth at each end, truncated towards zero.
        const int dx = (s.b.x - s.a.x) / 10, dy = (s.b.y - s.a.y) / 10;
        s.a = {s.a.x + dx, s.a.y + dy};
        s.b = {s.b.x - dx, s.b.y - dy};
    }
    // ClipLine changes the ends in place, so the band and the line below both use the clipped
    // piece.
    if (!dc.ClipLine(s.a, s.b)) return;
    // The band goes first so that the member's line lies over it.
    if (overlay && frame && scene.switches.designMembers && scene.designBands != nullptr &&
        scene.model.Members.At(m).DesignMemberNumber > 0)
        scene.designBands->DrawBand(dc, s.a, s.b, scene.window.kind, scene.colours.designMembers);
    UsePrintingPenWidth(dc);
    dc.MoveTo(s.a.x, s.a.y);
    dc.LineTo(s.b.x, s.b.y);
}

void DrawMemberOffsets(TDrawTarget& dc, const TStructureScene& scene, int m, int type) {
    const TMember& member = scene.model.Members.At(m);
    for (int e = 1; e <= 2; ++e) {
        if (!member.HasEndOffset(e)) continue;
        // Member shrinking plays no part here: the stroke runs from the joint to the unshrunk end.
        TIntPoint a = MemberScreenPoint(scene, m, e, type), b = MemberEndScreenPoint(scene, m, e, type);
        if (!dc.ClipLine(a, b)) continue;
        // The snapshot ends with each stroke. Without it the next member would be drawn in the
        // offset colour whenever no colour switch is on.
        TDrawSnapshotScope saved(dc);
        dc.SetTextColour(scene.colours.memberOffsets);
        dc.SetPenWidth(dc.IsPrinting() ? ScaleForDevice(1, &dc) : 1);
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
    }
}

void DrawSpringMember(TDrawTarget& dc, const TStructureScene& scene, int i, int type, bool ownColour) {
    // Both ends by the one rule, so that an offset given in member axes is turned at
    // end 2 as it is at end 1.
    const TScreenSegment s = SpringMemberScreenSegment(scene, i, type);
    TIntPoint a = s.a, b = s.b;
    if (!dc.ClipLine(a, b)) return;
    // Dimmed spring members, and all those of a plot window, take the clipping colour.
    if (ownColour && scene.window.kind != ViewKind::Plot)
        dc.SetTextColour(scene.colours.springMembers);
    else
        UseClippingColour(dc, scene.colours);
    // The dash-dot-dot pen is for this line alone: members drawn next stay solid.
    const TDrawState pen = dc.GetDrawState();
    UsePrintingPenWidth(dc);
    dc.SetPenStyle(kPenStyleDashDotDot);
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
    // The state was taken after the colour was chosen, so this undoes the pen's width and style
    // but not the spring member's colour; DrawFrameStructure's inner snapshot ends that one.
    dc.SetDrawState(pen);
}

void DrawFrameStructure(TDrawTarget& dc, const TStructureScene& scene) {
    const TDrawSnapshotScope saved(dc);
    UseDefaultColour(dc);
    // A model of joints alone draws nothing here.
    if (scene.model.Members.Count() < 1) return;
    const int type = scene.window.ProjectionType();

    UseClippingColour(dc, scene.colours);
    DrawMembers(dc, scene, TShade::Dimmed, type);
    DrawSpringMembers(dc, scene, TShade::Dimmed, type);
    DrawJoints(dc, scene, TShade::Dimmed, type);

    // In a plot window even the visible structure is drawn in the clipping colour.
    if (scene.window.kind == ViewKind::Plot)
        UseClippingColour(dc, scene.colours);
    else
        UseDefaultColour(dc);
    {
        // Members and spring members take their own colours; the joints after them
        // are drawn in the pass colour.
        const TDrawSnapshotScope passColour(dc);
        DrawMembers(dc, scene, TShade::Visible, type);
        DrawSpringMembers(dc, scene, TShade::Visible, type);
    }
    // Joints come after the lines so that their markers cover the line ends.
    DrawJoints(dc, scene, TShade::Visible, type);
}

}  // namespace bw
