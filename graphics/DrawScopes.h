#pragma once
// The current drawing context and the scopes that switch it, narrow its clip and save
// its pen state, colours and font; the point-path recorder, through which the routine
// that draws an outline can also record it as a polygon shape; and the helpers that
// work on the current context. The current context and the recorder belong to the
// thread that draws (the user-interface thread): scopes nest and restore in reverse.
#include "graphics/Colours.h"
#include "graphics/DrawTarget.h"

namespace bw {

class TPolygonRegion;

TDrawTarget* CurrentDrawContext();
void SetCurrentDrawContext(TDrawTarget* context);

// Makes a context current for its lifetime. With `begin`, a drawing pass runs on the
// device (the context's own without one) for the scope; without it but with a device,
// the context draws into that device from now on. No context: nothing happens.
class TDrawScope {
public:
    explicit TDrawScope(TDrawTarget* context, TDrawDevice* device = nullptr, bool begin = true,
                        bool doubleBuffer = false);
    virtual ~TDrawScope();
    TDrawScope(const TDrawScope&) = delete;
    TDrawScope& operator=(const TDrawScope&) = delete;

private:
    TDrawTarget* context_;
    TDrawTarget* previous_ = nullptr;
    bool begun_;
};

// Narrows the current context's clip once and puts the saved clip back once.
class TDrawClipScope {
public:
    TDrawClipScope() = default;
    ~TDrawClipScope() { Restore(); }
    TDrawClipScope(const TDrawClipScope&) = delete;
    TDrawClipScope& operator=(const TDrawClipScope&) = delete;
    void Set(const TIntRect& rect);
    void Intersect(const TIntRect& rect);
    void Restore();

private:
    bool Save();
    bool active_ = false;
    TIntRect saved_;
};

// A context's clip set to the rectangle, or narrowed to it, for the scope.
class TContextClipScope {
public:
    enum Mode { kSet, kIntersect };
    TContextClipScope(TDrawTarget& context, const TIntRect& rect, Mode mode = kSet)
        : context_(context), saved_(context.GetClipRect()) {
        if (mode == kSet)
            context.SetClipRect(rect);
        else
            context.IntersectClipRect(rect);
    }
    ~TContextClipScope() { context_.SetClipRect(saved_); }
    TContextClipScope(const TContextClipScope&) = delete;
    TContextClipScope& operator=(const TContextClipScope&) = delete;

private:
    TDrawTarget& context_;
    TIntRect saved_;
};

// The current context's two colours, put back when the scope ends.
class TDrawColourScope {
public:
    TDrawColourScope();
    ~TDrawColourScope();
    TDrawColourScope(const TDrawColourScope&) = delete;
    TDrawColourScope& operator=(const TDrawColourScope&) = delete;

private:
    TDrawColours saved_;
};

// The current context's position, pen and raster operation, put back when it ends.
class TDrawPenStateScope {
public:
    TDrawPenStateScope();
    ~TDrawPenStateScope();
    TDrawPenStateScope(const TDrawPenStateScope&) = delete;
    TDrawPenStateScope& operator=(const TDrawPenStateScope&) = delete;

private:
    TDrawState saved_;
};

// The current context's state, or the default state without one.
TDrawState CaptureDrawState();

// What code drawing on a context it was handed keeps of it: its state and colours.
struct TDrawSnapshot {
    TDrawState state;
    TDrawColours colours;
};
TDrawSnapshot TakeDrawSnapshot(const TDrawTarget& context);
void RestoreDrawSnapshot(TDrawTarget& context, const TDrawSnapshot& snapshot);

// A context's position, pen, raster operation and two colours, put back when the scope
// ends.
class TDrawSnapshotScope {
public:
    explicit TDrawSnapshotScope(TDrawTarget& context) : context_(context), saved_(TakeDrawSnapshot(context)) {}
    ~TDrawSnapshotScope() { RestoreDrawSnapshot(context_, saved_); }
    TDrawSnapshotScope(const TDrawSnapshotScope&) = delete;
    TDrawSnapshotScope& operator=(const TDrawSnapshotScope&) = delete;

private:
    TDrawTarget& context_;
    TDrawSnapshot saved_;
};

// Gives a context a font for the scope; Restore or the end of the scope gives the font it
// displaced back, once.
class TSelectedFont {
public:
    TSelectedFont(TDrawTarget& context, const TFontSpec& font);
    ~TSelectedFont() { Restore(); }
    TSelectedFont(const TSelectedFont&) = delete;
    TSelectedFont& operator=(const TSelectedFont&) = delete;
    void Restore();

private:
    TDrawTarget* context_;
    TFontSpec displaced_;
};

// The point-path recorder. While it records, the four calls below go into the shape
// instead of the current context. BeginDrawPath starts the shape at the context's
// position (and with no shape records nothing); EndDrawPath moves the context to the
// shape's point, builds the shape's region when it holds points and stops recording.
void BeginDrawPath(TPolygonRegion* shape);
void EndDrawPath(TPolygonRegion* shape);
bool IsRecordingDrawPath();
void DrawMoveTo(int x, int y);
void DrawMoveRel(int dx, int dy);
void DrawLineTo(int x, int y);
void DrawLineRel(int dx, int dy);
TIntPoint GetDrawPosition();

// The device units of the current context (see graphics/DeviceUnits.h).
int DeviceFactorX();
int DeviceFactorY();
int ScaleForDevice(int n);
int UnscaleForDevice(int n);

// DrawText on the current context; nothing without one.
void DrawTextCurrent(const std::string& text);

// The metrics of the current context's font; zero without one.
TTextMetrics GetDrawTextMetrics();
// The current context's SetCursor; false without one.
bool SetDrawCursor(const TCursor& cursor, bool force);

// The colours of the current context; black on white without one.
TDrawColours GetDrawColours();
TColour GetDrawForeColour();
TColour GetDrawBackColour();
// SetTextColour, then SetBackColour, of the current context.
void SetDrawColours(const TColour& foreground, const TColour& background);
void SetDrawForeColour(const TColour& colour);
void SetDrawBackColour(const TColour& colour);

}  // namespace bw
