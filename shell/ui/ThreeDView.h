#pragma once
// The view under every model window that shows the structure in one of the seven
// projections: it owns the window's view state with its rotation sliders, answers the
// View menu commands every projection view shares (Zoom, Pan, Shrink, Size to fit, Axes,
// Font, Grid, Depth), and puts a size box and a "View" button into the corners the
// sliders leave free. TwoDView is the same view fixed to the plane projections.
#include <memory>

#include "core/numbers/NumberFormat.h"
#include "graphics/ViewState.h"
#include "graphics/ui/DrawWidget.h"
#include "shell/ui/View.h"
#include "views/ViewStateProjection.h"

namespace bw {

namespace ui {
class TQtViewSliders;
}

// A small button in a corner of the view, drawn by the view base itself.
class TViewCornerButton : public TDrawWidget {
    Q_OBJECT
public:
    TViewCornerButton(QWidget* parent, int id);
    int Id() const { return id_; }
    // Moves the button (parent device pixels) without drawing it again.
    void Place(const TIntRect& rect);
    std::function<void()> clicked;
    std::function<void(TDrawTarget&, const TIntRect&)> drawPicture;

protected:
    void DrawSurface() override;
    // The button takes the whole click, so that no press reaches the view beneath.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int id_;
};

class ThreeDView : public TModelWindowView, public TViewStateOwner {
    Q_OBJECT
public:
    ThreeDView(int kind, const std::string& section, QWidget* parent = nullptr);
    ~ThreeDView() override;

    // Null until the view has been registered.
    TViewState* State() const { return state_.get(); }
    ui::TQtViewSliders* Sliders() const { return sliders_.get(); }
    TViewCornerButton* SizeBox() const { return sizeBox_; }
    TViewCornerButton* ViewButton() const { return viewButton_; }

    // What a derived view asks of the base.
    virtual bool WantsRollSlider() const { return false; }
    // The yaw slider leaves room for the View button.
    virtual bool HasViewButton() const { return true; }
    virtual void ChooseFont() {}
    // The picture a slider turns, drawn quickly: the axes and a cube by default.
    virtual void DrawPreview(TDrawTarget& target);
    // What the view shows under its axes, grid and clipping-box frame: nothing here.
    virtual void DrawModel(TDrawTarget& /*target*/) {}
    // What the picture stands on: the drawing context's background here.
    virtual TColour ViewBackground() const;
    // The number format of the read-outs and the view's dialogs: its document's; the
    // default format for a view without a document.
    virtual const TNumericsFormat& Numbers() const;

    // The view surface's operations.
    void Activate() override;
    void Deactivate() override;
    void LeftButtonDown(int x, int y, int keyFlags, bool doubleClick) override;
    void Draw() override;
    void UpdateCursor() override;
    void CreateView() override;
    void Resize(int left, int top, int right, int bottom) override;
    void LoadSettings(const std::string& section) override;
    void SaveSettings(const std::string& section) override;
    bool IsTwoD() const override { return false; }
    // A view without its state (before it is registered) answers no command.
    bool CommandNotify(int command) override { return state_ && TModelWindowView::CommandNotify(command); }
    bool OnUpdateCommand(int command, TCommandUI& ui) override {
        return state_ && TModelWindowView::OnUpdateCommand(command, ui);
    }
    const TViewProjection* ViewState() const override { return projection_.get(); }
    const TViewState* ModelViewState() const override { return state_.get(); }

    // The view state's owner.
    void SliderMoved() override;
    void SliderReleased() override;
    void InvalidateViewRect(const TIntRect* rect, bool erase) override;
    bool CaptureMouse() override;
    bool WorkAreaRect(TIntRect& area) const override;
    void ReleaseMouse() override;

protected:
    // In zoom mode the right button drags the zoom rectangle as the left one does, in
    // place of the window's menu.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The scale, origin or angles of the current projection changed: whatever the view
    // keeps projected for it is stale.
    virtual void ViewMoved() {}
    // Shrinks the drawing about the centre of its rectangle, showing the change.
    void ShrinkBy(double factor);
    // The base's press at the point: pan, zoom or the clipping-box frame, as the mouse
    // mode says; its answer tells a click that did none of them. The right button only
    // zooms.
    int PressView(int x, int y, bool rightButton = false);

private:
    // Zoom, Pan, Shrink, Size to fit, Axes, Font, Grid and Depth.
    TCommandTable ViewTable();
    void PlaceCornerButtons(const TIntRect& client);
    void OnViewButton();

    std::unique_ptr<TViewState> state_;
    std::unique_ptr<TViewStateProjection> projection_;
    std::unique_ptr<ui::TQtViewSliders> sliders_;
    TViewCornerButton* sizeBox_ = nullptr;
    TViewCornerButton* viewButton_ = nullptr;
};

// Fixed to the plane projections: it starts in the front view and has no View button.
class TwoDView : public ThreeDView {
    Q_OBJECT
public:
    using ThreeDView::ThreeDView;
    bool HasViewButton() const override { return false; }
    bool IsTwoD() const override { return true; }
};

}  // namespace bw
