/*
 * Redraws the model once into a recorded picture, then hands the clipboard its SVG text and, if a
 * converter is given, a PNG string. Scope objects prepare the window context before recording
 * starts, so a failed recording also restores the picture-mode flag.
 */
#include "views/PictureCopy.h"

#include "graphics/DrawScopes.h"
#include "graphics/Picture.h"
#include "graphics/PictureSvg.h"
#include "model/records/FrameModel.h"
#include "platform/Clipboard.h"

namespace bw {

namespace {

// Picture mode on a context for the scope, and its flag as it was afterwards.
class TPictureModeScope {
public:
    explicit TPictureModeScope(TDrawTarget& target) : target_(target), saved_(target.IsPictureMode()) {
        target.SetPictureMode(true);
    }
    ~TPictureModeScope() { target_.SetPictureMode(saved_); }
    // A copy would write the saved flag back a second time.
    TPictureModeScope(const TPictureModeScope&) = delete;
    TPictureModeScope& operator=(const TPictureModeScope&) = delete;

private:
    TDrawTarget& target_;
    bool saved_;
};

}  // namespace

bool CopyViewPicture(TDrawTarget& windowContext, const TIntRect& drawRect, const TDrawModel& drawModel,
                     const TPicturePng& png) {
    if (IsRectEmpty(drawRect)) return false;
    const TDrawScope scope(&windowContext);
    // Locals unwind in reverse order: the picture goes first, then the flag is restored, then the
    // draw scope ends.
    const TPictureModeScope pictureMode(windowContext);
    TgmPicture picture;
    if (!picture.BeginRecording(drawRect, true, &windowContext)) return false;
    // Drawing goes to the context current after BeginRecording, not to windowContext by name; an
    // empty drawModel skips this step, yet the picture is still offered.
    if (drawModel) drawModel(*CurrentDrawContext());
    picture.Close();
    return plat::CurrentClipboard().SetPicture(PictureSvgText(picture), png ? png(picture) : std::string());
}

bool ViewPictureCommandsEnabled(const TFrameModel& model) { return model.Joints.Count() > 0; }

}  // namespace bw
