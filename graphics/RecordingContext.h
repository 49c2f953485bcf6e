#pragma once
// A drawing target that draws nothing and records every drawing call with the state
// it was made in, so that drawing code can be checked without a window system. Its
// font has fixed-pitch metrics: ascent 4/5 and descent 1/5 of the pixel height, every
// character half the height wide.
#include <string>
#include <vector>

#include "graphics/DrawRecorder.h"

namespace bw {

class TRecordingContext : public TDrawRecorder {
public:
    explicit TRecordingContext(const TIntRect& client = {0, 0, 640, 480}, int pixelsPerInch = 96);

    // The device: its resolution and whether it is a printer.
    void SetResolution(int pixelsPerInchX, int pixelsPerInchY);
    void SetPrinting(bool printing) { printing_ = printing; }

    TTextMetrics GetTextMetrics() const override;
    int GetTextWidth(const std::string& text) const override;

    int PixelsPerInchX() const override { return dpiX_; }
    int PixelsPerInchY() const override { return dpiY_; }

    TIntRect GetClientRect() const override { return client_; }
    TIntRect GetDrawRect() const override { return client_; }
    bool IsPrinting() const override { return printing_; }

    void Invalidate(const TIntRect* rect, bool) override {
        ++invalidations;
        lastInvalidated = rect ? *rect : client_;
    }
    void Validate(const TIntRect*) override {}
    TIntPoint GetCursorPoint() const override { return {}; }
    TIntPoint ClientToScreen(const TIntPoint& p) const override { return p; }
    TIntPoint ScreenToClient(const TIntPoint& p) const override { return p; }
    bool SetCursor(const TCursor& c, bool force) override;

    // Outermost passes begun so far, and with an off-screen buffer.
    int passes = 0;
    int bufferedPasses = 0;
    int invalidations = 0;
    TIntRect lastInvalidated{};  // the whole client for an invalidation of all of it
    TCursor cursor;

protected:
    void BeginDraw(TDrawDevice* device, bool doubleBuffer) override;

private:
    TIntRect client_;
    int dpiX_, dpiY_;
    bool printing_ = false;
};

}  // namespace bw
