#include "design/codes/as4100/AS4100CombinedActions.h"

#include "design/codes/as4100/AS4100Checker.h"

namespace bw {

double ReducedMomentCapacity(const TAS4100Log&, const TAS4100Section&, const TAS4100Capacities&,
                             const TAS4100DesignActions&, double, int) {
    return 0;
}

double InPlaneMemberCapacity(const TAS4100Log&, const TAS4100Section&, const TAS4100Capacities&,
                             const TAS4100DesignActions&, double, int) {
    return 0;
}

TOutOfPlaneInputs ReadOutOfPlaneInputs(const TCheckContext&, int, const ResultKey&) { return {}; }

double OutOfPlaneMemberCapacity(const TAS4100Log&, const TAS4100Section&, const TAS4100Capacities&,
                                const TAS4100DesignActions&, double, const TOutOfPlaneInputs&) {
    return 0;
}

}  // namespace bw
