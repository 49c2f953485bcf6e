#pragma once
// The member attribute dialogs: end releases, the member type, the shear areas used, the
// labels, whether the mass and the self weight count, and the rigid end offsets. Each
// shows the first selected member and, on OK, writes its value to every selected member.
#include <array>
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "dialogs/joints/DirectionButtons.h"
#include "model/records/ModelRecords.h"
#include "sections/SectionRef.h"

namespace bw {

class TFrameModel;
class TSectionLibrary;

// What the member dialogs work on: the model and the selection set whose members they
// edit (1, the Frame window's; 3, the Load window's).
struct TMemberDialogContext {
    TFrameModel& model;
    const TNumericsFormat& numbers;  // the document's, that the fields are written in
    const TSectionLibrary& sections;
    int set = 1;

    // The selected members in member order.
    std::vector<int> SelectedMembers() const;
    // The first selected member, 0 for none.
    int FirstMember() const;
    // Sets or clears the flag of every selected member.
    void SetFlag(uint16_t flag, bool on) const;
};

// The release boxes in the order of the dialog's controls: end 1 Tx', My', Mz', then
// end 2 the same; a ticked box is a released end moment.
using TReleaseTicks = std::array<bool, 6>;
TReleaseTicks ReleaseTicksOf(const TEndFixity& fixity);
void ApplyReleaseTicks(const TReleaseTicks& ticks, TEndFixity& fixity);
// The pattern picture (1..4) that the ticks stand for: none, end 1, end 2 or both ends
// released.
int ReleasePatternOf(const TReleaseTicks& ticks);

// A pattern's picture: a member with the Frame window's circle at each released end.
class TReleasePatternButton : public TFacePictureButton {
public:
    void SetPattern(int pattern) { pattern_ = pattern; }

protected:
    void PaintPicture(TDrawTarget& dc, const TIntRect& face) override;

private:
    int pattern_ = 1;
};

class TMemberReleasesDialog : public TDialog {
public:
    explicit TMemberReleasesDialog(const TMemberDialogContext& context);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    TReleaseTicks ReadTicks();
    void ShowTicks(const TReleaseTicks& ticks);

    TMemberDialogContext context_;
    TEndFixity fixity_;
    std::array<TReleasePatternButton, 4> patterns_;
};

class TMemberTypeDialog : public TDialog {
public:
    explicit TMemberTypeDialog(const TMemberDialogContext& context);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    TMemberDialogContext context_;
};

class TShearAreaDialog : public TDialog {
public:
    explicit TShearAreaDialog(const TMemberDialogContext& context);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    TMemberDialogContext context_;
};

// The six offset texts are evaluated for every selected member, with that member's
// variables, before any member is changed: a text that makes no sense for one member
// changes none.
class TMemberOffsetsDialog : public TDialog {
public:
    explicit TMemberOffsetsDialog(const TMemberDialogContext& context);
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    TMemberDialogContext context_;
};

// Each runs its dialog on the selected members; true on OK.
// Select Section, started at `chosen`, then the pick given to every selected member;
// false without a dialog when the model has no members.
bool EditSectionType(const TMemberDialogContext& context, SectionRef& chosen);
bool EditMemberReleases(const TMemberDialogContext& context);
bool EditMemberType(const TMemberDialogContext& context);
bool EditMemberShearArea(const TMemberDialogContext& context);
bool EditMemberOffsets(const TMemberDialogContext& context);
bool EditMemberLabels(const TMemberDialogContext& context);
// Ignore or include: false without a dialog when no member is selected.
bool EditMemberMasses(const TMemberDialogContext& context);
bool EditMemberSelfWeight(const TMemberDialogContext& context);

}  // namespace bw
