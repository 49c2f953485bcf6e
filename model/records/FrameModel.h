#pragma once
// The in-memory structural model. One instance, CurrentFrame, lives for the
// whole run; further instances are scratch models (imports, undo snapshots,
// copies). Every operation works on the model it is called on.
//
// Results are 1/0 unless stated. A list that cannot grow leaves the model as
// it was, records error code 8 in that list and the operation answers 0.
//
// Records are reached by number through their lists (Joints.At(j), 1-based,
// j = 1..Joints.Count()) or visited in order with a range-for over the list.
// Deleting a joint or member renumbers every reference to the records above it.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/geometry/MemberTransform.h"
#include "core/geometry/Vector3D.h"
#include "core/settings/IntRect.h"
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

// End fixity codes handed to the element matrices.
namespace FixityCode {
constexpr uint16_t BothFixed = 0xFF0F;
constexpr uint16_t End2Released = 0xF80F;
constexpr uint16_t End1Released = 0x3F0E;
constexpr uint16_t BothReleased = 0x380E;
}  // namespace FixityCode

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

    // ---- design entries and design data
    // Entry r > 0: the member that represents entry position r; r <= 0: member -r.
    int EntryIdOf(int r) const;
    // Sum of the stored lengths of the entry's members.
    double GetEntryStoredLength(int k) const;
    SectionRef GetEntrySection(int k) const;
    // The record of entry k, created on first use; valid until the design data change;
    // nullptr when memory ran out.
    TDesignRecord* GetMemberDesignRecord(const TSectionLibrary& sections, int k);
    // A copy of entry k's record, or a record set up for the entry without storing it.
    TDesignRecord CopyMemberDesignRecord(const TSectionLibrary& sections, int k) const;
    TDesignRecord CopyDesignRecordAt(const TSectionLibrary& sections, int m) const;
    // Group Members: the members (in member order) become one design member when they
    // form a valid chain, and their design records go; 0, with the refusal shown, when not.
    int GroupMembers(const TIntList& members);
    // Ungroup Members: removes every design member that holds any of the members, with
    // the design records of all its members; 0, with the message shown, when none does.
    int UngroupMembers(const TIntList& members);

    // ---- joints and members
    int AddJoint(const TPoint3D& p, const TJoint* templ = nullptr, int step = -1);
    // Stores the position, then the joint's screen points, clip flag and the
    // direction of the entries and spring members at it.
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
    int SelectUnconnectedJoints(int s);
    int AnyUnconnectedJoint(int s) const;
    int SubdivideMember(int m, const TDivision& division);
    void SwapJoints(int a, int b);
    void SwapMembers(int a, int b);
    int AddSpringMember(int a, int b, bool directionRule = false, const TSpringMember* templ = nullptr,
                        int step = -1);
    int AddSpringMemberRecord(int a, int b, const TSpringMember& r);
    int DeleteSpringMembers(const TBitSet& springMembers, bool clearSelection);

    // ---- selection sets (1..8; counts kept for 1..5; any other set is ignored)
    // With `draw` the change is shown at once in the windows of kind s.
    void AddJointToSet(int j, int s, bool draw = false);
    void RemoveJointFromSet(int j, int s, bool draw = false);
    // Always passes on to both end joints, also when m was already in the set.
    void AddMemberToSet(int m, int s, bool draw = false);
    void RemoveMemberFromSet(int m, int s, bool draw = false, bool joints = false);
    void AddSpringMemberToSet(int i, int s, bool draw = false);
    void RemoveSpringMemberFromSet(int i, int s, bool draw = false);
    // The whole design member of m, in chain order; m alone when it is in none.
    void AddDesignMemberToSet(int m, int s, bool draw = false);
    void RemoveDesignMemberFromSet(int m, int s, bool draw = false, bool joints = false);
    TDesignMember GetDesignMember(int d) const { return DesignMembers.At(d); }
    // Empties set s of the joints, members and spring members; answers 0.
    int ClearSet(int s, bool draw = false);
    bool IsJointInSet(int j, int s) const { return InSet(Joints.At(j).SetBits, s); }
    bool IsMemberInSet(int m, int s) const { return InSet(Members.At(m).SetBits, s); }
    bool IsSpringMemberInSet(int i, int s) const { return InSet(SpringMembers.At(i).SetBits, s); }
    static bool InSet(const uint8_t& bits, int s) { return HasSelectionBit({&bits, 1}, s); }

    // Loads of static case c; 1 when the bit changed. Counts are kept for sets 1..5.
    int SelectJointLoad(int c, int i, int s);
    int DeselectJointLoad(int c, int i, int s);
    int SelectMemberLoad(int c, int i, int s);
    int DeselectMemberLoad(int c, int i, int s);
    int SelectThermalLoad(int c, int i, int s);
    int DeselectThermalLoad(int c, int i, int s);

    int FirstSelectedSupport(int s) const;
    int FirstSelectedSpring(int s) const;
    int LastSelectedJoint(int s) const;
    // The lowest-numbered member of set s; 0 when the set has none.
    int FirstSelectedMember(int s) const;

    // ---- masking (Shown flags only; the commands set MaskMode and redraw)
    void ShowAll();
    void MaskToSet(int s);
    void MaskOutSet(int s);

    // ---- model queries: sections, in the section library the members' references name
    int GetMemberSection(int m, int& group, int& section) const;
    int GetMemberSectionRef(int m, SectionRef& ref) const;
    // With `refresh` the design record of m's entry takes the section's size.
    int SetMemberSection(const TSectionLibrary& sections, int m, SectionRef ref, bool refresh);
    // Property p of m's section with the member's flips applied; 0 and 0.0 without one.
    int LookUpMemberSection(const TSectionLibrary& sections, int m, int p, double& value) const;
    int MemberHasProperty(const TSectionLibrary& sections, int m, int p) const;
    double MemberSectionValue8(const TSectionLibrary& sections, int m) const;
    double MemberSectionValue9(const TSectionLibrary& sections, int m) const;
    double MemberSectionProperty(const TSectionLibrary& sections, int m, int axis) const;
    int IsSectionUsed(int g, int s) const;
    int SectionDeleted(int g, int s);

    // ---- model queries: geometry and counts
    // A linked joint takes its first link group's axis angles, a joint with an
    // orientation restrained in its own axes its orientation; else zero.
    TPoint3D JointAxisAngles(int j) const;
    // End e of member m: its joint plus the end offset (member-axis offsets turned global).
    TPoint3D MemberEndPosition(int m, int e) const;
    TPoint3D SpringMemberEndPosition(int i, int e) const;
    // Kind 1 every joint, 2 those shown under the masking (and inside the clip box, when
    // the caller says which joints are), 3 those of set s (0: all); members add their
    // offset ends. 0, with the box untouched, when nothing is taken.
    int GetBoundingBox(std::array<double, 6>& box, int kind, int s,
                       const std::function<bool(int)>& insideClipBox = {}) const;
    // v from the axes of entry e's first member into global axes; with `displaced`
    // in the displaced configuration of the result slot the source is bound to.
    void EntryMemberToGlobal(int e, TPoint3D& v, const TMemberGeometrySource& source, bool displaced) const;
    double LongestMemberLength() const;
    // The length of a design entry id (a design member, or minus a member number)
    // between its end points with rigid offsets: for a design member the sum over its
    // chain. 0 for an id that names nothing.
    double EntryLength(int entryId) const;
    void ComputeMemberGeometry(bool designLengths);
    int RefreshDesignLengths(const TSectionLibrary& sections, bool all, int entry);
    int TotalJointLoads() const;
    int TotalMemberLoads() const;
    int TotalThermalLoads() const;
    int CountCases(int family) const;
    int CaseSelectionKind(int kind, int subKind, int index) const;
    int Update2DLoadKinds();

    // ---- member direction (end 1 at a fixed side for members along an axis or in a plane)
    // The entry's ends as a reference r (> 0 entry position, <= 0 minus a member).
    int GetEntryEndJoint(int r, int e) const;
    TPoint3D GetEntryEndPoint(int r, int e) const;
    // The members of the entry in chain order.
    TIntList EntryMembers(int r) const;
    void OrientEntry(int r);
    void OrientSpringMember(int s);
    void ReorientAtJoint(int j);
    void RelinkDesignMembers();
    void ReverseEntry(int r, bool loads);
    void ReverseMember(int m, bool loads);
    void ReverseMemberLoads(int m);
    void RefreshPointLoadDistances(int m);
    int SameDirection(const TIntList& members, double toleranceDegrees) const;
    int SameRollAngle(const TIntList& members, double toleranceDegrees) const;
    int SameSection(const TIntList& members) const;

    // ---- cross-references rebuilt from the named sets
    int RebuildLinks();
    int RebuildJointLinks();
    int RebuildDesignMemberLinks();
    int RebuildGroupLinks();
    int AssignLinkedJoints(const TLinkGroupList& other);
    int SetLinkGroupEntry(int master, const std::array<int32_t, 6>& flags, int joint);

    // ---- plane frames (in the global XY plane)
    int IsPlanarGeometry() const;
    int IsPlanarModel() const;
    int IsPlanarLoading() const;
    int IsPlanarTimeHistory() const;
    void CheckPlanar(std::array<int32_t, 4>& report) const;

    int FirstMatchingJoint(int s) const;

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

    // ---- end fixity
    uint16_t MemberEndFixity(int m, int k, bool pinnedFlag) const;
    int IsEndFixed(int m, int e, int k, bool pinnedFlag) const;
    int RotationsFixed(int m) const;
    int MemberRotationsFixed(int m, int e) const;

    // ---- fields, in order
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
