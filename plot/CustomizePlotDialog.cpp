/*
 * Edits the names and component flags of the diagram kinds directly in the caller's plot
 * definitions. The selected kind and the edited view together decide which flags the check boxes
 * show; a change of either reloads them through ShowFlags, and a click writes back through
 * OnCommand. The copy made at construction is what Cancel restores.
 */
#include "plot/CustomizePlotDialog.h"

#include <array>

#include "controls/ListControls.h"
#include "mechanics/along/DiagramTypes.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

namespace ids = dlg::CustomizePlot;

constexpr int kDeflectionY = 20, kDeflectionZ = 21;

// Read in both directions: ShowFlags goes from component to control, OnCommand from control to
// component.
struct TComponentBox {
    int control;
    int component;
};

// Each check box and the component code it stands for.
constexpr std::array<TComponentBox, 26> kComponentBoxes = {{
    {ids::MomentZ, 6},
    {ids::MomentY, 5},
    {ids::Torque, 4},
    {ids::GlobalMx, 35},
    {ids::GlobalMy, 36},
    {ids::GlobalMz, 37},
    {ids::BendingTop, 13},
    {ids::BendingBottom, 14},
    {ids::BendingLeft, 11},
    {ids::BendingRight, 12},
    {ids::ShearY, 2},
    {ids::ShearZ, 3},
    {ids::ShearStressY, 8},
    {ids::ShearStressZ, 9},
    {ids::Axial, 1},
    {ids::AxialTension, 25},
    {ids::AxialCompression, 26},
    {ids::AxialStress, 7},
    {ids::TensileStress, 27},
    {ids::CompressiveStress, 28},
    {ids::CombinedTop, 17},
    {ids::CombinedBottom, 18},
    {ids::CombinedLeft, 15},
    {ids::CombinedRight, 16},
    {ids::DeflectionY, kDeflectionY},
    {ids::DeflectionZ, kDeflectionZ},
}};

}  // namespace

// The copy is made before the dialog can change anything. The kind is not checked here;
// RunCustomizePlotDialog does that.
TCustomizePlotDialog::TCustomizePlotDialog(TPlotDefinitions& definitions, int kind, bool memberView)
    : TDialog(ids::kTemplate), definitions_(definitions), saved_(definitions), selected_(kind), structure_(!memberView) {}

bool TCustomizePlotDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    CheckRadioInGroup(structure_ ? ids::Structure : ids::Member);
    ShowFlags();
    TListBox plots(*this, ids::Plots);
    TStringArray names;
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind) names.push_back(definitions_.Definition(kind).name);
    plots.Fill(names);
    // The list counts from 1 as the kinds do, so a kind number serves as its list index.
    plots.SetCurSel(selected_);
    Item(ids::Name).SetText(definitions_.Definition(selected_).name);
    return true;
}

void TCustomizePlotDialog::ShowFlags() {
    for (const TComponentBox& box : kComponentBoxes)
        Item(box.control).SetCheck(definitions_.GetFlag(selected_, box.component, structure_));
}

void TCustomizePlotDialog::OnSelChange(int id) {
    if (id != ids::Plots) return;
    const int sel = TListBox(*this, ids::Plots).GetCurSel();
    // With no valid selection the dialog goes on editing the kind it had.
    if (sel < 1 || sel > kDiagramTypeCount) return;
    selected_ = sel;
    Item(ids::Name).SetText(definitions_.Definition(selected_).name);
    ShowFlags();
}

void TCustomizePlotDialog::OnEditChange(int id) {
    if (id != ids::Name) return;
    const std::string name = Item(ids::Name).GetText();
    definitions_.SetName(selected_, name);
    TListBox plots(*this, ids::Plots);
    plots.SetText(selected_, name);
    // Selected again after the text is replaced, so the list stays on the kind being edited.
    plots.SetCurSel(selected_);
}

void TCustomizePlotDialog::OnCommand(int id) {
    if (id == ids::Structure || id == ids::Member) {
        structure_ = id == ids::Structure;
        ShowFlags();
        return;
    }
    for (const TComponentBox& box : kComponentBoxes) {
        if (box.control != id) continue;
        // A check state other than 1 is stored as off.
        const int on = Item(id).GetCheck() == 1 ? 1 : 0;
        definitions_.SetFlag(selected_, box.component, structure_, on);
        // Over the frame the two deflections are one shape: they go on and off together.
        if (structure_ && (id == ids::DeflectionY || id == ids::DeflectionZ)) {
            const int other = id == ids::DeflectionY ? ids::DeflectionZ : ids::DeflectionY;
            // A click does not run ShowFlags, so the partner box has to be set here. In the member
            // view the two flags stay independent.
            Item(other).SetCheck(on);
            definitions_.SetFlag(selected_, kDeflectionY, true, on);
            definitions_.SetFlag(selected_, kDeflectionZ, true, on);
        }
        return;
    }
    TDialog::OnCommand(id);
}

void TCustomizePlotDialog::OnOK() {
    definitions_.WriteSettings();
    EndDialog(kIdOk);
}

void TCustomizePlotDialog::OnCancel() {
    // definitions_ is a reference, so this assignment restores the caller's own object.
    definitions_ = saved_;
    TDialog::OnCancel();
}

bool RunCustomizePlotDialog(TPlotDefinitions& definitions, int kind, bool memberView) {
    if (kind < 1 || kind > kDiagramTypeCount) return false;
    TCustomizePlotDialog dialog(definitions, kind, memberView);
    return dialog.RunModal();
}

}  // namespace bw
