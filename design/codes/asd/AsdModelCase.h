#pragma once
// The case values of the allowable-stress checks read from the model, its results and the
// member actions of one analysed load case, for one design entry.
#include "design/codes/asd/AsdCaseData.h"
#include "mechanics/results/ResultKey.h"
#include "model/design/DesignEntries.h"

namespace bw {

class TFrameModel;
class TModelMemberActions;
class TResultsStore;

class TAsdModelCase final : public TAsdCaseData {
public:
    // `record`: the entry's design record (nullptr: looked up where needed); `factor`: the
    // load case's allowable stress factor as the run takes it.
    TAsdModelCase(const TFrameModel& model, const TResultsStore& results, TModelMemberActions& actions,
                  const ResultKey& key, const TDesignEntry& entry, const TDesignRecord* record, double factor)
        : model_(model), results_(results), actions_(actions), key_(key), entry_(entry), record_(record),
          factor_(factor) {}

    TResultExtremes Extremes(int resultKind) override;
    double EndAction(int k) const override;
    double MemberLength() const override;
    TPoint3D EndPosition(int end) const override;
    TPoint3D EndTranslation(int end) const override;
    double BaseLevel() const override;
    // Only a static case has member loads.
    bool HasTransverseLoad(bool major) const override;
    bool BothEndsReleased(int dof) const override;
    int FrameType() const override;
    double StressFactor() const override { return factor_; }

private:
    const TFrameModel& model_;
    const TResultsStore& results_;
    TModelMemberActions& actions_;
    ResultKey key_;
    const TDesignEntry& entry_;
    const TDesignRecord* record_;
    double factor_;
};

}  // namespace bw
