#pragma once
// Design members: chains of connected members designed as one. The list keeps
// a chain whole: a deletion or renumbering that would break a chain removes
// the design member instead.
#include <cstdint>

#include "model/records/NamedSet.h"

namespace bw {

class TDesignMember : public TNamedSet {
public:
    bool Read(TBinaryDataFile& file, int /*version*/) override { return ReadMemberSet(*this, file); }
    bool Write(TBinaryDataFile& file) const override { return WriteMemberSet(*this, file); }

    int32_t DesignKind = 1;
};

class TDesignMemberList : public TNamedSetList<TDesignMember> {
public:
    using TNamedSetList::TNamedSetList;

    // Removes every design member that holds m inside its chain, or holds m at
    // all when its chain has two members or fewer; then removes m from the rest
    // with renumbering.
    void DeleteMember(int32_t m) override;
    // With `drop`, first removes every design member that would lose to the map
    // an inner member, or any member when its chain has two or fewer; then maps
    // every member number and, with `drop`, removes the ends sent to 0.
    bool RenumberMembers(const TIntList& map, bool drop) override;
};

}  // namespace bw
