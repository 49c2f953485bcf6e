#pragma once
// One design entry as the property sheets see it: a design member by its positive number,
// or a single member by minus its number. The queries answer for the entry as a whole
// (its chain, from end to end); the setters reach every member of the entry.
#include <string>

#include "model/records/FrameModel.h"

namespace bw {

class TSectionLibrary;

// Longest label of a single member and of a design member.
constexpr int kDesignMemberLabelLength = 31;

// The members of the entry in chain order; empty for an id that names nothing.
TIntList EntryMemberNumbers(const TFrameModel& model, int entryId);
// The same from the entry's end 1: a design member turned round lists its chain backwards.
TIntList EntryMembersFromEnd1(const TFrameModel& model, int entryId);
// The entry's position in the design entry list (the first member's); 0 when none.
int EntryPosition(const TFrameModel& model, int entryId);
// The entry of member m: its design member, or minus m when it belongs to none.
int EntryIdOfMember(const TFrameModel& model, int m);
// An entry of exactly one member gives that member.
bool EntryAsMember(const TFrameModel& model, int entryId, int& member);
// Between the entry's end points with the rigid offsets, added up over a design member's
// chain; 0 for an id that names nothing.
double EntryLength(const TFrameModel& model, int entryId);
// Against the horizontal (x-z) plane, end 1 to end 2 with offsets; +-pi/2 when vertical.
double EntrySlope(const TFrameModel& model, int entryId);
// The roll angle of the entry's first member.
double EntryOrientation(const TFrameModel& model, int entryId);
SectionRef EntrySection(const TFrameModel& model, int entryId);
std::string EntryLabel(const TFrameModel& model, int entryId);
// The number that names the entry in a title.
std::string EntryTitleText(int entryId);
// "4, 5, 6": the member numbers of the entry.
std::string EntryMembersText(const TFrameModel& model, int entryId);
int EntryLabelLimit(int entryId);
// The limit's message and false for a label that is too long.
bool CheckEntryLabel(int entryId, const std::string& label);

void SetEntryOrientation(TFrameModel& model, int entryId, double angle);
void SetEntrySection(TFrameModel& model, const TSectionLibrary& sections, int entryId, SectionRef ref);
// A design member's label is its name; false (and the message with `report`) when too long.
bool SetEntryLabel(TFrameModel& model, int entryId, const std::string& label, bool report);

// ---- by entry position k (1..count), the number the user sees

// The id stored at position k; 0 outside the list.
int EntryIdAt(const TFrameModel& model, int k);
// "2", or with `withName` and a name "2 (D1)".
std::string GetEntryLabel(const TFrameModel& model, int k, bool withName);
// "2,4,5": the stored member numbers.
std::string GetEntryMembersText(const TFrameModel& model, int k);
// Entries with any (or, without `any`, every) member in set s.
int CountEntriesInSet(const TFrameModel& model, int s, bool any);
// The entry of the lowest-numbered member in set s; 0 when none.
int FirstEntryInSet(const TFrameModel& model, int s);
// The design member rules again on the entry (a single member passes); with `show`
// a failure is reported.
bool RecheckEntry(const TFrameModel& model, int k, TChainCheck& check, bool show);

// Some member of entry position k is in set s.
bool AnyEntryMemberInSet(const TFrameModel& model, int k, int s);

}  // namespace bw
