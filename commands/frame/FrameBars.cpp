#include "commands/frame/FrameBars.h"

namespace bw {

namespace {
constexpr TFrameBarLayout kFrameBars[] = {
    {30800, 7, TBarDocking::AnySideTop, false},
    {30850, 9, TBarDocking::TopOrBottomBeside, true},
    {30810, 8, TBarDocking::AnySideLeft, false},
};
}  // namespace

int CreateFrameBars(const std::function<bool(const TFrameBarLayout&)>& make) {
    int made = 0;
    for (const TFrameBarLayout& bar : kFrameBars)
        if (make(bar)) ++made;
    return made == int(std::size(kFrameBars)) ? 1 : 0;
}

}  // namespace bw
