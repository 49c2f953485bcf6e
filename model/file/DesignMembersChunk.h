#pragma once
// The design-members body of chunk 27: a list version, the count, ten reserved words,
// then each design member's member set (the named-set header, five reserved words and
// the members in stored order). Read after the members: a design member naming a member
// the model lacks, or a member another design member holds already, refuses the body.
#include <cstdint>

namespace bw {

class TBinaryDataFile;
class TFrameModel;

constexpr int32_t kDesignMembersListVersion = 1;

// Takes the error code in and out like the record bodies; 1 when it is 0 afterwards.
int WriteDesignMembers(const TFrameModel& model, TBinaryDataFile& file, int& error);
// Replaces the design members and rebuilds the design entries. On any failure the
// model has no design members and `error` is 8.
int ReadDesignMembers(TFrameModel& model, TBinaryDataFile& file, int& error);

}  // namespace bw
