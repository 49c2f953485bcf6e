// The AIJ checker is not built yet: the dispatch's counts only.
#include "design/codes/CodeCheckers.h"
#include "design/codes/PlaceholderChecker.h"

namespace bw {

std::unique_ptr<TCodeChecker> MakeAijChecker() {
    return std::make_unique<TPlaceholderChecker>(TPlaceholderCounts{12, 12, 6, false, 0, 0, 19});
}

}  // namespace bw
