#pragma once
// The model document's file side: its file name, the File commands, and the modified
// mark, which every change of the model or its results sets. It owns the model and
// what goes with it (Data) and clears, reads and saves them through its model I/O.
#include <functional>
#include <string>

#include "core/files/PathName.h"
#include "core/geometry/Vector3D.h"
#include "document/Document.h"
#include "document/FrameModelDocumentIO.h"
#include "document/ModelDocument.h"

namespace bw {

// The exchange formats of the File menu's Import and Export commands.
namespace ExchangeFormat {
constexpr int Native = 0;
constexpr int TextModel = 1;        // "FORTRAN Text"
constexpr int DesignText = 2;
constexpr int SpreadsheetText = 3;
constexpr int Dxf2D = 4;
constexpr int Dxf3D = 5;
constexpr int Archive = 6;
constexpr int SpaceGassText = 7;
constexpr int Iges = 8;  // 3D IGES
constexpr int Vrml = 9;
constexpr int RenderMan = 10;
}  // namespace ExchangeFormat

class TBWDocument : public TDocument, private TDocumentListener {
public:
    TBWDocument();
    ~TBWDocument() override;
    TBWDocument(const TBWDocument&) = delete;
    TBWDocument& operator=(const TBWDocument&) = delete;

    TModelDocument& Data() { return data_; }
    const TModelDocument& Data() const { return data_; }
    // The model I/O in place of the document's own (nullptr: its own again).
    void SetModelIO(TModelDocumentIO* io) { io_ = io != nullptr ? io : &ownIO_; }
    TModelDocumentIO& ModelIO() const { return *io_; }
    TFrameModelDocumentIO& OwnModelIO() { return ownIO_; }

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
    // Reads the file in place of the current model; 1 when read. A file that cannot be
    // read leaves the model, the document's name and its modified flag as they were.
    int ReadFile(TTypeCode code, const std::string& path);
    int ChooseFileAndRead(const std::string& path, bool withDialog);
    int SaveFrameAs(bool saveAs, bool& cancelled);
    // File > Import and File > Export of an exchange format: the file dialog, then the
    // reader (the imported model is untitled) or the writer (the document's name and
    // modified flag stay). 1 always: a failure was reported.
    int ImportFile(int format);
    // File > Import "Braceworks Structure": a model file merged into the model at the
    // place `place` gives (false: the user cancelled); the model is then modified. 1 always.
    int ImportStructure(const std::function<bool(TPoint3D& offset, bool& connect)>& place);
    // The writer of an export: the file's path and the export code; 1 when written.
    using TExportWriter = std::function<int(const std::string& path, int code)>;
    // `write` in place of the model I/O's exchange writer (the drawings, which show the
    // model as the windows do).
    int ExportModel(int format, const TExportWriter& write = {});

    // The file name shown as the title: the base name and extension, empty when untitled.
    std::string FileTitle() const;

private:
    void DocumentChanged(const TDocumentChange& change) override;

    // The base's path name and the results files beside the model follow path_.
    void TakePathName();
    // Where the file dialogs start: the model's file, or for an untitled model the folder
    // of the file it was imported from (only a new model has none).
    // Before the model is written (saved or exported): the self-weight case's loads are
    // made again from the sections while no static results are held.
    void RemakeSelfWeightLoads();
    TPathName StartingPath() const;

    TModelDocument data_;
    TFrameModelDocumentIO ownIO_{data_};
    TModelDocumentIO* io_ = &ownIO_;
    TPathName path_;
    std::string folder_;
};

// The name of an exchange format (list 259) and the file kind its dialogs offer.
std::string FormatName(int format);
int FormatDialogKind(int format);

// The verb's text for the save-changes question.
std::string SaveChangesVerbText(int verb);

}  // namespace bw
