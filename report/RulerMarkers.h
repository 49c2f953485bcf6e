#pragma once
// The ruler's markers of the caret's paragraph (first-line, left and right indents and
// up to 32 tab stops) and the drag that moves them: a press picks a marker, or a free
// tab marker for a new tab stop; each move snaps it to the unit's grid within its bounds;
// the release gives the paragraph's new indents and tab stops.
#include <array>
#include <vector>

#include "report/RulerLayout.h"

namespace bw {

// A paragraph's indents as the ruler sets them, in twips: the first line starts at
// startIndent, the other lines offset from it; the right indent is from the right margin.
struct TParaIndents {
    int startIndent = 0;
    int offset = 0;
    int rightIndent = 0;
    std::vector<int> tabs;

    friend bool operator==(const TParaIndents&, const TParaIndents&) = default;
};

// A point on the ruler with the text's origin and scroll taken out: x from the left
// margin, y from the top of the band.
struct TRulerPoint {
    int x = 0;
    int y = 0;
};

class TRulerMarker {
public:
    enum TAlign { kStartsAt = 0, kCentred = 6, kEndsAt = 1 };

    TRulerMarker() = default;
    TRulerMarker(int top, int align) : top_(top), align_(align) {}
    virtual ~TRulerMarker() = default;

    // The image's size in pixels.
    void SetImageSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Top() const { return top_; }
    void SetTop(int top) { top_ = top; }
    int Align() const { return align_; }

    // Twips from the left margin; 0 is a free tab marker.
    int Position() const { return position_; }
    virtual void SetPosition(int twips) { position_ = twips; }
    // To `twips` within the bounds.
    void TrackTo(int twips);
    virtual void SetBounds(int lower, int upper);
    int Lower() const { return lower_; }
    int Upper() const { return upper_; }

    // The image's left edge, from the left margin, at the scale's resolution.
    int Left(const TRulerScale& scale) const;
    virtual bool HitTest(TRulerPoint point, const TRulerScale& scale);

private:
    int position_ = 0;
    int top_ = 0;
    int align_ = kCentred;
    int lower_ = 0;
    int upper_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// The left indent: a block below an upward triangle. Dragging the block takes the
// first-line marker along by the same distance; dragging the triangle moves the left
// indent alone.
class TLeftIndentMarker : public TRulerMarker {
public:
    TLeftIndentMarker(TRulerMarker& firstLine, int triangleTop);

    TRulerMarker& Triangle() { return triangle_; }
    const TRulerMarker& Triangle() const { return triangle_; }
    // The block sits right below the triangle.
    void SetTriangleSize(int width, int height);

    void SetPosition(int twips) override;
    // While the block is dragged the bounds also keep the first-line marker within its own.
    void SetBounds(int lower, int upper) override;
    bool HitTest(TRulerPoint point, const TRulerScale& scale) override;
    // The drag has ended: positions set from now on move the left indent alone.
    void EndDrag() { blockHit_ = false; }

private:
    TRulerMarker& firstLine_;
    TRulerMarker triangle_;
    bool blockHit_ = false;
};

class TRulerMarkers {
public:
    static constexpr int kTabCount = 32;
    // Where the band lies below the ruler's top, and its height.
    static constexpr int kBandTop = 4;
    static constexpr int kBandHeight = 17;

    TRulerMarkers();
    TRulerMarkers(const TRulerMarkers&) = delete;
    TRulerMarkers& operator=(const TRulerMarkers&) = delete;

    struct TSize {
        int width = 0;
        int height = 0;
    };
    // The sizes of the images the markers are drawn with: the left indent's block, the
    // upward triangle of the left and right indents, the first line's downward triangle
    // and the tab stop's mark.
    void SetImageSizes(TSize block, TSize up, TSize down, TSize tab);

    TLeftIndentMarker& LeftIndent() { return leftIndent_; }
    const TLeftIndentMarker& LeftIndent() const { return leftIndent_; }
    TRulerMarker& FirstLine() { return firstLine_; }
    const TRulerMarker& FirstLine() const { return firstLine_; }
    TRulerMarker& RightIndent() { return rightIndent_; }
    const TRulerMarker& RightIndent() const { return rightIndent_; }
    std::array<TRulerMarker, kTabCount>& Tabs() { return tabs_; }
    const std::array<TRulerMarker, kTabCount>& Tabs() const { return tabs_; }
    // The tab stops shown, in marker order.
    std::vector<int> TabPositions() const;

    // The markers of a paragraph on this page; a 33rd tab stop and those after it are not
    // shown, and stay as they are.
    void Show(const TParaIndents& indents, const TRulerPage& page);

    // A press at the ruler's pixel (x, y): the marker hit, in the order left indent,
    // first line, right indent, tab stops; else a free tab marker, which makes a new tab
    // stop. False when nothing was taken (no free tab marker is left).
    bool Press(int x, int y, const TRulerScale& scale, const TRulerPage& page);
    TRulerMarker* Tracked() const { return tracked_; }
    // The tracked marker follows the mouse, snapped to the grid; a tab stop taken off the
    // band goes (position 0).
    void Move(int x, int y, const TRulerScale& scale, const TRulerPage& page, int grid);
    // The last move, then the paragraph's indents and tab stops (sorted, each once).
    TParaIndents Release(int x, int y, const TRulerScale& scale, const TRulerPage& page, int grid);
    TParaIndents Indents(const TRulerPage& page) const;

private:
    TRulerMarker firstLine_;
    TLeftIndentMarker leftIndent_;
    TRulerMarker rightIndent_;
    std::array<TRulerMarker, kTabCount> tabs_;
    std::vector<int> unshownTabs_;
    TRulerMarker* tracked_ = nullptr;
};

}  // namespace bw
