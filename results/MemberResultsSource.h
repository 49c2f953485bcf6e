#pragma once
// What the values along members read of the analysis, answered from a results store: a
// slot's end actions, shape coefficients and joint displacements, the load cases'
// nonlinear settings, the construction-step mode, the plane-frame flag and whether a
// time-history key shows an envelope. Also the store's diagram maxima as the diagrams
// read them.
#include "results/ResultsStore.h"
#include "mechanics/along/DiagramTypes.h"
#include "mechanics/along/ModelMemberActions.h"

namespace bw {

class TFrameModel;
class TResultsFile;
class TStepManager;
struct TAnalysisRequest;
struct TAnalysisSettings;

// A load case's nonlinear settings as the member mechanics reads them.
TNonlinearSettings NonlinearSettingsOf(const TAnalysisSettings& settings);

// Results of `store` for the members of `model`. Without a step manager the
// construction-step mode is off, without a request the analysis is three-dimensional,
// without a results file no time-history key shows an envelope.
class TStoreResultsSource : public TMemberResultsSource {
public:
    TStoreResultsSource(const TFrameModel& model, const TResultsStore& store, const TStepManager* steps = nullptr,
                        const TAnalysisRequest* request = nullptr, const TResultsFile* resultsFile = nullptr)
        : model_(model), store_(store), steps_(steps), request_(request), resultsFile_(resultsFile) {}

    bool EndActions(const ResultKey& key, int member, TVector12& out) const override;
    bool Shape(const ResultKey& key, int member, TMemberShape& out) const override;
    bool JointDisplacements(const ResultKey& key, int joint, double out[6]) const override;
    // All off for a case that does not exist.
    TNonlinearSettings CaseSettings(int loadCase) const override;
    bool ConstructionStepMode() const override;
    bool TwoDimensional() const override;
    bool TimeHistoryCaseInfo(const ResultKey& key) const override;
    bool AbsoluteEnvelope(const ResultKey& key) const override;
    long Generation() const override { return store_.Generation(); }

    const TResultsStore& Store() const { return store_; }

private:
    const TFrameModel& model_;
    const TResultsStore& store_;
    const TStepManager* steps_;
    const TAnalysisRequest* request_;
    const TResultsFile* resultsFile_;
};

// The maxima records of a store (families 0 to 2, entries 1 to 9); anything outside
// reads 0 and is not written.
class TStoreMaximaTable : public TDiagramMaximaTable {
public:
    explicit TStoreMaximaTable(TResultsStore& store) : store_(store) {}
    double Get(int family, int entry) const override;
    void Set(int family, int entry, double value) override;

private:
    TResultsStore& store_;
};

}  // namespace bw
