/*
 * Resolves an entry id to member numbers, reads geometry, labels and sections from those members,
 * and writes changes back to them. Two numberings meet here: the signed entry id, and the position
 * k in the design entry list. EntryIdAt leads from k to the id, EntryPosition from the id back to
 * k. Most functions go through EntryMemberNumbers, whose result holds only numbers that exist in
 * the model, so they index Members without another check.
 */
#include "model/queries/DesignEntryQueries.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/geometry/MemberTransform.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringHelpers.h"
#include "model/design/DesignEntries.h"
#include "model/queries/MemberEnds.h"
#include "model/records/ModelLists.h"
#include "model/records/ModelSelection.h"

namespace bw {

namespace {
// Horizontal extent below which EntrySlope treats an entry as vertical instead of dividing by it.
constexpr double kVerticalTolerance = 1e-6;

bool IsMember(const TFrameModel& model, int m) { return m >= 1 && m <= model.Members.Count(); }

std::string JoinNumbers(const TIntList& numbers, const char* separator) {
    std::string text;
    for (int32_t m : numbers) {
        if (!text.empty()) text += separator;
        text += std::to_string(m);
    }
    return text;
}
}  // namespace

// Id -7 gives the one number 7 if that member exists, id 3 the chain of design member 3 without
// numbers outside the member list. Id 0 passes both branches and gives an empty list.
TIntList EntryMemberNumbers(const TFrameModel& model, int entryId) {
    TIntList members;
    if (entryId < 0) {
        if (IsMember(model, -entryId)) members.Add(-entryId);
    } else if (entryId >= 1 && entryId <= model.DesignMembers.Count()) {
        for (int32_t m : model.DesignMembers.At(entryId).MemberNumbers)
            if (IsMember(model, m)) members.Add(m);
    }
    return members;
}

// DesignKind 0 marks the turned chain: stored as 4, 5, 6 it comes back as 6, 5, 4. Only the local
// copy is reversed, the stored chain keeps its order.
TIntList EntryMembersFromEnd1(const TFrameModel& model, int entryId) {
    TIntList members = EntryMemberNumbers(model, entryId);
    if (entryId > 0 && model.DesignMembers.At(entryId).DesignKind == 0)
        std::reverse(members.begin(), members.end());
    return members;
}

int EntryPosition(const TFrameModel& model, int entryId) {
    const TIntList members = EntryMemberNumbers(model, entryId);
    if (members.Count() == 0) return 0;
    const int m = members.At(1);
    // MemberEntry is indexed by member number and may be shorter than the member list; a member
    // beyond its end has no position.
    return m <= model.DesignEntries.MemberEntry.Count() ? model.DesignEntries.MemberEntry.At(m) : 0;
}

// Member 7 with design member number 2 gives 2. With 0, or a number past the design member list,
// it gives -7.
int EntryIdOfMember(const TFrameModel& model, int m) {
    if (!IsMember(model, m)) return 0;
    const int d = model.Members.At(m).DesignMemberNumber;
    return d >= 1 && d <= model.DesignMembers.Count() ? d : -m;
}

// `member` is written only when the result is true. A design member whose chain has a single
// member qualifies too.
bool EntryAsMember(const TFrameModel& model, int entryId, int& member) {
    const TIntList members = EntryMemberNumbers(model, entryId);
    if (members.Count() != 1) return false;
    member = members.At(1);
    return true;
}

// The stored chain is read directly, and the lambda gives 0 for a number without a member, so such
// a number adds nothing. Two members of 2.0 and 3.5 give 5.5.
double EntryLength(const TFrameModel& model, int entryId) {
    const auto memberLength = [&model](int m) {
        return IsMember(model, m) ? Distance3(MemberEndPosition(model, m, 1), MemberEndPosition(model, m, 2)) : 0.0;
    };
    if (entryId < 0) return memberLength(-entryId);
    if (entryId == 0 || entryId > model.DesignMembers.Count()) return 0.0;
    double length = 0.0;
    for (int32_t m : model.DesignMembers.At(entryId).MemberNumbers) length += memberLength(m);
    return length;
}

double EntrySlope(const TFrameModel& model, int entryId) {
    // EndPoint receives either a negative member id or a positive list position, so a design
    // member's id must first be turned into its position.
    const int r = entryId < 0 ? entryId : EntryPosition(model, entryId);
    if (r == 0) return 0.0;
    const TDesignEntries entries(model);
    const TPoint3D d = SubtractVectors(entries.EndPoint(r, 2), entries.EndPoint(r, 1));
    const double h = std::hypot(d.x, d.z);
    // y is the height: a rise of 3 over h = 3 gives atan(1), pi/4, and a fall of 3 gives -pi/4.
    return h < kVerticalTolerance ? std::numbers::pi / 2 : std::atan(d.y / h);
}

// The first member of the chain speaks for the whole entry, which holds as long as the angle is
// set through SetEntryOrientation.
double EntryOrientation(const TFrameModel& model, int entryId) {
    const TIntList members = EntryMemberNumbers(model, entryId);
    return members.Count() > 0 ? model.Members.At(members.At(1)).RollAngle : 0.0;
}

SectionRef EntrySection(const TFrameModel& model, int entryId) {
    const TIntList members = EntryMemberNumbers(model, entryId);
    return members.Count() > 0 ? model.Members.At(members.At(1)).Section : SectionRef{};
}

std::string EntryLabel(const TFrameModel& model, int entryId) {
    if (entryId < 0) return IsMember(model, -entryId) ? model.Members.At(-entryId).Label : std::string();
    return entryId >= 1 && entryId <= model.DesignMembers.Count() ? model.DesignMembers.At(entryId).Name
                                                                   : std::string();
}

std::string EntryTitleText(int entryId) { return std::to_string(entryId < 0 ? -entryId : entryId); }

std::string EntryMembersText(const TFrameModel& model, int entryId) {
    return JoinNumbers(EntryMemberNumbers(model, entryId), ", ");
}

int EntryLabelLimit(int entryId) { return entryId > 0 ? kDesignMemberLabelLength : kLabelLength; }

bool CheckEntryLabel(int entryId, const std::string& label) {
    return CheckTextLength(label, EntryLabelLimit(entryId)) != 0;
}

void SetEntryOrientation(TFrameModel& model, int entryId, double angle) {
    for (int32_t m : EntryMemberNumbers(model, entryId)) model.Members.At(m).RollAngle = angle;
    // Transforms depend on the roll angle, so cached ones are dropped once, after the last member
    // has its new angle.
    ResetMemberTransformCache();
}

void SetEntrySection(TFrameModel& model, const TSectionLibrary& sections, int entryId, SectionRef ref) {
    for (int32_t m : EntryMemberNumbers(model, entryId)) model.SetMemberSection(sections, m, ref, true);
}

// The length is tested before anything is written, so a rejected label leaves the old one in
// place. A negative id without a member, or one past the design member list, stores nothing and
// still returns true.
bool SetEntryLabel(TFrameModel& model, int entryId, const std::string& label, bool report) {
    if (CharCount(label) > EntryLabelLimit(entryId)) {
        if (report) CheckEntryLabel(entryId, label);
        return false;
    }
    if (entryId < 0) {
        if (IsMember(model, -entryId)) model.Members.At(-entryId).Label = label;
    } else if (entryId <= model.DesignMembers.Count()) {
        model.DesignMembers.At(entryId).Name = label;
    }
    return true;
}

bool AnyEntryMemberInSet(const TFrameModel& model, int k, int s) {
    for (int32_t m : EntryMemberNumbers(model, EntryIdAt(model, k)))
        if (TModelSelection(model).IsMemberInSet(m, s)) return true;
    return false;
}

// The functions taking k rely on this 0 for a bad position: it resolves to no members and an empty
// label further on.
int EntryIdAt(const TFrameModel& model, int k) {
    return k >= 1 && k <= model.DesignEntries.Count() ? model.DesignEntries.Entries.At(k) : 0;
}

std::string GetEntryLabel(const TFrameModel& model, int k, bool withName) {
    std::string label = std::to_string(k);
    const std::string name = EntryLabel(model, EntryIdAt(model, k));
    if (withName && !name.empty()) label += " (" + name + ")";
    return label;
}

std::string GetEntryMembersText(const TFrameModel& model, int k) {
    return JoinNumbers(EntryMemberNumbers(model, EntryIdAt(model, k)), ",");
}

// For an entry of 3 members with 2 in the set, `any` counts it and the strict form does not.
int CountEntriesInSet(const TFrameModel& model, int s, bool any) {
    const TModelSelection selection(model);
    int count = 0;
    for (int k = 1; k <= model.DesignEntries.Count(); ++k) {
        const TIntList members = EntryMemberNumbers(model, EntryIdAt(model, k));
        int in = 0;
        for (int32_t m : members)
            if (selection.IsMemberInSet(m, s)) ++in;
        // Without the test for an empty entry, 0 == 0 would count it as wholly in the set.
        if (members.Count() > 0 && (any ? in > 0 : in == members.Count())) ++count;
    }
    return count;
}

// Gives a position k, not an entry id; EntryIdAt turns it into the id.
int FirstEntryInSet(const TFrameModel& model, int s) {
    const int m = TModelSelection(model).FirstSelectedMember(s);
    return m >= 1 && m <= model.DesignEntries.MemberEntry.Count() ? model.DesignEntries.MemberEntry.At(m) : 0;
}

// Single members (negative ids) and positions outside the list (id 0) pass without a check,
// leaving `check` untouched. For a design member the text shown comes from `check`, which the
// caller can also read afterwards.
bool RecheckEntry(const TFrameModel& model, int k, TChainCheck& check, bool show) {
    const int d = EntryIdAt(model, k);
    if (d <= 0 || d > model.DesignMembers.Count()) return true;
    if (model.DesignMembers.RecheckDesignMember(d, check)) return true;
    if (show) ShowErrorText(0, check.Message);
    return false;
}

}  // namespace bw
