#pragma once
// How many cases and loads the model holds, over its three case families: 0 the static
// load cases, 1 the mode shapes, 2 the time-history cases.

namespace bw {

class TFrameModel;

// The loads of every static case.
int TotalJointLoads(const TFrameModel& model);
int TotalMemberLoads(const TFrameModel& model);
int TotalThermalLoads(const TFrameModel& model);
// The cases of a family; 0 for any other family.
int CountCases(const TFrameModel& model, int family);
// Whether case `index` of the family takes part: a static case's activity, 1 for a mode
// shape, a time-history case's activity; 0 for a case or family the model does not have.
int CaseSelectionKind(const TFrameModel& model, int kind, int subKind, int index);

}  // namespace bw
