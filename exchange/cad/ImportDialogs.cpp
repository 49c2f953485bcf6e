/*
 * Runs two modal dialogs that edit how file axes, signs and units become model coordinates. The
 * shared base draws the three rows and the units group and reaches the values through virtual
 * references, so the same button code writes into the current entry of the program's list in one
 * dialog and into the dialog's own parameters in the other. A click goes from OnCommand to
 * OnRowCommand, which changes the value and then rechecks the buttons from it. InitRows has to run
 * before the rows show anything, and the list box has to be filled before a configuration is
 * selected in it.
 */
#include "exchange/cad/ImportDialogs.h"

#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "exchange/cad/ImportConfigurations.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

// The two templates share their ids for the rows and the units.
namespace ids = dlg::ImportOptions;

// firstAxis is the x button of a row; the y and z buttons must have the next two ids, since the
// code adds 0 to 2 to it.
struct TRowIds {
    int label, plus, minus, firstAxis;
};
constexpr std::array<TRowIds, 3> kRows{{
    {ids::FirstLabel, ids::XPlus, ids::XMinus, ids::XFromX},
    {ids::SecondLabel, ids::YPlus, ids::YMinus, ids::YFromX},
    {ids::ThirdLabel, ids::ZPlus, ids::ZMinus, ids::ZFromX},
}};
// Units values 0 to 4 double as offsets from the millimetres button, so those five ids must stay
// consecutive and in the order of the values.
constexpr int kUnitCount = 5;
constexpr int kAxisCount = 3;

}  // namespace

TImportAxesDialog::TImportAxesDialog(int templateId, std::string prompt, bool relabelAxes, bool hideThirdAxis)
    : TDialog(templateId), prompt_(std::move(prompt)), relabel_(relabelAxes), hideThird_(hideThirdAxis) {}

// Changes nothing on screen by itself: the controls take these values when InitRows runs.
void TImportAxesDialog::SetRowOptions(std::string prompt, bool relabelAxes, bool hideThirdAxis) {
    prompt_ = std::move(prompt);
    relabel_ = relabelAxes;
    hideThird_ = hideThirdAxis;
}

// Swapping keeps the three rows a permutation of the file axes. From axes 0, 1, 2, giving row 0
// axis 2 hands row 2 the old 0, so the result is 2, 1, 0.
void TImportAxesDialog::ChooseAxis(int row, int32_t axis) {
    // Must be read before the loop and the assignment below, which overwrite the row's old axis.
    const int32_t previous = AxisOf(row);
    for (int other = 0; other < kAxisCount; ++other) {
        if (other != row && AxisOf(other) == axis) AxisOf(other) = previous;
    }
    AxisOf(row) = axis;
    RefreshAxes();
}

// The base initialisation comes first, then the prompt is merged into the text the template
// supplies. The refreshes call the derived class's accessors, so its values must be in place by
// now.
void TImportAxesDialog::InitRows() {
    TDialog::OnInitDialog();
    std::string label = Item(ids::Prompt).GetText();
    SubstitutePlaceholders(label, prompt_);
    Item(ids::Prompt).SetText(label);
    if (relabel_) {
        for (int row = 0; row < kAxisCount; ++row)
            Item(kRows[size_t(row)].label).SetText(GetStrMenuText(lists::ImportAxisLabels, row + 1));
    }
    // Hiding affects the buttons alone. The third row keeps its axis and sign, and choosing axis 2
    // in a visible row still swaps the hidden one.
    if (hideThird_) {
        const TRowIds& third = kRows[2];
        for (int id : {third.label, third.plus, third.minus, third.firstAxis, third.firstAxis + 1, third.firstAxis + 2})
            Item(id).Show(false);
    }
    RefreshUnits();
    RefreshAxes();
    RefreshSigns();
}

void TImportAxesDialog::RefreshAxes() {
    for (int row = 0; row < kAxisCount; ++row) {
        for (int a = 0; a < kAxisCount; ++a) Item(kRows[size_t(row)].firstAxis + a).SetCheck(AxisOf(row) == a);
    }
}

void TImportAxesDialog::RefreshSigns() {
    for (int row = 0; row < kAxisCount; ++row) {
        Item(kRows[size_t(row)].plus).SetCheck(SignOf(row) != 0);
        Item(kRows[size_t(row)].minus).SetCheck(SignOf(row) == 0);
    }
}

void TImportAxesDialog::RefreshUnits() {
    for (int k = 0; k < kUnitCount; ++k) Item(ids::Millimetres + k).SetCheck(Units() == k);
}

// With stored units outside 0 to 4, RefreshUnits checks no button; the fallback then returns that
// value unchanged unless the user has picked one.
int32_t TImportAxesDialog::CheckedUnits() {
    for (int k = 0; k < kUnitCount; ++k) {
        if (Item(ids::Millimetres + k).GetCheck()) return k;
    }
    return Units();
}

bool TImportAxesDialog::IsUnitsButton(int id) { return id >= ids::Millimetres && id < ids::Millimetres + kUnitCount; }

bool TImportAxesDialog::OnRowCommand(int id) {
    if (IsUnitsButton(id)) {
        Units() = id - ids::Millimetres;
        RefreshUnits();
        // Called after the units are stored, because the override computes with the new unit
        // factor.
        OnUnitsClicked();
        return true;
    }
    for (int row = 0; row < kAxisCount; ++row) {
        const TRowIds& r = kRows[size_t(row)];
        if (id == r.plus || id == r.minus) {
            SignOf(row) = id == r.plus ? 1 : 0;
            RefreshSigns();
            return true;
        }
        if (id >= r.firstAxis && id < r.firstAxis + kAxisCount) {
            ChooseAxis(row, id - r.firstAxis);
            return true;
        }
    }
    return false;
}

// --- Import Options

TImportOptionsDialog::TImportOptionsDialog(TImportOptions& options, std::string prompt, bool relabelAxes,
                                           bool hideThirdAxis)
    : TImportAxesDialog(ids::kTemplate, std::move(prompt), relabelAxes, hideThirdAxis), options_(options) {}

// The reference points into the vector of configurations, so it must not be held across an
// addition or a deletion.
int32_t& TImportOptionsDialog::AxisOf(int row) {
    TImportConfiguration& c = options_.Current();
    return row == 0 ? c.xDir : row == 1 ? c.yDir : c.zDir;
}

int32_t& TImportOptionsDialog::SignOf(int row) {
    TImportConfiguration& c = options_.Current();
    return row == 0 ? c.xPos : row == 1 ? c.yPos : c.zPos;
}

int32_t& TImportOptionsDialog::Units() { return options_.Current().units; }

void TImportOptionsDialog::DoDataExchange(TDataExchange& dx) {
    DDX_Text(dx, ids::ConfigurationName, name_);
    DDX_Text(dx, ids::ArcLength, arcText_);
}

bool TImportOptionsDialog::OnInitDialog() {
    // Binding comes before the display, since ShowConfiguration below selects the current number
    // and that also updates a bound format.
    options_.BindCurrentFormat();
    InitRows();
    FillList();
    const bool iges = options_.FormatKind() == ImportFormatKind::Iges;
    const bool dxf = options_.FormatKind() == ImportFormatKind::Dxf;
    for (int id : {ids::IgesGroup, ids::ReverseU, ids::ReverseW, ids::SwapUW}) Item(id).Show(iges);
    for (int id : {ids::ArcLength, ids::ArcLabel, ids::DxfGroup}) Item(id).Enable(dxf);
    ShowConfiguration(options_.CurrentNumber());
    UpdateData(0);
    return true;
}

// Entries are added in list order, so a list box position equals the 1-based configuration number;
// selection, renaming and deletion rely on this.
void TImportOptionsDialog::FillList() {
    TListBox list(*this, ids::Configurations);
    list.Reset();
    for (int i = 1; i <= options_.GetConfigurationCount(); ++i) list.Add(options_.Configuration(i).name);
}

// The length is stored in metres but shown in file units: 0.002 with millimetres shows as 2. A
// change of units therefore changes the text and leaves the stored length alone.
void TImportOptionsDialog::ShowArcLength() {
    arcText_ = FormatReal(options_.ArcSegmentLength() / options_.UnitFactor(), 3, 1);
}

void TImportOptionsDialog::ShowConfiguration(int k) {
    if (k < 1 || k > options_.GetConfigurationCount()) return;
    options_.SelectConfiguration(k);
    TListBox(*this, ids::Configurations).SetCurSel(k);
    TImportConfiguration& c = options_.Current();
    name_ = c.name;
    // Each choice reads the axes as the one before left them: three distinct axes stay.
    ChooseAxis(0, c.xDir);
    // For distinct axes this choice and the next cancel out: 0, 1, 2 becomes 0, 2, 1 here, and the
    // next line swaps rows 1 and 2 back. The arguments are read from the live record, so the order
    // matters.
    ChooseAxis(2, c.yDir);
    ChooseAxis(1, c.zDir);
    Item(ids::ReverseU).SetCheck(c.revU != 0);
    Item(ids::ReverseW).SetCheck(c.revW != 0);
    Item(ids::SwapUW).SetCheck(c.swapUW != 0);
    ShowArcLength();
    RefreshUnits();
    RefreshAxes();
    RefreshSigns();
    UpdateData(0);
}

void TImportOptionsDialog::OnUnitsClicked() { ShowArcLength(); }

// OK and Cancel go straight to the base class. For other controls the typed text is fetched first,
// so that the final UpdateData(0) does not overwrite it with older member values.
void TImportOptionsDialog::OnCommand(int id) {
    if (id == kIdOk || id == kIdCancel) {
        TDialog::OnCommand(id);
        return;
    }
    UpdateData(1);
    if (!OnRowCommand(id)) {
        TImportConfiguration& c = options_.Current();
        if (id == ids::ReverseU) c.revU = Item(id).GetCheck() == 1;
        else if (id == ids::ReverseW) c.revW = Item(id).GetCheck() == 1;
        else if (id == ids::SwapUW) c.swapUW = Item(id).GetCheck() == 1;
        else if (id == ids::Add) Add();
        else if (id == ids::Delete) Delete();
    }
    UpdateData(0);
}

void TImportOptionsDialog::OnEditChange(int id) {
    UpdateData(1);
    if (id == ids::ArcLength) {
        // Inverse of ShowArcLength: 5 typed with millimetres is stored as 0.005 metres.
        options_.SetArcSegmentLength(ParseReal(arcText_) * options_.UnitFactor());
    } else if (id == ids::ConfigurationName) {
        options_.Current().name = name_;
        // Renames the entry in place, so the list need not be refilled and its selection set again
        // on each edit.
        TListBox(*this, ids::Configurations).SetText(options_.CurrentNumber(), name_);
    }
    UpdateData(0);
}

void TImportOptionsDialog::OnSelChange(int id) {
    if (id != ids::Configurations) return;
    UpdateData(1);
    const int selected = TListBox(*this, ids::Configurations).GetCurSel();
    // A value below 1 means nothing is selected, and the current configuration then stays.
    if (selected >= 1) ShowConfiguration(selected);
    UpdateData(0);
}

void TImportOptionsDialog::Add() {
    // A copy by value, not a reference: appending may reallocate the vector, which would leave a
    // reference to the current record dangling.
    const TImportConfiguration copy = options_.Current();
    const int before = options_.GetConfigurationCount();
    const int count = options_.AddImportConfiguration();
    // An unchanged count means the list could not grow; going on would overwrite the last existing
    // record with the copy.
    if (count == before) return;
    options_.Configuration(count) = copy;
    FillList();
    ShowConfiguration(count);
}

// Entry 1 is refused because bindings of deleted configurations fall back to it.
void TImportOptionsDialog::Delete() {
    const int selected = TListBox(*this, ids::Configurations).GetCurSel();
    if (selected < 1) return;
    if (selected == 1) {
        MessageById(texts::ImportTexts::DefaultNotDeletable, 0, 0);
        return;
    }
    options_.DeleteImportConfiguration(selected);
    FillList();
    // The current number now names the neighbour: deleting 2 of 4 shows the former 3 as number 2,
    // deleting 4 shows 3. Showing it also moves a bound format from the fallback 1 to that
    // neighbour.
    ShowConfiguration(options_.CurrentNumber());
}

// A failed data exchange leaves the dialog open. Names, arc lengths, axes and signs are already in
// the list by now, so the units are all that is read here.
void TImportOptionsDialog::OnOK() {
    if (!UpdateData(1)) return;
    Units() = CheckedUnits();
    EndDialog(kIdOk);
}

void SetImportFormat(const std::string& name, int kind) { ImportOptions().SetImportFormat(name, kind); }

int RunImportOptions(const std::string& prompt, bool relabelAxes, bool hideThirdAxis) {
    TImportOptions& options = ImportOptions();
    options.BindCurrentFormat();
    TImportOptionsDialog dialog(options, prompt, relabelAxes, hideThirdAxis);
    return dialog.RunModal() ? 1 : 0;
}

// --- Import

int TImportDialog::RunImportDialog(const std::string& prompt, bool relabelAxes, bool hideThirdAxis) {
    SetRowOptions(prompt, relabelAxes, hideThirdAxis);
    Restart();
    return RunModal() ? 1 : 0;
}

bool TImportDialog::OnInitDialog() {
    InitRows();
    return true;
}

// Axis and sign clicks change the parameters at once and so outlast Cancel, while a units click is
// passed to the base class and leaves the stored units alone until OK.
void TImportDialog::OnCommand(int id) {
    // Its units are read when it ends with OK.
    if (IsUnitsButton(id) || !OnRowCommand(id)) TDialog::OnCommand(id);
}

void TImportDialog::OnOK() {
    if (!UpdateData(1)) return;
    parameters.units = CheckedUnits();
    EndDialog(kIdOk);
}

double TImportDialog::UnitFactor() const { return ImportUnitFactor(parameters.units); }

// Uses the stored parameters, so a units button checked in a dialog that is still open has no
// effect here yet.
double TImportDialog::MapX(double x, double y, double z) const {
    return MapFileAxis(parameters.axis[0], parameters.sign[0] == 0, UnitFactor(), x, y, z);
}

double TImportDialog::MapY(double x, double y, double z) const {
    return MapFileAxis(parameters.axis[1], parameters.sign[1] == 0, UnitFactor(), x, y, z);
}

// The sign test is the reverse of the one for X and Y. With default axes and signs and units 0,
// the file point (1000, 2000, 3000) maps to 1, 2 and -3 metres.
double TImportDialog::MapZ(double x, double y, double z) const {
    return MapFileAxis(parameters.axis[2], parameters.sign[2] != 0, UnitFactor(), x, y, z);
}

}  // namespace bw
