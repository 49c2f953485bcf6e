/*
 * Reads and changes the state record that a dialog keeps for a control, and tells the dialog after
 * a change so that it can be shown. The wrappers hold no items themselves: they look the record up
 * by id at each call, so a control that is absent is noticed every time. Callers count items from
 * 1, while curSel in the record counts from 0 with -1 for none. The progress bar works
 * differently: it keeps its own position and range, and reaches a dialog only through its Window
 * interface.
 */
#include "controls/ListControls.h"

#include "controls/Dialog.h"

namespace bw {

namespace {

// Both modes leave list equal to the items. With onlyChanged, equal strings are not assigned again
// and the list is resized only when the counts differ. A missing control leaves list untouched.
bool ReadInto(const TControlState* s, TStringArray& list, bool onlyChanged) {
    if (!s) return false;
    if (!onlyChanged || list.size() != s->items.size()) list.resize(s->items.size());
    for (size_t i = 0; i < s->items.size(); ++i)
        if (!onlyChanged || list[i] != s->items[i]) list[i] = s->items[i];
    return true;
}

// Count, order and letter case must all agree. A missing control equals nothing, not even an empty
// list.
bool SameItems(const TControlState* s, const TStringArray& list) { return s && s->items == list; }

}  // namespace

// --- TComboBox ----------------------------------------------------------------

TComboBox::TComboBox(TDialog& dialog, int id, int maxVisible) : dialog_(dialog), id_(id), maxVisible_(maxVisible) {}

TControlState* TComboBox::State() const { return dialog_.FindControl(id_); }

int TComboBox::GetCount() const {
    TControlState* s = State();
    return s ? static_cast<int>(s->items.size()) : 0;
}

int TComboBox::GetSel() const {
    TControlState* s = State();
    // The stored -1 for no selection becomes 0 here, and index 0 becomes item 1.
    return s ? s->curSel + 1 : 0;
}

void TComboBox::SetSel(int n) {
    TControlState* s = State();
    if (!s) return;
    // Any n outside 1..count clears the selection, so SetSel(0) is the way to select nothing.
    const int sel = n >= 1 && n <= static_cast<int>(s->items.size()) ? n - 1 : -1;
    s->curSel = sel;
    // Clearing the selection keeps the text only in a control with the drop-down flag, where the
    // user may have typed it; otherwise the text is emptied with the selection.
    s->text = sel >= 0 ? s->items[sel] : (s->Has(res::kFlagDropDown) ? s->text : std::string());
    dialog_.NotifyChanged(id_);
}

bool TComboBox::HasFreeText() const {
    TControlState* s = State();
    return s && s->Has(res::kFlagDropDown) && s->curSel < 0;
}

std::string TComboBox::GetEditText() const {
    TControlState* s = State();
    return s ? s->text : std::string();
}

void TComboBox::SetEditText(const std::string& text) {
    TControlState* s = State();
    if (!s) return;
    s->text = text;
    // The text now counts as free text even if it equals an item, so the selection is dropped
    // before the dialog is told.
    s->curSel = -1;
    dialog_.NotifyChanged(id_);
    dialog_.FocusControl(id_, true);
}

bool TComboBox::Add(const std::string& text) {
    TControlState* s = State();
    if (!s) return false;
    s->items.push_back(text);
    FitDropHeight();
    return true;
}

bool TComboBox::AddGetCount(const std::string& text, int& count) {
    if (!Add(text)) return false;
    count = GetCount();
    return true;
}

bool TComboBox::Insert(int n, const std::string& text) {
    TControlState* s = State();
    // n may be count + 1, which appends.
    if (!s || n < 1 || n > static_cast<int>(s->items.size()) + 1) return false;
    s->items.insert(s->items.begin() + (n - 1), text);
    // The selection stays on the same item, not the same number: with item 3 selected (curSel 2),
    // inserting at 2 moves curSel to 3. A curSel of -1 is below any n - 1 and stays.
    if (s->curSel >= n - 1) ++s->curSel;
    dialog_.NotifyChanged(id_);
    return true;
}

void TComboBox::Delete(int n) {
    TControlState* s = State();
    if (!s || n < 1 || n > static_cast<int>(s->items.size())) return;
    s->items.erase(s->items.begin() + (n - 1));
    // Deleting the selected item leaves none selected; deleting one before it moves the index down
    // by one.
    if (s->curSel == n - 1) s->curSel = -1;
    else if (s->curSel > n - 1) --s->curSel;
    FitDropHeight();
}

void TComboBox::Reset() {
    TControlState* s = State();
    if (!s) return;
    s->items.clear();
    s->curSel = -1;
    FitDropHeight();
}

std::string TComboBox::GetText(int n) const {
    TControlState* s = State();
    if (!s || n < 1 || n > static_cast<int>(s->items.size())) return {};
    return s->items[n - 1];
}

bool TComboBox::Fill(const TStringArray& list) {
    if (!State()) return false;
    Reset();
    bool all = true;
    int count = 0;
    // The &= has no short circuit, so the remaining items are still added after a failure.
    for (const std::string& t : list) all &= AddGetCount(t, count);
    dialog_.NotifyChanged(id_);
    return all;
}

bool TComboBox::ReadAll(TStringArray& list) const { return ReadInto(State(), list, false); }
bool TComboBox::ReadChanged(TStringArray& list) const { return ReadInto(State(), list, true); }
bool TComboBox::Equals(const TStringArray& list) const { return SameItems(State(), list); }

// A maxVisible_ of 0 sets no limit. With a limit of 8, 12 items give 8, 3 items give 3, and an
// empty list gives 1.
int TComboBox::DropItems() const {
    int n = GetCount();
    if (maxVisible_ > 0 && n > maxVisible_) n = maxVisible_;
    return n < 1 ? 1 : n;
}

// Add, Delete and Reset end here, so this is also where they notify the dialog.
void TComboBox::FitDropHeight() {
    TControlState* s = State();
    if (!s) return;
    s->maxVisible = DropItems();
    dialog_.NotifyChanged(id_);
}

// --- TListBox -----------------------------------------------------------------

TListBox::TListBox(TDialog& dialog, int id) : dialog_(dialog), id_(id) {}

TControlState* TListBox::State() const { return dialog_.FindControl(id_); }

bool TListBox::IsMultiSelect() const {
    TControlState* s = State();
    return s && s->Has(res::kFlagMulti);
}

int TListBox::GetCount() const {
    TControlState* s = State();
    return s ? static_cast<int>(s->items.size()) : 0;
}

bool TListBox::IsValidIndex(int n) const { return n >= 1 && n <= GetCount(); }

// A valid index implies a control, since GetCount() is 0 without one; State() can therefore be
// dereferenced here.
std::string TListBox::GetText(int n) const { return IsValidIndex(n) ? State()->items[n - 1] : std::string(); }

void TListBox::SetText(int n, const std::string& text) {
    if (!IsValidIndex(n)) return;
    TControlState* s = State();
    s->items[n - 1] = text;  // the same place; a selected item stays selected
    dialog_.NotifyChanged(id_);
}

int TListBox::GetCurSel() const {
    TControlState* s = State();
    return s ? s->curSel + 1 : 0;
}

void TListBox::SetCurSel(int n) {
    // Unlike the combo box, an invalid n is ignored and does not clear the selection.
    if (!IsValidIndex(n)) return;
    TControlState* s = State();
    s->curSel = n - 1;
    if (IsMultiSelect()) {
        // In a multiple-selection list this leaves n as the one selected item, whereas Select()
        // keeps the marks of the others.
        s->selected.assign(s->items.size(), 0);
        s->selected[n - 1] = 1;
    }
    dialog_.NotifyChanged(id_);
}

void TListBox::Select(int n, bool on) {
    if (!IsValidIndex(n)) return;
    TControlState* s = State();
    if (IsMultiSelect()) {
        // The flags may be shorter than the items, so they are extended with zeros before one is
        // written.
        s->selected.resize(s->items.size(), 0);
        s->selected[n - 1] = on ? 1 : 0;
        s->curSel = n - 1;
    } else {
        s->curSel = on ? n - 1 : -1;
    }
    dialog_.NotifyChanged(id_);
}

bool TListBox::IsSelected(int n) const {
    if (!IsValidIndex(n)) return false;
    TControlState* s = State();
    // An item past the end of the flags counts as not selected.
    if (IsMultiSelect()) return static_cast<size_t>(n - 1) < s->selected.size() && s->selected[n - 1];
    return s->curSel == n - 1;
}

bool TListBox::Add(const std::string& text) {
    TControlState* s = State();
    if (!s) return false;
    s->items.push_back(text);
    if (IsMultiSelect()) s->selected.resize(s->items.size(), 0);
    dialog_.NotifyChanged(id_);
    return true;
}

bool TListBox::AddGetCount(const std::string& text, int& count) {
    if (!Add(text)) return false;
    count = GetCount();
    return true;
}

bool TListBox::Insert(int n, const std::string& text) {
    TControlState* s = State();
    if (!s || n < 1 || n > static_cast<int>(s->items.size()) + 1) return false;
    s->items.insert(s->items.begin() + (n - 1), text);
    if (IsMultiSelect()) {
        // The flags are first brought to the old item count, so that the new flag lands beside its
        // item. With 3 items and no flags yet, inserting at 2 makes 3 zeros and then 4.
        s->selected.resize(s->items.size() - 1, 0);
        s->selected.insert(s->selected.begin() + (n - 1), 0);
    }
    if (s->curSel >= n - 1) ++s->curSel;
    dialog_.NotifyChanged(id_);
    return true;
}

void TListBox::Delete(int n) {
    if (!IsValidIndex(n)) return;
    TControlState* s = State();
    s->items.erase(s->items.begin() + (n - 1));
    // Removing the flag with its item keeps later flags aligned; the test covers flags shorter
    // than the list.
    if (static_cast<size_t>(n - 1) < s->selected.size()) s->selected.erase(s->selected.begin() + (n - 1));
    if (s->curSel == n - 1) s->curSel = -1;
    else if (s->curSel > n - 1) --s->curSel;
    dialog_.NotifyChanged(id_);
}

void TListBox::Reset() {
    TControlState* s = State();
    if (!s) return;
    s->items.clear();
    s->selected.clear();
    s->curSel = -1;
    dialog_.NotifyChanged(id_);
}

// Looks for an item that begins with text, ignoring case for A to Z only. found is 0 on failure,
// and an empty text matches the first item looked at.
bool TListBox::FindPrefix(const std::string& text, int start, int& found, bool select) {
    found = 0;
    TControlState* s = State();
    if (!s) return false;
    const int count = static_cast<int>(s->items.size());
    if (count == 0) return false;
    auto lower = [](std::string t) {
        for (char& c : t)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return t;
    };
    const std::string prefix = lower(text);
    // The search starts after item start - 1 and wraps round once.
    int first = start >= 1 && start <= count ? start - 1 : 0;
    for (int k = 0; k < count; ++k) {
        // With 5 items and start 4, first is 3 and the indexes tried are 3, 4, 0, 1, 2.
        const int i = (first + k) % count;
        if (lower(s->items[i]).compare(0, prefix.size(), prefix) == 0) {
            found = i + 1;
            break;
        }
    }
    if (found && select) Select(found, true);
    return found != 0;
}

bool TListBox::Fill(const TStringArray& list) {
    if (!State()) return false;
    Reset();
    bool all = true;
    int count = 0;
    for (const std::string& t : list) all &= AddGetCount(t, count);
    return all;
}

bool TListBox::ReadAll(TStringArray& list) const { return ReadInto(State(), list, false); }
bool TListBox::ReadChanged(TStringArray& list) const { return ReadInto(State(), list, true); }
bool TListBox::Equals(const TStringArray& list) const { return SameItems(State(), list); }

// --- TProgressBar -------------------------------------------------------------

TProgressBar::TProgressBar(Window* window) : window_(window) { SetRange(0, 100); }

// An empty or reversed range is ignored. Otherwise the position is pulled into the new range,
// which Scaled() needs, but the window is not told.
void TProgressBar::SetRange(int low, int high) {
    if (!(low < high)) return;
    low_ = low;
    high_ = high;
    if (position_ < low_) position_ = low_;
    if (position_ > high_) position_ = high_;
}

int TProgressBar::Scaled(long long v, long long n, long long low, long long high) {
    // 64-bit: the range may be a file size in bytes.
    if (!(low < high) || v < low || v > high) return 0;
    // Multiplying before dividing keeps the precision: for v 50 in 0..200 and n 2000 the result is
    // 2000 * 50 / 200 = 500.
    return static_cast<int>(n * (v - low) / (high - low));
}

bool TProgressBar::SetPos(int p) {
    const int old = position_;
    // The width is measured at first use and then kept; while it is 0 it is asked for again.
    if (pixelWidth_ == 0 && window_) pixelWidth_ = window_->ClientWidth();
    position_ = p < low_ ? low_ : p > high_ ? high_ : p;
    // Compares whole pixels. At width 100 and range 0..1000, going from 14 to 19 stays at pixel 1
    // and returns false, though position_ is 19. Going on to 20 reaches pixel 2 and sends 2000 *
    // 20 / 1000 = 40.
    if (Scaled(old, pixelWidth_, low_, high_) == Scaled(position_, pixelWidth_, low_, high_)) return false;
    if (window_) window_->SetWindowPos(Scaled(position_, kWindowRange, low_, high_));
    return true;
}

// Returns the position before the step; SetPos() stops the move at the ends of the range.
int TProgressBar::StepBy(int n) {
    const int before = position_;
    SetPos(position_ + n);
    return before;
}

int TProgressBar::SetStep(int n) {
    const int before = step_;
    // A step of 0 or less is refused, so SetStep(0) just reads the current step.
    if (n > 0) step_ = n;
    return before;
}

int TDialogBarWindow::ClientWidth() {
    const TControlState* s = dialog_.FindControl(id_);
    if (!s) return 0;
    // The view knows the real width; without one, the width of the control's rectangle is used.
    if (dialog_.View()) return dialog_.View()->ControlClientWidth(id_);
    return s->rect.right - s->rect.left;
}

void TDialogBarWindow::SetWindowPos(int pos) {
    TControlState* s = dialog_.FindControl(id_);
    if (!s) return;
    s->barPos = pos;
    dialog_.NotifyChanged(id_);
}

void AppendText(TDialog& dialog, int id, const std::string& text) {
    TControlProxy c = dialog.Item(id);
    c.SetText(c.GetText() + text);
}

// The line break goes before the text, so on an empty control the result begins with a break.
void AppendLine(TDialog& dialog, int id, const std::string& text) {
    TControlProxy c = dialog.Item(id);
    c.SetText(c.GetText() + "\r\n" + text);
}

}  // namespace bw
