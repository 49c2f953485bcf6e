#include "tables/calc/CalcDocument.h"

#include "core/files/BinaryDataFile.h"
#include "core/strings/StringLists.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"
#include "tables/calc/CalcFile.h"
#include "tables/calc/CalcSheet.h"

namespace bw {

namespace {

bool IsCalcFileType(TTypeCode code) { return code == MakeTypeCode("DARA"); }
bool IsUnknownFileType(TTypeCode code) { return code == MakeTypeCode("????"); }

void ReportReadError(int code, const std::string& path) {
    plat::ShowWarning(code == kCalcFileNotText ? FormatStrMenuText(texts::CalcSheetTexts::NotACalcSheet, path)
                                               : FileErrorText(code, path));
}

}  // namespace

std::string CalcSaveChangesVerbText(int verb) {
    switch (verb) {
        case kVerbNew: return GetStrMenuText(texts::DocumentTexts::NewCalcs);
        case kVerbOpen: return GetStrMenuText(texts::DocumentTexts::OpeningCalcs);
        case kVerbClose: return GetStrMenuText(texts::DocumentTexts::Closing);
        case kVerbQuit: return GetStrMenuText(texts::DocumentTexts::QuittingCalcs);
        default: return GetStrMenuText(texts::DocumentTexts::OpeningFrame);
    }
}

void TCalcDocument::AttachSheet(TCalcSheet* sheet, std::function<void()> storeEdit) {
    sheet_ = sheet;
    storeEdit_ = std::move(storeEdit);
    if (sheet_) sheet_->SetChangeListener([this] { SetModified(true); });
}

TOpenAnswer TCalcDocument::OpenIfNative(const std::string& path) {
    if (path.empty() || !sheet_) return TOpenAnswer::NotMine;
    const TTypeCode type = TPathName(path).GetFileTypeCode();
    if (IsCalcFileType(type)) return OpenFile(path) ? TOpenAnswer::Opened : TOpenAnswer::Failed;
    if (!IsUnknownFileType(type)) return TOpenAnswer::NotMine;
    // A file of no known type is taken only when it reads as a sheet; otherwise the
    // next document of the chain may try it.
    std::vector<TCalcRow> rows;
    if (ReadCalcFile(path, rows) != 0) return TOpenAnswer::NotMine;
    return OpenFile(path) ? TOpenAnswer::Opened : TOpenAnswer::Failed;
}

bool TCalcDocument::OpenFile(const std::string& path) {
    if (path.empty() || !sheet_) return false;
    const TTypeCode type = TPathName(path).GetFileTypeCode();
    if (!IsCalcFileType(type) && !IsUnknownFileType(type)) return false;
    std::vector<TCalcRow> rows;
    if (const int error = ReadCalcFile(path, rows)) {
        ReportReadError(error, path);
        return false;
    }
    sheet_->LoadRows(std::move(rows));
    path_.SetPath(path);
    SetPathName(path);
    SetTitle(path);
    SetModified(false);
    return true;
}

int TCalcDocument::SaveDocument(bool saveAs, bool& cancelled) {
    cancelled = false;
    if (!sheet_) return 0;
    TPathName target = path_;
    if (target.GetPath().empty() || saveAs) {
        if (!target.ChooseFileToSave({}, FileKind::Calculation)) {
            cancelled = true;
            return 0;
        }
    }
    if (storeEdit_) storeEdit_();
    // The old file stays as it was unless the whole sheet was written.
    if (const int error = WriteCalcFile(target.GetPath(), sheet_->Rows())) {
        plat::ShowWarning(FileErrorText(error, target.GetPath()));
        cancelled = true;
        return 0;
    }
    path_ = target;
    SetPathName(target.GetPath());
    SetTitle(target.GetPath());
    SetModified(false);
    return 1;
}

void TCalcDocument::NewDocument() {
    if (sheet_) sheet_->ClearSheet();
    SetTitle({});
    path_.SetPath({});
    SetPathName({});
    SetModified(false);
}

int TCalcDocument::OpenDocument() {
    TPathName chosen = path_;
    if (!chosen.ChooseFileToOpen({}, FileKind::Calculation)) return 0;
    return OpenFile(chosen.GetPath()) ? 1 : 0;
}

bool TCalcDocument::AskSaveChanges(int verb, bool& cancelled) {
    return path_.AskSaveChanges(CalcSaveChangesVerbText(verb), cancelled);
}

void TCalcDocument::ClearResultsKeepingFlag() {
    if (sheet_) KeepingModifiedFlag([this] { sheet_->ClearResults(); });
}

void TCalcDocument::KeepingModifiedFlag(const std::function<void()>& resultsChange) {
    const bool modified = GetModifiedFlag();
    resultsChange();
    SetModified(modified);
}

}  // namespace bw
