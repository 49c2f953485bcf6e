#include "model/records/NamedSet.h"

#include <ctime>

#include "core/files/BinaryDataFile.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "sections/SectionMessages.h"

namespace bw {

int32_t IdFromClock() { return static_cast<int32_t>(std::time(nullptr)); }

TNamedSet::TNamedSet() noexcept : Id(IdFromClock()) {}

bool TNamedSet::RemoveJoint(int32_t j, bool renumber) { return JointNumbers.RemoveNumber(j, renumber); }

bool TNamedSet::RenumberJoints(const TIntList& map, bool drop) { return JointNumbers.Renumber(map, drop); }

int SetShortName(TNamedSet& set, const std::string& text, bool report) {
    if (CharCount(text) <= kSetNameLength) {
        set.Name = text;
        return 1;
    }
    if (report)
        ShowErrorText(0, FormatStrMenuText(texts::Labels::LabelTooLong,
                                           std::to_string(kSetNameLength)));
    return 0;
}

bool TNamedSet::ReadHeader(TBinaryDataFile& file) {
    int32_t version = 0;
    file.ReadLong(version);
    file.ReadLong(Id);
    file.ReadText32(Name);
    file.ReadColour(Colour);
    file.SkipLongs(4);
    return file.GetFirstError() == 0;
}

bool TNamedSet::WriteHeader(TBinaryDataFile& file) const {
    file.WriteLong(int32_t{1});
    file.WriteLong(Id);
    file.WriteText32(Name);
    file.WriteColour(Colour);
    file.WriteZeroLongs(4);
    return file.GetFirstError() == 0;
}

namespace {
constexpr int kMemberSetReservedWords = 5;
}  // namespace

bool WriteMemberSet(const TNamedSet& set, TBinaryDataFile& file) {
    set.WriteHeader(file);
    file.WriteZeroLongs(kMemberSetReservedWords);
    set.MemberNumbers.Write(file);
    return file.GetFirstError() == 0;
}

bool ReadMemberSet(TNamedSet& set, TBinaryDataFile& file) {
    set.ClearMembers();
    const bool header = set.ReadHeader(file);
    file.SkipLongs(kMemberSetReservedWords);
    return set.MemberNumbers.Read(file) && header && file.GetFirstError() == 0;
}

bool TLinkGroup::RemoveJoint(int32_t j, bool renumber) {
    const bool found = JointNumbers.RemoveNumber(j, false);
    if (found && MasterJoint == j) MasterJoint = JointNumbers.Count() >= 2 ? JointNumbers.At(1) : 0;
    if (renumber) {
        for (int32_t& e : JointNumbers)
            if (e > j) --e;
        if (MasterJoint > j) --MasterJoint;
    }
    return found;
}

bool TLinkGroup::RenumberJoints(const TIntList& map, bool drop) {
    const bool any = JointNumbers.Renumber(map, drop);
    if (MasterJoint >= 1 && MasterJoint <= map.Count()) {
        MasterJoint = map.At(MasterJoint);
        // A master that no longer exists hands over to the first joint, as on removal.
        if (MasterJoint == 0 && JointNumbers.Count() >= 2) MasterJoint = JointNumbers.At(1);
    }
    return any;
}

void TLinkGroup::Clear() {
    ClearJoints();
    Dof = {};
    MasterJoint = 0;
}

namespace {
// Link-group records of older bodies store each flag as a 32-bit integer.
constexpr int kByteFlagsVersion = 2;
}  // namespace

bool TLinkGroup::Read(TBinaryDataFile& file, int version) {
    Clear();
    file.ReadText32(Name);
    for (int32_t& flag : Dof) {
        if (version >= kByteFlagsVersion) {
            uint8_t b = 0;
            file.ReadBool(b);
            flag = b;
        } else {
            int32_t v = 0;
            file.ReadLong(v);
            flag = v != 0 ? 1 : 0;
        }
    }
    int32_t count = 0;
    file.ReadLong(count);
    file.ReadLong(MasterJoint);
    file.SkipLongs(1);
    if (count < 0) file.SetError(kErrorCorruptData);
    if (count > 0 && file.GetFirstError() == 0) JointNumbers.ReadElements(file, count);
    if (file.GetFirstError() == 0 && MasterJoint == 0 && JointNumbers.Count() > 0) MasterJoint = JointNumbers.At(1);
    // The analysis numbers a group's directions by its master: it must be one of the joints.
    int position = 0;
    if (file.GetFirstError() == 0 && MasterJoint != 0 && !JointNumbers.Find(1, MasterJoint, position))
        file.SetError(kErrorCorruptData);
    if (file.GetFirstError() != 0) {
        Clear();
        return false;
    }
    return true;
}

bool TLinkGroup::Write(TBinaryDataFile& file) const {
    file.WriteText32(Name);
    for (const int32_t flag : Dof) file.WriteByte(flag != 0 ? 1 : 0);
    file.WriteLong(static_cast<int32_t>(JointNumbers.Count()));
    file.WriteLong(MasterJoint);
    file.WriteLong(int32_t{0});
    for (const int32_t j : JointNumbers)
        if (file.WriteLong(j) != 0) break;
    return file.GetFirstError() == 0;
}

bool TGroupList::AddGroup(int& position) {
    TGroup group;
    group.Name = GetStrMenuText(texts::DocumentTexts::Group) + std::to_string(Count() + 1);
    if (!Add(group)) return false;
    position = Count();
    return true;
}

}  // namespace bw
