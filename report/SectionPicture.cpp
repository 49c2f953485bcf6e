#include "report/SectionPicture.h"

#include <algorithm>
#include <cmath>

#include "core/strings/StringLists.h"
#include "graphics/DrawScopes.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

constexpr double kPictureUnits = 32.0;

int RoundHalfAway(double x) { return static_cast<int>(x < 0 ? x - 0.5 : x + 0.5); }

// The front view of the outline: x to the right, y up, one scale for both.
struct TPictureMapping {
    double scale = 1.0;
    double originX = 0.0, originY = 0.0;
    int screenX = 0, screenY = 0;
    int X(double x) const { return screenX + RoundHalfAway((x - originX) * scale); }
    int Y(double y) const { return screenY - RoundHalfAway((y - originY) * scale); }
};

void DrawOutlineElements(const TSectionOutline& outline, const TPictureMapping& map, TDrawTarget& target) {
    for (int i = 1; i <= outline.PolygonCount(); ++i) {
        const TOutlinePolygon& polygon = outline.polygons.At(i);
        const int n = polygon.PointCount();
        if (n == 0) continue;
        // From the last point round to it again: the figure is always closed.
        target.MoveTo(map.X(polygon.Point(n - 1).x), map.Y(polygon.Point(n - 1).y));
        for (int k = 0; k < n; ++k) target.LineTo(map.X(polygon.Point(k).x), map.Y(polygon.Point(k).y));
    }
    for (int i = 0; i < outline.EllipseCount(); ++i) {
        const TOutlineEllipse& e = outline.ellipses[i];
        const TIntRect r{map.X(e.cx - e.ax), map.Y(e.cy + e.ay), map.X(e.cx + e.ax), map.Y(e.cy - e.ay)};
        if (IsRectEmpty(r)) {
            target.MoveTo(r.left, r.top);
            target.LineTo(r.left, r.top);
        } else {
            target.DrawEllipse(r);  // a ring shows its outer edge
        }
    }
    for (int i = 0; i < outline.RectCount(); ++i) {
        const TOutlineRect& b = outline.rects[i];
        const int left = map.X(b.left), top = map.Y(b.top), right = map.X(b.right), bottom = map.Y(b.bottom);
        target.MoveTo(left, top);
        target.LineTo(right, top);
        target.LineTo(right, bottom);
        target.LineTo(left, bottom);
        target.LineTo(left, top);
    }
}

std::string Label(int word, const std::string& name) {
    std::string text = GetStrMenuText(lists::PictureTexts, 1);
    SubstitutePlaceholders(text, GetStrMenuText(lists::SectionWords, word), name);
    return text;
}

}  // namespace

int DrawMemberSection(const TSectionLibrary& library, SectionRef ref, const TOutlineProperties& dims,
                      TDrawTarget& picture) {
    if (!library.IsValidSection(ref.group, ref.section)) return 0;
    const TSectionGroup& group = library.GetGroup(ref.group);
    const TSection& section = group.Section(ref.section);

    TSectionOutline outline;
    if (section.outline) {
        AppendSectionOutline(outline, *section.outline);
    } else {
        const auto slot = [&](int s) { return static_cast<double>(dims.slot[s]); };
        BuildShapeOutline(section.shape > 0 ? section.shape : group.shape, 0, slot(kSlotB), slot(kSlotD),
                          slot(kSlotTw), slot(kSlotTf), slot(kSlotD1), slot(kSlotD2), slot(kSlotB1), slot(kSlotB2), outline);
    }
    const TOutlineBounds bounds = GetOutlineBounds(outline);
    const double dx = bounds.right - bounds.left, dy = bounds.top - bounds.bottom;
    const double longer = std::max(dx, dy);
    // An outline without extent gives no picture.
    if (!(dx >= 0.0 && dy >= 0.0 && longer > 0.0)) return 0;
    const int w = RoundHalfAway(kPictureUnits * dx / longer), h = RoundHalfAway(kPictureUnits * dy / longer);

    TDrawScope scope(&picture);
    if (!picture.IsDrawing()) return 0;
    TPictureMapping map;
    map.scale = kPictureUnits / longer;
    map.originX = (bounds.left + bounds.right) / 2;
    map.originY = (bounds.top + bounds.bottom) / 2;
    map.screenX = w / 2;
    map.screenY = h / 2;
    DrawOutlineElements(outline, map, picture);

    // The two labels centred beside the picture grown by one unit on every side.
    const TTextMetrics m = picture.GetTextMetrics();
    const int line = m.ascent + m.descent + m.externalLeading;
    const int top = -1, bottom = h + 1;
    const int y = top + ((bottom - top) - 2 * line) / 2 + m.ascent;
    picture.MoveTo(w + 1, y);
    picture.DrawText(Label(1, group.name));
    picture.MoveTo(w + 1, y + line);
    picture.DrawText(Label(2, section.name));
    return 1;
}

}  // namespace bw
