/*
 * Moves hole data between the record and two pages, each keeping its texts as typed. TTensionPage
 * evaluates three independent texts when storing and again for an entry being written.
 * TTensionHolesPage has two linked ways to give the same holes, count with diameter or a total
 * height; each edit updates or clears the other way and refreshes the kept values. The sign of the
 * height tells which way is in force, on the page as in the record. Its WriteEntry also derives
 * the hole areas from the heights.
 */
#include "dialogs/design/TensionPages.h"

#include <cmath>

#include "controls/ListControls.h"
#include "controls/NumericEntry.h"
#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "design/DesignCode.h"
#include "design/DesignValueRules.h"
#include "dialogs/design/PageFields.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/OutlineProperties.h"
#include "sections/SectionLibrary.h"

namespace bw {

// ---- the other codes' page

TTensionPage::TTensionPage(TMemberSheetData& data) : TDesignSettingsPage(dlg::TensionPage::kTemplate, data) {}

int TTensionPage::GetMainControlId() { return dlg::TensionPage::FlangeHoles; }

// The texts travel unevaluated, so that an expression can be worked out later for the entry it is
// written to.
void TTensionPage::DoDataExchange(TDataExchange& dx) {
    using namespace dlg::TensionPage;
    DDX_Text(dx, FlangeHoles, flange_);
    DDX_Text(dx, WebHoles, web_);
    DDX_Text(dx, Factor, factor_);
}

void TTensionPage::Load() {
    using namespace dlg::TensionPage;
    const TDesignRecord& r = data_.design;
    flange_ = FormatArea(r.FlangeHoles, Numbers());
    web_ = FormatArea(r.WebHoles, Numbers());
    factor_ = FormatReal(r.NetAreaFactor, Numbers());
    const int code = GetDesignCode(data_.model);
    Item(FlangeLabel).SetText(GetStrMenuTextOrFirst(lists::FlangeHoleLabels, code));
    Item(WebLabel).SetText(GetStrMenuTextOrFirst(lists::WebHoleLabels, code));
    Item(FactorLabel).SetText(GetStrMenuTextOrFirst(lists::NetAreaFactorLabels, code));
    for (int id : {FlangeUnit, WebUnit}) Item(id).SetText(AreaUnitText());
}

bool TTensionPage::Store() {
    using namespace dlg::TensionPage;
    double flange = 0, web = 0, u = 0;
    // Reading stops at the first text that fails, so one message appears, and the record is
    // written after the three have been read.
    if (!ReadPageReal(*this, FlangeHoles, flange_, flange) || !ReadPageReal(*this, WebHoles, web_, web) ||
        !ReadPageReal(*this, Factor, factor_, u))
        return false;
    TDesignRecord& r = data_.design;
    r.FlangeHoles = static_cast<float>(AreaFromUser(flange));
    r.WebHoles = static_cast<float>(AreaFromUser(web));
    r.NetAreaFactor = static_cast<float>(u);
    return true;
}

// A text that does not read for this entry leaves its value in the record as it was.
void TTensionPage::WriteEntry(TDesignRecord& r, int) {
    using namespace dlg::TensionPage;
    double v = 0.0;
    if (WritesField(FlangeHoles) && ReadRealText(flange_, v, 1)) r.FlangeHoles = static_cast<float>(AreaFromUser(v));
    if (WritesField(WebHoles) && ReadRealText(web_, v, 1)) r.WebHoles = static_cast<float>(AreaFromUser(v));
    if (WritesField(Factor) && ReadRealText(factor_, v, 1)) r.NetAreaFactor = static_cast<float>(v);
}

// ---- the AS4100 and NZS3404 page

TTensionHolesPage::TTensionHolesPage(TMemberSheetData& data)
    : TDesignSettingsPage(dlg::TensionHolesPage::kTemplate, data) {
    using namespace dlg::TensionHolesPage;
    web_.countId = WebCount;
    web_.diameterId = WebDiameter;
    web_.heightId = WebHeight;
    flange_.countId = FlangeCount;
    flange_.diameterId = FlangeDiameter;
    flange_.heightId = FlangeHeight;
}

int TTensionHolesPage::GetMainControlId() { return dlg::TensionHolesPage::WebCount; }

// One routine serves both directions: dx.save takes the selection from the list, otherwise the
// list is set from ktItem_.
void TTensionHolesPage::DoDataExchange(TDataExchange& dx) {
    for (THoles* side : {&web_, &flange_}) {
        DDX_Text(dx, side->countId, side->count);
        DDX_Text(dx, side->diameterId, side->diameter);
        DDX_Text(dx, side->heightId, side->height);
    }
    TComboBox kt(dx.dialog, dlg::TensionHolesPage::Kt);
    if (dx.save) ktItem_ = kt.GetSel();
    else kt.SetSel(ktItem_);
}

void TTensionHolesPage::FillLists() {
    TComboBox kt(*this, dlg::TensionHolesPage::Kt);
    // 1.0 and 0.9 with one decimal, 0.85 and 0.75 with two.
    for (double v : kCorrectionFactors) kt.Add(FormatReal(v, std::fabs(v * 10 - std::round(v * 10)) > 1e-9 ? 2 : 1, 1));
}

// The sign picks the way shown. A height of -40 with count 2 and diameter 20 shows 2, 20 and 40; a
// height of 50 shows 50 alone and leaves count and diameter empty. Their kept values are set in
// both cases, because CountOrDiameterEdited may bring them back.
void TTensionHolesPage::LoadSide(THoles& side, int count, double diameter, double height) {
    side.keptCount = count;
    side.keptDiameter = diameter;
    side.keptHeight = height;
    side.height = FormatDeflection(std::fabs(height), Numbers());
    if (height > 0) {
        side.count.clear();
        side.diameter.clear();
    } else {
        side.count = FormatInteger(count);
        side.diameter = FormatDeflection(diameter, Numbers());
    }
}

void TTensionHolesPage::Load() {
    using namespace dlg::TensionHolesPage;
    const TDesignRecord& r = data_.design;
    LoadSide(web_, r.WebHoleCount, r.WebHoleDiameter, r.WebHoleHeight);
    LoadSide(flange_, r.FlangeHoleCount, r.FlangeHoleDiameter, r.FlangeHoleHeight);
    storedKt_ = r.NetAreaFactor;
    // List positions start at 1, the index into kCorrectionFactors at 0.
    ktItem_ = CorrectionFactorItem(storedKt_) + 1;
    for (int id : {DiameterUnit, HeightUnit}) Item(id).SetText(DeflectionUnitText());
}

void TTensionHolesPage::OnEditChange(int id) {
    for (THoles* side : {&web_, &flange_}) {
        if (id == side->countId || id == side->diameterId) CountOrDiameterEdited(*side);
        else if (id == side->heightId) HeightEdited(*side);
    }
}

// Makes count and diameter the way in force. After a typed height both fields are empty, so the
// one not being edited is filled from its kept value. With a kept diameter of 20, typing 3 brings
// back 20, shows the height 60 and keeps it as -60.
void TTensionHolesPage::CountOrDiameterEdited(THoles& side) {
    side.count = Item(side.countId).GetText();
    side.diameter = Item(side.diameterId).GetText();
    if (side.count.empty()) Item(side.countId).SetText(side.count = FormatInteger(side.keptCount));
    if (side.diameter.empty())
        Item(side.diameterId).SetText(side.diameter = FormatDeflection(side.keptDiameter, Numbers()));
    // The entry's variables must be defined before the texts are read, and they last as long as
    // this scope object.
    TScopedProgramVariables variables;
    DefineEntryVariables(data_.entry);
    int n = 0;
    double d = 0.0;
    if (ReadIntegerText(side.count, n, 1) && ReadRealText(side.diameter, d, 1)) {
        side.keptCount = n;
        side.keptDiameter = DeflectionFromUser(d);
        side.keptHeight = HoleHeightOf(n, side.keptDiameter);
        side.height = FormatDeflection(std::fabs(side.keptHeight), Numbers());
    } else {
        // A pair that does not read blanks the shown height, while the kept values stay at the
        // last pair that did.
        side.height.clear();
    }
    Item(side.heightId).SetText(side.height);
}

void TTensionHolesPage::HeightEdited(THoles& side) {
    side.height = Item(side.heightId).GetText();
    TScopedProgramVariables variables;
    DefineEntryVariables(data_.entry);
    double h = 0.0;
    // Count and diameter are cleared after the height has been read, so a half-typed expression
    // does not wipe them.
    if (!ReadRealText(side.height, h, 1)) return;
    // keptCount and keptDiameter are left alone here, so that a later edit of count or diameter
    // can restore them.
    side.keptHeight = DeflectionFromUser(h);
    side.count.clear();
    side.diameter.clear();
    Item(side.countId).SetText({});
    Item(side.diameterId).SetText({});
}

// Opening and closing the page therefore does not move a stored 0.87 to a list value. A position
// outside the list also falls back to the stored factor.
double TTensionHolesPage::ChosenFactor() const {
    if (!Changed(dlg::TensionHolesPage::Kt) || ktItem_ < 1 || ktItem_ > static_cast<int>(kCorrectionFactors.size()))
        return storedKt_;
    return kCorrectionFactors[static_cast<std::size_t>(ktItem_ - 1)];
}

// No text is read here: the edit handlers have kept the values current, so there is nothing to
// refuse.
bool TTensionHolesPage::Store() {
    TDesignRecord& r = data_.design;
    r.WebHoleCount = static_cast<int16_t>(web_.keptCount);
    r.WebHoleDiameter = static_cast<float>(web_.keptDiameter);
    r.WebHoleHeight = static_cast<float>(web_.keptHeight);
    r.FlangeHoleCount = static_cast<int16_t>(flange_.keptCount);
    r.FlangeHoleDiameter = static_cast<float>(flange_.keptDiameter);
    r.FlangeHoleHeight = static_cast<float>(flange_.keptHeight);
    r.NetAreaFactor = static_cast<float>(ChosenFactor());
    return true;
}

void TTensionHolesPage::WriteSide(const THoles& side, int16_t& count, float& diameter, float& height) const {
    // The three fields are written as one group, since an edit of one of them changes what the
    // others mean.
    if (!WritesField(side.countId) && !WritesField(side.diameterId) && !WritesField(side.heightId)) return;
    // The sign of keptHeight decides which texts count, because those of the other way may be
    // empty or just derived. For 2 and 20 the record gets count 2, diameter 20 and height -40.
    if (side.keptHeight <= 0) {
        int n = 0;
        double d = 0.0;
        if (!ReadIntegerText(side.count, n, 1) || !ReadRealText(side.diameter, d, 1)) return;
        count = static_cast<int16_t>(n);
        diameter = static_cast<float>(DeflectionFromUser(d));
        height = HoleHeightOf(n, diameter);
        return;
    }
    double h = 0.0;
    // A typed total height replaces the height alone; the record's count and diameter stay as they
    // were.
    if (ReadRealText(side.height, h, 1)) height = static_cast<float>(DeflectionFromUser(h));
}

// Both sides have to be written before the areas, which are computed from the record's new
// heights. The areas are set even when no field of the page is written.
void TTensionHolesPage::WriteEntry(TDesignRecord& r, int) {
    WriteSide(web_, r.WebHoleCount, r.WebHoleDiameter, r.WebHoleHeight);
    WriteSide(flange_, r.FlangeHoleCount, r.FlangeHoleDiameter, r.FlangeHoleHeight);
    if (WritesField(dlg::TensionHolesPage::Kt)) r.NetAreaFactor = static_cast<float>(ChosenFactor());
    // The hole areas always follow the holes and the entry's own section.
    const auto prop = [&r](int p) { return static_cast<double>(r.SectionProps[static_cast<std::size_t>(PropertySlot(p))]); };
    r.FlangeHoles = static_cast<float>(HoleArea(r.FlangeHoleHeight, prop(kPropTf)));
    r.WebHoles = static_cast<float>(HoleArea(r.WebHoleHeight, prop(kPropTw)));
}

}  // namespace bw
