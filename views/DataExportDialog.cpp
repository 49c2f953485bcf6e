/*
 * Lets the user pick an export format, geometry type, line ends and scale, and on OK stores them
 * in the export options and asks for a file. The format's row number ties everything together: it
 * indexes the format table and the remembered geometry types, and gives the code for the table of
 * accepted types. Radio clicks only change the dialog's own members until OK. Scale changes go
 * straight into the shared scale list, so leaving the dialog without OK does not undo them.
 */
#include "views/DataExportDialog.h"

#include <array>
#include <cmath>

#include "controls/ListControls.h"
#include "core/files/PathName.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "exchange/cad/GeometryExport.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "views/DrawingScales.h"

namespace bw {

namespace {

namespace ids = dlg::DataExport;

// One format radio: what OK stores for it and the save dialog it asks with. The rows run
// in the order of the dialog's format codes (5 to 14), which is also the order of the
// formats' remembered geometry types and of the accepted-geometry table.
struct TFormatRow {
    int control;
    int format;
    int is3D;
    int fileKind;
    TTextId saveTitle;
    bool lineEnds;  // a text format whose line ends the user chooses
};

// The row order is part of the data: moving a row would pair a format with another one's
// remembered and accepted geometry types. The first two rows store the same format and differ only
// in their radio.
constexpr std::array<TFormatRow, TExportGeometryTable::kRows> kFormats{{
    {ids::Clipboard, ExportFormat::Pict, 0, FileKind::Pict, texts::DataExportTitles::Pict, false},
    {ids::Pict, ExportFormat::Pict, 0, FileKind::Pict, texts::DataExportTitles::Pict, false},
    {ids::Iges2D, ExportFormat::Iges2D, 0, FileKind::Iges, texts::DataExportTitles::Iges, true},
    {ids::Iges3D, ExportFormat::Iges3D, 1, FileKind::Iges, texts::DataExportTitles::Iges, true},
    {ids::Dxf2D, ExportFormat::Dxf2D, 0, FileKind::Dxf, texts::DataExportTitles::Dxf, true},
    {ids::Dxf3D, ExportFormat::Dxf3D, 1, FileKind::Dxf, texts::DataExportTitles::Dxf, true},
    {ids::RenderMan, ExportFormat::RenderMan, 1, FileKind::Renderman, texts::DataExportTitles::RenderMan, false},
    {ids::PostScript, ExportFormat::PostScript, 0, FileKind::Eps, texts::DataExportTitles::PostScript, false},
    {ids::Metafile3D, ExportFormat::Metafile3D, 1, FileKind::Metafile3D, texts::DataExportTitles::Metafile3D, false},
    {ids::Vrml, ExportFormat::Vrml, 1, FileKind::Vrml, texts::DataExportTitles::Vrml, true},
}};

constexpr int kPictRow = 1;

// The radios of the geometry types 1 to 5, and of the line ends 1 (CR) to 3 (LF).
constexpr std::array<int, TExportGeometryTable::kTypes> kGeometryRadios{ids::Polylines, ids::NurbsCurves, ids::Faces3D,
                                                                        ids::Meshes3D, ids::NurbsSurfaces};
constexpr std::array<int, 3> kLineEndRadios{ids::Mac, ids::Dos, ids::Unix};

// The radio of the export format; PICT for the clipboard picture and anything unknown.
int RowOfFormat(int format) {
    // The search starts after the PICT row because the clipboard row holds the same format;
    // starting at 0 would find the clipboard radio for a stored PICT.
    for (int row = kPictRow + 1; row < static_cast<int>(kFormats.size()); ++row)
        if (kFormats[static_cast<size_t>(row)].format == format) return row;
    return kPictRow;
}

// The denominator typed into the box as a scale above zero.
bool UsableDenominator(double n) { return n > 0.0 && std::isfinite(n); }

}  // namespace

// request_ is a copy, but its scale, unit and 3D members are references, so what OK writes through
// them reaches the caller's variables. Those variables must outlive the dialog.
TDataExportDialog::TDataExportDialog(TExportOptions& state, TScaleList& scales, const TNumericsFormat& numbers,
                                     const TDataExportRequest& request)
    : TDialog(ids::kTemplate, numbers), state_(state), scales_(scales), request_(request) {}

// The denominator is the one field exchanged this way: UpdateData(1) reads the box into
// denominator_, UpdateData(0) shows it. Radios and the scale list are read and set directly.
void TDataExportDialog::DoDataExchange(TDataExchange& dx) { DDX_Text(dx, ids::Denominator, denominator_); }

// The remembered geometry radio has to be checked before UpdateGeometryTypes runs, since that
// function looks at the radios to find a type the format does not take. A remembered type outside
// 1 to 5 checks nothing and leaves geometryChecked_ at 0.
bool TDataExportDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    Item(ids::Message).SetText(request_.message);
    TListBox list(*this, ids::Scales);
    scales_.FillList(list);
    if (list.GetCount() > 0) {
        SelectCurrentScale();
        OnScaleSelected();
    }
    formatRow_ = RowOfFormat(state_.format);
    CheckRadioInGroup(kFormats[static_cast<size_t>(formatRow_)].control);
    geometryType_ = state_.geometryType[static_cast<size_t>(formatRow_)];
    if (geometryType_ >= 1 && geometryType_ <= TExportGeometryTable::kTypes) {
        CheckRadioInGroup(kGeometryRadios[static_cast<size_t>(geometryType_ - 1)]);
        geometryChecked_ = geometryType_;
    }
    if (state_.lineEnd >= 1 && state_.lineEnd <= static_cast<int>(kLineEndRadios.size()))
        CheckRadioInGroup(kLineEndRadios[static_cast<size_t>(state_.lineEnd - 1)]);
    // Every format writes a file of its own, so every radio but the clipboard's is offered.
    UpdateGeometryTypes();
    UpdateData(0);
    return true;
}

void TDataExportDialog::OnCommand(int id) {
    for (size_t row = 0; row < kFormats.size(); ++row)
        if (id == kFormats[row].control) return OnFormat(static_cast<int>(row));
    for (size_t t = 0; t < kGeometryRadios.size(); ++t)
        if (id == kGeometryRadios[t]) return OnGeometryType(static_cast<int>(t) + 1);
    if (id == ids::CustomizeScales) return OnScales();
    TDialog::OnCommand(id);
}

// Only the remembered type is fetched here; the checked radio stays as it is unless the new format
// does not take it.
void TDataExportDialog::OnFormat(int row) {
    formatRow_ = row;
    geometryType_ = state_.geometryType[static_cast<size_t>(row)];
    UpdateGeometryTypes();
}

void TDataExportDialog::OnGeometryType(int type) { geometryChecked_ = type; }

void TDataExportDialog::UpdateGeometryTypes() {
    // Row 5, DXF 3D, has code 5 + 5 = 10.
    const int code = TExportGeometryTable::kFirstCode + formatRow_;
    const bool lineEnds = kFormats[static_cast<size_t>(formatRow_)].lineEnds;
    for (int id : kLineEndRadios) Item(id).Enable(lineEnds);
    bool unchecked = false;
    for (int type = 1; type <= TExportGeometryTable::kTypes; ++type) {
        const TControlProxy radio = Item(kGeometryRadios[static_cast<size_t>(type - 1)]);
        const bool accepted = request_.allowed.Accepts(code, type);
        if (radio.GetCheck() && !accepted) {
            radio.SetCheck(0);
            unchecked = true;
        }
        radio.Enable(accepted);
    }
    // Reached with true only when a checked type was refused. If only types 3 and 4 are accepted
    // and type 1 was checked, type 3 is checked instead. Type 5 is the fallback when none of 1 to
    // 4 is accepted, and is not itself tested.
    if (!unchecked) return;
    int first = ExportGeometry::NurbsSurfaces;
    for (int type = ExportGeometry::Polylines; type < ExportGeometry::NurbsSurfaces; ++type)
        if (request_.allowed.Accepts(code, type)) {
            first = type;
            break;
        }
    CheckRadioInGroup(kGeometryRadios[static_cast<size_t>(first - 1)]);
    geometryChecked_ = first;
}

// Row 0 of the list stands for the custom scale, whose index is -1; the named scale with index 2
// is in row 3.
void TDataExportDialog::SelectCurrentScale() {
    TListBox(*this, ids::Scales).SetCurSel(scales_.GetCurrentIndex() + 1);
}

// A ratio of 0.25 becomes the denominator 4. This changes only the member, so callers follow it
// with UpdateData(0).
void TDataExportDialog::ShowRatio(float ratio) { denominator_ = FormatReal(1.0 / ratio, 3, 1); }

void TDataExportDialog::OnSelChange(int id) {
    if (id == ids::Scales) OnScaleSelected();
}

// A named scale becomes current in the shared list at once. Row 0 brings back the custom
// denominator only while the custom scale is current and its ratio is not zero; otherwise the box
// keeps its number.
void TDataExportDialog::OnScaleSelected() {
    const int selected = TListBox(*this, ids::Scales).GetCurSel();
    if (selected >= 1) {
        ShowRatio(scales_.GetRatio(selected - 1));
        scales_.SetCurrentIndex(static_cast<int16_t>(selected - 1));
    } else if (scales_.GetCurrentIndex() == -1 && scales_.GetCurrentRatio() != 0.0f) {
        denominator_ = FormatReal(1.0 / scales_.GetCurrentRatio(), Numbers());
    }
    UpdateData(0);
}

void TDataExportDialog::OnKillFocus(int id) {
    if (id == ids::Denominator) OnScaleEdited();
}

// Runs when the box loses the focus. Typing 4 stores the custom ratio 0.25; a refused number
// leaves the scale list unchanged and its text in the box.
void TDataExportDialog::OnScaleEdited() {
    if (!UpdateData(1)) return;
    const float n = static_cast<float>(ParseReal(denominator_));
    if (UsableDenominator(n))
        scales_.SetCustomRatio(1.0f / n);
    else
        ShowErrorMessage(0, texts::ExportMessages::ScaleSenseless);
    UpdateData(0);
}

void TDataExportDialog::OnScales() {
    RunCustomizeScalesDialog(scales_, Numbers());
    ShowRatio(scales_.GetRatio(scales_.GetCurrentIndex()));
    TListBox list(*this, ids::Scales);
    // The customizing dialog works on the same scale list, so the rows are rebuilt from it, and
    // the selection is set after the refill because emptying the list drops it.
    list.Reset();
    scales_.FillList(list);
    SelectCurrentScale();
    Item(ids::Scales).Invalidate();
    UpdateData(0);
}

void TDataExportDialog::OnOK() {
    if (!UpdateData(1)) return;
    // The radio checked last wins over the format's remembered type, which counts only while no
    // radio has been checked.
    if (geometryChecked_ >= 1) geometryType_ = geometryChecked_;
    const TFormatRow& row = kFormats[static_cast<size_t>(formatRow_)];
    state_.format = row.format;
    state_.geometryType[static_cast<size_t>(formatRow_)] = geometryType_;
    state_.is3D = row.is3D;
    // Zero, a negative scale (a mirrored drawing) and an empty box are all refused.
    const double n = ParseReal(denominator_);
    // The test also turns away infinity, whose reciprocal would be a scale of 0, and NaN, which
    // fails the comparison with zero. The dialog then stays open.
    if (!UsableDenominator(n)) {
        ShowErrorMessage(0, texts::ExportMessages::ScaleSenseless);
        return;
    }
    state_.scale = 1.0 / n;
    state_.SetUnit(request_.unitIndex);
    request_.scale = state_.scale;
    // Checks are read even where the format has the radios disabled, so the line-end choice
    // carries over to the next text format. With none checked the stored value stays.
    for (size_t k = 0; k < kLineEndRadios.size(); ++k)
        if (Item(kLineEndRadios[k]).GetCheck()) state_.lineEnd = static_cast<int>(k) + 1;
    if (state_.format != ExportFormat::Clipboard) {
        TPathName file(state_.path);
        // The extension is set before asking, so that the last path is offered with the chosen
        // format's type. Cancelling the file choice returns to the open dialog and keeps the old
        // path.
        file.SetExtensionByType(row.fileKind);
        if (!file.ChooseFileToSave(GetStrMenuText(row.saveTitle), row.fileKind, FileKind::Text))
            return;
        state_.path = file.GetPath();
    }
    request_.is3D = state_.is3D;
    EndDialog(kIdOk);
}

int RunDataExportDialog(TExportOptions& state, TScaleList& scales, const TNumericsFormat& numbers,
                        const TDataExportRequest& request) {
    TDataExportDialog dialog(state, scales, numbers, request);
    return dialog.RunModal() ? 1 : 0;
}

}  // namespace bw
