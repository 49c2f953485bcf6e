/*
 * Keeps, for each thread, the context being drawn into and the shape a path is recorded into, and
 * forwards drawing calls to one or the other. The move and line helpers go to the shape while one
 * is recording and to the current context otherwise; text, colours and the cursor go straight to
 * the context. The scopes save a value when they start and write it back when they end. Several of
 * them look the context up again at the end instead of remembering it, so the context that was
 * current at the start has to be current again by then.
 */
#include "graphics/DrawScopes.h"

#include "graphics/DeviceUnits.h"
#include "graphics/PolygonRegion.h"

namespace bw {

namespace {

// What the drawing thread draws into now, and the shape it records into.
struct TDrawThreadState {
    TDrawTarget* current = nullptr;
    TPolygonRegion* recording = nullptr;
};
thread_local TDrawThreadState drawThread;

}  // namespace

TDrawTarget* CurrentDrawContext() { return drawThread.current; }

void SetCurrentDrawContext(TDrawTarget* context) { drawThread.current = context; }

// A null context leaves the current one as it is rather than clearing it, and the destructor then
// does nothing either.
TDrawScope::TDrawScope(TDrawTarget* context, TDrawDevice* device, bool begin, bool doubleBuffer)
    : context_(context), begun_(begin) {
    if (!context_) return;
    previous_ = CurrentDrawContext();
    SetCurrentDrawContext(context_);
    if (begun_) {
        context_->Begin(device, doubleBuffer);
    } else if (device) {
        context_->SetTarget(device);
        // Has to follow SetTarget: the clip rectangle is taken from GetDrawRect, which should
        // answer for the device just set.
        context_->ResetClip();
    }
}

TDrawScope::~TDrawScope() {
    if (!context_) return;
    // Runs even when Begin answered false for a nested pass, because Begin had still raised the
    // nesting count. The context is still the current one while its pass ends.
    if (begun_) context_->End();
    SetCurrentDrawContext(previous_);
}

// Only the first call saves and answers true, so after a Set a further Set or Intersect on the
// same scope changes nothing until Restore. This keeps saved_ at the clip from before the scope.
bool TDrawClipScope::Save() {
    const TDrawTarget* target = CurrentDrawContext();
    if (active_ || !target) return false;
    saved_ = target->GetClipRect();
    active_ = true;
    return true;
}

void TDrawClipScope::Set(const TIntRect& rect) {
    if (Save()) CurrentDrawContext()->SetClipRect(rect);
}

void TDrawClipScope::Intersect(const TIntRect& rect) {
    if (Save()) CurrentDrawContext()->IntersectClipRect(rect);
}

void TDrawClipScope::Restore() {
    if (!active_) return;
    // Cleared first, so that the destructor after an explicit Restore does not put the clip back a
    // second time. The scope can then be used again.
    active_ = false;
    if (TDrawTarget* target = CurrentDrawContext()) target->SetClipRect(saved_);
}

TDrawColourScope::TDrawColourScope() : saved_(GetDrawColours()) {}

// Writes to whichever context is current now, so a TDrawScope opened inside this scope must have
// ended before it.
TDrawColourScope::~TDrawColourScope() { SetDrawColours(saved_.foreground, saved_.background); }

TDrawPenStateScope::TDrawPenStateScope() : saved_(CaptureDrawState()) {}

TDrawPenStateScope::~TDrawPenStateScope() {
    if (TDrawTarget* target = CurrentDrawContext()) target->SetDrawState(saved_);
}

TDrawState CaptureDrawState() {
    const TDrawTarget* target = CurrentDrawContext();
    return target ? target->GetDrawState() : TDrawState{};
}

// Font and clip are not part of the snapshot; TSelectedFont and TContextClipScope look after
// those.
TDrawSnapshot TakeDrawSnapshot(const TDrawTarget& context) {
    return {context.GetDrawState(), {context.GetTextColour(), context.GetBackColour()}};
}

// Works on the context it is given, not on the current one, so it holds even when another context
// has become current in between.
void RestoreDrawSnapshot(TDrawTarget& context, const TDrawSnapshot& snapshot) {
    context.SetDrawState(snapshot.state);
    context.SetTextColour(snapshot.colours.foreground);
    context.SetBackColour(snapshot.colours.background);
}

// The displaced font is read in the initialiser list, before the body replaces it.
TSelectedFont::TSelectedFont(TDrawTarget& context, const TFontSpec& font)
    : context_(&context), displaced_(context.GetFont()) {
    context.SetFont(font);
}

void TSelectedFont::Restore() {
    if (!context_) return;
    context_->SetFont(displaced_);
    // A null context marks the font as given back, so the destructor does not undo a font set
    // after an early Restore.
    context_ = nullptr;
}

// A null shape returns before anything is touched, so a recording already under way goes on.
void BeginDrawPath(TPolygonRegion* shape) {
    if (!shape) return;
    shape->StartFromContext();
    drawThread.recording = shape;
}

void EndDrawPath(TPolygonRegion* shape) {
    if (shape) {
        // BuildRegion also moves the context to the shape's point.
        shape->BuildRegion();
    }
    // Cleared for a null shape too, so a call with null still ends a recording. It comes after
    // BuildRegion, during which the shape still counts as recording.
    drawThread.recording = nullptr;
}

bool IsRecordingDrawPath() { return drawThread.recording != nullptr; }

namespace {
// Into the recorded shape, or else onto the current context.
template <class Shape, class Target>
void Route(Shape onShape, Target onTarget) {
    // The shape takes precedence over the context, so a recorded move or line is not drawn as
    // well. With neither, the call is dropped.
    if (TPolygonRegion* shape = drawThread.recording) onShape(*shape);
    else if (TDrawTarget* target = CurrentDrawContext()) onTarget(*target);
}
}  // namespace

void DrawMoveTo(int x, int y) {
    Route([&](TPolygonRegion& s) { s.MoveTo(x, y); }, [&](TDrawTarget& t) { t.MoveTo(x, y); });
}

void DrawMoveRel(int dx, int dy) {
    Route([&](TPolygonRegion& s) { s.MoveRel(dx, dy); }, [&](TDrawTarget& t) { t.MoveRel(dx, dy); });
}

void DrawLineTo(int x, int y) {
    Route([&](TPolygonRegion& s) { s.LineTo(x, y); }, [&](TDrawTarget& t) { t.LineTo(x, y); });
}

void DrawLineRel(int dx, int dy) {
    Route([&](TPolygonRegion& s) { s.LineRel(dx, dy); }, [&](TDrawTarget& t) { t.LineRel(dx, dy); });
}

// Asks in the same order as Route, so that a position read while recording is the one the next
// relative move or line starts from.
TIntPoint GetDrawPosition() {
    if (const TPolygonRegion* shape = drawThread.recording) return shape->CurrentPoint();
    const TDrawTarget* target = CurrentDrawContext();
    return target ? target->GetCurrentPosition() : TIntPoint{};
}

// These four pass the current context on even when it is null and leave that case to the overloads
// that take a context.
int DeviceFactorX() { return DeviceFactorX(CurrentDrawContext()); }
int DeviceFactorY() { return DeviceFactorY(CurrentDrawContext()); }
int ScaleForDevice(int n) { return ScaleForDevice(n, CurrentDrawContext()); }
int UnscaleForDevice(int n) { return UnscaleForDevice(n, CurrentDrawContext()); }

void DrawTextCurrent(const std::string& text) {
    if (TDrawTarget* target = CurrentDrawContext()) target->DrawText(text);
}

TTextMetrics GetDrawTextMetrics() {
    const TDrawTarget* target = CurrentDrawContext();
    return target ? target->GetTextMetrics() : TTextMetrics{};
}

bool SetDrawCursor(const TCursor& cursor, bool force) {
    TDrawTarget* target = CurrentDrawContext();
    return target && target->SetCursor(cursor, force);
}

TDrawColours GetDrawColours() {
    const TDrawTarget* target = CurrentDrawContext();
    return target ? TDrawColours{target->GetTextColour(), target->GetBackColour()} : TDrawColours{};
}

TColour GetDrawForeColour() { return GetDrawColours().foreground; }

TColour GetDrawBackColour() { return GetDrawColours().background; }

void SetDrawColours(const TColour& foreground, const TColour& background) {
    SetDrawForeColour(foreground);
    SetDrawBackColour(background);
}

void SetDrawForeColour(const TColour& colour) {
    if (TDrawTarget* target = CurrentDrawContext()) target->SetTextColour(colour);
}

void SetDrawBackColour(const TColour& colour) {
    if (TDrawTarget* target = CurrentDrawContext()) target->SetBackColour(colour);
}

}  // namespace bw
