/*
 * Shows the drawing preferences in a dialog, writes them back on OK, and frees the diagram
 * pictures a change has put out of date. The dialog works on the caller's own struct but changes
 * it only after the number of locations has passed its check, so Cancel leaves it alone. The
 * caller needs a copy taken before the dialog ran, to hand to FreeChangedPreferencePictures along
 * with the new values.
 */
#include "plot/PreferencesDialog.h"

#include <string>

#include "mechanics/along/DiagramTypes.h"
#include "plot/PlotState.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

namespace ids = dlg::Preferences;

// A preference kept as 1 or 0 and the two buttons that show it: the first stands for 1, the second
// for 0.
struct TRadioPair {
    int TDrawingPreferences::*field;
    int first, second;
};

// OnInitDialog and OnOK both walk this table, so a row here is enough to have a pair shown and
// read back.
constexpr TRadioPair kPairs[] = {
    {&TDrawingPreferences::momentArcs, ids::Arcs, ids::Vectors},
    {&TDrawingPreferences::diagramFill, ids::Filled, ids::Lines},
    {&TDrawingPreferences::tensionFace, ids::TensionFace, ids::CompressionFace},
    {&TDrawingPreferences::tensionPositive, ids::TensionPositive, ids::TensionNegative},
};

// The kinds whose values are moments: Mz', My' and the global moments.
constexpr int kMomentKinds[] = {1, 2, 19, 20, 21};
// The kinds whose values carry the axial sign: Px', the normal stresses, the tension and
// compression diagrams.
constexpr int kAxialSignKinds[] = {5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 23, 24, 25};

}  // namespace

TPreferencesDialog::TPreferencesDialog(TDrawingPreferences& preferences, TReportFontChoice reportFont)
    : TDialog(ids::kTemplate), preferences_(preferences), reportFont_(std::move(reportFont)) {}

bool TPreferencesDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (const TRadioPair& pair : kPairs) CheckRadioInGroup(preferences_.*pair.field != 0 ? pair.first : pair.second);
    Item(ids::MemberPoints).SetText(std::to_string(preferences_.memberPoints));
    Item(ids::Perspective).SetCheck(preferences_.perspective ? 1 : 0);
    Item(ids::Cumulative).Show(false);
    Item(ids::Tips).SetCheck(preferences_.tips ? 1 : 0);
    // The button needs both a font to change and a function to choose one.
    Item(ids::PrintingFont).Enable(reportFont_.font && reportFont_.choose);
    ShowReportFont();
    return true;
}

void TPreferencesDialog::ShowReportFont() {
    const TFontSpec* font = reportFont_.font;
    Item(ids::PrintingFace).SetText(font ? font->logFont.FaceName() : std::string());
    Item(ids::PrintingSize).SetText(font ? std::to_string(font->pointSize) : std::string());
}

void TPreferencesDialog::OnCommand(int id) {
    if (id == ids::PrintingFont) {
        // The font is the application's the moment it is chosen: Cancel keeps it.
        if (reportFont_.font && reportFont_.choose && reportFont_.choose(*reportFont_.font)) ShowReportFont();
        return;
    }
    TDialog::OnCommand(id);
}

void TPreferencesDialog::OnOK() {
    TDataExchange dx(*this, true);
    // Read into a copy, so that a number outside 1 to 32767 leaves the dialog open with no
    // preference changed.
    int points = preferences_.memberPoints;
    DDX_Int(dx, ids::MemberPoints, points, 1, kMostMemberPoints);
    if (dx.failed) return;
    for (const TRadioPair& pair : kPairs) preferences_.*pair.field = Item(pair.first).GetCheck() == 1 ? 1 : 0;
    preferences_.memberPoints = points;
    preferences_.perspective = Item(ids::Perspective).GetCheck() == 1;
    preferences_.tips = Item(ids::Tips).GetCheck() == 1;
    EndDialog(kIdOk);
}

bool RunPreferencesDialog(TDrawingPreferences& preferences, TReportFontChoice reportFont) {
    TPreferencesDialog dialog(preferences, std::move(reportFont));
    return dialog.RunModal();
}

void FreeChangedPreferencePictures(TPlotState& plot, const TDrawingPreferences& before,
                                   const TDrawingPreferences& after) {
    TDiagramTables& tables = plot.DiagramTables;
    // With every picture freed there is nothing left for the narrower tests below.
    if (before.perspective != after.perspective) {
        tables.ClearAll();
        return;
    }
    // The tests from here on add up: if both the fill and the tension face changed, kind 1 is
    // cleared by each. Moment arcs, member points and tips are not compared, so changing them
    // alone keeps the pictures.
    if (before.diagramFill != after.diagramFill)
        for (int kind = 1; kind <= kDiagramTypeCount; ++kind)
            if (kind != kDeflectionDiagram) tables.ClearKind(kind);
    if (before.tensionFace != after.tensionFace)
        for (int kind : kMomentKinds) tables.ClearKind(kind);
    if (before.tensionPositive != after.tensionPositive)
        for (int kind : kAxialSignKinds) tables.ClearKind(kind);
}

}  // namespace bw
