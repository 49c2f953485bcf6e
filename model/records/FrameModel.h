#pragma once
// The in-memory structural model: its records, their lists, and the operations that add,
// delete, renumber and connect them and keep the records that refer to each other
// consistent. Every operation works on the model it is called on. What is asked of the
// records lives beside them: design entries (model/design/DesignEntries.h), selection sets
// (ModelSelection.h), sections, member ends, extents, planarity, end fixity and case
// counts (model/queries/).
//
// Results are 1/0 unless stated. A list that cannot grow leaves the model as it was,
// records error code 8 in that list and the operation answers 0.
//
// Records are reached by number through their lists (Joints.At(j), 1-based,
// j = 1..Joints.Count()) or visited in order with a range-for over the list.
// Deleting a joint or member renumbers every reference to the records above it.
#include <array>
#include <cstdint>
#include <vector>

#include "core/geometry/Vector3D.h"
#include "model/design/DesignData.h"
#include "model/design/DesignMembers.h"
#include "model/loads/LoadCases.h"
#include "model/loads/TimeHistoryCases.h"
#include "model/records/ModelLists.h"
#include "model/records/ModelObserver.h"
#include "model/records/NamedSet.h"

namespace bw {

class TBitSet;
class TSectionLibrary;

// Joints closer than this in every coordinate are the same joint (metres).
constexpr double kJointTolerance = 0.005;

// A subdivision: n parts, each its own share of the length (adding up to 1).
struct TDivision {
    std::vector<double> Fractions;
    int Count() const { return static_cast<int>(Fractions.size()); }
};

class TFrameModel {
public:
    TFrameModel();
    ~TFrameModel() = default;
    TFrameModel(const TFrameModel&) = delete;
    TFrameModel& operator=(const TFrameModel&) = delete;

    // ---- life cycle, sizing, errors
    // A valid empty model: MaskMode 1, design data on, every list empty, joints
    // and members growing by 100, spring members by 50.
    void Initialise();
    void ClearAll();
    int ReserveJoints(int n, int step = -1);
    int ReserveMembers(int n, int step = -1);
    int ReserveSpringMembers(int n, int step = -1);
    int ReserveAdditional(int joints, int members, int supports, int springs, int masses, int springMembers);
    int AllocateFromHeader(int joints, int members, int supports, int springs, int masses, int springMembers);
    int AnyListError() const;
    int TakeReadErrors();
    int EnableDesignData(int flag = 0);
    // Construction-stage activity back to active for every record and load.
    void ResetDerivedData();

    // ---- design members
    // Group Members: the members (in member order) become one design member when they
    // form a valid chain, and their design records go; 0, with the refusal shown, when not.
    int GroupMembers(const TIntList& members);
    // Ungroup Members: removes every design member that holds any of the members, with
    // the design records of all its members; 0, with the message shown, when none does.
    int UngroupMembers(const TIntList& members);

    // ---- joints and members
    int AddJoint(const TPoint3D& p, const TJoint* templ = nullptr, int step = -1);
    // Stores the position; the entries and spring members at the joint turn round when
    // the direction rule asks for it.
    void SetJointPosition(int j, const TPoint3D& p);
    int FindJoint(const TPoint3D& p, int& j, int skip = 0, bool skipSelected = false,
                  double tolerance = kJointTolerance) const;
    int AddMemberBetween(const TPoint3D& p1, const TPoint3D& p2, double tolerance = kJointTolerance);
    int AddMember(int a, int b, bool directionRule = false, const TMember* templ = nullptr, int step = -1);
    int AddMemberRecord(int a, int b, const TMember& r, const TDesignRecord* d = nullptr, int step = -1);
    int ConnectMember(int m, bool check1, bool check2);
    void RebuildAdjacency();
    int ConnectedMemberAt(int j, int i) const { return Joints.At(j).ConnectedMembers.At(i); }
    int OtherEndJoint(int j, int i) const;
    int JointsConnected(int a, int b) const;
    double JointDistance(int a, int b) const;
    int SetMemberEndJoint(int m, int j, int endFlag);
    // Moves every member end at a to b, then deletes a; 0 for a == b or a joint outside the model.
    int ReplaceJoint(int a, int b);
    // Refuses (0) a joint that members still end at.
    int DeleteJoint(int j);
    int DeleteMember(int m);
    int DeleteMembers(const TBitSet& members, bool clearSelection);
    int DeleteUnconnectedJoints(bool selectedOnly, bool clearSelection);
    int SubdivideMember(int m, const TDivision& division);
    void SwapJoints(int a, int b);
    void SwapMembers(int a, int b);
    int AddSpringMember(int a, int b, bool directionRule = false, const TSpringMember* templ = nullptr,
                        int step = -1);
    int AddSpringMemberRecord(int a, int b, const TSpringMember& r);
    int DeleteSpringMembers(const TBitSet& springMembers, bool clearSelection);

    // ---- member sections and stored lengths
    // With `refresh` the design record of m's entry takes the section's size.
    int SetMemberSection(const TSectionLibrary& sections, int m, SectionRef ref, bool refresh);
    // Section s of group g was deleted from the library: its members lose their section,
    // the group's later sections move down by one.
    int SectionDeleted(int g, int s);
    // Every member's and spring member's stored length from its offset ends; with
    // `designLengths` the design records' automatic lengths follow.
    void ComputeMemberGeometry(bool designLengths);

    // ---- member direction (end 1 at a fixed side for members along an axis or in a plane)
    // Entry r: r > 0 an entry position, r <= 0 minus a member.
    void OrientEntry(int r);
    void OrientSpringMember(int s);
    void ReorientAtJoint(int j);
    void RelinkDesignMembers();
    void ReverseEntry(int r, bool loads);
    void ReverseMember(int m, bool loads);
    void ReverseMemberLoads(int m);
    void RefreshPointLoadDistances(int m);

    // ---- cross-references rebuilt from the named sets
    int RebuildLinks();
    int RebuildJointLinks();
    int RebuildDesignMemberLinks();
    int RebuildGroupLinks();
    // ---- user groups (a member belongs to one group at most)
    // True, with g the member's group, when it has one.
    bool MemberGroup(int m, int& g) const;
    // The member leaves its group's list (the first mention) and joins group g's list,
    // unless it is there already; its group number becomes g.
    void AssignMemberToGroup(int m, int g);
    // Every member of selection set s leaves its group, then the links are rebuilt (a group
    // left empty goes). True when any member left a group.
    bool RemoveSetFromGroups(int s);
    int AssignLinkedJoints(const TLinkGroupList& other);
    int SetLinkGroupEntry(int master, const std::array<int32_t, 6>& flags, int joint);

    // ---- supports, springs, masses
    void SetJointRestraint(int a, const TSixFlags& flags);
    int SetJointDisplacement(int a, double v, const TSixFlags& flags);
    int AddSupportRecord(int a, const TJointSupport& r, int unused = 0);
    int RemoveJointSupport(int a, int d, bool renumber);
    int RemoveJointSupportsOf(int a, TSixFlags& flags) const;
    int SupportOfJoint(int i, int a) const { return a == 0 || Supports.At(i).Joint == a; }
    int SupportHasDirection(int i, int d) const { return d == 0 || Supports.At(i).Restrains(d); }
    int SetJointSpring(int a, double k, int d);
    int AddSpringRecord(int a, const TJointSpring& r, int unused = 0);
    int RemoveJointSpring(int a, int d, bool renumber);
    int SpringOfJoint(int i, int a) const { return a == 0 || Springs.At(i).Joint == a; }
    int SpringHasDirection(int i, int d) const;
    int SetJointMasses(int a, const std::array<double, 6>& masses);
    int AddMassRecord(int a, const TJointMass& r, int unused = 0);
    int RemoveJointMass(int a, int direction, bool renumber);
    int MassOfJoint(int i, int a) const { return a == 0 || Masses.At(i).Joint == a; }

    // ---- fields, in order
    // The masking style (1 off): the record lists read it for their shown flags, and an
    // undo step restores it with them.
    int32_t MaskMode = 1;
    TJointList Joints;
    TMemberList Members;
    TSpringMemberList SpringMembers;
    TJointSupportList Supports;
    TJointSpringList Springs;
    TJointMassList Masses;
    TLinkGroupList LinkGroups;
    TGroupList Groups;
    TDesignMemberList DesignMembers;
    TDesignEntryList DesignEntries;
    TLoadCaseList LoadCases;
    int32_t DynamicCaseCount = 0;
    TTimeHistoryCaseList TimeHistoryCases;
    int32_t DesignDataOn = 0;
    TDesignDataTable DesignData;

    // Who hears of the model's changes; none by default. Not owned, not copied.
    void SetObserver(TModelObserver* observer) { observer_ = observer; }
    TModelObserver& Observer() const { return observer_ != nullptr ? *observer_ : noObserver_; }

private:
    int SetMemberListCount(int n, int step);

    TModelObserver* observer_ = nullptr;
    static TModelObserver noObserver_;
};

}  // namespace bw
