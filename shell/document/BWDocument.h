#pragma once
// The one model document: it holds the model's file name and clears, reads and
// saves the program-wide model through the model document I/O.
#include <string>

#include "core/files/PathName.h"
#include "shell/document/Document.h"

namespace bw {

class TBWDocument : public TDocument {
public:
    // Adds the "*" mark to status pane 1 while modified.
    void SetModified(bool modified) override;
    // Shows the title in status pane 1.
    void SetTitle(const std::string& title) override;

    // Takes native model files only; imports go through the File dialog.
    TOpenAnswer OpenIfNative(const std::string& path) override;
    int SaveDocument(bool saveAs, bool& cancelled) override { return SaveFrameAs(saveAs, cancelled); }
    void NewDocument() override { NewModel(); }
    int OpenDocument() override { return ChooseFileAndRead({}, true); }
    bool AskSaveChanges(int verb, bool& cancelled) override;
    // At most 50 static load cases: the reader refuses more.
    bool CanSave() const override;

    void NewModel();
    // Reads the file; 1 when read. A file that cannot be read leaves the current model
    // as it was when no reader takes its type, else an empty untitled model.
    int ReadFile(TTypeCode code, const std::string& path);
    int ChooseFileAndRead(const std::string& path, bool withDialog);
    int SaveFrameAs(bool saveAs, bool& cancelled);

    const TPathName& PathName() const { return path_; }
    // The file name shown as the title: the base name and extension, empty when untitled.
    std::string FileTitle() const;

private:
    TPathName path_;
};

// The verb's text for the save-changes question.
std::string SaveChangesVerbText(int verb);

}  // namespace bw
