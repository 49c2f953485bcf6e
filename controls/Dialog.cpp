/*
 * Carries out the rules of a dialog on a table of control states built once from the template, and
 * passes changes on to a view when one is attached. Program code reaches a control through a proxy
 * or the data exchange, which write the table and then call NotifyChanged; the User* methods take
 * the other direction, changing the table and then running the On* handlers. Open has to come
 * before the rules, as it runs OnInitDialog. EndDialog only records a result, which the dialog
 * host reads. The headless host at the end plays queued scripts in place of a user.
 */
#include "controls/Dialog.h"

#include <cmath>

#include "controls/ControlWindow.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "controls/Utilities.h"
#include "core/numbers/NumberFormat.h"
#include "graphics/DrawTarget.h"
#include "resources/StringIds.h"

namespace bw {

// --- TControlProxy -----------------------------------------------------------

TControlState* TControlProxy::State() const { return dialog_ ? dialog_->FindControl(id_) : nullptr; }

bool TControlProxy::Exists() const { return State() != nullptr; }

void TControlProxy::Invalidate() const {
    if (State() && dialog_->View()) dialog_->View()->Repaint(id_);
}

void TControlProxy::Update() const {
    if (State() && dialog_->View()) dialog_->View()->UpdateControl(id_);
}

// The view's answer wins over the stored rectangle, which serves when there is no view or the view
// cannot tell.
TIntRect TControlProxy::GetRect() const {
    TControlState* s = State();
    if (!s) return {};
    TIntRect rect;
    if (dialog_->View() && dialog_->View()->GetControlRect(id_, rect)) return rect;
    return s->rect;
}

void TControlProxy::SetRect(const TIntRect& rect) const {
    TControlState* s = State();
    if (!s) return;
    // Stored even when a view is attached, because GetRect falls back to this copy.
    s->rect = rect;
    if (dialog_->View()) dialog_->View()->SetControlRect(id_, rect);
}

// Screen to client: with the client origin at (100, 50), a control at screen (130, 80) is at (30,
// 30). Without a view the origin is (0, 0) and both systems coincide.
TIntRect TControlProxy::GetClientRect() const {
    if (!State()) return {};
    const TIntPoint origin = dialog_->View() ? dialog_->View()->ClientOrigin() : TIntPoint{0, 0};
    return OffsetRectBy(GetRect(), -origin.x, -origin.y);
}

void TControlProxy::SetClientRect(const TIntRect& rect) const {
    if (!State()) return;
    const TIntPoint origin = dialog_->View() ? dialog_->View()->ClientOrigin() : TIntPoint{0, 0};
    SetRect(OffsetRectBy(rect, origin.x, origin.y));
}

// False means either that the control was disabled before or that there is no such control.
bool TControlProxy::Enable(bool on) const {
    TControlState* s = State();
    if (!s) return false;
    const bool was = s->enabled;
    if (was != on) {
        s->enabled = on;
        dialog_->NotifyChanged(id_);
    }
    return was;
}

bool TControlProxy::IsEnabled() const {
    TControlState* s = State();
    return s && s->enabled;
}

void TControlProxy::Show(bool on) const {
    if (TControlState* s = State(); s && s->visible != on) {
        s->visible = on;
        dialog_->NotifyChanged(id_);
    }
}

bool TControlProxy::IsVisible() const {
    TControlState* s = State();
    return s && s->visible;
}

void TControlProxy::SetFocus() const {
    if (State()) dialog_->FocusControl(id_, false);
}

std::string TControlProxy::GetText() const {
    TControlState* s = State();
    return s ? s->text : std::string();
}

// Tells the view but does not run OnEditChange, which belongs to the user's typing in UserSetText.
void TControlProxy::SetText(const std::string& text) const {
    if (TControlState* s = State(); s && s->text != text) {
        s->text = text;
        dialog_->NotifyChanged(id_);
    }
}

void TControlProxy::FocusAndSelectAll() const {
    if (State()) dialog_->FocusControl(id_, true);
}

int TControlProxy::GetCheck() const {
    TControlState* s = State();
    return s ? s->check : 0;
}

// A state button that took the control over gets the call instead, so its override of SetCheck
// takes effect; other objects answer null from AsStateButton and the table is written here.
void TControlProxy::SetCheck(int check) const {
    TControlState* s = State();
    if (s && s->window)
        if (TStateButton* button = s->window->AsStateButton()) return button->SetCheck(check);
    if (s && s->check != check) {
        s->check = check;
        dialog_->NotifyChanged(id_);
    }
}

// --- TDialogInterface --------------------------------------------------------

TControlProxy TDialogInterface::Item(int id) { return TControlProxy(&GetWindow(), id); }

// The proxy can change the dialog even when it was obtained from a const one, hence the cast.
TControlProxy TDialogInterface::Item(int id) const {
    return TControlProxy(const_cast<TDialog*>(&GetWindow()), id);
}

void TDialogInterface::Invalidate() {
    if (TDialogView* view = GetWindow().View()) view->Repaint(0);
}

std::string TDialogInterface::GetTitle() const { return GetWindow().Caption(); }

void TDialogInterface::SetTitle(const std::string& title) { GetWindow().SetCaption(title); }

// Non-zero `save` moves the controls into the variables, zero the other way. After a failure the
// focus goes to the control that failed, with its text selected, and the answer is false.
bool TDialogInterface::UpdateData(int save) {
    TDialog& dialog = GetWindow();
    TDataExchange dx(dialog, save != 0);
    dialog.DoDataExchange(dx);
    if (dx.failed && dx.failedId) dialog.FocusControl(dx.failedId, true);
    return !dx.failed;
}

void TDialogInterface::SwapControlRects(int id1, int id2) {
    TControlProxy a = Item(id1), b = Item(id2);
    // Both must exist, otherwise the one present would receive the empty rectangle of the missing
    // one.
    if (!a.Exists() || !b.Exists()) return;
    // Both rectangles are read before either is written; reading the second later would give back
    // the one just set.
    const TIntRect ra = a.GetRect(), rb = b.GetRect();
    a.SetRect(rb);
    b.SetRect(ra);
}

void TDialogInterface::OffsetControl(int id, int dx, int dy) {
    TControlProxy c = Item(id);
    if (c.Exists()) c.SetRect(OffsetRectBy(c.GetRect(), dx, dy));
}

// --- data exchange -----------------------------------------------------------

void TDataExchange::Fail(int id) {
    // The first failure stands, so the focus goes to the first bad field.
    if (failed) return;
    failed = true;
    failedId = id;
}

void DDX_Text(TDataExchange& dx, int id, std::string& value) {
    // Once an exchange has failed, the remaining fields are skipped and their variables keep their
    // old values.
    if (dx.failed) return;
    TControlState* s = dx.dialog.FindControl(id);
    if (!s) return;
    if (dx.save) {
        value = s->text;
    } else if (s->text != value) {
        s->text = value;
        dx.dialog.NotifyChanged(id);
    }
}

void DDX_Check(TDataExchange& dx, int id, int& value) {
    if (dx.failed) return;
    TControlState* s = dx.dialog.FindControl(id);
    if (!s) return;
    if (dx.save) {
        value = s->check;
    } else if (s->check != value) {
        s->check = value;
        dx.dialog.NotifyChanged(id);
    }
}

// With radio buttons 10, 11 and 12 in a group and 11 checked, saving gives 1. Loading 2 leaves the
// checks at 0, 0, 1, and loading -1 clears the whole group.
void DDX_Radio(TDataExchange& dx, int firstId, int& value) {
    if (dx.failed) return;
    auto& controls = dx.dialog.Controls();
    size_t first = controls.size();
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].id == firstId) first = i;
    if (first == controls.size()) return;
    if (dx.save) value = -1;
    int n = 0;
    for (size_t i = first; i < controls.size() && controls[i].kind == TControlKind::Radio; ++i, ++n) {
        // The first button may carry the group start flag itself; on a later one it marks the next
        // group.
        if (i > first && controls[i].Has(res::kFlagGroupStart)) break;
        if (dx.save) {
            if (controls[i].check) value = n;
        } else {
            const int want = n == value ? 1 : 0;
            if (controls[i].check != want) {
                controls[i].check = want;
                dx.dialog.NotifyChanged(controls[i].id);
            }
        }
    }
}

// True also when nothing was checked, that is while loading or after an earlier failure. Both
// limits are allowed values.
bool DDV_MinMaxInt(TDataExchange& dx, int id, long long value, int minimum, int maximum) {
    if (!dx.save || dx.failed) return true;
    if (value >= minimum && value <= maximum) return true;
    WarnByIdWithArgs(texts::DialogFramework::IntegerRange, FormatInteger(minimum), FormatInteger(maximum));
    dx.Fail(id);
    return false;
}

bool DDV_MinMaxDouble(TDataExchange& dx, int id, double value, double minimum, double maximum) {
    if (!dx.save || dx.failed) return true;
    // A NaN fails both comparisons and is therefore refused like a number out of range.
    if (value >= minimum && value <= maximum) return true;
    WarnByIdWithArgs(texts::DialogFramework::NumberRange, FormatReal(minimum, dx.dialog.Numbers()),
                     FormatReal(maximum, dx.dialog.Numbers()));
    dx.Fail(id);
    return false;
}

void DDX_Int(TDataExchange& dx, int id, int& value, int minimum, int maximum) {
    if (dx.failed) return;
    TControlState* s = dx.dialog.FindControl(id);
    if (!s) return;
    if (!dx.save) {
        std::string text = FormatInteger(value);
        DDX_Text(dx, id, text);
        return;
    }
    // A whole number as the framework reads it: digits only, with an optional sign.
    const std::string& t = s->text;
    // Spaces and tabs around the number are ignored; an empty or blank text leaves b at npos and
    // is refused. For " -42 " b is 1 and e is 3.
    size_t b = t.find_first_not_of(" \t"), e = t.find_last_not_of(" \t");
    bool ok = b != std::string::npos;
    long long v = 0;
    if (ok) {
        size_t i = b;
        bool negative = false;
        // Steps past the sign; a lone sign then leaves i beyond e, so it is refused on the next
        // line.
        if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
        ok = i <= e;
        // The accumulator stops growing at 100000000000 or more, so it stays below 10^12. A very
        // long number thus cannot overflow v, yet remains far outside the range of int and fails
        // the check.
        for (; ok && i <= e; ++i) {
            if (t[i] < '0' || t[i] > '9') ok = false;
            else if (v < 100000000000LL) v = v * 10 + (t[i] - '0');
        }
        if (negative) v = -v;
    }
    // Added as long long, so that a maximum equal to the largest int does not overflow.
    if (!ok) v = static_cast<long long>(maximum) + 1;  // refused with the range message
    if (DDV_MinMaxInt(dx, id, v, minimum, maximum)) value = static_cast<int>(v);
}

// --- TDialog -----------------------------------------------------------------

namespace {
// The dialog keeps a pointer to its format, so the default has to live as long as the program.
constexpr TNumericsFormat kDefaultNumbers{};
}  // namespace

TDialog::TDialog(int templateId) : TDialog(templateId, kDefaultNumbers) {}

// Only the address of `numbers` is kept: the caller's format must outlive the dialog. An unknown
// template leaves the table empty and makes Open fail.
TDialog::TDialog(int templateId, const TNumericsFormat& numbers)
    : templateId_(templateId), numbers_(&numbers), template_(res::FindDialogTemplate(templateId)) {
    if (template_) caption_ = template_->caption;
    Build();
}

TDialog::~TDialog() {
    // Objects that took controls over may outlive the dialog; Forget clears their pointer to it,
    // so they count as not attached afterwards.
    for (TControlState& s : controls_)
        if (s.window) s.window->Forget();
    if (view_) view_->Closed();
}

void TDialog::Build() {
    if (built_ || !template_) return;
    built_ = true;
    controls_.reserve(template_->count);
    for (int i = 0; i < template_->count; ++i) {
        const res::DialogControl& c = template_->controls[i];
        TControlState s;
        s.id = c.id;
        // The enumerators are defined from the resource constants, which is what makes this cast
        // valid.
        s.kind = static_cast<TControlKind>(c.kind);
        s.text = c.text;
        s.flags = c.flags;
        s.visible = !(c.flags & res::kFlagHidden);
        s.enabled = !(c.flags & res::kFlagDisabled);
        s.source = &c;
        controls_.push_back(std::move(s));
    }
}

bool TDialog::RunModal() { return CurrentDialogHosts().RunModal(*this) == kIdOk; }

void TDialog::SetCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    if (view_) view_->TitleChanged();
}

bool TDialog::Open() {
    if (!template_) return false;
    if (opened_) return true;
    // Set before OnInitDialog, so that a call of Open from inside it returns at once instead of
    // initialising again.
    opened_ = true;
    OnInitDialog();
    return true;
}

void TDialog::OnOK() {
    // When a field is refused the dialog stays open, with the focus already moved by UpdateData.
    if (UpdateData(1)) EndDialog(kIdOk);
}

void TDialog::OnCancel() { EndDialog(kIdCancel); }

void TDialog::OnCommand(int id) {
    if (id == kIdOk) OnOK();
    else if (id == kIdCancel) OnCancel();
}

void TDialog::EndDialog(int result) {
    ended_ = true;
    result_ = result;
}

// The pointer leads into the vector and is good only until the table grows, as AddControl may move
// the entries.
TControlState* TDialog::FindControl(int id) {
    for (TControlState& s : controls_)
        if (s.id == id) return &s;
    return nullptr;
}

const TControlState* TDialog::FindControl(int id) const {
    for (const TControlState& s : controls_)
        if (s.id == id) return &s;
    return nullptr;
}

void TDialog::NotifyChanged(int id) {
    if (view_) view_->ControlChanged(id);
}

void TDialog::FocusControl(int id, bool selectAll) {
    if (!FindControl(id)) return;
    focusId_ = id;
    if (view_) view_->FocusControl(id, selectAll);
}

void TDialog::UserSetText(int id, const std::string& text) {
    TControlState* s = FindControl(id);
    if (!s || !s->enabled) return;
    s->text = text;
    // Typed text is no longer an entry of the list, so the selection is dropped.
    if (s->kind == TControlKind::Combo) s->curSel = -1;
    OnEditChange(id);
}

void TDialog::UserSelect(int id, int index) {
    TControlState* s = FindControl(id);
    if (!s || !s->enabled) return;
    if (index < -1 || index >= static_cast<int>(s->items.size())) return;
    s->curSel = index;
    if (s->kind == TControlKind::Combo) s->text = index >= 0 ? s->items[index] : std::string();
    // A plain selection replaces the earlier ones: index 2 of 4 items gives the flags 0, 0, 1, 0,
    // and -1 clears them all.
    if (s->Has(res::kFlagMulti)) {
        s->selected.assign(s->items.size(), 0);
        if (index >= 0) s->selected[index] = 1;
    }
    OnSelChange(id);
}

void TDialog::UserSetSelected(int id, int index, bool on) {
    TControlState* s = FindControl(id);
    if (!s || !s->enabled || index < 0 || index >= static_cast<int>(s->items.size())) return;
    // Brings the flags to one per item before indexing; existing flags are kept, unlike in
    // UserSelect.
    s->selected.resize(s->items.size(), 0);
    s->selected[index] = on ? 1 : 0;
    s->curSel = index;
    OnSelChange(id);
}

void TDialog::UserClick(int id) {
    TControlState* s = FindControl(id);
    if (!s || !s->enabled || !s->visible) return;
    // An object that carries the click out itself ends it here: neither the check state nor
    // OnCommand follows from this method.
    if (s->window && s->window->OnClick()) return;
    if (s->kind == TControlKind::Check) {
        // An automatic check box; one with three states goes through the indeterminate one.
        s->check = s->check == 0 ? 1 : s->check == 1 && s->threeState ? 2 : 0;
        NotifyChanged(id);
    } else if (s->kind == TControlKind::Radio) {
        CheckRadioInGroup(id);
    }
    // Comes after the change of state, so a handler reads the new check value.
    OnCommand(id);
}

void TDialog::UserKillFocus(int id) {
    if (FindControl(id)) OnKillFocus(id);
}

void TDialog::UserPress(int id) {
    const TControlState* s = FindControl(id);
    if (!s || !s->enabled || !s->visible) return;
    if (s->window && s->window->CommandOnPress()) OnCommand(id);
}

void TDialog::UserDoubleClick(int id) {
    const TControlState* s = FindControl(id);
    if (s && s->enabled && s->visible) OnDoubleClick(id);
}

// Clears the flag on the other push buttons in the same pass and notifies only those whose flag
// changed. An id that is no push button leaves the dialog without a default.
void TDialog::SetDefaultButton(int id) {
    for (TControlState& s : controls_) {
        if (s.kind != TControlKind::Button) continue;
        const bool was = s.Has(res::kFlagDefault);
        if (s.id == id) s.flags |= res::kFlagDefault;
        else s.flags &= ~static_cast<unsigned>(res::kFlagDefault);
        if (was != s.Has(res::kFlagDefault)) NotifyChanged(s.id);
    }
}

std::vector<int> TDialog::RadioGroupOf(int id) const {
    const TControlState* s = FindControl(id);
    if (!s || s->kind != TControlKind::Radio) return {};
    // The run of radio buttons around it, from the one that starts the group.
    size_t at = static_cast<size_t>(s - controls_.data());
    size_t first = at;
    // Walks back until a button that starts a group or a neighbour that is no radio button. With
    // 10 (start), 11, 12 (start), 13, asking for 13 stops at 12 and gives 12 and 13.
    while (first > 0 && controls_[first - 1].kind == TControlKind::Radio && !controls_[first].Has(res::kFlagGroupStart))
        --first;
    std::vector<int> group;
    for (size_t i = first; i < controls_.size() && controls_[i].kind == TControlKind::Radio; ++i) {
        if (i > first && controls_[i].Has(res::kFlagGroupStart)) break;
        group.push_back(controls_[i].id);
    }
    return group;
}

// Goes through the proxy, so radio buttons taken over by an object are set through that object.
void TDialog::CheckRadioInGroup(int id) {
    for (int member : RadioGroupOf(id)) Item(member).SetCheck(member == id ? 1 : 0);
}

bool TDialog::AddControl(const TControlState& control) {
    // Id 0 is refused because it means the whole dialog in Repaint.
    if (control.id == 0 || FindControl(control.id)) return false;
    controls_.push_back(control);
    // The copy must not claim the object or the template entry of the state it was made from.
    controls_.back().window = nullptr;
    controls_.back().source = nullptr;
    if (view_) view_->ControlAdded(control.id);
    return true;
}

// --- headless host -----------------------------------------------------------

int THeadlessDialogHosts::RunModal(TDialog& dialog) {
    ++modalRuns;
    if (!dialog.Open()) return -1;
    if (!scripts_.empty()) {
        // Taken off the queue before it runs, so a dialog opened from within the script gets the
        // next one.
        Script script = std::move(scripts_.front());
        scripts_.erase(scripts_.begin());
        if (script) script(dialog);
    }
    if (!dialog.IsEnded()) dialog.OnCancel();
    // An override of OnCancel may leave the dialog open; the run still ends as Cancel.
    return dialog.IsEnded() ? dialog.Result() : kIdCancel;
}

void TDialog::CenterOn(const TDrawTarget& context) {
    // Kept for a view attached later, which can read it through CentreRequest.
    centreOver_ = ScreenRectOfClient(context);
    if (view_) view_->CentreOver(*centreOver_);
}

}  // namespace bw
