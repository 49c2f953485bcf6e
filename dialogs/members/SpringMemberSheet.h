#pragma once
// The Spring Member Properties sheet: a spring member's joints, length and slope (shown
// only), its orientation, six stiffnesses and label. Only the fields the user typed in
// are written, so the others keep the model's exact values.
#include <array>
#include <string>

#include "controls/PropertySheet.h"

namespace bw {

class TFrameModel;

class TSpringMemberPage : public TPropertyPage {
public:
    TSpringMemberPage(TFrameModel& model, int springMember, const TNumericsFormat& numbers);

    bool OnInitDialog() override;
    void OnEditChange(int id) override;
    bool OnApply() override;
    // True when OK wrote something.
    bool ModelChanged() const { return modelChanged_; }

private:
    TFrameModel& model_;
    int springMember_;
    std::array<bool, 6> stiffnessEdited_{};
    bool orientationEdited_ = false;
    bool labelEdited_ = false;
    bool modelChanged_ = false;
};

// Runs the sheet on spring member n (1-based); true when it closed with OK.
// Centred over `over` when given (the window the spring member was picked in).
bool EditSpringMember(TFrameModel& model, int springMember, const TNumericsFormat& numbers,
                      const TDrawTarget* over = nullptr);

}  // namespace bw
