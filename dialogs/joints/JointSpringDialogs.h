#pragma once
// The Joint Springs, Joint Displacements and Joint Masses dialogs. The spring and
// displacement dialogs choose a direction with picture buttons that show the Frame
// window's symbols; their typed value is an expression evaluated for every selected joint
// with its own X, Y and Z, and nothing is written unless every joint's value is a number.
#include <array>
#include <string>

#include "controls/Dialog.h"
#include "dialogs/joints/DirectionButtons.h"
#include "dialogs/joints/JointDialogContext.h"

namespace bw {

class TJointSpringsDialog : public TDialog {
public:
    static constexpr int kButtons = 7;

    explicit TJointSpringsDialog(const TJointDialogContext& context);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;
    const TDirectionButtonSet& Buttons() const { return set_; }

private:
    void ShowUnit(int position);

    TJointDialogContext context_;
    TButtonPictures pictures_;
    TDirectionButtonSet set_{&pictures_};
    std::array<TSpringButton, kButtons> buttons_;
};

class TJointDisplacementsDialog : public TDialog {
public:
    static constexpr int kButtons = 13;

    explicit TJointDisplacementsDialog(const TJointDialogContext& context);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;
    const TDirectionButtonSet& Buttons() const { return set_; }

private:
    void ShowUnit(int position);

    TJointDialogContext context_;
    TButtonPictures pictures_;
    TDirectionButtonSet set_{&pictures_};
    std::array<TDisplacementButton, kButtons> buttons_;
};

class TJointMassesDialog : public TDialog {
public:
    explicit TJointMassesDialog(const TJointDialogContext& context);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    void EnableValues(bool on);
    TJointDialogContext context_;
};

// Each runs its dialog on the context; true on OK.
bool EditJointSprings(const TJointDialogContext& context);
bool EditJointDisplacements(const TJointDialogContext& context);
bool EditJointMasses(const TJointDialogContext& context);

}  // namespace bw
