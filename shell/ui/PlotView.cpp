/*
 * Shows the results of the shown case over the model or, in place of the structure, a page for one
 * picked member or joint. The view mode in the plot state decides which: DrawModel, LeftButtonDown
 * and UpdateCursor branch on it and use the base view's behaviour for the structure. Drawing()
 * gathers model, results and settings anew for each use. A picked page leaves its geometry in
 * layout_, against which later clicks and cursor moves are tested, so the page has to be drawn
 * before they can hit anything. Clicks that change the picked entry end in PickChanged, which
 * repaints and informs the result windows.
 */
#include "shell/ui/PlotView.h"

#include <algorithm>
#include <optional>

#include "controls/BusyState.h"
#include "controls/MouseKeys.h"
#include "controls/RectTracker.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "graphics/Cursors.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewExtents.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/queries/MemberEnds.h"
#include "platform/KeyState.h"
#include "plot/DiagramTables.h"
#include "plot/EfficiencyPlot.h"
#include "plot/JointResults.h"
#include "plot/JointViews.h"
#include "plot/MemberView.h"
#include "plot/PlotCaptions.h"
#include "plot/PlotSettings.h"
#include "plot/PlotViewModes.h"
#include "plot/PlotWindowDrawing.h"
#include "plot/RenderedSolids.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "commands/plot/PlotCommands.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/MenuManager.h"
#include "plot/PlotHelpers.h"
#include "views/FrameMarks.h"
#include "views/HoverTexts.h"
#include "views/ModelFilms.h"
#include "views/ModelTexts.h"
#include "views/Picking.h"
#include "views/ViewList.h"

namespace bw {

namespace {
constexpr int kActionsToolBar = 30830;
constexpr int kDiagramMenu = 1003;
constexpr int kEfficiencyMenu = 1018;
// A click this close to a reaction arrow picks it.
constexpr int kReactionPickTolerance = 2;
constexpr int kReactionHoverTolerance = 3;
constexpr int kPickTolerancePoints = 2;
// A model fitted into the window leaves this share of it around the frame for the
// diagrams and reactions drawn outside the members.
constexpr double kDiagramRoom = 0.7;

// The member view's cursor dragged across the graphs: each move puts the cursor line and
// the table's values where the mouse is.
class TMemberCursorTracker final : public TRectTracker {
public:
    explicit TMemberCursorTracker(std::function<void(int x)> moved) : moved_(std::move(moved)) {}

protected:
    // The tracker's drawing step is used as a move notice. EraseShape stays empty because the
    // callback deals with the cursor line at its old place itself before it draws the new one.
    void DrawShape() override { moved_(current_.x); }
    void EraseShape() override {}

private:
    std::function<void(int x)> moved_;
};

// An efficiency plot stands in place of the result diagrams.
bool ShowsEfficiency(const TPlotState& plot) { return plot.ShownDiagramKind <= 0 && plot.ShownEfficiencyKind >= 0; }

// What of the document changes what the window shows of the results.
constexpr uint32_t kPlotChanges = Change::PlotDisplay | Change::ResultsNew | Change::ResultsDiscarded |
                                  Change::CurrentCase | Change::Units | Change::NewModel;
}  // namespace

// results_ is handed to actions_, that to overlaySource_, and that to dialogCommands_. Members are
// built in the order the class declares them, so the declarations must keep this order.
BWPlotView::BWPlotView(const std::string& section, TModelDocument& document, TWindowState& windows,
                       QWidget* parent)
    : BWThreeDView(kPlotWindow, section, document, windows, parent),
      results_(document.Model(), document.Results(), &document.Steps(), &document.Request(), &document.ResultsFile()),
      actions_(document.Model(), document.Sections(), results_),
      overlaySource_(document.Model(), actions_, windows.PlotState()),
      dialogCommands_(document, windows, overlaySource_),
      efficiencyMenu_(document, windows) {
    // The plot's own defaults come first; the stored settings load over them.
    InitPlotDefinitions(windows.PlotState());
    AddCommands(efficiencyMenu_.Table());
    AddCommands(dialogCommands_.Table());
}

// The result holds pointers to this view's and the document's members and the key as it was at the
// call. It is meant for one pass or one question, not to be kept across a change of the shown
// case.
TPlotDrawing BWPlotView::Drawing() const {
    TModelDocument& document = Document();
    TPlotState& plot = WindowState().PlotState();
    const ResultKey key = document.ShownKey();
    TPlotDrawing drawing{document.Model(), document.Results(), actions_, plot, WindowState().DisplayFlags(),
                         document.Numbers(), key, FrameClipping()};
    drawing.steps = &document.Steps();
    drawing.table = ShownDiagramTable(plot, document.Model(), document.Results(), key);
    // Both conditions are needed: a key of kind 2 alone does not make an envelope unless results_
    // also finds time-history information for it.
    drawing.envelope = key.kind == 2 && results_.TimeHistoryCaseInfo(key);
    drawing.reactionTexts = &reactionTexts_;
    drawing.history = {&document.ResultsFile(), key,
                       document.StepsPath(),   document.Steps().Count(),
                       document.Model().Joints.Count(), document.Model().Members.Count(),
                       &WindowState().Colours()};
    return drawing;
}

std::string BWPlotView::Caption() const {
    TModelDocument& document = Document();
    TPlotState& plot = WindowState().PlotState();
    // A result diagram has precedence: with ShownDiagramKind 3 and ShownEfficiencyKind 2 the
    // diagram's caption is given, and with ShownDiagramKind 0 the efficiency's.
    if (ShowsEfficiency(plot)) return EfficiencyCaption(document, plot.ShownEfficiencyKind);
    return PlotCaptionText(document.Model(), document.Results(), &document.ResultsFile(), document.ShownKey(), plot,
                           plot.ViewMode, document.Numbers(), &document.Sections());
}

void BWPlotView::DrawModel(TDrawTarget& dc) {
    TViewState* state = State();
    if (!state) return;
    // Escape or a click stops a long redraw (the first recording of a large frame's diagram).
    const TRedrawBusy busy;
    TModelDocument& document = Document();
    // Has to come before the caption and before the branch on ViewMode, so that both read the mode
    // as the check against the present model leaves it.
    ValidateViewMode(WindowState().PlotState(), document.Model());
    // The caption reads the results (a time-history step's name): once for title and page.
    const std::string caption = Caption();
    // Only a screen pass sets the window title; printing or copying a picture leaves it as it was.
    if (!dc.IsPrinting() && !dc.IsPictureMode() && Frame()) Frame()->ShowViewTitle(TitleOf(caption));
    if (WindowState().PlotState().ViewMode != PlotViewMode::Structure) {
        Painter().DrawCaptionedPage(dc, caption, [&] { DrawPickedView(dc); });
        return;
    }
    TPlotState& plot = WindowState().PlotState();
    const bool shown = document.Results().ResultsUsable(document.ShownKey()) && plot.ShownDiagramKind > 0;
    // shown and efficiency exclude each other, one needing ShownDiagramKind above 0 and the other
    // 0 or less. So drawing is filled by at most one of the branches below, and when neither
    // applies it stays empty and the layer adds nothing to the model.
    const bool efficiency = ShowsEfficiency(plot);
    TModelBox box = document.Extents();
    std::optional<TPlotDrawing> drawing;
    std::optional<TDeflectedSolids> solids;
    if (efficiency) drawing.emplace(Drawing());
    if (shown) {
        // The solids are magnified as the diagrams are, and drawn before them.
        ComputeModelExtents(document.Model(), box);
        // The order matters: the height is worked out from the box, DiagramHeight takes it over,
        // and only then is the drawing made that the solids are built from. While an animation
        // runs, DiagramHeight is not overwritten, so each frame keeps its own magnification.
        ComputeStandardDiagramHeight(plot, *state, box);
        if (plot.PlotAnimating == 0) plot.DiagramHeight = plot.StandardDiagramHeight;
        drawing.emplace(Drawing());
        if (MembersRendered()) solids.emplace(*drawing, *state);
    }
    // The painter gets a pointer to a local object here, so it has to be taken back before this
    // method returns; a later pass would otherwise follow a shape that no longer exists. Null
    // means the members are drawn as they stand.
    Painter().SetSolidShape(solids ? &*solids : nullptr);
    Painter().DrawCaptionedModel(dc, caption, [&](const TModelScene& scene) {
        if (!drawing) return;
        if (efficiency) {
            const int kind = plot.ShownEfficiencyKind;
            DrawEfficiencyPlot(*drawing, dc, *state, {kind, EfficiencyKindName(document, kind)});
            return;
        }
        const TRenderSettings& render = Painter().RenderSettings();
        // A scene that could not be built switched the rendering off: lines and diagrams.
        drawing->solids = scene.rendered && render.RenderMembers != 0;
        // The overlay over solids needs shading as well: with rendering on but shading off, solids
        // is true and this is false.
        drawing->solidsShowOverlay = drawing->solids && render.UseShading != 0;
        DrawPlotDiagrams(*drawing, dc, *state, box);
        // The restraints stand on the members as they are, not on their deflected shape.
        if (WindowState().DisplayFlags().lateralRestraints != 0 && plot.ShownDiagramKind != kDeflectionDiagram &&
            document.ShownKey().kind != 1 && !drawing->solids)
            DrawLateralRestraints(dc, scene, false);
    });
    Painter().SetSolidShape(nullptr);
}

// Paint asks this before it calls DrawModel, so the mode has to be validated here too; otherwise
// the axes and grid could be chosen by a mode that DrawModel then changes. False keeps them off
// the member and joint pages.
bool BWPlotView::DrawsModelDecorations() {
    ValidateViewMode(WindowState().PlotState(), Document().Model());
    return WindowState().PlotState().ViewMode == PlotViewMode::Structure;
}

bool BWPlotView::ExportRenderedScene(TSceneExport& out) {
    TViewState* state = State();
    if (!state || !MembersRendered()) return false;
    TModelDocument& document = Document();
    const TPlotState& plot = WindowState().PlotState();
    // Without a shown case the window draws no solids: nothing to send.
    if (plot.ViewMode != PlotViewMode::Structure || !document.Results().ResultsUsable(document.ShownKey()) ||
        plot.ShownDiagramKind <= 0)
        return false;
    // The conditions above are those under which DrawModel makes solids, so the export matches the
    // screen. The diagram height is not worked out again: the drawing uses what the plot state
    // holds.
    const TPlotDrawing drawing = Drawing();
    TDeflectedSolids solids(drawing, *state);
    Painter().SetSolidShape(&solids);
    const bool sent = Painter().ExportRenderedMembers(out);
    Painter().SetSolidShape(nullptr);
    return sent;
}

void BWPlotView::DrawPickedView(TDrawTarget& dc) {
    TModelDocument& document = Document();
    TPlotState& plot = WindowState().PlotState();
    if (!document.Results().IsResultAvailable(document.ShownKey()) || plot.ShownDiagramKind <= 0) return;
    const TPlotDrawing drawing = Drawing();
    const TResultsFile* file = &document.ResultsFile();
    const TIntRect rect = DrawRect();
    if (plot.ViewMode == PlotViewMode::Member) {
        // Comes before the layout request, which is made from the same plot state. PickedViewClick
        // later uses the number of ShownComponents to find the graph a click fell on.
        ListShownComponents(plot, true);
        const TPickedEntry entry = PickedEntryOf(document.Model(), plot.Picked.DesignEntry);
        layout_ = ComputePlotLayout(dc, MemberViewLayoutRequest(drawing, file, entry, rect), entry.length,
                                    memberViewPosition_);
        DrawMemberView(drawing, dc, *State(), layout_, file, entry, memberViewPosition_);
        return;
    }
    double unused = 0.0;
    // A joint page has no length to measure along, so 0 is passed for it, and the position goes to
    // a variable that is not read again. memberViewPosition_ thus keeps its value.
    layout_ = ComputePlotLayout(dc, JointViewLayoutRequest(drawing, rect), 0.0, unused);
    DrawJointView(drawing, dc, *State(), layout_, file);
}

std::string BWPlotView::GetTitle() const { return TitleOf(Caption()); }

std::string BWPlotView::TitleOf(const std::string& caption) const {
    return GetFrameTitle() + ' ' + GetStrMenuText(texts::ShortCaptions::View) + " - " + caption;
}

std::string BWPlotView::GetHoverText(int x, int y, int flag) const {
    TModelDocument& document = Document();
    if (WindowState().PlotState().ViewMode != PlotViewMode::Structure) return {};
    // The base view's text wins: a reaction arrow is looked for only where that text is empty and
    // the shown case has usable results.
    std::string text = BWThreeDView::GetHoverText(x, y, flag);
    if (!text.empty() || !State() || !document.Results().ResultsUsable(document.ShownKey())) return text;
    // Off the frame, a reaction arrow names its joint's reactions.
    const TModelViewWindow window(*this);
    const TPicker picker(window.view, &TDrawWidget::DrawContext());
    const TPlotDrawing drawing = Drawing();
    TReactionHit hit;
    if (!PickReactionSymbol(drawing, picker, *State(), x, y, kReactionHoverTolerance, kPickFirst, 0, {}, hit))
        return text;
    // The base class's JointName is called by its full name, because this class's own can already
    // add the reactions, which would then appear twice.
    return ReactionHoverText(drawing, hit.joint, BWThreeDView::JointName(hit.joint, flag),
                             plat::IsShiftDown() || plat::IsControlDown());
}

void BWPlotView::LeftButtonDown(int x, int y, int keyFlags, bool doubleClick) {
    if (WindowState().PlotState().ViewMode == PlotViewMode::Structure) {
        BWThreeDView::LeftButtonDown(x, y, keyFlags, doubleClick);
        return;
    }
    // On a picked page a double click is dropped, and so is a click while the shown case has no
    // results. Nothing is passed on to the base view, so the page does not start a selection.
    if (!doubleClick && Document().Results().IsResultAvailable(Document().ShownKey())) PickedViewClick(x, y);
}

void BWPlotView::UpdateCursor() {
    if (WindowState().PlotState().ViewMode == PlotViewMode::Structure) {
        BWThreeDView::UpdateCursor();
        return;
    }
    TDrawTarget& dc = TDrawWidget::DrawContext();
    const TIntPoint p = dc.GetCursorPoint();
    // The tests run from cheap to costly: Drawing() is built only when the mouse is over the
    // history graph. There the graph's own MouseMove takes over, and the cursor choice below is
    // skipped.
    if (WindowState().PlotState().ViewMode == PlotViewMode::Joint && PointInRect(p, layout_.HistoryGraphRect()) &&
        ShowsJointHistory(Drawing())) {
        WindowState().PlotState().JointHistory.MouseMove(dc);
        return;
    }
    const bool onCursor =
        WindowState().PlotState().ViewMode == PlotViewMode::Member && PointInRect(p, layout_.CursorGrabRect());
    dc.SetCursor(onCursor ? TCursor{TCursorShape::SizeWE} : ArrowCursor(), false);
}

int BWPlotView::ClickAt(int x, int y, int keyFlags, bool doubleClick) {
    TModelDocument& document = Document();
    TPlotState& plot = WindowState().PlotState();
    // Without a diagram and its results there is no page to open, so the click is an ordinary
    // selection.
    if (doubleClick || plot.ShownDiagramKind <= 0 || !document.Results().IsResultAvailable(document.ShownKey()))
        return BWThreeDView::ClickAt(x, y, keyFlags, doubleClick);
    // Taken before OpenJointView or OpenMemberView can change the entry, since PickChanged
    // compares against it.
    const int before = plot.Picked.DesignEntry;
    const bool modifier = (keyFlags & (kMouseShift | kMouseControl)) != 0;
    TPickResult picked;
    Selection().PickItem(x, y, picked, kPickTolerancePoints, kDesignEntries);
    // A plain click on a joint opens its page and selects it too. SelectAt gets no key flags and
    // no tracking, so it replaces no page click with a dragged rectangle.
    if (picked.kind == kPickJoint && !modifier) {
        OpenJointView(plot, picked.number);
        Selection().SelectAt(x, y, 0, 0);
        PickChanged(before);
        return 1;
    }
    const bool entry = picked.kind == kPickMember || picked.kind == kPickDesignEntry;
    // Also reached by a click with Shift or Control on a joint or member: a reaction arrow under
    // the point still opens its joint, and otherwise the base view gets the click with its keys.
    if (!entry || modifier) {
        UpdateJointScreenPositions();
        const TModelViewWindow window(*this);
        const TPicker picker(window.view, &TDrawWidget::DrawContext());
        TReactionHit hit;
        if (!PickReactionSymbol(Drawing(), picker, *State(), x, y, kReactionPickTolerance, kPickFirst, 0, {}, hit))
            return BWThreeDView::ClickAt(x, y, keyFlags, doubleClick);
        OpenJointView(plot, hit.joint);
        PickChanged(before);
        return 1;
    }
    // The sign tells the two kinds of entry apart: member 7 is opened as -7, while design entry 7
    // stays 7. The same rule holds wherever Picked.DesignEntry is set or read here.
    memberViewPosition_ =
        OpenMemberView(plot, document.Model(), picked.kind == kPickMember ? -picked.number : picked.number);
    Selection().SelectAt(x, y, 0, 0);
    PickChanged(before);
    return 1;
}

bool BWPlotView::PickedViewClick(int x, int y) {
    TModelDocument& document = Document();
    TPlotState& plot = WindowState().PlotState();
    const int before = plot.Picked.DesignEntry;
    if (plot.ViewMode == PlotViewMode::Joint) {
        // Any other click is the history graph's (its value cursor), when it is shown.
        if (!layout_.InBackButton(x, y)) return plot.JointHistory.MouseDown(TDrawWidget::DrawContext(), x, y);
        ReturnToStructureView(plot);
        PickChanged(before);
        return true;
    }
    // Tested before the back button and the graphs, so a press on the cursor line starts a drag
    // and does not count as a click on the graph beneath it.
    if (PointInRect(TIntPoint{x, y}, layout_.CursorGrabRect())) {
        TrackMemberCursor(x, y);
        return true;
    }
    const TFrameModel& model = document.Model();
    const TPickedEntry entry = PickedEntryOf(model, plot.Picked.DesignEntry);
    if (layout_.InBackButton(x, y)) {
        // A single member of a design member moves up to its design member's view.
        const int designMember = entry.DesignMember() ? 0 : EntryIdOfMember(model, -entry.id);
        // If member 7 belongs to design member 3, the view goes from entry -7 to 3 and stays a
        // member page, and a second click on the button returns to the structure. A member without
        // a design member returns there at once.
        if (designMember > 0) plot.Picked.DesignEntry = designMember;
        else ReturnToStructureView(plot);
        PickChanged(before);
        return true;
    }
    const int member = PickMemberDiagram(layout_, entry, static_cast<int>(plot.ShownComponents.size()), x, y);
    // 0 means that the click hit no member's diagram; the entry is left alone and no repaint is
    // asked for.
    if (member == 0) return false;
    plot.Picked.DesignEntry = -member;
    PickChanged(before);
    return true;
}

void BWPlotView::TrackMemberCursor(int x, int y) {
    TModelDocument& document = Document();
    TPlotState& plot = WindowState().PlotState();
    const TPickedEntry entry = PickedEntryOf(document.Model(), plot.Picked.DesignEntry);
    const TPlotDrawing drawing = Drawing();
    const TResultsFile* file = &document.ResultsFile();
    TDrawTarget& dc = TDrawWidget::DrawContext();
    TMemberCursorTracker tracker([&](int at) {
        // Must run before cursorX changes, as it works on the line at its old place; the call
        // after the change draws the line at the new one. The table follows last, from the
        // position just worked out.
        DrawMemberCursor(dc, layout_.cursorX, layout_.graph.top, layout_.graph.bottom);
        layout_.cursorX = at;
        memberViewPosition_ = layout_.PositionAt(at, entry.length);
        DrawMemberCursor(dc, layout_.cursorX, layout_.graph.top, layout_.graph.bottom);
        DrawMemberViewTable(drawing, dc, layout_, file, entry, memberViewPosition_);
    });
    bool moved = false;
    {
        // The block ends the drawing scope before the result windows are refreshed and this window
        // is invalidated.
        const TDrawScope scope(&dc);
        // The drag is held to the graph's rectangle, so PositionAt is asked only about places on
        // the graph.
        tracker.SetBounds(layout_.graph.left, layout_.graph.top, layout_.graph.right, layout_.graph.bottom);
        moved = tracker.Track(&dc, x, y, x, y, TRectTracker::kDrag, TRectTracker::kHorizontal, 0) != 0 &&
                !tracker.Cancelled();
    }
    // The module-wide distance (the result sheets' and the calculation sheet's station)
    // follows a drag that ended normally.
    if (moved) {
        plot.MemberCursorPosition = memberViewPosition_;
        document.RefreshResultWindows();
    }
    InvalidateViewRect(nullptr, true);
}

// The caller passes the entry as it was before its change. The window is repainted in either case,
// but the result windows are refreshed only if the entry differs, so opening a joint page that
// keeps the entry costs them nothing.
void BWPlotView::PickChanged(int entryBefore) {
    InvalidateViewRect(nullptr, true);
    if (WindowState().PlotState().Picked.DesignEntry != entryBefore) Document().RefreshResultWindows();
}

int BWPlotView::CreateToolBars() {
    return AddOwnToolBar(kActionsToolBar, GetStrMenuText(texts::PlotWindowTexts::Actions));
}

void BWPlotView::RightButtonDown(int x, int y, int keyFlags, bool doubleClick) {
    if ((keyFlags & (kMouseShift | kMouseControl)) != 0 || !Menus()) {
        BWThreeDView::RightButtonDown(x, y, keyFlags, doubleClick);
        return;
    }
    // The mouse is projected onto the member's line on the screen.
    ShowContextMenu(*Menus(), kDiagramMenu, x, y, [this](QMenu& popup) { BuildEfficiencyMenu(popup); });
}

void BWPlotView::BuildEfficiencyMenu(QMenu& popup) {
    // Built afresh with each menu, so that its kinds are always the current code's.
    TMenuManager& menus = *Menus();
    QMenu* efficiency = menus.LoadPopup(kEfficiencyMenu, 1, &popup);
    // If the submenu cannot be loaded, the context menu still opens, without the efficiency kinds.
    if (!efficiency) return;
    popup.addMenu(efficiency);
    menus.InsertList(efficiencyMenu_, cmd::PlotOverallEfficiency, 1);
}

void BWPlotView::KeyDown(int key, bool shift) {
    TPlotState& plot = WindowState().PlotState();
    // Escape is taken only while a page is open; over the structure it goes on to the base view
    // with the other keys.
    if (key == Qt::Key_Escape && plot.ViewMode != PlotViewMode::Structure) {
        ReturnToStructureView(plot);
        InvalidateViewRect(nullptr, true);
        return;
    }
    if (key != Qt::Key_F7) {
        BWThreeDView::KeyDown(key, shift);
        return;
    }
    TModelDocument& document = Document();
    const int kind = WindowState().PlotState().ShownDiagramKind;
    // F7 clears what the table holds for the shown kind, so that the repaint has to work it out
    // again. Without a table for the shown case there is only the repaint.
    if (TDiagramTable* table = ShownDiagramTable(WindowState().PlotState(), document.Model(), document.Results(),
                                                 document.ShownKey()))
        table->ClearKind(kind, 0, true);
    InvalidateViewRect(nullptr, true);
}

void BWPlotView::DocumentChanged(const TDocumentChange& change) {
    BWThreeDView::DocumentChanged(change);
    if (TViewState* state = State(); state && (change.Has(Change::NewModel) || change.Has(Change::ZoomToExtents))) {
        // Each projection is made current in turn, because ShrinkView works on the state as it is
        // then set, and the one on show is put back afterwards. The base view has handled the
        // change first, so its fit is what gets shrunk.
        const int shown = state->Projection();
        for (int type = kFrontView; type <= k3DView; ++type) {
            SetProjectionType(*state, type);
            ShrinkView(*state, kDiagramRoom);
        }
        SetProjectionType(*state, shown);
        Points().SetAllViewsChanged();
    }
    // ZoomToExtents is not among kPlotChanges, so a change of that kind alone ends here after the
    // shrinking, with no repaint or new title from this method.
    if ((change.kinds & kPlotChanges) == 0) return;
    InvalidateViewRect(nullptr, true);
    // The caption (which reads the results) follows them even while the window is not drawn.
    if (State() && Frame()) Frame()->ShowViewTitle(GetTitle());
}

bool BWPlotView::MembersRendered() const {
    // Only the deflected shape is drawn as solids; every other diagram over lines.
    return WindowState().PlotState().ShownDiagramKind == kDeflectionDiagram && BWThreeDView::MembersRendered();
}

bool BWPlotView::AnimateEnabled() const {
    const TPlotState& plot = WindowState().PlotState();
    // Results of any case are enough here, not just those of the shown one; the kind must be a
    // result diagram, so an efficiency plot cannot be animated.
    return plot.ShownDiagramKind >= 1 && plot.ShownDiagramKind <= kDiagramTypeCount &&
           plot.ViewMode == PlotViewMode::Structure && AnyResultsPresent(Document().Results());
}

bool BWPlotView::Animate(int captureKind, int kind, int first, int last) {
    // Turning the view needs no results and stays with the base view; the other kinds are played
    // as plot films.
    if (kind == kAnimateViewAngle) return BWThreeDView::Animate(captureKind, kind, first, last);
    return Films().PlayPlot(captureKind, kind, first, last);
}

void BWPlotView::LoadSettings(const std::string& section) {
    // The base view's settings are handled before the plot's own, here and in SaveSettings.
    BWThreeDView::LoadSettings(section);
    LoadPlotSettings(WindowState().PlotState(), section, &overlaySource_);
}

void BWPlotView::SaveSettings(const std::string& section) {
    BWThreeDView::SaveSettings(section);
    SavePlotSettings(WindowState().PlotState(), section);
}

std::string BWPlotView::JointName(int joint, int flag) const {
    const std::string base = BWThreeDView::JointName(joint, flag);
    TModelDocument& document = Document();
    if (!document.Results().ResultsUsable(document.ShownKey()) || WindowState().PlotState().ViewMode != 0) return base;
    const TPlotDrawing drawing = Drawing();
    const bool otherWay = plat::IsShiftDown() || plat::IsControlDown();
    // The deflection diagram gives the joint's plot text, even for a key of kind 1. For other
    // diagrams that kind has no reactions added and the plain name is returned.
    if (WindowState().PlotState().ShownDiagramKind == kDeflectionDiagram)
        return PlotJointText(drawing, joint, base, otherWay);
    if (document.ShownKey().kind == 1) return base;
    return ReactionHoverText(drawing, joint, base, otherWay);
}

std::string BWPlotView::MemberName(int member, int flag, int x, int y) const {
    const std::string base = BWThreeDView::MemberName(member, flag, x, y);
    TModelDocument& document = Document();
    const TPlotState& plot = WindowState().PlotState();
    // Decided before the tests below, which return the plain name when ShownDiagramKind is 0 or
    // less, as it is for an efficiency plot.
    if (ShowsEfficiency(plot) && plot.ViewMode == PlotViewMode::Structure)
        return base + EfficiencyTipText(document.Model(), member, plot.ShownEfficiencyKind);
    const TViewState* state = State();
    if (!state || !document.Results().ResultsUsable(document.ShownKey()) || plot.ShownDiagramKind <= 0 ||
        plot.ViewMode != 0)
        return base;
    const TFrameModel& model = document.Model();
    const TIntPoint a = state->ProjectToScreen(MemberEndPosition(model, member, 1));
    const TIntPoint b = state->ProjectToScreen(MemberEndPosition(model, member, 2));
    const double dx = b.x - a.x, dy = b.y - a.y, span = dx * dx + dy * dy;
    // The mouse is dropped at a right angle onto the member's line on the screen. With ends at
    // (100,200) and (300,200) and the mouse at (150,210), t is 50 * 200 / 40000 = 0.25, so a
    // member 8 long is read at 2. Beyond an end t is held at 0 or 1, and a member seen end on,
    // with span 0, is read at its start.
    const double t = span > 0.0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / span, 0.0, 1.0) : 0.0;
    const double length = MemberLength(model, member);
    const int component = DiagramResultKind(plot.ShownDiagramKind);
    const std::string name = ResultQuantityName(component);
    const std::string unit = ResultUnitText(component);
    auto valueAt = [&](double position) {
        double v = 0.0;
        // The member is passed as a negative entry, as in the picked views. v starts at 0, so the
        // text has a defined number even if no value is written to it.
        DisplayValueAt(model, actions_, document.ShownKey(), -member, component, position, v);
        return FormatResultValue(component, v, document.Numbers()) + " " + unit;
    };
    // Three values are given: at the point nearest the mouse, then at end 1 and end 2, which are
    // the positions 0 and the full length.
    return base + ", " + GetStrMenuText(texts::OverlayTexts::LocalX) + "=" +
           FormatLength(t * length, document.Numbers()) + " " + LengthUnitText() + ", " + name + "=" +
           valueAt(t * length) + ", " + name + "(1)=" + valueAt(0.0) + ", " + name + "(2)=" + valueAt(length);
}

}  // namespace bw
