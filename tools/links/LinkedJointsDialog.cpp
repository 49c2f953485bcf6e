/*
 * Runs the dialog that creates, changes or deletes joint link groups. All edits go to a private
 * copy of the groups, and the model receives them in one step when OK succeeds. Two flags steer
 * it: whether an existing group is being edited and whether the add or the delete choice is
 * active. Together they give four outcomes: a new group from the selected joints, new settings for
 * the edited group, removal of that group, or removal of the selected joints from all groups.
 */
#include "tools/links/LinkedJointsDialog.h"

#include <new>

#include "controls/ListControls.h"
#include "core/strings/ErrorMessages.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

namespace Ids = dlg::LinkedJoints;

constexpr int kMasterListVisible = 15;
// These index Dof and available_ and also give the control ids, where check boxes and captions
// step by 2: direction kRy has its check box at CheckX + 8.
constexpr int kX = 0, kY = 1, kZ = 2, kRx = 3, kRy = 4, kRz = 5;

// The check box of direction k and its caption.
int CheckOf(int k) { return Ids::CheckX + 2 * k; }
int LabelOf(int k) { return Ids::LabelX + 2 * k; }

void Warn(TTextId text) { ShowErrorText(0, GetStrMenuText(text)); }

}  // namespace

TLinkedJointsDialog::TLinkedJointsDialog(TFrameModel& model, bool editing, int group, int s)
    : TDialog(Ids::kTemplate), model_(model), editing_(editing), group_(group), set_(s), working_(model) {}

bool TLinkedJointsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    available_.fill(true);
    addMode_ = true;
    // One joint cannot be linked to itself, so a new link with a single joint selected starts in
    // delete mode. Sets count from 1, their counts from 0.
    if (!editing_ && model_.Joints.SetCounts[set_ - 1] == 1) addMode_ = false;
    try {
        static_cast<TRecordList<TLinkGroup>&>(working_) = model_.LinkGroups;
        // Set only once the copy is complete; after a failure the dialog still opens, but OnOK
        // does nothing.
        copied_ = true;
    } catch (const std::bad_alloc&) {
        Warn(texts::DocumentTexts::LinksLowMemory);
        return true;
    }
    // A group number that does not exist turns the edit into an ordinary add, before anything
    // below reads the group.
    if (editing_ && (group_ < 1 || group_ > working_.Count())) editing_ = false;
    // The test also narrows available_, and it is skipped when editing, so an existing group is
    // offered all six directions.
    if (addMode_ && !editing_ && !LinkableDirections()) addMode_ = false;
    Item(Ids::Add).Enable(addMode_);
    if (addMode_) CheckRadioInGroup(Ids::Add);
    else CheckRadioInGroup(Ids::Delete);
    if (addMode_) OnAddMode();
    else OnDeleteMode();
    if (editing_) Item(Ids::Add).SetText(GetStrMenuText(texts::DocumentTexts::EditJointLinks));
    FillMasterList();
    Item(Ids::Name).SetText(DefaultName());
    if (editing_) {
        for (int k = 0; k < 6; ++k) Item(CheckOf(k)).SetCheck(working_.At(group_).Dof[k] != 0 ? 1 : 0);
    } else {
        // A new group starts with x, z and the rotation about y, less what is unavailable: with a
        // pinned joint selected, x and z alone.
        for (int k : {kX, kZ, kRy}) Item(CheckOf(k)).SetCheck(available_[k] ? 1 : 0);
    }
    // The boxes were set after OnAddMode ran, so the forced translations have to be worked out
    // again.
    if (addMode_) OnRotationChecks();
    Item(Ids::Name).FocusAndSelectAll();
    return true;
}

// Tells whether the set holds the two joints a link needs, and closes the directions they cannot
// share. One pinned joint is enough to rule out the three rotations for the whole group. With
// fewer than two joints available_ is left as it was.
bool TLinkedJointsDialog::LinkableDirections() {
    int selected = 0;
    bool pinned = false;
    for (int j = 1; j <= model_.Joints.Count(); ++j) {
        if (!TModelSelection(model_).IsJointInSet(j, set_)) continue;
        ++selected;
        pinned = pinned || model_.Joints.At(j).IsPinned();
    }
    if (selected < 2) return false;
    for (int k : {kRx, kRy, kRz}) available_[k] = !pinned;
    return true;
}

std::string TLinkedJointsDialog::DefaultName() const {
    if (editing_) return working_.At(group_).Name;
    if (!addMode_) return {};
    const std::string prefix = GetStrMenuText(texts::GroupNames::Group);
    // Counting starts after the number of groups and goes on past names in use: with three groups,
    // one of them already ending in 4, the proposal ends in 5.
    for (int k = model_.LinkGroups.Count() + 1;; ++k) {
        const std::string name = prefix + std::to_string(k);
        if (working_.CheckName(name) == TLinkGroupList::NameCheck::Fine) return name;
    }
}

void TLinkedJointsDialog::FillMasterList() {
    TComboBox list(*this, Ids::Master, kMasterListVisible);
    list.Reset();
    int master = 0;
    if (editing_) {
        const TLinkGroup& group = working_.At(group_);
        for (const int32_t j : group.JointNumbers) list.Add(std::to_string(j));
        master = group.MasterJoint;
        // Kept because no control here changes it; OnOK writes it back to the group.
        orientation_ = group.Vector;
    } else {
        for (int j = 1; j <= model_.Joints.Count(); ++j)
            if (TModelSelection(model_).IsJointInSet(j, set_)) list.Add(std::to_string(j));
        master = TModelSelection(model_).FirstSelectedJoint(set_);
    }
    const std::string text = std::to_string(master);
    for (int i = 1; i <= list.GetCount(); ++i) {
        if (list.GetText(i).rfind(text, 0) == 0) {
            list.SetSel(i);
            break;
        }
    }
}

void TLinkedJointsDialog::OnDeleteMode() {
    // Walks the whole id range, so the ids from Name to Orientation must stay consecutive in
    // value; numbers without a control are passed over.
    for (int id = Ids::Name; id <= Ids::Orientation; ++id)
        if (FindControl(id)) Item(id).Enable(false);
}

void TLinkedJointsDialog::OnAddMode() {
    for (int k = 0; k < 6; ++k) {
        Item(CheckOf(k)).Enable(available_[k]);
        Item(LabelOf(k)).Enable(available_[k]);
    }
    for (int id : {Ids::Name, Ids::Freedoms, Ids::NameLabel}) Item(id).Enable(true);
    // Has to come last, since the loop above also enables translations that a checked rotation
    // must keep locked.
    OnRotationChecks();
}

void TLinkedJointsDialog::OnRotationChecks() {
    const auto on = [&](int k) { return Item(CheckOf(k)).GetCheck() == 1; };
    // A linked rotation carries the two translations across its axis with it.
    const std::array<bool, 3> forced = {on(kRy) || on(kRz), on(kRx) || on(kRz), on(kRx) || on(kRy)};
    for (int k : {kX, kY, kZ}) {
        // Linking the rotation about y, for example, checks x and z and locks them. Clearing that
        // rotation unlocks them again but leaves them checked.
        if (forced[k]) Item(CheckOf(k)).SetCheck(1);
        const bool free = !forced[k] && available_[k];
        Item(CheckOf(k)).Enable(free);
        Item(LabelOf(k)).Enable(free);
    }
}

void TLinkedJointsDialog::OnCommand(int id) {
    if (id == Ids::Delete) {
        addMode_ = false;
        OnDeleteMode();
    } else if (id == Ids::Add) {
        addMode_ = true;
        OnAddMode();
    } else if (id == CheckOf(kRx) || id == CheckOf(kRy) || id == CheckOf(kRz)) {
        OnRotationChecks();
    } else {
        TDialog::OnCommand(id);
    }
}

// The returns ahead of AssignLinkedJoints leave both the dialog open and the model's groups
// unchanged, because until then only the copy has been written.
void TLinkedJointsDialog::OnOK() {
    // Without a whole copy of the groups there is nothing sound to commit.
    if (!copied_) return;
    const std::string name = Item(Ids::Name).GetText();
    int target = group_;
    if (addMode_) {
        if (!editing_) {
            switch (working_.CheckName(name)) {
                case TLinkGroupList::NameCheck::Empty: Warn(texts::LibraryMessages::InvalidName); return;
                case TLinkGroupList::NameCheck::Used: Warn(texts::GroupNames::NameUsed); return;
                case TLinkGroupList::NameCheck::Fine: break;
            }
            if (!working_.Add(TLinkGroup())) return;
            target = working_.Count();
            working_.Last().Name = GetStrMenuText(texts::GroupNames::Group) + std::to_string(target);
        }
        TLinkGroup& group = working_.At(target);
        TComboBox list(*this, Ids::Master);
        const int chosen = list.GetSel();
        // List positions count from 1; with nothing chosen the master is 0.
        group.MasterJoint = chosen >= 1 ? ParseInteger(list.GetText(chosen)) : 0;
        for (int k = 0; k < 6; ++k) group.Dof[k] = Item(CheckOf(k)).GetCheck() == 1 ? 1 : 0;
        SetShortName(group, name, false);
        group.Vector = orientation_;
        // Only a new group collects joints, in number order from the set; an edited one keeps its
        // own list. The search before adding keeps a joint from being listed twice, and a failed
        // addition abandons the whole commit.
        if (!editing_) {
            int position = 0;
            for (int j = 1; j <= model_.Joints.Count(); ++j)
                if (TModelSelection(model_).IsJointInSet(j, set_) && !group.JointNumbers.Find(1, j, position) &&
                    !group.JointNumbers.Add(j))
                    return;
        }
    } else if (editing_) {
        working_.RemoveAt(group_, 1);
    } else {
        // With no group being edited, deleting means taking each selected joint out of every group
        // that links it.
        for (int j = 1; j <= model_.Joints.Count(); ++j)
            if (TModelSelection(model_).IsJointInSet(j, set_))
                for (TLinkGroup& g : working_) g.RemoveJoint(j, false);
    }
    // The single point where the model changes; if it refuses, the dialog stays open.
    if (!model_.AssignLinkedJoints(working_)) return;
    EndDialog(kIdOk);
}

bool EditJointLinks(TFrameModel& model, bool editing, int group, int s) {
    TLinkedJointsDialog dialog(model, editing, group, s);
    return dialog.RunModal();
}

// Makes set s hold exactly the joints of the group before the dialog opens on it, replacing
// whatever was selected there. Joint numbers outside the model are passed over, and a group number
// out of range returns before the selection is touched.
bool EditLinkGroup(TFrameModel& model, int group, int s) {
    if (group < 1 || group > model.LinkGroups.Count()) return false;
    TSelectionEdit selection(model);
    selection.ClearSet(s);
    for (const int32_t j : model.LinkGroups.At(group).JointNumbers)
        if (j >= 1 && j <= model.Joints.Count()) selection.AddJointToSet(j, s);
    return EditJointLinks(model, true, group, s);
}

}  // namespace bw
