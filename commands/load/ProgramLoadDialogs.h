#pragma once
// The program's load and case dialogs behind the Load window's commands: the case
// additions (Self Weight, Static, Static Combined, Dynamic, Seismic), Edit Case and
// Delete Case, each on the model document's current case.
#include "dialogs/loads/LoadEditDialogs.h"
#include "commands/load/LoadCommands.h"

namespace bw {

class TFrameModel;
class TModelDocument;
class TSectionLibrary;
class TWindowState;
struct ResultKey;

// The section masses checked for a self-weight load, with the warnings and, unless
// zero masses are ignored, the question about them; true when the loads may be made.
bool ConfirmSectionMasses(const TFrameModel& model, const TSectionLibrary& sections, bool ignoreZero);

class TProgramLoadDialogs : public TLoadDialogs {
public:
    // The load tables show what the model windows show.
    TProgramLoadDialogs(TModelDocument& document, const TWindowState& windows);

    bool RunLoadDialog(int command) override;
    TCaseDialogChanges EditCase(const ResultKey& key) override;
    TCaseDialogChanges DeleteCase() override;
    bool EditMemberLoadsOf(int member) override;
    bool EditJointLoadsOf(int joint) override;

    // The Static... and Static Combined... commands: a new case named by default, kept
    // only when its dialog ends with OK.
    bool AddLoadCase(bool combined);
    // The loads' own dialogs.
    TLoadEditDialogs& Loads() { return loads_; }

private:
    // The dialogs of the loads themselves (joint, member, thermal, dynamic loads and
    // the member self weight); false while none is built.
    bool RunLoadsDialog(int command);
    bool EditMemberSelfWeights();

    TModelDocument& document_;
    TLoadEditDialogs loads_;
};

}  // namespace bw
