#pragma once
// Design... of the Design menu: the Check dialog in design mode, then auto design of the
// entries selected in the Frame window, inside the progress window (Escape stops the run).
namespace bw {

class TModelDocument;

// "You can not check or design..." without results; false on Cancel or an abort. A run
// that changed any design record (an aborted one too) leaves the model modified.
bool RunAutoDesign(TModelDocument& document);

}  // namespace bw
