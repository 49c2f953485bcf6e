#pragma once
// The design data body of chunk 28 (and of chunk 21 of older files): its version, 20
// reserved words, the design settings, the record format, the design data table and one
// allowable stress factor per static load case. Read after the members and the static
// cases, into a table the reader has just reset.
#include <cstdint>

namespace bw {

class TBinaryDataFile;
class TFrameModel;

constexpr int32_t kDesignDataChunkVersion = 4;

// Takes the error code in and out like the record bodies; 1 when it is 0 afterwards.
int WriteDesignData(const TFrameModel& model, TBinaryDataFile& file, int& error);
// A body that cannot be read (a version this program does not know, counts that do not
// fit the model, a damaged record) leaves default design data, says so, and gives 0.
int ReadDesignData(TFrameModel& model, TBinaryDataFile& file, int& error);

}  // namespace bw
