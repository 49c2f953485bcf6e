#pragma once
// Named, coloured sets of joints and members: the shared base of link groups,
// user groups and design members. Through the list base the model keeps every
// set consistent when joints or members are deleted or renumbered, without
// knowing which kind of set it is talking to.
#include <array>
#include <cstdint>
#include <string>

#include "core/files/Colour.h"
#include "core/geometry/Vector3D.h"
#include "model/records/RecordList.h"

namespace bw {

class TBinaryDataFile;
class TFrameModel;

// Longest set name, in characters.
constexpr int kSetNameLength = 31;

// Seconds since 1970 from the system clock: the identity of a new set.
int32_t IdFromClock();

class TNamedSet {
public:
    TNamedSet() noexcept;
    TNamedSet(const TNamedSet&) = default;
    TNamedSet(TNamedSet&&) noexcept = default;
    TNamedSet& operator=(const TNamedSet&) = default;
    TNamedSet& operator=(TNamedSet&&) noexcept = default;
    virtual ~TNamedSet() = default;

    virtual int Check(int, int) { return 1; }
    // Removes the first j; with `renumber` every joint number above j then
    // decreases by 1. True when j was found.
    virtual bool RemoveJoint(int32_t j, bool renumber);
    virtual bool DeleteJoint(int32_t j) { return RemoveJoint(j, true); }
    // Entry k of the map is the new number of old number k (0 = gone).
    virtual bool RenumberJoints(const TIntList& map, bool drop);
    virtual void ClearJoints() { JointNumbers.SetSize(0); }
    virtual void ClearMembers() { MemberNumbers.SetSize(0); }
    // Each kind reads and writes its own stored form; true when the file
    // reports no error afterwards.
    virtual bool Read(TBinaryDataFile& file, int version) = 0;
    virtual bool Write(TBinaryDataFile& file) const = 0;

    // The 62-byte stored header: version, Id, name, colour, four reserved words.
    // Reading runs the whole header and then tests the file's error.
    bool ReadHeader(TBinaryDataFile& file);
    bool WriteHeader(TBinaryDataFile& file) const;

    int32_t Id;
    std::string Name;
    TColour Colour;
    uint16_t Spare = 0;
    TIntList JointNumbers;
    TIntList MemberNumbers;
};

// 1 and the name set when `text` has at most 31 characters; otherwise 0, the
// name kept, and with `report` the warning box.
int SetShortName(TNamedSet& set, const std::string& text, bool report);

// The stored form of a set of members (groups and design members): the
// header, five reserved words and the member numbers. Reading empties the
// member numbers first and fails for a stored count of 0 or less.
bool WriteMemberSet(const TNamedSet& set, TBinaryDataFile& file);
bool ReadMemberSet(TNamedSet& set, TBinaryDataFile& file);

// A pair of integers, the element of a link group's seven pair lists.
struct TIntPair {
    int32_t first = 0;
    int32_t second = 0;
};

// Joints whose chosen degrees of freedom are tied to the master joint.
class TLinkGroup : public TNamedSet {
public:
    // The master stays valid: removing it makes the first joint the master (none
    // when fewer than two joints remain); renumbering moves it with the joints.
    bool RemoveJoint(int32_t j, bool renumber) override;
    bool RenumberJoints(const TIntList& map, bool drop) override;
    // One record of the linked-joints chunk: name, the six flags (bytes from
    // body version 2, integers below it), joint count, master, a reserved word
    // and the joints. Only the name, flags, master and joints are stored.
    bool Read(TBinaryDataFile& file, int version) override;
    bool Write(TBinaryDataFile& file) const override;
    // Empties the joints, the flags and the master.
    void Clear();

    bool Ties(int k) const { return Dof[k - 1] != 0; }

    std::array<int32_t, 6> Dof{};
    int32_t MasterJoint = 0;
    std::array<TRecordList<TIntPair>, 7> PairLists{};
    TPoint3D Vector;

};

// A user-defined group of members.
class TGroup : public TNamedSet {
public:
    bool Read(TBinaryDataFile& file, int /*version*/) override { return ReadMemberSet(*this, file); }
    bool Write(TBinaryDataFile& file) const override { return WriteMemberSet(*this, file); }
};

enum class TSetNameCheck { Fine, Empty, Used };

template <class T>
class TNamedSetList : public TRecordList<T> {
public:
    explicit TNamedSetList(TFrameModel& model) : Model(model) {}

    using NameCheck = TSetNameCheck;
    // A name must not be empty nor equal, letter case and all, another set's name
    // (set `except` is not compared).
    NameCheck CheckName(const std::string& name, int except = 0) const {
        if (name.empty()) return NameCheck::Empty;
        for (int s = 1; s <= this->Count(); ++s)
            if (s != except && this->At(s).Name == name) return NameCheck::Used;
        return NameCheck::Fine;
    }

    virtual void DeleteJoint(int32_t j) { ForwardDeleteJoint(j); }
    virtual void RemoveJoint(int32_t j, bool renumber) {
        for (T& set : *this) set.RemoveJoint(j, renumber);
    }
    virtual void RenumberJoints(const TIntList& map, bool drop) {
        for (T& set : *this) set.RenumberJoints(map, drop);
    }
    virtual void DeleteMember(int32_t m) { ForwardDeleteMember(m); }
    virtual void RemoveMember(int32_t m, bool renumber) {
        for (T& set : *this) set.MemberNumbers.RemoveNumber(m, renumber);
    }
    // True when any number lay within the map.
    virtual bool RenumberMembers(const TIntList& map, bool drop) {
        bool any = false;
        for (T& set : *this) any = set.MemberNumbers.Renumber(map, drop) || any;
        return any;
    }
    void ForwardDeleteJoint(int32_t j) { RemoveJoint(j, true); }
    void ForwardDeleteMember(int32_t m) { RemoveMember(m, true); }

    TFrameModel& Model;
};

class TLinkGroupList : public TNamedSetList<TLinkGroup> {
public:
    using TNamedSetList::TNamedSetList;
};

class TGroupList : public TNamedSetList<TGroup> {
public:
    using TNamedSetList::TNamedSetList;

    // Appends a group named "Group" and its position (whatever other groups are called),
    // in black; false, with the out-of-memory code recorded, when the list cannot grow.
    bool AddGroup(int& position);
};

}  // namespace bw
