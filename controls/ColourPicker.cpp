/*
 * Lets the user recolour the entries of a named list. The dialog copies the caller's list when it
 * is built; the list box chooses an entry, ShowSelected mirrors its colour into the box, and a
 * click on the box runs the system colour dialog and writes the answer to the copy. OnOK alone
 * writes the copy back. Entries count from 1 here, matching the list box selection that is passed
 * straight to Entry.
 */
#include "controls/ColourPicker.h"

#include <new>

#include "controls/ListControls.h"
#include "graphics/Colours.h"
#include "graphics/DrawScopes.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace ids = dlg::ColourPicker;

TNamedColour* TNamedColourList::Entry(int i) {
    return i >= 1 && i <= Count() ? &entries_[static_cast<std::size_t>(i - 1)] : nullptr;
}

const TNamedColour* TNamedColourList::Entry(int i) const {
    return i >= 1 && i <= Count() ? &entries_[static_cast<std::size_t>(i - 1)] : nullptr;
}

bool TNamedColourList::Resize(int n) {
    if (n < 0 || n > kMaxEntries) return false;
    try {
        // If the allocation fails, vector::resize leaves the entries as they were, so returning
        // false is enough.
        entries_.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool TNamedColourList::CopyFrom(const TNamedColourList& other) {
    // Copying a list onto itself must stop here, because the Clear below would empty the source
    // too.
    if (&other == this) return true;
    Clear();
    if (!Resize(other.Count())) return false;
    for (int i = 1; i <= Count(); ++i) *Entry(i) = *other.Entry(i);
    return true;
}

bool THeadlessColourDialog::Pick(TColour& colour) {
    // Recorded before the answer is looked up, so a cancelled call is listed as well.
    openedOn.push_back(colour);
    if (answers.empty()) return false;
    // Copied out before pop_front destroys the queued element.
    const std::optional<TColour> answer = answers.front();
    answers.pop_front();
    if (answer) colour = *answer;
    return answer.has_value();
}

void TColourBox::Paint() {
    TDrawTarget* dc = CurrentDrawContext();
    if (!dc) return;
    // The two scopes come before the first change to the context, as they put its pen and colours
    // back when Paint returns.
    const TDrawPenStateScope state;
    const TDrawColourScope colours;
    dc->ResetPen();
    dc->SetROP2(kRopCopyPen);
    const TIntRect client = ClientRect();
    dc->SetTextColour(ColourBlack);
    dc->FrameRect(client);
    PaintInside(*dc, client);
}

void TColourBox::PaintInside(TDrawTarget& dc, const TIntRect& client) {
    // One pixel in on every side, so the fill leaves the frame drawn by Paint visible.
    dc.FillRectColour({client.left + 1, client.top + 1, client.right - 1, client.bottom - 1}, colour);
}

TColourPickerDialog::TColourPickerDialog(TNamedColourList& list) : TDialog(ids::kTemplate), caller_(list) {
    working_.CopyFrom(list);
    box_.Attach(*this, ids::Box);
}

bool TColourPickerDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    TListBox names(*this, ids::Names);
    TStringArray texts;
    for (int i = 1; i <= working_.Count(); ++i) texts.push_back(working_.Entry(i)->name);
    names.Fill(texts);
    // With an empty list there is no entry 1; ShowSelected then finds none and the box keeps its
    // black.
    names.SetCurSel(1);
    ShowSelected();
    return true;
}

void TColourPickerDialog::ShowSelected() {
    const TNamedColour* entry = working_.Entry(TListBox(*this, ids::Names).GetCurSel());
    if (!entry) return;
    box_.colour = entry->colour;
    box_.Invalidate(1);
}

void TColourPickerDialog::PickSelected() {
    TNamedColour* entry = working_.Entry(TListBox(*this, ids::Names).GetCurSel());
    if (!entry) return;
    // The system dialog works on a local copy, so Cancel leaves both the entry and the box
    // untouched.
    TColour colour = box_.colour;
    if (!CurrentColourDialog().Pick(colour)) return;
    entry->colour = colour;
    // Brings the box in line with the entry just changed and has it redrawn.
    ShowSelected();
}

void TColourPickerDialog::OnSelChange(int id) {
    if (id == ids::Names) ShowSelected();
}

void TColourPickerDialog::OnCommand(int id) {
    if (id == ids::Box) PickSelected();
    else TDialog::OnCommand(id);
}

void TColourPickerDialog::OnOK() {
    // A copy that runs out of memory keeps what it holds; the dialog still closes.
    caller_.CopyFrom(working_);
    EndDialog(kIdOk);
}

bool PickColour(TNamedColourList& list) {
    TColourPickerDialog dialog(list);
    return dialog.RunModal();
}

}  // namespace bw

template <>
bw::TSystemColourDialog& plat::ServiceSlot<bw::TSystemColourDialog>::Fallback() {
    // One object serves the whole run, so unused answers and the openedOn record carry over from
    // one Pick to the next.
    static bw::THeadlessColourDialog headless;
    return headless;
}
