#include "shell/ui/ThreeDView.h"

#include <QMdiArea>
#include <QMouseEvent>

#include "core/numbers/NumberFormat.h"
#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "graphics/ClipBox.h"
#include "graphics/Cursors.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"
#include "graphics/RotationSliders.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewExtents.h"
#include "graphics/ui/QtDrawing.h"
#include "graphics/ui/WidgetImageSurface.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "views/Animation.h"
#include "views/DrawHelpers.h"
#include "views/NumericHelpers.h"
#include "views/ViewDialogs.h"
#include "views/ViewMouse.h"
#include "views/ui/QtViewSliders.h"

namespace bw {

namespace {

constexpr TNumericsFormat kDefaultNumbers{};

constexpr int kSizeBoxId = 12223;
constexpr int kViewButtonId = 12222;
// The size box fills the corner the two sliders leave; the View button sits left of
// the yaw slider.
constexpr int kSizeBoxSide = 14;
constexpr int kViewButtonWidth = 45;
constexpr int kViewButtonTextPixels = 13;
// Shrink shows the drawing at a third (nine decimals, as the command has always had it).
constexpr double kShrinkFactor = 0.333333333;
// Size to fit fills the view with this box about the origin, whatever the model.
constexpr double kFitHalfExtent = 10.0;
// The view base's own clipping box.
constexpr double kClipHalfExtent = 6.0;
// The picture a slider turns when the view has no picture of its own.
constexpr double kPreviewCubeHalf = 5.0;
// Font sizes a stored view font may have.
constexpr int kLeastFontPoints = 1;
constexpr int kMostFontPoints = 72;
constexpr int kArrowCursor = 0;
// Text centred in its box.
constexpr int16_t kAlignCentre = 1;

TViewExtents BoxAboutOrigin(double half) { return {half, -half, half, -half, half, -half}; }

}  // namespace

TViewCornerButton::TViewCornerButton(QWidget* parent, int id) : TDrawWidget(parent), id_(id) {}

void TViewCornerButton::Place(const TIntRect& rect) {
    const double ratio = PixelRatio();
    setGeometry(QRect(QPoint(static_cast<int>(rect.left / ratio), static_cast<int>(rect.top / ratio)),
                      QSize(static_cast<int>((rect.right - rect.left) / ratio),
                            static_cast<int>((rect.bottom - rect.top) / ratio))));
}

void TViewCornerButton::DrawSurface() {
    if (drawPicture) drawPicture(DrawContext(), ClientRect());
}

void TViewCornerButton::mousePressEvent(QMouseEvent* event) { event->accept(); }

void TViewCornerButton::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void TViewCornerButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked) clicked();
}

ThreeDView::ThreeDView(int kind, const std::string& section, QWidget* parent) : TModelWindowView(kind, section, parent) {
    // Moves without a button pressed feed the crosshair and the read-out.
    setMouseTracking(true);
    AddCommands(ViewTable());
}

ThreeDView::~ThreeDView() {
    if (state_) state_->SetSliders(nullptr);
    sliders_.reset();
}

void ThreeDView::CreateView() {
    const TIntRect client = ClientRect();
    state_ = std::make_unique<TViewState>(CreateViewState(client, false));
    state_->SetOwner(this);
    state_->SetRollSliderShown(WantsRollSlider());
    state_->SetSliderOffset(HasViewButton());
    state_->SetSlidersWanted(true);
    state_->SetPlanar(IsTwoD());
    state_->SetDrawContext(&TDrawWidget::DrawContext());
    ui::TViewSliderEvents events;
    events.scrolled = [this](int slider, int /*code*/, int position) {
        if (!state_) return;
        OnViewSliderScroll(*state_, slider, position);
        ViewMoved();
    };
    events.released = [this](int /*slider*/) { SliderReleased(); };
    sliders_ = std::make_unique<ui::TQtViewSliders>(*this, client, *state_, std::move(events));
    state_->SetSliders(sliders_.get());
    projection_ = std::make_unique<TViewStateProjection>(*state_, WindowKind() == kFrameWindow);

    ShowViewDecorations(*state_, nullptr);
    TViewSurface::Activate();
    if (IsTwoD()) {
        // From 3D, so that the change to a plane view sets the sliders up for it.
        SetProjectionType(*state_, k3DView);
        SetProjectionType(*state_, kFrontView);
        state_->SetClipFrameStyle(kClipFrameOff);
    } else {
        SetProjectionType(*state_, k3DView);
        state_->SetClipFrameStyle(kClipFrameOff);
        SetViewModelBox(*state_, BoxAboutOrigin(kClipHalfExtent), false);
    }

    sizeBox_ = new TViewCornerButton(this, kSizeBoxId);
    sizeBox_->drawPicture = [this](TDrawTarget& dc, const TIntRect& r) {
        if (!state_ || !state_->Enabled()) return;
        dc.FillRectColour(r, ui::FromQColor(palette().color(QPalette::Button)));
        dc.ResetPen();
        dc.SetPenWidth(2);
        dc.DrawQuadOutline({TIntPoint{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1},
                            {r.left, r.bottom - 1}});
    };
    if (HasViewButton()) {
        viewButton_ = new TViewCornerButton(this, kViewButtonId);
        viewButton_->drawPicture = [this](TDrawTarget& dc, const TIntRect& r) {
            if (!state_ || !state_->Enabled() || !state_->SliderOffset()) return;
            const TSelectedFont font(dc, MakeFontSpec(FontEntry::View, PixelsToPointsY(&dc, kViewButtonTextPixels), 0));
            const TDrawColourScope colours;
            dc.SetBackColour(ColourWhite);
            dc.SetTextColour(ColourBlack);
            dc.EraseRect(r);
            dc.FrameRect(r);
            dc.FrameRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
            dc.DrawTextInBox(GetStrMenuText(texts::ShortCaptions::View), r, kAlignCentre, true, false);
        };
        viewButton_->clicked = [this] { OnViewButton(); };
    }
    const TIntRect c = ClientRect();
    Resize(c.left, c.top, c.right, c.bottom);
    sizeBox_->show();
    if (viewButton_) viewButton_->show();
}

void ThreeDView::PlaceCornerButtons(const TIntRect& c) {
    sizeBox_->Place({c.right - kSizeBoxSide, c.bottom - kSizeBoxSide, c.right, c.bottom});
    if (viewButton_) viewButton_->Place({c.left - 1, c.bottom - 15, c.left + kViewButtonWidth, c.bottom + 2});
}

void ThreeDView::Resize(int left, int top, int right, int bottom) {
    if (!state_) return;
    const bool printing = TDrawWidget::DrawContext().IsPrinting();
    if (!printing) PlaceCornerButtons({left, top, right, bottom});
    LayoutViewSliders(*state_, {left, top, right - kSliderStrip, bottom - kSliderStrip});
    if (!printing) {
        sizeBox_->InvalidateSurface(nullptr, true);
        if (viewButton_) viewButton_->InvalidateSurface(nullptr, true);
    }
    InvalidateSurface(nullptr, true);
    ViewMoved();
}

void ThreeDView::Activate() {
    TViewSurface::Activate();
    if (state_) ShowViewDecorations(*state_, nullptr);
}

void ThreeDView::Deactivate() {
    if (!state_) return;
    SetViewMouseMode(*state_, kMouseNormal);
}

void ThreeDView::Draw() {
    if (!state_) return;
    TDrawTarget& dc = TDrawWidget::DrawContext();
    RefreshViewState(*state_, dc, false);
    DrawModel(dc);
    DrawViewDecorations(*state_, dc, false);
}

void ThreeDView::LeftButtonDown(int x, int y, int /*keyFlags*/, bool /*doubleClick*/) { PressView(x, y); }

int ThreeDView::PressView(int x, int y, bool rightButton) {
    if (!state_) return kPressIgnored;
    TDrawTarget& dc = TDrawWidget::DrawContext();
    const TDrawScope scope(&dc);
    ui::TWidgetImageSurface surface(*this);
    const TRectImageDrag drag = [&dc, &surface](const TIntRect& r, TIntPoint& point) {
        return DragRectImage(&dc, surface, r.left, r.top, r.right, r.bottom, point) != 0;
    };
    // A moved clipping-box frame leaves other joints inside it.
    const int press = ViewMousePress(*state_, dc, {x, y}, drag, Numbers(), rightButton);
    if (press == kPressPanZoom || press == kPressFrameMoved) ViewMoved();
    return press;
}

void ThreeDView::UpdateCursor() {
    if (!state_) return;
    TDrawTarget& dc = TDrawWidget::DrawContext();
    if (state_->MouseMode() == kMouseNormal) dc.SetCursor(LoadDrawCursor(kArrowCursor), false);
    TrackMouseCoordinates(*state_, dc, Numbers());
}

void ThreeDView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && state_ && state_->MouseMode() == kMouseZoom) {
        const QPoint p = (event->position() * PixelRatio()).toPoint();
        PressView(p.x(), p.y(), true);
        return;
    }
    TModelWindowView::mousePressEvent(event);
}

void ThreeDView::mouseReleaseEvent(QMouseEvent* event) {
    TModelWindowView::mouseReleaseEvent(event);
    UpdateCursor();
}

void ThreeDView::LoadSettings(const std::string& section) {
    TFontSpec font;
    if (ReadProfileFontSpec(section, GetStrMenuText(texts::SettingsNames::FontStructure), font) &&
        font.pointSize >= kLeastFontPoints && font.pointSize <= kMostFontPoints)
        TDrawWidget::DrawContext().SetFont(font);
}

void ThreeDView::SaveSettings(const std::string& section) {
    WriteProfileFontSpec(section, GetStrMenuText(texts::SettingsNames::FontStructure),
                         TDrawWidget::DrawContext().GetFont());
}

void ThreeDView::ShrinkBy(double factor) {
    if (!state_) return;
    TDrawTarget& dc = TDrawWidget::DrawContext();
    {
        const TDrawScope scope(&dc);
        const TIntRect inner = ShrinkAnimationRect(*state_, factor);
        ZoomRectFeedback(dc, inner, state_->DrawingRect(), true, TickTimer());
    }
    ShrinkView(*state_, factor);
    ViewMoved();
}

TCommandTable ThreeDView::ViewTable() {
    return {
        {cmd::ViewZoom,
         [this] {
             if (state_->MouseMode() != kMouseZoom) BeginZoomMode(*state_);
         },
         [this](TCommandUI& ui) { ui.Enable(CanZoomView(*state_)); }},
        {cmd::ViewPan, [this] { BeginPanMode(*state_); }, {}},
        {cmd::ViewShrink, [this] { ShrinkBy(kShrinkFactor); },
         [this](TCommandUI& ui) { ui.Enable(CanShrinkView(*state_)); }},
        {cmd::ViewSizeToFit,
         [this] {
             ZoomViewToRect(*state_, BoxAboutOrigin(kFitHalfExtent));
             InvalidateView(*state_);
         },
         {}},
        {cmd::ViewAxes,
         [this] {
             state_->SetAxesShownFlag(!state_->AxesShown());
             InvalidateViewDrawRect(*state_);
         },
         [this](TCommandUI& ui) { ui.SetCheck(state_->AxesShown()); }},
        {cmd::ViewFont, [this] { ChooseFont(); }, {}},
        {cmd::ViewGrid, [this] { RunGridDialog(*state_, Numbers()); }, {}},
        // The depth sets the 3D perspective.
        {cmd::ViewDepth,
         [this] {
             RunDepthDialog(*state_, kDepthFocusFromView, Numbers());
             ViewMoved();
         },
         {}},
    };
}

void ThreeDView::OnViewButton() {
    if (!state_ || !state_->Enabled() || !state_->DecorationsShown() || state_->MouseMode() != kMouseNormal ||
        !state_->SliderOffset())
        return;
    ChooseProjection(*state_);
    ViewMoved();
    if (state_->Enabled()) {
        // Enabling again brings the sliders the new projection has.
        state_->SetEnabled(false);
        EnableViewState(*state_);
    }
}

void ThreeDView::DrawPreview(TDrawTarget& target) {
    const double h = kPreviewCubeHalf;
    const TPoint3D corners[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                                 {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                              {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : edges) {
        MoveToModel(*state_, target, corners[e[0]]);
        LineToModel(*state_, target, corners[e[1]]);
    }
}

void ThreeDView::SliderMoved() {
    if (!state_) return;
    // Drawn off screen and shown in one piece, so the picture does not flicker as it turns.
    TDrawTarget& dc = TDrawWidget::DrawContext();
    const TDrawScope scope(&dc, nullptr, true, true);
    dc.FillRectColour(state_->ViewRect(), ViewBackground());
    DrawAxes(*state_, dc);
    DrawPreview(dc);
}

TColour ThreeDView::ViewBackground() const { return TDrawWidget::DrawContext().GetBackColour(); }

const TNumericsFormat& ThreeDView::Numbers() const { return kDefaultNumbers; }

void ThreeDView::SliderReleased() { InvalidateSurface(nullptr, true); }

void ThreeDView::InvalidateViewRect(const TIntRect* rect, bool erase) { InvalidateSurface(rect, erase); }

bool ThreeDView::CaptureMouse() {
    if (QWidget::mouseGrabber() != nullptr && QWidget::mouseGrabber() != this) return false;
    grabMouse();
    UpdateNow();
    return true;
}

bool ThreeDView::WorkAreaRect(TIntRect& area) const {
    const QMdiArea* work = nullptr;
    for (const QWidget* w = parentWidget(); w && !work; w = w->parentWidget()) work = qobject_cast<const QMdiArea*>(w);
    if (!work) return false;
    const QWidget* shown = work->viewport();
    const QPoint topLeft = mapFromGlobal(shown->mapToGlobal(QPoint(0, 0)));
    const double ratio = PixelRatio();
    area = {int(topLeft.x() * ratio), int(topLeft.y() * ratio), int((topLeft.x() + shown->width()) * ratio),
            int((topLeft.y() + shown->height()) * ratio)};
    return true;
}

void ThreeDView::ReleaseMouse() {
    if (QWidget::mouseGrabber() == this) releaseMouse();
}

}  // namespace bw
