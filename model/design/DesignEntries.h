#pragma once
// The model's design entries as the design checks, tables and sheets read them: a view
// over a model that keeps nothing of its own. An entry is named by a reference r: r > 0
// its position in the design entry list, r <= 0 minus a member number. An entry is a
// design member's chain or a single member; its design record is keyed by the member
// that represents it.
#include <array>
#include <string>

#include "core/geometry/MemberTransform.h"
#include "core/geometry/Vector3D.h"
#include "model/records/FrameModel.h"

namespace bw {

class TSectionLibrary;

// One entry position as a check reads it, found once: a check reads these again and
// again for every load case and kind, and the model is not to be searched each time.
struct TDesignEntry {
    int Position = 0;
    // What the entry list stores: the design member's number, or minus the member; 0 for
    // a position outside the list.
    int Id = 0;
    int RepresentativeMember = 0;
    // The members in chain order as stored.
    TIntList Members;
    std::array<int, 2> EndJoints{};
    std::array<TPoint3D, 2> EndPoints{};
    // The members' stored lengths added up, and the length between the end points with
    // the rigid offsets (summed over the chain), as EntryLength gives it.
    double StoredLength = 0.0;
    double Length = 0.0;
    SectionRef Section;
    // "2 (D1)": the position, and a design member's name.
    std::string Label;

    // End 1, or any other e end 2, as TDesignEntries::EndJoint and EndPoint count them.
    int EndJoint(int e) const { return EndJoints[e == 1 ? 0 : 1]; }
    TPoint3D EndPoint(int e) const { return EndPoints[e == 1 ? 0 : 1]; }
};

class TDesignEntries {
public:
    explicit TDesignEntries(const TFrameModel& model) : model_(model) {}

    // The member that represents entry r; 0 for a design member without members.
    int RepresentativeMember(int r) const;
    // Sum of the stored lengths of entry position k's members.
    double StoredLength(int k) const;
    SectionRef Section(int k) const;
    // A copy of entry k's record, or a record set up for the entry without storing it.
    TDesignRecord CopyRecord(const TSectionLibrary& sections, int k) const;
    // The same for the entry that member m belongs to.
    TDesignRecord CopyRecordOfMember(const TSectionLibrary& sections, int m) const;

    // The joint and the point (with its offset) at end e of entry r: a design member
    // turned round starts at the end of its chain.
    int EndJoint(int r, int e) const;
    TPoint3D EndPoint(int r, int e) const;
    // The members of the entry in chain order.
    TIntList Members(int r) const;
    // v from the axes of entry r's representative member into global axes; with
    // `displaced` in the displaced configuration of the result slot the source is bound to.
    void MemberToGlobal(int r, TPoint3D& v, const TMemberGeometrySource& source, bool displaced) const;

    // Entry position k with everything a check reads of it; only the position for a k
    // outside the list.
    TDesignEntry Resolve(int k) const;

private:
    // The member at end e of entry r and which of its ends that is; member 0 when the
    // entry has none.
    void EndOf(int r, int e, int& member, int& end) const;

    const TFrameModel& model_;
};

}  // namespace bw
