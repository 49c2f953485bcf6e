#pragma once
// The shared 3D model view of the frame, load and plot windows: the view base that draws
// the model's structure, fits a new model into every projection, turns the model's
// wireframe while a rotation slider moves, and answers the view commands the three
// windows share (display toggles, zoom, pan, shrink, size to fit, undo and redo, the
// Render and Symbol Display dialogs, copy of the picture, Find). It names the object
// under the mouse in its tip and tells other code where it shows an item.
#include <optional>

#include "shell/document/ModelDocument.h"
#include "shell/ui/ThreeDView.h"
#include "views/DesignMemberBands.h"
#include "views/HoverTexts.h"
#include "views/ItemPositions.h"
#include "views/ModelScene.h"
#include "views/SceneRenderer.h"
#include "views/SelectCommands.h"
#include "views/Selection.h"
#include "views/TextRuns.h"
#include "views/ViewPoints.h"

namespace bw {

class TSymbolList;

class BWThreeDView : public ThreeDView, public TDocumentListener, public TItemNames {
    Q_OBJECT
public:
    BWThreeDView(int kind, const std::string& section, TModelDocument& document, QWidget* parent = nullptr);
    ~BWThreeDView() override;

    // The program's symbol table, which supports, springs and marks are drawn from;
    // without one they are left out.
    void SetSymbols(const TSymbolList* symbols) { symbols_ = symbols; }

    const TViewPoints& Points() const { return points_; }
    TViewPoints& Points() { return points_; }

    void CreateView() override;
    void Deactivate() override;
    void Draw() override;
    // In the ordinary mouse mode a press selects with the window's tool: a click what
    // lies under the point, a drag what the rectangle or line catches.
    void LeftButtonDown(int x, int y, int keyFlags, bool doubleClick) override;
    void RightButtonDown(int x, int y, int keyFlags, bool doubleClick) override;
    TIntRect DrawRect() const override;
    void DrawModel(TDrawTarget& target) override;
    void DrawPreview(TDrawTarget& target) override;
    // The "Background" of the named colours.
    TColour ViewBackground() const override;
    void LoadSettings(const std::string& section) override;
    void SaveSettings(const std::string& section) override;
    // The font dialog on the view's font; the chosen one writes the window's texts.
    void ChooseFont() override;
    void DocumentChanged(const TDocumentChange& change) override;
    bool CommandNotify(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;
    // The name of the object under the point, by this window's names.
    std::string GetHoverText(int x, int y, int flag) const override;
    // What the item-position queries read, with the client origin on the screen in
    // device pixels; none before the view has its state. It lives as long as the view.
    std::optional<TItemPositionView> ItemPositions() const;

    // Zoom, pan, shrink and the fits answer only while this holds.
    virtual bool ViewCommandsEnabled() const { return true; }
    // Makes the film of the animation kind (the view angle, or the static load cases
    // first..last), plays it and puts the window back; true when it was played to the
    // end. Other kinds are the plot window's.
    virtual bool Animate(int captureKind, int kind, int first, int last);
    // The window's render switch is on and it shows the 3D projection.
    bool IsRendered() const;
    // A window no longer rendered gives its scene up; with invalidate it is drawn again.
    void RefreshRendering(bool invalidate);
    // The window's selection highlights, on the screen only.
    void DrawSelectionHighlights(TDrawTarget& target);

    // What lies under a client point, from the points of the window's current projection.
    bool PickItem(int x, int y, TPickResult& result, int tolerance, int designMode);
    // The Select commands that ask through a dialog; without it they stay disabled.
    void SetSelectByDialog(TSelectByDialog select) { selectByDialog_ = std::move(select); }
    // Which of the rules needing a dialog the installed one offers; none: all of them.
    void SetSelectRulesOffered(std::function<bool(int rule)> offered) { selectOffered_ = std::move(offered); }
    const TWindowSelection& Selection() const { return selection_; }
    // The Frame, Load and Plot windows keep only what each shows selected; with redraw
    // the three are drawn again.
    void RecountSelection(bool redraw);

    // Every projection type fitted to the model's extents.
    void FitModel();
    // Every projection zoomed to the document's extents as they stand.
    void ZoomToExtents();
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
    // A click in the ordinary mouse mode or with the crosshair: a single click selects
    // with the window's tool. The answer is the click's result, 0 here.
    virtual int ClickAt(int x, int y, int keyFlags, bool doubleClick);
    TModelDocument& Document() const { return document_; }
    // Selects what lies under the point; with `track` the press may drag a rectangle or
    // a line that selects what it catches.
    void SelectAt(int x, int y, int keyFlags, int track = 1);
    const TSymbolList* Symbols() const { return symbols_; }
    // The structure of a drawing pass, with the window's switches and colours.
    TStructureScene StructureScene(const TViewState& state) const;
    // The scene of one drawing pass.
    TModelScene SceneFor(const TStructureScene& structure) const;
    // Draws the members as solids; false when the wire frame is to be drawn instead.
    bool DrawRenderedMembers(TDrawTarget& target, const TModelScene& scene);
    // The members: as solids when the window is rendered and they could be drawn, else
    // the wire frame.
    void DrawMembers(TDrawTarget& target, const TModelScene& scene);
    // The window's own tool bar `bar` in its frame, titled; 1, or 0 when it could not be made.
    int AddOwnToolBar(int bar, const std::string& title);
    // The window's caption: in the strip along the bottom in 3D, on the bottom slider
    // otherwise.
    void DrawCaption(TDrawTarget& target, const std::string& caption);
    // The view's background, on the screen only: a copied picture is the structure
    // alone, on whatever the pasting program has; a page keeps its paper colour.
    void FillBackground(TDrawTarget& target) const;

public:
    // The Frame window's clipping, which every model window and sheet draws under.
    TClipping FrameClipping() const;

private:
    // Find runs the program's Find Members dialog, while static results are held.
    bool FindEnabled() const;
    int SelectedCount(const TSetCounts& counts) const;
    // Zooms so that the box fills the drawing rectangle.
    void FitToBox(const TViewExtents& box);
    void SizeToFitSelection();
    void BeginPan();
    // Undo or redo one step of the history, then the step's results and every view.
    void StepHistory(bool undo);
    TRenderSettings& Render() const { return document_.RenderSettings().Of(WindowKind()); }
    // Copy: the picture to the clipboard; with Shift the frame to a geometry file.
    void CopyPicture();
    // Animate: the dialog, then the film it chose.
    void AnimateFromDialog();
    // The window as picking and selection see it, over its current projection.
    struct TWindowView;
    TWindowView OwnView() const;
    void RunSelectCommand(int rule);
    bool SelectCommandEnabled(int rule) const;
    // The highlights of the marks of this window's set the document told of.
    void ShowSelectionMarks(const std::vector<TDocumentChange::TMark>& marks);

    TModelDocument& document_;
    TViewPoints points_;
    // Stateless: painting a band changes nothing of the view.
    mutable TDesignMemberBandPainter designBands_;
    // The texts beside the objects, shaped once; a redraw re-prepares what reads otherwise.
    mutable TModelTextRuns textRuns_;
    TSceneRenderer renderer_;
    TWindowSelection selection_;
    const TSymbolList* symbols_ = nullptr;
    TSelectByDialog selectByDialog_;
    std::function<bool(int rule)> selectOffered_;
    bool subscribed_ = false;
    // The window's paint has filled the background under its axes and grid already.
    bool backgroundFilled_ = false;
};

}  // namespace bw
