#pragma once
// The document of the CalcSheet window: it starts a new sheet, opens and saves calculation
// files, asks whether to save changes, and keeps the file's path and the modified flag.
// The rows themselves live in the sheet it is attached to.
#include <functional>
#include <string>

#include "core/files/PathName.h"
#include "document/Document.h"

namespace bw {

class TCalcSheet;

class TCalcDocument : public TDocument {
public:
    // Every change of the sheet's cells marks the document modified. `storeEdit` stores
    // the cell being edited before a save.
    void AttachSheet(TCalcSheet* sheet, std::function<void()> storeEdit = {});

    // Calculation files, and files of unknown type that hold clean text.
    TOpenAnswer OpenIfNative(const std::string& path) override;
    // True when the sheet was loaded; otherwise the sheet is unchanged.
    bool OpenFile(const std::string& path);
    int SaveDocument(bool saveAs, bool& cancelled) override;
    void NewDocument() override;
    int OpenDocument() override;
    bool AskSaveChanges(int verb, bool& cancelled) override;

    // The Result column emptied, or written again, for a new Plot pick: that alone asks
    // for no save.
    void ClearResultsKeepingFlag();
    void KeepingModifiedFlag(const std::function<void()>& resultsChange);

    const TPathName& Path() const { return path_; }

private:
    TCalcSheet* sheet_ = nullptr;
    std::function<void()> storeEdit_;
    TPathName path_;
};

// The verb of the save-changes question.
std::string CalcSaveChangesVerbText(int verb);

}  // namespace bw
