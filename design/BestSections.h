#pragma once
// Taking auto design's best sections into the model, and the design records' follow-up
// after members changed their sections.
namespace bw {

class TFrameModel;
class TSectionLibrary;

// Every design entry (with `selectedOnly` only those with a member in `set`) whose record
// holds a best section gives all its members that section and ends up wholly in `set`;
// every other entry leaves the set. Answers the number of entries changed.
int ApplyBestSections(TFrameModel& model, const TSectionLibrary& sections, bool selectedOnly, int set);

// The records of the entries (with `allEntries` false only those with a member in `set`)
// take their entry's section again, and their check results are cleared.
void UpdateDesignSections(TFrameModel& model, const TSectionLibrary& sections, bool allEntries, int set);

}  // namespace bw
