/*
 * Joins the construction steps with a results store and a time-history results file, and hooks
 * them into model-file reading and writing. All work goes through results_ and file_, which point
 * either at the program's objects or at a scratch set's own. The chunk handlers find them by
 * casting the session's companions, and the results chunk is skipped when the cast fails.
 */
#include "results/ProgramCompanions.h"

#include <utility>

#include "results/ModeShapeCount.h"
#include "results/ResultsFile.h"
#include "results/ResultsStore.h"
#include "model/file/ModelFile.h"
#include "model/file/ModelFileFormat.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {

TResultsStore* ResultsOf(TModelFileSession& session) {
    auto* companions = dynamic_cast<TProgramCompanions*>(&session.Companions);
    return companions ? &companions->Results() : nullptr;
}

TResultsFile* ResultsFileOf(TModelFileSession& session) {
    auto* companions = dynamic_cast<TProgramCompanions*>(&session.Companions);
    return companions ? &companions->ResultsFile() : nullptr;
}

}  // namespace

TProgramCompanions::TProgramCompanions(TStepManager& steps, TResultsStore& results, TResultsFile& file)
    : TStepCompanions(steps), results_(&results), file_(&file) {}

// The owners must stay declared before the raw pointers in the class, because members are
// initialised in declaration order and results_ and file_ are taken from them.
TProgramCompanions::TProgramCompanions()
    : owned_(std::make_unique<TResultsStore>()),
      ownedFile_(std::make_unique<TResultsFile>()),
      results_(owned_.get()),
      file_(ownedFile_.get()) {}

// Defined here, where the store and the file are complete types; the header only declares them,
// and unique_ptr needs the full type to delete.
TProgramCompanions::~TProgramCompanions() = default;

int TProgramCompanions::ResultFamilyPresent(int family) const { return results_->IsFamilyPresent(family); }

int TProgramCompanions::TimeHistoryResultCount() const { return file_->CaseCount(); }

void TProgramCompanions::Clear() {
    TStepCompanions::Clear();
    results_->FreeFamily(ResultFamily::All);
    file_->Reset(0);
}

void TProgramCompanions::DiscardResults() {
    results_->FreeFamily(ResultFamily::All);
    // The files' results no longer fit the model either: forgotten, left on disk.
    file_->Reset(0);
    // The steps themselves stay, unlike in Clear; only their results flag drops.
    Steps().ResultsPresent = false;
}

std::unique_ptr<TModelFileCompanions> TProgramCompanions::NewScratch() const {
    return std::make_unique<TProgramCompanions>();
}

void TProgramCompanions::Adopt(TModelFileCompanions& scratch) {
    TStepCompanions::Adopt(scratch);
    if (auto* other = dynamic_cast<TProgramCompanions*>(&scratch)) {
        // Swaps the contents, not the pointers, so references to the program's store stay good and
        // the old results go to the scratch set.
        std::swap(*results_, *other->results_);
        // The file itself stays on disk: only which one the model uses changes.
        file_->Adopt(*other->file_);
    }
}

void RegisterModelFileChunks() {
    RegisterStepChunks();
    RegisterDynamicCaseChunk();
    TChunkHandler results;
    results.Write = [](TBinaryDataFile& file, int& error, TModelFileSession& s) {
        if (TResultsStore* store = ResultsOf(s)) store->Write(file, error);
    };
    results.Read = [](TBinaryDataFile& file, int& error, TModelFileSession& s) {
        TResultsStore* store = ResultsOf(s);
        if (!store) return;
        store->Read(file, error, s.LaterVersion);
        // Results sized for another model would be read past their arrays later on.
        const int springs = store->SpringMemberCount();
        // The counts compare only if the model's joints and members were read before this chunk. A
        // store for 10 members in a model of 12 is emptied, while a spring count of 0 passes with
        // any model.
        if (error == 0 && !s.LaterVersion &&
            (store->JointCount() != s.Model.Joints.Count() || store->MemberCount() != s.Model.Members.Count() ||
             (springs != 0 && springs != s.Model.SpringMembers.Count())))
            store->FreeFamily(ResultFamily::All);
    };
    RegisterModelFileChunk(Chunk::Results, results);
    RegisterTimeHistoryResultsChunks(ResultsFileOf);
}

}  // namespace bw
