#pragma once
// The Member Loads and Joint Loads dialogs: the loads of one member or joint in the
// current static case, in a grid over a working copy. Rows may be changed or deleted;
// OK on an ordinary case writes the rows back onto the case positions the object's
// loads had, in their order. Combined and self-weight cases are only shown.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "model/loads/LoadCases.h"
#include "tables/data/LoadTables.h"
#include "tables/grid/GridCore.h"

namespace bw {

class TSheetEditContext;

class TLoadTableDialog : public TDialog {
public:
    enum class TObject { Member, Joint };
    // `loads` is the working copy's case; `editable` when the real case is ordinary.
    TLoadTableDialog(TSheetEditContext& context, TObject object, int number, TLoadCase& loads,
                     const std::string& caseName, bool editable);
    bool OnInitDialog() override;
    void OnCommand(int id) override;

    TGridCore& Grid() { return grid_; }
    TObject Object() const { return object_; }

private:
    void DeleteSelectedRows();

    TSheetEditContext& context_;
    TObject object_;
    int number_;
    TLoadCase& loads_;
    std::string caseName_;
    bool editable_;
    std::unique_ptr<TLoadSheetTable> table_;
    TGridCore grid_;
};

// The loads dialog of member m (joint j) in the case the context's key names; true when
// rows were written back (OK on an ordinary case), after the static results went. Nothing
// is shown for m (j) below 1 or a key that names no static case.
bool EditMemberLoads(TSheetEditContext& context, int member);
bool EditJointLoads(TSheetEditContext& context, int joint);

// The positional write-back: `positions` are the case positions (ascending) the working
// rows came from, `rows` how many rows are left. Positions beyond the rows are deleted from
// the last down, then row k is written onto position k, or onto a new load (position 0)
// for a row beyond them.
void WriteRowsBack(const std::vector<int>& positions, int rows, const std::function<void(int)>& deleteAt,
                   const std::function<void(int row, int position)>& writeRow);

}  // namespace bw
