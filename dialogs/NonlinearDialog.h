#pragma once
// The Nonlinear Analysis dialog: the static load cases a nonlinear analysis takes and
// the settings it gives them (effects, load increments, iteration limits, tolerance and
// convergence norm). Like the Analyse dialog it changes the request only on a valid OK.
#include <string>

#include "controls/Dialog.h"
#include "model/loads/AnalysisRequest.h"

namespace bw {

class TLoadCaseList;

constexpr int kNonlinearTemplate = 2911;
namespace NonlinearId {
constexpr int Cases = 4102;
constexpr int MemberPDelta = 4104;
constexpr int CoordUpdating = 4105;
constexpr int FramePDelta = 4106;
constexpr int AxialShortening = 4107;
constexpr int TensionCompression = 4108;
constexpr int Increments = 4111;
constexpr int MaxIterations = 4113;
constexpr int MinIterations = 4115;
constexpr int Tolerance = 4117;
constexpr int NormForces = 4119;  // then displacements, both
}  // namespace NonlinearId

constexpr int kMaxIncrements = 10000;
constexpr int kMaxNonlinearIterations = 10000;

class TNonlinearAnalysisDialog : public TDialog {
public:
    TNonlinearAnalysisDialog(TAnalysisRequest& request, const TLoadCaseList& cases);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    TAnalysisRequest& request_;
    const TLoadCaseList& cases_;
    std::string toleranceText_;
};

bool RunNonlinearAnalysisDialog(TAnalysisRequest& request, const TLoadCaseList& cases);

}  // namespace bw
