#pragma once
// The user-groups body of chunks 7 and 26. List version 1 (what is written)
// holds each group's name, colour and two reserved bytes, but no members: the
// membership travels in the members' group numbers, so it is taken from them
// once every chunk has been read. List version 2 holds each group's member
// numbers. Every count is checked against the body before anything is sized.
#include <cstdint>

namespace bw {

class TBinaryDataFile;
class TFrameModel;

constexpr int32_t kGroupsListVersionOld = 1;
constexpr int32_t kGroupsListVersionNew = 2;

// Takes the error code in and out like the record bodies; 1 when it is 0 afterwards.
int WriteGroups(const TFrameModel& model, TBinaryDataFile& file, int& error);
// Empties the groups first; `listVersion` receives the body's list version. On any
// failure the model has no groups.
int ReadGroups(TFrameModel& model, TBinaryDataFile& file, int& error, int32_t& listVersion);
// Each group's members become the members whose group number is its position, in
// member order; a number that names no group leaves the member in none.
void TakeGroupMembersFromMemberNumbers(TFrameModel& model);

}  // namespace bw
