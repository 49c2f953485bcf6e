#include "model/file/DesignMembersChunk.h"

#include <vector>

#include "core/containers/Allocation.h"
#include "core/files/BinaryDataFile.h"
#include "model/records/FrameModel.h"
#include "platform/BusyInput.h"
#include "sections/SectionMessages.h"

namespace bw {

namespace {

constexpr int kListReservedWords = 10;
// A design member at its smallest: the named-set header, five reserved words, the
// member count and two members.
constexpr int kLeastRecordBytes = 62 + 5 * 4 + 4 + 2 * 4;

// Every member exists and no member is in two design members.
bool MembersValid(const TFrameModel& model) {
    const int n = model.Members.Count();
    std::vector<bool> held(static_cast<size_t>(n) + 1, false);
    for (const TDesignMember& d : model.DesignMembers) {
        for (int32_t m : d.MemberNumbers) {
            if (m < 1 || m > n || held[static_cast<size_t>(m)]) return false;
            held[static_cast<size_t>(m)] = true;
        }
    }
    return true;
}

int Fail(TFrameModel& model, TBinaryDataFile& file, int& error, int code) {
    model.DesignMembers.SetSize(0);
    model.TakeReadErrors();
    if (file.GetFirstError() == 0) file.SetError(code);
    model.RebuildDesignMemberLinks();
    error = kErrorOutOfMemory;
    return 0;
}

}  // namespace

int WriteDesignMembers(const TFrameModel& model, TBinaryDataFile& file, int& error) {
    if (error != 0) return 0;
    file.WriteLong(kDesignMembersListVersion);
    file.WriteLong(model.DesignMembers.Count());
    file.WriteZeroLongs(kListReservedWords);
    for (const TDesignMember& d : model.DesignMembers) d.Write(file);
    error = file.GetFirstError();
    return error == 0 ? 1 : 0;
}

int ReadDesignMembers(TFrameModel& model, TBinaryDataFile& file, int& error) {
    TDesignMemberList& list = model.DesignMembers;
    list.SetSize(0);
    if (error != 0) return 0;
    int32_t version = 0, count = 0;
    file.ReadLong(version);
    file.ReadLong(count);
    file.SkipLongs(kListReservedWords);
    if (file.GetFirstError() != 0 || count < 0 || !file.CanRead(uint64_t(count) * kLeastRecordBytes))
        return Fail(model, file, error, kErrorCorruptData);
    if (!list.SetSize(count)) return Fail(model, file, error, kErrorOutOfMemory);
    plat::BusyPump& busy = plat::CurrentBusyPump();
    for (TDesignMember& d : list) {
        busy.Pump();
        if (!d.Read(file, version) || file.GetFirstError() != 0) return Fail(model, file, error, kErrorCorruptData);
    }
    if (!MembersValid(model)) return Fail(model, file, error, kErrorCorruptData);
    model.RebuildDesignMemberLinks();
    error = 0;
    return 1;
}

}  // namespace bw
