/*
 * Shows the loads of one member or joint in a grid and lets them be changed or deleted without
 * touching the model until OK. The edit functions copy the object's loads from the real case into
 * a temporary one and remember the position each came from. The dialog's table is bound to that
 * copy. After OK on an ordinary case the remaining rows are written back onto the remembered
 * positions and the static results are discarded. On Cancel the copy is simply dropped.
 */
#include "dialogs/loads/LoadTableDialog.h"

#include <functional>
#include <span>

#include "controls/Messages.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/ResultsStore.h"
#include "tables/data/DataColumns.h"
#include "tables/data/SheetEditContext.h"

namespace bw {

namespace {
using namespace dlg::LoadTable;

// One grid column: its title is text number item of the object's column list, and unitLine, where
// given, supplies the second header line.
struct TTableColumn {
    int item;
    // A function and not a text, so that the unit is asked for when the dialog opens.
    std::string (*unitLine)();
    TColumnAlign align;
    int width;
    bool editable;  // when the case is
    TCellType type;
};

constexpr TTableColumn kMemberColumns[] = {
    {1, nullptr, TColumnAlign::Centre, 60, false, TCellType::Edit},
    {2, nullptr, TColumnAlign::Centre, 40, false, TCellType::Edit},
    {3, nullptr, TColumnAlign::Centre, 50, true, TCellType::ChoiceList},
    {4, LengthUnitText, TColumnAlign::Right, 60, true, TCellType::Edit},
    {5, LengthUnitText, TColumnAlign::Right, 60, true, TCellType::Edit},
    {6, ForceMomentAndDistForceUnits, TColumnAlign::Right, 80, true, TCellType::Edit},
    {7, ForceMomentAndDistForceUnits, TColumnAlign::Right, 80, true, TCellType::Edit},
};
constexpr TTableColumn kJointColumns[] = {
    {1, nullptr, TColumnAlign::Centre, 70, false, TCellType::Edit},
    {2, nullptr, TColumnAlign::Centre, 50, false, TCellType::Edit},
    {3, nullptr, TColumnAlign::Centre, 70, true, TCellType::ChoiceList},
    {4, ForceAndMomentUnits, TColumnAlign::Right, 70, true, TCellType::Edit},
};

// The case the key names with its number; none for another kind or a case not in the model.
TLoadCase* KeyCase(TSheetEditContext& context) {
    const ResultKey& key = context.CurrentKey();
    TLoadCaseList& cases = context.Model().LoadCases;
    // Cases are numbered from 1, so index 0 names none; the check must come before the list is
    // indexed.
    if (key.kind != 0 || key.index < 1 || key.index > cases.Count()) return nullptr;
    return &cases.Case(key.index);
}

// The working list of one ordinary case named like the real one.
TLoadCase* NewWorkingCase(TLoadCaseList& working, const TLoadCase& real) {
    int number = 0;
    // The number is an output of AddCase and is used as an index below, so it is checked along
    // with the return code.
    if (working.AddCase(CaseType::Ordinary, number) != 0 || number < 1) return nullptr;
    working.Case(number).Name = real.Name;
    return &working.Case(number);
}

}  // namespace

TLoadTableDialog::TLoadTableDialog(TSheetEditContext& context, TObject object, int number, TLoadCase& loads,
                                   const std::string& caseName, bool editable)
    : TDialog(kTemplate), context_(context), object_(object), number_(number), loads_(loads), caseName_(caseName), editable_(editable) {
    if (object == TObject::Member) table_ = std::make_unique<TMemberLoadsTable>(context);
    else table_ = std::make_unique<TJointLoadsTable>(context);
    // The table works directly on the caller's case, held by reference, so that case must outlive
    // the dialog.
    table_->BindToCase(&loads_, editable_);
    grid_.AttachTable(table_.get(), false);
}

bool TLoadTableDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // The columns are made now, when a window on screen has given the grid its font.
    const bool member = object_ == TObject::Member;
    const int list = member ? lists::MemberLoadsColumns : lists::JointLoadsColumns;
    // The two column arrays differ in length; spans give both branches of the choice one type.
    for (const TTableColumn& column : member ? std::span<const TTableColumn>(kMemberColumns)
                                             : std::span<const TTableColumn>(kJointColumns)) {
        TColumnInfo info;
        info.Title = GetStrMenuText(list, column.item);
        info.SecondLine = column.unitLine ? column.unitLine() : std::string();
        info.Alignment = static_cast<int>(column.align);
        // At least the width, wider where a header line needs it.
        info.Width = -column.width;
        // A column can be edited only if both it and the case allow it; the number and other fixed
        // columns stay read-only even on an ordinary case.
        info.ReadOnly = column.editable && editable_ ? 0 : 1;
        info.Type = column.type;
        grid_.Columns().AddColumn(info);
    }
    grid_.RefreshRows(true);
    const TFrameModel& model = context_.Model();
    std::string object;
    if (object_ == TObject::Member) {
        SetTitle(GetStrMenuText(texts::General::MemberLoads));
        // The member's text is appended to the label from the template, while the joint branch
        // below replaces that label altogether.
        object = Item(ObjectLabel).GetText() + MemberDisplayText(model, number_, false);
        const std::string label = MemberLabel(model, number_);
        if (!label.empty()) object += " (" + label + ")";
    } else {
        SetTitle(GetStrMenuText(texts::General::JointLoads));
        object = GetStrMenuText(texts::JointsColumns::Joint) + ": " + model.Joints.JointText(number_, true);
    }
    Item(ObjectLabel).SetText(object);
    Item(CaseLabel).SetText(Item(CaseLabel).GetText() + caseName_);
    // Loads are added in the Load window, not here.
    Item(Add).Enable(false);
    Item(Add).Show(false);
    // On a case that is only shown, Delete is disabled as well as the cells, so the working copy
    // cannot change.
    Item(Delete).Enable(editable_);
    Item(kIdOk).SetFocus();
    return true;
}

void TLoadTableDialog::OnCommand(int id) {
    if (id == Delete) {
        DeleteSelectedRows();
        return;
    }
    TDialog::OnCommand(id);
}

void TLoadTableDialog::DeleteSelectedRows() {
    // A selection of single cells is refused with a message, so that a load is deleted only when
    // its whole row was marked.
    if (!grid_.Selection().AreRowsSelected()) {
        MessageById(texts::General::SelectWholeRows, MB_OK, 0);
        return;
    }
    TGridRange range;
    grid_.Selection().GetSelection(range);
    const bool member = object_ == TObject::Member;
    const int count = member ? loads_.MemberLoads.Count() : loads_.JointLoads.Count();
    // Runs from the bottom up because each deletion moves the later loads down by one: for rows 2
    // to 4 it deletes 4, 3, 2, and the rows still to go keep their numbers.
    for (int row = range.Bottom; row >= range.Top; --row) {
        const int load = grid_.GridRowToTable(row);
        // Grid rows that stand for no load, such as headers, are skipped. The count taken before
        // the loop still serves, since the load numbers only fall.
        if (load < 1 || load > count) continue;
        if (member) loads_.DeleteMemberLoad(load);
        else loads_.DeleteJointLoad(load);
    }
    // The selected rows are gone, so the selection is cleared before the grid is rebuilt from the
    // shorter list.
    grid_.Selection().ClearSelection();
    grid_.RefreshRows(true);
}

void WriteRowsBack(const std::vector<int>& positions, int rows, const std::function<void(int)>& deleteAt,
                   const std::function<void(int row, int position)>& writeRow) {
    const int remembered = static_cast<int>(positions.size());
    // From the highest position down, so that the lower ones stay where they were.
    for (int k = remembered; k > rows; --k) deleteAt(positions[k - 1]);
    for (int row = rows; row >= 1; --row) writeRow(row, row <= remembered ? positions[row - 1] : 0);
}

namespace {

// The dialog on the working copy; true when the rows went back into the real case.
bool RunLoadTable(TSheetEditContext& context, TLoadTableDialog::TObject object, int number, TLoadCase& real,
                  TLoadCase& working, const std::function<void()>& writeBack) {
    // Decides both whether the grid can be edited and whether OK writes anything back.
    const bool editable = real.CaseType == CaseType::Ordinary;
    TLoadTableDialog dialog(context, object, number, working, real.Name, editable);
    // The dialog runs first in the condition, so a case that cannot be edited is still shown; it
    // then returns false whichever way it was closed.
    if (!dialog.RunModal() || !editable) return false;
    writeBack();
    // The static results were computed with the old loads, so they are discarded once the rows are
    // in the real case.
    context.DiscardResults(ResultFamily::Static, 0);
    return true;
}

}  // namespace

bool EditMemberLoads(TSheetEditContext& context, int member) {
    TLoadCase* real = KeyCase(context);
    if (member < 1 || member > context.Model().Members.Count() || !real) return false;
    // The temporary list lives until this function returns, and the write-back runs inside
    // RunLoadTable, so the references its lambdas capture are still valid then.
    TLoadCaseList list(context.Model());
    TLoadCase* working = NewWorkingCase(list, *real);
    if (!working) return false;
    std::vector<int> positions;
    for (int i = 1; i <= real->MemberLoads.Count(); ++i) {
        const TMemberLoad& load = real->MemberLoads.At(i);
        if (load.Member != member) continue;
        int n = 0;
        // If a load cannot be copied, the edit is given up before the dialog opens; a partial copy
        // written back would lose loads.
        if (working->NewMemberLoad(n) != 0) return false;
        TMemberLoad& copy = working->MemberLoads.At(n);
        // Copies the whole record first, so the assignments to Kind and SelectionBits must follow
        // it.
        copy = load;
        // The self-weight mark stays behind.
        copy.Kind = static_cast<int16_t>(load.EffectiveKind());
        copy.SelectionBits = {};
        // The loop ascends, so the positions do too, as WriteRowsBack needs for its deletions from
        // the last down.
        positions.push_back(i);
    }
    return RunLoadTable(context, TLoadTableDialog::TObject::Member, member, *real, *working, [&] {
        WriteRowsBack(
            positions, working->MemberLoads.Count(), [&](int at) { real->DeleteMemberLoad(at); },
            [&](int row, int at) {
                // A row without a position first gets a new load, whose number comes back in at;
                // if that fails, this row is skipped and the others are still written.
                if (at == 0 && real->NewMemberLoad(at) != 0) return;
                const TMemberLoad& load = working->MemberLoads.At(row);
                real->SetMemberLoadMember(at, load.Member);
                real->SetMemberLoadKind(at, load.Kind, false);
                const double values[] = {load.LeftDistance, load.RightDistance, load.LeftMagnitude,
                                         load.RightMagnitude, load.AuxValue};
                // SetMemberLoadValue counts its values from 1, so the array's order is the
                // numbering: 1 and 2 the distances, 3 and 4 the magnitudes, 5 the auxiliary value.
                for (int v = 1; v <= 5; ++v) real->SetMemberLoadValue(at, v, values[v - 1]);
            });
    });
}

bool EditJointLoads(TSheetEditContext& context, int joint) {
    TLoadCase* real = KeyCase(context);
    if (joint < 1 || joint > context.Model().Joints.Count() || !real) return false;
    TLoadCaseList list(context.Model());
    TLoadCase* working = NewWorkingCase(list, *real);
    if (!working) return false;
    std::vector<int> positions;
    for (int i = 1; i <= real->JointLoads.Count(); ++i) {
        const TJointLoad& load = real->JointLoads.At(i);
        if (load.Joint != joint) continue;
        // Only the joint, magnitude and direction are copied, the same three that the write-back
        // sets.
        if (working->AddJointLoad(load.Joint, load.Magnitude, load.Direction) != 0) return false;
        positions.push_back(i);
    }
    return RunLoadTable(context, TLoadTableDialog::TObject::Joint, joint, *real, *working, [&] {
        WriteRowsBack(
            positions, working->JointLoads.Count(), [&](int at) { real->DeleteJointLoad(at); },
            [&](int row, int at) {
                // As for members, position 0 asks for a new load and at receives its number.
                if (at == 0 && real->NewJointLoad(at) != 0) return;
                const TJointLoad& load = working->JointLoads.At(row);
                real->SetJointLoadJoint(at, load.Joint);
                real->SetJointLoadDirection(at, load.Direction);
                real->SetJointLoadMagnitude(at, load.Magnitude);
            });
    });
}

}  // namespace bw
