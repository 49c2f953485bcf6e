#pragma once
// The base of the Data window's table models: every stored cell is one edit of the
// owner, rows follow how the Frame window shows their record, cells of a dimmed record
// are greyed and locked, and columns without choices answer an empty list.
#include <string>

#include "model/records/FrameModel.h"
#include "model/records/StoredValues.h"
#include "tables/data/SheetEditContext.h"
#include "tables/grid/SheetTable.h"

namespace bw {

// Records may name joints and members the model lacks.
inline bool ValidJoint(const TFrameModel& model, int joint) { return joint >= 1 && joint <= model.Joints.Count(); }
inline bool ValidMember(const TFrameModel& model, int member) {
    return member >= 1 && member <= model.Members.Count();
}

class TDataSheetTable : public TSheetTable {
public:
    explicit TDataSheetTable(TSheetEditContext& context) : context_(context) {}

    void StoreCellStyle(int row, int column, TCellData& cell) final;
    int GetChoiceList(int row, int column, TChoiceList& list) final;
    void BeginRowScan() final { context_.BeginRowScan(); }
    void EndRowScan() final { context_.EndRowScan(); }

    // Each stored cell of the sheet is one undo step of this name.
    void SetEditStep(TTextId step) {
        stepList_ = step.list;
        stepItem_ = step.item;
    }
    bool HasEditStep() const { return stepList_ != 0; }

protected:
    virtual void StoreDataCell(int row, int column, TCellData& cell) = 0;
    // The choices of one cell; none by default.
    virtual void AddChoices(int row, int column, TChoiceList& list);

    TSheetEditContext& Context() const { return context_; }
    TFrameModel& Model() const { return context_.Model(); }
    const TNumericsFormat& Numbers() const { return context_.Numbers(); }

    // Shown when drawn, normally or dimmed.
    static int SetRowShown(TRecordShow show, TRowInfo& info);
    // How the Frame window shows a record's joint or member; one not in the model never shows.
    TRecordShow JointRecordShow(int joint) const;
    TRecordShow MemberRecordShow(int member) const;
    // Locked and greyed unless drawn normally.
    static void EnableForRecord(TRecordShow show, TCellData& cell);

    // The labels the sheets edit; a label longer than allowed is refused with the warning.
    void StoreJointLabel(int joint, const std::string& text);
    void StoreMemberLabel(int member, const std::string& text);

    // A number typed in the column's display unit, with L the member's length when a
    // member is given; NaN when the text is no number, and the cell being stored is then
    // refused with the reason.
    double ReadNumber(const std::string& text, int member) const;
    // A value (internal units) the model file cannot hold: true after the warning that names
    // the item and the field; the cell is not stored.
    bool RefuseUnstorable(TStoredField field, int component, const std::string& item, double value) const;
    // The same for a label or name with a character the file cannot hold.
    bool RefuseUnstorableText(TStoredField field, const std::string& item, const std::string& text) const;

private:
    void LabelStored(bool shown);
    // Warns with a refusal of the stored values' check; true when there was one.
    bool WarnRefusal(const std::string& refusal) const;

    TSheetEditContext& context_;
    int stepList_ = 0, stepItem_ = 0;
    // Why a number read during the store under way was none.
    mutable std::string refusal_;
};

// "-" for a vector component that is not set.
extern const char* const kUnsetValueText;

}  // namespace bw
