/*
 * Keeps a grade choice and a pair of strengths in step while the user edits either. A pick in a
 * list runs from the choice to the strengths: the table's values are taken and shown. Typing runs
 * the other way: the strengths are read and the choice is looked up from them. The state between
 * the events is choice_, fy_ and fu_, in SI units, and both Store and WriteEntry write the record
 * from it. Codes with standards use two lists and a fabrication list, the others one grade list
 * and two radios.
 */
#include "dialogs/design/SteelGradePage.h"

#include <cmath>

#include "controls/ListControls.h"
#include "controls/NumericEntry.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "design/DesignCode.h"
#include "dialogs/DialogFields.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
constexpr int kFabricationClasses = 5;
constexpr int kGradesPerStandard = 100;

// The list position of a standard or grade: its number, "Other" (the last) for 0.
int ListPosition(int number, int count) { return number == 0 ? count + 1 : number; }
// The standard or grade a list position names: 0 for "Other" or none.
int PickedNumber(int position, int count) { return position >= 1 && position <= count ? position : 0; }
}  // namespace

// codes_ is built on checkers_, so checkers_ has to stay declared before it in the class.
TSteelGradePage::TSteelGradePage(TMemberSheetData& data)
    : TDesignSettingsPage(dlg::SteelGradePage::kTemplate, data), codes_(checkers_, data.model, data.sections) {}

int TSteelGradePage::GetMainControlId() { return dlg::SteelGradePage::Fy; }

bool TSteelGradePage::HasStandards() const { return IsAs4100Group(GetDesignCode(data_.model)); }

void TSteelGradePage::FillLists() {
    using namespace dlg::SteelGradePage;
    const bool standards = HasStandards();
    Item(FabricationClass).Show(standards);
    Item(Rolled).Show(!standards);
    Item(Welded).Show(!standards);
    // Without standards the fabrication and standard lists stay empty, so later code must ask
    // HasStandards before it uses them.
    if (!standards) return;
    TComboBox classes(*this, FabricationClass);
    for (int c = 1; c <= kFabricationClasses; ++c) classes.Add(GetStrMenuText(lists::FabricationNames, c));
    TComboBox list(*this, Standard);
    // A standard's name is asked for by its number with grade 0, so standard 2 is 200. The list
    // position equals the standard's number, which ListPosition and PickedNumber rely on.
    for (int s = 1; s <= codes_.GetDesignCodeOptionCount(); ++s)
        list.Add(codes_.GetSteelStandardName(s * kGradesPerStandard));
    list.Add(GetStrMenuText(texts::ReportTexts::OtherCase));
}

// The choice has to be settled first, since the strengths and the grade list both follow from it.
// Without a valid entry the page opens on fabrication class 2 and the first grade outside any
// standard, if there is one.
void TSteelGradePage::Load() {
    using namespace dlg::SteelGradePage;
    const bool standards = HasStandards();
    Item(StandardLabel).Enable(standards);
    Item(Standard).Enable(standards);
    const TDesignRecord& d = data_.design;
    const int fabrication = IsValidEntry(data_.entry) ? ShownFabricationClass(d.Fabrication) : 2;
    if (standards) {
        TComboBox(*this, FabricationClass).SetSel(fabrication);
    } else {
        CheckRadioInGroup(IsWeldedFabrication(fabrication) ? Welded : Rolled);
    }
    if (!IsValidEntry(data_.entry)) {
        choice_ = {0, codes_.GetSteelGradeCount(0) > 0 ? 1 : 0};
        codes_.GetSteelGrade(0, fy_, fu_);
    } else {
        choice_ = OpenedGradeChoice(codes_, d.SteelGrade);
        fy_ = d.Fy;
        fu_ = d.Fu;
    }
    if (standards) TComboBox(*this, Standard).SetSel(ListPosition(choice_.standard, codes_.GetDesignCodeOptionCount()));
    // For a table grade the table's strengths replace those read from the record; the record's own
    // stay when the grade is 0.
    TakeGradeStrengths();
    ShowChoice();
    ShowStrengths();
    Item(FyLabel).SetText(GetStrMenuText(texts::StrengthLabels::Fy));
    Item(FuLabel).SetText(GetStrMenuText(texts::StrengthLabels::Fu));
    Item(FyUnit).SetText(StressUnitText());
    Item(FuUnit).SetText(StressUnitText());
}

void TSteelGradePage::TakeGradeStrengths() {
    // Grade 0 leaves fy_ and fu_ alone, so picking "Other" keeps the last strengths as a starting
    // point for typing.
    if (choice_.grade >= 1 && choice_.grade <= codes_.GetSteelGradeCount(choice_.standard))
        codes_.GetSteelGrade(choice_.Number(), fy_, fu_);
}

// The grade list is rebuilt because its length depends on the standard. With 3 grades in standard
// 2 it holds the names of 201 to 203 and then "Other" at position 4, which is also where grade 0
// is shown.
void TSteelGradePage::ShowChoice() {
    using namespace dlg::SteelGradePage;
    const int count = codes_.GetSteelGradeCount(choice_.standard);
    TComboBox grades(*this, Grade);
    grades.Reset();
    for (int g = 1; g <= count; ++g) grades.Add(codes_.GetSteelGradeName(choice_.standard * kGradesPerStandard + g));
    grades.Add(GetStrMenuText(texts::ReportTexts::OtherCase));
    grades.SetSel(ListPosition(choice_.grade, count));
    if (HasStandards())
        TComboBox(*this, Standard).SetSel(ListPosition(choice_.standard, codes_.GetDesignCodeOptionCount()));
}

void TSteelGradePage::ShowStrengths() {
    Item(dlg::SteelGradePage::Fy).SetText(FormatStress(fy_, Numbers()));
    Item(dlg::SteelGradePage::Fu).SetText(FormatStress(fu_, Numbers()));
}

void TSteelGradePage::OnSelChange(int id) {
    using namespace dlg::SteelGradePage;
    if (id == Standard) {
        const int standards = codes_.GetDesignCodeOptionCount();
        const int standard = PickedNumber(TComboBox(*this, Standard).GetSel(), standards);
        // Picking the same standard again must not throw the chosen grade back to the first.
        if (standard == choice_.standard) return;
        // A real standard opens on its first grade, while "Other" keeps the grade number. The next
        // line turns a number the new list does not hold into 0, including the 1 of a standard
        // without grades.
        choice_ = {standard, standard != 0 ? 1 : choice_.grade};
        if (choice_.grade > codes_.GetSteelGradeCount(standard)) choice_.grade = 0;
    } else if (id == Grade) {
        const int grade = PickedNumber(TComboBox(*this, Grade).GetSel(), codes_.GetSteelGradeCount(choice_.standard));
        if (grade == choice_.grade) return;
        choice_.grade = grade;
    } else {
        TDesignSettingsPage::OnSelChange(id);
        return;
    }
    TakeGradeStrengths();
    ShowChoice();
    ShowStrengths();
}

// Both texts are read into locals first, so a failure in either leaves fy_ and fu_ as they were.
// With report false it fails silently, for use while the user is typing.
bool TSteelGradePage::ReadStrengths(bool report) {
    using namespace dlg::SteelGradePage;
    double fy = 0.0, fu = 0.0;
    if (report) {
        if (!ReadFiniteField(*this, Fy, fy) || !ReadFiniteField(*this, Fu, fu)) return false;
    } else if (!ReadWholeRealText(Item(Fy).GetText(), fy) || !ReadWholeRealText(Item(Fu).GetText(), fu)) {
        return false;
    }
    // A typed sign is dropped: -300 counts as 300.
    fy_ = std::fabs(StressFromUser(fy));
    fu_ = std::fabs(StressFromUser(fu));
    return true;
}

void TSteelGradePage::OnEditChange(int id) {
    using namespace dlg::SteelGradePage;
    if (id != Fy && id != Fu) {
        TDesignSettingsPage::OnEditChange(id);
        return;
    }
    // Half-typed strengths select nothing yet; the message waits for leaving the page.
    if (!ReadStrengths(false)) return;
    // Strengths that match no grade give 0, 0, which shows as "Other". The strength fields are not
    // rewritten here, as that would reformat the text under the user's cursor.
    choice_ = MatchingGradeChoice(codes_, fy_, fu_);
    ShowChoice();
}

int TSteelGradePage::ChosenFabrication() {
    using namespace dlg::SteelGradePage;
    if (HasStandards()) {
        const int c = TComboBox(*this, FabricationClass).GetSel();
        // A selection outside 1..5 is stored as class 2.
        return ShownFabricationClass(c);
    }
    return RadioFabricationClass(Item(Welded).GetCheck() == 1);
}

// The strengths are read before the record is touched, so a refused page leaves it unchanged. The
// one typed Fy goes into the flange and web values too.
bool TSteelGradePage::Store() {
    if (!ReadStrengths(true)) return false;
    TDesignRecord& d = data_.design;
    d.SteelGrade = static_cast<int16_t>(choice_.Number());
    d.Fy = d.FyFlange = d.FyWeb = static_cast<float>(fy_);
    d.Fu = static_cast<float>(fu_);
    d.Fabrication = static_cast<uint8_t>(ChosenFabrication());
    return true;
}

// With several entries, just the groups the user changed are written, so that the entries keep
// their differences elsewhere. Grade number and strengths form one group because they describe
// each other: a new Fy beside an old grade number would contradict it. Fabrication is independent
// and has its own test.
void TSteelGradePage::WriteEntry(TDesignRecord& record, int /*entry*/) {
    using namespace dlg::SteelGradePage;
    const bool every = !ActsOnSeveralEntries();
    if (every || Changed(Standard) || Changed(Grade) || Changed(Fy) || Changed(Fu)) {
        record.SteelGrade = static_cast<int16_t>(choice_.Number());
        record.Fy = record.FyFlange = record.FyWeb = static_cast<float>(fy_);
        record.Fu = static_cast<float>(fu_);
    }
    if (every || Changed(FabricationClass) || Changed(Rolled) || Changed(Welded))
        record.Fabrication = static_cast<uint8_t>(ChosenFabrication());
}

}  // namespace bw
