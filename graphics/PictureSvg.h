#pragma once
// A recorded picture as an SVG drawing of the program's own writing: the vector form of
// a copied window picture, which other programs paste. The drawing is as large as the
// picture's frame (millimetres) and its view box is the picture's bounds (pixels); the
// picture's description goes into it. Inverted rectangles have no vector form and are
// left out; every other drawing record becomes an element.
#include <string>

#include "core/settings/IntRect.h"

namespace bw {

class TgmPicture;

// The picture's frame rectangle in hundredths of a millimetre, from the resolution of
// the device it was recorded on: left x g, top x h, (right - 1) x g, (bottom - 1) x h,
// g and h being hundredths of a millimetre per pixel across and down, each rounded
// half away from zero.
TIntRect PictureFrameHundredthsMm(const TgmPicture& picture);

// The SVG document (UTF-8); empty without a closed picture.
std::string PictureSvgText(const TgmPicture& picture);

}  // namespace bw
