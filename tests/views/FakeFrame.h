#pragma once
// A child frame as the view list and a view use it, counting what they asked of it.
#include <string>

#include "views/ViewSurface.h"

namespace bw::test {

class FakeFrame : public TFrameWindow {
public:
    void ApplyPlacement(const TLayoutPlacement& p) override {
        placement = p;
        ++placed;
    }
    TLayoutPlacement CurrentPlacement() const override { return placement; }
    void ActivateFrame() override { ++activations; }
    bool IsActiveFrame() const override { return false; }
    std::string FrameTitle() const override { return "Frame"; }

    TLayoutPlacement placement;
    int placed = 0, activations = 0;
};

}  // namespace bw::test
