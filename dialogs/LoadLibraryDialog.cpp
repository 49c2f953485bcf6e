#include "dialogs/LoadLibraryDialog.h"

#include <algorithm>
#include <cstddef>

#include "results/ResultsStore.h"
#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "controls/TextDialogs.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "dialogs/AnalyseDialog.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeHistoryCases.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {


constexpr int kColumnWidth = 90;

// The combo's items in order: acceleration, force.
constexpr int32_t kTypeOrder[] = {SeriesType::Acceleration, SeriesType::Force};

}  // namespace

int SeriesValueUnits(int32_t seriesType) {
    return seriesType == SeriesType::Acceleration ? kAccelerationUnits : kForceUnits;
}

TLoadLibraryDialog::TLoadLibraryDialog(TLoadLibrary& library, const TNumericsFormat& numbers,
                                       std::function<void()> pointStored)
    : TDialog(dlg::LoadLibrary::kTemplate, numbers),
      library_(library),
      points_(library.FirstTable(), chosen_, numbers, std::move(pointStored)) {
    grid_.AttachTable(&points_, false);
}

TLoadLibraryDialog::~TLoadLibraryDialog() = default;

TTimeSeriesTable& TLoadLibraryDialog::Table() { return library_.FirstTable(); }

std::string TLoadLibraryDialog::ValueHeading(int32_t seriesType) {
    TTimeSeries named;
    named.SeriesType = seriesType;
    const std::string unit = UnitText(SeriesValueUnits(seriesType));
    if (unit.empty()) return named.TypeName();
    // A unit's own "^2" (mm/s^2) would be taken for the next placeholder: the later
    // placeholders stand for themselves.
    return FormatStrMenuText(texts::AnalyseDialogs::ValueHeading, named.TypeName(), unit, "^2", "^3");
}

std::string TLoadLibraryDialog::SeriesFault(const TTimeSeries& s) {
    TTextId fault;
    if (s.Points.Count() < 2) fault = texts::SeriesChecks::FewPoints;
    for (int i = 1; fault == TTextId{} && i <= s.Points.Count(); ++i) {
        const float t = s.Point(i).Time;
        if (!(t >= 0.0f)) fault = texts::SeriesChecks::NegativeTime;
    }
    for (int i = 2; fault == TTextId{} && i <= s.Points.Count(); ++i)
        if (!(s.Point(i).Time > s.Point(i - 1).Time)) fault = texts::SeriesChecks::NotAscending;
    return fault == TTextId{} ? std::string() : FormatStrMenuText(fault, s.Name);
}

bool TLoadLibraryDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    backup_ = std::make_unique<TTimeSeriesTable>();
    backup_->Assign(Table());
    TComboBox type(*this, dlg::LoadLibrary::Type);
    type.Add(GetStrMenuText(texts::SeriesTypes::Acceleration));
    type.Add(GetStrMenuText(texts::SeriesTypes::Force));
    // The columns are made now, when a window on screen has given the grid its font. The
    // value column is as wide as the longest heading it can take, so that no unit is cut
    // off whichever series is chosen.
    TColumnInfo column;
    column.Alignment = static_cast<int>(TColumnAlign::Centre);
    column.Title =
        FormatStrMenuText(texts::AnalyseDialogs::TimeHeading, GetStrMenuText(texts::AnalyseDialogs::SecondsUnit));
    column.Width = -kColumnWidth;
    grid_.Columns().AddColumn(column);
    int valueWidth = kColumnWidth;
    for (const int32_t type : kTypeOrder) valueWidth = std::max(valueWidth, grid_.Columns().TextWidth(ValueHeading(type)));
    column.Title.clear();
    column.Width = -valueWidth;
    grid_.Columns().AddColumn(column);
    FillList(Table().Count() > 0 ? 1 : 0);
    Item(dlg::LoadLibrary::Series).SetFocus();
    return true;
}

void TLoadLibraryDialog::FillList(int select) {
    TListBox list(*this, dlg::LoadLibrary::Series);
    list.Reset();
    for (int i = 1; i <= Table().Count(); ++i) list.Add(Table().Series(i).Name);
    list.SetCurSel(select);
    ShowSeries(select);
}

void TLoadLibraryDialog::ShowSeries(int series) {
    chosen_ = series;
    cutPoints_.clear();
    Table().Current = series;
    const bool any = series >= 1;
    for (int id : {dlg::LoadLibrary::Delete, dlg::LoadLibrary::Rename, dlg::LoadLibrary::Type, dlg::LoadLibrary::Points})
        Item(id).Enable(any);
    TComboBox type(*this, dlg::LoadLibrary::Type);
    type.SetSel(0);
    if (any) {
        const TTimeSeries& s = Table().Series(series);
        type.SetSel(s.SeriesType == SeriesType::Acceleration ? 1 : 2);
        Item(dlg::LoadLibrary::Points).SetText(FormatInteger(s.Points.Count()));
    } else {
        Item(dlg::LoadLibrary::Points).SetText({});
    }
    RefreshGrid();
}

void TLoadLibraryDialog::RefreshGrid() {
    const std::string heading = chosen_ >= 1 ? ValueHeading(Table().Series(chosen_).SeriesType) : std::string();
    grid_.Columns().SetColumnTexts(TSeriesPointsSheet::kValueColumn, heading, {}, {});
    grid_.RefreshRows(true);
}

bool TLoadLibraryDialog::ChosenIsSound() {
    const int chosen = chosen_;
    if (chosen < 1 || chosen > Table().Count()) return true;
    const std::string fault = SeriesFault(Table().Series(chosen));
    if (fault.empty()) return true;
    WarnWithArgs(fault);
    TListBox(*this, dlg::LoadLibrary::Series).SetCurSel(chosen);
    return false;
}

void TLoadLibraryDialog::OnSelChange(int id) {
    if (id == dlg::LoadLibrary::Series) {
        const int wanted = TListBox(*this, dlg::LoadLibrary::Series).GetCurSel();
        if (wanted == chosen_) return;
        if (!ChosenIsSound()) return;
        ShowSeries(wanted);
    } else if (id == dlg::LoadLibrary::Type && chosen_ > 0) {
        const int sel = TComboBox(*this, dlg::LoadLibrary::Type).GetSel();
        if (sel < 1) return;
        TTimeSeries& s = Table().Series(chosen_);
        if (s.SeriesType != kTypeOrder[sel - 1]) {
            s.SeriesType = kTypeOrder[sel - 1];
            s.Modified = 1;
        }
        RefreshGrid();
    }
}

void TLoadLibraryDialog::OnEditChange(int id) {
    if (id != dlg::LoadLibrary::Points || chosen_ < 1) return;
    int count = 0;
    // A field being typed in may be empty for a moment.
    if (!ReadIntegerText(Item(id).GetText(), count, 1)) return;
    if (count < 0 || count > kMaxSeriesPoints) {
        WarnByIdWithArgs(texts::AnalyseDialogs::TooManyPoints, FormatInteger(kMaxSeriesPoints));
        return;
    }
    TTimeSeries& s = Table().Series(chosen_);
    const int had = s.Points.Count();
    if (count == had) return;
    std::vector<TSeriesPoint> tail;
    for (int i = count + 1; i <= had; ++i) tail.push_back(s.Point(i));
    if (s.SetPointCount(count) != 0) {
        WarnByIdWithArgs(texts::AnalyseDialogs::TooManyPoints, FormatInteger(kMaxSeriesPoints));
    } else if (count < had) {
        cutPoints_.insert(cutPoints_.begin(), tail.begin(), tail.end());
    } else {
        const size_t back = std::min(cutPoints_.size(), static_cast<size_t>(count - had));
        for (size_t k = 0; k < back; ++k) s.Point(had + 1 + static_cast<int>(k)) = cutPoints_[k];
        cutPoints_.erase(cutPoints_.begin(), cutPoints_.begin() + static_cast<std::ptrdiff_t>(back));
    }
    grid_.RefreshRows(true);
}

void TLoadLibraryDialog::OnCommand(int id) {
    switch (id) {
        case dlg::LoadLibrary::Add: AddSeries(); return;
        case dlg::LoadLibrary::Delete: DeleteSeries(); return;
        case dlg::LoadLibrary::Rename: RenameSeries(); return;
        default: TDialog::OnCommand(id);
    }
}

void TLoadLibraryDialog::AddSeries() {
    if (!ChosenIsSound()) return;
    std::string name;
    for (int k = Table().Count() + 1;; ++k) {
        name = FormatStrMenuText(texts::AnalyseDialogs::NewSeriesName, FormatInteger(k));
        if (!Table().FindByName(name)) break;
    }
    int number = 0;
    // Two points a second apart: a series that may be kept as it is.
    if (Table().AddSeries(number, 2, name, SeriesType::Force) != 0 || number < 1) return;
    Table().Series(number).Point(2).Time = 1.0f;
    FillList(number);
}

void TLoadLibraryDialog::DeleteSeries() {
    const int chosen = chosen_;
    if (chosen < 1) return;
    Table().DeleteSeries(chosen);
    FillList(std::min(chosen, Table().Count()));
}

void TLoadLibraryDialog::RenameSeries() {
    const int chosen = chosen_;
    if (chosen < 1) return;
    TTimeSeries& s = Table().Series(chosen);
    std::string name = s.Name;
    TGetTextDialog ask(GetStrMenuText(texts::AnalyseDialogs::RenameSeries),
                       GetStrMenuText(texts::AnalyseDialogs::NamePrompt), name, kSeriesNameLength,
                       GetStrMenuText(texts::AnalyseDialogs::SeriesNameTooLong));
    if (!ask.RunModal() || name == s.Name || name.empty()) return;
    if (Table().FindByName(name)) {
        WarnByIdWithArgs(texts::AnalyseDialogs::SeriesNameTaken, name);
        return;
    }
    s.Name = name;
    s.Modified = 1;
    TListBox(*this, dlg::LoadLibrary::Series).SetText(chosen, name);
}

void TLoadLibraryDialog::OnOK() {
    for (int i = 1; i <= Table().Count(); ++i) {
        const std::string fault = SeriesFault(Table().Series(i));
        if (fault.empty()) continue;
        WarnWithArgs(fault);
        TListBox(*this, dlg::LoadLibrary::Series).SetCurSel(i);
        ShowSeries(i);
        return;
    }
    EndDialog(kIdOk);
}

void TLoadLibraryDialog::OnCancel() {
    if (backup_) Table().Assign(*backup_);
    EndDialog(kIdCancel);
}

bool ShowLoadLibraryDialog(TLoadLibrary& library, TFrameModel& model, const TNumericsFormat& numbers,
                           const std::function<void()>& pointStored) {
    if (!library.Loaded || library.GroupCount() < 1) return false;
    TLoadLibraryDialog dialog(library, numbers, pointStored);
    if (!dialog.RunModal()) return false;
    model.TimeHistoryCases.LinkSeries(library, false);
    return true;
}

bool EditLoadLibrary(TLoadLibrary& library, TFrameModel& model, const TNumericsFormat& numbers,
                     const std::function<void()>& discardTimeHistory) {
    if (!ShowLoadLibraryDialog(library, model, numbers, discardTimeHistory)) return false;
    if (discardTimeHistory) discardTimeHistory();
    if (library.IsModified()) library.Save(false);
    return true;
}

}  // namespace bw
