#pragma once
// The shared 3D model view of the frame, load and plot windows: the view base that draws
// the model's structure, fits a new model into every projection, turns the model's
// wireframe while a rotation slider moves, and answers the view commands the three
// windows share (display toggles, zoom, pan, shrink, size to fit, undo and redo).
#include "shell/document/ModelDocument.h"
#include "shell/ui/ThreeDView.h"
#include "views/ViewPoints.h"

namespace bw {

class BWThreeDView : public ThreeDView, public TDocumentListener {
    Q_OBJECT
public:
    BWThreeDView(int kind, const std::string& section, TModelDocument& document, QWidget* parent = nullptr);
    ~BWThreeDView() override;

    const TViewPoints& Points() const { return points_; }
    TViewPoints& Points() { return points_; }

    void CreateView() override;
    void Deactivate() override;
    void Draw() override;
    void RightButtonDown(int x, int y, int keyFlags, bool doubleClick) override;
    TIntRect DrawRect() const override;
    void DrawModel(TDrawTarget& target) override;
    void DrawPreview(TDrawTarget& target) override;
    // The "Background" of the named colours.
    TColour ViewBackground() const override;
    void LoadSettings(const std::string& section) override;
    void SaveSettings(const std::string& section) override;
    void DocumentChanged(const TDocumentChange& change) override;
    bool CommandNotify(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;

    // Zoom, pan, shrink and the fits answer only while this holds.
    virtual bool ViewCommandsEnabled() const { return true; }

    // Every projection type fitted to the model's extents.
    void FitModel();
    // Projects the joints through the current projection when its points are stale.
    void UpdateJointScreenPositions();
    // Draws (show) or erases the crosshair through the point, snapped to the grid when
    // grid snap is on; never twice, never erased when not shown.
    void ShowCrossHair(int x, int y, bool show);
    // Draws the window into a page rectangle (printing), the drawing rectangle kept.
    void DrawIntoRect(TDrawTarget& target, const TIntRect& page);

    // What is selected in this window.
    bool MembersSelected() const { return SelectedCount(document_.Model().Members.SetCounts) > 0; }
    bool SpringMembersSelected() const { return SelectedCount(document_.Model().SpringMembers.SetCounts) > 0; }
    bool JointsSelected() const { return SelectedCount(document_.Model().Joints.SetCounts) > 0; }
    bool AnythingSelected() const { return JointsSelected() || MembersSelected() || SpringMembersSelected(); }
    bool OneMemberSelected() const { return SelectedCount(document_.Model().Members.SetCounts) == 1; }
    bool OneSpringMemberSelected() const { return SelectedCount(document_.Model().SpringMembers.SetCounts) == 1; }
    bool OneJointSelected() const { return SelectedCount(document_.Model().Joints.SetCounts) == 1; }

protected:
    void ViewMoved() override;

private:
    // The Frame window's clipping, which every model window draws under.
    TClipping FrameClipping() const;
    int SelectedCount(const TSetCounts& counts) const;
    // Zooms so that the box fills the drawing rectangle.
    void FitToBox(const TViewExtents& box);
    void SizeToFitSelection();
    void BeginPan();
    // Undo or redo one step of the history, then the step's results and every view.
    void StepHistory(bool undo);

    TModelDocument& document_;
    TViewPoints points_;
    bool subscribed_ = false;
};

}  // namespace bw
