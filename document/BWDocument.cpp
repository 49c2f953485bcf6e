#include "document/BWDocument.h"

#include "model/queries/ModelDoubles.h"
#include "controls/Progress.h"
#include "core/files/PlatformFile.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "core/units/Units.h"
#include "exchange/ModelExchange.h"
#include "model/loads/SelfWeightLoads.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"
#include "document/StatusBar.h"
#include "document/DocumentServices.h"
#include "controls/BusyState.h"
#include "document/FrameModelDocumentIO.h"

namespace bw {

namespace {

constexpr int kTitlePane = 1;
constexpr TTypeCode kNativeCode = MakeTypeCode("BW3D");
constexpr TTypeCode kSpaceGassCode = MakeTypeCode("SGTX");

// The text naming each exchange format.
TTextId FormatNameText(int format) {
    using namespace texts::DocumentTexts;
    switch (format) {
        case ExchangeFormat::Native: return NativeFormat;
        case ExchangeFormat::TextModel: return TextModelFormat;
        case ExchangeFormat::DesignText: return DesignTextFormat;
        case ExchangeFormat::SpreadsheetText: return SpreadsheetTextFormat;
        case ExchangeFormat::Dxf2D: return Dxf2DFormat;
        case ExchangeFormat::Dxf3D: return Dxf3DFormat;
        case ExchangeFormat::SpaceGassText: return SpaceGassTextFormat;
        case ExchangeFormat::Archive: return ArchiveFormat;
        case ExchangeFormat::Iges: return IgesFormat;
        case ExchangeFormat::Vrml: return VrmlFormat;
        case ExchangeFormat::RenderMan: return RenderManFormat;
        default: return {};
    }
}

// The export code of the exchange writer behind each format; 0 for none here.
int ExportCodeOf(int format) {
    switch (format) {
        case ExchangeFormat::TextModel: return ExportCode::TextModel;
        case ExchangeFormat::SpreadsheetText: return ExportCode::SpreadsheetText;
        case ExchangeFormat::DesignText: return ExportCode::DesignText;
        case ExchangeFormat::Dxf2D: return ExportCode::Dxf2D;
        case ExchangeFormat::Dxf3D: return ExportCode::Dxf3D;
        case ExchangeFormat::Archive: return ExportCode::Archive;
        case ExchangeFormat::Iges: return ExportCode::Iges;
        case ExchangeFormat::Vrml: return ExportCode::Vrml;
        case ExchangeFormat::RenderMan: return ExportCode::RenderMan;
        default: return 0;
    }
}

}  // namespace

std::string SaveChangesVerbText(int verb) {
    switch (verb) {
        case kVerbNew: return GetStrMenuText(texts::DocumentTexts::New);
        case kVerbClose: return GetStrMenuText(texts::DocumentTexts::Closing);
        case kVerbQuit: return GetStrMenuText(texts::DocumentTexts::Quitting);
        case kVerbChangeCode: return GetStrMenuText(texts::ReportTexts::ChangingCodes);
        default: return GetStrMenuText(texts::DocumentTexts::OpeningFrame);
    }
}

TBWDocument::TBWDocument() { data_.Subscribe(*this); }

TBWDocument::~TBWDocument() { data_.Unsubscribe(*this); }

void TBWDocument::DocumentChanged(const TDocumentChange& change) {
    if (change.Has(Change::ModelData)) SetModified(true);
}

void TBWDocument::SetModified(bool modified) {
    TDocument::SetModified(modified);
    SetStatusBarModified(kTitlePane, modified);
}

void TBWDocument::SetTitle(const std::string& title) {
    TDocument::SetTitle(title);
    SetStatusBarText(kTitlePane, title.empty() ? GetStrMenuText(texts::FileMessages::Untitled) : title);
}

std::string TBWDocument::FileTitle() const { return path_.GetPath().empty() ? std::string() : path_.GetFileName(); }

bool TBWDocument::AskSaveChanges(int verb, bool& cancelled) {
    return path_.AskSaveChanges(SaveChangesVerbText(verb), cancelled);
}

std::string FormatName(int format) {
    const TTextId name = FormatNameText(format);
    return name.item ? GetStrMenuText(name) : std::string();
}

int FormatDialogKind(int format) {
    switch (format) {
        case ExchangeFormat::Native: return FileKind::Model;
        case ExchangeFormat::Dxf2D:
        case ExchangeFormat::Dxf3D: return FileKind::Dxf;
        case ExchangeFormat::Iges: return FileKind::Iges;
        case ExchangeFormat::Vrml: return FileKind::Vrml;
        case ExchangeFormat::RenderMan: return FileKind::Renderman;
        case ExchangeFormat::Archive: return FileKind::Archive;
        case ExchangeFormat::SpaceGassText: return FileKind::ForeignText;
        default: return FileKind::Text;
    }
}

bool TBWDocument::CanSave() const { return ModelIO().StaticLoadCaseCount() <= kMaxStaticCases; }

void TBWDocument::NewModel() {
    // A new model starts with the analysis not stopped.
    SetAborted(0);
    ModelIO().ClearModel();
    path_.SetPath({});
    folder_.clear();
    TakePathName();
    SetTitle({});
    SetModified(false);
}

int TBWDocument::ReadFile(TTypeCode code, const std::string& path) {
    TModelDocumentIO& io = ModelIO();
    // Refuse before anything else: a file nobody can read must not cost the current model.
    if (!io.CanRead(code)) {
        plat::ShowWarning(FormatStrMenuText(texts::Shell::CannotRead, path));
        return 0;
    }
    // What killed saves left in the folder goes, as it does at the next save there.
    RemoveStaleTemporariesBeside(path);
    const bool native = code == kNativeCode;
    const int16_t unitSet = GetUnitSet();
    int read = 0;
    {
        TStatusMessage progress(
            FormatStrMenuText(native ? texts::General::ReadingFile : texts::General::ReadingText, path));
        read = io.Read(path, code);
    }
    // The reader has said what was wrong; the model, its name and its state are as they were.
    if (!read) return 0;
    // A text model file chooses the unit set of its own system: the windows show its units.
    if (GetUnitSet() != unitSet) data_.DisplayChanged();
    // An imported model may hold joints that meet only by place: the analysis would take
    // them as parts that do not meet, so the user hears of it now.
    if (!native)
        for (const std::string& text : ModelDoubleTexts(data_.Model())) plat::ShowWarning(text);
    // Only a native model keeps its name, and only a model that was read goes on the
    // recent-file list; an imported one is untitled.
    path_.SetPath(native ? path : std::string());
    folder_ = TPathName(path).GetFolder();
    if (native) plat::CurrentRecentFiles().Add(path);
    TakePathName();
    SetTitle(FileTitle());
    // An imported model is in no model file yet: it is an unsaved change.
    SetModified(!native || io.ReadChangedTheModel());
    return 1;
}

int TBWDocument::ChooseFileAndRead(const std::string& path, bool withDialog) {
    TPathName scratch = path.empty() ? StartingPath() : TPathName(path);
    if (withDialog && !scratch.ChooseFileToOpen({}, FileKind::Model, FileKind::Text, FileKind::Dxf)) return 0;
    return ReadFile(scratch.GetFileTypeCode(), scratch.GetPath());
}

TOpenAnswer TBWDocument::OpenIfNative(const std::string& path) {
    if (path.empty() || TPathName(path).GetFileTypeCode() != MakeTypeCode("BW3D")) return TOpenAnswer::NotMine;
    if (!CanProceed(kVerbOpen)) return TOpenAnswer::Failed;
    return ChooseFileAndRead(path, false) ? TOpenAnswer::Opened : TOpenAnswer::Failed;
}

int TBWDocument::SaveFrameAs(bool saveAs, bool& cancelled) {
    cancelled = false;
    TModelDocumentIO& io = ModelIO();
    if (!io.CanWrite()) {
        plat::ShowWarning(GetStrMenuText(texts::Shell::CannotWrite));
        cancelled = true;
        return 0;
    }
    if (io.StaticLoadCaseCount() > kMaxStaticCases) {
        plat::ShowWarning(GetStrMenuText(texts::Shell::TooManyCases));
        cancelled = true;
        return 0;
    }
    TPathName target = path_;
    if (saveAs || path_.GetPath().empty()) {
        target = StartingPath();
        if (!target.ChooseFileToSave(GetStrMenuText(texts::DocumentTexts::SaveFrameAs), FileKind::Model)) {
            cancelled = true;
            return 0;
        }
    }
    RemakeSelfWeightLoads();
    // The document takes the new name only once the file is written.
    TResultFilesCopy resultFiles(data_, path_.GetPath(), target.GetPath());
    int written = 0;
    {
        TStatusMessage progress(FormatStrMenuText(texts::DocumentTexts::SavingTo, FormatName(ExchangeFormat::Native),
                                                  target.GetPath()));
        written = io.Write(target.GetPath());
    }
    if (!written) {
        cancelled = true;
        return 0;
    }
    resultFiles.Keep();
    plat::CurrentRecentFiles().Add(target.GetPath());
    path_ = target;
    folder_ = path_.GetFolder();
    TakePathName();
    SetModified(false);
    SetTitle(FileTitle());
    return 1;
}

void TBWDocument::RemakeSelfWeightLoads() {
    // Without static results to match, the self-weight loads written follow the sections.
    if (data_.Results().IsFamilyPresent(ResultFamily::Static) || SelfWeightCaseNumber(data_.Model()) == 0) return;
    TModelDocument::TEditStep step(data_);
    UpdateSelfWeightCase(data_.Model(), data_.Sections());
    data_.MarkChanged(Change::Loads);
}

TPathName TBWDocument::StartingPath() const { return path_.GetPath().empty() ? TPathName(folder_) : path_; }

void TBWDocument::TakePathName() {
    SetPathName(path_.GetPath());
    data_.FollowPath(path_.GetPath());
}

int TBWDocument::ImportFile(int format) {
    if (!CanProceed(kVerbOpen)) return 1;
    TPathName chosen = StartingPath();
    if (!chosen.ChooseFileToOpen(FormatStrMenuText(texts::DocumentTexts::ImportTitle, FormatName(format)),
                                 FormatDialogKind(format)))
        return 1;
    // The extension decides the reader, except for the one format that shares "txt".
    ReadFile(format == ExchangeFormat::SpaceGassText ? kSpaceGassCode : chosen.GetFileTypeCode(), chosen.GetPath());
    return 1;
}

int TBWDocument::ImportStructure(const std::function<bool(TPoint3D& offset, bool& connect)>& place) {
    TPathName chosen = StartingPath();
    if (!chosen.ChooseFileToOpen(
            FormatStrMenuText(texts::DocumentTexts::ImportTitle, FormatName(ExchangeFormat::Native)), FileKind::Model))
        return 1;
    TPoint3D offset{};
    bool connect = true;
    if (!place(offset, connect)) return 1;
    TStatusMessage progress(FormatStrMenuText(texts::General::ReadingFile, chosen.GetPath()));
    // The document keeps its name: the merged model is the same model, changed.
    if (ModelIO().ImportStructure(chosen.GetPath(), offset, connect)) SetModified(true);
    return 1;
}

int TBWDocument::ExportModel(int format, const TExportWriter& write) {
    const int code = ExportCodeOf(format);
    // Asked for a name, a format that nothing writes would seem exported.
    if (code == 0) {
        plat::ShowWarning(FormatStrMenuText(texts::DocumentTexts::NoWriter, FormatName(format)));
        return 1;
    }
    const int kind = FormatDialogKind(format);
    TPathName target = StartingPath();
    // The model's own name is offered with the export's extension.
    if (!path_.GetPath().empty()) target.SetExtensionByType(kind);
    if (!target.ChooseFileToSave(FormatStrMenuText(texts::DocumentTexts::ExportTitle, FormatName(format)), kind))
        return 1;
    RemakeSelfWeightLoads();
    TStatusMessage progress(FormatStrMenuText(texts::DocumentTexts::SavingTo, FormatName(format), target.GetPath()));
    if (write) write(target.GetPath(), code);
    else ModelIO().Export(target.GetPath(), code);
    return 1;
}

}  // namespace bw
