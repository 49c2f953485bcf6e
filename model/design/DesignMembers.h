#pragma once
// Design members: chains of connected members designed as one. The list keeps
// a chain whole: a deletion or renumbering that would break a chain removes
// the design member instead.
#include <cstdint>
#include <string>

#include "model/records/NamedSet.h"
#include "resources/TextId.h"

namespace bw {

// The members of a design member point the same way, or opposite ways, within this.
constexpr double kDesignMemberCollinearDegrees = 5.0;

class TDesignMember : public TNamedSet {
public:
    bool Read(TBinaryDataFile& file, int /*version*/) override { return ReadMemberSet(*this, file); }
    bool Write(TBinaryDataFile& file) const override { return WriteMemberSet(*this, file); }

    // Forward flag: 1 when the stored order runs from the design member's end 1
    // to its end 2, 0 when it runs the other way (not stored in the file).
    int32_t DesignKind = 1;
};

// The rules a chain is checked against, and the first one it broke.
struct TChainCheck {
    static constexpr uint16_t kContinuity = 0x80;
    static constexpr uint16_t kSameSection = 0x40;
    static constexpr uint16_t kSameOrientation = 0x20;
    static constexpr uint16_t kCollinear = 0x10;
    static constexpr uint16_t kAllRules = 0xFFFF;

    uint16_t Rules = kAllRules;
    bool Failed = false;
    std::string Message;

    bool Runs(uint16_t rule) const { return !Failed && (Rules & rule) != 0; }
    // Records the message as the failure.
    void Fail(TTextId refusal);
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

    // Appends the design member "D<n>" of the given members (in member order)
    // when they form a valid chain; with `show` a refusal is reported.
    bool AddDesignMember(const TIntList& members, bool show);
    // Whether the members can form a design member; when they can, `ordered`
    // holds them in chain order.
    bool ValidateChain(const TIntList& members, TIntList& ordered, bool show) const;
    // The continuity and uniformity rules on a chain and its member count + 1
    // joints; `forward` says whether each member's end 2 meets the next one's end 1.
    void CheckChain(const TIntList& ordered, const TIntList& joints, bool forward, TChainCheck& check) const;
    // The rules again on stored design member d.
    bool RecheckDesignMember(int d, TChainCheck& check) const;
    // Removes every design member holding any of the members; their members are
    // appended to `removed`. False (and with `show` the message) when none does.
    bool RemoveDesignMembersOf(const TIntList& members, TIntList& removed, bool show);
    bool HasGroupedMember(const TIntList& members) const;
    // The joints of design member d from its end 1: member count + 1 of them;
    // empty when the stored chain is not connected.
    TIntList ChainJoints(int d) const;
};

}  // namespace bw
