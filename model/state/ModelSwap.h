#pragma once
// Exchanges the whole contents of two models, so that a file read into a
// scratch model replaces the program's model only once it was read in full.
namespace bw {

class TFrameModel;

void SwapModelContents(TFrameModel& a, TFrameModel& b);

}  // namespace bw
