#pragma once
// The program-wide state as the model document sees it: the modified flag is the
// document's, the results are the analysis engine's store and results file, the
// steps are the program's step manager. The windows' part (redraws, refitting the
// views) is added by the application.
#include "model/state/ProgramState.h"

namespace bw {

class TBWDocument;

class TDocumentStateHooks : public TProgramStateHooks {
public:
    explicit TDocumentStateHooks(TBWDocument& document) : document_(document) {}
    void SetModelModified(int flag) override;
    int IsModelModified() const override;
    void ResetResultCaseSelections() override;
    void FreeAllResults() override;
    void DiscardResults(int kind, int force) override;
    void DeleteAllSteps() override;
    void SetStepStateFlag(int flag) override;
    void ClearUserAbort() override;

private:
    TBWDocument& document_;
};

// The time-history results file beside the model, for the result-family operations.
TResultsFileHandle& ProgramResultsFile();

}  // namespace bw
