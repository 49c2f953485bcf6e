#pragma once
// The Restraints dialog: the restraint of the selected joints, chosen with a pattern
// button (a support symbol of the Frame window) or direction by direction. OK gives every
// selected joint the restraint; no direction ticked removes its supports and springs.
#include <array>

#include "controls/Dialog.h"
#include "dialogs/joints/DirectionButtons.h"
#include "dialogs/joints/JointDialogContext.h"
#include "model/records/ModelRecords.h"

namespace bw {

class TRestraintsDialog : public TDialog {
public:
    static constexpr int kPatterns = 11;

    explicit TRestraintsDialog(const TJointDialogContext& context);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

    const TSixFlags& Flags() const { return flags_; }
    // The position of the first button of the flags' code, else the catch-all button.
    int FindPatternButton(const TSixFlags& flags) const;
    const TDirectionButtonSet& Buttons() const { return set_; }

private:
    void RefreshCheckBoxes();
    void SelectPattern(int position);

    TJointDialogContext context_;
    TButtonPictures pictures_;
    TDirectionButtonSet set_{&pictures_};
    std::array<TRestraintButton, kPatterns> buttons_;
    TSixFlags flags_{};
};

// Runs the dialog on the context; true on OK.
bool EditRestraints(const TJointDialogContext& context);

// The restraint of the first selected joint, in joint order, that has a support record:
// its first record's flags. False when no selected joint has one.
bool FirstSelectedRestraint(const TJointDialogContext& context, TSixFlags& flags);

}  // namespace bw
