#pragma once
// Exchanges the whole contents of two models, so that a file read into a
// scratch model replaces the program's model only once it was read in full;
// and copies them, so that an edit can be built on a copy and taken only once
// it succeeded.
#include <functional>

namespace bw {

class TFrameModel;

void SwapModelContents(TFrameModel& a, TFrameModel& b);
// `to` becomes a copy of everything that SwapModelContents exchanges. 0 when
// memory ran out; `to` is then only fit for discarding.
int CopyModelContents(const TFrameModel& from, TFrameModel& to);

// Runs the edit on a copy of the model, which takes the model's place only when the
// edit answers true; the model's observer then hears of the joints and members the edit
// deleted, in order, and of the new counts. A refused edit leaves the model untouched.
// 0 when the edit failed or memory ran out for the copy.
int EditModelCopy(TFrameModel& model, const std::function<bool(TFrameModel&)>& edit);

}  // namespace bw
