#include "design/codes/as4100/AS4100BiaxialChecks.h"

#include "design/codes/as4100/AS4100Checker.h"

namespace bw {

void CheckBiaxialSection(const TAS4100Log&, int, const TAS4100Capacities&, const TAS4100DesignActions&, double,
                         TAS4100KindResult&) {}
void CheckBiaxialMember(const TAS4100Log&, const TAS4100Capacities&, const TAS4100DesignActions&, double,
                        TAS4100KindResult&) {}
bool ReadDeflectionCheck(const TCheckContext&, int, const ResultKey&, int, TDeflectionCheck&) { return false; }
void CheckDeflection(const TAS4100Log&, const TDeflectionCheck&, TAS4100KindResult&) {}
std::string DeflectionLimitText(const TDesignRecord&, int) { return {}; }

}  // namespace bw
