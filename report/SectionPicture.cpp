/*
 * Fits a section's outline into a small picture and writes two labels beside it. Both entry points
 * first lay the section out, which yields the outline, the picture's size and the mapping between
 * them, then hand that layout to one shared drawing pass. One draws straight on the caller's
 * target; the other records into a picture whose frame needs the size, so the layout comes first.
 */
#include "report/SectionPicture.h"

#include <algorithm>
#include <cmath>

#include "core/strings/StringLists.h"
#include "graphics/DrawScopes.h"
#include "graphics/Picture.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

constexpr double kPictureUnits = 32.0;

// The cast cuts towards zero, so the half is added away from it: 2.5 gives 3 and -2.5 gives -3.
// Points mirrored about the outline's centre stay mirrored in the picture.
int RoundHalfAway(double x) { return static_cast<int>(x < 0 ? x - 0.5 : x + 0.5); }

// The front view of the outline: x to the right, y up, one scale for both.
struct TPictureMapping {
    double scale = 1.0;
    double originX = 0.0, originY = 0.0;
    int screenX = 0, screenY = 0;
    int X(double x) const { return screenX + RoundHalfAway((x - originX) * scale); }
    // Subtracted because the picture's y runs downwards: a point above the origin gets a smaller
    // y.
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
        // A very small ellipse can round to a rectangle without width or height; it becomes a
        // zero-length line at its corner.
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

std::string Label(TTextId word, const std::string& name) {
    std::string text = GetStrMenuText(texts::PictureTexts::NameAndValue);
    SubstitutePlaceholders(text, GetStrMenuText(word), name);
    return text;
}

// The outline to draw, the picture's size and the mapping into it.
struct TSectionLayout {
    // Addresses only, not copies: the library must stay unchanged while a layout is in use.
    const TSectionGroup* group = nullptr;
    const TSection* section = nullptr;
    TSectionOutline outline;
    int w = 0, h = 0;
    TPictureMapping map;
};

// False for a section the library does not hold or an outline without extent.
bool LayOutSection(const TSectionLibrary& library, SectionRef ref, const TOutlineProperties& dims,
                   TSectionLayout& layout) {
    if (!library.IsValidSection(ref.group, ref.section)) return false;
    const TSectionGroup& group = library.GetGroup(ref.group);
    const TSection& section = group.Section(ref.section);
    layout.group = &group;
    layout.section = &section;

    TSectionOutline& outline = layout.outline;
    if (section.outline) {
        AppendSectionOutline(outline, *section.outline);
    } else {
        const auto slot = [&](int s) { return static_cast<double>(dims.slot[s]); };
        // The section's own shape kind wins when it is above 0; otherwise the group's applies.
        BuildShapeOutline(section.shape > 0 ? section.shape : group.shape, 0, slot(kSlotB), slot(kSlotD),
                          slot(kSlotTw), slot(kSlotTf), slot(kSlotD1), slot(kSlotD2), slot(kSlotB1), slot(kSlotB2), outline);
    }
    const TOutlineBounds bounds = GetOutlineBounds(outline);
    const double dx = bounds.right - bounds.left, dy = bounds.top - bounds.bottom;
    // One side may be 0: a vertical line still gives a picture 0 wide and 32 high. The test below
    // is a negation so that a NaN extent fails it too.
    const double longer = std::max(dx, dy);
    // An outline without extent gives no picture.
    if (!(dx >= 0.0 && dy >= 0.0 && longer > 0.0)) return false;
    layout.w = RoundHalfAway(kPictureUnits * dx / longer);
    layout.h = RoundHalfAway(kPictureUnits * dy / longer);

    // The outline's centre lands on the picture's. An outline 200 wide and 100 high gets the scale
    // 0.16 and the size 32 x 16; its left edge maps to 16 - 16 = 0 and its top to 8 - 8 = 0.
    TPictureMapping& map = layout.map;
    map.scale = kPictureUnits / longer;
    map.originX = (bounds.left + bounds.right) / 2;
    map.originY = (bounds.top + bounds.bottom) / 2;
    map.screenX = layout.w / 2;
    map.screenY = layout.h / 2;
    return true;
}

void DrawSectionLayout(const TSectionLayout& layout, TDrawTarget& picture) {
    DrawOutlineElements(layout.outline, layout.map, picture);

    // The two labels centred beside the picture grown by one unit on every side.
    const TTextMetrics m = picture.GetTextMetrics();
    const int line = m.ascent + m.descent + m.externalLeading;
    const int top = -1, bottom = layout.h + 1;
    // With h = 16, ascent 10 and a line of 14, the first baseline is -1 + (18 - 28) / 2 + 10 = 4
    // and the second 18. Labels taller than the picture stick out evenly above and below.
    const int y = top + ((bottom - top) - 2 * line) / 2 + m.ascent;
    picture.MoveTo(layout.w + 1, y);
    picture.DrawText(Label(texts::SectionWords::Group, layout.group->name));
    picture.MoveTo(layout.w + 1, y + line);
    picture.DrawText(Label(texts::SectionWords::Section, layout.section->name));
}

}  // namespace

int DrawMemberSection(const TSectionLibrary& library, SectionRef ref, const TOutlineProperties& dims,
                      TDrawTarget& picture) {
    TSectionLayout layout;
    if (!LayOutSection(library, ref, dims, layout)) return 0;
    // Opened only after the layout has succeeded, so a refused section never begins the target.
    TDrawScope scope(&picture);
    if (!picture.IsDrawing()) return 0;
    DrawSectionLayout(layout, picture);
    return 1;
}

int DrawSectionShape(const TSectionLibrary& library, SectionRef ref, TgmPicture& picture,
                     const TOutlineProperties& dims, TDrawTarget* reference) {
    // Cleared before anything can fail, so that a return of 0 leaves no earlier picture behind.
    picture.Clear();
    TSectionLayout layout;
    if (!LayOutSection(library, ref, dims, layout)) return 0;
    if (!picture.BeginRecording({0, 0, layout.w, layout.h}, false, reference)) return 0;
    DrawSectionLayout(layout, *CurrentDrawContext());
    picture.Close();
    return 1;
}

}  // namespace bw
