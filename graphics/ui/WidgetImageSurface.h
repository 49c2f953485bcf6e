#pragma once
// The drawing surface of a window as the saved images see it: pixels read from it and
// written back through the window's drawing context, so that a pass already open on the
// context draws them in turn.
#include "graphics/ImageSurface.h"

namespace bw {

class TDrawWidget;

namespace ui {

class TWidgetImageSurface : public TImageSurface {
public:
    explicit TWidgetImageSurface(TDrawWidget& window) : window_(window) {}
    bool ReadImage(const TIntRect& rect, TPixelImage& image) override;
    bool WriteImage(const TPixelImage& image, const TIntRect& part, const TIntPoint& at) override;

private:
    TDrawWidget& window_;
};

}  // namespace ui
}  // namespace bw
