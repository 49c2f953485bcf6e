/*
 * Three pages built on the shared settings protocol, which differ in where WriteEntry finds its
 * values. The size limits are read from the controls again for each entry, while Store leaves the
 * deflection limits and the seismic category in page fields that are copied from there. Tables of
 * control ids tie the rows to their data, so one loop can serve all rows of a page. With several
 * entries, a setting is written only where its control changed.
 */
#include "dialogs/design/LimitPages.h"

#include <ctime>

#include "controls/ListControls.h"
#include "controls/NumericEntry.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "dialogs/DialogFields.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
// ---- Constraints
struct TSizeLimitRow {
    int box;
    int edit;
    int unit;
    // A pointer to member lets the same row address the working copy and any entry's record.
    float TDesignRecord::*value;
};
// Row k is limit k for IsLimitSet and SetLimit, and bits[k - 1] in WriteEntry, so changing the
// order of the rows would tie the boxes to other limits.
constexpr std::array<TSizeLimitRow, kSizeLimits> kSizeLimitRows{{
    {dlg::ConstraintsPage::MaxDepthOn, dlg::ConstraintsPage::MaxDepth, dlg::ConstraintsPage::MaxDepthUnit,
     &TDesignRecord::MaxDepth},
    {dlg::ConstraintsPage::MinDepthOn, dlg::ConstraintsPage::MinDepth, dlg::ConstraintsPage::MinDepthUnit,
     &TDesignRecord::MinDepth},
    {dlg::ConstraintsPage::MaxWidthOn, dlg::ConstraintsPage::MaxWidth, dlg::ConstraintsPage::MaxWidthUnit,
     &TDesignRecord::MaxWidth},
    {dlg::ConstraintsPage::MinWidthOn, dlg::ConstraintsPage::MinWidth, dlg::ConstraintsPage::MinWidthUnit,
     &TDesignRecord::MinWidth},
}};
// The size an entry without a record starts from, in metres.
constexpr double kDefaultSizeLimit = 0.3;

// ---- Serviceability
constexpr int kDeflectionLimits = 2;
struct TDeflectionLimitRow {
    int majorAxis;
    int minorAxis;
    int expression;
    int unit;
    // A combo box whose first item is "no base case", so load case c stands at item c + 1.
    int baseCase;
};
constexpr std::array<TDeflectionLimitRow, kDeflectionLimits> kDeflectionLimitRows{{
    {dlg::ServiceabilityPage::PrimaryMajor, dlg::ServiceabilityPage::PrimaryMinor,
     dlg::ServiceabilityPage::PrimaryLimit, dlg::ServiceabilityPage::PrimaryUnit, dlg::ServiceabilityPage::PrimaryBase},
    {dlg::ServiceabilityPage::SecondaryMajor, dlg::ServiceabilityPage::SecondaryMinor,
     dlg::ServiceabilityPage::SecondaryLimit, dlg::ServiceabilityPage::SecondaryUnit,
     dlg::ServiceabilityPage::SecondaryBase},
}};

// ---- Seismic
constexpr int kSeismicCategories = 4;
}  // namespace

// ---- Constraints ------------------------------------------------------------

TConstraintsPage::TConstraintsPage(TMemberSheetData& data)
    : TDesignSettingsPage(dlg::ConstraintsPage::kTemplate, data) {}

int TConstraintsPage::GetMainControlId() { return dlg::ConstraintsPage::MaxDepth; }

void TConstraintsPage::Load() {
    // Without a valid entry the working copy is not used: the boxes are clear and each size shows
    // the default, 0.3 m, which reads 300 where the deflection unit is the millimetre.
    const bool valid = IsValidEntry(data_.entry);
    for (int k = 1; k <= kSizeLimits; ++k) {
        const TSizeLimitRow& row = kSizeLimitRows[k - 1];
        Item(row.box).SetCheck(valid && data_.design.IsLimitSet(k) ? 1 : 0);
        const double value = valid ? data_.design.*row.value : kDefaultSizeLimit;
        Item(row.edit).SetText(FormatDeflection(value, Numbers()));
        Item(row.unit).SetText(DeflectionUnitText());
    }
    // One section for several entries needs several; the box opens clear, so that it
    // changes their group only when the user ticks or clears it.
    Item(dlg::ConstraintsPage::SameSections).Enable(ActsOnSeveralEntries());
    Item(dlg::ConstraintsPage::SameSections).SetCheck(0);
}

bool TConstraintsPage::Store() {
    // All sizes are read before the first is written, so a failing field leaves the working copy
    // unchanged. A size has to read even when its box is clear.
    std::array<double, kSizeLimits> values{};
    for (int k = 1; k <= kSizeLimits; ++k)
        if (!ReadFiniteField(*this, kSizeLimitRows[k - 1].edit, values[k - 1])) return false;
    for (int k = 1; k <= kSizeLimits; ++k) {
        const TSizeLimitRow& row = kSizeLimitRows[k - 1];
        data_.design.SetLimit(k, Item(row.box).GetCheck() == 1);
        data_.design.*row.value = static_cast<float>(DeflectionFromUser(values[k - 1]));
    }
    return true;
}

void TConstraintsPage::OnCommand(int id) {
    // A tick followed by a clear ends in the state the snapshot holds, so Changed would miss it
    // without this mark.
    if (id == dlg::ConstraintsPage::SameSections) MarkChanged(id);
    TDesignSettingsPage::OnCommand(id);
}

bool TConstraintsPage::OnApply() {
    // Taken before the base call, which runs WriteEntry for each entry; a clock read there could
    // give entries of one OK different times.
    editTime_ = static_cast<int32_t>(std::time(nullptr));
    return TDesignSettingsPage::OnApply();
}

void TConstraintsPage::WriteEntry(TDesignRecord& record, int /*entry*/) {
    const bool every = !ActsOnSeveralEntries();
    TLimitBits bits;
    double value = 0.0;
    for (int k = 1; k <= kSizeLimits; ++k) {
        const TSizeLimitRow& row = kSizeLimitRows[k - 1];
        // Only bits the user decided are assigned. With several entries and just the MaxDepth box
        // changed, that is bits[0] alone, and the record's former mask goes into AppliedLimitMask
        // along with it.
        if (every || Changed(row.box)) bits[k - 1] = Item(row.box).GetCheck() == 1;
        // The text is parsed again here, and one that does not read leaves the record's size as it
        // was.
        if ((every || Changed(row.edit)) && ReadWholeRealText(Item(row.edit).GetText(), value))
            record.*row.value = static_cast<float>(DeflectionFromUser(value));
    }
    // Tested without "every", even for a single entry: the box opens clear whatever the record
    // holds, so an untouched box says nothing about the setting.
    if (Changed(dlg::ConstraintsPage::SameSections))
        bits[kSameSectionsBit - 1] = Item(dlg::ConstraintsPage::SameSections).GetCheck() == 1;
    record.LimitMask = AppliedLimitMask(record.LimitMask, bits);
    record.LimitsEditTime = editTime_;
}

// ---- Serviceability ---------------------------------------------------------

TServiceabilityPage::TServiceabilityPage(TMemberSheetData& data)
    : TDesignSettingsPage(dlg::ServiceabilityPage::kTemplate, data) {}

int TServiceabilityPage::GetMainControlId() { return dlg::ServiceabilityPage::PrimaryLimit; }

void TServiceabilityPage::FillLists() {
    const TLoadCaseList& cases = data_.model.LoadCases;
    for (const TDeflectionLimitRow& row : kDeflectionLimitRows) {
        TComboBox list(*this, row.baseCase);
        list.Add(GetStrMenuText(texts::ReportTexts::NoBaseCase));
        for (int c = 1; c <= cases.Count(); ++c) list.Add(cases.Case(c).Name);
    }
}

void TServiceabilityPage::Load() {
    limits_ = data_.design.DeflectionLimits;
    // At(1) and At(2) are used below, so a shorter list is grown first; a longer one keeps its
    // further limits.
    if (limits_.Count() < kDeflectionLimits) limits_.SetSize(kDeflectionLimits);
    for (int i = 1; i <= kDeflectionLimits; ++i) {
        const TDeflectionLimitRow& row = kDeflectionLimitRows[i - 1];
        const TDeflectionLimit& limit = limits_.At(i);
        // Option 0 means no base case and list items count from 1, so option 3 selects item 4.
        // Store takes the 1 off again.
        TComboBox(*this, row.baseCase).SetSel(limit.Option + 1);
        Item(row.expression).SetText(limit.Expression);
        Item(row.majorAxis).SetCheck(limit.Axis == 0 ? 1 : 0);
        Item(row.minorAxis).SetCheck(limit.Axis == 1 ? 1 : 0);
        Item(row.unit).SetText(DeflectionUnitText());
    }
}

bool TServiceabilityPage::Store() {
    // The controls are read into a local copy, so an expression that is refused leaves both
    // limits_ and the working copy as they were.
    TDeflectionLimitList limits = limits_;
    for (int i = 1; i <= kDeflectionLimits; ++i) {
        const TDeflectionLimitRow& row = kDeflectionLimitRows[i - 1];
        limits.SetOption(i, TComboBox(*this, row.baseCase).GetSel() - 1);
        // With neither button checked the limit keeps the axis it was loaded with.
        if (Item(row.majorAxis).GetCheck() == 1) limits.SetAxis(i, 0);
        else if (Item(row.minorAxis).GetCheck() == 1) limits.SetAxis(i, 1);
        limits.SetExpression(i, Item(row.expression).GetText());
    }
    // The expressions are checked against the working copy's entry only, and the first one refused
    // gets the focus.
    const int k = EntryPosition(data_.model, data_.entry);
    for (int i = 1; i <= kDeflectionLimits; ++i)
        if (!limits.CheckExpression(i, data_.model, k)) {
            FocusControl(kDeflectionLimitRows[i - 1].expression, true);
            return false;
        }
    limits_ = limits;
    data_.design.DeflectionLimits = limits_;
    return true;
}

void TServiceabilityPage::WriteEntry(TDesignRecord& record, int /*entry*/) {
    if (!ActsOnSeveralEntries()) {
        // A single entry takes the whole list, including any limits beyond the two rows shown.
        record.DeflectionLimits = limits_;
        return;
    }
    // The record's own list may be shorter than the two rows, and At needs both places to exist.
    if (record.DeflectionLimits.Count() < kDeflectionLimits) record.DeflectionLimits.SetSize(kDeflectionLimits);
    for (int i = 1; i <= kDeflectionLimits; ++i) {
        const TDeflectionLimitRow& row = kDeflectionLimitRows[i - 1];
        // The axis is one value behind two buttons, so a change of either one writes it.
        if (Changed(row.majorAxis) || Changed(row.minorAxis)) record.DeflectionLimits.At(i).Axis = limits_.At(i).Axis;
        if (Changed(row.expression)) record.DeflectionLimits.At(i).Expression = limits_.At(i).Expression;
        if (Changed(row.baseCase)) record.DeflectionLimits.At(i).Option = limits_.At(i).Option;
    }
}

// ---- Seismic ----------------------------------------------------------------

TSeismicPage::TSeismicPage(TMemberSheetData& data) : TDesignSettingsPage(dlg::SeismicPage::kTemplate, data) {}

int TSeismicPage::GetMainControlId() { return dlg::SeismicPage::Category; }

void TSeismicPage::FillLists() {
    TListBox list(*this, dlg::SeismicPage::Category);
    for (int c = 1; c <= kSeismicCategories; ++c) list.Add(GetStrMenuText(lists::SeismicCategories, c));
}

void TSeismicPage::Load() {
    const int category = data_.design.SeismicCategory;
    TListBox list(*this, dlg::SeismicPage::Category);
    // A category outside 1 to 4, such as 0, is shown as no choice by setting the control's state
    // directly.
    if (category >= 1 && category <= kSeismicCategories) {
        list.SetCurSel(category);
    } else if (TControlState* s = FindControl(dlg::SeismicPage::Category)) {
        s->curSel = -1;
        NotifyChanged(s->id);
    }
}

bool TSeismicPage::Store() {
    // Kept in the page as well, because WriteEntry takes the category from here for each entry.
    category_ = TListBox(*this, dlg::SeismicPage::Category).GetCurSel();
    data_.design.SeismicCategory = static_cast<int16_t>(category_);
    return true;
}

void TSeismicPage::WriteEntry(TDesignRecord& record, int /*entry*/) {
    if (!ActsOnSeveralEntries() || Changed(dlg::SeismicPage::Category))
        record.SeismicCategory = static_cast<int16_t>(category_);
}

}  // namespace bw
