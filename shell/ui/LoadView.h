#pragma once
// The Load window's view: the structure with the loads of the case shown and a caption
// naming the case, the "Loads" tool bar, the right-button menus chosen by what is
// selected and the case shown, and the double click that edits an object's loads.
#include "commands/load/LoadCommands.h"
#include "shell/ui/ModelView.h"

namespace bw {

class BWLoadView : public BWThreeDView {
    Q_OBJECT
public:
    // The load commands (the program's, with its load dialogs) answer the window's double
    // clicks and right-button menus.
    BWLoadView(const std::string& section, TModelDocument& document, TWindowState& windows, TLoadCommands& commands,
               QWidget* parent = nullptr);

    // Caption unless printing, then under the drawing rectangle's clip the structure, the
    // joint axes, the loads, the overlays and the selection.
    void DrawModel(TDrawTarget& target) override;
    int CreateToolBars() override;
    // "Load View - " and the caption of the case shown.
    std::string GetTitle() const override;
    // The caption follows the document even while the window is not drawn.
    void DocumentChanged(const TDocumentChange& change) override;
    void RightButtonDown(int x, int y, int keyFlags, bool doubleClick) override;

    // The menu a right click shows without Shift or Ctrl; 0 none.
    int PopupMenu() const;

protected:
    // A double click edits the loads of the member or joint at the point.
    int ClickAt(int x, int y, int keyFlags, bool doubleClick) override;

private:
    TLoadCommands& commands_;
};

}  // namespace bw
