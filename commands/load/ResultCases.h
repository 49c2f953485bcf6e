#pragma once
// The items of the load-case selector: every static load case, then the nonlinear
// results and the mode shapes the results store holds, then every time-history case,
// each with its result key.
#include <string>
#include <vector>

#include "mechanics/results/ResultKey.h"

namespace bw {

class TFrameModel;
class TResultsStore;

struct TResultCaseItem {
    ResultKey key;
    std::string text;
};

std::vector<TResultCaseItem> ResultCaseItems(const TFrameModel& model, const TResultsStore& store);

// The position (0-based) of the key among the items, else of the first item; -1 for
// no items.
int ResultCaseIndex(const std::vector<TResultCaseItem>& items, const ResultKey& key);

}  // namespace bw
