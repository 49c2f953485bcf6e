/*
 * Turns presses, keys and commands in the frame window into edits of the model, and fills the
 * window's tool bars. A left press goes to the add tool while adding_ is set and to the base view
 * otherwise; ClickAt sorts a press into a dialog, a drag or a plain selection. EnterAddMode sets
 * the four tool flags together and EnterSelectMode clears them, so no other method should switch
 * the tool on or off. Each mouse gesture builds its own TPicks, gives up the view's mouse capture,
 * runs a tracker and passes the outcome to geometry_, which makes the edit.
 */
#include "shell/ui/FrameView.h"

#include <cstdlib>

#include "controls/MouseKeys.h"
#include "core/strings/StringLists.h"
#include "model/queries/MemberEnds.h"
#include "model/queries/MemberSections.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/MenuManager.h"
#include "controls/RectTracker.h"
#include "dialogs/EditSelection.h"
#include "commands/frame/FrameBars.h"
#include "commands/frame/FrameContextMenu.h"
#include "dialogs/geometry/GeometryEdits.h"
#include "commands/frame/JointCommands.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewExtents.h"
#include "platform/KeyState.h"
#include "resources/CommandIds.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "shell/ui/SectionComboBox.h"
#include "views/DrawHelpers.h"
#include "views/LinkOutlines.h"
#include "views/NumericHelpers.h"
#include "views/Picking.h"
#include "views/ViewList.h"
#include "views/ViewMouse.h"
#include "views/ViewStateProjection.h"

namespace bw {

namespace {
// ClickAt and TPicks share this reach, so a press and the gesture it starts hit joints and members
// alike.
constexpr int kPickTolerancePoints = 3;
// The section choice stands in place of the Member bar's sixth button, a separator.
constexpr int kSectionChoicePosition = 6;
constexpr const char* kSectionNameSeparator = ", ";
// A press that moves no further than this is a click.
constexpr int kDragThreshold = 3;

// Each axis is tested alone: a shift of (3, 3) is still a click, while (4, 0) is a move.
bool Moved(const TIntPoint& a, const TIntPoint& b) {
    return std::abs(a.x - b.x) > kDragThreshold || std::abs(a.y - b.y) > kDragThreshold;
}

// The selection bits of the frame window's set, put back after a press that was a click.
struct TSelectionSnapshot {
    // The bits are stored in iteration order, and Restore reads them back by number from 1, so
    // joint 1 lies at index 0.
    explicit TSelectionSnapshot(const TFrameModel& model) : joints(model.Joints.SetCounts), members(model.Members.SetCounts) {
        for (const TJoint& j : model.Joints) jointBits.push_back(j.SetBits);
        for (const TMember& m : model.Members) memberBits.push_back(m.SetBits);
    }
    // Works only while the model has as many joints and members as when the snapshot was taken,
    // since the current counts index the saved bits. The set counts go back together with the
    // bits, or the two would disagree.
    void Restore(TFrameModel& model) const {
        for (int j = 1; j <= model.Joints.Count(); ++j) model.Joints.At(j).SetBits = jointBits[std::size_t(j - 1)];
        for (int m = 1; m <= model.Members.Count(); ++m) model.Members.At(m).SetBits = memberBits[std::size_t(m - 1)];
        model.Joints.SetCounts = joints;
        model.Members.SetCounts = members;
    }
    TSetCounts joints, members;
    std::vector<uint8_t> jointBits, memberBits;
};

// The moving members as a rubber band that follows the mouse, snapped to the grid.
class TMovingSetTracker final : public TRectTracker {
public:
    TMovingSetTracker(TMovingSet& moving, const TViewState& state) : moving_(moving), state_(state) {}

protected:
    // Shifts by the difference from the offset already applied, because the band's points keep
    // their earlier moves. With a start of 100, a current x of 130 and an offset of 20, the points
    // move by 10 more.
    void DrawShape() override {
        const TIntPoint shift{current_.x - start_.x - moving_.Offset().x, current_.y - start_.y - moving_.Offset().y};
        moving_.Shift(shift.x, shift.y);
        DrawMembers();
    }
    // Drawing the same lines a second time removes them, so the points must not have shifted
    // between the drawing and the erasing.
    void EraseShape() override { DrawMembers(); }
    void OnShow() override { DrawMembers(); }
    void OnHide() override { DrawMembers(); }
    // Snaps every tracked point whatever the tracker's own flag says, so the band jumps from grid
    // point to grid point when the grid applies.
    void AdjustPoint(TIntPoint& p, bool /*snapped*/) override { p = SnapToGrid(state_, p); }

private:
    void DrawMembers() {
        TDrawTarget* dc = CurrentDrawContext();
        if (!dc) return;
        const TDrawPenStateScope penState;
        const TDrawColourScope colours;
        dc->ResetPen();
        // This mode inverts the screen under the pen in a way a second pass undoes; with a plain
        // copying pen the band would leave trails.
        dc->SetROP2(kRopNotXorPen);
        dc->SetTextColour(ColourBlack);
        for (std::size_t i = 0; i < moving_.MemberCount(); ++i) {
            const auto ends = moving_.MemberEndPoints(i);
            dc->MoveTo(ends[0].x, ends[0].y);
            dc->LineTo(ends[1].x, ends[1].y);
        }
    }

    // Both are references to objects of the caller, which must outlive the tracker; the shifts
    // made here are seen by the caller afterwards.
    TMovingSet& moving_;
    const TViewState& state_;
};
}  // namespace

// The frame window's current projection as the mouse edits see it. The joints are
// projected afresh for every question, since an edit moves, adds and deletes them.
class BWFrameView::TPicks final : public TFramePicks {
public:
    // Members are initialised in the order they are declared, so projection_ and points_ must stay
    // above window_, which is built from both.
    TPicks(BWFrameView& view, TViewState& state)
        : state_(state),
          projection_(state, true),
          window_{view.Document().Model(), kFrameWindow, projection_, points_, view.FrameClipping()},
          device_(&view.TDrawWidget::DrawContext()) {}

    bool IsThreeD() const override { return state_.Projection() == k3DView; }
    // Projects straight from the joint's position in the model, not from points_, so it is right
    // even just after an edit.
    TIntPoint JointPoint(int j) const override {
        const TScreenPoint p = projection_.ProjectToScreen(state_.Projection(), Model().Joints.At(j).Position);
        return {p.x, p.y};
    }
    // Answers 0 for no joint, since joint numbers start at 1. The accept test lets a caller leave
    // joints out of the search, such as the one a line started from.
    int JointAt(const TIntPoint& p, const std::function<bool(int)>& accept) const override {
        TPickFilter filter;
        filter.tolerance = kPickTolerancePoints;
        filter.predicate = accept;
        int joint = 0;
        Picker().FindJointAt(p.x, p.y, joint, filter);
        return joint;
    }
    int MemberAt(const TIntPoint& p) const override {
        int member = 0;
        Picker().FindMemberAt(p.x, p.y, member, kPickTolerancePoints);
        return member;
    }
    // A screen point has two coordinates only, so the result starts as `from` and keeps its value
    // in whatever the conversion does not set.
    TPoint3D ModelPoint(const TIntPoint& p, const TPoint3D& from) const override {
        TPoint3D point = from;
        state_.ScreenToModel(p, point);
        return point;
    }
    TPoint3D DepthPoint() const override { return state_.DepthPoint(); }
    bool JointVisible(int j) const override { return IsJointVisible(Model(), window_.clipping, j); }

private:
    TFrameModel& Model() const { return window_.model; }
    // Every pick projects the whole model again before it searches. This costs time in a loop over
    // many points, but a pick can't then meet a joint where it used to be.
    TPicker Picker() const {
        points_.UpdateAll(Model(), projection_);
        points_.currentProjection = state_.Projection();
        return TPicker(window_, device_);
    }

    TViewState& state_;
    TViewStateProjection projection_;
    // Mutable because the const questions refresh it through Picker.
    mutable TViewPoints points_;
    TSelectionView window_;
    const TDrawTarget* device_;
};

// The geometry and generate commands are kept by reference and must outlive the view, whose
// destructor still calls them.
BWFrameView::BWFrameView(const std::string& section, TModelDocument& document, TWindowState& windows,
                         TGeometryCommands& geometry, TGenerateCommands& generate, QWidget* parent)
    : BWThreeDView(kFrameWindow, section, document, windows, parent),
      geometry_(geometry),
      generate_(generate),
      frameCommands_(document) {
    AddCommands(frameCommands_.Table());
    AddCommands(OwnCommands());
}

// The callbacks set in CreateView capture this view, so they are replaced before it goes.
// Otherwise the next Geometry or Generate command would call into a destroyed window; arcs fall
// back to the front view.
BWFrameView::~BWFrameView() {
    geometry_.SetJointVisibility({});
    generate_.SetProjection([] { return int(kFrontView); });
}

// Both callbacks look up the model and the state when they are called, so they follow later
// changes of the view and its clipping.
void BWFrameView::CreateView() {
    BWThreeDView::CreateView();
    // The selected joints the Geometry commands move are those this window draws.
    geometry_.SetJointVisibility(
        [this](int j) { return IsJointVisible(Document().Model(), FrameClipping(), j); });
    // An arc is generated in the plane this window looks at.
    generate_.SetProjection([this] { return State() ? State()->ViewProjectionKind() : int(kFrontView); });
}

void BWFrameView::ReleaseViewCapture() {
    // The crosshair modes hold the mouse; a gesture's tracker takes it over.
    ReleaseMouse();
    // The state keeps its own note of the capture, which must be cleared with the real one or the
    // two would disagree.
    if (State()) State()->SetMouseCaptured(false);
}

// Shift is read once, as the tool is taken up: held then, it keeps the member tool for further
// presses, and letting go of it later changes nothing.
void BWFrameView::EnterAddMode(bool connected, bool spring) {
    adding_ = true;
    connected_ = connected;
    spring_ = spring;
    keepAdding_ = plat::IsShiftDown();
    if (State()) State()->SetMouseMode(kMousePick);
}

// May be called when no tool is active. The flags are cleared first, even if there is no state or
// the mouse is in some other mode, which is then left as it is.
void BWFrameView::EnterSelectMode() {
    adding_ = connected_ = keepAdding_ = spring_ = false;
    TViewState* state = State();
    if (!state || state->MouseMode() != kMousePick) return;
    // The crosshair goes, and with the normal mode the mouse is given back to the other windows.
    {
        // The crosshair is taken off at the point where the mouse was last noted, while the pick
        // mode is still on and a drawing scope is open.
        const TDrawScope scope(&TDrawWidget::DrawContext());
        ShowCrossHair(state->LastMousePoint().x, state->LastMousePoint().y, false);
    }
    SetViewMouseMode(*state, kMouseNormal);
}

// The rows capture this view and read its flags each time they run, so the check marks follow the
// tool without the table being rebuilt.
TCommandTable BWFrameView::OwnCommands() {
    TCommandTable table;
    // Members can be added only while the document has no steps; the three add commands share this
    // test.
    const auto editable = [this] { return Document().Steps().Count() == 0; };
    // Makes the rows for single and connected members in one loop; each row keeps its own copy of
    // `connected`.
    for (const bool connected : {false, true}) {
        const int command = connected ? cmd::AddConnectedMembers : cmd::AddMember;
        table.push_back({command, [this, connected] { AddMember(connected); },
                         [this, editable, connected](TCommandUI& ui) {
                             ui.Enable(editable());
                             ui.SetCheck(adding_ && !spring_ && connected_ == connected);
                         }});
    }
    table.push_back({cmd::AddSpringMember, [this] { AddSpringMember(); }, [this, editable](TCommandUI& ui) {
                         ui.Enable(editable());
                         ui.SetCheck(adding_ && spring_);
                     }});
    table.push_back({cmd::LoadProperties, [this] { EditProperties(); }, {}});
    // Grid lock: the crosshair snaps to the grid that is shown, or neither.
    table.push_back({cmd::GridLock,
                     [this] {
                         TViewState* state = State();
                         if (!state) return;
                         // Only the snap is read and both settings are written from it, so they
                         // agree afterwards even if they differed: with snap off and the grid
                         // shown, both end up on.
                         const bool on = !state->GridSnap();
                         state->SetGridSnap(on);
                         state->SetGridVisible(on);
                         RedrawView(kFrameWindow, false);
                     },
                     [this](TCommandUI& ui) { ui.SetCheck(State() && State()->GridSnap()); }});
    return table;
}

// Choosing the command again while a tool is active does nothing; it does not put the tool down.
void BWFrameView::AddMember(bool connected) {
    if (adding_ || !geometry_.MayAddMembers()) return;
    // Tested before EnterAddMode, which reads Shift alone as the wish to keep the tool. Connected
    // members have no dialog, so for them both keys held simply keep the tool.
    if (!connected && plat::IsShiftDown() && plat::IsControlDown()) {
        connected_ = false;
        geometry_.AddMemberByDialog();
        return;
    }
    EnterAddMode(connected, false);
}

void BWFrameView::AddSpringMember() {
    if (adding_ || !geometry_.MayAddMembers()) return;
    // Between the two joints selected, or else drawn from joint to joint.
    if (FrameCount(Document().Model().Joints.SetCounts) == 2) geometry_.AddSpringMemberBetweenSelected();
    else EnterAddMode(false, true);
}

// Member sheets are optional, so the pointer is tested first. A joint counts only when it is the
// one joint selected and no member is selected with it.
bool BWFrameView::OffersProperties() {
    return (memberSheets_ && memberSheets_->OffersProperties()) ||
           (Selection().OneJointSelected() && !Selection().MembersSelected());
}

void BWFrameView::EditProperties() {
    if (memberSheets_ && memberSheets_->OffersProperties()) {
        // Only a spring member gets the opening effect here; 0 means that none is selected and the
        // sheet opens without it.
        if (const int spring = memberSheets_->SelectedSpringMember(); spring != 0)
            OpenFrom(SpringMemberMiddle(spring));
        memberSheets_->EditProperties(&TDrawWidget::DrawContext());
    }
    // Else one joint alone.
    else if (OffersProperties()) EditJoint(TModelSelection(Document().Model()).FirstSelectedJoint(kFrameSet));
}

bool BWFrameView::EditJoint(int joint) {
    TViewState* state = State();
    // The range test guards only the opening effect, which has to look the joint up. The number
    // goes on to the command in either case, and its answer is returned.
    if (state && joint >= 1 && joint <= Document().Model().Joints.Count()) {
        TPicks picks(*this, *state);
        OpenFrom(picks.JointPoint(joint));
    }
    return geometry_.EditJoint(joint, &TDrawWidget::DrawContext());
}

// Averages the projected ends in whole points: ends at (10, 40) and (31, 20) give (20, 30).
// Without a state, or for a number out of range, the answer is the origin.
TIntPoint BWFrameView::SpringMemberMiddle(int spring) {
    TViewState* state = State();
    const TFrameModel& model = Document().Model();
    if (!state || spring < 1 || spring > model.SpringMembers.Count()) return {};
    const TViewStateProjection projection(*state, true);
    TPoint3D ends[2];
    // The ends are numbered from 1 in the query but from 0 in the array.
    for (int e = 0; e < 2; ++e) ends[e] = SpringMemberEndPosition(model, spring, e + 1);
    const TScreenPoint a = projection.ProjectToScreen(state->Projection(), ends[0]);
    const TScreenPoint b = projection.ProjectToScreen(state->Projection(), ends[1]);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void BWFrameView::OpenFrom(const TIntPoint& p) {
    TViewState* state = State();
    if (!state) return;
    // Outlines grow from what was picked to the window the dialog about it opens over.
    TDrawTarget& dc = TDrawWidget::DrawContext();
    const TDrawScope scope(&dc);
    // The starting rectangle is one point wide and high, so p = (10, 20) grows from 10, 20, 11,
    // 21.
    AnimateToViewRect(dc, *state, {p.x, p.y, p.x + 1, p.y + 1}, false, TickTimer());
}

bool BWFrameView::DeclinesProperties(int command) {
    // Properties with nothing of this window's selection to show are left to the Load window's.
    return command == cmd::LoadProperties && !OffersProperties();
}

// A declined command returns false without reaching the base view, whose table holds a row for it
// that would otherwise run.
bool BWFrameView::CommandNotify(int command) {
    return !DeclinesProperties(command) && BWThreeDView::CommandNotify(command);
}

// Must decline under the same test as CommandNotify, so that the window which sets the state of
// the menu item is also the one that runs it.
bool BWFrameView::OnUpdateCommand(int command, TCommandUI& ui) {
    return !DeclinesProperties(command) && BWThreeDView::OnUpdateCommand(command, ui);
}

// A double click while adding counts as an ordinary press. The spring tool is put down after one
// attempt, whether or not it added anything; the member tool stays only if keepAdding_ is set.
void BWFrameView::LeftButtonDown(int x, int y, int keyFlags, bool doubleClick) {
    TViewState* state = State();
    if (!state || !adding_) {
        BWThreeDView::LeftButtonDown(x, y, keyFlags, doubleClick);
        return;
    }
    if (spring_) {
        AddSpringMemberByDragging({x, y});
        EnterSelectMode();
        return;
    }
    AddMembersByDragging({x, y});
    if (!keepAdding_) EnterSelectMode();
}

void BWFrameView::RightButtonDown(int x, int y, int keyFlags, bool doubleClick) {
    const TFrameModel& model = Document().Model();
    const int menu = FrameContextMenu({(keyFlags & (kMouseShift | kMouseControl)) != 0, adding_,
                                       FrameCount(model.Members.SetCounts), FrameCount(model.Joints.SetCounts)});
    // No menu means that the right button puts the add tool down, as Escape does.
    if (menu == 0) {
        EnterSelectMode();
        return;
    }
    if (menu == kThreeDViewMenu) {
        BWThreeDView::RightButtonDown(x, y, keyFlags, doubleClick);
        return;
    }
    if (Menus()) ShowContextMenu(*Menus(), menu, x, y);
}

// Gives false when the view has no TChildFrame around it, since the bars belong to that frame.
bool BWFrameView::MakeBar(const TFrameBarLayout& layout) {
    auto* frame = dynamic_cast<TChildFrame*>(Frame());
    TBarList* bars = frame ? &frame->Bars() : nullptr;
    int index = 0;
    if (!bars || !bars->CreateBar(index)) return false;
    if (!bars->LoadBar(index, layout.resource)) {
        // A bar without its buttons is left out.
        bars->ShowBar(index, false);
        return false;
    }
    // The allowed sides are set before the bar is docked on one of them.
    switch (layout.docking) {
        case TBarDocking::AnySideTop:
            bars->EnableDocking(index, Qt::AllToolBarAreas);
            bars->DockBar(index, Qt::TopToolBarArea);
            break;
        case TBarDocking::TopOrBottomBeside:
            bars->EnableDocking(index, Qt::TopToolBarArea | Qt::BottomToolBarArea);
            bars->DockBar(index, Qt::TopToolBarArea);
            break;
        case TBarDocking::AnySideLeft:
            bars->EnableDocking(index, Qt::AllToolBarAreas);
            bars->DockBar(index, Qt::LeftToolBarArea);
            break;
    }
    bars->SetBarTitle(QString::fromStdString(GetStrMenuText(layout.title)), index);
    if (layout.sectionChoice) {
        QToolBar* bar = bars->Bar(index);
        const QList<QAction*> buttons = bar->actions();
        // With fewer buttons there is no place for the choice; sectionCombo_ then stays null,
        // which DocumentChanged allows for.
        if (buttons.size() >= kSectionChoicePosition) {
            // Positions count from 1 and the list from 0, so the sixth button is at index 5.
            QAction* place = buttons[kSectionChoicePosition - 1];
            sectionCombo_ = new TSectionComboBox(
                Document(), [this] { if (Menus()) Menus()->Execute(cmd::SectionType); }, bar);
            // The box goes in before the separator, which marks the place and so can be removed
            // only afterwards.
            bar->insertWidget(place, sectionCombo_);
            bar->removeAction(place);
        }
    }
    bars->ShowBar(index, true);
    return true;
}

int BWFrameView::CreateToolBars() {
    return CreateFrameBars([this](const TFrameBarLayout& layout) { return MakeBar(layout); });
}

void BWFrameView::DocumentChanged(const TDocumentChange& change) {
    BWThreeDView::DocumentChanged(change);
    // Refilled after every change, whatever its kind, so the list can't fall behind the document's
    // sections.
    if (sectionCombo_) sectionCombo_->Refill();
}

// A base text of "M3" with a section named "Pipe" gives "M3, Pipe". A member without a valid
// section keeps the base text alone.
std::string BWFrameView::MemberName(int member, int flag, int x, int y) const {
    std::string text = BWThreeDView::MemberName(member, flag, x, y);
    const TSectionLibrary& sections = Document().Sections();
    SectionRef ref;
    if (GetMemberSectionRef(Document().Model(), member, ref) && sections.IsValidSection(ref.group, ref.section))
        text += kSectionNameSeparator + SectionName(sections, ref);
    return text;
}

void BWFrameView::KeyDown(int key, bool shift) {
    switch (key) {
        case Qt::Key_Escape:
            // With no tool active, Escape goes on to the base view.
            if (!adding_) break;
            EnterSelectMode();
            return;
        case Qt::Key_Delete:
        case Qt::Key_Backspace: Commands().Find(cmd::EditClear)->run(); return;
        case Qt::Key_F4: {
            // Nothing in the model changed, yet every result goes.
            const TModelDocument::TEditStep step(Document());
            Document().DiscardResults(ResultFamily::All, 0);
            return;
        }
        default: break;
    }
    BWThreeDView::KeyDown(key, shift);
}

// Answers 1 when a dialog, a link group or a drag has used the press, and 0 for a plain selection
// or a dialog that reports false.
int BWFrameView::ClickAt(int x, int y, int keyFlags, bool doubleClick) {
    TPickResult picked;
    Selection().PickItem(x, y, picked, kPickTolerancePoints, kDesignSingleMembers);
    // At most one of the two numbers is not 0; a spring member or empty space leaves both at 0.
    const int joint = picked.kind == kPickJoint ? picked.number : 0;
    const int member = picked.kind == kPickMember ? picked.number : 0;
    if (doubleClick) {
        // Joints need no member sheets, so they are handled before the test for them.
        if (joint != 0) return EditJoint(joint) ? 1 : 0;
        if (!memberSheets_) return 0;
        if (member != 0) return memberSheets_->EditMemberEntry(member) ? 1 : 0;
        if (picked.kind != kPickSpringMember) return 0;
        OpenFrom(SpringMemberMiddle(picked.number));
        return memberSheets_->EditSpringMemberProperties(picked.number, &TDrawWidget::DrawContext()) ? 1 : 0;
    }
    if (joint == 0 && member == 0) {
        const TFrameModel& model = Document().Model();
        // Link groups can be hit only while they are displayed, and only where no joint or member
        // was picked.
        const int group = WindowState().DisplayFlags().jointLinks != 0
                              ? FindLinkGroupAt(model, ShownJointPoints(model, FrameClipping(), Points()), x, y)
                              : 0;
        if (group != 0) {
            if (RunLinkGroupEdit(Document(), group)) RefreshAllViews();
            return 1;
        }
        return BWThreeDView::ClickAt(x, y, keyFlags, doubleClick);
    }
    // DragFrom puts the selection back before it reports a click, so SelectAt starts from what was
    // selected before the press and a toggle with Shift or Ctrl is not applied twice.
    if (DragFrom({x, y}, joint, member, keyFlags)) return 1;
    // A press on an object that did not move it is a plain click on it.
    Selection().SelectAt(x, y, keyFlags, 0);
    return 0;
}

// Needs a joint or a member that is not 0; ClickAt sees to that. In the 3D projection nothing is
// dragged, and the press stays a click.
bool BWFrameView::DragFrom(const TIntPoint& press, int joint, int member, int keyFlags) {
    TViewState* state = State();
    if (!state || state->Projection() == k3DView) return false;
    TFrameModel& model = Document().Model();
    // Taken before the first change to the selection, as it is what a click or a cancelled drag
    // goes back to.
    const TSelectionSnapshot before(model);
    const bool add = (keyFlags & (kMouseShift | kMouseControl)) != 0;
    // The press makes what it hit selected, as a click would, so that it moves with the rest.
    TSelectionEdit selection(model);
    // A member counts as selected when both its end joints are in the set; its own bit is not
    // asked.
    const bool selected = joint != 0 ? selection.IsJointInSet(joint, kFrameSet)
                                     : selection.IsJointInSet(model.Members.At(member).EndJoints[0], kFrameSet) &&
                                           selection.IsJointInSet(model.Members.At(member).EndJoints[1], kFrameSet);
    // Pressing something already selected keeps the whole selection and drags it together.
    // Pressing something else replaces the selection, unless Shift or Ctrl adds to it.
    if (!selected) {
        if (!add) selection.ClearSet(kFrameSet);
        if (joint != 0) selection.AddJointToSet(joint, kFrameSet);
        else selection.AddMemberToSet(member, kFrameSet);
    }
    TPicks picks(*this, *state);
    TMovingSet moving(model, picks);
    // Built after the selection is settled, so that what was pressed is part of what moves.
    moving.Build();
    // A joint is dragged from its own position, not from the press beside it. With the joint at
    // (100, 100), a press at (102, 99) and the tracker ending at (142, 99), the end is (140, 100).
    const TIntPoint start = joint != 0 ? picks.JointPoint(joint) : press;
    TMovingSetTracker tracker(moving, *state);
    ReleaseViewCapture();
    TDrawTarget& dc = TDrawWidget::DrawContext();
    bool tracked = false;
    TIntPoint end = start;
    {
        const TDrawScope scope(&dc);
        const TIntRect bounds = GetViewDrawRect(*state);
        tracker.SetBounds(bounds.left, bounds.top, bounds.right, bounds.bottom);
        tracked = tracker.Track(&dc, press.x, press.y, press.x, press.y, TRectTracker::kDrag, TRectTracker::kFree, 0) &&
                  !tracker.Cancelled();
        // A joint drag ends where the mouse ends, measured from the joint itself.
        end = {start.x + tracker.Current().x - press.x, start.y + tracker.Current().y - press.y};
    }
    // The band moved the screen points; the drop measures from where they were.
    moving.Shift(-moving.Offset().x, -moving.Offset().y);
    // Escape and a move within the threshold both end here, with the selection as it was before
    // the press.
    if (!tracked || !Moved(start, end)) {
        before.Restore(model);
        return false;
    }
    // A refused drop still leaves the selection the press made, so that change is marked in a step
    // of its own.
    if (geometry_.DropDrag(picks, moving, joint, start, end) == TDragOutcome::Refused) {
        TModelDocument::TEditStep step(Document());
        Document().MarkChanged(Change::Selection);
    }
    RedrawModelViews(false);
    return true;
}

// The callers have made sure that there is a state. `to` may be written even when the answer is
// false, so it counts only after true.
bool BWFrameView::TrackMemberLine(const TIntPoint& from, bool first, TIntPoint& to) {
    TViewState* state = State();
    TDrawTarget& dc = TDrawWidget::DrawContext();
    const TIntRect bounds = GetViewDrawRect(*state);
    const TDrawScope scope(&dc);
    // The first line tries a drag and, if that is too short, two clicks; a later line goes
    // straight to the clicks, as no button is being held down from a press.
    for (const int mode : {TRectTracker::kDrag, TRectTracker::kClick}) {
        if (mode == TRectTracker::kDrag && !first) continue;
        TLineTracker line;
        line.colour = ColourBlack;
        line.clip = bounds;
        const TIntPoint snapped = SnapToGrid(*state, from);
        line.SetBounds(bounds.left, bounds.top, bounds.right, bounds.bottom);
        const bool shown = line.Track(&dc, snapped.x, snapped.y, snapped.x, snapped.y, mode, TRectTracker::kFree, 0);
        // Escape ends the whole attempt; a cancelled drag does not go on to the click mode.
        if (line.Cancelled()) return false;
        to = SnapToGrid(*state, line.Current());
        // Lengths are compared after snapping, so a line that snaps back to its start gives
        // nothing, however the mouse moved.
        if (shown && Moved(snapped, to)) return true;
    }
    return false;
}

bool BWFrameView::AddMembersByDragging(const TIntPoint& press) {
    TViewState* state = State();
    if (!state) return false;
    TPicks picks(*this, *state);
    ReleaseViewCapture();
    // A line by press, drag and release, or else by two clicks; none after Escape.
    const auto trackLine = [this](const TIntPoint& from, bool first, TIntPoint& to) {
        return TrackMemberLine(from, first, to);
    };
    // The last callback paints at once with repaint instead of waiting for the event loop, so an
    // added member can show while the gesture is still running.
    return geometry_.AddMembersByMouse(picks, SnapToGrid(*state, press), connected_, trackLine, [this] {
        InvalidateViewRect(nullptr, true);
        repaint();
    });
}

bool BWFrameView::AddSpringMemberByDragging(const TIntPoint& press) {
    TViewState* state = State();
    if (!state) return false;
    TPicks picks(*this, *state);
    ReleaseViewCapture();
    const bool added = geometry_.AddSpringMemberByMouse(
        picks, SnapToGrid(*state, press),
        [this](const TIntPoint& from, bool first, TIntPoint& to) { return TrackMemberLine(from, first, to); });
    // One redraw after the gesture is enough for a single spring member, and it is made even when
    // none was added.
    InvalidateViewRect(nullptr, true);
    return added;
}

}  // namespace bw
