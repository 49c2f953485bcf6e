/*
 * Stands in for the two interfaces a view state calls, keeping sliders' visibility and captions
 * and the owner's invalidations and mouse capture in public members that a test reads or presets.
 */
#pragma once
// A view state's sliders and owner that write down what they are asked.
#include <array>
#include <string>
#include <optional>
#include <vector>

#include "graphics/ViewState.h"

namespace bw::test {

class FakeSliders : public TViewSliders {
public:
    bool Exists(int) const override { return true; }
    bool IsVisible(int slider) const override { return visible[slider]; }
    void Show(int slider, bool show) override { visible[slider] = show; }
    void Place(int, const TIntRect&) override {}
    void SetPosition(int, int) override {}
    int Position(int) const override { return 0; }
    void SetCaption(int slider, const std::string& text) override { captions[slider] = text; }

    // Indexed directly by slider number, so only 0, 1 and 2 are valid.
    std::array<bool, 3> visible{};
    std::array<std::string, 3> captions;
};

class FakeOwner : public TViewStateOwner {
public:
    void InvalidateViewRect(const TIntRect* rect, bool) override {
        // A null rectangle is counted as a whole-view request and adds nothing to the list.
        if (rect) invalidated.push_back(*rect);
        else ++wholeInvalidations;
    }
    bool CaptureMouse() override {
        // A refused capture also clears an earlier one.
        captured = !othersHoldTheMouse;
        return captured;
    }
    void ReleaseMouse() override { captured = false; }
    bool WorkAreaRect(TIntRect& area) const override {
        // Without a preset work area the caller's rectangle stays untouched and the result is
        // false.
        if (workArea) area = *workArea;
        return workArea.has_value();
    }

    std::vector<TIntRect> invalidated;
    int wholeInvalidations = 0;
    bool captured = false;
    bool othersHoldTheMouse = false;
    std::optional<TIntRect> workArea;
};

}  // namespace bw::test
