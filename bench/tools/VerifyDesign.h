#pragma once
// The design-check mode of verify_model: every design entry of the analysed model checked
// to a code, with the figures of every check kind printed in SI units at full precision.
#include "design/codes/CheckContext.h"
#include "design/codes/CodeDispatch.h"

namespace bw {

class TFrameModel;
class TResultsStore;
class TSectionLibrary;

namespace tools {

// What a code's own rows of one checked entry are printed from.
struct TDesignRowInputs {
    TCheckContext& Context;
    TCodeDispatch& Dispatch;
    int Entry = 0;
};

// Each code's rows after the figures of an entry, one file each under design_rows/.
void PrintAS4100Rows(const TDesignRowInputs& inputs);
void PrintAijRows(const TDesignRowInputs& inputs);
void PrintAsdRows(const TDesignRowInputs& inputs);
void PrintUserCodeRows(const TDesignRowInputs& inputs);

// Checks every entry to `code` over every static case (strength, and serviceability for
// the codes that have it) with every check kind; 0, or 1 when an entry could not be checked.
int PrintDesignChecks(TFrameModel& model, const TSectionLibrary& sections, const TResultsStore& store, int code);

}  // namespace tools
}  // namespace bw
