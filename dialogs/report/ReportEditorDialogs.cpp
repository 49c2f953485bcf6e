/*
 * Runs the report editor's dialogs for paragraph format, tab stops, date and time text, and find
 * and replace. The paragraph and tab dialogs edit a copy of the format they are given and, on OK,
 * set its mask to just the fields they settled. The date dialog keeps the chosen text, while find
 * and replace stays open and hands each request to its handler. List and combo selections count
 * from 1 with 0 for none, so they are shifted by one against the zero-based arrays.
 */
#include "dialogs/report/ReportEditorDialogs.h"

#include <algorithm>

#include "controls/ListControls.h"
#include "core/strings/StringLists.h"
#include "dialogs/report/MeasurementField.h"
#include "platform/LocaleFormats.h"
#include "platform/MessageBox.h"
#include "report/ReportEditor.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

// The Alignment box's entries, in its order.
constexpr int kAlignments[] = {paraalign::kLeft, paraalign::kRight, paraalign::kCentre};
// Must equal the length of kAlignments. It is also the number of consecutive string ids, starting
// at Left, that fill the box, and those have to run in the same order as the array.
constexpr int kAlignmentCount = 3;

// Gives -1 when the format states no alignment or one that the box does not offer; the box then
// shows no selection.
int AlignmentIndex(const TParaFormat& format) {
    if (!format.Has(paramask::kAlignment)) return -1;
    for (int i = 0; i < kAlignmentCount; ++i)
        if (kAlignments[i] == format.alignment) return i;
    return -1;
}

}  // namespace

// --- Paragraph -------------------------------------------------------------------

TParagraphDialog::TParagraphDialog(const TParaFormat& format, const TReportEditor& editor)
    : TDialog(dlg::Paragraph::kTemplate),
      format_(format),
      editor_(editor),
      alignment_(AlignmentIndex(format)),
      firstLine_(kMeasurementNotSet),
      left_(kMeasurementNotSet),
      right_(kMeasurementNotSet) {}

bool TParagraphDialog::OnInitDialog() {
    TComboBox alignment(*this, dlg::Paragraph::Alignment);
    for (int i = 0; i < kAlignmentCount; ++i)
        alignment.Add(GetStrMenuText(texts::EditorDialogTexts::Left + i));
    // The disabled box still takes part in the data exchange, so the alignment it was loaded with
    // is kept on OK.
    if (wrap_ == 0) {
        Item(dlg::Paragraph::Alignment).Enable(false);
        Item(dlg::Paragraph::AlignmentLabel).Enable(false);
    }
    if (format_.Has(paramask::kRightIndent)) right_ = format_.rightIndent;
    // The format stores the first line's indent and the other lines' offset from it; the dialog
    // shows the other lines' indent and the first line's distance from that. A startIndent of 1080
    // with an offset of -360 gives a first line of 360 and a left indent of 720. Without the
    // offset neither can be worked out, so both fields stay empty.
    if (format_.Has(paramask::kOffset)) {
        firstLine_ = -format_.offset;
        if (format_.Has(paramask::kStartIndent)) left_ = format_.startIndent + format_.offset;
    }
    UpdateData(0);
    return true;
}

void TParagraphDialog::DoDataExchange(TDataExchange& dx) {
    TComboBox alignment(*this, dlg::Paragraph::Alignment);
    if (dx.save) alignment_ = alignment.GetSel() - 1;
    else alignment.SetSel(alignment_ + 1);
    // The pairs hold pointers so that saving reaches the members themselves. After one field
    // fails, the calls for the remaining ones do nothing.
    for (auto [id, value] : {std::pair{dlg::Paragraph::FirstLine, &firstLine_}, std::pair{dlg::Paragraph::Left, &left_},
                             std::pair{dlg::Paragraph::Right, &right_}}) {
        ExchangeMeasurement(dx, editor_, id, *value);
        // Negative values are allowed, as a hanging first line needs one.
        CheckMeasurementRange(dx, editor_, id, *value, -kLongestIndent, kLongestIndent);
    }
}

void TParagraphDialog::OnOK() {
    if (!UpdateData(1)) return;
    // The mask is rebuilt from zero, so a field left empty is not marked and its old value in
    // format_ carries no meaning.
    format_.mask = 0;
    if (alignment_ >= 0) {
        format_.mask |= paramask::kAlignment;
        format_.alignment = kAlignments[alignment_];
    }
    if (right_ != kMeasurementNotSet) {
        format_.mask |= paramask::kRightIndent;
        format_.rightIndent = right_;
    }
    if (firstLine_ != kMeasurementNotSet) {
        format_.mask |= paramask::kOffset;
        format_.offset = -firstLine_;
        // The start indent is the sum of both fields and can be stored only when both are given:
        // 360 and 720 make 1080 again, with the offset at -360.
        if (left_ != kMeasurementNotSet) {
            format_.mask |= paramask::kStartIndent;
            format_.startIndent = firstLine_ + left_;
        }
    }
    EndDialog(kIdOk);
}

// --- Tabs ------------------------------------------------------------------------

TTabsDialog::TTabsDialog(const TParaFormat& format, const TReportEditor& editor)
    : TDialog(dlg::Tabs::kTemplate),
      format_(format),
      editor_(editor),
      stops_(format.Has(paramask::kTabStops) ? TTabStops(format.tabs) : TTabStops()) {}

bool TTabsDialog::OnInitDialog() {
    ShowStops();
    UpdateButtons(false);
    return true;
}

void TTabsDialog::ShowStops() {
    TComboBox positions(*this, dlg::Tabs::Position);
    TStringArray texts;
    for (int position : stops_.Positions()) texts.push_back(editor_.FormatMeasurement(position, 2));
    positions.Fill(texts);
    // A list made anew starts with an empty field.
    positions.SetEditText({});
}

// A list entry just chosen counts as a position without looking at the field's text. The default
// button follows: Enter sets the position while there is one and otherwise closes the dialog with
// OK.
void TTabsDialog::UpdateButtons(bool entryChosen) {
    const bool typed = entryChosen || !Item(dlg::Tabs::Position).GetText().empty();
    Item(dlg::Tabs::ClearAll).Enable(!stops_.Empty());
    Item(dlg::Tabs::Set).Enable(typed);
    Item(dlg::Tabs::Clear).Enable(typed);
    SetDefaultButton(typed ? dlg::Tabs::Set : kIdOk);
}

void TTabsDialog::BackToPosition() {
    UpdateButtons(false);
    FocusControl(dlg::Tabs::Position, true);
}

void TTabsDialog::OnEditChange(int id) {
    if (id == dlg::Tabs::Position) UpdateButtons(false);
}

void TTabsDialog::OnSelChange(int id) {
    if (id == dlg::Tabs::Position) UpdateButtons(true);
}

// Reads the one field through its own saving exchange instead of UpdateData. True with
// kMeasurementNotSet means the field is empty, so callers must test for that; false means the user
// has already seen a message. Unlike an indent, a tab position cannot be negative.
bool TTabsDialog::ReadPosition(int& twips) {
    TDataExchange dx(*this, true);
    twips = kMeasurementNotSet;
    ExchangeMeasurement(dx, editor_, dlg::Tabs::Position, twips);
    CheckMeasurementRange(dx, editor_, dlg::Tabs::Position, twips, 0, kLongestIndent);
    if (dx.failed) FocusControl(dlg::Tabs::Position, true);
    return !dx.failed;
}

// False means the position was refused, which keeps OnOK from closing the dialog. An empty field
// is a success with nothing to add.
bool TTabsDialog::Set() {
    int position = 0;
    if (!ReadPosition(position)) return false;
    if (position == kMeasurementNotSet) return true;
    if (stops_.Add(position) == TTabStops::TAdd::Full) {
        plat::ShowWarning(GetStrMenuText(texts::EditorDialogTexts::TooManyTabs));
        // With the field emptied, BackToPosition disables Set, so the next OK closes the dialog
        // instead of trying the same position again.
        TComboBox(*this, dlg::Tabs::Position).SetEditText({});
        return false;
    }
    ShowStops();
    return true;
}

void TTabsDialog::Clear() {
    TComboBox positions(*this, dlg::Tabs::Position);
    const int chosen = positions.GetSel();
    if (chosen > 0) {
        // The list is filled in the order of Positions(), so selection 1 is element 0. Removing
        // the stored value avoids the two-decimal text, which may read back as a slightly
        // different number of twips.
        stops_.Remove(stops_.Positions()[static_cast<std::size_t>(chosen - 1)]);
    } else {
        int position = 0;
        // When nothing was removed, the list is not rebuilt and the typed text stays for
        // correction.
        if (!ReadPosition(position) || position == kMeasurementNotSet || !stops_.Remove(position)) return;
    }
    ShowStops();
}

// Set, Clear and Clear All end in BackToPosition whether or not they succeeded, because the stops
// or the text may have changed; other commands go to the base class.
void TTabsDialog::OnCommand(int id) {
    if (id == dlg::Tabs::Set) Set();
    else if (id == dlg::Tabs::Clear) Clear();
    else if (id == dlg::Tabs::ClearAll) {
        stops_.Clear();
        ShowStops();
    } else return TDialog::OnCommand(id);
    BackToPosition();
}

void TTabsDialog::OnOK() {
    // A position still typed is set as if Set had been pressed.
    if (Item(dlg::Tabs::Set).IsEnabled() && !Set()) {
        BackToPosition();
        return;
    }
    format_.tabs = stops_.Positions();
    // Assigned rather than added to, so the result speaks for the tab stops alone, even when the
    // list is empty.
    format_.mask = paramask::kTabStops;
    EndDialog(kIdOk);
}

// --- Date and Time -----------------------------------------------------------------

TDateTimeDialog::TDateTimeDialog() : TDialog(dlg::DateTime::kTemplate) {}

bool TDateTimeDialog::OnInitDialog() {
    const plat::LocaleFormats& locale = plat::CurrentLocaleFormats();
    const plat::DateTimeTexts texts = locale.Format(locale.Now());
    TListBox formats(*this, dlg::DateTime::Formats);
    TStringArray shown;
    // Short dates come first, then long dates, then times. Two formats can give the same text for
    // the current moment; only its first occurrence is listed.
    for (const auto* kind : {&texts.shortDates, &texts.longDates, &texts.times})
        for (const std::string& text : *kind)
            if (std::find(shown.begin(), shown.end(), text) == shown.end()) shown.push_back(text);
    formats.Fill(shown);
    if (!shown.empty()) formats.SetCurSel(1);
    return true;
}

void TDateTimeDialog::OnDoubleClick(int id) {
    if (id == dlg::DateTime::Formats) OnOK();
}

void TDateTimeDialog::OnOK() {
    TListBox formats(*this, dlg::DateTime::Formats);
    // With no entry selected, chosen_ keeps its earlier value and the dialog still closes with OK.
    if (formats.GetCurSel() > 0) chosen_ = formats.GetText(formats.GetCurSel());
    EndDialog(kIdOk);
}

// Find's controls are Replace's, under the same ids.
static_assert(dlg::FindText::What == dlg::ReplaceText::What && dlg::FindText::WholeWord == dlg::ReplaceText::WholeWord &&
              dlg::FindText::MatchCase == dlg::ReplaceText::MatchCase);

// One class serves both templates; replacing_ guards each use of the controls that only Replace
// has.
TFindReplaceDialog::TFindReplaceDialog(bool replacing, TFindRequest start, TActionHandler act)
    : TDialog(replacing ? dlg::ReplaceText::kTemplate : dlg::FindText::kTemplate),
      replacing_(replacing),
      request_(std::move(start)),
      act_(std::move(act)) {}

bool TFindReplaceDialog::OnInitDialog() {
    Item(dlg::ReplaceText::What).SetText(request_.what);
    Item(dlg::ReplaceText::WholeWord).SetCheck(request_.wholeWord ? 1 : 0);
    Item(dlg::ReplaceText::MatchCase).SetCheck(request_.matchCase ? 1 : 0);
    if (replacing_) Item(dlg::ReplaceText::With).SetText(request_.with);
    Item(dlg::ReplaceText::What).FocusAndSelectAll();
    return true;
}

// OK searches and does not call EndDialog, so the user can press it again for the next match.
void TFindReplaceDialog::OnOK() { Act(TAction::FindNext); }

void TFindReplaceDialog::OnCommand(int id) {
    if (replacing_ && id == dlg::ReplaceText::Replace)
        Act(TAction::Replace);
    else if (replacing_ && id == dlg::ReplaceText::ReplaceAll)
        Act(TAction::ReplaceAll);
    else
        TDialog::OnCommand(id);
}

// The fields are read afresh for each action, so a change made between two presses takes effect,
// and request_ is updated even when the handler is not called.
void TFindReplaceDialog::Act(TAction action) {
    request_.what = Item(dlg::ReplaceText::What).GetText();
    request_.wholeWord = Item(dlg::ReplaceText::WholeWord).GetCheck() == 1;
    request_.matchCase = Item(dlg::ReplaceText::MatchCase).GetCheck() == 1;
    if (replacing_) request_.with = Item(dlg::ReplaceText::With).GetText();
    // Nothing to look for: the buttons do nothing.
    if (request_.what.empty() || !act_) return;
    act_(action, request_);
}

}  // namespace bw
