// The AS4100 and NZS3404 checker is not built yet: the dispatch's counts only.
#include "design/codes/CodeCheckers.h"
#include "design/codes/PlaceholderChecker.h"

namespace bw {

std::unique_ptr<TCodeChecker> MakeAS4100Checker(int) {
    return std::make_unique<TPlaceholderChecker>(TPlaceholderCounts{18, 16, 5, true, 4, 5, 6});
}

}  // namespace bw
