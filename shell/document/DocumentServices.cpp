#include "shell/document/DocumentServices.h"

#include "analysis/results/ResultsStore.h"
#include "analysis/timehistory/ResultsFile.h"
#include "controls/BusyState.h"
#include "model/steps/StepManager.h"
#include "shell/document/BWDocument.h"
#include "shell/document/ModelFileResults.h"

namespace bw {

namespace {

class TProgramResultsFile : public TResultsFileHandle {
public:
    void Discard() override { CurrentResultsFile.Discard(); }
    void Reset() override { CurrentResultsFile.Reset(0); }
};

}  // namespace

TResultsFileHandle& ProgramResultsFile() {
    static TProgramResultsFile file;
    return file;
}

void TDocumentStateHooks::SetModelModified(int flag) { document_.SetModified(flag != 0); }

int TDocumentStateHooks::IsModelModified() const { return document_.GetModifiedFlag() ? 1 : 0; }

void TDocumentStateHooks::ResetResultCaseSelections() { CurrentResultKey = ResultKey{0, 0, 1}; }

void TDocumentStateHooks::FreeAllResults() {
    FreeResultsFamily(ProgramResultFamilies(), Family::All);
    FreeTimeHistoryResults(ProgramResultFamilies(), ProgramResultsFile(), Family::All);
}

void TDocumentStateHooks::DiscardResults(int kind, int force) { bw::DiscardResults(kind, force); }

void TDocumentStateHooks::DeleteAllSteps() { CurrentSteps.DeleteAllSteps(); }

void TDocumentStateHooks::SetStepStateFlag(int flag) { CurrentSteps.OptionFlag = flag; }

void TDocumentStateHooks::ClearUserAbort() { SetAborted(0); }

}  // namespace bw
