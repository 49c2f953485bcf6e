#include "shell/document/BWDocument.h"

#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "platform/MessageBox.h"
#include "shell/app/StatusBar.h"
#include "shell/document/ModelDocumentIO.h"

template <>
bw::TModelDocumentIO& plat::ServiceSlot<bw::TModelDocumentIO>::Fallback() {
    static bw::TNoModelFileIO none;
    return none;
}

namespace bw {

namespace {

constexpr int kDocumentList = 259;  // verbs, dialog titles
constexpr int kShellList = 6000;
constexpr int kCannotRead = 12;
constexpr int kCannotWrite = 13;
constexpr int kTooManyCases = 15;
constexpr int kFileMessages = 1600;
constexpr int kUntitled = 7;
constexpr int kMaxStaticCases = 50;
constexpr int kTitlePane = 1;

void Warn(const std::string& text) {
    plat::MessageRequest request;
    request.text = text;
    request.icon = plat::Icon::Exclamation;
    plat::ShowMessage(request);
}

}  // namespace

std::string SaveChangesVerbText(int verb) {
    switch (verb) {
        case kVerbNew: return GetStrMenuText(kDocumentList, 5);
        case kVerbClose: return GetStrMenuText(kDocumentList, 22);
        case kVerbQuit: return GetStrMenuText(kDocumentList, 1);
        default: return GetStrMenuText(kDocumentList, 7);
    }
}

void TBWDocument::SetModified(bool modified) {
    TDocument::SetModified(modified);
    SetStatusBarModified(kTitlePane, modified);
}

void TBWDocument::SetTitle(const std::string& title) {
    TDocument::SetTitle(title);
    SetStatusBarText(kTitlePane, title.empty() ? GetStrMenuText(kFileMessages, kUntitled) : title);
}

std::string TBWDocument::FileTitle() const { return path_.GetPath().empty() ? std::string() : path_.GetFileName(); }

bool TBWDocument::AskSaveChanges(int verb, bool& cancelled) {
    return path_.AskSaveChanges(SaveChangesVerbText(verb), cancelled);
}

bool TBWDocument::CanSave() const { return CurrentModelDocumentIO().StaticLoadCaseCount() <= kMaxStaticCases; }

void TBWDocument::NewModel() {
    CurrentModelDocumentIO().ClearModel();
    path_.SetPath({});
    SetTitle({});
    SetModified(false);
}

int TBWDocument::ReadFile(TTypeCode code, const std::string& path) {
    TModelDocumentIO& io = CurrentModelDocumentIO();
    // Refuse before clearing: a file nobody can read must not cost the current model.
    if (!io.CanRead(code)) {
        Warn(FormatStrMenuText(kShellList, kCannotRead, path));
        return 0;
    }
    NewModel();
    const int read = io.Read(path, code);
    // Only a native model keeps its name; an import, like a failed read, is untitled.
    path_.SetPath(read && code == MakeTypeCode("BW3D") ? path : std::string());
    SetTitle(FileTitle());
    SetModified(false);
    return read;
}

int TBWDocument::ChooseFileAndRead(const std::string& path, bool withDialog) {
    TPathName scratch(path);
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
    TModelDocumentIO& io = CurrentModelDocumentIO();
    if (!io.CanWrite()) {
        Warn(GetStrMenuText(kShellList, kCannotWrite));
        cancelled = true;
        return 0;
    }
    if (io.StaticLoadCaseCount() > kMaxStaticCases) {
        Warn(GetStrMenuText(kShellList, kTooManyCases));
        cancelled = true;
        return 0;
    }
    TPathName target = path_;
    if (saveAs || target.GetPath().empty()) {
        if (!target.ChooseFileToSave(GetStrMenuText(kDocumentList, 9), FileKind::Model)) {
            cancelled = true;
            return 0;
        }
    }
    // The document takes the new name only once the file is written.
    if (!io.Write(target.GetPath())) {
        cancelled = true;
        return 0;
    }
    path_ = target;
    SetModified(false);
    SetTitle(FileTitle());
    return 1;
}

}  // namespace bw
