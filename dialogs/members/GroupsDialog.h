#pragma once
// Groups: the user groups of members, their names and colours. Edits go into the model's
// list as they are made; Cancel puts back the list the dialog opened on. A name typed for
// a group is refused (the group stays the current one) when it is empty, longer than a
// set name may be, or another group's name; a name the dialog did not change is taken as
// it is.
#include "controls/ColourPicker.h"
#include "controls/Dialog.h"
#include "model/records/NamedSet.h"

namespace bw {

class TFrameModel;

// A member in the group's colour between two joint markers, inside a one-pixel frame.
class TGroupColourBox : public TColourBox {
protected:
    void PaintInside(TDrawTarget& dc, const TIntRect& client) override;
};

class TGroupsDialog : public TDialog {
public:
    // `fresh`: the position of a group made for this run (its default name is checked as
    // a typed one); 0 for none.
    TGroupsDialog(TGroupList& groups, int fresh = 0);
    bool OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnEditChange(int id) override;
    void OnCommand(int id) override;
    void OnOK() override;
    void OnCancel() override;

    // False when memory ran out copying the list, so that Cancel could not restore it.
    bool Copied() const { return copied_; }
    int Current() const { return current_; }
    // A name or a colour differs from the list the dialog opened on.
    bool Changed() const;
    const TGroupColourBox& Swatch() const { return swatch_; }

private:
    // The current group's controls from the group.
    void ShowCurrent();
    // The name in the field may stand for the current group; refused with its message.
    bool AcceptCurrentName();

    TGroupList& groups_;
    TGroupList saved_;
    bool copied_ = false;
    int fresh_;
    int current_ = 0;
    TGroupColourBox swatch_;
};

// The Groups dialog on the model's groups: false at once when there is none (or the list
// could not be copied, which is told), otherwise true on OK, with `changed` set when a
// name or a colour changed.
bool RunGroupsDialog(TFrameModel& model, int fresh, bool& changed);

}  // namespace bw
