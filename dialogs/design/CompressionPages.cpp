/*
 * Moves effective length factors, buckling lengths and moment factors between the design record
 * and the edit fields of two settings pages. Load fills the fields from the sheet's record. Store
 * reads them back, refusing the page when one does not read as a finite number, and WriteEntry
 * puts the values into the record it is handed. On the Compression page the end condition pictures
 * and the factor field drive one another: a picked picture writes its factor, and a typed factor
 * checks its picture. Lengths are held in the program's unit and converted from the user's on the
 * way in.
 */
#include "dialogs/design/CompressionPages.h"

#include <cmath>

#include "controls/NumericEntry.h"
#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "dialogs/DialogFields.h"
#include "dialogs/design/SteelPageRules.h"
#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/symbols/SymbolIds.h"

namespace bw {

namespace {
constexpr int kAxes = 2;
// The order is the picture numbering: entry p goes on picture p + 1, the number that
// EndConditionFactor takes. Reordering this list alone would put a drawing beside another
// condition's factor.
constexpr std::array<int, kEndConditionPictures> kPictureBitmaps{
    bmp::ColumnPinnedPinned, bmp::ColumnFixedFixed,  bmp::ColumnFixedPinned,
    bmp::ColumnFixedSliding, bmp::ColumnFixedFree, bmp::ColumnPinnedSliding};
// A buckling length counts as typed by the user when it moved by this much.
constexpr double kLengthChange = 0.0001;

struct TLengthField {
    int id;
    uint8_t flag;
    float TDesignRecord::*value;
};
// Indexed by axis like kFactors below, so both tables must keep major before minor.
constexpr std::array<TLengthField, kAxes> kLengthFields{{
    {dlg::CompressionPage::Lcx, DesignLength::Lcx, &TDesignRecord::Lcx},
    {dlg::CompressionPage::Lcy, DesignLength::Lcy, &TDesignRecord::Lcy},
}};
constexpr std::array<float TDesignRecord::*, kAxes> kFactors{&TDesignRecord::Kx, &TDesignRecord::Ky};

// A new buckling length; its flag set when it moved.
void SetLength(TDesignRecord& record, const TLengthField& field, double length) {
    // The comparison needs the old length, so it comes before the store. Going from 3.0 to 3.00005
    // stores the new value without setting the flag; going to 3.5 sets it. Nothing here takes a
    // flag away again.
    if (std::fabs(length - record.*field.value) >= kLengthChange) record.LengthFlags |= field.flag;
    record.*field.value = static_cast<float>(length);
}
}  // namespace

// ---- Compression ------------------------------------------------------------

TCompressionPage::TCompressionPage(TMemberSheetData& data)
    : TDesignSettingsPage(dlg::CompressionPage::kTemplate, data) {}

int TCompressionPage::FactorField(int axis) { return axis == 0 ? dlg::CompressionPage::Kx : dlg::CompressionPage::Ky; }

// The pictures of one axis must have consecutive ids, since the callers reach the others by adding
// to this one.
int TCompressionPage::FirstPicture(int axis) {
    return axis == 0 ? dlg::CompressionPage::MajorPicture1 : dlg::CompressionPage::MinorPicture1;
}

bool TCompressionPage::OnInitDialog() {
    for (int axis = 0; axis < kAxes; ++axis)
        for (int p = 0; p < kEndConditionPictures; ++p) {
            // The axes lie one after the other in the array: with six pictures per axis, the minor
            // axis' third picture is slot 1 * 6 + 2 = 8.
            TPictureButton& button = pictures_[axis * kEndConditionPictures + p];
            if (button.Attach(*this, FirstPicture(axis) + p)) button.LoadBitmap(kPictureBitmaps[p]);
        }
    return TDesignSettingsPage::OnInitDialog();
}

int TCompressionPage::GetMainControlId() { return dlg::CompressionPage::Lcx; }

void TCompressionPage::ShowPicture(int axis, double k) {
    const int picture = EndConditionPicture(k);
    // Each picture of the axis is set or cleared, so at most one stays checked. A number outside
    // the range clears them all.
    for (int p = 1; p <= kEndConditionPictures; ++p) Item(FirstPicture(axis) + p - 1).SetCheck(p == picture ? 1 : 0);
}

void TCompressionPage::Load() {
    using namespace dlg::CompressionPage;
    const TDesignRecord& d = data_.design;
    for (int axis = 0; axis < kAxes; ++axis) {
        const double k = d.*kFactors[axis];
        Item(FactorField(axis)).SetText(FormatReal(k, Numbers()));
        Item(kLengthFields[axis].id).SetText(DesignLengthText(d.*kLengthFields[axis].value, data_.length, Numbers()));
        ShowPicture(axis, k);
    }
    Item(LcxUnit).SetText(LengthUnitText());
    Item(LcyUnit).SetText(LengthUnitText());
}

void TCompressionPage::OnCommand(int id) {
    for (int axis = 0; axis < kAxes; ++axis) {
        // Gives the picture's number from 1, or something out of range when the id is not one of
        // this axis' pictures. MinorPicture1 + 2 gives 3 on the second pass.
        const int p = id - FirstPicture(axis) + 1;
        if (p < 1 || p > kEndConditionPictures) continue;
        Item(FactorField(axis)).SetText(FormatReal(EndConditionFactor(p), Numbers()));
        ShowPicture(axis, EndConditionFactor(p));
        return;
    }
    TDesignSettingsPage::OnCommand(id);
}

void TCompressionPage::OnEditChange(int id) {
    for (int axis = 0; axis < kAxes; ++axis) {
        if (id != FactorField(axis)) continue;
        // The text may be an expression on the entry's variables, so these must be defined while
        // it is read. Text that does not read gives NAN, which stands for no factor and so for no
        // picture.
        TScopedProgramVariables variables;
        DefineEntryVariables(data_.entry);
        double k = 0.0;
        ShowPicture(axis, ReadWholeRealText(Item(id).GetText(), k) ? k : NAN);
        return;
    }
    TDesignSettingsPage::OnEditChange(id);
}

bool TCompressionPage::Store() {
    std::array<double, kAxes> k{}, length{};
    // All four fields are read before the first is stored, so a refused one leaves the record
    // untouched.
    for (int axis = 0; axis < kAxes; ++axis)
        if (!ReadFiniteField(*this, FactorField(axis), k[axis])) return false;
    for (int axis = 0; axis < kAxes; ++axis)
        if (!ReadFiniteField(*this, kLengthFields[axis].id, length[axis])) return false;
    for (int axis = 0; axis < kAxes; ++axis) {
        SetLength(data_.design, kLengthFields[axis], LengthFromUser(length[axis]));
        data_.design.*kFactors[axis] = static_cast<float>(k[axis]);
    }
    return true;
}

void TCompressionPage::WriteEntry(TDesignRecord& record, int /*entry*/) {
    // With several entries, a field the user left alone keeps each record's own value. The text is
    // evaluated again here instead of reusing Store's number, so an expression follows the
    // variables defined at that moment. Text that does not read leaves the record's value.
    const bool every = !ActsOnSeveralEntries();
    double value = 0.0;
    for (int axis = 0; axis < kAxes; ++axis) {
        const int kField = FactorField(axis);
        if ((every || Changed(kField)) && ReadWholeRealText(Item(kField).GetText(), value))
            record.*kFactors[axis] = static_cast<float>(value);
        const TLengthField& l = kLengthFields[axis];
        if ((every || Changed(l.id)) && ReadWholeRealText(Item(l.id).GetText(), value))
            SetLength(record, l, LengthFromUser(value));
    }
}

// ---- Combined ---------------------------------------------------------------

TCombinedPage::TCombinedPage(TMemberSheetData& data) : TDesignSettingsPage(dlg::CombinedPage::kTemplate, data) {}

int TCombinedPage::GetMainControlId() { return dlg::CombinedPage::Cmx; }

void TCombinedPage::Load() {
    // The field shows the size alone; a minus sign in the record does not reach the user.
    Item(dlg::CombinedPage::Cmx).SetText(FormatReal(std::fabs(data_.design.Cmx), Numbers()));
    Item(dlg::CombinedPage::Cmy).SetText(FormatReal(std::fabs(data_.design.Cmy), Numbers()));
}

bool TCombinedPage::Store() {
    double cmx = 0.0, cmy = 0.0;
    if (!ReadFiniteField(*this, dlg::CombinedPage::Cmx, cmx) || !ReadFiniteField(*this, dlg::CombinedPage::Cmy, cmy))
        return false;
    // Kept in the page because WriteEntry copies these numbers without reading the fields again.
    // Store must therefore have succeeded first, or WriteEntry would copy the initial zeros.
    cmx_ = GivenMomentFactor(cmx);
    cmy_ = GivenMomentFactor(cmy);
    data_.design.Cmx = static_cast<float>(cmx_);
    data_.design.Cmy = static_cast<float>(cmy_);
    return true;
}

void TCombinedPage::WriteEntry(TDesignRecord& record, int /*entry*/) {
    const bool every = !ActsOnSeveralEntries();
    if (every || Changed(dlg::CombinedPage::Cmx)) record.Cmx = static_cast<float>(cmx_);
    if (every || Changed(dlg::CombinedPage::Cmy)) record.Cmy = static_cast<float>(cmy_);
}

}  // namespace bw
