#pragma once
// The Linked Joints dialog: makes a link group of the joints selected in the Frame
// window, edits or deletes a group, or takes the selected joints out of every group.
// It works on a copy of the model's groups and commits the copy only on OK.
#include <array>
#include <string>

#include "controls/Dialog.h"
#include "model/records/FrameModel.h"

namespace bw {

class TLinkedJointsDialog : public TDialog {
public:
    // `group` is the group edited when `editing`; s is the Frame window's set.
    TLinkedJointsDialog(TFrameModel& model, bool editing, int group, int s);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

    const TLinkGroupList& Working() const { return working_; }

private:
    void OnDeleteMode();
    void OnAddMode();
    void OnRotationChecks();
    // Which directions the selected joints may link: false when fewer than two are
    // selected; a pinned joint rules out the rotations.
    bool LinkableDirections();
    std::string DefaultName() const;
    void FillMasterList();
    bool Commit();

    TFrameModel& model_;
    bool editing_;
    int group_;
    int set_;
    TLinkGroupList working_;
    std::array<bool, 6> available_{};
    bool addMode_ = true;
    bool copied_ = false;
    TPoint3D orientation_;
};

// Runs the dialog; true on OK, with the model's groups replaced by the dialog's.
bool EditJointLinks(TFrameModel& model, bool editing, int group, int s);
// The Frame window's click on group n: its joints become the selection, then the
// dialog edits the group.
bool EditLinkGroup(TFrameModel& model, int group, int s);

}  // namespace bw
