#pragma once
// The drawing target: what drawing code asks of a drawing context, whatever device lies
// behind it (a window's surface, an off-screen surface, a printer page, a recording).
// Coordinates are device pixels of the target, y growing downwards. Every operation
// that needs a device does nothing, and answers false or zero, outside a drawing pass.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/files/Colour.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/settings/FontSpec.h"
#include "core/settings/IntRect.h"
#include "graphics/PathCapture.h"

namespace bw {

class TRegion;
// A device drawn into, as the window system's half of the drawing layer knows it.
class TDrawDevice;

// Raster operations of pens and fills, 1..15; 13 copies the pen.
enum : int {
    kRopBlack = 1, kRopNotMergePen, kRopMaskNotPen, kRopNotCopyPen, kRopMaskPenNot, kRopNot, kRopXorPen,
    kRopNotMaskPen, kRopMaskPen, kRopNotXorPen, kRopNop, kRopMergeNotPen, kRopCopyPen, kRopMergePenNot,
    kRopMergePen,
};
// The code's low 16 bits, read as a signed number, name one of them.
bool IsRasterOperation(int code);

// Pen kinds are hatch pattern numbers; three are drawn as plain lines at width 1.
constexpr int kPenSolid = 1;
constexpr int kPenDotted = 3;
constexpr int kPenDashed = 12;
// Pen styles, which override the kind (0: the kind decides).
enum : int { kPenStyleKind = 0, kPenStyleDash = 1, kPenStyleDot = 2, kPenStyleDashDot = 3, kPenStyleDashDotDot = 4,
             kPenStyleNull = 5 };
// How the fills outline what they fill.
enum : int { kOutlinePattern = 0, kOutlineSolid = 1, kOutlineNone = 2 };

// Four corners, as the faces of the renderer and the symbols' previews come.
using TQuad = std::array<TIntPoint, 4>;

// A text placed in a box by its alignment (0 left, 1 centre, -1 right), clipped to the
// box when asked, and rotated by 90 degrees to run upwards when vertical.
struct TTextBox {
    TIntRect rect;
    std::string text;
    int16_t alignment = 0;
    bool clip = false;
    bool vertical = false;
};

// The metrics of the current font, in device pixels.
struct TTextMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int averageWidth = 0;
    int maxWidth = 0;
    bool italic = false;
};

// A text shaped once for a context's font and device, so that it is drawn again and again
// without being shaped anew. Every context draws it: one that did not make it, or that
// shapes nothing, draws the plain text.
class TPreparedText {
public:
    TPreparedText(std::string text, int width) : text_(std::move(text)), width_(width) {}
    virtual ~TPreparedText() = default;
    TPreparedText(const TPreparedText&) = delete;
    TPreparedText& operator=(const TPreparedText&) = delete;
    const std::string& Text() const { return text_; }
    // GetTextWidth of the text when it was prepared.
    int Width() const { return width_; }

private:
    std::string text_;
    int width_;
};

// What prepared texts hold for: the font and the device's resolution they were made at.
struct TPreparedTextKey {
    TFontSpec font;
    int pixelsPerInch = 0;
    friend bool operator==(const TPreparedTextKey&, const TPreparedTextKey&) = default;
};

// What a drawing routine saves of a context and puts back.
struct TDrawState {
    TIntPoint position{0, 0};
    int penWidth = 1;
    int penWidth2 = 1;  // a second copy, not used on restore
    int rop = kRopCopyPen;
    int penKind = kPenSolid;
    int penStyle = kPenStyleKind;
    friend bool operator==(const TDrawState&, const TDrawState&) = default;
};

// The cursors the drawing layer shows.
enum class TCursorShape { Arrow, IBeam, Cross, Wait, SizeNS, SizeWE, SizeAll, SizeNWSE, SizeNESW, NoEntry };
struct TCursor {
    TCursorShape shape = TCursorShape::Arrow;
    friend bool operator==(const TCursor&, const TCursor&) = default;
};

// The base of every drawing context: it keeps what the rules of a context decide on
// their own (pass nesting, the pen, the raster operation, the clip rectangle, the
// position and the path, the thick pen's line, what is visible) and leaves the device's
// part to the context.
class TDrawTarget {
public:
    virtual ~TDrawTarget() = default;

    // A drawing pass on `device`, or on the owner's own surface without one, with an
    // off-screen buffer when asked. Passes nest: only the outermost pair begins and ends
    // the pass, and answers true.
    bool Begin(TDrawDevice* device, bool doubleBuffer);
    bool End();
    // Draws into `device` from now on, without beginning a pass there.
    virtual void SetTarget(TDrawDevice* device) = 0;
    // True between the start and the end of a drawing pass.
    virtual bool IsDrawing() const = 0;

    // Pens. SetPen does nothing when kind, width and style are the current ones.
    void SetPen(int kind, int width, int style);
    int GetPenKind() const { return penKind_; }
    int GetPenWidth() const { return penWidth_; }
    int GetPenStyle() const { return penStyle_; }
    void SetPenKind(int kind) { SetPen(kind, penWidth_, penStyle_); }
    void SetPenWidth(int width) { SetPen(penKind_, width, penStyle_); }
    void SetPenStyle(int style) { SetPen(penKind_, penWidth_, style); }
    // A solid one-pixel pen that copies.
    virtual void ResetPen();
    // Codes outside 1..15 (IsRasterOperation) change nothing.
    void SetROP2(int code);
    int GetROP2() const { return rop_; }

    // Colours of text, plain pens and pattern ink, and of backgrounds. Each becomes the
    // nearest colour the device shows; SetTextColour answers whether it changed.
    virtual bool SetTextColour(const TColour& colour) = 0;
    virtual void SetBackColour(const TColour& colour) = 0;
    virtual TColour GetTextColour() const = 0;
    virtual TColour GetBackColour() const = 0;
    // Bits per pixel of the device; 4 outside a drawing pass.
    virtual int GetColourDepth() const = 0;

    // The font, made for the device's resolution from its size in points.
    virtual TFontSpec GetFont() const = 0;
    virtual void SetFont(const TFontSpec& font) = 0;
    virtual TTextMetrics GetTextMetrics() const = 0;
    virtual int GetTextWidth(const std::string& text) const = 0;

    // Logical pixels per inch of the device, or of the screen outside a drawing pass.
    virtual int PixelsPerInchX() const = 0;
    virtual int PixelsPerInchY() const = 0;

    // The owner window's client rectangle (device pixels).
    virtual TIntRect GetClientRect() const = 0;
    // What is being drawn: the printable page while printing, else the client rectangle.
    virtual TIntRect GetDrawRect() const = 0;
    virtual bool IsPrinting() const = 0;
    // Set while a picture records: nothing is culled then.
    bool IsPictureMode() const { return pictureMode_; }
    void SetPictureMode(bool on) { pictureMode_ = on; }

    // Clipping. SetClipRect with an empty rectangle removes the clip; the clip
    // rectangle is then the drawing rectangle, which is what an unclipped pass shows.
    void ResetClip();
    void SetClipRect(const TIntRect& rect);
    TIntRect GetClipRect() const { return clipRect_; }
    void IntersectClipRect(const TIntRect& rect);

    // Positions and lines. A line leaves out its end point; a pen of width w of 3 or
    // more draws it (w - 1) / 2 further right and down, and the position goes to the
    // end point itself.
    TIntPoint GetCurrentPosition() const { return position_; }
    // Returns the previous position.
    virtual TIntPoint MoveTo(int x, int y);
    void LineTo(int x, int y);
    void MoveRel(int dx, int dy);
    void LineRel(int dx, int dy);
    // A straight line from `from` to `to` as the device draws it: no thick-pen shift,
    // the end point left out, the position unchanged.
    void DrawSegment(const TIntPoint& from, const TIntPoint& to);
    // DrawSegment from each of the points to the next.
    void DrawSegments(const TIntPoint* points, int count);
    // MoveTo the first point and LineTo each of the others.
    void DrawPolyline(const TIntPoint* points, int count);
    // Clips the segment in place to the drawing rectangle; false when nothing is left.
    bool ClipLine(TIntPoint& a, TIntPoint& b) const;

    // Shapes. Rectangles cover left..right-1 and top..bottom-1.
    virtual void FrameRect(const TIntRect& rect) = 0;
    // Filled with the pattern of `kind` in the text and background colours and outlined
    // by `outline`; all but kOutlineSolid cover one more pixel right and below.
    virtual void FillRect(const TIntRect& rect, int kind, int outline) = 0;
    virtual void FillRectColour(const TIntRect& rect, const TColour& colour) = 0;
    // In the background colour, one more pixel right and below.
    virtual void EraseRect(const TIntRect& rect) = 0;
    virtual void InvertRect(const TIntRect& rect) = 0;
    // The polygon with the current pen and the current brush (the pattern of the pen kind).
    virtual void DrawPolygon(const TIntPoint* points, int count) = 0;
    // The polygon filled by the even-odd rule.
    virtual void FillPolygon(const TIntPoint* points, int count, int kind, int outline) = 0;
    // Outlined with a solid one-pixel pen in the colour, filled with the current brush.
    virtual void OutlinePolygon(const TIntPoint* points, int count, const TColour& colour) = 0;
    // Solid in the background colour, without an outline, one more pixel right and below.
    virtual void ErasePolygon(const TIntPoint* points, int count) = 0;
    // Filled with the current brush, without an outline, one more pixel right and below.
    virtual void FillRectNoOutline(const TIntRect& rect) = 0;
    // The ellipse in the rectangle, outlined with the current pen.
    virtual void DrawEllipse(const TIntRect& rect) = 0;
    // In the background colour, one more pixel right and below.
    virtual void EraseEllipse(const TIntRect& rect) = 0;
    // As FillRect, for the ellipse in the rectangle.
    virtual void FillEllipse(const TIntRect& rect, int kind, int outline) = 0;
    virtual void PaintRegion(const TRegion& region) = 0;

    // Arcs and pie slices of the ellipse in the rectangle, by whole degrees clockwise
    // from straight up: they cover `sweep` degrees clockwise from `start` (a sweep of
    // a whole turn, or none, the whole ellipse). DrawArc uses the current pen, EraseArc
    // a solid pen of the current width in the background colour; DrawPie fills the
    // slice of the rectangle moved one pixel right and down with the current brush.
    virtual void DrawArc(const TIntRect& rect, int start, int sweep) = 0;
    virtual void EraseArc(const TIntRect& rect, int start, int sweep) = 0;
    virtual void DrawPie(const TIntRect& rect, int start, int sweep) = 0;

    // The four-corner forms of the polygon operations. DrawQuadOutline draws the open
    // line from the first corner through the second and third to the fourth.
    void DrawQuad(const TQuad& quad) { DrawPolygon(quad.data(), 4); }
    void FillQuad(const TQuad& quad, int kind, int outline) { FillPolygon(quad.data(), 4, kind, outline); }
    void OutlineQuad(const TQuad& quad, const TColour& colour) { OutlinePolygon(quad.data(), 4, colour); }
    void EraseQuad(const TQuad& quad) { ErasePolygon(quad.data(), 4); }
    void DrawQuadOutline(const TQuad& quad);

    // Text on its baseline at the current position, which moves to the text's end.
    virtual void DrawText(const std::string& text) = 0;
    // Lines below each other from the current position.
    virtual void DrawMultiLineText(const std::string& text) = 0;
    // Placed in the box by the alignment (0 left, 1 centre, -1 right), clipped to it when
    // asked; the current position is kept. Nothing for a box without area.
    virtual void DrawTextInBox(const std::string& text, const TIntRect& box, int16_t alignment, bool clip,
                               bool multiLine) = 0;
    // The text made ready for drawing at the current font and device (PreparedTextKey),
    // and DrawText of it: the same pixels, without shaping it again.
    virtual std::unique_ptr<TPreparedText> PrepareText(const std::string& text) const;
    virtual void DrawPreparedText(const TPreparedText& text) { DrawText(text.Text()); }
    // A label on its own box: EraseRect(box), then the text on `baseline` from the box's
    // left. A context may keep the box's pixels with the text and copy them from then on,
    // where the text's ink stays within the erased box.
    virtual void DrawPreparedTextOnBox(const TPreparedText& text, const TIntRect& box, int baseline);
    TPreparedTextKey PreparedTextKey() const { return {GetFont(), PixelsPerInchY()}; }
    // Text on its baseline at (x, y); the position stays where it was.
    void DrawTextAt(int x, int y, const std::string& text);
    // Text turned by 90 degrees to run upwards from (x, y), in a plain sans-serif face of
    // the current font's size and style; the position stays where it was.
    virtual void DrawVerticalText(int x, int y, const std::string& text) = 0;
    void DrawVerticalText(const std::string& text);
    // Nothing for a box without area or one that lies outside a clip it is to be
    // clipped to.
    void DrawTextBox(const TTextBox& box);

    // Arrows, their heads sized in points. DrawArrow draws the shaft with the current
    // pen and a filled head at (x2, y2) (a second one behind it when `twoHeads`); the
    // raster operation is left at mask-pen. A head length below 1 point counts as 1.
    void DrawArrow(int x1, int y1, int x2, int y2, bool twoHeads, int headLength, int headHalfWidth);
    // The head length in the high 16 bits of `headSize`, the half-width in the low ones;
    // the pen width in the low 16 bits of `widthAndFlag` and two heads in bit 16: the
    // width is set first, and values above 0x1FFFF draw nothing.
    void DrawArrowPacked(int x1, int y1, int x2, int y2, int32_t headSize, uint32_t widthAndFlag);
    // A moment: a circular arrow of radius `radius` points about the midpoint of the
    // two points, over a straight line between them when they are more than 3 points
    // apart; `direction` turns the head the other way round the circle.
    void DrawCurvedArrow(int x1, int y1, int x2, int y2, int radius, bool direction);
    // The radius in the high 16 bits of `packedRadius`; the pen width is set first and
    // only widths below 0x10000 draw.
    void DrawCurvedArrowPacked(int x1, int y1, int x2, int y2, int32_t packedRadius, uint32_t penWidth,
                               bool direction);

    // Between the two, moves and lines make the figures of a path instead of drawing.
    void BeginPath() { path_.Begin(); }
    // False when no path was open.
    bool EndPath(TPathFigures& figures) { return path_.End(figures); }

    // A screen on a system that draws at 16-bit coordinates takes only those strictly
    // inside +/-32767; printers and pictures take any.
    bool LimitsCoordinates() const;
    // The point lies within the coordinates the device can draw at.
    virtual bool PointInScreenRange(const TIntPoint& p) const;
    // Clamped to +/-32767 where the device is limited so; unchanged elsewhere.
    int ClampToScreenRange(int v) const;
    TIntPoint ClampPointToScreenRange(const TIntPoint& p) const;
    TIntRect ClampRectToScreenRange(const TIntRect& r) const;
    // The point clamped to those coordinates on the systems with 16-bit drawing
    // coordinates; unchanged on all others.
    static TIntPoint ClampScreenPoint(const TIntPoint& p);
    // True in picture mode and while printing, else whether the clip shows any of it;
    // on the systems with 16-bit drawing coordinates they are first clamped to them.
    bool RectVisible(const TIntRect& rect) const;
    bool PtVisible(const TIntPoint& p) const;

    // What was drawn so far reaches the screen at once, for animations that pause
    // between their steps; nothing without a window.
    virtual void ShowNow() {}

    // The owner window's services; without a window they do nothing. Screen points are
    // the window system's.
    virtual void Invalidate(const TIntRect* rect, bool erase) = 0;
    virtual void Validate(const TIntRect* rect) = 0;
    // The mouse position in client coordinates.
    virtual TIntPoint GetCursorPoint() const = 0;
    virtual TIntPoint ClientToScreen(const TIntPoint& p) const = 0;
    virtual TIntPoint ScreenToClient(const TIntPoint& p) const = 0;
    // The owner window shows the cursor from now on; true when it is live at once.
    virtual bool SetCursor(const TCursor& cursor, bool force) = 0;

    TDrawState GetDrawState() const;
    void SetDrawState(const TDrawState& state);

protected:
    // What the device does: begin and end the outermost pass, make the pen (the kind's
    // pattern brush too when the kind changed), set the raster operation, clip to the
    // rectangle or not at all, and draw a line.
    virtual void BeginDraw(TDrawDevice* device, bool doubleBuffer) = 0;
    virtual void EndDraw() = 0;
    virtual void PenChanged(bool kindChanged) = 0;
    virtual void RasterOperationChanged() = 0;
    virtual void ApplyClip(const TIntRect* rect) = 0;
    virtual void DrawLine(const TIntPoint& from, const TIntPoint& to) = 0;
    // DrawLine from each of the points to the next, for a device that takes a run of
    // lines at once.
    virtual void DrawLines(const TIntPoint* points, int count);
    // The pen and raster operation a pass starts with.
    void StartPenState();
    // Text moves the position along its baseline.
    void AdvancePosition(int dx) { position_.x += dx; }

private:
    void StraightLineTo(int x, int y);
    void ArrowHead(const TIntPoint& tip, double ux, double uy, int length, int halfWidth, int g, int g2);

    int nesting_ = 0;
    int penKind_ = kPenSolid;
    int penWidth_ = 1;
    int penStyle_ = kPenStyleKind;
    int rop_ = kRopCopyPen;
    TIntRect clipRect_;
    TIntPoint position_{0, 0};
    TPathCapture path_;
    bool pictureMode_ = false;
};

// The intersection; an empty rectangle when they do not overlap.
TIntRect IntersectRects(const TIntRect& a, const TIntRect& b);
TIntRect ScreenRectOfClient(const TDrawTarget& target);

}  // namespace bw
