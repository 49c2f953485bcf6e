#pragma once
// What travels in the model file beside the program's model: the analysis results
// (chunk 24), the time-history results file's index (chunks 23 and 18), the mode-shape
// count (chunk 9) and the construction steps (chunks 11 and 31). A read into a scratch
// model gets a scratch set of its own, taken over only when the whole file was read.
#include <memory>

#include "model/steps/StepManager.h"

namespace bw {

class TResultsFile;
class TResultsStore;

class TProgramCompanions : public TStepCompanions {
public:
    // Over the program's steps, results store and time-history results file.
    TProgramCompanions(TStepManager& steps, TResultsStore& results, TResultsFile& file);
    // A scratch set: steps, results and results file of its own.
    TProgramCompanions();
    ~TProgramCompanions() override;

    int ResultFamilyPresent(int family) const override;
    int TimeHistoryResultCount() const override;
    void Clear() override;
    void DiscardResults() override;
    std::unique_ptr<TModelFileCompanions> NewScratch() const override;
    // Takes the steps and the results of a scratch set.
    void Adopt(TModelFileCompanions& scratch) override;

    TResultsStore& Results() { return *results_; }
    TResultsFile& ResultsFile() { return *file_; }

private:
    std::unique_ptr<TResultsStore> owned_;
    std::unique_ptr<TResultsFile> ownedFile_;
    TResultsStore* results_;
    TResultsFile* file_;
};

// Registers the bodies of every chunk read and written beside the model's own (9, 11,
// 18, 23, 24 and 31). The program, the verification tool and the fuzzer all read a model
// file through these, so that a file one of them reads is read alike by the others. The
// bodies work on the session's TProgramCompanions and write or read nothing for other
// companions.
void RegisterModelFileChunks();

}  // namespace bw
