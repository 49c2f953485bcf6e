/*
 * Tints an area over each link group's joints, marks its master joint with a disc and finds the
 * group under a point. Drawing and picking both get their outline from LinkGroupOutline, fed by a
 * joint lookup like the one ShownJointPoints makes. A group's area and its disc are tested apart,
 * so one can appear without the other.
 */
#include "views/LinkOutlines.h"

#include "graphics/DrawScopes.h"
#include "model/records/FrameModel.h"
#include "views/ColourSettings.h"
#include "views/ViewPoints.h"

namespace bw {

namespace {

// The hatch the areas take, as the other tinted marks of the windows.
constexpr int kAreaPenKind = 3;

bool AllInScreenRange(const TDrawTarget& dc, const std::vector<TIntPoint>& outline) {
    for (const TIntPoint& p : outline)
        if (!dc.PointInScreenRange(p)) return false;
    return true;
}

// The outline must hold at least one point, as front() and back() are read untested;
// DrawLinkGroupOutlines checks this first.
void DrawArea(TDrawTarget& dc, const std::vector<TIntPoint>& outline) {
    if (outline.size() <= 2) {
        // Bands stand in for areas on screen only.
        if (dc.IsPrinting()) return;
        const bool one = outline.size() == 1;
        // A single point is its own front and back, so the segment has no length and takes a half
        // width of its own.
        const auto band = SegmentBandCorners(outline.front(), outline.back(),
                                             one ? kPointBandHalfWidth : kSegmentBandHalfWidth);
        dc.FillPolygon(band.data(), static_cast<int>(band.size()), kAreaPenKind, kOutlineNone);
        return;
    }
    // The path starts at the last point and runs through them all.
    std::vector<TIntPoint> path;
    path.reserve(outline.size() + 1);
    // For points A, B, C the path is C, A, B, C, which closes the outline.
    path.push_back(outline.back());
    path.insert(path.end(), outline.begin(), outline.end());
    dc.FillPolygon(path.data(), static_cast<int>(path.size()), kAreaPenKind, kOutlinePattern);
}

}  // namespace

// The returned function keeps references, so the model, clipping and points must outlive it. It
// leaves p untouched when it returns false.
TJointScreenPoint ShownJointPoints(const TFrameModel& model, const TClipping& clipping, const TViewPoints& points) {
    return [&model, &clipping, &points](int j, TIntPoint& p) {
        if (j < 1 || j > model.Joints.Count() || !IsJointVisible(model, clipping, j)) return false;
        const TScreenPoint s = points.JointPositionInView(j, 0);
        p = {s.x, s.y};
        return true;
    };
}

void DrawLinkGroupOutlines(TDrawTarget& dc, const TModelScene& scene) {
    if (scene.flags.jointLinks == 0) return;
    const TFrameModel& model = scene.Model();
    const TJointScreenPoint pointOf = ShownJointPoints(model, scene.structure.clipping, scene.Window().points);
    for (const TLinkGroup& group : model.LinkGroups) {
        const TDrawSnapshotScope saved(dc);
        dc.SetPenKind(kAreaPenKind);
        dc.SetTextColour(scene.colours.GetNamedColour(NamedColour::JointLinks));
        // Joins the tint with the pixels beneath by AND, so black lines stay black.
        dc.SetROP2(kRopMaskPen);
        const std::vector<TIntPoint> outline = LinkGroupOutline(group, pointOf);
        // One point out of range drops the whole area; the disc below has its own test.
        if (!outline.empty() && AllInScreenRange(dc, outline)) DrawArea(dc, outline);
        TIntPoint master;
        if (pointOf(group.MasterJoint, master) && dc.PointInScreenRange(master)) {
            const int r = kMasterMarkerRadius;
            dc.FillEllipse({master.x - r, master.y - r, master.x + r + 1, master.y + r + 1}, 1, kOutlineNone);
        }
    }
}

int FindLinkGroupAt(const TFrameModel& model, const TJointScreenPoint& pointOf, int x, int y) {
    for (int g = 1; g <= model.LinkGroups.Count(); ++g)
        if (OutlineContains(LinkGroupOutline(model.LinkGroups.At(g), pointOf), x, y)) return g;
    return 0;
}

}  // namespace bw
