#pragma once
// The frame of one model window inside the main window's MDI area: its view, the
// view's own tool bars, and closing that only minimises.
#include <QMainWindow>

#include "platform/qt/QtPlatform.h"
#include "shell/ui/BarList.h"
#include "shell/ui/View.h"

namespace bw {

class TChildFrame : public plat::qt::MdiChildWindow, public TFrameWindow {
    Q_OBJECT
public:
    TChildFrame(gmTView* view, const QString& title, TMenuManager& menus, QWidget* parent = nullptr);

    gmTView* View() const { return view_; }
    TBarList& Bars() { return *bars_; }
    // A tool bar of the view from its resource, docked at the top; its index, -1 when it
    // could not be made.
    int AddToolBar(int resource);

    void ApplyPlacement(const TLayoutPlacement& placement) override;
    TLayoutPlacement CurrentPlacement() const override;
    void ActivateFrame() override;
    bool IsActiveFrame() const override;
    // The frame's own name, whatever its caption shows.
    std::string FrameTitle() const override { return title_; }
    void ShowViewTitle(const std::string& title) override;

private:
    std::string title_;
    gmTView* view_;
    QMainWindow* inner_;
    TBarList* bars_;
};

}  // namespace bw
