#pragma once
// Design entries of the model for the values along entries: the chain of an
// entry, the design section of an entry, and the extremes source bound to the
// model, its results and one result key.
#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/design/EntryValues.h"
#include "model/records/FrameModel.h"

namespace bw {

// entry > 0: position in the model's design-entry list (a design member or
// minus a member); entry <= 0: minus a member number. An empty chain for an
// entry that does not exist.
TEntryChain EntryChainOf(const TFrameModel& model, int entry);

// Property p of the section in the entry's design record (stored or default);
// 0 when the section lacks it.
double DesignSectionProperty(const TFrameModel& model, int entry, int p);

// Values of the key's result through `actions`, stresses with the design
// section where the member's entry has a stored design record.
TExtremesSource ModelExtremesSource(const TFrameModel& model, TModelMemberActions& actions,
                                    const ResultKey& key);

}  // namespace bw
