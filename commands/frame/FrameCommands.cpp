/*
 * Edits whatever is selected in the Frame window: deletions, restraint and joint type presets,
 * member end presets and a quarter turn of sections. Each command is a row of one table that names
 * its edit function, its undo step and what it needs selected. Run looks up the row, refuses if
 * the document has steps or the selection does not fit, opens an undo step, calls the edit, and
 * then updates results and change marks. An edit function returns false when it changed nothing,
 * and Run then cancels the step.
 */
#include "commands/frame/FrameCommands.h"

#include <numbers>

#include "controls/Messages.h"
#include "core/geometry/MemberTransform.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/BitSet.h"
#include "commands/EditRows.h"
#include "dialogs/EditSelection.h"
#include "commands/geometry/GeometryCommands.h"
#include "dialogs/joints/JointDialogContext.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

// A command with this empty text gets no message from Run when steps exist; IsEnabled turns it
// down silently.
constexpr TTextId kNoRefusal{};
constexpr TTextId kMembersRefusal = texts::DocumentTexts::StepsHoldMembers;
constexpr TTextId kRestraintsRefusal = texts::DocumentTexts::StepsHoldSupports;

// Six-bit restraint codes, the first freedom in the highest bit.
constexpr int kAllFreedoms = 63;
// 56 is 111000 in binary, so the first three freedoms are set and the last three clear.
constexpr int kTranslations = 56;

// End fixity presets: both ends pinned keeps only the axial and torsion freedoms fixed.
constexpr TEndFixity kPinnedEnds{{0x0F, 0x3C}};
constexpr TEndFixity kRigidEnds{{0x0F, 0xFF}};

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kFullTurn = 2 * std::numbers::pi;
// An angle this little below zero is taken as zero, so that rounding cannot make it 360.
constexpr double kAngleTolerance = 1e-6 * std::numbers::pi / 180;

enum class TNeeds { AnySelected, Joints, Members };

// The edit works on the whole Frame selection and must return whether it changed the model, since
// Run keeps or cancels the undo step by that answer.
struct TFrameCommand {
    int command;
    bool (*edit)(TFrameModel&);
    TTextId step;  // the undo step's name
    TTextId stepsRefusal;
    TNeeds needs;
    bool storeInStep;
    bool geometry;  // members or joints come and go
};

int SelectedJoints(const TFrameModel& model) { return FrameCount(model.Joints.SetCounts); }
int SelectedMembers(const TFrameModel& model) { return FrameCount(model.Members.SetCounts); }
int SelectedSpringMembers(const TFrameModel& model) { return FrameCount(model.SpringMembers.SetCounts); }

// Visits each record of the list in the Frame window's selection by number; false for none.
template <class List, class Visit>
bool ForFrameSelection(List& list, Visit visit) {
    // Records are numbered from 1, and the loop goes on by number after each visit, so a visitor
    // must not delete or reorder records; deletions collect their bits first.
    bool any = false;
    for (int i = 1; i <= list.Count(); ++i) {
        if (!TModelSelection::InSet(list.At(i).SetBits, kFrameSet)) continue;
        visit(i);
        any = true;
    }
    return any;
}

// The selection as the bit array the deletions take.
template <class List>
TBitSet FrameSetBits(const List& list) {
    TBitSet bits;
    // The array covers the whole list, not just the selected records, so that bit i stands for
    // record i.
    bits.SetSize(list.Count());
    ForFrameSelection(list, [&](int i) { bits.Set(i); });
    return bits;
}

template <class Visit>
bool ForSelectedJoints(TFrameModel& model, Visit visit) {
    return ForFrameSelection(model.Joints, visit);
}

template <class Visit>
bool ForSelectedMembers(TFrameModel& model, Visit visit) {
    return ForFrameSelection(model.Members, [&](int m) { visit(model.Members.At(m)); });
}

void ClearWindowSelections(TFrameModel& model) {
    // Frame, Load and Plot have separate selection sets, and an item deleted through the Frame set
    // may be in the others too.
    for (int s : {ViewKind::Frame, ViewKind::Load, ViewKind::Plot}) TSelectionEdit(model).ClearSet(s);
}

// Deleting the members only, also when every member is selected: loads, cases, design data
// and the joints nobody selected stay.
bool DeleteSelectedMembers(TFrameModel& model) {
    // An empty selection returns before the model is asked to delete, and a refusal by the model
    // leaves the selections as they were.
    if (SelectedMembers(model) == 0 || !model.DeleteMembers(FrameSetBits(model.Members), false)) return false;
    ClearWindowSelections(model);
    return true;
}

// Members, spring members, then the selected joints no member uses; the sets are read before
// anything goes, so that one deletion cannot hide what the next should take.
bool DeleteSelectedItems(TFrameModel& model) {
    const TBitSet members = FrameSetBits(model.Members);
    const TBitSet springMembers = FrameSetBits(model.SpringMembers);
    bool any = false;
    if (SelectedMembers(model) > 0) any = model.DeleteMembers(members, false) != 0;
    // The call stands to the left of ||, so it still runs when members have already gone; with
    // `any` first it would be skipped.
    if (SelectedSpringMembers(model) > 0) any = model.DeleteSpringMembers(springMembers, false) != 0 || any;
    // Joints come last because a joint may become unconnected only once its members and spring
    // members are deleted.
    if (SelectedJoints(model) > 0) any = model.DeleteUnconnectedJoints(true, false) != 0 || any;
    if (any) ClearWindowSelections(model);
    return any;
}

// The joint is marked restrained as the Restraints dialog marks it; all six freedoms or all
// three translations are the same in any axes.
void MarkRestrained(TFrameModel& model, int j, bool restrained) {
    SetJointFlag(model, j, JointFlag::RestraintInJointAxes, restrained);
}

bool SetRestraintPreset(TFrameModel& model, int code) {
    // The code is unpacked once, and each selected joint then gets the same six flags in place of
    // just the ones that differ.
    const TSixFlags flags = UnpackDofFlags(code);
    return ForSelectedJoints(model, [&](int j) {
        model.SetJointRestraint(j, flags);
        MarkRestrained(model, j, true);
    });
}

bool FixSelectedJoints(TFrameModel& model) { return SetRestraintPreset(model, kAllFreedoms); }
bool PinSelectedJoints(TFrameModel& model) { return SetRestraintPreset(model, kTranslations); }

bool ClearRestraints(TFrameModel& model) {
    return ForSelectedJoints(model, [&](int j) {
        // Both the support and the spring go, and the mark with them, so the joint is not left
        // flagged as restrained.
        model.RemoveJointSupport(j, 0, false);
        model.RemoveJointSpring(j, 0, false);
        MarkRestrained(model, j, false);
    });
}

bool SetJointTypeOfSelection(TFrameModel& model, bool pinned) {
    return ForSelectedJoints(model, [&](int j) { SetJointFlag(model, j, JointFlag::Pinned, pinned); });
}

bool MakeSelectedJointsRigid(TFrameModel& model) { return SetJointTypeOfSelection(model, false); }
bool MakeSelectedJointsPinned(TFrameModel& model) { return SetJointTypeOfSelection(model, true); }

bool SetReleasePreset(TFrameModel& model, const TEndFixity& fixity) {
    // The whole fixity of both ends is replaced; releases set earlier are not merged with the
    // preset.
    return ForSelectedMembers(model, [&](TMember& member) { member.EndFixity = fixity; });
}

bool PinSelectedMemberEnds(TFrameModel& model) { return SetReleasePreset(model, kPinnedEnds); }
bool FixSelectedMemberEnds(TFrameModel& model) { return SetReleasePreset(model, kRigidEnds); }

bool RotateSections90(TFrameModel& model) {
    const bool any = ForSelectedMembers(model, [](TMember& member) { member.RollAngle = QuarterTurnOn(member.RollAngle); });
    // The roll angle is part of a member's transform, so cached transforms would still show the
    // old orientation. Nothing is reset when no member was turned.
    if (any) ResetMemberTransformCache();
    return any;
}

// Rows that delete set the geometry flag and share the members refusal; the restraint rows share
// the supports refusal, and the rest have none.
const TFrameCommand kCommands[] = {
    {cmd::EditClear, DeleteSelectedItems, texts::SubstructureTexts::DeleteItems, kMembersRefusal, TNeeds::AnySelected,
     false, true},
    {cmd::DeleteMember, DeleteSelectedMembers, texts::General::DeleteMember, kMembersRefusal, TNeeds::Members, false,
     true},
    {cmd::FixedRestraint, FixSelectedJoints, texts::General::Restraint, kRestraintsRefusal, TNeeds::Joints, false,
     false},
    {cmd::PinnedRestraint, PinSelectedJoints, texts::General::Restraint, kRestraintsRefusal, TNeeds::Joints, false,
     false},
    {cmd::NoRestraint, ClearRestraints, texts::General::Restraint, kRestraintsRefusal, TNeeds::Joints, false, false},
    {cmd::RigidJoint, MakeSelectedJointsRigid, texts::General::JointType, kNoRefusal, TNeeds::Joints, true, false},
    {cmd::PinnedJoint, MakeSelectedJointsPinned, texts::General::JointType, kNoRefusal, TNeeds::Joints, true, false},
    {cmd::PinnedEnds, PinSelectedMemberEnds, texts::General::MemberReleases, kNoRefusal, TNeeds::Members, true, false},
    {cmd::RigidEnds, FixSelectedMemberEnds, texts::General::MemberReleases, kNoRefusal, TNeeds::Members, true, false},
    {cmd::RotateSection90, RotateSections90, texts::FrameTexts::Orientation, kNoRefusal, TNeeds::Members, false, false},
};

const TFrameCommand* Find(int command) {
    for (const TFrameCommand& c : kCommands)
        if (c.command == command) return &c;
    // Null marks a command that is not in the table, which IsEnabled and Run both answer with
    // false.
    return nullptr;
}

bool HasWhatItNeeds(const TFrameModel& model, TNeeds needs) {
    switch (needs) {
        case TNeeds::Joints: return SelectedJoints(model) > 0;
        case TNeeds::Members: return SelectedMembers(model) > 0;
        case TNeeds::AnySelected:
            // Any one kind is enough here, matching DeleteSelectedItems, which takes each kind
            // only if some are selected.
            return SelectedJoints(model) > 0 || SelectedMembers(model) > 0 || SelectedSpringMembers(model) > 0;
    }
    return false;
}

}  // namespace

TSixFlags UnpackDofFlags(int code) {
    TSixFlags flags{};
    // Freedom k is read from bit 6 - k: code 56 gives 1, 1, 1, 0, 0, 0, and code 32 sets the first
    // flag alone.
    for (int k = 1; k <= 6; ++k) flags[std::size_t(k - 1)] = uint8_t((code >> (6 - k)) & 1);
    return flags;
}

double QuarterTurnOn(double angle) {
    // The loops bring the turned angle back into one full turn: 300 degrees becomes 390 and then
    // 30, while -100 becomes -10 and then 350.
    angle += kQuarterTurn;
    while (angle >= kFullTurn) angle -= kFullTurn;
    while (angle < -kAngleTolerance) angle += kFullTurn;
    return angle;
}

TCommandTable TFrameCommands::Table() {
    return EditRows(kCommands, [this](int command) { return Run(command); },
                    [this](int command) { return IsEnabled(command); });
}

bool TFrameCommands::IsEnabled(int command) const {
    const TFrameCommand* c = Find(command);
    // The test order matters: an unknown command is ruled out before its row is read. A document
    // with steps disables every command of the table.
    return c != nullptr && document_.Steps().Count() == 0 && HasWhatItNeeds(document_.Model(), c->needs);
}

bool TFrameCommands::Run(int command) {
    const TFrameCommand* c = Find(command);
    if (c == nullptr) return false;
    // This comes before IsEnabled, which is also false while steps exist and would end the command
    // without telling the user why.
    if (c->stepsRefusal != kNoRefusal && document_.Steps().Count() > 0) {
        // The deletions warn; the restraint presets answer as the Restraints command does.
        if (c->stepsRefusal == kMembersRefusal) WarnById(c->stepsRefusal);
        else ShowErrorMessage(0, c->stepsRefusal);
        return false;
    }
    // What still stops here is a command without a refusal text while steps exist, or a selection
    // lacking what the row needs.
    if (!IsEnabled(command)) return false;
    // The step is opened before the edit touches the model, and a failed edit cancels it so that
    // no empty step is left to undo.
    TModelDocument::TEditStep step(document_, c->step);
    TFrameModel& model = document_.Model();
    if (!c->edit(model)) {
        step.Cancel(false);
        return false;
    }
    if (c->storeInStep) document_.Steps().StoreModelInStep(document_.Steps().CurrentStep, model);
    if (c->geometry) {
        // After a deletion the shared geometry refresh takes over, with loads and selection marked
        // as well, as both can refer to items that have gone.
        RefreshAfterGeometryEdit(document_, Change::Attributes | Change::Loads | Change::Selection);
    } else {
        // Restraints, joint types, fixities and roll angles all affect the analysis, so results of
        // every family are dropped although no member or joint went.
        document_.DiscardResults(ResultFamily::All, 0);
        document_.MarkChanged(Change::Attributes);
    }
    return true;
}

}  // namespace bw
