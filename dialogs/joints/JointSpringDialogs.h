#pragma once
// The Joint Springs, Joint Displacements and Joint Masses dialogs. The spring and
// displacement dialogs choose a direction with picture buttons that show the Frame
// window's symbols; their typed value is an expression evaluated for every selected joint
// with its own X, Y and Z, and nothing is written unless every joint's value is a number.
#include <memory>
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "dialogs/joints/DirectionButtons.h"
#include "dialogs/joints/JointDialogContext.h"
#include "model/records/StoredValues.h"

namespace bw {

// The controls of a direction-and-value dialog.
struct TDirectionValueIds {
    int group;        // the box of the picture buttons
    int firstButton;  // button 1, "none"; the others follow
    int label, edit, units;
};

// Button 1 takes every record of its kind from the selected joints; another button
// gives them its direction with the typed value.
class TDirectionValueDialog : public TDialog {
public:
    const TDirectionButtonSet& Buttons() const { return set_; }

protected:
    TDirectionValueDialog(int templateId, const TJointDialogContext& context, const TDirectionValueIds& ids,
                          std::vector<std::unique_ptr<TDirectionButton>> buttons);

    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

    // The buttons' codes in this projection.
    virtual std::vector<int> Codes(int projection) const = 0;
    virtual std::string UnitText(int code) const = 0;
    // Removes joint j's records of the dialog's kind.
    virtual void RemoveAll(int j) = 0;
    // The field the value goes to and the typed value (display units) in internal units.
    virtual TStoredField Field() const = 0;
    virtual double Internal(int code, double typed) const = 0;
    // Gives joint j the value (internal units) in the code's direction.
    virtual void Store(int j, int code, double value) = 0;
    // A button was chosen.
    virtual void ButtonChosen(int /*position*/) {}

    void Choose(int position);
    const TJointDialogContext& Context() const { return context_; }

private:
    TJointDialogContext context_;
    TDirectionValueIds ids_;
    TButtonPictures pictures_;
    TDirectionButtonSet set_{&pictures_};
    std::vector<std::unique_ptr<TDirectionButton>> buttons_;
};

class TJointSpringsDialog : public TDirectionValueDialog {
public:
    explicit TJointSpringsDialog(const TJointDialogContext& context);

protected:
    std::vector<int> Codes(int projection) const override;
    std::string UnitText(int code) const override;
    void RemoveAll(int j) override;
    TStoredField Field() const override { return TStoredField::SpringStiffness; }
    double Internal(int code, double typed) const override;
    void Store(int j, int code, double value) override;
};

class TJointDisplacementsDialog : public TDirectionValueDialog {
public:
    explicit TJointDisplacementsDialog(const TJointDialogContext& context);
    bool OnInitDialog() override;
    void OnCommand(int id) override;

protected:
    std::vector<int> Codes(int projection) const override;
    std::string UnitText(int code) const override;
    void RemoveAll(int j) override;
    TStoredField Field() const override { return TStoredField::SupportDisplacement; }
    double Internal(int code, double typed) const override;
    void Store(int j, int code, double value) override;
    // The direction radio of the button's direction.
    void ButtonChosen(int position) override;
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
