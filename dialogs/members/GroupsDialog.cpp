/*
 * Edits the names and colours of groups directly in the model's list, with a full copy kept for
 * Cancel. The one-based current_ links the controls to a group: typing, picking a colour and
 * changing the selection all work through it. AcceptCurrentName has to pass before another group
 * is shown or OK closes the dialog, while Cancel skips it. RunGroupsDialog does not open the
 * dialog when the copy failed, and after OK it reports whether the list differs from the copy.
 */
#include "dialogs/members/GroupsDialog.h"

#include <string>

#include "controls/ListControls.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "graphics/DrawTarget.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace ids = dlg::Groups;

namespace {

// The member line stands this far in from the frame; its joint markers reach this far
// either side of its ends.
constexpr int kSwatchInset = 4;
constexpr int kMarkerReach = 2;

void Refuse(TTextId text) { ShowErrorText(0, GetStrMenuText(text)); }

}  // namespace

void TGroupColourBox::PaintInside(TDrawTarget& dc, const TIntRect& client) {
    // The right edge lies one past the last pixel, hence the - 1: a client from 0 to 40 gives a
    // line from 4 to 35, with four pixels free on both sides.
    const int left = client.left + kSwatchInset, right = client.right - kSwatchInset - 1;
    const int y = (client.top + client.bottom) / 2;
    dc.SetTextColour(colour);
    dc.DrawSegment({left, y}, {right, y});
    for (const int x : {left, right})
        dc.FillRectColour({x - kMarkerReach, y - kMarkerReach, x + kMarkerReach + 1, y + kMarkerReach + 1}, colour);
}

TGroupsDialog::TGroupsDialog(TGroupList& groups, int fresh)
    : TDialog(ids::kTemplate), groups_(groups), saved_(groups.Model), fresh_(fresh) {
    saved_.Assign(groups);
    // The error code tells whether the copy is complete; OnCancel must not assign an incomplete
    // one back.
    copied_ = saved_.TakeErrorCode() == 0;
    swatch_.Attach(*this, ids::Swatch);
}

bool TGroupsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    TListBox list(*this, ids::List);
    for (const TGroup& group : groups_) list.Add(group.Name);
    // The dialog opens on the last group. An empty list gives 0, which ShowCurrent shows as a
    // blank name.
    current_ = groups_.Count();
    list.SetCurSel(current_);
    ShowCurrent();
    Item(ids::Name).FocusAndSelectAll();
    return true;
}

void TGroupsDialog::ShowCurrent() {
    const bool any = current_ >= 1 && current_ <= groups_.Count();
    Item(ids::Name).SetText(any ? groups_.At(current_).Name : std::string());
    swatch_.colour = any ? groups_.At(current_).Colour : TColour{};
    swatch_.Invalidate(1);
}

bool TGroupsDialog::AcceptCurrentName() {
    if (current_ < 1 || current_ > groups_.Count()) return true;
    const std::string typed = Item(ids::Name).GetText();
    bool refused = true;
    if (CharCount(typed) > kSetNameLength) {
        ShowErrorText(0, FormatStrMenuText(texts::Labels::LabelTooLong, std::to_string(kSetNameLength)));
    } else {
        // CheckName is asked only about a name this run brought in: the fresh group's, one beyond
        // the end of the copy, or one that differs from the copy at the same position.
        const bool changed =
            current_ == fresh_ || current_ > saved_.Count() || saved_.At(current_).Name != typed;
        const TSetNameCheck check = changed ? groups_.CheckName(typed, current_) : TSetNameCheck::Fine;
        if (check == TSetNameCheck::Empty) Refuse(texts::LibraryMessages::InvalidName);
        else if (check == TSetNameCheck::Used) Refuse(texts::GroupNames::NameUsed);
        refused = check != TSetNameCheck::Fine;
    }
    if (refused) Item(ids::Name).FocusAndSelectAll();
    return !refused;
}

void TGroupsDialog::OnSelChange(int id) {
    if (id != ids::List) return TDialog::OnSelChange(id);
    TListBox list(*this, ids::List);
    const int chosen = list.GetCurSel();
    if (chosen == current_) return;
    if (!AcceptCurrentName()) {
        // The list has already moved its highlight, so it is set back to the group whose name was
        // refused.
        list.SetCurSel(current_);
        return;
    }
    current_ = chosen;
    ShowCurrent();
}

void TGroupsDialog::OnEditChange(int id) {
    if (id != ids::Name) return TDialog::OnEditChange(id);
    if (current_ < 1 || current_ > groups_.Count()) return;
    const std::string typed = Item(ids::Name).GetText();
    // A name too long is not stored; OK or another group refuses it.
    if (SetShortName(groups_.At(current_), typed, false)) TListBox(*this, ids::List).SetText(current_, typed);
}

void TGroupsDialog::OnCommand(int id) {
    if (id != ids::Swatch) return TDialog::OnCommand(id);
    if (current_ < 1 || current_ > groups_.Count()) return;
    TColour colour = groups_.At(current_).Colour;
    if (!CurrentColourDialog().Pick(colour)) return;
    TColour& stored = groups_.At(current_).Colour;
    // Only the three colour channels come from the picker; the group keeps its own flags.
    stored = {colour.red, colour.green, colour.blue, stored.flags};
    ShowCurrent();
}

void TGroupsDialog::OnOK() {
    if (!AcceptCurrentName()) return;
    EndDialog(kIdOk);
}

bool TGroupsDialog::Changed() const {
    // The count is compared first because the loop below reads both lists at the same positions.
    if (!copied_ || saved_.Count() != groups_.Count()) return true;
    for (int g = 1; g <= groups_.Count(); ++g)
        if (saved_.At(g).Name != groups_.At(g).Name || saved_.At(g).Colour != groups_.At(g).Colour) return true;
    return false;
}

void TGroupsDialog::OnCancel() {
    // Names and colours were stored as they were edited, so the whole list is put back before the
    // dialog closes.
    if (copied_) groups_.Assign(saved_);
    TDialog::OnCancel();
}

bool RunGroupsDialog(TFrameModel& model, int fresh, bool& changed) {
    changed = false;
    if (model.Groups.Count() == 0) return false;
    TGroupsDialog dialog(model.Groups, fresh);
    if (!dialog.Copied()) {
        Refuse(texts::GroupTexts::NoRoomToEdit);
        return false;
    }
    if (!dialog.RunModal()) return false;
    changed = dialog.Changed();
    return true;
}

}  // namespace bw
