#pragma once
// The operations on the model's load cases that the case commands share: adding a
// static case, the default names, deleting a static or time-history case with the
// current case moved first, and the self-weight case.
#include <cstdint>

#include "mechanics/results/ResultKey.h"

namespace bw {

class TFrameModel;
class TModelDocument;

// Appends a static case of the type (1 ordinary, 2 combined, 3 self weight); false
// after its message (the 50 cases full, or memory).
bool AddStaticCase(TModelDocument& document, int32_t type);
// Names static case n "Load Case n"; nothing for a number outside the list.
void SetDefaultCaseName(TFrameModel& model, int n);
// Gives a model without load cases the one a new model starts with: ordinary case 1,
// named by default. False when the case could not be made.
bool AddFirstCase(TFrameModel& model);

// Deletes static case d of the key (kind 0), moving the current key first: off the
// case (whatever its sub-kind) to static case 1, or down with the cases above it.
void DeleteStaticCase(TModelDocument& document, const ResultKey& key, bool refresh);
// Deletes time-history case n, moving the current key first alike.
void DeleteTimeHistoryCase(TModelDocument& document, int n);

// The Self Weight command's case: appended as "Self Weight" (in place of an empty only
// case 1) with one load per member. False when nothing was added (no members, or the
// case could not be made).
bool AppendSelfWeightCase(TModelDocument& document);

}  // namespace bw
