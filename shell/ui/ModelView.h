#pragma once
// The shared 3D model view of the frame, load and plot windows: the view base that fits a
// new model into every projection, keeps the joints' screen points of each projection,
// shows the crosshair, names the object under the mouse in its tip and tells other code
// where it shows an item. What it does besides is handed to its collaborators: the
// commands the three windows share, the selection, the drawing, the films, and the copy,
// export and printing of its picture. A window that needs more adds a collaborator.
#include <optional>

#include "document/ModelDocument.h"
#include "plot/WindowState.h"
#include "shell/ui/ModelViewCommands.h"
#include "shell/ui/ModelViewFilms.h"
#include "shell/ui/ModelViewOutput.h"
#include "shell/ui/ModelViewPainter.h"
#include "shell/ui/ModelViewSelection.h"
#include "shell/ui/ThreeDView.h"
#include "views/HoverTexts.h"
#include "views/ItemPositions.h"
#include "views/ViewPoints.h"

namespace bw {

class BWThreeDView : public ThreeDView, public TDocumentListener, public TItemNames {
    Q_OBJECT
public:
    BWThreeDView(int kind, const std::string& section, TModelDocument& document, TWindowState& windows,
                 QWidget* parent = nullptr);
    ~BWThreeDView() override;

    // The collaborators the windows and the other collaborators reach; the commands are
    // rows of the view's map, over the view base's.
    TModelViewSelection& Selection() { return selection_; }
    TModelViewPainter& Painter() { return painter_; }
    TModelViewFilms& Films() { return films_; }
    TModelViewOutput& Output() { return output_; }

    TModelDocument& Document() const { return document_; }
    // What the model windows show beside the model.
    TWindowState& WindowState() const { return windows_; }
    const TViewPoints& Points() const { return points_; }
    TViewPoints& Points() { return points_; }
    TViewState* ModelViewStateToChange() override { return State(); }
    TViewPoints* ModelViewPoints() override { return &points_; }

    void CreateView() override;
    void Deactivate() override;
    void Draw() override;
    // In the ordinary mouse mode a press selects with the window's tool: a click what
    // lies under the point, a drag what the rectangle or line catches.
    void LeftButtonDown(int x, int y, int keyFlags, bool doubleClick) override;
    void RightButtonDown(int x, int y, int keyFlags, bool doubleClick) override;
    TIntRect DrawRect() const override;
    // The structure, its overlays and the selection (the painter's pass).
    void DrawModel(TDrawTarget& target) override;
    bool ExportRenderedScene(TSceneExport& out) override;
    void DrawPreview(TDrawTarget& target) override;
    // The "Background" of the named colours.
    TColour ViewBackground() const override;
    const TNumericsFormat& Numbers() const override;
    void LoadSettings(const std::string& section) override;
    void SaveSettings(const std::string& section) override;
    // The font dialog on the view's font; the chosen one writes the window's texts.
    void ChooseFont() override;
    void DocumentChanged(const TDocumentChange& change) override;
    // The name of the object under the point, by this window's names.
    std::string GetHoverText(int x, int y, int flag) const override;
    // What the item-position queries read, with the client origin on the screen in
    // device pixels; none before the view has its state. It lives as long as the view.
    std::optional<TItemPositionView> ItemPositions() const;

    // Zoom, pan, shrink and the fits answer only while this holds.
    virtual bool ViewCommandsEnabled() const { return true; }
    // The axes, the grid and the clipping-box frame belong to the model's drawing: a
    // window that shows a page of its own in place of the model draws none of them.
    virtual bool DrawsModelDecorations() { return true; }
    // Makes the film of the animation kind (the view angle, or the static load cases
    // first..last), plays it and puts the window back; true when it was played to the
    // end. Other kinds are the plot window's.
    virtual bool Animate(int captureKind, int kind, int first, int last);
    // The Animate command answers while this holds: in the 3D projection.
    virtual bool AnimateEnabled() const;
    // The members are drawn as solids: the window's render switch is on and it shows the
    // 3D projection.
    virtual bool MembersRendered() const;

    // Every projection type fitted to the model's extents.
    void FitModel();
    // Every projection zoomed to the document's extents as they stand.
    void ZoomToExtents();
    // Projects the joints through the current projection when its points are stale.
    void UpdateJointScreenPositions();
    // Draws (show) or erases the crosshair through the point, snapped to the grid when
    // grid snap is on; never twice, never erased when not shown.
    void ShowCrossHair(int x, int y, bool show);
    // The Frame window's clipping, which every model window and sheet draws under.
    TClipping FrameClipping() const;

    // The projection moved: the joints' points of the current projection are stale. The
    // commands and films move it, and Shrink with the base's feedback.
    void ViewMoved() override;
    using ThreeDView::ShrinkBy;

protected:
    // A click in the ordinary mouse mode or with the crosshair: a single click selects
    // with the window's tool. The answer is the click's result, 0 here.
    virtual int ClickAt(int x, int y, int keyFlags, bool doubleClick);
    // The window's own tool bar `bar` in its frame, titled; 1, or 0 when it could not be made.
    int AddOwnToolBar(int bar, const std::string& title);

private:
    TModelDocument& document_;
    TWindowState& windows_;
    TViewPoints points_;
    TModelViewSelection selection_;
    TModelViewPainter painter_;
    TModelViewCommands commands_;
    TModelViewFilms films_;
    TModelViewOutput output_;
    bool subscribed_ = false;
};

// The model view of the window kind, when that window is open.
BWThreeDView* ModelViewOfKind(int kind);

}  // namespace bw
