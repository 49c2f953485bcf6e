#pragma once
// The view base of the model windows: a window with a drawing surface of its own whose
// events reach the view surface operations, and the empty view a window shows until its
// own view exists.
#include <functional>

#include "graphics/ui/DrawWidget.h"
#include "document/CommandPart.h"
#include "views/ViewSurface.h"

class QMenu;

namespace bw {

class TMenuManager;

// Each view answers its commands from its own map: a base view's rows first, then the
// derived view's, replacing the base's row where it answers that command itself.
class gmTView : public TDrawWidget, public TViewSurface, public TCommandPart {
    Q_OBJECT
public:
    explicit gmTView(QWidget* parent = nullptr);

    // The window text of the view's frame.
    std::string GetFrameTitle() const;
    // Loads menu resource `menu` and tracks its first popup at (x, y) of the view.
    // `extend` adds to the popup before it shows.
    void ShowContextMenu(TMenuManager& menus, int menu, int x, int y,
                         const std::function<void(QMenu& popup)>& extend = {});
    // The menus of the main frame, which the view's popups take their items from; none
    // until the view has a frame.
    TMenuManager* Menus() const { return menus_; }
    void SetMenus(TMenuManager* menus) { menus_ = menus; }

    // The main frame offers every command to the active view first.
    bool OnCommand(int command) override { return CommandNotify(command); }
    bool CommandNotify(int command) override { return TCommandPart::OnCommand(command); }
    // Asks for the view to be drawn again.
    void Invalidate() override { InvalidateSurface(nullptr, true); }
    TDrawTarget* DrawContext() override { return &TDrawWidget::DrawContext(); }
    void UpdateNow() override;
    // The tip for a point of the view (device pixels) with the mouse's key flags; the
    // base shows none.
    virtual std::string GetHoverText(int /*x*/, int /*y*/, int /*flag*/) const { return {}; }

protected:
    // The view's Draw, through its own drawing context.
    void DrawSurface() override { Draw(); }
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Views draw and are clicked in the device pixels of their surface.
    QPoint DevicePoint(const QMouseEvent* event) const;
    // Shows the hover text at a point of the view (logical pixels), or hides the tip
    // where there is none; nothing while a window holds the mouse.
    void ShowHoverTip(const QPoint& point, const QPoint& globalPoint, int keyFlags);

    TMenuManager* menus_ = nullptr;
};

// The view of a model window of the given kind: it takes its kind's place in the layouts
// and keeps its window's settings under the section.
class TModelWindowView : public gmTView {
    Q_OBJECT
public:
    TModelWindowView(int kind, const std::string& section, QWidget* parent = nullptr);
    int WindowKind() const override { return kind_; }
    bool LayoutRect(int layout, const TIntRect& client, TLayoutPlacement& out) const override;

private:
    int kind_;
};

// A model window before its content exists: it shows an empty page.
class TEmptyModelView : public TModelWindowView {
    Q_OBJECT
public:
    using TModelWindowView::TModelWindowView;

protected:
    // The table windows show an empty sheet: column headings, row numbers and grid lines.
    void paintEvent(QPaintEvent* event) override;
};

// The settings section of each window kind.
std::string WindowSettingsSection(int kind);
// The window title of each kind ("Frame", "Data", ...).
std::string WindowKindTitle(int kind);

}  // namespace bw
