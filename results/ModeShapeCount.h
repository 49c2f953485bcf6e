#pragma once
// The model's dynamic cases are its mode shapes: case k is mode shape k, named "Mode
// Shape k". The count (TFrameModel::DynamicCaseCount) is set by the Analyse run and
// kept in model-file chunk 9 "Dynamic Load Cases": version 1, the count, one 32-byte
// name per mode.
#include <string>

namespace bw {

class TBinaryDataFile;

constexpr int kMaxStoredModeShapes = 50;

// Nothing when `error` is set; the file's error is left in `error`.
void WriteDynamicCaseNames(int count, TBinaryDataFile& file, int& error);
// A count of 1 to 50 is kept and its names read and dropped (they are rebuilt from the
// numbers); 0 is kept; any other count becomes 0 with nothing more read.
void ReadDynamicCaseNames(int& count, TBinaryDataFile& file, int& error);

// Hands chunk 9's body to the two above on the session's model.
void RegisterDynamicCaseChunk();

}  // namespace bw
