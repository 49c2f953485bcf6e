#pragma once
// The dialog kit's sheet helpers over a grid core: callers often hold no grid yet, so
// each takes the grid last and does nothing (0) without one.
#include <string>

#include "controls/BrowserHelpers.h"

namespace bw {

class TGridCore;

// A grid's caption strip as the kit's sheet heading (SetSheetCaption).
class TGridHeading : public TSheetHeading {
public:
    explicit TGridHeading(TGridCore& grid) : grid_(grid) {}
    std::string Caption() const override;
    void SetCaption(const std::string& text) override;

private:
    TGridCore& grid_;
};

// The whole grid is drawn again; 1, or 0 without a grid.
int InvalidateWindow(TGridCore* grid);

}  // namespace bw
