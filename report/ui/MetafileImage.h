#pragma once
// A metafile's drawing painted into an image of its shown size.
#include <QImage>

#include "report/metafile/MetafileDrawing.h"

namespace bw {

// The drawing's box fitted onto an image of `width` x `height` pixels on white; a null
// image when there is no size.
QImage MetafileImage(const metafile::TDrawing& drawing, int width, int height);

}  // namespace bw
