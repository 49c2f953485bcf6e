#include "shell/ui/ModelViewOutput.h"

#include "core/geometry/MemberTransform.h"
#include "graphics/ui/PictureOutput.h"
#include "graphics/RotationSliders.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewExtents.h"
#include "platform/KeyState.h"
#include "shell/ui/ModelView.h"
#include "views/GeometryExport.h"
#include "views/PictureCopy.h"

namespace bw {

TModelViewOutput::TModelViewOutput(BWThreeDView& view, TModelDocument& document) : view_(view), document_(document) {}

void TModelViewOutput::Copy() {
    TViewState* state = view_.State();
    if (!state) return;
    if (plat::IsShiftDown()) {
        // The frame's geometry, when the program has an exporter; without one Copy puts
        // the picture on the clipboard as it does without Shift.
        const TGeometryExporter exporter = document_.GeometryExporter();
        if (exporter.Installed()) {
            ExportViewGeometry(exporter, *state, document_.Model());
            return;
        }
    }
    const TPicturePng png = [](const TgmPicture& picture) { return ui::PicturePng(picture).toStdString(); };
    CopyViewPicture(view_.TDrawWidget::DrawContext(), GetViewDrawRect(*state),
                    [this](TDrawTarget& dc) { view_.DrawModel(dc); }, png);
}

bool TModelViewOutput::CopyEnabled() const { return ViewPictureCommandsEnabled(document_.Model()); }

void TModelViewOutput::DrawIntoPage(TDrawTarget& target, const TIntRect& page) {
    TViewState* state = view_.State();
    if (!state) return;
    const TIntRect viewRect = state->ViewRect();
    const TIntRect drawingRect = state->DrawingRect();
    const TDrawTarget* screen = state->DrawContext();
    // On the page's context the sliders stay where they are on the screen.
    state->SetDrawContext(&target);
    LayoutViewSliders(*state, page);
    ResetMemberTransformCache();
    view_.ViewMoved();
    DrawViewDecorations(*state, target, false);
    view_.DrawModel(target);
    ResetMemberTransformCache();
    state->SetDrawContext(screen);
    state->SetViewRect(viewRect);
    state->SetDrawingRect(drawingRect);
    // Every type was fitted to the page: each is fitted to the window again at its next
    // use, and the points projected for the page are stale.
    for (int t = kFrontView; t <= k3DView; ++t) state->SetExtentsPending(t, true);
    view_.Points().SetAllViewsChanged();
}

}  // namespace bw
