/*
 * Writes the model's groups to a chunk body and reads them back, with the leading version word
 * deciding which of two record layouts follows. Writing uses the short fixed layout, which leaves
 * a group without members after reading until TakeGroupMembersFromMemberNumbers rebuilds them from
 * the members. Failures are carried both in the caller's error code and in the file's first error,
 * and a failing read goes through one helper that empties the list and brings the two into line.
 */
#include "model/file/GroupsChunk.h"

#include <string>

#include "core/containers/Allocation.h"
#include "core/files/BinaryDataFile.h"
#include "core/strings/StringLists.h"
#include "model/records/FrameModel.h"
#include "platform/BusyInput.h"
#include "resources/StringIds.h"
#include "sections/SectionMessages.h"

namespace bw {

namespace {

constexpr int kNewListReservedWords = 10;
// Form 1: name, three channels, a reserved word, the member count, two reserved
// bytes and a reserved word.
constexpr int kOldRecordBytes = 32 + 3 * 2 + 2 + 2 + 2 + 2;
// Form 2 at its smallest: the named-set header, five reserved words and one member.
constexpr int kNewRecordLeastBytes = 62 + 5 * 4 + 4 + 4;

// The field order and widths must match ReadOldRecord exactly, since nothing in the record marks
// its fields. Spare goes out high byte first: 0x1234 is written as 0x12, then 0x34.
void WriteOldRecord(const TGroup& group, TBinaryDataFile& file) {
    file.WriteText32(group.Name);
    file.WriteShort(group.Colour.red);
    file.WriteShort(group.Colour.green);
    file.WriteShort(group.Colour.blue);
    file.WriteShort(int16_t{0});
    file.WriteShort(static_cast<int16_t>(group.MemberNumbers.Count()));
    file.WriteByte(group.Spare >> 8);
    file.WriteByte(group.Spare & 0xFF);
    file.WriteShort(int16_t{0});
}

void ReadOldRecord(TGroup& group, TBinaryDataFile& file) {
    group.ClearMembers();
    file.ReadText32(group.Name);
    file.ReadShort(group.Colour.red);
    file.ReadShort(group.Colour.green);
    file.ReadShort(group.Colour.blue);
    group.Colour.flags = 0;
    int16_t ignored = 0;
    file.ReadShort(ignored);
    file.ReadShort(ignored);  // the member count: the members' own numbers give the membership
    uint8_t high = 0, low = 0;
    file.ReadByte(high);
    file.ReadByte(low);
    group.Spare = static_cast<uint16_t>(high << 8 | low);
    file.ReadShort(ignored);
}

// Keeps an error the file already holds, so `code` counts only when the failure was found by a
// check here and not by a read. Returning false lets callers write `return Fail(...)`, which
// becomes 0.
bool Fail(TFrameModel& model, TBinaryDataFile& file, int& error, int code) {
    model.Groups.SetSize(0);
    if (file.GetFirstError() == 0) file.SetError(code);
    error = file.GetFirstError();
    return false;
}

}  // namespace

int WriteGroups(const TFrameModel& model, TBinaryDataFile& file, int& error) {
    if (error != 0) return 0;
    file.WriteLong(kGroupsListVersionOld);
    file.WriteShort(static_cast<int16_t>(model.Groups.Count()));
    for (const TGroup& group : model.Groups) WriteOldRecord(group, file);
    error = file.GetFirstError();
    return error == 0 ? 1 : 0;
}

int ReadGroups(TFrameModel& model, TBinaryDataFile& file, int& error, int32_t& listVersion) {
    TGroupList& list = model.Groups;
    list.SetSize(0);
    listVersion = 0;
    if (error != 0) return 0;
    if (file.GetFirstError() != 0) return Fail(model, file, error, file.GetFirstError());
    file.ReadLong(listVersion);
    int32_t count = 0;
    if (listVersion == kGroupsListVersionOld) {
        int16_t shortCount = 0;
        file.ReadShort(shortCount);
        count = shortCount;
    } else if (listVersion == kGroupsListVersionNew) {
        file.ReadLong(count);
        file.SkipLongs(kNewListReservedWords);
    } else {
        return Fail(model, file, error, kErrorCorruptData);
    }
    const int least = listVersion == kGroupsListVersionOld ? kOldRecordBytes : kNewRecordLeastBytes;
    // The product is formed in 64 bits so a large count cannot wrap round and pass. Three records
    // of form 1 need 3 * 46 = 138 bytes. Form 2 records vary in length, so their smallest size, 90
    // bytes, only bounds the count.
    if (file.GetFirstError() != 0 || count < 0 || !file.CanRead(uint64_t(count) * uint64_t(least)))
        return Fail(model, file, error, kErrorCorruptData);
    const std::string prefix = GetStrMenuText(texts::DocumentTexts::Group);
    plat::BusyPump& busy = plat::CurrentBusyPump();
    for (int k = 1; k <= count; ++k) {
        busy.Pump();
        if (!list.Add(TGroup())) return Fail(model, file, error, kErrorOutOfMemory);
        TGroup& group = list.Last();
        group.Name = prefix + std::to_string(k);
        group.Colour = {};
        if (listVersion == kGroupsListVersionOld)
            ReadOldRecord(group, file);
        else if (!group.Read(file, listVersion) && file.GetFirstError() == 0)
            file.SetError(kErrorCorruptData);
        if (file.GetFirstError() != 0) return Fail(model, file, error, file.GetFirstError());
    }
    error = 0;
    return 1;
}

// Clearing first makes a second call give the same lists instead of doubled ones. If members 2 and
// 5 carry group number 1, group 1 ends up with 2, 5.
void TakeGroupMembersFromMemberNumbers(TFrameModel& model) {
    for (TGroup& group : model.Groups) group.ClearMembers();
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const int32_t g = model.Members.At(m).GroupNumber;
        if (g >= 1 && g <= model.Groups.Count()) model.Groups.At(g).MemberNumbers.Add(m);
    }
}

}  // namespace bw
