#include "shell/ui/ModelViewOutput.h"

#include <QPainter>

#include "core/geometry/MemberTransform.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/PictureOutput.h"
#include "graphics/ui/QtDrawing.h"
#include "platform/qt/QtPrinting.h"
#include "print/ui/PrintWindow.h"
#include "resources/CommandIds.h"
#include "graphics/RotationSliders.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewExtents.h"
#include "platform/KeyState.h"
#include "shell/ui/ModelView.h"
#include "views/GeometryExport.h"
#include "views/PictureCopy.h"

namespace bw {

TModelViewOutput::TModelViewOutput(BWThreeDView& view, TModelDocument& document)
    : view_(view), document_(document), printTarget_(view) {}

void TModelViewOutput::Copy() {
    TViewState* state = view_.State();
    if (!state) return;
    if (plat::IsShiftDown()) {
        // The frame's geometry, when the program has an exporter; without one Copy puts
        // the picture on the clipboard as it does without Shift.
        if (exporter_.Installed()) {
            ExportViewGeometry(exporter_, *state, document_.Model(),
                               [this](const TIntRect&, TSceneExport& out) { return view_.ExportRenderedScene(out); });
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
    if (view_.DrawsModelDecorations()) DrawViewDecorations(*state, target, false);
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

void TModelViewOutput::PrintWindow() {
    if (!CopyEnabled()) return;
    PrintWindowCommand(&printTarget_, &view_, [this] { view_.OnCommand(cmd::FilePrint); });
}

void TModelViewOutput::Print() {
    if (CopyEnabled()) PrintTargetPages(printTarget_, &view_);
}

TModelPrintTarget::TModelPrintTarget(BWThreeDView& view) : view_(view) {
    // The preview's Colours button may turn the page black and white.
    SetOffersColourChoice(true);
    titles_.source = [this] {
        TPageTitleSource source;
        source.frameText = view_.GetFrameTitle();
        return source;
    };
    SetPageTitles(&titles_);
}

void TModelPrintTarget::OnPrint(plat::PrintDevice& device, plat::PrintInfo& info) {
    plat::qt::QtPrintDevice* qt = plat::qt::AsQtDevice(device);
    if (!qt) return;
    TPrintPage page(&info, &device, GetPrinterSettings());
    // Without printer settings there are no margins: the printable area is the page.
    const TIntRect rect = GetPrinterSettings() ? page.SetDrawRectToMargins() : page.GetDrawRect();
    page.DrawPageFrame();
    const QRect body = titles_.PrintTitles(qt->Painter(), QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)),
                                           page.GetCurrentPage());
    TDrawDevice target(qt->Painter());
    TDrawContextOnDC context;
    if (!context.BeginFor(&target, &view_, false)) return;
    context.Context()->SetBlackAndWhite(BlackAndWhite(), view_.ViewBackground());
    view_.Output().DrawIntoPage(*context.Context(), {body.left(), body.top(), body.right(), body.bottom()});
}

}  // namespace bw
