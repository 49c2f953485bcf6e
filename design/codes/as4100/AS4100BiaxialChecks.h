#pragma once
// The check kinds that compare more than one action with more than one capacity: the
// biaxial bending interaction of the section (kind 15) and of the member (kind 16), and the
// serviceability deflections against the entry's deflection limits 1 and 2 (kinds 17, 18).
// Each writes its rows and gives the utilisation; the caller records it.
#include <array>
#include <string>

#include "mechanics/results/ResultKey.h"

namespace bw {

class TAS4100Log;
struct TAS4100Capacities;
struct TAS4100DesignActions;
struct TAS4100KindResult;
struct TCheckContext;
struct TDeflectionLimit;
struct TDesignRecord;

// Kind 15, phi its capacity factor. Reads Nt (in tension) or Ns, and for compact I sections
// and SHS Mrx and Mry, for any other section Msx and Msy.
void CheckBiaxialSection(const TAS4100Log& log, int shape, const TAS4100Capacities& c,
                         const TAS4100DesignActions& actions, double phi, TAS4100KindResult& result);
// Kind 16, phi its capacity factor. Reads Mrx, Mry and Mox in tension; Mix, Miy and Mox in
// compression.
void CheckBiaxialMember(const TAS4100Log& log, const TAS4100Capacities& c, const TAS4100DesignActions& actions,
                        double phi, TAS4100KindResult& result);

// One deflection check: which limit, its text, the largest deflection along the entry and
// the deflection the limit allows (NaN when its text does not evaluate).
struct TDeflectionCheck {
    int axis = 0;  // 0 major, 1 minor
    std::string limitText;
    double deflection = 0;
    double allowed = 0;
};
// The deflection the two limits last worked out allow, kept while their texts and the
// length stay: the evaluator is the program's, threads take turns at it, and the load
// cases of one entry would work each limit out again.
class TDeflectionLimitMemo {
public:
    // Limit 1 or 2 for the length.
    double Allowed(int limit, const TDeflectionLimit& text, double length);

private:
    struct TKept {
        std::string expression;
        double length = 0;
        double allowed = 0;
        bool valid = false;
    };
    std::array<TKept, 2> kept_{};
};
// Limit 1 or 2 of the entry's record under the key (a limit the record lacks allows no
// deflection); false for an entry without a record.
bool ReadDeflectionCheck(const TCheckContext& ctx, int entry, const ResultKey& key, int limit,
                         TDeflectionLimitMemo& limits, TDeflectionCheck& check);
// The row of a deflection check; an allowed deflection that is no number or not above 0
// fails with a caution.
void CheckDeflection(const TAS4100Log& log, const TDeflectionCheck& check, TAS4100KindResult& result);
// The text of limit 1 or 2 of the record; empty when it has no such limit.
std::string DeflectionLimitText(const TDesignRecord& record, int limit);

}  // namespace bw
