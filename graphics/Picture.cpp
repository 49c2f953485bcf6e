/*
 * Records drawing calls as a list of records and plays them back stretched from the recorded
 * bounds to another rectangle. BeginRecording makes a recorder the current draw context, so that
 * ordinary drawing code fills the list; Close takes the records over and puts the earlier context
 * back. Only a closed picture can be played. Playback goes through a short-lived player that maps
 * coordinates, pen widths and fonts, changes the target's state as the records need it, and
 * restores that state when it is destroyed. Comment records draw nothing but can steer which of
 * the records after them are played.
 */
#include "graphics/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/numbers/Rounding.h"
#include "graphics/DrawScopes.h"
#include "graphics/PolygonRegion.h"
#include "graphics/PrintStatus.h"
#include "platform/SystemInfo.h"

namespace bw {

namespace {

// A record draws with this pen, raster operation, colours, clip and font.
bool InState(const TDrawOp& a, const TDrawState& t, const TDrawColours& colours, const TIntRect& clip,
             const TFontSpec* font) {
    // Fonts are compared by address, not by content: two equal fonts held in separate objects
    // count as different, which only costs setting the state again.
    const TDrawState& s = a.state;
    return s.penKind == t.penKind && s.penWidth == t.penWidth && s.penStyle == t.penStyle && s.rop == t.rop &&
           a.clip == clip && a.colours == colours && a.font.get() == font;
}

// Two records draw with the same pen, raster operation, colours, clip and font.
bool SameState(const TDrawOp& a, const TDrawOp& b) { return InState(a, b.state, b.colours, b.clip, b.font.get()); }

}  // namespace

// The drawing target on the picture while it records: it keeps the records and asks
// the reference for what only a device knows.
class TgmPicture::TRecorder final : public TDrawRecorder {
    // The reference measures in this recording's font.
    template <class Measure>
    auto WithOwnFont(Measure measure) const {
        // The reference's font is changed only for the length of the measurement and then put
        // back, because the reference may be in use for drawing elsewhere. Equal fonts skip both
        // changes.
        const TFontSpec own = GetFont();
        const TFontSpec theirs = reference_->GetFont();
        if (own == theirs) return measure(*reference_);
        reference_->SetFont(own);
        const auto result = measure(*reference_);
        reference_->SetFont(theirs);
        return result;
    }

public:
    // The client area and resolution are copied here, so they stay fixed for the whole recording;
    // measuring and cursor questions still go to the reference.
    TRecorder(TDrawTarget& reference, const TIntRect& bounds)
        : reference_(&reference),
          client_(reference.GetClientRect()),
          bounds_(bounds),
          dpiX_(reference.PixelsPerInchX()),
          dpiY_(reference.PixelsPerInchY()) {
        // Called in the body, when the resolution members are set and the overrides that return
        // them can answer.
        FitFontToResolution();
    }

    TTextMetrics GetTextMetrics() const override {
        return WithOwnFont([](const TDrawTarget& t) { return t.GetTextMetrics(); });
    }
    int GetTextWidth(const std::string& text) const override {
        return WithOwnFont([&](const TDrawTarget& t) { return t.GetTextWidth(text); });
    }

    int PixelsPerInchX() const override { return dpiX_; }
    int PixelsPerInchY() const override { return dpiY_; }
    TIntRect GetClientRect() const override { return client_; }
    // A page being printed draws the picture's bounds; a window its client area.
    TIntRect GetDrawRect() const override { return IsPrinting() ? bounds_ : client_; }
    bool IsPrinting() const override { return PrintInProgress(); }

    // A recording has no window area to repaint, so both do nothing.
    void Invalidate(const TIntRect*, bool) override {}
    void Validate(const TIntRect*) override {}
    TIntPoint GetCursorPoint() const override { return reference_->GetCursorPoint(); }
    TIntPoint ClientToScreen(const TIntPoint& p) const override { return reference_->ClientToScreen(p); }
    TIntPoint ScreenToClient(const TIntPoint& p) const override { return reference_->ScreenToClient(p); }
    bool SetCursor(const TCursor&, bool) override { return false; }

    // A line that runs on from the last one in the same state is kept as more of it, so
    // that a curve drawn line by line is one record to play rather than one a line.
    void DrawLine(const TIntPoint& from, const TIntPoint& to) override {
        // Sent through DrawLines so that single lines and polylines share the same joining rule.
        const TIntPoint ends[2] = {from, to};
        DrawLines(ends, 2);
    }
    void DrawLines(const TIntPoint* points, int count) override {
        if (count < 2) return;
        if (!ops.empty()) {
            TDrawOp& last = ops.back();
            // Joining needs the last record to be a line that ends exactly where this one starts,
            // in an unchanged state and with no font attached. Lines (0,0)-(5,5) and (5,5)-(9,5)
            // become one record of three points.
            if (last.kind == TDrawOp::Kind::Line && !last.points.empty() && last.points.back() == points[0] &&
                InState(last, GetDrawState(), {GetTextColour(), GetBackColour()}, GetClipRect(), nullptr)) {
                // The first point is left out because the record already ends with it.
                last.points.insert(last.points.end(), points + 1, points + count);
                return;
            }
        }
        RecordPoints(TDrawOp::Kind::Line, points, count);
    }

    void AddComment(int16_t kind, const uint8_t* data, int length) {
        // The kind travels in the pattern field and the payload in the data, where PlayInto reads
        // them back. As the newest record it also stops a following line from joining one drawn
        // before the comment.
        TDrawOp& op = Record(TDrawOp::Kind::Comment);
        op.pattern = kind;
        if (length > 0) op.data.assign(data, data + length);
    }

private:
    // Borrowed, not owned: it must outlive the recording.
    TDrawTarget* reference_;
    TIntRect client_;
    TIntRect bounds_;
    int dpiX_, dpiY_;
};

namespace {

// Rounded half away from zero, kept within what a device coordinate can be.
int RoundHalfAway(double x) {
    // The limit of 2^30 keeps the conversion within an int and leaves room to add the left or top
    // of any rectangle that Playable accepts.
    constexpr double kLimit = 1 << 30;
    return RoundToInt(std::clamp(x, -kLimit, kLimit));
}

// Plays drawing records into a target, mapped from one rectangle to another, and
// gives the target its own state back at the end.
class TRecordPlayer {
public:
    TRecordPlayer(TDrawTarget& target, const TIntRect& from, const TIntRect& to)
        : target_(target),
          from_(from),
          to_(to),
          savedState_(target.GetDrawState()),
          savedText_(target.GetTextColour()),
          savedBack_(target.GetBackColour()),
          savedFont_(target.GetFont()),
          savedClip_(target.GetClipRect()),
          unclipped_(savedClip_ == target.GetDrawRect()) {
        // A source without width or height takes scale 1 instead of dividing by zero. Bounds 200
        // wide played into 100 give 0.5; a reversed target gives a negative scale, which mirrors
        // the picture.
        const int fromWidth = from.right - from.left, fromHeight = from.bottom - from.top;
        scaleX_ = fromWidth != 0 ? double(to.right - to.left) / fromWidth : 1.0;
        scaleY_ = fromHeight != 0 ? double(to.bottom - to.top) / fromHeight : 1.0;
    }

    ~TRecordPlayer() {
        target_.SetDrawState(savedState_);
        target_.SetTextColour(savedText_);
        target_.SetBackColour(savedBack_);
        target_.SetFont(savedFont_);
        // A target that had no narrower clip than its drawing area gets its clip reset rather than
        // that rectangle set as an explicit clip.
        if (unclipped_) target_.ResetClip();
        else target_.SetClipRect(savedClip_);
    }

    TRecordPlayer(const TRecordPlayer&) = delete;
    TRecordPlayer& operator=(const TRecordPlayer&) = delete;

    void Play(const TDrawOp& op);

private:
    TIntPoint Map(const TIntPoint& p) const {
        // Taken relative to the source's corner, scaled, then moved to the target's corner: with
        // source left 10, target left 100 and scale 0.5, x = 30 maps to 110. Subtracting as
        // doubles avoids integer overflow.
        return {to_.left + RoundHalfAway((double(p.x) - from_.left) * scaleX_),
                to_.top + RoundHalfAway((double(p.y) - from_.top) * scaleY_)};
    }
    TIntRect Map(const TIntRect& r) const {
        // Both corners are mapped on their own, so under a negative scale left can come out
        // greater than right.
        const TIntPoint a = Map(TIntPoint{r.left, r.top}), b = Map(TIntPoint{r.right, r.bottom});
        return {a.x, a.y, b.x, b.y};
    }
    // Into the player's own buffer, which every record reuses.
    const std::vector<TIntPoint>& Map(const std::vector<TIntPoint>& points) {
        // The returned reference holds only until the next call, which overwrites the buffer.
        mapped_.resize(points.size());
        TIntPoint* out = mapped_.data();
        for (const TIntPoint& p : points) *out++ = Map(p);
        return mapped_;
    }
    // One-pixel pens stay one pixel wide; wider ones grow with the picture.
    int Width(int width) const {
        if (width <= 1) return width;
        // Grows by the mean of the two scales, since a pen has a single width: width 4 at scales 2
        // and 1 becomes 6. The lower bound of 1 keeps a wide pen from shrinking to 0.
        return std::max(1, RoundHalfAway(width * (std::abs(scaleX_) + std::abs(scaleY_)) / 2.0));
    }
    // False when the record's clip leaves nothing of it within the target's clip.
    bool ApplyState(const TDrawOp& op);
    void ApplyFont(const TFontSpec& font);

    TDrawTarget& target_;
    TIntRect from_, to_;
    double scaleX_ = 1.0, scaleY_ = 1.0;
    TDrawState savedState_;
    TColour savedText_, savedBack_;
    TFontSpec savedFont_;
    TIntRect savedClip_;
    bool unclipped_;
    // Points into the records being played, as does the last applied record, so the list must not
    // change or go away while a player exists.
    const TFontSpec* lastFont_ = nullptr;
    std::vector<TIntPoint> mapped_;
    // The record whose state the target has now: a run of records in one state (a
    // diagram's lines) sets it once.
    const TDrawOp* applied_ = nullptr;
};

bool TRecordPlayer::ApplyState(const TDrawOp& op) {
    if (applied_ && SameState(*applied_, op)) return true;
    // Stays null until every setting below is made, so a record turned away by its clip does not
    // count as applied.
    applied_ = nullptr;
    // Cutting the mapped clip with the one found at the start keeps playback inside the area the
    // caller had allowed.
    const TIntRect clip = IntersectRects(Map(op.clip), savedClip_);
    if (IsRectEmpty(clip)) return false;
    if (!(clip == target_.GetClipRect())) target_.SetClipRect(clip);
    target_.SetPen(op.state.penKind, Width(op.state.penWidth), op.state.penStyle);
    target_.SetROP2(op.state.rop);
    if (target_.GetTextColour() != op.colours.foreground) target_.SetTextColour(op.colours.foreground);
    if (target_.GetBackColour() != op.colours.background) target_.SetBackColour(op.colours.background);
    // A record without a font leaves the target's font as it is, so the last font remembered still
    // holds.
    if (op.font) ApplyFont(*op.font);
    applied_ = &op;
    return true;
}

void TRecordPlayer::ApplyFont(const TFontSpec& font) {
    // Records sharing one font object set it only once, even when other state changed between
    // them.
    if (lastFont_ == &font) return;
    lastFont_ = &font;
    // The recorded pixel height, stretched, in points of the target.
    TFontSpec scaled = font;
    // The height may be negative, so only its size counts. A font 20 pixels high at scale 2 on a
    // 96 dpi target comes to 40 * 72 / 96 = 30 points.
    const int pixels = std::abs(font.logFont.height);
    const int dpi = std::max(1, target_.PixelsPerInchY());
    scaled.pointSize = std::max(1, RoundHalfAway(pixels * std::abs(scaleY_) * 72.0 / dpi));
    target_.SetFont(scaled);
}

void TRecordPlayer::Play(const TDrawOp& op) {
    using K = TDrawOp::Kind;
    // Comments are turned away first, so they never touch the target's state.
    if (op.kind == K::Comment || !ApplyState(op)) return;
    const std::vector<TIntPoint>& points = Map(op.points);
    const int count = static_cast<int>(points.size());
    // Lines leave before the rectangle is mapped, as they use only their points.
    if (op.kind == K::Line) {
        target_.DrawSegments(points.data(), count);
        return;
    }
    const TIntRect rect = Map(op.rect);
    switch (op.kind) {
        case K::Line: break;
        case K::FrameRect: target_.FrameRect(rect); break;
        case K::FillRect: target_.FillRect(rect, op.pattern, op.outline); break;
        case K::FillRectColour: target_.FillRectColour(rect, op.colour); break;
        case K::EraseRect: target_.EraseRect(rect); break;
        case K::InvertRect: target_.InvertRect(rect); break;
        case K::DrawPolygon: target_.DrawPolygon(points.data(), count); break;
        case K::FillPolygon: target_.FillPolygon(points.data(), count, op.pattern, op.outline); break;
        case K::OutlinePolygon: target_.OutlinePolygon(points.data(), count, op.colour); break;
        case K::ErasePolygon: target_.ErasePolygon(points.data(), count); break;
        case K::FillRectNoOutline: target_.FillRectNoOutline(rect); break;
        case K::Ellipse: target_.DrawEllipse(rect); break;
        case K::EraseEllipse: target_.EraseEllipse(rect); break;
        case K::FillEllipse: target_.FillEllipse(rect, op.pattern, op.outline); break;
        case K::Arc: target_.DrawArc(rect, op.start, op.sweep); break;
        case K::EraseArc: target_.EraseArc(rect, op.start, op.sweep); break;
        case K::Pie: target_.DrawPie(rect, op.start, op.sweep); break;
        case K::Region: {
            // The rectangles stay apart when stretched: each is a polygon of its own.
            TPathFigures figures;
            // The points come in pairs of opposite corners, each pair becoming a four-cornered
            // polygon; an odd point at the end is left out.
            for (int i = 0; i + 1 < count; i += 2) {
                const TIntPoint a = points[i], b = points[i + 1];
                figures.push_back({a, {b.x, a.y}, b, {a.x, b.y}});
            }
            TRegion region;
            if (!figures.empty()) region.CreatePolygons(figures);
            target_.PaintRegion(region);
            break;
        }
        case K::Text:
        case K::MultiLineText:
            // Text is placed at its first point, so a record without points draws nothing.
            if (count < 1) break;
            target_.MoveTo(points[0].x, points[0].y);
            if (op.kind == K::Text) target_.DrawText(op.text);
            else target_.DrawMultiLineText(op.text);
            break;
        case K::TextInBox:
            // This kind reuses the general fields: the pattern holds a 16-bit argument, and the
            // two low bits of the outline hold the two flags, so an outline of 3 sets both.
            target_.DrawTextInBox(op.text, rect, static_cast<int16_t>(op.pattern), (op.outline & 1) != 0,
                                  (op.outline & 2) != 0);
            break;
        case K::VerticalText:
            if (count >= 1) target_.DrawVerticalText(points[0].x, points[0].y, op.text);
            break;
        case K::Comment: break;
    }
}

// Plays the records into the target; `play` decides for each record whether it plays.
template <class Play>
bool PlayRecords(const std::vector<TDrawOp>& records, TDrawTarget& target, const TIntRect& from, const TIntRect& to,
                 Play play) {
    // Tested before the player is made, so a target that is not drawing is left untouched.
    if (!target.IsDrawing()) return false;
    // Lives for the length of the loop; its destructor gives the target its state back on return.
    TRecordPlayer player(target, from, to);
    for (const TDrawOp& op : records)
        if (play(op)) player.Play(op);
    return true;
}

bool PlayEvery(const TDrawOp&) { return true; }

// The coordinates a device takes.
int CoordinateLimit() { return plat::DrawsAtSixteenBitCoordinates(plat::GetSystemInfo()) ? 32767 : 1048544; }

void PutInt32(uint8_t* out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    // Lowest byte first whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
    // GetInt32 reads the same order.
    for (int shift = 0; shift < 32; shift += 8) *out++ = static_cast<uint8_t>(u >> shift);
}

int32_t GetInt32(const uint8_t* p) {
    // Each byte is widened to unsigned before the shift, so a high top byte does not shift into
    // the sign of an int.
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

}  // namespace

TgmPicture::TgmPicture() = default;

// Clearing closes a recording still open, which takes the recorder out of the current context
// before the picture goes.
TgmPicture::~TgmPicture() { Clear(); }

bool TgmPicture::BeginRecording(const TIntRect& bounds, bool boundsAreDevicePixels, TDrawTarget* reference) {
    // Must come before the current context is read: if this picture is still recording, the
    // context is its own recorder until Clear restores the earlier one. It also means that a call
    // that fails leaves the picture empty.
    Clear();
    TDrawTarget* previous = CurrentDrawContext();
    // Without a reference, the current context serves as one; with neither there is nothing to
    // measure against and recording does not start.
    if (!reference) reference = previous;
    if (!reference) return false;

    recorder_ = std::make_unique<TRecorder>(*reference, bounds);
    recorder_->Begin(nullptr, false);
    // The recording starts with the look of the current context, not of the reference, so drawing
    // code carries on with the pen, font and colours it had set.
    if (previous) {
        recorder_->SetDrawState(previous->GetDrawState());
        recorder_->SetFont(previous->GetFont());
        recorder_->SetTextColour(previous->GetTextColour());
        recorder_->SetBackColour(previous->GetBackColour());
        recorder_->SetPictureMode(previous->IsPictureMode());
    }
    // May be null when a reference was given but no context was current; Close then puts null
    // back.
    previous_ = previous;
    SetCurrentDrawContext(recorder_.get());

    bounds_ = bounds;
    devicePixels_ = boundsAreDevicePixels;
    dpiX_ = reference->PixelsPerInchX();
    dpiY_ = reference->PixelsPerInchY();
    state_ = kRecording;
    hasComments_ = false;
    return true;
}

bool TgmPicture::BeginRecordingLogical(const TIntRect* bounds, TDrawTarget* reference) {
    // Null bounds give false without clearing what the picture already holds.
    return bounds && BeginRecording(*bounds, false, reference);
}

void TgmPicture::ReserveRecords(std::size_t count) {
    // Only saves reallocations; outside a recording it does nothing.
    if (state_ == kRecording) recorder_->ops.reserve(count);
}

void TgmPicture::Close() {
    // Harmless when nothing is being recorded, which lets Clear and the destructor call it in any
    // state.
    if (state_ != kRecording) return;
    recorder_->End();
    records_ = std::move(recorder_->ops);
    recorder_.reset();
    SetCurrentDrawContext(previous_);
    previous_ = nullptr;
    state_ = kClosed;
}

void TgmPicture::Clear() {
    // Closing first restores the earlier draw context; the records it hands over are then dropped.
    Close();
    records_.clear();
    hasComments_ = false;
    state_ = kEmpty;
}

void TgmPicture::AddComment(int16_t kind, int length, const uint8_t* data) {
    // An empty comment may come with null data, but a positive length needs a pointer. Anything
    // refused is dropped silently.
    if (state_ != kRecording || length < 0 || length > kMaxCommentLength || (length > 0 && !data)) return;
    recorder_->AddComment(kind, data, length);
    // Makes PlayInto look at each record for comments instead of playing them all straight
    // through.
    hasComments_ = true;
}

void TgmPicture::AddObjectMarker(int family, int number) {
    const TDrawTarget* current = CurrentDrawContext();
    // Printing and picture mode get no markers. While recording, the current context is normally
    // the recorder, which took its picture mode from the context before it.
    if (current && (current->IsPrinting() || current->IsPictureMode())) return;
    uint8_t payload[8];
    // Eight bytes: the family in the first four, the number in the last four, as ReadObjectMarker
    // expects them.
    PutInt32(payload, family);
    PutInt32(payload + 4, number);
    AddComment(kCommentObject, static_cast<int>(sizeof payload), payload);
}

bool TgmPicture::ReadObjectMarker(int kind, int length, const uint8_t* data, int& family, int& number) {
    // Any other kind or length is refused, leaving both outputs as they were.
    if (kind != kCommentObject || length != 8 || !data) return false;
    family = GetInt32(data);
    number = GetInt32(data + 4);
    return true;
}

void TgmPicture::OnComment(int, int, const uint8_t*) {}

bool TgmPicture::Playable(const TIntRect& rect) const {
    if (state_ != kClosed) return false;
    const int limit = CoordinateLimit();
    // The lower limit is included and the upper one is not: with 32767, values from -32767 to
    // 32766 pass.
    const auto within = [limit](int v) { return v >= -limit && v < limit; };
    return within(rect.left) && within(rect.top) && within(rect.right) && within(rect.bottom);
}

void TgmPicture::Play(const TIntRect* rect) {
    if (!rect || state_ != kClosed) return;
    PlayInto(*rect);
    // A comment handler may have turned playing off part of the way through; turning it on again
    // lets the next playback start complete. PlayInto itself does not do this.
    playRecords = true;
}

bool TgmPicture::PlayInto(const TIntRect& rect) {
    TDrawTarget* target = CurrentDrawContext();
    if (!target || !Playable(rect)) return false;
    // Without comments nothing can change playRecords during the run, and it is not consulted.
    if (!hasComments_) return PlayRecords(records_, *target, bounds_, rect, PlayEvery);
    return PlayRecords(records_, *target, bounds_, rect, [this](const TDrawOp& op) {
        // Read afresh for each record, so a handler that changes it in OnComment shows or hides
        // the records that follow, up to the next change.
        if (op.kind != TDrawOp::Kind::Comment) return playRecords;
        OnComment(static_cast<int16_t>(op.pattern), static_cast<int16_t>(op.data.size()), op.data.data());
        return false;
    });
}

bool TgmPicture::DrawInto(TDrawTarget& target, const TIntRect& rect) const {
    // Leaves out the comment handling altogether: OnComment is not called and playRecords has no
    // effect, so every drawing record is handed to the player.
    return Playable(rect) && PlayRecords(records_, target, bounds_, rect, PlayEvery);
}

}  // namespace bw
