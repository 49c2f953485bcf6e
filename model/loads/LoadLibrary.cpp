/*
 * Reads, saves and exchanges the library of time series kept in its own file, whose path belongs
 * to the TBinaryDataFile base. Open serves the start-up and Replace a later exchange; both set the
 * path first and then call ReadFile, which swaps in the new groups only on success. Save settles
 * the path and hands over to WriteFile. The library's Modified and the mark in each group's table
 * together tell whether there is something to save, and both are cleared after a good read or
 * write.
 */
#include "model/loads/LoadLibrary.h"

#include "core/settings/Settings.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "model/records/FrameModel.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"

// Serves as the host while none is installed: its empty methods let the code below call
// LoadLibraryHost() without testing for one.
template <>
bw::TLoadLibraryHost& plat::ServiceSlot<bw::TLoadLibraryHost>::Fallback() {
    static bw::TLoadLibraryHost none;
    return none;
}

namespace bw {

namespace {

constexpr int32_t kRecordVersion = 1;
constexpr int kHeaderReserved = 20;
constexpr int kGroupReserved = 10;
constexpr int kChunkReserved = 9;
constexpr TTypeCode kLibraryType = MakeTypeCode("BWLL");
// Bytes of a group record with an empty table.
constexpr uint64_t kGroupBytes = 4 + 4 + 32 + 4 * kGroupReserved + 4 + 4 + 4 * 10;

// Shows the progress step for the rest of a scope.
class TProgressStep {
public:
    explicit TProgressStep(const std::string& text) { LoadLibraryHost().BeginProgressStep(text); }
    ~TProgressStep() { LoadLibraryHost().EndProgressStep(); }
    // A copy would end the same progress step twice.
    TProgressStep(const TProgressStep&) = delete;
    TProgressStep& operator=(const TProgressStep&) = delete;
};

bool Exists(const std::string& path) { return !path.empty() && TPathName(path).FileExists(); }

}  // namespace

// ---- groups

int TSeriesGroup::Read(TBinaryDataFile& file) {
    int32_t version = 0;
    file.ReadLong(version);
    file.ReadLong(GroupFlag);
    file.ReadText32(Name);
    file.SkipLongs(kGroupReserved);
    // A failed group header must stop here, or the table would be read from a wrong position.
    if (const int error = file.GetLastError()) return error;
    return Table.Read(file);
}

// The order and widths of the fields must match Read; `now` is passed on for the table's time
// stamps.
int TSeriesGroup::Write(TBinaryDataFile& file, int32_t now) {
    file.WriteLong(kRecordVersion);
    file.WriteLong(GroupFlag);
    file.WriteText32(Name);
    file.WriteZeroLongs(kGroupReserved);
    return Table.Write(file, now);
}

// ---- the library

bool TLoadLibrary::AddGroup(int& number, const std::string& name, int32_t groupFlag) {
    Modified = 1;
    if (GroupCount() >= kMaxSeriesGroups) {
        ShowErrorMessage(0, texts::SeriesChecks::TooManyGroups);
        return false;
    }
    // The failure is told by the result and by number 0, so the array's own error mark is not left
    // standing.
    if (!Groups.SetCount(GroupCount() + 1)) {
        Groups.ClearErrorCode();
        number = 0;
        return false;
    }
    // Groups count from 1, so the new count is also the new group's number.
    number = GroupCount();
    Group(number).Name = name;
    Group(number).GroupFlag = groupFlag;
    return true;
}

void TLoadLibrary::EnsureFirstGroup() {
    if (GroupCount() > 0) return;
    int number = 0;
    // AddGroup sets Modified, so ReadFile calls this before ClearModified; the other way round, a
    // file without groups would count as changed right after reading.
    AddGroup(number, GetStrMenuText(texts::GroupNames::Group) + " 1", 1);
}

bool TLoadLibrary::IsModified() const {
    // A change may be marked in a table alone, so a 0 here does not settle the question and the
    // tables are asked too.
    if (Modified != 0) return true;
    for (int i = 1; i <= GroupCount(); ++i)
        if (Group(i).Table.IsModified()) return true;
    return false;
}

void TLoadLibrary::ClearModified() {
    for (int i = 1; i <= GroupCount(); ++i) Group(i).Table.ClearModified();
    Modified = 0;
}

int TLoadLibrary::ReadFile() {
    ClearErrors();
    TFileOpenRequest request = TFileOpenRequest::ForReading();
    if (!TBinaryDataFile::Open(request)) return GetLastError();

    // Everything is read aside and taken only when the whole file was sound.
    TOwnedPtrArray<TSeriesGroup> groups;
    int32_t version = 0, id = 0, G = 0;
    ReadLong(version);
    ReadLong(id);
    ReadLong(G);
    SkipLongs(kHeaderReserved);
    int code = GetLastError();
    // Each check runs only while no error stands, so the first failure decides the code. The limit
    // is tested before memory is taken for the file's count.
    if (code == 0 && G > kMaxSeriesGroups) code = kErrorTooManyGroups;
    // A group takes at least 128 bytes, so a count of 3 needs 384 more bytes in the file. A
    // damaged count is caught here, before the groups are allocated.
    if (code == 0 && (G < 0 || !CanRead(uint64_t(G) * kGroupBytes))) code = FileError::EndOfFile;
    if (code == 0 && G > 0 && !groups.SetCount(G)) code = kErrorOutOfMemory;
    for (int g = 1; code == 0 && g <= G; ++g) code = groups.At(g).Read(*this);
    if (code == 0) code = GetFirstError();
    // The file is closed before a message is shown, after good and bad reads alike.
    Close(0);

    switch (code) {
    case 0: break;
    case kErrorTooManyGroups: ShowErrorMessage(0, texts::SeriesChecks::TooManyGroups); return code;
    case kErrorTooManySeries: ShowErrorMessage(0, texts::LibraryMessages::SeriesFull); return code;
    default: ReportFileError(code); return code;
    }
    // Groups, Id and Loaded are unchanged up to this point, which is what lets the error returns
    // above leave the library as it was. The old groups go with the local array at the end of the
    // function.
    Groups.Items.Swap(groups.Items);
    Id = id;
    Loaded = 1;
    EnsureFirstGroup();
    ClearModified();
    return 0;
}

int TLoadLibrary::WriteFile() {
    const int32_t now = LibraryClockNow();
    // The Id must be settled before the header is written; one that is already set is kept on
    // later saves.
    if (Id == 0) Id = now;
    ClearErrors();
    if (!TBinaryDataFile::Open(TFileOpenRequest::ForReplacing())) return GetLastError();
    WriteLong(kRecordVersion);
    WriteLong(Id);
    WriteLong(GroupCount());
    WriteZeroLongs(kHeaderReserved);
    for (int g = 1; g <= GroupCount(); ++g) Group(g).Write(*this, now);
    // The result comes from closing the file, so the change marks must stay until this is known.
    const int code = Close(1);
    // Only a library that reached its file counts as saved.
    if (code == 0) ClearModified();
    else ReportFileError(code);
    return code;
}

bool TLoadLibrary::Save(bool saveAs) {
    if (saveAs || GetPath().empty()) {
        // The dialog works on a copy of the path, so a cancelled choice leaves the library's own
        // path and Id alone.
        TPathName chosen(GetPath());
        if (!chosen.ChooseFileToSave(GetStrMenuText(texts::LibraryMessages::SaveAs), 0)) return false;
        SetPath(chosen.GetPath());
        Id = 0;  // the saved file is a new library
    }
    return WriteFile() == 0;
}

std::string FindLibraryFile(const std::string& commandLinePath, const std::string& stored) {
    const std::string name = GetStrMenuText(texts::LibraryNames::DefaultFile);
    // The command line's file must also have the library's type; a file of another type is passed
    // over and the search goes on.
    if (Exists(commandLinePath) && TPathName(commandLinePath).GetFileTypeCode() == kLibraryType)
        return commandLinePath;
    // The first path that exists wins; an empty stored path is refused by Exists.
    for (const std::string& path : {stored, name, GetModuleDirectory() + name})
        if (Exists(path)) return path;
    return {};
}

void TLoadLibrary::Open(const std::string& commandLinePath, const std::string& settingsSection) {
    const std::string stored = GetProfileText(settingsSection, GetStrMenuText(texts::LibraryNames::LoadLibrary));
    const std::string path = FindLibraryFile(commandLinePath, stored);
    if (!path.empty()) {
        SetPath(path);
        // The result is not needed, since ReadFile has told the user and a failure leaves Loaded
        // as it was.
        ReadFile();
        return;
    }
    // Gives the dialog the default file name to start from; the path is emptied again when the
    // user cancels.
    SetPath(GetStrMenuText(texts::LibraryNames::DefaultFile));
    const bool chosen = ChooseFileToOpen(GetStrMenuText(texts::LibraryMessages::Locate), FileKind::LoadLibrary);
    LoadLibraryHost().SetStartUpStatus({});
    if (chosen) {
        ReadFile();
    } else {
        SetPath({});
    }
}

bool TLoadLibrary::SeriesInUse(const TFrameModel& model) const {
    // FirstTable may be called only while a group exists.
    if (GroupCount() == 0) return false;
    std::string name;
    const TTimeHistoryCaseList& cases = model.TimeHistoryCases;
    for (int c = cases.Count(); c >= 1; --c) {
        const TTimeHistoryCase& thc = cases.Case(c);
        for (int i = thc.Loads.Count(); i >= 1; --i)
            if (FirstTable().FindSeriesById(thc.Loads.At(i).SeriesId, name) != 0) return true;
    }
    return false;
}

int TLoadLibrary::Replace(bool ask, const std::string& path, const TFrameModel& model,
                          const std::string& dialogFolder) {
    if (Loaded != 0) {
        if (SeriesInUse(model)) {
            plat::MessageRequest question;
            question.text = GetStrMenuText(texts::LoadLibraryQuestions::InUse);
            question.buttons = plat::Buttons::YesNo;
            question.icon = plat::Icon::Exclamation;
            if (plat::ShowMessage(question) != plat::Answer::Yes) return 0;
        }
        if (IsModified()) {
            // Cancel ends the exchange with nothing changed, while No goes on, and the changes are
            // lost once the new file is read.
            bool cancelled = false;
            const bool save = AskSaveChanges(GetStrMenuText(texts::LibraryMessages::Saving), cancelled);
            if (cancelled) return 0;
            if (save) WriteFile();
        }
    }
    // The library keeps its file until another one was chosen and read. Without a library,
    // the one the start-up looks for is taken without asking, when there is one.
    std::string from = path;
    // A file that was found turns `ask` off and so skips the dialog below; when none was found,
    // `ask` stays true and the user chooses.
    if (ask && Loaded == 0) {
        from = FindLibraryFile({}, GetPath());
        ask = from.empty();
    }
    TPathName chosen(ask ? GetPath() : from);
    // Only the folder is exchanged; the file name of the current path stays as the proposal.
    if (ask && !dialogFolder.empty()) chosen.SetPath(dialogFolder + "/" + chosen.GetFileName());
    if (ask && !chosen.ChooseFileToOpen(GetStrMenuText(texts::LibraryMessages::Locate), FileKind::LoadLibrary))
        return 0;
    const TProgressStep step(FormatStrMenuText(texts::LibraryMessages::Opening, chosen.GetFileName()));
    // ReadFile works on the library's current path, so the new one must be set before the call and
    // the old one put back when it fails.
    const std::string previous = GetPath();
    SetPath(chosen.GetPath());
    if (ReadFile() != 0) {
        SetPath(previous);
        return 0;
    }
    return 1;
}

void TLoadLibrary::SaveLocation(const std::string& settingsSection) const {
    WriteProfileText(settingsSection, GetStrMenuText(texts::LibraryNames::LoadLibrary), GetPath());
}

void TLoadLibrary::WriteChunk(TBinaryDataFile& file, int& error, int timeHistoryCaseCount) const {
    // An earlier error is passed through unchanged and the chunk is not written.
    if (error != 0) return;
    file.WriteLong(kRecordVersion);
    file.WriteLong(Loaded);
    file.WriteLong(Id);
    file.WriteLong(timeHistoryCaseCount);
    file.WriteZeroLongs(kChunkReserved);
    file.WriteShort(int16_t{0});
    file.WriteLong(int32_t{0});
    file.WriteText64(GetPath());
    error = file.GetFirstError();
}

void TLoadLibrary::ReadChunk(TBinaryDataFile& file, int& error) const {
    if (error != 0) return;
    int32_t value = 0;
    int16_t reserved = 0;
    std::string path;
    // Takes 4 + 9 = 13 longs: the four values that WriteChunk puts first and its zero longs. The
    // values are dropped, but each must be read so that the file stands behind the chunk
    // afterwards.
    for (int i = 0; i < 4 + kChunkReserved; ++i) file.ReadLong(value);
    file.ReadShort(reserved);
    file.ReadLong(value);
    file.ReadText64(path);
    error = file.GetLastError();
}

}  // namespace bw
