/*
 * Edits the bending settings of design entries on two pages, one for unbraced lengths and a
 * coefficient, one for a list of restraint points. Load turns the record into texts and lists,
 * Store reads them back into the sheet's record and refuses as a whole when a text does not
 * evaluate, and WriteEntry puts the fields that WritesField admits into the record of a given
 * entry. On the restraints page the point list is the working state: a change to it by a button or
 * the count field marks the grid as changed and refreshes the display.
 */
#include "dialogs/design/BendingPages.h"

#include <cmath>

#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "design/DesignCode.h"
#include "design/DesignValueRules.h"
#include "dialogs/design/GenerateRestraintsDialog.h"
#include "dialogs/design/PageFields.h"
#include "dialogs/design/RestraintEditing.h"
#include "dialogs/design/SteelPageRules.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
constexpr int kPositionWidth = 65, kTypeWidth = 85;
constexpr int kLoadHeights = 2;
}  // namespace

// ---- the other codes' page

TBendingPage::TBendingPage(TMemberSheetData& data) : TDesignSettingsPage(dlg::BendingPage::kTemplate, data) {}

int TBendingPage::GetMainControlId() { return dlg::BendingPage::Lbx; }

void TBendingPage::DoDataExchange(TDataExchange& dx) {
    using namespace dlg::BendingPage;
    DDX_Text(dx, Lbx, lbx_);
    DDX_Text(dx, Lby, lby_);
    DDX_Text(dx, Cb, cb_);
    DDX_Text(dx, Stiffener, a_);
}

void TBendingPage::Load() {
    using namespace dlg::BendingPage;
    const TDesignRecord& r = data_.design;
    lbx_ = DesignLengthText(r.Lbx, data_.length, Numbers());
    lby_ = DesignLengthText(r.Lby, data_.length, Numbers());
    // Only the magnitude is shown, so a sign in the stored coefficient does not reach the text.
    cb_ = FormatReal(std::fabs(r.Cb), Numbers());
    a_ = FormatDeflection(r.StiffenerSpacing, Numbers());
    const int code = GetDesignCode(data_.model);
    // Pairs each control with the list of its wordings; the design code's number picks the text.
    const std::pair<int, int> labels[] = {
        {LbxTitle, lists::MajorBendingLengthTitles}, {LbxLabel, lists::MajorBendingLengthLabels},
        {LbyTitle, lists::MinorBendingLengthTitles}, {LbyLabel, lists::MinorBendingLengthLabels},
        {CbTitle, lists::BendingCoefficientTitles},  {CbLabel, lists::BendingCoefficientLabels},
        {StiffenerLabel, lists::StiffenerSpacingLabels}};
    for (const auto& [id, list] : labels) Item(id).SetText(GetStrMenuTextOrFirst(list, code));
    for (int id : {LbxUnit, LbyUnit}) Item(id).SetText(LengthUnitText());
    Item(StiffenerUnit).SetText(DeflectionUnitText());
}

bool TBendingPage::ReadTexts(int entry, double& lbx, double& lby, double& cb, double& a) {
    using namespace dlg::BendingPage;
    if (!ReadPageReal(*this, Lbx, lbx_, lbx) || !ReadPageReal(*this, Lby, lby_, lby) ||
        !ReadPageReal(*this, Cb, cb_, cb))
        return false;
    // The lengths took L as the entry's length; the spacing takes it in its own unit.
    UseDeflectionLength(data_.model, entry);
    return ReadPageReal(*this, Stiffener, a_, a);
}

bool TBendingPage::Store() {
    double lbx = 0, lby = 0, cb = 0, a = 0;
    // All four texts must evaluate before the first field is written, so a refused page leaves the
    // record as it was.
    if (!ReadTexts(data_.entry, lbx, lby, cb, a)) return false;
    TDesignRecord& r = data_.design;
    StoreDesignLength(r.Lbx, r.LengthFlags, DesignLength::Lbx, LengthFromUser(lbx));
    StoreDesignLength(r.Lby, r.LengthFlags, DesignLength::Lby, LengthFromUser(lby));
    r.Cb = StoredMomentCoefficient(cb);
    r.StiffenerSpacing = static_cast<float>(DeflectionFromUser(a));
    return true;
}

void TBendingPage::WriteEntry(TDesignRecord& r, int entry) {
    using namespace dlg::BendingPage;
    // Each text is evaluated for this entry (L its own length); one that does not leaves
    // its field of this entry.
    double v = 0.0;
    // The entered text is evaluated anew rather than the stored number copied: a length typed as
    // L/2 gives 3 for an entry of length 6 and 4 for one of length 8.
    if (WritesField(Lbx) && ReadRealText(lbx_, v, 1))
        StoreDesignLength(r.Lbx, r.LengthFlags, DesignLength::Lbx, LengthFromUser(v));
    if (WritesField(Lby) && ReadRealText(lby_, v, 1))
        StoreDesignLength(r.Lby, r.LengthFlags, DesignLength::Lby, LengthFromUser(v));
    if (WritesField(Cb) && ReadRealText(cb_, v, 1)) r.Cb = StoredMomentCoefficient(v);
    // Comes after the lengths and the coefficient, which are read with L in the length unit; moved
    // up, it would change their results.
    UseDeflectionLength(data_.model, entry);
    if (WritesField(Stiffener) && ReadRealText(a_, v, 1)) r.StiffenerSpacing = static_cast<float>(DeflectionFromUser(v));
}

// ---- the AS4100 and NZS3404 page

TBendingRestraintsPage::TBendingRestraintsPage(TMemberSheetData& data)
    : TDesignSettingsPage(dlg::BendingRestraintsPage::kTemplate, data), table_(points_, data.numbers) {
    // points_ is declared ahead of table_ and grid_, so the table can be bound to it in the
    // initialiser list and the grid to the table here.
    points_.Reset(data.length);
    grid_.AttachTable(&table_, false);
}

int TBendingRestraintsPage::GetMainControlId() { return dlg::BendingRestraintsPage::Count; }

void TBendingRestraintsPage::DoDataExchange(TDataExchange& dx) {
    using namespace dlg::BendingRestraintsPage;
    DDX_Text(dx, Count, count_);
    DDX_Text(dx, Stiffener, spacing_);
    TComboBox height(dx.dialog, LoadHeight);
    if (dx.save) loadHeight_ = height.GetSel();
    else height.SetSel(loadHeight_);
}

void TBendingRestraintsPage::FillLists() {
    using namespace texts::ReportTexts;
    TColumnInfo column;
    column.Alignment = static_cast<int>(TColumnAlign::Centre);
    column.Title = GetStrMenuText(PositionHeading);
    column.SecondLine = LengthUnitText();
    column.Width = kPositionWidth;
    grid_.Columns().AddColumn(column);
    column.Type = TCellType::ChoiceList;
    column.Width = kTypeWidth;
    // The same column object is reused: alignment, choice-list type and width carry over, and only
    // the heading lines are set per flange.
    for (const TTextId flange : {TopFlangeHeading, BottomFlangeHeading}) {
        column.Title = GetStrMenuText(CriticalHeading);
        column.SecondLine = GetStrMenuText(flange);
        grid_.Columns().AddColumn(column);
    }
    TComboBox height(*this, dlg::BendingRestraintsPage::LoadHeight);
    for (int h = 1; h <= kLoadHeights; ++h) height.Add(LoadHeightName(h));
}

void TBendingRestraintsPage::Load() {
    const TDesignRecord& r = data_.design;
    points_ = r.RestraintPoints;
    // A record with fewer than two points starts from a reset list; SetLength then fits whichever
    // list is used to this entry's length.
    if (points_.GetCount() < 2) points_.Reset(data_.length);
    points_.SetLength(data_.length);
    spacing_ = FormatDeflection(r.StiffenerSpacing, Numbers());
    // Values other than 1 and 2, for example 0, show as 1, and Store then writes that 1 back.
    loadHeight_ = r.LoadPosition == 1 || r.LoadPosition == 2 ? r.LoadPosition : 1;
    Item(dlg::BendingRestraintsPage::StiffenerUnit).SetText(DeflectionUnitText());
    Refresh();
}

bool TBendingRestraintsPage::Store() {
    double s = 0.0;
    UseDeflectionLength(data_.model, data_.entry);
    // Read before the record is touched, so a spacing that does not evaluate leaves the restraints
    // and the load height unwritten too. The count text is not read here: points_ was already
    // resized when that field lost the focus.
    if (!ReadPageReal(*this, dlg::BendingRestraintsPage::Stiffener, spacing_, s)) return false;
    TDesignRecord& r = data_.design;
    r.RestraintPoints = points_;
    r.StiffenerSpacing = static_cast<float>(DeflectionFromUser(s));
    r.LoadPosition = static_cast<int16_t>(loadHeight_);
    return true;
}

void TBendingRestraintsPage::WriteEntry(TDesignRecord& r, int entry) {
    using namespace dlg::BendingRestraintsPage;
    if (WritesField(LoadHeight)) r.LoadPosition = static_cast<int16_t>(loadHeight_);
    // The grid's id stands for the whole point list, because the edits below mark that id, those
    // through the count field included.
    if (WritesField(dlg::BendingRestraintsPage::Grid)) {
        // Fitted to this entry, so that its last point stays at its own end.
        r.RestraintPoints = points_;
        r.RestraintPoints.SetLength(EntryLength(data_.model, entry));
    }
    UseDeflectionLength(data_.model, entry);
    double s = 0.0;
    if (WritesField(Stiffener) && ReadRealText(spacing_, s, 1)) r.StiffenerSpacing = static_cast<float>(DeflectionFromUser(s));
}

void TBendingRestraintsPage::OnCommand(int id) {
    using namespace dlg::BendingRestraintsPage;
    switch (id) {
        case Insert: return InsertRestraint();
        case Delete: return DeleteRestraints();
        case Generate: return GenerateRestraintsByDialog();
        default: TDesignSettingsPage::OnCommand(id);
    }
}

void TBendingRestraintsPage::OnKillFocus(int id) {
    if (id == dlg::BendingRestraintsPage::Count) ResizeFromCountField();
}

void TBendingRestraintsPage::InsertRestraint() {
    int top = 0, left = 0, bottom = 0, right = 0;
    grid_.Selection().GetSelectionBounds(top, left, bottom, right);
    if (!InsertRestraintAfterRows(points_, grid_.GridRowToTable(top), grid_.GridRowToTable(bottom))) return;
    MarkChanged(dlg::BendingRestraintsPage::Grid);
    Refresh();
}

void TBendingRestraintsPage::DeleteRestraints() {
    if (!grid_.Selection().AreRowsSelected()) {
        MessageById(texts::General::SelectWholeRestraintRows, MB_OK, 0);
        return;
    }
    TGridRange range;
    grid_.Selection().GetSelection(range);
    if (!DeleteRestraintRows(points_, grid_.GridRowToTable(range.Top), grid_.GridRowToTable(range.Bottom))) return;
    // The selected rows no longer exist, so the selection is dropped before the grid is redrawn.
    grid_.Selection().ClearSelection();
    MarkChanged(dlg::BendingRestraintsPage::Grid);
    Refresh();
}

void TBendingRestraintsPage::GenerateRestraintsByDialog() {
    // The dialog works on a copy, so on Cancel points_ still has its restraints, untouched by
    // KeepRestraintEnds as well.
    TRestraintPointList scratch = points_;
    KeepRestraintEnds(scratch);
    bool generated = false;
    {
        // The block limits the entry's variables to the dialog's run; the copy is taken over after
        // they are gone.
        TScopedProgramVariables variables;
        DefineEntryVariables(data_.entry);
        TGenerateRestraintsDialog dialog(scratch, Numbers());
        generated = dialog.RunModal();
    }
    if (!generated) return;
    points_ = scratch;
    MarkChanged(dlg::BendingRestraintsPage::Grid);
    Refresh();
}

void TBendingRestraintsPage::ResizeFromCountField() {
    // Text that is no integer ends the method with the field and the list as they are. With 5
    // points, typing 1 gives the message and Refresh puts 5 back; typing 7 asks ResizeRestraints
    // for 7 points, and the grid is marked only if that succeeds.
    UpdateData(1);
    int n = 0;
    if (!ReadIntegerText(count_, n)) return;
    if (n < 2) {
        MessageById(texts::ReportTexts::AtLeastTwoRestraints, MB_OK, 0);
    } else if (n != points_.GetCount() && ResizeRestraints(points_, n)) {
        MarkChanged(dlg::BendingRestraintsPage::Grid);
    }
    Refresh();
}

void TBendingRestraintsPage::Refresh() {
    // Writes the count control directly instead of exchanging all fields, so texts being edited
    // elsewhere on the page stay.
    count_ = FormatInteger(points_.GetCount());
    Item(dlg::BendingRestraintsPage::Count).SetText(count_);
    grid_.RefreshRows(true);
}

}  // namespace bw
