/*
 * Offers the layout of each Frame window tool bar to the caller's maker, in table order, and
 * reports whether all were made.
 */
#include "commands/frame/FrameBars.h"

#include "resources/StringIds.h"

namespace bw {

namespace {
constexpr TFrameBarLayout kFrameBars[] = {
    {30800, texts::BarTitles::Generate, TBarDocking::AnySideTop, false},
    {30850, texts::BarTitles::Member, TBarDocking::TopOrBottomBeside, true},
    {30810, texts::BarTitles::Joint, TBarDocking::AnySideLeft, false},
};
}  // namespace

int CreateFrameBars(const std::function<bool(const TFrameBarLayout&)>& make) {
    int made = 0;
    // A failure does not end the loop, but two bars out of three give 0.
    for (const TFrameBarLayout& bar : kFrameBars)
        if (make(bar)) ++made;
    return made == int(std::size(kFrameBars)) ? 1 : 0;
}

}  // namespace bw
