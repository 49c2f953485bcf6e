#pragma once
// The Plot window's view: the frame with the diagram of the shown result case drawn over
// it from the cached diagram pictures, the support reactions, the caption naming the case
// and what is shown, the "Actions" tool bar, the right-button diagram menu and the hover
// texts with the values under the pointer. The diagram commands are the application's
// (shell/document/PlotCommands.h), so that its menu answers from every window.
#include "mechanics/along/ModelMemberActions.h"
#include "plot/PlotOverlaySource.h"
#include "results/MemberResultsSource.h"
#include "shell/ui/ModelView.h"
#include "shell/ui/PlotDialogCommands.h"
#include "views/TextRuns.h"

namespace bw {

struct TPlotDrawing;

class BWPlotView : public BWThreeDView {
    Q_OBJECT
public:
    BWPlotView(const std::string& section, TModelDocument& document, QWidget* parent = nullptr);

    void DrawModel(TDrawTarget& target) override;
    int CreateToolBars() override;
    void RightButtonDown(int x, int y, int keyFlags, bool doubleClick) override;
    // F7 draws the shown diagram of the shown case afresh in every projection.
    void KeyDown(int key, bool shift) override;
    // The plot settings dialogs, then the model window's commands.
    bool CommandNotify(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;
    void DocumentChanged(const TDocumentChange& change) override;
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

private:
    mutable TStoreResultsSource results_;
    mutable TModelMemberActions actions_;
    mutable TPlotOverlaySource overlaySource_;
    mutable TTextRuns reactionTexts_;
    TPlotDialogCommands dialogCommands_;
};

}  // namespace bw
