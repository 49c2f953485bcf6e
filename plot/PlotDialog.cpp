/*
 * Runs the Plot dialog and the diagram colour picker, and frees the cached pictures that their
 * changes make stale. Opening the dialog copies the plot state into the controls; while it is
 * open, clicks alter only the controls, the colour bar and the range fields. OnOK reads and checks
 * the fields, then stores the values that differ and notes them in changes_. RunPlotDialog uses
 * those notes after the dialog closes to decide which pictures to drop.
 */
#include "plot/PlotDialog.h"

#include <array>

#include "controls/ColourPicker.h"
#include "controls/ListControls.h"
#include "controls/NumericEntry.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "graphics/Colours.h"
#include "graphics/DrawScopes.h"
#include "mechanics/along/DiagramTypes.h"
#include "mechanics/results/ResultQuantities.h"
#include "plot/DeflectedShape.h"
#include "plot/PlotSettings.h"
#include "plot/PlotState.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

namespace ids = dlg::Plot;

// The precision radios in order and the stations each stands for.
constexpr std::array<int, 4> kPrecisionRadios = {ids::PrecisionLow, ids::PrecisionMedium, ids::PrecisionHigher,
                                                 ids::PrecisionHighest};
// Matched by index with kPrecisionRadios, so both arrays must change together.
constexpr std::array<int, 4> kPrecisions = {3, 7, 15, 27};
// Thickness radios: the first stands for thickness 1 too, and checks any value outside 1..4.
constexpr std::array<int, 5> kThicknessRadios = {ids::Thickness0, ids::Thickness1, ids::Thickness2,
                                                 ids::Thickness3, ids::Thickness4};
// Matched by index with kThicknessRadios: a click on sample k checks radio k in OnCommand.
constexpr std::array<int, 5> kSamples = {ids::Sample1, ids::Sample2, ids::Sample3, ids::Sample4, ids::Sample5};

}  // namespace

void TLineSample::Paint() {
    TDrawTarget* dc = CurrentDrawContext();
    if (!dc) return;
    const TDrawPenStateScope state;
    const TIntRect client = ClientRect();
    dc->SetPen(kPenSolid, width, kPenStyleKind);
    // Moves up by half the width so that a pen reaching down from its point is centred: a client
    // area from 0 to 20 and width 5 give y = 10 - 2 = 8.
    const int y = (client.top + client.bottom) / 2 - width / 2;
    dc->MoveTo(client.left, y);
    dc->LineTo(client.right, y);
}

void TPlotColourBar::Paint() {
    TDrawTarget* dc = CurrentDrawContext();
    if (!dc) return;
    const TDrawColourScope colours;
    DrawOverlayColourBar(*dc, colourScale, ClientRect());
}

// Keeps references and pointers to the plot state, table and source, which must outlive the
// dialog. The table may be null.
TPlotDialog::TPlotDialog(TPlotState& plot, TDiagramTable* table, TOverlayValueSource* source,
                         const TNumericsFormat& numbers)
    : TDialog(ids::kTemplate, numbers), plot_(plot), table_(table), source_(source) {
    bar_.Attach(*this, ids::ColourBar);
    for (std::size_t k = 0; k < kSamples.size(); ++k) {
        samples_[k].width = static_cast<int>(k) + 1;
        samples_[k].Attach(*this, kSamples[k]);
    }
}

bool TPlotDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // Without a shown diagram or a table there is no factor to read, and the field shows 1.
    const double scale = plot_.ShownDiagramKind >= 1 && table_ ? table_->ScaleFactor(plot_.ShownDiagramKind) : 1.0;
    Item(ids::Scale).SetText(FormatReal(scale, Numbers()));

    // A stored precision that is not in the list checks no radio; OnOK then keeps it.
    for (std::size_t k = 0; k < kPrecisions.size(); ++k)
        Item(kPrecisionRadios[k]).SetCheck(plot_.PlotPrecision == kPrecisions[k] ? 1 : 0);
    const int thickness = plot_.PlotLineThickness;
    // A stored thickness such as 7 checks the first radio, which CheckedThickness reads as 1, so
    // OK stores 1 unless another radio is chosen.
    CheckRadioInGroup(kThicknessRadios[thickness >= 1 && thickness <= 4 ? thickness : 0]);
    CheckRadioInGroup(plot_.Overlay.ColourScale() == OverlayScale::Signed ? ids::Signed : ids::Absolute);

    // Every kind but the deflected shape has a force, moment or stress to colour by.
    TComboBox overlay(*this, ids::Overlay);
    // offered_ runs parallel to the combo box. It is needed because the deflected shape is left
    // out, so a list position does not give the kind directly.
    offered_ = {0};
    overlay.Add(GetStrMenuText(texts::PlotDialogTexts::None));
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind) {
        if (kind == kDeflectionDiagram) continue;
        offered_.push_back(kind);
        overlay.Add(plot_.Definitions.Definition(kind).name);
    }
    // Selections count from 1, so entry 1 is None and offered_[i] is entry i + 1. None stays
    // selected when no offered kind matches the current overlay component.
    overlay.SetSel(1);
    for (std::size_t i = 1; i < offered_.size(); ++i)
        if (DiagramResultKind(offered_[i]) == plot_.Overlay.Component()) overlay.SetSel(static_cast<int>(i) + 1);
    // Comes last because it reads the Signed radio and the overlay selection set above.
    ShowOverlayRange();
    return true;
}

// The combo wrapper takes a non-const dialog, hence the cast; the selection is only read. No
// selection, or one beyond offered_, counts as None.
int TPlotDialog::SelectedComponent() const {
    const int sel = TComboBox(const_cast<TPlotDialog&>(*this), ids::Overlay).GetSel();
    if (sel < 1 || sel > static_cast<int>(offered_.size())) return 0;
    const int kind = offered_[sel - 1];
    return kind == 0 ? 0 : DiagramResultKind(kind);
}

// The search starts at 1, so the first radio, or none checked, falls through to thickness 1.
int TPlotDialog::CheckedThickness() const {
    for (std::size_t k = 1; k < kThicknessRadios.size(); ++k)
        if (Item(kThicknessRadios[k]).GetCheck() == 1) return static_cast<int>(k);
    return 1;
}

// Refills the range fields from the plot state, so a number typed into Largest but not yet
// confirmed is replaced when the overlay or the colour scale mode changes.
void TPlotDialog::ShowOverlayRange() {
    // Set before the fields are filled, since the Lowest field depends on it: signed shows minus
    // the range, absolute shows 0.
    bar_.colourScale = Item(ids::Signed).GetCheck() == 1 ? OverlayScale::Signed : OverlayScale::Absolute;
    bar_.Invalidate(1);
    const int component = SelectedComponent();
    if (component == 0) {
        Item(ids::Largest).SetText("0");
        Item(ids::Lowest).SetText("0");
        Item(ids::Unit).SetText({});
        return;
    }
    const double range = plot_.OverlayRange[component];
    Item(ids::Largest).SetText(FormatResultValue(component, range, Numbers()));
    Item(ids::Lowest).SetText(bar_.colourScale == OverlayScale::Signed ? FormatResultValue(component, -range, Numbers())
                                                                       : "0");
    Item(ids::Unit).SetText(ResultUnitText(component));
}

void TPlotDialog::OnCommand(int id) {
    for (std::size_t k = 0; k < kSamples.size(); ++k)
        if (id == kSamples[k]) {
            CheckRadioInGroup(kThicknessRadios[k]);
            return;
        }
    if (id == ids::Absolute || id == ids::Signed) {
        // The base class handles the click first, because ShowOverlayRange reads the radio's check
        // state.
        TDialog::OnCommand(id);
        ShowOverlayRange();
        return;
    }
    TDialog::OnCommand(id);
}

void TPlotDialog::OnSelChange(int id) {
    if (id == ids::Overlay) ShowOverlayRange();
}

// OnOK returns through here without reaching EndDialog, so the dialog stays open with the refused
// text selected for retyping.
void TPlotDialog::Refuse(TTextId text, int focusId) {
    ShowErrorMessage(0, text);
    Item(focusId).FocusAndSelectAll();
}

void TPlotDialog::OnOK() {
    // Everything is read and checked first: a refused field changes nothing.
    const int kind = plot_.ShownDiagramKind;
    double scale = 1.0;
    // The scale text is parsed only when a diagram is shown; otherwise the field's content is
    // ignored.
    if (kind >= 1 && !ReadWholeRealText(Item(ids::Scale).GetText(), scale))
        return Refuse(texts::NumberMessages::NoSense, ids::Scale);
    const int component = SelectedComponent();
    double range = 0.0;
    // With None selected the Largest field is not read, and no stored range changes.
    if (component != 0) {
        double typed = 0.0;
        if (!ReadWholeRealText(Item(ids::Largest).GetText(), typed))
            return Refuse(texts::NumberMessages::NoSense, ids::Largest);
        // The colours run from the lower end to this one: it must lie above zero.
        range = ResultValueFromUser(component, typed);
        // Tests the converted value, and is written as a negation so that a NaN is refused as
        // well.
        if (!(range > 0.0)) return Refuse(texts::PlotDialogTexts::RangeNotPositive, ids::Largest);
    }
    // Starts from the stored value, which stands if no radio is checked.
    int precision = plot_.PlotPrecision;
    for (std::size_t k = 0; k < kPrecisions.size(); ++k)
        if (Item(kPrecisionRadios[k]).GetCheck() == 1) precision = kPrecisions[k];
    const int thickness = CheckedThickness();
    const int colourScale = Item(ids::Signed).GetCheck() == 1 ? OverlayScale::Signed : OverlayScale::Absolute;

    // From here on nothing is refused. Each value is compared with the stored one, so pressing OK
    // on unchanged values sets no flag and costs no pictures.
    if (precision != plot_.PlotPrecision) {
        plot_.PlotPrecision = precision;
        changes_.settings = true;
    }
    if (component != 0 && range != plot_.OverlayRange[component]) {
        plot_.OverlayRange[component] = range;
        changes_.settings = true;
    }
    if (component != plot_.Overlay.Component()) {
        // None removes the value source along with the component.
        plot_.Overlay.Set(component, component != 0 ? source_ : nullptr);
        changes_.settings = true;
    }
    if (thickness != plot_.PlotLineThickness) {
        plot_.PlotLineThickness = thickness;
        changes_.settings = true;
    }
    if (colourScale != plot_.Overlay.ColourScale()) {
        plot_.Overlay.SetColourScale(colourScale);
        changes_.settings = true;
    }
    // Without a table there is nowhere to keep the factor, so a typed scale is dropped.
    if (kind >= 1 && table_ && scale != table_->ScaleFactor(kind)) {
        table_->SetScaleFactor(kind, scale);
        changes_.scale = true;
    }
    EndDialog(kIdOk);
}

bool RunPlotDialog(TPlotState& plot, TDiagramTable* table, TOverlayValueSource* source,
                   const TNumericsFormat& numbers) {
    TPlotDialog dialog(plot, table, source, numbers);
    // Cancelling returns before any picture is freed.
    if (!dialog.RunModal()) return false;
    // The overlay, its stations and line colour only the deflected shape.
    if (dialog.Changes().settings) plot.DiagramTables.ClearKind(kDeflectionDiagram);
    // The scale factor belongs to this one table, so the shown kind is cleared here alone, while
    // the settings above are shared and clear the deflected shape through plot.DiagramTables.
    if (dialog.Changes().scale && table) table->ClearKind(plot.ShownDiagramKind, 0, true);
    return true;
}

// The picker works on a copy, so cancelling leaves the colours alone. List entries count from 1
// and DiagramColours from 0: kind 25 is entry 25 and colour index 24.
bool EditPlotColours(TPlotState& plot) {
    TNamedColourList list;
    // If the list cannot be sized, the picker is not opened and the result is the same false as
    // for a cancel.
    if (!list.Resize(kDiagramTypeCount)) return false;
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind)
        *list.Entry(kind) = {plot.Definitions.Definition(kind).name, plot.DiagramColours[kind - 1]};
    if (!PickColour(list)) return false;
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind) plot.DiagramColours[kind - 1] = list.Entry(kind)->colour;
    // Every projection's pictures were recorded in the old colours.
    plot.DiagramTables.ClearAll();
    return true;
}

}  // namespace bw
