#pragma once
// The Check command: after the Check dialog, every design entry with a member selected
// in the Frame window is checked against the model's code over the chosen cases, inside
// the progress window (Escape stops the run), with the calculation log written as one
// report. The design records keep the utilisations; the windows hear it once.
namespace bw {

class TModelDocument;

// True when the check ran (also when it was stopped part way); false without results,
// or when the dialog was cancelled.
bool RunDesignCheck(TModelDocument& document);

}  // namespace bw
