#pragma once
// Windows metafiles drawn by libwmf, the metafile renderer Linux has.
#include <QImage>
#include <string>

namespace bw {

// The metafile's drawing fitted into an image of `width` x `height` pixels on white; a
// null image when the library refuses the metafile.
QImage WindowsMetafileImage(const std::string& metafile, int width, int height);

}  // namespace bw
