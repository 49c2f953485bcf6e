#pragma once
// A drawing target that draws nothing and records every drawing call with the state
// it was made in. It keeps the state a device keeps (position, pen, raster operation,
// colours, font, clip) by the same rules, so that drawing code can be checked without a
// window system. Its font has fixed-pitch metrics: ascent 4/5 and descent 1/5 of the
// pixel height, every character half the height wide.
#include <string>
#include <vector>

#include "graphics/Colours.h"
#include "graphics/DrawTarget.h"

namespace bw {

struct TDrawOp {
    enum class Kind {
        Line, FrameRect, FillRect, FillRectColour, EraseRect, InvertRect, DrawPolygon, FillPolygon,
        OutlinePolygon, Ellipse, Region, Text, MultiLineText, TextInBox,
    };
    Kind kind;
    std::vector<TIntPoint> points;  // a line's two ends, a polygon's corners, a text's start
    TIntRect rect;
    std::string text;
    int pattern = 0;  // the fills' pattern number
    int outline = 0;
    TColour colour;   // the colour a call names
    TDrawState state;  // pen and raster operation at the call
    TDrawColours colours;
    TIntRect clip;  // the clip rectangle; the drawing rectangle when unclipped
};

class TRecordingContext : public TDrawTarget {
public:
    explicit TRecordingContext(const TIntRect& client = {0, 0, 640, 480}, int pixelsPerInch = 96);

    // The device: its resolution and whether it is a printer.
    void SetResolution(int pixelsPerInchX, int pixelsPerInchY);
    void SetPrinting(bool printing) { printing_ = printing; }

    void SetTarget(TDrawDevice*) override { drawing_ = true; }
    bool IsDrawing() const override { return drawing_; }

    bool SetTextColour(const TColour& colour) override;
    void SetBackColour(const TColour& colour) override;
    TColour GetTextColour() const override { return colours_.foreground; }
    TColour GetBackColour() const override { return colours_.background; }
    int GetColourDepth() const override { return drawing_ ? 32 : 4; }

    TFontSpec GetFont() const override { return font_; }
    void SetFont(const TFontSpec& font) override;
    TTextMetrics GetTextMetrics() const override;
    int GetTextWidth(const std::string& text) const override;

    int PixelsPerInchX() const override { return dpiX_; }
    int PixelsPerInchY() const override { return dpiY_; }

    TIntRect GetClientRect() const override { return client_; }
    TIntRect GetDrawRect() const override { return client_; }
    bool IsPrinting() const override { return printing_; }


    void FrameRect(const TIntRect& rect) override { Record(TDrawOp::Kind::FrameRect, rect); }
    void FillRect(const TIntRect& rect, int kind, int outline) override;
    void FillRectColour(const TIntRect& rect, const TColour& colour) override;
    void EraseRect(const TIntRect& rect) override { Record(TDrawOp::Kind::EraseRect, rect); }
    void InvertRect(const TIntRect& rect) override { Record(TDrawOp::Kind::InvertRect, rect); }
    void DrawPolygon(const TIntPoint* points, int count) override;
    void FillPolygon(const TIntPoint* points, int count, int kind, int outline) override;
    void OutlinePolygon(const TIntPoint* points, int count, const TColour& colour) override;
    void DrawEllipse(const TIntRect& rect) override { Record(TDrawOp::Kind::Ellipse, rect); }
    void PaintRegion(const TRegion& region) override;

    void DrawText(const std::string& text) override;
    void DrawMultiLineText(const std::string& text) override;
    void DrawTextInBox(const std::string& text, const TIntRect& box, int16_t alignment, bool clip,
                       bool multiLine) override;



    void Invalidate(const TIntRect*, bool) override { ++invalidations; }
    void Validate(const TIntRect*) override {}
    TIntPoint GetCursorPoint() const override { return {}; }
    TIntPoint ClientToScreen(const TIntPoint& p) const override { return p; }
    TIntPoint ScreenToClient(const TIntPoint& p) const override { return p; }
    bool SetCursor(const TCursor& c, bool force) override;

    // What was drawn, in order.
    std::vector<TDrawOp> ops;
    // Outermost passes begun so far, and with an off-screen buffer.
    int passes = 0;
    int bufferedPasses = 0;
    int invalidations = 0;
    TCursor cursor;

protected:
    void BeginDraw(TDrawDevice* device, bool doubleBuffer) override;
    void EndDraw() override { drawing_ = false; }
    void PenChanged(bool) override {}
    void RasterOperationChanged() override {}
    void ApplyClip(const TIntRect*) override {}
    void DrawLine(const TIntPoint& from, const TIntPoint& to) override;

private:
    TDrawOp& Record(TDrawOp::Kind kind, const TIntRect& rect = {});
    TDrawOp& RecordPoints(TDrawOp::Kind kind, const TIntPoint* points, int count);

    TIntRect client_;
    int dpiX_, dpiY_;
    bool printing_ = false;
    bool drawing_ = false;
    TDrawColours colours_;
    TFontSpec font_;
};

}  // namespace bw
