#pragma once
// Copy of a model window's picture to the clipboard: the window's model drawn once more
// into a recorded picture, in picture mode (nothing culled, no background, axes,
// crosshair or selection highlights), and offered as an SVG drawing and a bitmap.
#include <functional>
#include <string>

#include "core/settings/IntRect.h"
#include "graphics/Picture.h"

namespace bw {

class TDrawTarget;
class TFrameModel;

// The window's drawing of its model, onto the target it is handed.
using TDrawModel = std::function<void(TDrawTarget&)>;

// Records the model as the window draws it on `drawRect` (the window's drawing
// rectangle) with the window's drawing context as reference, and puts the picture on the
// clipboard. The context's picture-mode flag is what it was afterwards. False, with
// nothing drawn and the clipboard as it was, when no picture can be recorded (an empty
// rectangle) or the clipboard refused it.
bool CopyViewPicture(TDrawTarget& windowContext, const TIntRect& drawRect, const TDrawModel& drawModel,
                     const TPicturePng& png = {});  // without it the clipboard gets the drawing alone

// Copy and Print Window are enabled when the model has at least one joint.
bool ViewPictureCommandsEnabled(const TFrameModel& model);

}  // namespace bw
