#pragma once
// The program-wide state as the model document sees it: the modified flag is the
// document's, the results are the analysis engine's store and results file, the
// steps are the program's step manager. The windows' part (redraws, refitting the
// views) is added by the application.
#include <string>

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
    TBWDocument& Document() { return document_; }

private:
    TBWDocument& document_;
};

// The time-history results file beside the model, for the result-family operations.
TResultsFileHandle& ProgramResultsFile();

// Installs what the model document gives the engine: `hooks` as the program-wide state
// hooks, the model file's companions, the steps following the program's model (deleted
// joints and members, new counts), and a discarded time-history family taking its file
// along; the document's path is followed from here on. Remove puts back the state hooks
// and model neighbours it found.
void InstallDocumentServices(TDocumentStateHooks& hooks);
void RemoveDocumentServices();

// The document took `documentPath` (empty: untitled): the step results are read from and
// deleted at the ".Step" file named after it, and a results file without results takes
// the document's ".bth" name.
void FollowDocumentPath(const std::string& documentPath);

// Saving the model under another name takes its results files along, so that two models
// never share (and so never delete) one file: while the model is written it names the
// results file beside the new name; Keep (the model was written) copies the files there.
// Without Keep the model names its old file again.
class TResultFilesCopy {
public:
    TResultFilesCopy(const std::string& documentPath, const std::string& targetPath);
    ~TResultFilesCopy();
    TResultFilesCopy(const TResultFilesCopy&) = delete;
    TResultFilesCopy& operator=(const TResultFilesCopy&) = delete;
    void Keep();

private:
    std::string resultsPath_;  // the results file's own path before the save
    std::string resultsCopy_, stepsCopy_;
    bool kept_ = false;
};

}  // namespace bw
