#pragma once
// The joint attributes that are not supports: rigid or pinned, the orientation of the
// joint's local axes, and its label.
#include <array>
#include <string>

#include "controls/Dialog.h"
#include "dialogs/joints/AxesDiagram.h"
#include "dialogs/joints/DirectionButtons.h"
#include "dialogs/joints/JointDialogContext.h"

namespace bw {

class TJointTypeDialog : public TDialog {
public:
    explicit TJointTypeDialog(const TJointDialogContext& context);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    TJointDialogContext context_;
    TButtonPictures pictures_;
    TDirectionButtonSet set_{&pictures_};
    std::array<TJointTypeButton, 2> buttons_;
};

// The three angle texts (θx, θy, θz) in the display angle unit; the angles that cannot be
// typed in a plane view keep their texts.
class TJointOrientationDialog : public TDialog {
public:
    TJointOrientationDialog(const TJointDialogContext& context, std::array<std::string, 3>& texts);
    bool OnInitDialog() override;
    void OnEditChange(int id) override;
    void OnOK() override;
    // The angles the preview turns the axes by, radians.
    const TPoint3D& PreviewAngles() const { return preview_; }

private:
    void ReadPreview();

    TJointDialogContext context_;
    std::array<std::string, 3>& texts_;
    TPoint3D preview_;
    TAxesDiagram diagram_{context_.view, preview_};
};

// Each runs its dialog on the selected joints; true on OK.
bool EditJointType(const TJointDialogContext& context);
bool EditJointOrientation(const TJointDialogContext& context);
bool EditJointLabels(const TJointDialogContext& context);

}  // namespace bw
