#include "dialogs/sections/SectionDialogs.h"

#include <algorithm>
#include <cmath>

#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "graphics/SymbolList.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionMessages.h"
#include "sections/SectionUnits.h"

namespace bw {

namespace {

constexpr int kLongestName = 31;
// Shape picture k is entry k + 11 of the symbol list; the thirteenth is the question mark.
constexpr int kFirstShapePicture = 12;
constexpr int kNoOwnShapeButton = TSectionShapeButtons::kCount;
// What counts as practically zero, in a value's own unit and in millimetre units (mm,
// mm^2, mm^3, mm^4, MPa, kg/m).
constexpr double kPositive = 1e-7;
constexpr double kStiffnessPositive = 1e-6;
constexpr double kShearAreaGiven = 1e-6;

// The SI value of property p's millimetre unit: a value passes when it is above the tolerance
// in its own unit or in that one, so that a group held in metres refuses only what is
// practically zero too (a J of 1.6e-7 m^4 is a 310UB's).
double MillimetreUnit(int p) {
    switch (StandardPropertyUnitKind(p)) {
    case kUnitDeflection: return 1e-3;
    case kUnitArea: return 1e-6;
    case kUnitSectionModulus: return 1e-9;
    case kUnitInertia: return 1e-12;
    case kUnitStress: return 1e6;
    default: return 1.0;  // kg/m is the SI unit
    }
}

// The name's first 31 characters.
std::string CutName(const std::string& name) {
    std::size_t at = 0;
    for (int n = 0; n < kLongestName && at < name.size(); ++n) DecodeChar(name, at);
    return name.substr(0, at);
}

// The typed values of the group's fields are all numbers; else the message.
bool ValuesAreNumbers(const std::vector<float>& values, int fields) {
    for (int f = 0; f < fields && f < static_cast<int>(values.size()); ++f) {
        if (std::isnan(values[f])) {
            ShowSectionsError(texts::SectionMessages::BadValues);
            return false;
        }
    }
    return true;
}

// The group's field values into the section, which gets its values when it had none;
// false after the message when memory runs out.
bool StoreValues(TSection& section, const std::vector<float>& values, int fields) {
    if (section.ValueCount() < fields && !section.SetFieldCount(fields)) {
        ShowSectionsError(texts::SectionMessages::NotEnoughMemory);
        return false;
    }
    for (int f = 1; f <= fields; ++f) section.SetField(f, values[f - 1]);
    return true;
}

bool AskAnyway(TTextId question, const std::string& field) {
    return MessageByIdWithArgs(question, field, {}, {}, {}, MB_YESNO, MB_ICONEXCLAMATION) == IDYES;
}

// One property's test of value v held in a unit of SI value `factor`: true when the value
// passes or the user lets it pass.
bool PropertyPasses(int p, double v, double factor, const std::string& field, int shape) {
    const double inMillimetres = v * factor / MillimetreUnit(p);
    const auto above = [&](double tolerance) { return v > tolerance || inMillimetres > tolerance; };
    switch (p) {
    case kPropMass: case kPropD: case kPropB: case kPropZxt: case kPropZxb: case kPropZyl: case kPropZyr:
        return above(kPositive) || AskAnyway(texts::SectionValueChecks::AskNotPositive, field);
    case kPropA: case kPropIx: case kPropIy: case kPropJ: case kPropE: case kPropG:
        if (above(kStiffnessPositive)) return true;
        MessageByIdWithArgs(texts::SectionValueChecks::MustBePositive, field, {}, {}, {}, MB_OK, MB_ICONHAND);
        return false;
    case kPropTf: case kPropTw:
        // Solid bars have no flange or web of their own.
        return shape == kShapeRoundBar || shape == kShapeFlatBar || above(kPositive) ||
               AskAnyway(texts::SectionValueChecks::AskNotPositive, field);
    case kPropAsx: case kPropAsy:
        return above(kShearAreaGiven) || AskAnyway(texts::SectionValueChecks::AskShearArea, field);
    default:
        return true;
    }
}

}  // namespace

// ---- the shape buttons

void TSectionShapeButtons::Attach(TDialog& dialog, int firstId, const TSymbolList& symbols) {
    firstId_ = firstId;
    for (int k = 0; k < kCount; ++k) {
        if (!buttons_[k].Attach(dialog, firstId + k)) continue;
        buttons_[k].Load(TButtonBitmap::kSymbol, kFirstShapePicture + k, symbols);
    }
}

void TSectionShapeButtons::Check(TDialog& dialog, int shape) const {
    const int button = shape >= 1 && shape < kNoOwnShapeButton ? shape : kNoOwnShapeButton;
    dialog.CheckRadioInGroup(firstId_ + button - 1);
}

int TSectionShapeButtons::Chosen(TDialog& dialog) const {
    for (int k = 1; k < kNoOwnShapeButton; ++k)
        if (dialog.Item(firstId_ + k - 1).GetCheck() == 1) return k;
    return 0;
}

// ---- the checks

bool CheckNewSectionValues(const TSectionLibrary& library, const std::vector<float>& values, int g, int shape) {
    if (!library.IsValidGroup(g)) return false;
    const TSectionGroup& group = library.GetGroup(g);
    for (int p = 1; p <= kStandardPropertyCount; ++p) {
        const int f = group.MapEntry(p);
        if (f < 1 || f > group.FieldCount() || f > static_cast<int>(values.size())) continue;
        if (!PropertyPasses(p, values[f - 1], group.Field(f).factor, group.Field(f).name, shape)) return false;
    }
    return true;
}

bool AskReplaceSection(const std::string& name) {
    return MessageByIdWithArgs(texts::SectionMessages::Replace, name, {}, {}, {}, MB_YESNO, 0) == IDYES;
}

// ---- New Section

TNewSectionDialog::TNewSectionDialog(TSectionLibrary& library, TNewSectionRequest& request, const TSymbolList& symbols,
                                     const TNumericsFormat& numbers)
    : TDialog(dlg::NewSection::kTemplate, numbers), library_(library), request_(request), symbols_(symbols),
      table_(library, values_, numbers) {}

bool TNewSectionDialog::OnInitDialog() {
    using namespace dlg::NewSection;
    TDialog::OnInitDialog();
    shapes_.Attach(*this, Shape1, symbols_);

    TListBox groups(*this, Groups);
    groups.Reset();
    groupAt_.clear();
    for (int g = 1; g <= library_.GroupCount(); ++g) {
        if (library_.GetGroup(g).IsLocked()) continue;
        groups.Add(library_.GetGroup(g).name);
        groupAt_.push_back(g);
    }
    if (!groupAt_.empty()) groups.SetCurSel(1);

    table_.group = request_.group;
    Item(kIdOk).Enable(library_.IsValidGroup(table_.group) && !library_.GetGroup(table_.group).IsLocked());

    int widest = 0;
    for (int g = 1; g <= library_.GroupCount(); ++g) widest = std::max(widest, library_.GetGroup(g).FieldCount());
    values_.assign(widest, 0.0f);
    SetValuesFromProps(library_, request_.outline, request_.properties, values_, table_.group);
    if (fieldsChanged) fieldsChanged();

    shapes_.Check(*this, request_.shape);
    Item(Name).SetText(GetStrMenuText(texts::SectionDialogTexts::NewSection));
    Item(Name).FocusAndSelectAll();
    return true;
}

void TNewSectionDialog::OnSelChange(int id) {
    if (id != dlg::NewSection::Groups) return TDialog::OnSelChange(id);
    const int position = TListBox(*this, id).GetCurSel();
    if (position < 1 || position > static_cast<int>(groupAt_.size())) {
        table_.group = 0;
    } else {
        // Values are not zeroed: what was typed for row k stays in row k.
        table_.group = groupAt_[position - 1];
        SetValuesFromProps(library_, request_.outline, request_.properties, values_, table_.group);
    }
    Item(kIdOk).Enable(library_.IsValidGroup(table_.group));
    if (fieldsChanged) fieldsChanged();
}

void TNewSectionDialog::OnOK() {
    using namespace dlg::NewSection;
    const int g = table_.group;
    if (!library_.IsValidGroup(g) || library_.GetGroup(g).IsLocked()) return;
    const std::string name = Item(Name).GetText();
    if (name.empty()) return ShowSectionsError(texts::SectionMessages::BadName);
    if (CharCount(name) > kLongestName) return ShowSectionsError(texts::SectionMessages::NameTooLong);
    const int fields = library_.GetGroup(g).FieldCount();
    if (!ValuesAreNumbers(values_, fields)) return;
    const int shape = shapes_.Chosen(*this);
    if (!CheckNewSectionValues(library_, values_, g, shape)) return;

    int s = FindSectionInGroup(library_, name, g);
    const bool replacing = s > 0;
    if (replacing) {
        if (!AskReplaceSection(name)) return;
    } else {
        const int before = library_.GetGroup(g).SectionCount();
        AddSectionToGroup(library_, g);
        // Out of memory the group keeps its sections, and none of them is overwritten.
        if (library_.GetGroup(g).SectionCount() != before + 1)
            return ShowSectionsError(texts::SectionMessages::NotEnoughMemory);
        s = before + 1;
    }
    TSection& section = library_.GetGroup(g).Section(s);
    if (!StoreValues(section, values_, fields)) return;
    section.name = name;
    section.shape = static_cast<int16_t>(shape);
    if (request_.outline.ElementCount() > 0) {
        auto outline = NewSectionOutline();
        if (outline && CopySectionOutline(request_.outline, *outline)) section.outline = std::move(outline);
    }
    request_.group = g;
    request_.section = s;
    request_.replaced = replacing;
    library_.modified = 1;
    EndDialog(kIdOk);
}

bool RunNewSection(TSectionLibrary& library, TNewSectionRequest& request, const TSymbolList& symbols,
                   const TNumericsFormat& numbers) {
    TNewSectionDialog dialog(library, request, symbols, numbers);
    return dialog.RunModal();
}

// ---- Edit Section

TEditSectionDialog::TEditSectionDialog(TSectionLibrary& library, SectionRef section, int& changed,
                                       const TSymbolList& symbols, const TNumericsFormat& numbers)
    : TDialog(dlg::EditSection::kTemplate, numbers), library_(library), section_(section), changed_(changed),
      symbols_(symbols), table_(library, values_, numbers) {
    changed_ = 0;
}

bool TEditSectionDialog::OnInitDialog() {
    using namespace dlg::EditSection;
    TDialog::OnInitDialog();
    shapes_.Attach(*this, Shape1, symbols_);
    if (!library_.IsValidSection(section_.group, section_.section)) {
        EndDialog(kIdCancel);
        return true;
    }
    const TSectionGroup& group = library_.GetGroup(section_.group);
    const TSection& section = group.Section(section_.section);
    table_.group = section_.group;
    Item(kIdOk).Enable(!group.IsLocked());

    values_.assign(group.FieldCount(), 0.0f);
    for (int f = 1; f <= group.FieldCount(); ++f) values_[f - 1] = static_cast<float>(section.GetField(f));
    if (fieldsChanged) fieldsChanged();

    Item(Name).SetText(section.name);
    // Loading the name counts as a change, so a shown dialog has always changed.
    changed_ = 1;
    shapes_.Check(*this, section.shape > 0 ? section.shape : group.shape);
    Item(Name).SetFocus();
    return true;
}

void TEditSectionDialog::OnOK() {
    if (!library_.IsValidSection(section_.group, section_.section)) return;
    TSectionGroup& group = library_.GetGroup(section_.group);
    if (group.IsLocked()) return ShowSectionsError(texts::SectionMessages::NoUnlockedGroups);
    const std::string name = Item(dlg::EditSection::Name).GetText();
    if (name.empty()) return ShowSectionsError(texts::SectionMessages::BadName);
    if (!ValuesAreNumbers(values_, group.FieldCount())) return;

    TSection& section = group.Section(section_.section);
    if (!StoreValues(section, values_, group.FieldCount())) return;
    section.name = CutName(name);
    section.shape = static_cast<int16_t>(shapes_.Chosen(*this));
    library_.modified = 1;
    EndDialog(kIdOk);
}

bool RunEditSection(TSectionLibrary& library, SectionRef section, int& changed, const TSymbolList& symbols,
                    const TNumericsFormat& numbers) {
    TEditSectionDialog dialog(library, section, changed, symbols, numbers);
    return dialog.RunModal();
}

}  // namespace bw
