#pragma once
// The construction steps held beside the frame model: per step the state of
// every joint (pinned, active, the restraint directions in force), of every
// member (active and the other attribute flags, releases, section) and of every
// static load case (applied or not). Applying a step puts its state into the
// model, so that the ordinary analysis and the windows see the structure of
// that step. Steps are numbered from 1; step 0 means none.
//
// The per-joint, per-member and per-case arrays follow the model: a deleted
// joint, member or case drops its own entry, so the entries after it stay with
// their records.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/file/ModelFile.h"
#include "model/records/ModelRecords.h"
#include "model/records/RecordList.h"

namespace bw {

class TBinaryDataFile;
class TFrameModel;

// The member flags a step keeps: 2 (inactive) to 14.
constexpr uint16_t kStepMemberFlags = 0x3FFE;
// The joint flags a step keeps: pinned and inactive.
constexpr uint16_t kStepJointFlags = JointFlag::Pinned | JointFlag::Inactive;

// View modes: one step's own state, or the results summed over the steps.
namespace StepView {
constexpr int Single = 1;
constexpr int Cumulative = 2;
}  // namespace StepView

struct TStepJoint {
    uint16_t Flags = 0;  // kStepJointFlags of the joint
    uint8_t Restraints = kAllDirectionsActive;  // directions of its supports in force
    bool Active() const { return (Flags & JointFlag::Inactive) == 0; }
};

struct TStepMember {
    uint16_t Flags = 0;  // kStepMemberFlags of the member
    TEndFixity Releases;
    SectionRef Section;
    bool Active() const { return (Flags & MemberFlag::Inactive) == 0; }
};

struct TStepCase {
    uint8_t Active = 0;
};

struct TStep {
    std::string Name;
    TRecordList<TStepJoint> Joints;
    TRecordList<TStepMember> Members;
    TRecordList<TStepCase> Cases;

    // Arrays sized to the model's counts; new entries take the model's state.
    bool Fit(const TFrameModel& model);
    // Every entry takes the model's present state, its cases' too; false when memory ran out.
    bool Take(const TFrameModel& model);
    bool CaseActive(int c) const { return c >= 1 && c <= Cases.Count() && Cases.At(c).Active != 0; }
};

class TStepManager {
public:
    TStepManager() = default;
    ~TStepManager() { DeleteAllSteps(); }
    TStepManager(const TStepManager&) = delete;
    TStepManager& operator=(const TStepManager&) = delete;

    int Count() const { return steps_.Count(); }
    TStep& Step(int n) { return steps_.At(n); }
    const TStep& Step(int n) const { return steps_.At(n); }
    bool InRange(int n) const { return n >= 1 && n <= Count(); }

    // Appends a step holding the model's present state and makes it current; the
    // first step applies every case, a later one the cases of the step before.
    // 0, or kErrorOutOfMemory with nothing added.
    int AddStep(int& n, const TFrameModel& model);
    // Last to first; no current step afterwards. The step results file stays on
    // disk (it belongs to the model that was saved with it).
    void DeleteAllSteps();
    // The step results are gone: the file is deleted and none are present.
    void DiscardStepResults();
    // The header's steps, fitted to the model; false when memory ran out.
    bool CreateSteps(const TFrameModel& model, int count);

    // Every step's arrays to the model's counts: 0, or non-zero at the first step
    // that could not grow. FitToModel answers true on a failure.
    int SizeStepsToModel(const TFrameModel& model);
    bool FitToModel(const TFrameModel& model) { return SizeStepsToModel(model) != 0; }
    // A deleted joint, member or static case leaves every step.
    void JointDeleted(int j);
    void MemberDeleted(int m);
    void DeleteLoadCase(int c);

    // Step n takes the model's joint and member attributes (n outside 1..Count: nothing).
    void StoreModelInStep(int n, const TFrameModel& model);
    // The model takes step n's joints, members, restraints and case loads.
    void ApplyStep(int n, TFrameModel& model) const;
    // Only the activity of joints and members; nothing unless there are several steps.
    void ApplyActivity(int n, TFrameModel& model) const;
    // Makes n current; for a step in range applies it and, when step results
    // exist and there are several steps, loads its results.
    void SelectStepResults(int n, TFrameModel& model);

    // The cumulative mode: on only while the steps' option flag is set, step results
    // exist, there are several steps and the cumulative view is chosen; off always.
    bool SetStepFlag(bool on);
    bool StepFlag() const { return stepFlag_; }

    // ---- the step chunks of the model file (11: state and steps, 31: their items)
    void StepStateWrite(TBinaryDataFile& file, int& error) const;
    void StepItemsWrite(TBinaryDataFile& file, int& error) const;
    // Refuse (error set, steps as they were) bodies whose counts the file or the
    // model cannot hold.
    void StepStateRead(TBinaryDataFile& file, int& error, const TFrameModel& model);
    void StepItemsRead(TBinaryDataFile& file, int& error, const TFrameModel& model);

    // Moves another manager's steps and state into this one (the other is emptied).
    void Adopt(TStepManager& other);

    int CurrentStep = 0;
    int ViewMode = StepView::Single;
    int OptionFlag = 1;  // the steps' option flag of the model file header
    // Results of a staged solution exist in the step results file.
    bool ResultsPresent = false;
    // Loads step n's results into the results store; installed by the analysis.
    std::function<bool(int)> LoadResults;
    // Deletes the step results file; installed by the analysis.
    std::function<void()> DiscardResults;

private:
    TOwnedPtrArray<TStep> steps_;
    bool stepFlag_ = false;
};

// The model takes the step's joints, members, restraints and case loads.
void ApplyStepState(const TStep& step, TFrameModel& model);

// The steps' list and their manager are one object.
using TStepList = TStepManager;

// The step results file: FileBesideDocument with ".Step".
std::string StepFilePath(const std::string& documentPath, const std::string& folder = {});

// The step part of what travels in the model file beside the model: the header's
// step words, the steps cleared before a read, a scratch manager for a read into
// a scratch model, and chunks 11 and 31 (RegisterStepChunks). A companions
// implementation that also carries results derives from it.
class TStepCompanions : public TModelFileCompanions {
public:
    explicit TStepCompanions(TStepManager& steps) : steps_(&steps) {}
    // A scratch set with a manager of its own.
    TStepCompanions() : owned_(std::make_unique<TStepManager>()), steps_(owned_.get()) {}
    int StepCount() const override { return steps_->Count(); }
    int CurrentStep() const override { return steps_->CurrentStep; }
    int StepViewMode() const override { return steps_->ViewMode; }
    int StepFlag() const override { return steps_->OptionFlag; }
    bool CreateSteps(TFrameModel& model, int count) override { return steps_->CreateSteps(model, count); }
    void Clear() override { steps_->DeleteAllSteps(); }
    std::unique_ptr<TModelFileCompanions> NewScratch() const override;
    // Takes the steps of a scratch set that is a TStepCompanions.
    void Adopt(TModelFileCompanions& scratch) override;
    TStepManager& Steps() { return *steps_; }

private:
    std::unique_ptr<TStepManager> owned_;
    TStepManager* steps_;
};

// Registers the bodies of chunks 11 and 31; they work on the session's
// TStepCompanions and write or read nothing for other companions.
void RegisterStepChunks();

}  // namespace bw
