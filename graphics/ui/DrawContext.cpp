/*
 * Draws lines, shapes, text and images on a Qt paint device through a QPainter, either one of its
 * own or one that came with the device. BeginDraw picks the device, may put an offscreen image in
 * front of it, and opens the painter; EndDraw flushes, copies the image back and closes. Shapes
 * pass through Prepare, which compares pen, brush and mode keys with those last applied and
 * touches the painter where they differ. Lines wait in a list under the pen applied for the first
 * of them, so whatever changes pen, mode or clip has to flush them first. A second class makes a
 * temporary context current for another device and puts the earlier one back.
 */
#include "graphics/ui/DrawContext.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPalette>
#include <QStringList>
#include <QTextLayout>
#include <cmath>
#include <numbers>

#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"
#include "graphics/HatchPatterns.h"
#include "graphics/PolygonRegion.h"
#include "graphics/PrintStatus.h"
#include "graphics/TextPlacement.h"
#include "graphics/ui/DrawWidget.h"
#include "graphics/ui/QtDrawing.h"
#include "graphics/ui/QtCursors.h"
#include "platform/SystemInfo.h"

namespace bw {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

TDrawColours ReadSystemColours() {
    const QPalette palette = QGuiApplication::palette();
    return {ui::FromQColor(palette.color(QPalette::Text)), ui::FromQColor(palette.color(QPalette::Base))};
}

// A text's glyph runs as the painter's font lays them out on the device, from the line's
// top; drawn from the baseline less the line's ascent they fall where DrawText puts them.
class TShapedText : public TPreparedText {
public:
    // Lays the text out as one line with no width set, so it is not wrapped. Caching keeps the
    // layout data past endLayout, where the ascent and glyph runs are read.
    TShapedText(const std::string& text, int width, const QFont& font, QPaintDevice* device)
        : TPreparedText(text, width) {
        QTextLayout layout(Q(text), font, device);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // Empty text gives no valid line; the runs stay empty and Draw then paints nothing.
        if (!line.isValid()) return;
        ascent_ = line.ascent();
        runs_ = layout.glyphRuns();
    }
    void Draw(QPainter& painter, const TIntPoint& baseline) const {
        // With a baseline at y 20 and an ascent of 12 the runs start at y 8.
        const QPointF origin(baseline.x, baseline.y - ascent_);
        for (const QGlyphRun& run : runs_) painter.drawGlyphRun(origin, run);
    }

    // What a box of `size` on an image of `format` shows once erased in `back` with the
    // text drawn on it in `ink` on the baseline `baseline` pixels below its top; null when
    // some of the text's ink falls outside the box, where it is drawn over what lies there.
    const QImage* BoxPixels(QSize size, int baseline, QRgb ink, QRgb back, QImage::Format format) const {
        // A cache of one entry: the same box in the same colours and format is drawn once. The
        // pointer returned is good until a call with another key replaces the image.
        const TBoxKey key{size, baseline, ink, back, format};
        if (!(key == boxKey_)) {
            boxKey_ = key;
            // A null image is kept as an answer too, so text that spills out of its box is not
            // tested again while the key stays the same.
            boxPixels_ = InkWithin(size, baseline) ? DrawnBox(key) : QImage();
        }
        return boxPixels_.isNull() ? nullptr : &boxPixels_;
    }

private:
    struct TBoxKey {
        QSize size;
        int baseline = 0;
        QRgb ink = 0, back = 0;
        QImage::Format format = QImage::Format_Invalid;
        friend bool operator==(const TBoxKey&, const TBoxKey&) = default;
    };

    // The text drawn alone with a margin of its line's height around the box: no pixel
    // outside the box is touched.
    bool InkWithin(QSize size, int baseline) const {
        // An ascent of 11.2 and a box 50 by 16 give a margin of 12 + 16 = 28, so the test image is
        // 106 by 72.
        const int margin = static_cast<int>(std::ceil(ascent_)) + size.height();
        QImage ink(size.width() + 2 * margin, size.height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::transparent);
        {
            // The painter's scope ends before the scan lines are read, so the drawing is complete
            // by then.
            QPainter painter(&ink);
            painter.setPen(Qt::black);
            Draw(painter, {margin, margin + baseline});
        }
        const QRect box(margin, margin, size.width(), size.height());
        for (int y = 0; y < ink.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
            // Any alpha above zero counts, so a faint smoothed edge outside the box is enough to
            // refuse it.
            for (int x = 0; x < ink.width(); ++x)
                if (qAlpha(line[x]) != 0 && !box.contains(x, y)) return false;
        }
        return true;
    }

    QImage DrawnBox(const TBoxKey& key) const {
        QImage box(key.size, key.format);
        QPainter painter(&box);
        // A new QImage holds undefined pixels, so the whole box is filled before the text goes on
        // it.
        painter.fillRect(box.rect(), QColor(key.back));
        painter.setPen(QPen(QColor(key.ink), 0, Qt::SolidLine, Qt::FlatCap));
        Draw(painter, {0, key.baseline});
        return box;
    }

    QList<QGlyphRun> runs_;
    qreal ascent_ = 0.0;
    // Mutable because BoxPixels is const: filling the cache does not change the text itself.
    mutable TBoxKey boxKey_;
    mutable QImage boxPixels_;
};

}  // namespace

// Until a device is set, the resolution for the font comes from the owner's surface or the system;
// BeginDraw sizes the font again for the real device.
TDrawContext::TDrawContext(TDrawWidget* owner) : owner_(owner), font_(GetTableFont(FontEntry::Small)) {
    const TDrawColours system = ReadSystemColours();
    textColour_ = system.foreground;
    backColour_ = deviceBackColour_ = system.background;
    SetHeightForDC(font_, this);
    UpdateDrawFont();
}

// A drawing still open is closed without copying its offscreen image; a borrowed painter gets its
// saved state back.
TDrawContext::~TDrawContext() { ClosePainter(); }

// Has to run whenever font_ or the resolution changes, since measuring and drawing both use
// qfont_. A width of -1 means nothing is measured, as 0 is a real width.
void TDrawContext::UpdateDrawFont() {
    qfont_ = ui::MakeDrawFont(font_, PixelsPerInchY());
    measuredWidth_ = -1;
    metricsValid_ = false;
}

// Measuring uses this device as well as drawing, so text is measured for the surface it lands on.
// Without an offscreen image it may be null.
QPaintDevice* TDrawContext::DrawingDevice() const {
    return offscreen_ ? static_cast<QPaintDevice*>(&offscreen_->Image()) : device_;
}

QPainter* TDrawContext::Painter() {
    if (!Painting()) return nullptr;
    // Waiting lines go out first, so they lie beneath what the caller draws and keep their own
    // pen.
    FlushLines();
    stateValid_ = false;  // the caller may change it
    return painter_;
}

// A given device wins over the owner's surface. With neither, no painter is opened and the later
// drawing calls do nothing.
void TDrawContext::BeginDraw(TDrawDevice* device, bool doubleBuffer) {
    if (device) {
        device_ = &device->Device();
        devicePainter_ = device->Painter();
        onOwnerSurface_ = false;
    } else if (owner_ && !owner_->Surface().isNull()) {
        device_ = &owner_->Surface();
        onOwnerSurface_ = true;
    } else {
        return;
    }
    // A painter already on the device draws there itself.
    if (doubleBuffer && !devicePainter_) CreateOffscreen();
    SetSystemDrawColours(ReadSystemColours());
    StartPenState();
    brushPattern_ = kSolidPattern;
    // The device is already chosen here because the font's height depends on its resolution, and
    // the painter is opened afterwards because it takes qfont_ as it stands then.
    SetHeightForDC(font_, this);
    UpdateDrawFont();
    OpenPainter(DrawingDevice());
    ResetClip();
}

void TDrawContext::EndDraw() {
    if (!device_) return;
    FlushLines();
    if (offscreen_) {
        // Painting on the image has to end before its pixels are copied to the device.
        ClosePainter();
        CopyOffscreenToTarget();
    }
    // Does nothing if the offscreen painter was closed just above. It must come before
    // devicePainter_ is cleared, as ClosePainter compares against it.
    ClosePainter();
    DiscardOffscreen();
    if (onOwnerSurface_ && owner_) owner_->SurfaceDrawn();
    device_ = nullptr;
    devicePainter_ = nullptr;
    onOwnerSurface_ = false;
    clipActive_ = false;
}

void TDrawContext::ShowNow() {
    FlushLines();
    // While an offscreen image is in use the surface does not have the new drawing yet, so there
    // is nothing to show until EndDraw copies it.
    if (onOwnerSurface_ && !offscreen_ && owner_) owner_->ShowSurfaceNow();
}

// Moves the context to another device. An offscreen image is dropped here without being copied to
// the old device, and the clip and colours carry over.
void TDrawContext::SetTarget(TDrawDevice* device) {
    if (!device) return;
    FlushLines();
    // ClosePainter tells a borrowed painter from its own by devicePainter_, so the old one is
    // closed before that pointer changes.
    ClosePainter();
    DiscardOffscreen();
    device_ = &device->Device();
    devicePainter_ = device->Painter();
    onOwnerSurface_ = false;
    OpenPainter(device_);
}

void TDrawContext::CreateOffscreen() {
    // A print job draws straight to its device, and an image that exists already is kept.
    if (!device_ || offscreen_ || IsPrinting()) return;
    const TIntRect client = GetClientRect();
    auto surface = std::make_unique<ui::TOffscreenDC>();
    if (!surface->Create(QSize(client.right - client.left, client.bottom - client.top), device_, deviceBackColour_))
        return;  // drawing goes straight to the device
    // A painter already open on the device is moved to the image. In BeginDraw none is open yet,
    // and the painter is opened later on whatever DrawingDevice answers.
    const bool reopen = Painting();
    if (reopen) {
        FlushLines();
        ClosePainter();
    }
    offscreen_ = std::move(surface);
    if (reopen) OpenPainter(DrawingDevice());
}

void TDrawContext::DiscardOffscreen() {
    offscreen_.reset();
    // The metrics may have been taken on the image that is now gone.
    metricsValid_ = false;
}

void TDrawContext::CopyOffscreenToTarget() {
    if (!offscreen_) return;
    const QImage& image = offscreen_->Image();
    offscreen_->CopyTo({0, 0, image.width(), image.height()});
}

// Starts painting in one of two ways: a painter that came with the device is borrowed and its
// state saved, otherwise the context's own painter begins on the device. An offscreen image
// differs from device_, so it always gets the own painter.
void TDrawContext::OpenPainter(QPaintDevice* device) {
    if (!device) return;
    if (devicePainter_ && device == device_) {
        painter_ = devicePainter_;
        // Paired with the restore in ClosePainter, so the lender finds its pen, font and clip
        // unchanged.
        painter_->save();
        hasBaseClip_ = painter_->hasClipping();
        baseClip_ = hasBaseClip_ ? painter_->clipRegion() : QRegion();
    } else {
        painter_ = &ownPainter_;
        // If begin fails, painterOpen_ is not set and drawing calls are skipped.
        if (!painter_->begin(device)) return;
    }
    painterOpen_ = true;
    // Tells DrawPreparedTextOnBox that the device is a QImage with one image pixel to each drawing
    // unit, which its cast and its pixel copy rely on.
    plainImage_ = painter_ == &ownPainter_ && device->devType() == QInternal::Image && device->devicePixelRatio() == 1;
    const QPaintEngine* engine = painter_->paintEngine();
    // Without raster operations Prepare falls back to plain covering, and InvertRect does nothing.
    rasterOps_ = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
    // An SVG drawing has no tiled brushes.
    textures_ = !engine || engine->type() != QPaintEngine::SVG;
    // The applied keys describe the painter used before, so the next Prepare must set everything
    // again.
    stateValid_ = false;
    measuredWidth_ = -1;
    metricsValid_ = false;
    painter_->setFont(qfont_);
    painter_->setBrushOrigin(0, 0);
    painter_->setBackgroundMode(Qt::TransparentMode);
    ApplyPainterClip();
}

void TDrawContext::ApplyPainterClip() {
    // A painter that came with its device keeps its own clip beneath the context's.
    if (painter_ == devicePainter_ && hasBaseClip_) {
        // The base clip is set afresh before intersecting, or successive clips would pile up: with
        // a base of 0 to 100, going from 10 to 50 to 60 to 90 would leave nothing.
        painter_->setClipRegion(baseClip_);
        if (clipActive_) painter_->setClipRect(ui::ToQRect(clip_), Qt::IntersectClip);
    } else if (clipActive_) {
        painter_->setClipRect(ui::ToQRect(clip_));
    } else {
        painter_->setClipping(false);
    }
}

void TDrawContext::ClosePainter() {
    if (!Painting()) return;
    // The waiting lines need the painter while it is still active.
    FlushLines();
    painterOpen_ = false;
    // A borrowed painter is only restored and stays active for its owner; the own one ends, which
    // frees the device.
    if (painter_ == devicePainter_) painter_->restore();
    else painter_->end();
}

bool TDrawContext::LinesJoinAsPolylines() const {
    // A joint drawn once rather than twice looks the same only where pixels are covered
    // rather than combined, and only with a thin solid pen (no dashes to restart, no joins).
    const QPen& pen = painter_->pen();
    return appliedMode_ == QPainter::CompositionMode_SourceOver && pen.style() == Qt::SolidLine &&
           pen.brush().style() == Qt::SolidPattern && pen.widthF() <= 1.0;
}

// Draws the waiting lines with the painter's present pen, mode and clip. Callers that change any
// of these call it first.
void TDrawContext::FlushLines() {
    if (lines_.empty()) return;
    if (lines_.size() < 2 || !LinesJoinAsPolylines()) {
        painter_->drawLines(lines_.data(), static_cast<int>(lines_.size()));
        lines_.clear();
        return;
    }
    // Lines that run on from one another (a curve) go to the painter as one polyline, which
    // it draws several times faster than as separate lines; lone lines stay together.
    loneLines_.clear();
    const std::size_t n = lines_.size();
    // For (0,0)-(5,0), (5,0)-(5,5), (9,9)-(12,9) the first pass stops at end = 2 and draws one
    // polyline of three points; the second finds a lone line.
    for (std::size_t i = 0; i < n;) {
        std::size_t end = i + 1;
        while (end < n && lines_[end].p1() == lines_[end - 1].p2()) ++end;
        if (end - i == 1) loneLines_.push_back(lines_[i]);
        else {
            chain_.clear();
            chain_.push_back(lines_[i].p1());
            for (std::size_t k = i; k < end; ++k) chain_.push_back(lines_[k].p2());
            painter_->drawPolyline(chain_.data(), static_cast<int>(chain_.size()));
        }
        i = end;
    }
    // Lone lines may follow the chains out of their queued order, because all of them share one
    // solid pen that simply covers.
    if (!loneLines_.empty()) painter_->drawLines(loneLines_.data(), static_cast<int>(loneLines_.size()));
    lines_.clear();
}

// The painter still holds the pen applied for the waiting lines, so flushing after the context's
// pen has changed draws them in the old one.
void TDrawContext::PenChanged(bool kindChanged) {
    FlushLines();
    // The brush takes the new kind's pattern when a pen could be made.
    if (kindChanged && IsDrawing()) brushPattern_ = GetPenKind();
}

// The painter keeps the old mode until the next Prepare, so the waiting lines are still combined
// as they were meant to be.
void TDrawContext::RasterOperationChanged() { FlushLines(); }

void TDrawContext::ApplyClip(const TIntRect* rect) {
    // Lines queued under the old clip are drawn before it is replaced. With no painter open the
    // clip is just remembered, and OpenPainter applies it.
    FlushLines();
    clipActive_ = rect != nullptr;
    if (rect) clip_ = *rect;
    if (Painting()) ApplyPainterClip();
}

bool TDrawContext::SetTextColour(const TColour& colour) {
    const TColour nearest = NearestDeviceColour(colour);
    // The comparison is between device colours, so two colours that map to the same one report no
    // change.
    const bool changed = !(nearest == textColour_);
    // An empty list makes the next DrawLine prepare a pen in the new colour; otherwise it would
    // join the lines of the old one.
    if (changed) FlushLines();
    textColour_ = nearest;
    return changed;
}

void TDrawContext::SetBackColour(const TColour& colour) {
    FlushLines();
    // Both are set together here. FillRectColour later moves deviceBackColour_ alone, and that is
    // the one erasing and patterns use.
    backColour_ = deviceBackColour_ = NearestDeviceColour(colour);
}

int TDrawContext::GetColourDepth() const { return device_ ? device_->depth() : 4; }

void TDrawContext::SetFont(const TFontSpec& font) {
    font_ = font;
    SetHeightForDC(font_, this);
    UpdateDrawFont();
    // Without an open painter nothing is lost: OpenPainter hands over qfont_ when it starts.
    if (Painting()) painter_->setFont(qfont_);
}

TTextMetrics TDrawContext::GetTextMetrics() const {
    if (!device_) return TTextMetrics{};
    // Kept until the font is rebuilt, a painter is opened or the offscreen image goes.
    if (!metricsValid_) {
        metrics_ = ui::TextMetricsOf(qfont_, DrawingDevice());
        metricsValid_ = true;
    }
    return metrics_;
}

int TDrawContext::GetTextWidth(const std::string& text) const {
    if (!device_) return 0;
    // Remembers the last text alone, which helps when a caller measures a text and DrawText then
    // advances by the width of the same one.
    if (measuredWidth_ < 0 || text != measuredText_) {
        measuredWidth_ = QFontMetrics(qfont_, DrawingDevice()).horizontalAdvance(Q(text));
        measuredText_ = text;
    }
    return measuredWidth_;
}

// The device comes first, then the owner's surface, then the system, so a font can be sized before
// any drawing has begun.
int TDrawContext::PixelsPerInchX() const {
    if (device_) return device_->logicalDpiX();
    if (owner_ && !owner_->Surface().isNull()) return owner_->Surface().logicalDpiX();
    return plat::GetSystemInfo().logicalDpiX;
}

int TDrawContext::PixelsPerInchY() const {
    if (device_) return device_->logicalDpiY();
    if (owner_ && !owner_->Surface().isNull()) return owner_->Surface().logicalDpiY();
    return plat::GetSystemInfo().logicalDpiY;
}

TIntRect TDrawContext::GetClientRect() const {
    // An owner's client area is used even while drawing goes to another device; the device's size
    // counts only without an owner.
    if (owner_) return owner_->ClientRect();
    return device_ ? TIntRect{0, 0, device_->width(), device_->height()} : TIntRect{};
}

TIntRect TDrawContext::GetDrawRect() const {
    // The printable page is the whole device.
    if (device_ && IsPrinting()) return {0, 0, device_->width(), device_->height()};
    return GetClientRect();
}

bool TDrawContext::IsPrinting() const {
    return PrintInProgress() || (device_ && device_->devType() == QInternal::Printer);
}

// Queues the line instead of drawing it, so that FlushLines can join runs of them.
void TDrawContext::DrawLine(const TIntPoint& from, const TIntPoint& to) {
    // A line without length draws nothing: it would leave out its only point.
    if (from == to || !Painting()) return;
    // The pen is prepared for the first queued line only; the others rely on each change of pen,
    // colour or mode having emptied the list. Passing the applied brush back leaves it as it is.
    if (lines_.empty()) Prepare(CurrentPen(), appliedBrush_, false);
    lines_.emplace_back(from.x, from.y, to.x, to.y);
}

// The text colour is the pen's ink too. The background belongs to the key because a patterned pen
// shows it, so a change of either colour makes a new pen.
TDrawContext::TPenKey TDrawContext::CurrentPen() const {
    return {TPenKey::Drawn, GetPenKind(), GetPenWidth(), GetPenStyle(), ui::ToQColor(textColour_).rgb(),
            ui::ToQColor(deviceBackColour_).rgb()};
}

TDrawContext::TPenKey TDrawContext::PatternPen(int kind) const {
    TPenKey pen = CurrentPen();
    pen.kind = kind;
    pen.width = 1;
    pen.style = kPenStyleKind;
    return pen;
}

TDrawContext::TPenKey TDrawContext::PlainPen(const TColour& colour) {
    return {TPenKey::Plain, kPenSolid, 1, kPenStyleKind, ui::ToQColor(colour).rgb(), 0};
}

TDrawContext::TPenKey TDrawContext::OutlinePen(int kind, int outline) const {
    switch (outline) {
        case kOutlinePattern: return PatternPen(kind);
        case kOutlineSolid: return PlainPen(textColour_);
        default: return {};
    }
}

TDrawContext::TPenKey TDrawContext::ErasePen() const {
    const QRgb back = ui::ToQColor(deviceBackColour_).rgb();
    // Keeps the current pen's width, so erasing covers the full breadth of an arc drawn with it.
    return {TPenKey::Drawn, kPenSolid, GetPenWidth(), kPenStyleKind, back, back};
}

TDrawContext::TBrushKey TDrawContext::PatternFill(int pattern) const {
    return {TBrushKey::Pattern, pattern, ui::ToQColor(textColour_).rgb(), ui::ToQColor(deviceBackColour_).rgb()};
}

TDrawContext::TBrushKey TDrawContext::EraseFill() const {
    return {TBrushKey::Solid, 0, ui::ToQColor(deviceBackColour_).rgb(), 0};
}

namespace {
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
}  // namespace

void TDrawContext::SetBlackAndWhite(bool on, const TColour& paper) {
    FlushLines();
    blackAndWhite_ = on;
    paper_ = ui::ToQColor(paper).rgb();
    // The applied keys hold the colours asked for, which do not change with this setting; without
    // the reset the old pen and brush would seem to match.
    stateValid_ = false;
}

QRgb TDrawContext::Ink(QRgb colour) const {
    if (!blackAndWhite_) return colour;
    // Alpha is left out of the comparison. On pale yellow paper, 0xFFFFE0 and 0xFFFFFF become
    // white, while 0x0000FF becomes black.
    const QRgb rgb = colour & RGB_MASK;
    return rgb == (paper_ & RGB_MASK) || rgb == (kWhite & RGB_MASK) ? kWhite : kBlack;
}

QImage TDrawContext::InkImage(const QImage& image) const {
    if (!blackAndWhite_) return image;
    // In this format colour and alpha are stored independently, so the colour can be replaced
    // without rescaling it.
    QImage inked = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < inked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(inked.scanLine(y));
        // The pixel's alpha is kept: 0x80FF0000 turns into 0x80000000 unless the paper is that
        // red.
        for (int x = 0; x < inked.width(); ++x) line[x] = (Ink(line[x]) & RGB_MASK) | (line[x] & ~RGB_MASK);
    }
    return inked;
}

// Brings the painter's pen, brush and mode in line with the keys, and must succeed before a shape
// is drawn. False means no painter is open and the caller has to skip its drawing. With copy set,
// the shape covers what is there whatever the raster operation.
bool TDrawContext::Prepare(const TPenKey& colouredPen, const TBrushKey& colouredBrush, bool copy) {
    if (!Painting()) return false;
    TPenKey pen = colouredPen;
    pen.ink = Ink(pen.ink);
    pen.background = Ink(pen.background);
    TBrushKey brush = colouredBrush;
    // A plain fill in a colour keeps its shape as a hatch; one in black stays black, one
    // of the paper white.
    const bool plainFill =
        brush.type == TBrushKey::Solid || (brush.type == TBrushKey::Pattern && brush.pattern == kSolidPattern);
    // Judged on the colour asked for, so it comes before the brush's ink is replaced. Blue
    // 0x0000FF would turn black and is hatched instead; 0x000000 stays a full black.
    const bool hatched =
        blackAndWhite_ && plainFill && Ink(brush.ink) == kBlack && (brush.ink & RGB_MASK) != (kBlack & RGB_MASK);
    brush.ink = Ink(brush.ink);
    brush.background = Ink(brush.background);
    // Must precede the setters below, or waiting lines would be drawn with the new pen or mode.
    FlushLines();
    // The keys kept are the colours asked for: black and white only changes no key.
    if (!stateValid_ || !(colouredPen == appliedPen_)) {
        switch (pen.type) {
            case TPenKey::Drawn: {
                QPen drawn = ui::MakeDrawPen(pen.kind, pen.width, pen.style, QColor(pen.ink), QColor(pen.background));
                if (!textures_ && drawn.brush().style() == Qt::TexturePattern)
                    drawn.setBrush(ui::PatternMeanColour(pen.kind, QColor(pen.ink), QColor(pen.background)));
                painter_->setPen(drawn);
                break;
            }
            case TPenKey::Plain: painter_->setPen(QPen(QColor(pen.ink), 0, Qt::SolidLine, Qt::FlatCap)); break;
            case TPenKey::None: painter_->setPen(Qt::NoPen); break;
        }
        appliedPen_ = colouredPen;
    }
    if (!stateValid_ || !(colouredBrush == appliedBrush_)) {
        switch (brush.type) {
            case TBrushKey::Hollow: painter_->setBrush(Qt::NoBrush); break;
            case TBrushKey::Pattern:
                if (textures_) painter_->setBrush(ui::PatternBrush(brush.pattern, QColor(brush.ink), QColor(brush.background)));
                else painter_->setBrush(ui::PatternMeanColour(brush.pattern, QColor(brush.ink), QColor(brush.background)));
                break;
            case TBrushKey::Solid: painter_->setBrush(QColor(brush.ink)); break;
        }
        // Replaces the brush just set. It is enough to do this when the key changes, because
        // SetBlackAndWhite invalidates the state.
        if (hatched) painter_->setBrush(QBrush(Qt::black, Qt::BDiagPattern));
        appliedBrush_ = colouredBrush;
    }
    const QPainter::CompositionMode mode =
        copy || !rasterOps_ ? QPainter::CompositionMode_SourceOver : ui::CompositionOf(GetROP2());
    if (!stateValid_ || mode != appliedMode_) ApplyComposition(mode);
    stateValid_ = true;
    return true;
}

// Mode changes go through here so that appliedMode_ matches the painter; Prepare and PrepareCopy
// skip the setter on the strength of it.
void TDrawContext::ApplyComposition(QPainter::CompositionMode mode) {
    painter_->setCompositionMode(mode);
    appliedMode_ = mode;
}

QRect TDrawContext::OutlinedRect(const TIntRect& r, const TPenKey& pen) {
    // A pen's outline covers its rectangle's last row and column as well.
    const int shrink = pen.type == TPenKey::None ? 0 : 1;
    // From left 10 to right 20 a penned rectangle gets width 9, and its outline then covers
    // columns 10 to 19. Without a pen the width is the full 10.
    return QRect(r.left, r.top, r.right - r.left - shrink, r.bottom - r.top - shrink);
}

void TDrawContext::DrawRectangle(const TIntRect& r, const TPenKey& pen) {
    // A rectangle one pixel wide or high is all outline; the painter would draw nothing.
    if (pen.type != TPenKey::None && (r.right - r.left == 1 || r.bottom - r.top == 1)) {
        // Filling with the pen's own brush keeps the colour or pattern the outline would have had.
        painter_->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), painter_->pen().brush());
        return;
    }
    painter_->drawRect(OutlinedRect(r, pen));
}

// Fills without a solid outline reach one row and column further: {0,0,10,10} becomes {0,0,11,11}.
// An empty {5,5,5,5} becomes a single pixel, so callers test for emptiness after this.
TIntRect TDrawContext::FillArea(const TIntRect& rect, int outline) {
    if (outline == kOutlineSolid) return rect;
    return {rect.left, rect.top, rect.right + 1, rect.bottom + 1};
}

void TDrawContext::FrameRect(const TIntRect& rect) {
    if (IsRectEmpty(rect) || !Prepare(CurrentPen(), {}, false)) return;
    const int w = GetPenWidth();
    if (w <= 1) {
        DrawRectangle(rect, appliedPen_);
        return;
    }
    // A wide pen stays inside the rectangle.
    const qreal half = w / 2.0;
    // For a rectangle from 0 to 20 and a width of 4 the path runs from 2 to 18, and the stroke
    // covers 0 to 4 and 16 to 20.
    painter_->drawRect(QRectF(rect.left + half, rect.top + half, rect.right - rect.left - w, rect.bottom - rect.top - w));
}

void TDrawContext::FillRect(const TIntRect& rect, int kind, int outline) {
    const TIntRect r = FillArea(rect, outline);
    const TPenKey pen = OutlinePen(kind, outline);
    if (IsRectEmpty(r) || !Prepare(pen, PatternFill(kind), false)) return;
    DrawRectangle(r, pen);
}

// Uses the pattern remembered in brushPattern_, which starts solid in BeginDraw and follows the
// pen's kind from then on.
void TDrawContext::FillRectNoOutline(const TIntRect& rect) {
    const TIntRect r = FillArea(rect, kOutlineNone);
    if (IsRectEmpty(r) || !Prepare({}, PatternFill(brushPattern_), false)) return;
    painter_->drawRect(OutlinedRect(r, appliedPen_));
}

// Readies the painter for fillRect with a colour or drawImage, neither of which uses the pen or
// brush, so the mode alone matters.
bool TDrawContext::PrepareCopy() {
    // Keeping the pen and brush spares the next outline its pen, as when an erased box is
    // framed (a pinned end's circle, a text's box).
    if (!stateValid_) return Prepare({}, {}, true);
    if (!Painting()) return false;
    FlushLines();
    if (appliedMode_ != QPainter::CompositionMode_SourceOver) ApplyComposition(QPainter::CompositionMode_SourceOver);
    return true;
}

void TDrawContext::FillDeviceRect(const QRect& rect, const QColor& colour) {
    if (PrepareCopy()) painter_->fillRect(rect, QColor(Ink(colour.rgb())));
}

void TDrawContext::FillRectColour(const TIntRect& rect, const TColour& colour) {
    // The colour becomes the background for later erasing and patterns even when the rectangle is
    // empty. The fill itself uses the colour asked for, not the nearest one.
    deviceBackColour_ = NearestDeviceColour(colour);
    if (!IsRectEmpty(rect)) FillDeviceRect(ui::ToQRect(rect), ui::ToQColor(colour));
}

void TDrawContext::EraseRect(const TIntRect& rect) {
    const TIntRect r = FillArea(rect, kOutlineNone);
    if (!IsRectEmpty(r)) FillDeviceRect(ui::ToQRect(r), ui::ToQColor(deviceBackColour_));
}

void TDrawContext::InvertRect(const TIntRect& rect) {
    // A page or a picture file has no pixels to invert.
    if (IsRectEmpty(rect) || !rasterOps_ || !Prepare({}, {}, false)) return;
    // Set after Prepare, which chooses a mode of its own. It stays applied until the next Prepare
    // or PrepareCopy sees that it differs.
    ApplyComposition(QPainter::RasterOp_NotDestination);
    // The operation flips the destination and ignores the source colour, so a second call over the
    // same area brings the pixels back.
    painter_->fillRect(ui::ToQRect(rect), Qt::black);
}

void TDrawContext::DrawPolygon(const TIntPoint* points, int count) {
    if (count < 1 || !Prepare(CurrentPen(), PatternFill(brushPattern_), false)) return;
    // The cast needs TIntPoint to be laid out like QPoint, two ints with x first. The odd-even
    // rule leaves areas that the outline encloses twice unfilled.
    painter_->drawPolygon(reinterpret_cast<const QPoint*>(points), count, Qt::OddEvenFill);
}

void TDrawContext::FillPolygon(const TIntPoint* points, int count, int kind, int outline) {
    if (count < 1 || !Prepare(OutlinePen(kind, outline), PatternFill(kind), false)) return;
    painter_->drawPolygon(reinterpret_cast<const QPoint*>(points), count, Qt::OddEvenFill);
}

void TDrawContext::OutlinePolygon(const TIntPoint* points, int count, const TColour& colour) {
    if (count < 1 || !Prepare(PlainPen(colour), PatternFill(brushPattern_), false)) return;
    painter_->drawPolygon(reinterpret_cast<const QPoint*>(points), count, Qt::OddEvenFill);
}

void TDrawContext::ErasePolygon(const TIntPoint* points, int count) {
    // The pen in the background colour erases the outline's pixels as well, since a fill alone
    // does not cover the whole of a drawn border.
    if (count < 1 || !Prepare(PlainPen(deviceBackColour_), EraseFill(), true)) return;
    painter_->drawPolygon(reinterpret_cast<const QPoint*>(points), count, Qt::OddEvenFill);
}

void TDrawContext::DrawEllipse(const TIntRect& rect) {
    if (IsRectEmpty(rect) || !Prepare(CurrentPen(), {}, false)) return;
    painter_->drawEllipse(OutlinedRect(rect, appliedPen_));
}

void TDrawContext::EraseEllipse(const TIntRect& rect) {
    const TIntRect r = FillArea(rect, kOutlineNone);
    if (IsRectEmpty(r) || !Prepare({}, EraseFill(), true)) return;
    painter_->drawEllipse(ui::ToQRect(r));
}

void TDrawContext::FillEllipse(const TIntRect& rect, int kind, int outline) {
    const TIntRect r = FillArea(rect, outline);
    const TPenKey pen = OutlinePen(kind, outline);
    if (IsRectEmpty(r) || !Prepare(pen, PatternFill(kind), false)) return;
    painter_->drawEllipse(OutlinedRect(r, pen));
}

// Gives start and span in Qt's sixteenths of a degree. The rectangle must not be empty, as its
// half sizes are divisors; the callers check that first.
std::pair<int, int> TDrawContext::ArcAngles(const TIntRect& rect, int start, int sweep) {
    // The arc runs counter-clockwise from the radial point of its far end to that of
    // `start`; Qt measures angles on the ellipse as if it were a circle.
    const double cx = (rect.left + rect.right) / 2.0, cy = (rect.top + rect.bottom) / 2.0;
    const double hw = (rect.right - rect.left) / 2.0, hh = (rect.bottom - rect.top) / 2.0;
    const auto qtAngle = [&](int angle) {
        const TIntPoint p = PointOfAngleInRect(rect, angle);
        // Dividing by the half sizes turns the ellipse into a circle: with halves of 100 and 50, a
        // point 50 right and 25 up gives 45 degrees, or 720. The y difference is reversed because
        // device y grows downwards.
        const double a = std::atan2((cy - p.y) / hh, (p.x - cx) / hw) * 180.0 / std::numbers::pi;
        return static_cast<int>(std::lround(a * 16.0));
    };
    const int from = qtAngle(start + sweep), to = qtAngle(start);
    // Brings the span into 0 to 5759, a full turn being 5760. From 1440 to 0 the remainder is
    // -1440, which becomes 4320, or 270 degrees; one modulo alone would leave it negative.
    int span = ((to - from) % 5760 + 5760) % 5760;
    // Radial points that meet give the whole ellipse.
    if (span == 0) span = 5760;
    return {from, span};
}

void TDrawContext::DrawArc(const TIntRect& rect, int start, int sweep) {
    if (IsRectEmpty(rect) || !Prepare(CurrentPen(), {}, false)) return;
    const auto [from, span] = ArcAngles(rect, start, sweep);
    painter_->drawArc(OutlinedRect(rect, appliedPen_), from, span);
}

void TDrawContext::EraseArc(const TIntRect& rect, int start, int sweep) {
    if (IsRectEmpty(rect) || !Prepare(ErasePen(), {}, true)) return;
    const auto [from, span] = ArcAngles(rect, start, sweep);
    // Uses the same outline rectangle and angles as DrawArc, so the erasing stroke follows the
    // path of the arc drawn before.
    painter_->drawArc(OutlinedRect(rect, appliedPen_), from, span);
}

void TDrawContext::DrawPie(const TIntRect& rect, int start, int sweep) {
    TIntRect moved = rect;
    OffsetRect(moved, 1, 1);
    if (IsRectEmpty(moved) || !Prepare(CurrentPen(), PatternFill(brushPattern_), false)) return;
    // Angles and shape both come from the shifted rectangle, which keeps the wedge's edges on its
    // centre.
    const auto [from, span] = ArcAngles(moved, start, sweep);
    painter_->drawPie(OutlinedRect(moved, appliedPen_), from, span);
}

void TDrawContext::PaintRegion(const TRegion& region) {
    if (!region.HasRegion() || !Prepare({}, PatternFill(brushPattern_), false)) return;
    QVector<QRect> rects;
    // Right and bottom are exclusive, so spans that touch share an edge but no pixels, and a
    // combining raster operation does not hit a pixel twice there.
    for (const TRegion::TBand& band : region.Bands())
        for (const TRegion::TSpan& span : band.spans)
            rects.append(QRect(span.left, band.top, span.right - span.left, band.bottom - band.top));
    painter_->drawRects(rects.constData(), static_cast<int>(rects.size()));
}

void TDrawContext::DrawImage(const QImage& image, const TIntRect* destination, const TIntRect* source) {
    if (image.isNull() || !Prepare({}, {}, true)) return;
    const QRect from = source ? ui::ToQRect(*source) : image.rect();
    // Without a destination the part lands at its own coordinates: a source from 10 to 20 is drawn
    // at 10 to 20. Differing sizes stretch the image.
    const QRect to = destination ? ui::ToQRect(*destination) : from;
    if (from.isEmpty() || to.isEmpty()) return;
    painter_->drawImage(to, InkImage(image), from);
}

template <class Draw>
void TDrawContext::AsText(Draw draw) {
    // Text covers whatever the raster operation is. If no painter is open, the body does not run,
    // so the current position does not move either.
    if (!Prepare(PlainPen(textColour_), {}, true)) return;
    draw(QFontMetrics(qfont_, DrawingDevice()));
}

void TDrawContext::DrawText(const std::string& text) {
    AsText([&](const QFontMetrics&) {
        const QString s = Q(text);
        const TIntPoint at = GetCurrentPosition();
        const int escapement = font_.logFont.escapement;  // tenths of a degree, counter-clockwise
        if (escapement == 0) {
            painter_->drawText(QPoint(at.x, at.y), s);
        } else {
            // Restoring undoes the turn and leaves the pen and mode that Prepare applied, so the
            // applied keys still hold.
            painter_->save();
            painter_->translate(at.x, at.y);
            // Qt turns clockwise for positive angles, hence the sign: an escapement of 900 becomes
            // -90 and the text runs upwards.
            painter_->rotate(-escapement / 10.0);
            painter_->drawText(QPoint(0, 0), s);
            painter_->restore();
        }
        AdvancePosition(GetTextWidth(text));
    });
}

std::unique_ptr<TPreparedText> TDrawContext::PrepareText(const std::string& text) const {
    const TLogFont& lf = font_.logFont;
    // One line running left to right is what one line of glyph runs shows as DrawText does.
    const QString s = Q(text);
    const bool oneLine = !s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\r')) &&
                         !s.contains(QLatin1Char('\t')) && !s.isRightToLeft();
    if (!device_ || !oneLine || lf.escapement != 0 || lf.underline != 0 || lf.strikeOut != 0)
        return TDrawTarget::PrepareText(text);
    // The result holds the glyphs and width of the present font and device; a later SetFont does
    // not alter them.
    return std::make_unique<TShapedText>(text, GetTextWidth(text), qfont_, DrawingDevice());
}

void TDrawContext::DrawPreparedText(const TPreparedText& text) {
    const auto* shaped = dynamic_cast<const TShapedText*>(&text);
    // Text prepared without glyph runs, or drawn after the font has become a slanted one, takes
    // the ordinary path.
    if (!shaped || font_.logFont.escapement != 0) {
        DrawText(text.Text());
        return;
    }
    if (!Prepare(PlainPen(textColour_), {}, true)) return;
    shaped->Draw(*painter_, GetCurrentPosition());
    AdvancePosition(text.Width());
}

// Draws erased box and text in one image copy. This needs shaped text, a plain image as device and
// an untransformed painter; in other cases the base class does the work.
void TDrawContext::DrawPreparedTextOnBox(const TPreparedText& text, const TIntRect& box, int baseline) {
    const auto* shaped = dynamic_cast<const TShapedText*>(&text);
    const TIntRect area = FillArea(box, kOutlineNone);
    if (!shaped || !plainImage_ || !Painting() || font_.logFont.escapement != 0 || IsRectEmpty(area) ||
        painter_->transform().type() != QTransform::TxNone) {
        TDrawTarget::DrawPreparedTextOnBox(text, box, baseline);
        return;
    }
    const QImage* pixels =
        shaped->BoxPixels(QSize(area.right - area.left, area.bottom - area.top), baseline - area.top,
                          Ink(PlainPen(textColour_).ink), Ink(ui::ToQColor(deviceBackColour_).rgb()),
                          static_cast<const QImage*>(DrawingDevice())->format());
    if (!pixels) {
        TDrawTarget::DrawPreparedTextOnBox(text, box, baseline);
        return;
    }
    if (!PrepareCopy()) return;
    painter_->drawImage(QPoint(area.left, area.top), *pixels);
    // Leaves the current position where drawing the text from the box's left edge would have put
    // it.
    MoveTo(box.left, baseline);
    AdvancePosition(text.Width());
}

void TDrawContext::DrawMultiLineText(const std::string& text) {
    AsText([&](const QFontMetrics& fm) {
        // A negative leading counts as none: a height of 15 gives a step of 15 with leading -1 and
        // 17 with leading 2. Unlike DrawText, the current position stays where it was.
        const int step = fm.height() + std::max(0, fm.leading());
        const TIntPoint at = GetCurrentPosition();
        int y = at.y;
        for (const QString& line : Q(text).split(QLatin1Char('\n'))) {
            painter_->drawText(QPoint(at.x, y), line);
            y += step;
        }
    });
}

void TDrawContext::DrawTextInBox(const std::string& text, const TIntRect& box, int16_t alignment, bool clip,
                                 bool multiLine) {
    if (IsRectEmpty(box) || !IsDrawing()) return;
    const TIntRect savedClip = GetClipRect();
    if (clip) {
        // A box outside the clip shows nothing (narrowing to nothing would unclip).
        const TIntRect narrowed = IntersectRects(savedClip, box);
        // Returns before the clip is touched, so there is nothing to restore.
        if (IsRectEmpty(narrowed)) return;
        SetClipRect(narrowed);
    }
    AsText([&](const QFontMetrics& fm) {
        const TTextMetrics metrics = ui::TextMetricsOf(qfont_, DrawingDevice());
        const QStringList lines = multiLine ? Q(text).split(QLatin1Char('\n')) : QStringList{Q(text)};
        const int step = metrics.ascent + metrics.descent + metrics.externalLeading;
        // The block of lines is centred as one line is.
        TIntRect lineBox = box;
        const int block = step * static_cast<int>(lines.size());
        // A box from 100 to 160 with two lines of 15 has a block of 30, which starts at 115. A
        // block of 30 in a box 20 high starts 5 above it and overflows at both ends.
        lineBox.top = box.top + ((box.bottom - box.top) - block) / 2;
        for (const QString& line : lines) {
            lineBox.bottom = lineBox.top + step;
            // Each line is anchored in a box exactly one step high, so vertical placement comes
            // from the block and the horizontal one from the line's own width.
            const TIntPoint at = TextAnchor(metrics, fm.horizontalAdvance(line), lineBox, alignment, false);
            painter_->drawText(QPoint(at.x, at.y), line);
            lineBox.top += step;
        }
    });
    if (clip) SetClipRect(savedClip);
}

void TDrawContext::DrawVerticalText(int x, int y, const std::string& text) {
    AsText([&](const QFontMetrics&) {
        // A plain face of the font's size and style, which every system can turn.
        QFont turned;
        turned.setStyleHint(QFont::SansSerif);
        turned.setPixelSize(qfont_.pixelSize());
        turned.setWeight(qfont_.weight());
        turned.setItalic(qfont_.italic());
        turned.setUnderline(qfont_.underline());
        turned.setStrikeOut(qfont_.strikeOut());
        // The restore also brings back qfont_, which later text expects to find in the painter.
        painter_->save();
        painter_->setFont(turned);
        painter_->translate(x, y);
        // Turned counter-clockwise, the text reads upwards from (x, y).
        painter_->rotate(-90);
        painter_->drawText(QPoint(0, 0), Q(text));
        painter_->restore();
    });
}

void TDrawContext::Invalidate(const TIntRect* rect, bool erase) {
    if (owner_) owner_->InvalidateSurface(rect, erase);
}

void TDrawContext::Validate(const TIntRect* rect) {
    if (owner_) owner_->ValidateSurface(rect);
}

TIntPoint TDrawContext::GetCursorPoint() const { return ScreenToClient(ui::FromQPoint(QCursor::pos())); }

TIntPoint TDrawContext::ClientToScreen(const TIntPoint& p) const {
    if (!owner_) return p;
    const double ratio = owner_->PixelRatio();
    // The context counts device pixels, the widget logical ones: at a ratio of 2 the point (100,
    // 40) is (50, 20) in the widget. The screen point is left in logical units.
    return ui::FromQPoint(owner_->mapToGlobal(QPointF(p.x / ratio, p.y / ratio).toPoint()));
}

TIntPoint TDrawContext::ScreenToClient(const TIntPoint& p) const {
    if (!owner_) return p;
    const double ratio = owner_->PixelRatio();
    const QPoint local = owner_->mapFromGlobal(QPoint(p.x, p.y));
    // The fraction is cut off: at a ratio of 1.5 a local 3 gives 4.5 and so 4.
    return {static_cast<int>(local.x() * ratio), static_cast<int>(local.y() * ratio)};
}

bool TDrawContext::SetCursor(const TCursor& cursor, bool force) {
    if (owner_) owner_->setCursor(ui::ToQCursor(cursor));
    // No window of this program shows its cursor before the window system asks.
    return force;
}

// Takes its window from the current context, and fails if there is none or it is of another type.
bool TDrawContextOnDC::Begin(TDrawDevice* device, bool copyState) {
    const auto* current = dynamic_cast<const TDrawContext*>(CurrentDrawContext());
    return current && BeginFor(device, current->Owner(), copyState);
}

bool TDrawContextOnDC::BeginFor(TDrawDevice* device, TDrawWidget* window, bool copyState) {
    return window && Start(device, window, copyState);
}

bool TDrawContextOnDC::Start(TDrawDevice* device, TDrawWidget* window, bool copyState) {
    // A null device is refused before End, so a context already running stays in place.
    if (!device) return false;
    // Ends an earlier run first, so that previous_ below cannot point to the context about to be
    // replaced.
    End();
    context_ = std::make_unique<TDrawContext>(window);
    context_->Begin(device, false);
    if (TDrawTarget* current = CurrentDrawContext(); copyState && current) {
        // Copied while the other context is still the current one, and after Begin, so the font is
        // sized for the new device.
        context_->SetDrawState(current->GetDrawState());
        context_->SetFont(current->GetFont());
        context_->SetTextColour(current->GetTextColour());
        context_->SetBackColour(current->GetBackColour());
    }
    // Borrowed, not owned: the earlier context has to live until End makes it current again.
    previous_ = CurrentDrawContext();
    SetCurrentDrawContext(context_.get());
    return true;
}

void TDrawContextOnDC::End() {
    // Without a running context the current one is left alone, so repeated calls do not overwrite
    // it with null.
    if (!context_) return;
    context_->End();
    context_.reset();
    SetCurrentDrawContext(previous_);
    previous_ = nullptr;
}

void TDrawContextOnDC::Clear() {
    // Never leaves a deleted context current.
    End();
}

}  // namespace bw
