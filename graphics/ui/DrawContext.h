#pragma once
// The drawing context on QPainter: bound to one window (a TDrawWidget, whose surface it
// draws into when no device is given) or to none, optionally drawing into an off-screen
// surface that reaches the device at the end of the pass. Lines drawn one after another
// with nothing changed between them go to the device together, and no pen, brush or
// mode is given to the painter again while it stays the same. On a device given with a
// painter already active on it (a report page, a printed page, a picture file) the
// context draws through that painter and hands it back as it found it; on devices that
// cannot combine pixels (pages, picture files) every raster operation copies, and an
// SVG drawing fills with each pattern's mean colour.
#include <QFont>
#include <QLine>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/Colours.h"
#include "graphics/DrawTarget.h"
#include "graphics/ui/OffscreenSurface.h"

namespace bw {

class TDrawWidget;

class TDrawContext : public TDrawTarget {
public:
    // The colours start as the system's window text and window colours; the font as
    // entry 4 of the font table.
    explicit TDrawContext(TDrawWidget* owner = nullptr);
    ~TDrawContext() override;
    TDrawContext(const TDrawContext&) = delete;
    TDrawContext& operator=(const TDrawContext&) = delete;

    TDrawWidget* Owner() const { return owner_; }
    // The device of the pass, and where drawing goes now (the off-screen surface while
    // one is in use); none outside a pass.
    QPaintDevice* Device() const { return device_; }
    QPaintDevice* DrawingDevice() const;
    bool HasOffscreen() const { return offscreen_ != nullptr; }
    // The painter on the drawing device, for drawing the context has no operation for;
    // null outside a pass. Lines waiting for the device are drawn first.
    QPainter* Painter();
    // The image's source part (all of it without one) stretched into the destination
    // (the source's place without one), as a plain copy.
    void DrawImage(const QImage& image, const TIntRect* destination, const TIntRect* source);
    // Black and white only, for a page printed so: every pen, text and picture black but
    // where it is white or `paper` (the window's background), which stays white; plain
    // coloured fills become hatched, fills of the paper white.
    void SetBlackAndWhite(bool on, const TColour& paper);

    void SetTarget(TDrawDevice* device) override;
    bool IsDrawing() const override { return device_ != nullptr; }

    bool SetTextColour(const TColour& colour) override;
    void SetBackColour(const TColour& colour) override;
    TColour GetTextColour() const override { return textColour_; }
    TColour GetBackColour() const override { return backColour_; }
    int GetColourDepth() const override;

    TFontSpec GetFont() const override { return font_; }
    void ShowNow() override;
    void SetFont(const TFontSpec& font) override;
    TTextMetrics GetTextMetrics() const override;
    int GetTextWidth(const std::string& text) const override;

    int PixelsPerInchX() const override;
    int PixelsPerInchY() const override;

    TIntRect GetClientRect() const override;
    TIntRect GetDrawRect() const override;
    bool IsPrinting() const override;


    void FrameRect(const TIntRect& rect) override;
    void FillRect(const TIntRect& rect, int kind, int outline) override;
    void FillRectColour(const TIntRect& rect, const TColour& colour) override;
    void EraseRect(const TIntRect& rect) override;
    void InvertRect(const TIntRect& rect) override;
    void DrawPolygon(const TIntPoint* points, int count) override;
    void FillPolygon(const TIntPoint* points, int count, int kind, int outline) override;
    void OutlinePolygon(const TIntPoint* points, int count, const TColour& colour) override;
    void ErasePolygon(const TIntPoint* points, int count) override;
    void FillRectNoOutline(const TIntRect& rect) override;
    void DrawEllipse(const TIntRect& rect) override;
    void EraseEllipse(const TIntRect& rect) override;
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
    // Shaped into glyph runs of the painter's font on the device; turned fonts and
    // underlined or struck-out ones stay plain texts.
    std::unique_ptr<TPreparedText> PrepareText(const std::string& text) const override;
    void DrawPreparedText(const TPreparedText& text) override;
    // On a plain image surface the box's pixels are kept with the text for its colours.
    void DrawPreparedTextOnBox(const TPreparedText& text, const TIntRect& box, int baseline) override;

    void Invalidate(const TIntRect* rect, bool erase) override;
    void Validate(const TIntRect* rect) override;
    TIntPoint GetCursorPoint() const override;
    TIntPoint ClientToScreen(const TIntPoint& p) const override;
    TIntPoint ScreenToClient(const TIntPoint& p) const override;
    bool SetCursor(const TCursor& cursor, bool force) override;

    // Double buffering: an off-screen surface as large as the owner's client area,
    // never while printing; the pass then draws there until EndDraw copies it.
    void CreateOffscreen();
    void DiscardOffscreen();
    void CopyOffscreenToTarget();

protected:
    void BeginDraw(TDrawDevice* device, bool doubleBuffer) override;
    void EndDraw() override;
    void PenChanged(bool kindChanged) override;
    void RasterOperationChanged() override;
    void ApplyClip(const TIntRect* rect) override;
    void DrawLine(const TIntPoint& from, const TIntPoint& to) override;

private:
    // The pen and brush a primitive is drawn with, by what makes them.
    struct TPenKey {
        enum Type { Drawn, Plain, None } type = None;
        int kind = 0, width = 0, style = 0;
        QRgb ink = 0, background = 0;
        friend bool operator==(const TPenKey&, const TPenKey&) = default;
    };
    struct TBrushKey {
        enum Type { Hollow, Pattern, Solid } type = Hollow;
        int pattern = 0;
        QRgb ink = 0, background = 0;
        friend bool operator==(const TBrushKey&, const TBrushKey&) = default;
    };
    TPenKey CurrentPen() const;
    TPenKey PatternPen(int kind) const;
    static TPenKey PlainPen(const TColour& colour);
    // The pen of a fill's outline type.
    TPenKey OutlinePen(int kind, int outline) const;
    // A solid pen of the current width in the device's background colour.
    TPenKey ErasePen() const;
    TBrushKey PatternFill(int pattern) const;
    TBrushKey EraseFill() const;
    // The rectangle of a fill by its outline type: all but kOutlineSolid cover one more
    // pixel right and below.
    static TIntRect FillArea(const TIntRect& rect, int outline);
    // Qt's start and span (sixteenths of a degree, counter-clockwise from three o'clock)
    // of the arc that covers `sweep` degrees clockwise from `start` in the rectangle.
    static std::pair<int, int> ArcAngles(const TIntRect& rect, int start, int sweep);

    // The painter's font of font_ at the device's resolution.
    void UpdateDrawFont();
    void OpenPainter(QPaintDevice* device);
    void ClosePainter();
    bool Painting() const { return painterOpen_; }
    void ApplyPainterClip();
    void FlushLines();
    bool LinesJoinAsPolylines() const;
    // Gives the painter the pen, brush and mode where they differ from what it has;
    // `copy` draws whatever the raster operation.
    bool Prepare(const TPenKey& pen, const TBrushKey& brush, bool copy);
    void ApplyComposition(QPainter::CompositionMode mode);
    // For what takes neither pen nor brush (a colour fill, a copied image): lines waiting
    // are drawn and the painter copies; false outside a pass.
    bool PrepareCopy();
    void FillDeviceRect(const QRect& rect, const QColor& colour);
    // The colour drawn for `colour`: itself, or black or white when black and white only.
    QRgb Ink(QRgb colour) const;
    QImage InkImage(const QImage& image) const;
    // The rectangle a pen-outlined shape is given so that it covers left..right-1.
    static QRect OutlinedRect(const TIntRect& rect, const TPenKey& pen);
    void DrawRectangle(const TIntRect& rect, const TPenKey& pen);
    template <class Draw>
    void AsText(Draw draw);

    TDrawWidget* owner_;
    QPaintDevice* device_ = nullptr;
    bool onOwnerSurface_ = false;
    std::unique_ptr<ui::TOffscreenDC> offscreen_;
    QPainter ownPainter_;
    // The painter a device came with, and the one drawing now.
    QPainter* devicePainter_ = nullptr;
    QPainter* painter_ = &ownPainter_;
    bool painterOpen_ = false;
    bool rasterOps_ = true;
    bool textures_ = true;
    // The pass draws with its own painter into an image at one device pixel a pixel, which
    // takes copied pixels as it would have drawn them.
    bool plainImage_ = false;
    bool blackAndWhite_ = false;
    QRgb paper_ = 0;
    QRegion baseClip_;
    bool hasBaseClip_ = false;

    TColour textColour_;
    TColour backColour_;
    // The device's own background colour: a colour fill leaves it at its colour.
    TColour deviceBackColour_;
    TFontSpec font_;
    QFont qfont_;
    // The brush follows the pen's kind once a pen of the kind was made.
    int brushPattern_ = 1;
    bool clipActive_ = false;
    TIntRect clip_;

    // What the painter was given last.
    TPenKey appliedPen_;
    TBrushKey appliedBrush_;
    QPainter::CompositionMode appliedMode_ = QPainter::CompositionMode_SourceOver;
    bool stateValid_ = false;
    std::vector<QLine> lines_;
    // FlushLines' own buffers, kept for their room.
    std::vector<QLine> loneLines_;
    std::vector<QPoint> chain_;
    // The last text measured in the painter's font on its device: a text placed by its
    // width is measured again to advance the position once drawn.
    mutable std::string measuredText_;
    mutable int measuredWidth_ = -1;
    // The painter's font's metrics on its device, measured once per font and device.
    mutable TTextMetrics metrics_;
    mutable bool metricsValid_ = false;
};

// A drawing context of its own on another device (a picture, a printer page, an image)
// for a window, made current until End; copyState takes over the pen state, font and
// colours of the context current before.
class TDrawContextOnDC {
public:
    TDrawContextOnDC() = default;
    ~TDrawContextOnDC() { End(); }
    TDrawContextOnDC(const TDrawContextOnDC&) = delete;
    TDrawContextOnDC& operator=(const TDrawContextOnDC&) = delete;

    // For the current context's window; false without a device.
    bool Begin(TDrawDevice* device, bool copyState);
    // False without a device or window.
    bool BeginFor(TDrawDevice* device, TDrawWidget* window, bool copyState);
    void End();
    void Clear();
    TDrawContext* Context() const { return context_.get(); }

private:
    bool Start(TDrawDevice* device, TDrawWidget* window, bool copyState);
    std::unique_ptr<TDrawContext> context_;
    TDrawTarget* previous_ = nullptr;
};

}  // namespace bw
