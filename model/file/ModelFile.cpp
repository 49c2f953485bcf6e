/*
 * Writes a model to a file of a fixed header followed by length-prefixed chunks, and reads such a
 * file back. Each chunk number is dispatched first to the bodies the model owns and then to a
 * registry of handlers that other parts can fill or replace. The session object carries the model,
 * the companions, the section library and the flags through which one chunk's outcome affects
 * later steps. Reading ends at a chunk numbered with the file tag; only then are references, value
 * ranges and derived data settled, because chunks refer to one another. A read that fails after
 * the header was accepted leaves the target cleared.
 */
#include "model/file/ModelFile.h"

#include <array>
#include <filesystem>
#include <map>

#include "core/containers/Allocation.h"
#include "core/files/BinaryDataFile.h"
#include "core/strings/StringLists.h"
#include "model/design/DesignData.h"
#include "model/file/CustomSections.h"
#include "model/file/DesignDataChunk.h"
#include "model/file/DesignMembersChunk.h"
#include "model/file/FileMessages.h"
#include "model/file/GroupsChunk.h"
#include "model/file/Old2DLoads.h"
#include "model/file/RecordChunks.h"
#include "model/loads/AnalysisRequest.h"
#include "model/loads/LoadLibrary.h"
#include "model/queries/CaseCounts.h"
#include "model/records/FrameModel.h"
#include "model/records/StoredValues.h"
#include "platform/BusyInput.h"
#include "resources/StringIds.h"
#include "sections/SectionMessages.h"

namespace bw {

namespace {
constexpr int kOldestFormat = 1;
constexpr int kLastReservedWords = 51;

// The design members' and design data bodies are the model's own, registered like the
// others' so that a program part may stand in for them.
bool RegisterOwnBodies(std::map<int, TChunkHandler>& handlers) {
    TChunkHandler members;
    members.Write = [](TBinaryDataFile& file, int& error, TModelFileSession& s) {
        WriteDesignMembers(s.Model, file, error);
    };
    members.Read = [](TBinaryDataFile& file, int& error, TModelFileSession& s) {
        ReadDesignMembers(s.Model, file, error);
    };
    TChunkHandler data;
    data.Write = [](TBinaryDataFile& file, int& error, TModelFileSession& s) { WriteDesignData(s.Model, file, error); };
    data.Read = [](TBinaryDataFile& file, int& error, TModelFileSession& s) { ReadDesignData(s.Model, file, error); };
    handlers[Chunk::DesignMembers] = members;
    handlers[Chunk::DesignData] = data;
    // The old chunk number shares the handler of the current one, so ReadDesignData serves bodies
    // of both numbers.
    handlers[Chunk::OldDesignData] = data;
    return true;
}

// The two statics are initialised in this order on the first call, so the map exists before the
// own bodies go into it. Because each access goes through here, a later registration replaces an
// own body and is not overwritten by it.
std::map<int, TChunkHandler>& Registry() {
    static std::map<int, TChunkHandler> handlers;
    static const bool ownBodies = RegisterOwnBodies(handlers);
    (void)ownBodies;
    return handlers;
}

// The write order: number, essential flag, whether the model calls for it.
struct TChunkPlace {
    int number;
    int essential;
    // A plain function pointer, which lambdas without captures convert to, so the whole table can
    // be a compile-time constant.
    bool (*wanted)(const TModelFileSession&);
};

bool Always(const TModelFileSession&) { return true; }

// The essential flag is stored in the file and decides, on reading, whether a failing body stops
// the read (1) or is skipped (0). Springs are written twice, in two forms, under the same
// condition; the reader drops the first set when it meets the second. An entry whose number has
// neither an own body nor a write handler still produces a chunk, with an empty body.
constexpr std::array<TChunkPlace, 21> kWriteOrder = {{
    {Chunk::Joints, 1, Always},
    {Chunk::Members, 1, Always},
    {Chunk::SpringMembers, 0, [](const TModelFileSession& s) { return s.Model.SpringMembers.Count() > 0; }},
    {Chunk::Supports, 1, [](const TModelFileSession& s) { return s.Model.Supports.Count() > 0; }},
    {Chunk::Springs, 1, [](const TModelFileSession& s) { return s.Model.Springs.Count() > 0; }},
    {Chunk::Springs70, 1, [](const TModelFileSession& s) { return s.Model.Springs.Count() > 0; }},
    {Chunk::Masses, 1, [](const TModelFileSession& s) { return s.Model.Masses.Count() > 0; }},
    {Chunk::LinkedJoints, 0, [](const TModelFileSession& s) { return s.Model.LinkGroups.Count() > 0; }},
    {Chunk::Groups, 0, [](const TModelFileSession& s) { return s.Model.Groups.Count() > 0; }},
    {Chunk::DesignMembers, 0, Always},
    {Chunk::CustomSections, 1, Always},
    {Chunk::StaticCases, 1, Always},
    {Chunk::AnalysisSettings, 1, Always},
    {Chunk::DynamicCases, 1, [](const TModelFileSession& s) { return s.Model.DynamicCaseCount > 0; }},
    {Chunk::TimeHistoryCases, 1, [](const TModelFileSession& s) { return s.Model.TimeHistoryCases.Count() > 0; }},
    {Chunk::LoadLibrary, 0, Always},
    {Chunk::Results, 0, Always},
    {Chunk::TimeHistoryResults, 0,
     [](const TModelFileSession& s) { return s.Companions.TimeHistoryResultCount() > 0; }},
    {Chunk::DesignData, 0, [](const TModelFileSession& s) { return s.Model.DesignDataOn == 1; }},
    // The steps follow the joints, members and cases their items are checked against.
    {Chunk::StepState, 0, [](const TModelFileSession& s) { return s.Companions.StepCount() > 0; }},
    {Chunk::StepItems, 0, [](const TModelFileSession& s) { return s.Companions.StepCount() > 0; }},
}};

// The model's own bodies.
bool WriteOwnBody(int number, TBinaryDataFile& file, int& error, TModelFileSession& s) {
    // The return value only says whether the number is owned here. Whether the writing succeeded
    // is in `error`, so a caller must look at both.
    const TFrameModel& model = s.Model;
    switch (number) {
        case Chunk::Joints: WriteJoints(model, file, error); return true;
        case Chunk::Members: WriteMembers(model, file, error); return true;
        case Chunk::SpringMembers: WriteSpringMembers(model, file, error); return true;
        case Chunk::Supports: WriteSupports(model, file, error); return true;
        case Chunk::Springs: WriteSprings(model, file, error, 1); return true;
        case Chunk::Springs70: WriteSprings(model, file, error, 2); return true;
        case Chunk::Masses: WriteMasses(model, file, error); return true;
        case Chunk::LinkedJoints: WriteLinkGroups(model, file, error); return true;
        case Chunk::Groups: WriteGroups(model, file, error); return true;
        case Chunk::CustomSections: WriteCustomSections(model, s.Library, file, error); return true;
        case Chunk::StaticCases: model.LoadCases.WriteCases(file, error); return true;
        case Chunk::AnalysisSettings: model.LoadCases.WriteSettings(file, error); return true;
        case Chunk::TimeHistoryCases: model.TimeHistoryCases.Write(file, error); return true;
        case Chunk::LoadLibrary: {
            // Without a load library an empty one is written, so the chunk has a regular body that
            // ReadChunk can parse.
            TLoadLibrary none;
            (s.LoadLibrary != nullptr ? *s.LoadLibrary : none).WriteChunk(file, error, model.TimeHistoryCases.Count());
            return true;
        }
        default: return false;
    }
}

// Reads a body the model owns; false for a number it does not own.
bool ReadOwnBody(int number, TBinaryDataFile& file, int& error, TModelFileSession& s) {
    TFrameModel& model = s.Model;
    switch (number) {
        case Chunk::Joints: ReadJoints(model, file, error); return true;
        case Chunk::Members: ReadMembers(model, file, error); return true;
        case Chunk::SpringMembers: ReadSpringMembers(model, file, error); return true;
        case Chunk::Supports: ReadSupports(model, file, error); return true;
        case Chunk::Springs: ReadSprings(model, file, error); return true;
        case Chunk::Springs70:
            // The later chunk replaces what chunk 4 gave.
            model.RemoveJointSpring(0, 0, false);
            ReadSprings(model, file, error);
            return true;
        case Chunk::Masses: ReadMasses(model, file, error); return true;
        case Chunk::LinkedJoints: ReadLinkGroups(model, file, error); return true;
        case Chunk::Groups:
        case Chunk::Groups70: {
            int32_t listVersion = 0;
            ReadGroups(model, file, error, listVersion);
            // The membership cannot be taken here, as the members chunk may come later, so the
            // need is only noted and ReadFile acts on it. Groups read with their own member
            // numbers must leave the flag false, or those lists would be cleared and rebuilt.
            s.GroupMembersFromNumbers = error == 0 && listVersion == kGroupsListVersionOld;
            return true;
        }
        case Chunk::CustomSections: {
            TSectionLibrary& library = s.Library;
            // The library's last group is taken to be the frame group when it has one, so the
            // file's custom sections go there and nowhere else.
            if (!s.Merging && library.HasFrameGroup() && library.GroupCount() > 0) {
                ReadCustomSections(model, library, library.GetGroup(library.GroupCount()), file, error,
                                   s.SectionsChanged, &s.MembersRemapped);
            } else {
                // A merged file's own sections are read and dropped.
                TSectionGroup scratch;
                ReadCustomSections(model, library, scratch, file, error, s.SectionsChanged, &s.MembersRemapped);
            }
            return true;
        }
        case Chunk::StaticCases: model.LoadCases.ReadCases(file, error); return true;
        case Chunk::AnalysisSettings: model.LoadCases.ReadSettings(file, error); return true;
        case Chunk::TimeHistoryCases: model.TimeHistoryCases.Read(file, error); return true;
        case Chunk::LoadLibrary: {
            // With no load library to fill, the body is still parsed, into a temporary that is
            // then discarded.
            TLoadLibrary dropped;
            (s.LoadLibrary != nullptr ? *s.LoadLibrary : dropped).ReadChunk(file, error);
            return true;
        }
        default: return false;
    }
}

bool IsResultsChunk(int number) {
    return number == Chunk::OldResults || number == Chunk::Results51 || number == Chunk::Results ||
           number == Chunk::OldTimeHistoryResults || number == Chunk::TimeHistoryResults;
}

// Chunks that other subsystems read; any other number is unknown.
bool IsKnownForeignChunk(int number) {
    // Separates numbers that are expected but handled elsewhere from unknown ones. ReadChunk
    // passes over an empty body of an expected number without a message, while an unknown number
    // is reported even when its body is empty.
    switch (number) {
        case Chunk::DesignMembers:
        case Chunk::DynamicCases:
        case Chunk::OldDesignData:
        case Chunk::DesignData:
        case Chunk::StepState:
        case Chunk::StepItems: return true;
        default: return IsResultsChunk(number);
    }
}

void ShowUnableToRead(const std::string& name) { WarnModelText(texts::UnableToRead::UnableToRead, name); }

// Positions in the model's lists count from 1, so 0 is out of range here and a caller that allows
// 0 for "none" has to test for it first.
bool InRange(int32_t v, int count) { return v >= 1 && v <= count; }

// Narrows how far the file may be read for the life of the object and restores the former limit in
// the destructor. ReadChunk leaves by many returns, and each must restore the limit or the next
// chunk's header would lie beyond it. Copying is disabled because a second destructor would
// restore the limit again at the wrong time.
class TReadEndScope {
public:
    TReadEndScope(TBinaryDataFile& file, uint32_t end) : file_(file), previous_(file.ReadEnd()) { file.SetReadEnd(end); }
    ~TReadEndScope() { file_.SetReadEnd(previous_); }
    TReadEndScope(const TReadEndScope&) = delete;
    TReadEndScope& operator=(const TReadEndScope&) = delete;

private:
    TBinaryDataFile& file_;
    uint32_t previous_;
};

}  // namespace

// A handler with neither function removes the entry. One with a single function replaces the whole
// entry, so the other direction is no longer handled, even if it was before.
void RegisterModelFileChunk(int number, TChunkHandler handler) {
    if (!handler.Write && !handler.Read)
        Registry().erase(number);
    else
        Registry()[number] = std::move(handler);
}

// The pointer refers into the map. It survives registrations under other numbers, since map nodes
// do not move, but not the removal of its own number.
const TChunkHandler* FindModelFileChunk(int number) {
    auto it = Registry().find(number);
    return it == Registry().end() ? nullptr : &it->second;
}

// The end marker and numbers below 1 have no entry in the name list and give an empty name.
std::string ChunkName(int number) {
    if (number == kModelFileTag || number < 1) return {};
    return GetStrMenuText(lists::ChunkNames, number);
}

// Numbers outside this set are passed over by their length when merging, so their bodies are never
// parsed and the results and steps of the merged file stay out.
bool MergeReadsChunk(int32_t number) {
    return (number >= 0 && number <= 10) || number == Chunk::NonlinearCases || number == Chunk::CustomSections ||
           number == Chunk::OldDesignData || (number >= 26 && number <= 30) || number == kModelFileTag;
}

// ---- writing

int TModelFileWriter::Write(TBinaryDataFile& file) {
    return WriteFile(file, session_.Model.DesignDataOn == 1 ? kFileVersionDesign : kFileVersionPlain);
}

int TModelFileWriter::WriteFile(TBinaryDataFile& file, int fileVersion) {
    // Reals are stored as singles: one beyond their range would come back infinite and the
    // file would not open again. The old file is not touched.
    if (const auto fault = FirstUnstorableValue(session_.Model)) {
        WarnModelText(texts::ModelFileDamage::ValueNotSaved, StoredValueFaultText(*fault));
        return 0;
    }
    // Cleared for each write, since it later decides which message is shown and a number left from
    // an earlier attempt would name the wrong chunk.
    nonFiniteChunk_ = 0;
    file.ClearErrors();
    std::error_code ec;
    // Has to be asked before the file is opened for writing. A failed write then deletes the file
    // only if there was none at that path before.
    const bool existed = std::filesystem::exists(file.GetPath(), ec);
    TFileOpenRequest request = TFileOpenRequest::ForReplacing();
    request.showErrors = 1;
    if (!file.Open(request)) return 0;
    // From here `ok` is handed through the chunk calls. Once it is 0, WriteChunk returns at once,
    // so the loop needs no exit of its own.
    int ok = WriteHeader(file, fileVersion);
    for (const TChunkPlace& place : kWriteOrder)
        if (place.wanted(session_)) WriteChunk(file, place.number, place.essential, ok);
    // The end marker is written as a chunk with an empty body; ReadFile's loop stops successfully
    // only on its number.
    WriteChunk(file, kModelFileTag, 1, ok);
    // A failure that left no code in the file gets one before the close, so it cannot be taken for
    // a complete write.
    if (!ok && file.GetFirstError() == 0) file.SetError(FileError::WriteFault);
    const int firstError = file.GetFirstError();
    // A replacing write leaves the old file in place unless everything was written.
    const int closed = file.Close(1);
    // The first write error is the cause, so it is preferred; the code from closing matters when
    // all writing went well but the close itself failed.
    const int error = firstError != 0 ? firstError : closed;
    if (error == 0) return 1;
    if (nonFiniteChunk_ != 0)
        WarnModelText(texts::ModelFileDamage::ChunkNotSaved, ChunkName(nonFiniteChunk_));
    else
        file.ReportFileError(error);
    if (!existed) file.DeleteFile();
    return 0;
}

// Writes exactly 100 four-byte words, whose positions are fixed: ReadHeader picks them out by byte
// offset. The joint count is word 4 (offset 16), the static case count word 15 (offset 60), the
// step count word 34 (offset 136) and the convergence word 45 (offset 180). Adding or dropping a
// word anywhere shifts all that follow, so a new value has to take the place of a zero word.
int TModelFileWriter::WriteHeader(TBinaryDataFile& file, int fileVersion) {
    plat::BusyPump& busy = plat::CurrentBusyPump();
    busy.Pump();
    const TFrameModel& model = session_.Model;
    const TAnalysisRequest& request = session_.Request;
    const TModelFileCompanions& companions = session_.Companions;
    // The sum of joints over all link groups; a joint listed in two groups is counted twice.
    int linkedJoints = 0;
    for (const TLinkGroup& group : model.LinkGroups) linkedJoints += group.JointNumbers.Count();
    file.WriteLong(kModelFileFormat);
    file.WriteLong(kModelFileTag);
    file.WriteLong(static_cast<int32_t>(fileVersion));
    file.WriteLong(int32_t{1});
    file.WriteLong(static_cast<int32_t>(model.Joints.Count()));
    file.WriteLong(static_cast<int32_t>(model.Members.Count()));
    file.WriteLong(static_cast<int32_t>(model.Supports.Count()));
    file.WriteLong(static_cast<int32_t>(model.Springs.Count()));
    file.WriteLong(static_cast<int32_t>(model.Masses.Count()));
    file.WriteLong(static_cast<int32_t>(model.LinkGroups.Count()));
    file.WriteLong(static_cast<int32_t>(linkedJoints));
    file.WriteZeroLongs(4);
    file.WriteLong(static_cast<int32_t>(model.LoadCases.Count()));
    file.WriteLong(static_cast<int32_t>(CountCases(model, 1)));
    file.WriteLong(static_cast<int32_t>(CountCases(model, 2)));
    file.WriteLong(int32_t{0});
    file.WriteLong(static_cast<int32_t>(TotalJointLoads(model)));
    file.WriteLong(static_cast<int32_t>(TotalMemberLoads(model)));
    file.WriteLong(static_cast<int32_t>(TotalThermalLoads(model)));
    file.WriteZeroLongs(5);
    for (int family = 0; family <= 2; ++family)
        file.WriteLong(static_cast<int32_t>(companions.ResultFamilyPresent(family) ? 1 : 0));
    file.WriteZeroLongs(3);
    file.WriteLong(static_cast<int32_t>(model.Groups.Count()));
    file.WriteLong(static_cast<int32_t>(companions.StepCount()));
    file.WriteLong(static_cast<int32_t>(companions.CurrentStep()));
    file.WriteLong(static_cast<int32_t>(companions.StepViewMode()));
    file.WriteLong(static_cast<int32_t>(companions.StepFlag()));
    file.WriteZeroLongs(2);
    file.WriteLong(request.LinearStatic);
    file.WriteLong(request.Dynamic);
    file.WriteLong(request.TimeHistory);
    file.WriteLong(int32_t{0});
    file.WriteLong(request.ModalIterationLimit);
    file.WriteFloat(request.ModalConvergence);
    file.WriteZeroLongs(2);
    file.WriteLong(static_cast<int32_t>(session_.LoadLibrary != nullptr && session_.LoadLibrary->Loaded ? 1 : 0));
    file.WriteLong(int32_t{0});
    // Starting at 1, the loop writes 50 words, one fewer than the constant. They are words 50 to
    // 99 and complete the 100 of the header.
    for (int i = 1; i < kLastReservedWords; ++i) {
        busy.Pump();
        file.WriteLong(int32_t{0});
    }
    return file.GetFirstError() == 0 ? 1 : 0;
}

// Writes the length as 0 first and fills it in once the body's size is known. With a chunk
// starting at offset 400, the length sits at 404 and the body starts at 452, after the 52 bytes of
// chunk header. A body of 100 bytes ends at 552, so 100 is written at 404 and the position goes
// back to 552.
void TModelFileWriter::WriteChunk(TBinaryDataFile& file, int number, int essential, int& ok) {
    if (!ok) return;
    file.WriteLong(static_cast<int32_t>(number));
    const uint32_t lengthAt = file.GetPosition();
    file.WriteLong(int32_t{0});
    file.WriteLong(static_cast<int32_t>(essential));
    file.WriteText32(ChunkName(number));
    file.WriteZeroLongs(2);
    const uint32_t bodyStart = file.GetPosition();
    // The counter runs over the whole file, so comparing it before and after the body ties an
    // infinite value to this chunk and its name.
    const uint64_t nonFiniteBefore = file.NonFiniteSinglesWritten();
    int error = 0;
    // The own bodies come first, so a handler registered under one of their numbers is not called.
    // With no handler the body stays empty, and the reader accepts length 0 for the known numbers.
    if (number != kModelFileTag && !WriteOwnBody(number, file, error, session_)) {
        const TChunkHandler* handler = FindModelFileChunk(number);
        if (handler && handler->Write) handler->Write(file, error, session_);
    }
    if (error == 0) error = file.GetFirstError();
    // A value the checks above do not cover that still came out infinite: the file
    // would not open again, so it is not kept.
    if (error == 0 && file.NonFiniteSinglesWritten() != nonFiniteBefore) {
        nonFiniteChunk_ = number;
        error = kErrorCorruptData;
    }
    ok = error == 0 ? 1 : 0;
    if (!ok) {
        // The body's own failure is the one the user is told about.
        if (file.GetFirstError() == 0) file.SetError(error);
        return;
    }
    const uint32_t bodyEnd = file.GetPosition();
    file.Seek(1, static_cast<int32_t>(lengthAt));
    file.WriteLong(static_cast<int32_t>(bodyEnd - bodyStart));
    // Without returning to the end of the body, the next chunk would be written over it, right
    // behind the length word.
    file.Seek(1, static_cast<int32_t>(bodyEnd));
    ok = file.GetFirstError() == 0 ? 1 : 0;
}

// ---- reading

int TModelFileReader::CheckHeader(int32_t format, int32_t tag) {
    // The order of the tests decides the message. An earlier format number is reported as an older
    // file whatever the tag holds, whereas a later one counts as a newer file only if the tag
    // matches; anything else is not a model file.
    if (format == kModelFileFormat && tag == kModelFileTag) return 1;
    if (format >= kOldestFormat && format < kModelFileFormat)
        WarnModelText(texts::General::OlderFormat);
    else if (tag == kModelFileTag && format > kModelFileFormat)
        WarnModelText(texts::General::NewerFormat);
    else
        WarnModelText(texts::ModelFileTags::NotOurFile);
    return 0;
}

// In a merge the companions belong to the model that is already open, not to the file being read,
// so its results are kept.
void TModelFileReader::DiscardResults(bool merging) {
    if (!merging) session_.Companions.DiscardResults();
}

// Empties the session's model in both cases, but the companions only when the file is not being
// merged. It runs before the sizing, after it and on later failures, so it must work on a partly
// filled model.
void TModelFileReader::ClearTarget(bool merging) {
    session_.Model.Initialise();
    if (!merging) session_.Companions.Clear();
}

// Up to the format check the target is untouched, so a file refused there costs the open model
// nothing. After it the model is cleared and each later failure returns 0 with its message already
// shown, which is why ReadFile shows no second one.
int TModelFileReader::ReadHeader(TBinaryDataFile& file, int& fileVersion, bool merging) {
    int32_t format = 0, tag = 0, version = 0;
    file.ReadLong(format);
    file.ReadLong(tag);
    file.ReadLong(version);
    if (file.GetFirstError() != 0) {
        file.ReportFileError(file.GetFirstError());
        return 0;
    }
    fileVersion = version;
    if (!CheckHeader(format, tag)) return 0;
    ClearTarget(merging);
    // Words 3..99 by their byte offset / 4; the tolerance at offset 180 is a single.
    std::array<int32_t, kModelFileHeaderWords> word{};
    // The single is read into its own variable, so its slot in `word` stays 0 and must not be
    // used.
    double tolerance = 0.0;
    for (int i = 3; i < kModelFileHeaderWords; ++i) {
        if (i == 180 / 4)
            file.ReadFloat(tolerance);
        else
            file.ReadLong(word[i]);
    }
    if (file.GetFirstError() != 0) {
        file.ReportFileError(file.GetFirstError());
        return 0;
    }
    TAnalysisRequest& request = session_.Request;
    request.LinearStatic = word[160 / 4];
    request.Dynamic = word[164 / 4];
    request.TimeHistory = word[168 / 4];
    request.ModalIterationLimit = word[176 / 4];
    request.ModalConvergence = tolerance;
    if (word[60 / 4] > kMaxFileStaticCases) {
        WarnModelText(texts::FrameTexts::TooLarge);
        return 0;
    }
    // Negative counts are ruled out before the multiplication, because converted to unsigned they
    // would become huge. The step term multiplies steps by joints and by members: 2 steps with 10
    // joints and 5 members need 2 names, 20 joint items and 10 member items. Working in 64 bits
    // keeps such products from wrapping at 32 bits.
    const int32_t joints = word[16 / 4], members = word[20 / 4], supports = word[24 / 4],
                  springs = word[28 / 4], masses = word[32 / 4], steps = word[136 / 4];
    // The counts size the lists before anything else is read: they must fit the file.
    // Every step stores its name and an item per joint and member.
    const bool fits = joints >= 0 && members >= 0 && supports >= 0 && springs >= 0 && masses >= 0 && steps >= 0 &&
                      file.CanRead(uint64_t(joints) * kJointRecordBytes + uint64_t(members) * kMemberRecordBytes +
                                   uint64_t(supports) * kSupportRecordBytes + uint64_t(springs) * kSpringRecordBytes +
                                   uint64_t(masses) * kMassRecordBytes +
                                   uint64_t(steps) * (kStepNameBytes + uint64_t(joints) * kStepJointItemBytes +
                                                      uint64_t(members) * kStepMemberItemBytes));
    if (!fits) {
        WarnModelText(texts::ModelFileDamage::Damaged, file.GetPath());
        return 0;
    }
    TFrameModel& model = session_.Model;
    bool ok = model.AllocateFromHeader(joints, members, supports, springs, masses, 0) != 0;
    if (!ok) model.TakeReadErrors();
    // Steps are created only for a file that is opened by itself; a merge leaves the companions'
    // steps alone.
    if (ok && !merging) ok = session_.Companions.CreateSteps(model, steps);
    // Sizing only proved that the model fits; the chunks fill a cleared target.
    ClearTarget(merging);
    if (!ok) {
        WarnModelText(texts::FrameTexts::ReadOutOfMemory);
        return 0;
    }
    return file.GetFirstError() == 0 ? 1 : 0;
}

// Returns 1 when reading can go on, which includes chunks that were skipped, and 0 when the file
// must be given up. `number` is passed back so that the caller can recognise the end marker. The
// position after a return of 1 is the start of the next chunk, however much of the body was read.
int TModelFileReader::ReadChunk(TBinaryDataFile& file, int32_t& number, bool merging) {
    int32_t length = 0, essential = 0;
    std::string name;
    file.ReadLong(number);
    file.ReadLong(length);
    file.ReadLong(essential);
    file.ReadText32(name);
    file.SkipLongs(2);
    if (file.GetFirstError() != 0) return 0;
    const uint32_t bodyStart = file.GetPosition();
    // A body that would reach past the end of the file means the file is damaged.
    if (length < 0 || !file.CanRead(uint32_t(length))) {
        file.SetError(kErrorCorruptData);
        return 0;
    }
    const uint32_t bodyEnd = bodyStart + static_cast<uint32_t>(length);
    // The counts a body holds must fit the body, not just the rest of the file.
    const TReadEndScope bodyOnly(file, bodyEnd);
    // Clearing the errors lets a failure inside a skipped body be forgotten. Seeking to the
    // computed end then works both ways: for a body from 452 to 552 it goes forward from 532 if 20
    // bytes were left unread, and back if a reader went too far.
    auto skipToEnd = [&]() {
        file.ClearErrors();
        file.Seek(1, static_cast<int32_t>(bodyEnd));
        return file.GetFirstError() == 0 ? 1 : 0;
    };
    // The end marker is recognised before any dispatch, so no handler ever sees its number.
    if (number == kModelFileTag) return 1;
    if (merging && !MergeReadsChunk(number)) return skipToEnd();

    TModelFileSession& s = session_;
    int error = 0;
    // Design data is treated apart because the model has to be switched to hold it before its
    // handler runs. An empty body returns before that, so it does not turn design data on; the
    // position is already at the body's end. The flag DesignDataRead is set only when the handler
    // reports no error, and ReadFile refreshes the lengths itself when it stays false.
    if (number == Chunk::OldDesignData || number == Chunk::DesignData) {
        if (length == 0) return 1;
        if (!s.Model.EnableDesignData(1)) {
            error = kErrorOutOfMemory;
        } else if (const TChunkHandler* h = FindModelFileChunk(number); h && h->Read) {
            h->Read(file, error, s);
            if (error == 0) s.DesignDataRead = true;
        } else {
            ShowUnableToRead(name);
            return skipToEnd();
        }
    } else if (!ReadOwnBody(number, file, error, s)) {
        // An empty body of a known chunk holds nothing: its writer was absent when it was saved.
        if (IsKnownForeignChunk(number) && length == 0) return 1;
        // A number without a reader is reported by the name stored in the file and skipped, even
        // if the chunk is marked essential, so the rest of the model still opens.
        const TChunkHandler* h = FindModelFileChunk(number);
        if (!IsKnownForeignChunk(number) || !h || !h->Read) {
            ShowUnableToRead(name);
            return skipToEnd();
        }
        if (IsResultsChunk(number)) {
            // Member geometry reads joint positions through the end numbers read so far.
            if (!ReferencesValid()) {
                // Bad references end the read here even if the results chunk is not essential,
                // since the fault lies in the model and computing the geometry would index outside
                // the joint list.
                file.SetError(kErrorCorruptData);
                return 0;
            }
            s.Model.ComputeMemberGeometry(false);
        }
        // Reset before each handler call, so that a results chunk is judged by what its own reader
        // reports and not by an earlier chunk.
        s.LaterVersion = false;
        h->Read(file, error, s);
        if (IsResultsChunk(number) && s.LaterVersion) {
            // Results of a later version cost only the results: they are dropped with a message
            // and the model itself goes on loading.
            DiscardResults(merging);
            WarnModelText(texts::General::LaterResults);
            return skipToEnd();
        }
    }
    // A reader's own code takes precedence; the file's error is looked at only if the reader
    // reported none.
    if (error == 0) error = file.GetFirstError();
    // A body that ran past its own length has read its neighbour's bytes.
    if (error == 0 && file.GetPosition() > bodyEnd) error = kErrorCorruptData;
    if (error != 0) {
        // The flag comes from the file. A failing body that is not essential is skipped without a
        // message, while an essential one makes ReadFile clear the target and report the failure.
        if (essential == 0) return skipToEnd();
        if (file.GetFirstError() == 0) file.SetError(error);
        return 0;
    }
    return skipToEnd();
}

// Checks that each stored joint or member number lies within its list, because later code uses
// these numbers as indexes. With 4 joints, an end joint of 0 or 5 fails. It depends only on what
// has been read so far, so it can run in the middle of a file, before results, and again at the
// end.
bool TModelFileReader::ReferencesValid() const {
    const TFrameModel& model = session_.Model;
    const int J = model.Joints.Count(), M = model.Members.Count();
    for (const TMember& m : model.Members)
        if (!InRange(m.EndJoints[0], J) || !InRange(m.EndJoints[1], J)) return false;
    for (const TSpringMember& m : model.SpringMembers)
        if (!InRange(m.EndJoints[0], J) || !InRange(m.EndJoints[1], J)) return false;
    for (const TJointSupport& r : model.Supports)
        if (!InRange(r.Joint, J)) return false;
    // The direction is tested without its sign, so -3 passes as 3, while 0 and 7 fail.
    for (const TJointSpring& r : model.Springs)
        if (!InRange(r.Joint, J) || !InRange(r.AbsDirection(), 6)) return false;
    for (const TJointMass& r : model.Masses)
        if (!InRange(r.Joint, J)) return false;
    for (const TLinkGroup& g : model.LinkGroups) {
        for (int32_t j : g.JointNumbers)
            if (!InRange(j, J)) return false;
        // A master joint of 0 is allowed and means that the group has none; the other joint
        // numbers have no such exception.
        if (g.MasterJoint != 0 && !InRange(g.MasterJoint, J)) return false;
    }
    for (const TGroup& g : model.Groups)
        for (int32_t m : g.MemberNumbers)
            if (!InRange(m, M)) return false;
    for (const TDesignMember& g : model.DesignMembers)
        for (int32_t m : g.MemberNumbers)
            if (!InRange(m, M)) return false;
    // The call needs somewhere to put the place of the bad load; only whether there is one matters
    // here.
    int c = 0, family = 0, load = 0;
    return !model.LoadCases.FindInvalidLoad(J, M, c, family, load);
}

// The path serves only the message, which names the file next to the offending value.
bool TModelFileReader::ValuesStorable(const std::string& path) const {
    // The same rule the writer and every way into the model keep.
    if (const auto fault = FirstUnstorableValue(session_.Model)) {
        WarnModelText(texts::ModelFileDamage::ValueNotRead, path, StoredValueFaultText(*fault));
        return false;
    }
    return true;
}

// Runs in fixed stages: open, header, chunks up to the end marker, checks of the whole model,
// close, then derived data. The checks share `ok`, so the first failure shows its message and the
// later ones are passed over. Work after the close is reached only with a model that passed them
// all, and can therefore follow its joint and member numbers.
int TModelFileReader::ReadFile(TBinaryDataFile& file, int& fileVersion, bool merging) {
    TModelFileSession& s = session_;
    file.ClearErrors();
    // These flags report what the chunks of this file did. One left true from an earlier read
    // would, for example, discard valid results or rebuild group members that the file gave
    // itself.
    s.SectionsChanged = false;
    s.DesignDataRead = false;
    s.GroupMembersFromNumbers = false;
    s.Merging = merging;
    TFileOpenRequest request = TFileOpenRequest::ForReading();
    request.showErrors = 1;
    if (!file.Open(request)) return 0;
    int ok = ReadHeader(file, fileVersion, merging);
    // Keeps the two kinds of failure apart: a refused header has already been explained to the
    // user, a chunk failure has not.
    const bool headerRead = ok != 0;
    s.FileVersion = fileVersion;
    bool ended = false;
    while (ok && !ended) {
        // The loop has two ways out, a failing chunk or the end marker. A file whose chunks run
        // out before the marker is therefore a failure, even if each chunk in it was readable.
        int32_t number = 0;
        ok = ReadChunk(file, number, merging);
        ended = ok && number == kModelFileTag;
    }
    if (!ok && headerRead) {
        // The header was accepted: say why the chunks could not be read.
        const int error = file.GetFirstError();
        if (error == kErrorOutOfMemory)
            WarnModelText(texts::FrameTexts::ReadOutOfMemory);
        else
            WarnModelText(texts::ModelFileDamage::Damaged, file.GetPath());
        // The chunks read before the failure are already in the model, so it is emptied to avoid
        // leaving half a file behind.
        ClearTarget(merging);
    }
    // Read after every chunk, so the members chunk may stand anywhere.
    if (ok && s.GroupMembersFromNumbers) TakeGroupMembersFromMemberNumbers(s.Model);
    // Repeats the check made before results, as chunks read after them may have brought new
    // references, and a file without results has not been checked at all.
    if (ok && !ReferencesValid()) {
        WarnModelText(texts::ModelFileDamage::Damaged, file.GetPath());
        ClearTarget(merging);
        ok = 0;
    }
    if (ok && !ValuesStorable(file.GetPath())) {
        ClearTarget(merging);
        ok = 0;
    }
    // Reached on success and failure alike once the file was opened, so it is closed before any
    // return below.
    file.Close(0);
    if (!ok) return 0;
    // Members naming a section the library does not hold lose it.
    for (TMember& m : s.Model.Members)
        if (!s.Library.IsValidSection(m.Section.group, m.Section.section)) m.Section = SectionRef{};
    // Runs after invalid section references were cleared, so the lengths are refreshed against the
    // sections the members really keep.
    if (!s.DesignDataRead) s.Model.DesignData.RefreshLengths(s.Library, true, 0);
    // A factored case's loads are not stored: without them a check, a diagram or a listing
    // of results read with the model would leave the combined member loads out.
    s.Model.LoadCases.RebuildFactoredCases(true);
    // Results were computed with the sections as they were, so once reading changed those sections
    // the results no longer belong to the model.
    if (s.SectionsChanged) DiscardResults(merging);
    // Cases name their series by identity; a series the library lacks leaves number 0.
    if (s.LoadLibrary != nullptr) s.Model.TimeHistoryCases.LinkSeries(*s.LoadLibrary, false);
    return 1;
}

// The file version is known only after reading, so the conversion of old two-dimensional loads
// comes last, on a complete model. The update is called for that version alone, and results are
// dropped only if it reports a change, because they would no longer match the loads.
int TModelFileReader::Read(TBinaryDataFile& file, bool merging) {
    int fileVersion = 0;
    if (!ReadFile(file, fileVersion, merging)) return 0;
    if (fileVersion == kFileVersionOld2D && Update2DLoadKinds(session_.Model)) DiscardResults(merging);
    return 1;
}

}  // namespace bw
