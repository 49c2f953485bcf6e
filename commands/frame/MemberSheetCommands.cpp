/*
 * Opens the property sheets for members and spring members and the orientation command, each
 * inside its own edit step. Members reach the shared RunEntrySheet as an entry number, where a
 * negative number means that one member alone and a positive one a design member. The public
 * methods check steps, selection and range themselves, then RunEntrySheet runs the sheet and
 * refreshes the document. Spring members and orientation do not use entries, and discard all
 * results and mark their changes directly.
 */
#include "commands/frame/MemberSheetCommands.h"

#include "design/DesignCode.h"
#include "dialogs/EditSelection.h"
#include "commands/design/DesignCommands.h"
#include "commands/design/DesignCommandRules.h"
#include "commands/geometry/GeometryCommands.h"
#include "dialogs/members/MemberOrientation.h"
#include "dialogs/members/SpringMemberSheet.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/queries/MemberSections.h"
#include "model/records/ModelSelection.h"
#include "platform/KeyState.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

// F9 held asks for the member alone rather than the design member it belongs to.
int DesignEntryOf(const TFrameModel& model, int member) {
    // With F9 down member 7 gives entry -7; otherwise the result is the entry that member 7
    // belongs to.
    return plat::CurrentKeyState().IsDown(plat::Key::F9) ? -member : EntryIdOfMember(model, member);
}

}  // namespace

bool TMemberSheetCommands::StepsExist() const { return document_.Steps().Count() > 0; }

// Walks the selected members and gives up at the first whose entry differs from the one before. If
// members 3 and 4 both belong to entry 2 the answer is 2; with member 9 of entry 5 selected as
// well it is 0.
int TMemberSheetCommands::SelectedEntry() const {
    const TFrameModel& model = document_.Model();
    int entry = 0;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        if (!TModelSelection(model).IsMemberInSet(m, kFrameSet)) continue;
        const int e = EntryIdOfMember(model, m);
        if (entry != 0 && e != entry) return 0;
        entry = e;
    }
    return entry;
}

int TMemberSheetCommands::SelectedSpringMember() const {
    const TFrameModel& model = document_.Model();
    // With the count known to be exactly one, the first hit in the loop below is the only one.
    if (FrameCount(model.SpringMembers.SetCounts) != 1) return 0;
    for (int i = 1; i <= model.SpringMembers.Count(); ++i)
        if (TModelSelection(model).IsSpringMemberInSet(i, kFrameSet)) return i;
    return 0;
}

int TMemberSheetCommands::SelectedMembers() const { return FrameCount(document_.Model().Members.SetCounts); }

TCommandTable TMemberSheetCommands::Table() {
    // The rows capture this object, so it must outlive the table.
    return {
        {cmd::MemberProperties, [this] { EditMemberProperties(); },
         [this](TCommandUI& ui) { ui.Enable(!StepsExist() && SelectedMembers() == 1); }},
        {cmd::MemberOrientation, [this] { RunOrientationCommand(); },
         [this](TCommandUI& ui) { ui.Enable(!StepsExist() && SelectedMembers() > 0); }},
        {cmd::DesignDetails,
         [this] { EditMemberEntry(TModelSelection(document_.Model()).FirstSelectedMember(kFrameSet)); },
         [this](TCommandUI& ui) {
             // Built afresh on each update, so the row follows the current design code, steps and
             // selection.
             const TDesignCommandState state{GetDesignCode(document_.Model()), StepsExist(), SelectedMembers()};
             ui.Enable(DesignCommandEnabled(cmd::DesignDetails, state));
         }},
    };
}

// Callers have already ruled out construction steps and picked a valid entry. The reselect flag is
// true for EditMemberEntry, where the member need not be selected beforehand, and false where the
// entry came from the selection itself.
bool TMemberSheetCommands::RunEntrySheet(int entry, bool reselect) {
    TModelDocument::TEditStep step(document_, texts::General::EditMember);
    if (!RunMemberPropertySheet(document_.Model(), document_.Sections(), document_.Numbers(), entry,
                                DesignSheetSetup(document_.Model()))) {
        step.Cancel(false);
        return false;
    }
    TFrameModel& model = document_.Model();
    const TIntList members = EntryMemberNumbers(model, entry);
    if (reselect && entry > 0 && members.Count() > 0) {
        // The whole design member stays selected, as it was picked.
        TSelectionEdit selection(model);
        // Cleared first, so that the design member ends up as the whole selection instead of being
        // added to the old one.
        selection.ClearSet(kFrameSet);
        selection.AddDesignMemberToSet(members.At(1), kFrameSet);
    }
    // The member's section goes to the front of the recently used ones.
    SectionRef section;
    // An entry without members, or a first member without a section, leaves the recent list alone.
    if (members.Count() > 0 && GetMemberSectionRef(model, members.At(1), section))
        document_.RecentSections().Push(section);
    // Selection is among the changes because the block above may have replaced it.
    RefreshAfterGeometryEdit(document_, Change::Attributes | Change::Selection);
    return true;
}

bool TMemberSheetCommands::EditMemberProperties() {
    if (StepsExist() || SelectedMembers() != 1) return false;
    // The minus sign asks for the member alone, even when it belongs to a design member and F9 is
    // not held.
    return RunEntrySheet(-TModelSelection(document_.Model()).FirstSelectedMember(kFrameSet), false);
}

bool TMemberSheetCommands::OffersProperties() const {
    // Selected members take precedence: a spring member selected along with them is not
    // considered. EditProperties decides in the same order, and the two must stay in agreement.
    if (SelectedMembers() > 0) return !StepsExist() && SelectedEntry() != 0;
    return SelectedSpringMember() != 0;
}

bool TMemberSheetCommands::EditProperties(const TDrawTarget* over) {
    if (SelectedMembers() > 0) {
        if (StepsExist() || SelectedEntry() == 0) return false;
        // SelectedEntry has shown that all the selected members share one entry, so the first can
        // stand for them. With F9 held it is that first member alone that gets edited.
        return RunEntrySheet(DesignEntryOf(document_.Model(), TModelSelection(document_.Model()).FirstSelectedMember(kFrameSet)),
                             false);
    }
    const int spring = SelectedSpringMember();
    return spring != 0 && EditSpringMemberProperties(spring, over);
}

bool TMemberSheetCommands::EditMemberEntry(int member) {
    const TFrameModel& model = document_.Model();
    // The range test also catches Design Details being run with no member selected.
    if (StepsExist() || member < 1 || member > model.Members.Count()) return false;
    return RunEntrySheet(DesignEntryOf(model, member), true);
}

bool TMemberSheetCommands::EditSpringMemberProperties(int springMember, const TDrawTarget* over) {
    if (springMember < 1 || springMember > document_.Model().SpringMembers.Count()) return false;
    TModelDocument::TEditStep step(document_, texts::SubstructureTexts::EditSpringMember);
    if (!EditSpringMember(document_.Model(), springMember, document_.Numbers(), over)) {
        step.Cancel(false);
        return false;
    }
    document_.DiscardResults(ResultFamily::All, 0);
    // Geometry is marked too, unlike after the orientation command, which marks the attributes
    // only.
    document_.MarkChanged(Change::Geometry | Change::Attributes);
    return true;
}

bool TMemberSheetCommands::RunOrientationCommand() {
    // The same conditions as the table row, repeated because the method is public.
    if (StepsExist() || SelectedMembers() == 0) return false;
    TModelDocument::TEditStep step(document_, texts::FrameTexts::Orientation);
    if (!RunMemberOrientationCommand(document_.Model(), document_.Sections(), document_.Numbers())) {
        step.Cancel(false);
        return false;
    }
    document_.DiscardResults(ResultFamily::All, 0);
    document_.MarkChanged(Change::Attributes);
    return true;
}

}  // namespace bw
