#pragma once
// The Load Case bar's commands: stepping to the next or previous result set of the kind
// shown, switching a static case between its linear and nonlinear results, and the rule
// of its box of result kinds. Results are not chosen while the Frame window is in front, and a case
// only while the window in front takes one.
#include <vector>

#include "commands/load/ResultCases.h"
#include "commands/load/ResultGate.h"
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;

// The result sets among the items of the shown key's kind and sub-kind: a static case's
// linear results, its nonlinear ones, the mode shapes, the time-history cases.
int ResultSetCount(const std::vector<TResultCaseItem>& items, const ResultKey& shown);
// The set after (forwards) or before the shown one among those, the last wrapping to the
// first and back; the shown key itself when it is not among them.
ResultKey SteppedResultKey(const std::vector<TResultCaseItem>& items, const ResultKey& shown, bool forwards);

class TResultStepCommands {
public:
    explicit TResultStepCommands(TModelDocument& document) : document_(document) {}

    void SetGate(TResultGate gate) { gate_ = std::move(gate); }

    TCommandTable Table();

private:
    void Step(bool forwards);
    void ToggleNonlinear();

    TModelDocument& document_;
    TResultGate gate_;
};

}  // namespace bw
