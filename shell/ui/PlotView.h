#pragma once
// The Plot window's view: the frame with the diagram of the shown result case drawn over
// it from the cached diagram pictures (or the design entries coloured by their efficiency
// of a check kind), the support reactions, the caption naming the case
// and what is shown, the "Actions" tool bar, the right-button diagram menu and the hover
// texts with the values under the pointer. The diagram commands are the application's
// (commands/plot/PlotCommands.h), so that its menu answers from every window; the window's
// own rows are the efficiency plot's kinds and the plot settings dialogs.
#include "mechanics/along/ModelMemberActions.h"
#include "plot/PlotLayout.h"
#include "plot/PlotOverlaySource.h"
#include "results/MemberResultsSource.h"
#include "shell/ui/ModelView.h"
#include "commands/plot/EfficiencyCommands.h"
#include "commands/view/PlotDialogCommands.h"
#include "views/TextRuns.h"

namespace bw {

struct TPlotDrawing;

class BWPlotView : public BWThreeDView {
    Q_OBJECT
public:
    BWPlotView(const std::string& section, TModelDocument& document, TWindowState& windows, QWidget* parent = nullptr);

    void DrawModel(TDrawTarget& target) override;
    // The deflected solids of the shown case, as the window renders them.
    bool ExportRenderedScene(TSceneExport& out) override;
    // In the member and joint views a press goes to the view's own parts (the cursor,
    // the key picture, a design member's bands) rather than to pan, zoom or selection.
    void LeftButtonDown(int x, int y, int keyFlags, bool doubleClick) override;
    // The split cursor over the member view's cursor line.
    void UpdateCursor() override;
    // Only the structure view names what lies under the mouse.
    std::string GetHoverText(int x, int y, int flag) const override;
    // The frame's name, " View - " and the caption.
    std::string GetTitle() const override;
    int CreateToolBars() override;
    void RightButtonDown(int x, int y, int keyFlags, bool doubleClick) override;
    // F7 draws the shown diagram of the shown case afresh in every projection; Escape
    // leaves the member and joint views for the structure view.
    void KeyDown(int key, bool shift) override;
    void DocumentChanged(const TDocumentChange& change) override;
    // A diagram of results shown in the structure view can be animated.
    bool AnimateEnabled() const override;
    bool MembersRendered() const override;
    // The member and joint views are graphs and tables, not the frame: no axes over them.
    bool DrawsModelDecorations() override;
    // The view angle turns as in every model window; the other films are the plot's own.
    bool Animate(int captureKind, int kind, int first, int last) override;
    void LoadSettings(const std::string& section) override;
    void SaveSettings(const std::string& section) override;

    // The joint's name with its displacements while Deflection is shown (rotations with
    // Shift or Control), or with its reactions at a support.
    std::string JointName(int joint, int flag) const override;
    // The member's name with the shown component's value at the point and at both ends.
    std::string MemberName(int member, int flag, int x, int y) const override;

    // What the diagrams of the current pass read.
    TPlotDrawing Drawing() const;
    // The caption of the window for the shown case.
    std::string Caption() const;
    // The window title around the caption.
    std::string TitleOf(const std::string& caption) const;
    // Where the member or joint view last put its parts, and the member view's cursor
    // distance from the entry's end 1.
    const TPlotLayout& Layout() const { return layout_; }
    double MemberViewPosition() const { return memberViewPosition_; }

protected:
    // In the structure view a joint opens the joint view and a member or design member
    // the member view; a reaction symbol under a click with Shift or Control, or with no
    // member, opens its joint's. Anything else selects as in the other windows.
    int ClickAt(int x, int y, int keyFlags, bool doubleClick) override;

private:
    // The member or joint view of the pick, laid out afresh.
    void DrawPickedView(TDrawTarget& dc);
    // A press in the member or joint view; true when it changed the view.
    bool PickedViewClick(int x, int y);
    // The cursor follows the mouse across the graphs until the button is released.
    void TrackMemberCursor(int x, int y);
    // The pick changed: the window is drawn again and the result windows follow it.
    void PickChanged(int entryBefore);
    // The Efficiency popup after the diagrams, the current code's check kinds after
    // "&Overall".
    void BuildEfficiencyMenu(QMenu& popup);

    TPlotLayout layout_;
    double memberViewPosition_ = 0.0;
    mutable TStoreResultsSource results_;
    mutable TModelMemberActions actions_;
    mutable TPlotOverlaySource overlaySource_;
    mutable TTextRuns reactionTexts_;
    TPlotDialogCommands dialogCommands_;
    TCommandRangeMenu efficiencyMenu_;
};

}  // namespace bw
