#pragma once
// A drawing target that draws nothing and keeps every drawing call, with the state it
// was made in, as a list of drawing records: what the recorded pictures hold and what
// tests read. It keeps the state a device keeps (position, pen, raster operation,
// colours, font, clip) by the same rules; what it knows of a device (its resolution,
// its font's metrics, its window) is left to the class that derives from it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/Colours.h"
#include "graphics/DrawTarget.h"

namespace bw {

struct TDrawOp {
    enum class Kind {
        Line, FrameRect, FillRect, FillRectColour, EraseRect, InvertRect, DrawPolygon, FillPolygon,
        OutlinePolygon, Ellipse, Region, Text, MultiLineText, TextInBox, ErasePolygon, FillRectNoOutline,
        EraseEllipse, FillEllipse, Arc, EraseArc, Pie, VerticalText,
        // Not a drawing: a mark the recording code left in a picture (its kind and data).
        Comment,
    };
    Kind kind = Kind::Line;
    // A line's two ends (as the device draws it; a picture joins lines that run on from
    // one another into one, a segment between each two points), a polygon's corners, a
    // text's start;
    // a region's rectangles, two corners each.
    std::vector<TIntPoint> points;
    TIntRect rect;  // a region's bounds
    std::string text;
    int pattern = 0;  // the fills' pattern number; a text box's alignment; a comment's kind
    int outline = 0;  // a text box: 1 clipped, 2 several lines
    TColour colour;   // the colour a call names
    TDrawState state;  // pen and raster operation at the call
    TDrawColours colours;
    TIntRect clip;  // the clip rectangle; the drawing rectangle when unclipped
    int start = 0;  // arcs and pie slices: degrees clockwise from straight up
    int sweep = 0;
    std::shared_ptr<const TFontSpec> font;  // texts
    std::vector<uint8_t> data;              // a comment's
};

class TDrawRecorder : public TDrawTarget {
public:
    TDrawRecorder();

    void SetTarget(TDrawDevice*) override { drawing_ = true; }
    bool IsDrawing() const override { return drawing_; }

    bool SetTextColour(const TColour& colour) override;
    void SetBackColour(const TColour& colour) override;
    TColour GetTextColour() const override { return colours_.foreground; }
    TColour GetBackColour() const override { return colours_.background; }
    int GetColourDepth() const override { return drawing_ ? 32 : 4; }

    // The font's height follows the resolution.
    TFontSpec GetFont() const override { return *font_; }
    void SetFont(const TFontSpec& font) override;

    void FrameRect(const TIntRect& rect) override { Record(TDrawOp::Kind::FrameRect, rect); }
    void FillRect(const TIntRect& rect, int kind, int outline) override;
    void FillRectColour(const TIntRect& rect, const TColour& colour) override;
    void EraseRect(const TIntRect& rect) override { Record(TDrawOp::Kind::EraseRect, rect); }
    void InvertRect(const TIntRect& rect) override { Record(TDrawOp::Kind::InvertRect, rect); }
    void DrawPolygon(const TIntPoint* points, int count) override;
    void FillPolygon(const TIntPoint* points, int count, int kind, int outline) override;
    void OutlinePolygon(const TIntPoint* points, int count, const TColour& colour) override;
    void ErasePolygon(const TIntPoint* points, int count) override;
    void FillRectNoOutline(const TIntRect& rect) override { Record(TDrawOp::Kind::FillRectNoOutline, rect); }
    void DrawEllipse(const TIntRect& rect) override { Record(TDrawOp::Kind::Ellipse, rect); }
    void EraseEllipse(const TIntRect& rect) override { Record(TDrawOp::Kind::EraseEllipse, rect); }
    void FillEllipse(const TIntRect& rect, int kind, int outline) override;
    void PaintRegion(const TRegion& region) override;
    void DrawArc(const TIntRect& rect, int start, int sweep) override;
    void EraseArc(const TIntRect& rect, int start, int sweep) override;
    void DrawPie(const TIntRect& rect, int start, int sweep) override;

    void DrawText(const std::string& text) override;
    void DrawMultiLineText(const std::string& text) override;
    void DrawTextInBox(const std::string& text, const TIntRect& box, int16_t alignment, bool clip,
                       bool multiLine) override;
    void DrawVerticalText(int x, int y, const std::string& text) override;
    using TDrawTarget::DrawVerticalText;

    // What was drawn, in order.
    std::vector<TDrawOp> ops;
    // The calls of one kind, in order.
    std::vector<TDrawOp> OpsOf(TDrawOp::Kind kind) const {
        std::vector<TDrawOp> found;
        for (const TDrawOp& op : ops)
            if (op.kind == kind) found.push_back(op);
        return found;
    }

protected:
    // The state of a new pass: the pen, the font's height, the clip.
    void BeginDraw(TDrawDevice* device, bool doubleBuffer) override;
    void EndDraw() override { drawing_ = false; }
    void PenChanged(bool) override {}
    void RasterOperationChanged() override {}
    void ApplyClip(const TIntRect*) override {}
    void DrawLine(const TIntPoint& from, const TIntPoint& to) override;

    TDrawOp& Record(TDrawOp::Kind kind, const TIntRect& rect = {});
    TDrawOp& RecordPoints(TDrawOp::Kind kind, const TIntPoint* points, int count);
    // The font as the records share it.
    const std::shared_ptr<const TFontSpec>& SharedFont() const { return font_; }

    // The font's height for the resolution (which derived classes know only once built).
    void FitFontToResolution();

private:
    TDrawOp& RecordArc(TDrawOp::Kind kind, const TIntRect& rect, int start, int sweep);

    bool drawing_ = false;
    TDrawColours colours_;
    std::shared_ptr<const TFontSpec> font_;
};

}  // namespace bw
