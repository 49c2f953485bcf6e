/*
 * Carries out edits of joints and members from dialogs, the selection or the mouse, and tells the
 * document what changed. The usual course is to take the input, open an undo step, change the
 * model, then either refresh and end the step or cancel it. The boolean given to CancelUndoStep
 * says whether the model has to be put back: false where the edit left it untouched, true where
 * part of it may remain.
 */
#include "commands/geometry/GeometryCommands.h"

#include "controls/Messages.h"
#include "dialogs/geometry/GeometryDialogs.h"
#include "dialogs/geometry/GeometryEdits.h"
#include "model/records/ModelSelection.h"
#include "platform/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "document/ModelDocument.h"
#include "views/ViewPoints.h"

namespace bw {

// The default visibility test reads the model at each call and holds a reference to the document,
// which has to outlive this object.
TGeometryCommands::TGeometryCommands(TModelDocument& document)
    : document_(document),
      visible_([&document](int j) { return IsJointVisible(document.Model(), TClipping{}, j); }),
      duplicate_(StartingDuplicateSettings()) {}

// Move has no rule for enabling it, as its dialog can also move the origin, which needs no
// selection. Duplicate is held back while construction steps exist and needs a selected member;
// selected joints alone do not enable it.
TCommandTable TGeometryCommands::Table() {
    const auto selection = [this](TCommandUI& ui) { ui.Enable(JointsOrMembersSelected()); };
    return {
        {cmd::MoveSelection, [this] { RunMoveCommand(); }, {}},
        {cmd::RotateSelection, [this] { RunRotateCommand(); }, selection},
        {cmd::ExtrudeJoints, [this] { RunExtrudeCommand(); }, selection},
        {cmd::DuplicateSelection, [this] { RunDuplicateCommand(); },
         [this](TCommandUI& ui) { ui.Enable(!StepsExist() && FrameCount(document_.Model().Members.SetCounts) > 0); }},
    };
}

bool TGeometryCommands::StepsExist() const { return document_.Steps().Count() > 0; }

bool TGeometryCommands::JointsOrMembersSelected() const {
    const TFrameModel& model = document_.Model();
    return FrameCount(model.Joints.SetCounts) > 0 || FrameCount(model.Members.SetCounts) > 0;
}

// Shows the warning itself, so a caller that gets false just returns.
bool TGeometryCommands::MayAddMembers() const {
    if (!StepsExist()) return true;
    WarnById(texts::DocumentTexts::StepsHoldMembers);
    return false;
}

// `kinds` is joined to Geometry by a bitwise or, so 0 reports the geometry alone. Results are
// discarded without a test, so this is called only once an edit has succeeded.
void RefreshAfterGeometryEdit(TModelDocument& document, uint32_t kinds) {
    document.DiscardResults(ResultFamily::All, 0);
    document.ComputeExtents();
    document.MarkChanged(Change::Geometry | kinds);
}

void TGeometryCommands::GeometryChanged(uint32_t kinds) { RefreshAfterGeometryEdit(document_, kinds); }

// The joints are gathered before the step opens, so a selection with no joint to move returns
// false and leaves no trace in the history. MoveJointsTo fills in `refusal`, which picks the
// warning shown after the cancel.
bool TGeometryCommands::MoveSelection(TTextId step, const std::function<TPoint3D(const TPoint3D&)>& target) {
    TFrameModel& model = document_.Model();
    const std::vector<int> joints = MovingJoints(model, visible_);
    if (joints.empty()) return false;
    document_.BeginUndoStep(step);
    TMergeRefusal refusal = TMergeRefusal::None;
    if (!MoveJointsTo(model, joints, target, refusal)) {
        // The joints moved on a copy of the model: the model is as it was.
        document_.CancelUndoStep(false);
        WarnMergeRefused(refusal);
        return false;
    }
    GeometryChanged(Change::Selection);
    document_.EndUndoStep();
    return true;
}

bool TGeometryCommands::RunMoveCommand() {
    TMoveDialog dialog(FrameCount(document_.Model().Joints.SetCounts) > 0, document_.Numbers());
    if (!dialog.RunModal()) return false;
    const TPoint3D offset = dialog.Offset();
    if (dialog.MovesOrigin()) {
        document_.BeginUndoStep(texts::General::MoveOrigin);
        MoveOrigin(document_.Model(), offset);
        GeometryChanged(0);
        document_.EndUndoStep();
        return true;
    }
    return MoveSelection(texts::General::MoveSelection,
                         [&offset](const TPoint3D& p) { return AddVectors(p, offset); });
}

bool TGeometryCommands::RunRotateCommand() {
    TRotateDialog dialog(document_.Numbers());
    if (!dialog.RunModal()) return false;
    const TPoint3D centre = dialog.Centre();
    const TPoint3D angles = dialog.Angles();
    return MoveSelection(texts::General::Rotate, [&](const TPoint3D& p) {
        // RotateAboutCentre turns its argument in place, so it is given a copy of the const point.
        TPoint3D turned = p;
        RotateAboutCentre(turned, centre, angles);
        return turned;
    });
}

// The member count taken before `append` marks where the new members begin: when 40 members become
// 46, the last 6 are selected. `refused` is called after the cancel, so its message comes up with
// the step already closed.
bool TGeometryCommands::AppendMembers(TTextId step, uint32_t kinds, const std::function<bool()>& append,
                                      const std::function<void()>& refused) {
    TFrameModel& model = document_.Model();
    const int membersBefore = model.Members.Count();
    document_.BeginUndoStep(step);
    // The edit works on a copy of the model: a refusal leaves it as it was, results too.
    if (!append()) {
        document_.CancelUndoStep(false);
        refused();
        return false;
    }
    SelectMembersAfter(model, membersBefore);
    GeometryChanged(kinds | Change::Selection);
    document_.EndUndoStep();
    return true;
}

// Both lambdas share `message` by reference: the first lets DuplicateSelection fill it, the second
// shows it. An empty message makes the refusal silent.
bool TGeometryCommands::RunDuplicateCommand() {
    TDuplicateDialog dialog(duplicate_, document_.Numbers());
    if (!dialog.RunModal()) return false;
    std::string message;
    return AppendMembers(
        texts::General::Duplicate, Change::Attributes | Change::Loads,
        [&] { return DuplicateSelection(document_.Model(), duplicate_, message) != 0; },
        [&] {
            if (!message.empty()) plat::ShowWarning(message);
        });
}

bool TGeometryCommands::RunExtrudeCommand() {
    TExtrudeDialog dialog(duplicate_, document_.Numbers());
    if (!dialog.RunModal()) return false;
    return AppendMembers(
        texts::FrameTexts::Extrude, 0,
        [&] { return ExtrudeSelectedJoints(document_.Model(), dialog.Vector(), dialog.Connect()); },
        [] { WarnById(texts::FrameTexts::ExtrudeRefused); });
}

bool TGeometryCommands::AddMemberByDialog() {
    if (!MayAddMembers()) return false;
    TFrameModel& model = document_.Model();
    const int selected = FrameCount(model.Joints.SetCounts);
    int from = 0, to = 0;
    // One selected joint fills only the first end, two fill both. With none, or with three or
    // more, both stay 0 and the selection presets no end.
    if (selected == 1 || selected == 2) from = TModelSelection(model).FirstSelectedJoint(kFrameSet);
    if (selected == 2) to = TModelSelection(model).LastSelectedJoint(kFrameSet);
    TPoint3D fromPoint, toPoint;
    TAddMemberDialog dialog(model, from, to, fromPoint, toPoint, document_.Numbers());
    if (!dialog.RunModal()) return false;
    document_.BeginUndoStep(texts::General::AddMember);
    if (!model.AddMemberBetween(fromPoint, toPoint)) {
        // No joint was made: the model is as it was.
        document_.CancelUndoStep(false);
        WarnById(texts::GeometryEditing::OnTopOfMember);
        return false;
    }
    GeometryChanged(0);
    document_.EndUndoStep();
    return true;
}

bool TGeometryCommands::EditJoint(int j, const TDrawTarget* over) {
    TFrameModel& model = document_.Model();
    if (j < 1 || j > model.Joints.Count()) return false;
    // The dialog works on the model itself, so the step has to be open before it runs.
    document_.BeginUndoStep(texts::General::EditJoint);
    bool moved = false;
    if (!EditJointDialog(model, j, document_.Numbers(), &moved, over)) {
        document_.CancelUndoStep(false);
        return false;
    }
    // A new label alone leaves the results standing.
    if (moved) GeometryChanged(0);
    else document_.MarkChanged(Change::Attributes);
    document_.EndUndoStep();
    return true;
}

// The step is opened from inside DropMovingSet, through the callback, so a drop that does not call
// it leaves history and results alone. Once opened, the step is ended and not cancelled. The
// moving set is cleared in both cases.
TDragOutcome TGeometryCommands::DropDrag(const TFramePicks& picks, TMovingSet& moving, int picked,
                                         const TIntPoint& start, const TIntPoint& end) {
    bool opened = false;
    const TDragOutcome outcome = DropMovingSet(document_.Model(), picks, moving, picked, start, end, [&] {
        document_.BeginUndoStep(texts::General::Drag);
        opened = true;
    });
    moving.Clear();
    if (!opened) return outcome;
    GeometryChanged(Change::Selection);
    document_.EndUndoStep();
    return outcome;
}

// The first line is tracked before the step opens, so no line means no step. One refresh at the
// end covers the whole chain; until then `placed` is how the caller hears of a new member.
bool TGeometryCommands::AddMembersByMouse(const TFramePicks& picks, const TIntPoint& press, bool chained,
                                          const TLineSource& trackLine, const std::function<void()>& placed) {
    TFrameModel& model = document_.Model();
    const int joints = model.Joints.Count();
    const int members = model.Members.Count();
    TIntPoint from = press, to;
    if (!trackLine(from, true, to)) return false;
    document_.BeginUndoStep(texts::General::AddMember);
    for (;;) {
        // `from` moves on only after a placement: if A to B is placed and B to C is refused, the
        // next line starts at B again.
        if (AddMemberAtScreenPoints(model, picks, from, to)) {
            if (placed) placed();
            // The chain goes on from the end of the last member placed.
            from = to;
        }
        if (!chained || !trackLine(from, false, to)) break;
    }
    // Success is judged by the member count, not by the last attempt, so a refused line at the end
    // of a chain keeps the members placed before it.
    if (model.Members.Count() == members) {
        // A refusal changes nothing; memory running out half way leaves joints to take back.
        document_.CancelUndoStep(model.Joints.Count() != joints);
        return false;
    }
    GeometryChanged(0);
    document_.EndUndoStep();
    return true;
}

bool TGeometryCommands::AddSpringMemberByMouse(const TFramePicks& picks, const TIntPoint& press,
                                               const TLineSource& trackLine) {
    TIntPoint to;
    if (!trackLine(press, true, to)) return false;
    return AddSpringMemberStep(
        [&](TFrameModel& model) { return AddSpringMemberAtScreenPoints(model, picks, press, to); });
}

// With exactly two joints selected, the first and the last selected are the two ends; any other
// number returns false without a message.
bool TGeometryCommands::AddSpringMemberBetweenSelected() {
    TFrameModel& model = document_.Model();
    if (FrameCount(model.Joints.SetCounts) != 2) return false;
    const TModelSelection selection(model);
    const int a = selection.FirstSelectedJoint(kFrameSet), b = selection.LastSelectedJoint(kFrameSet);
    return AddSpringMemberStep([a, b](TFrameModel& m) { return AddSpringMemberBetween(m, a, b); });
}

// Both ways of adding a spring member end here. `add` must leave the model untouched when it
// returns false, because the cancel does not restore it. No warning is shown here.
bool TGeometryCommands::AddSpringMemberStep(const std::function<bool(TFrameModel&)>& add) {
    document_.BeginUndoStep(texts::SubstructureTexts::AddSpringMember);
    if (!add(document_.Model())) {
        document_.CancelUndoStep(false);
        return false;
    }
    GeometryChanged(0);
    document_.EndUndoStep();
    return true;
}

}  // namespace bw
