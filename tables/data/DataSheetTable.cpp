/*
 * Wraps the storing of a cell so that the derived sheet supplies only the store itself. A number
 * that cannot be read leaves its reason in a shared member, which the wrapper turns into a stopped
 * cell once the derived store returns. Values and labels that the model file cannot hold take
 * another path: they are warned about at once through the context. Row visibility and cell locking
 * both follow the way the record is shown.
 */
#include "tables/data/DataSheetTable.h"

#include <cmath>

#include "mechanics/geometry/MemberTexts.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "tables/sheets/CellNumbers.h"

namespace bw {

const char* const kUnsetValueText = "-";

void TDataSheetTable::StoreCellStyle(int row, int column, TCellData& cell) {
    if (row < 1 || row > GetRowCount()) return;
    // Opened before the derived store and closed on return, so everything that store changes falls
    // within one edit.
    TSheetEditScope edit(context_, stepList_, stepItem_);
    // A reason left by an earlier read must not refuse this cell.
    refusal_.clear();
    StoreDataCell(row, column, cell);
    if (refusal_.empty()) return;
    cell.Stop = 1;
    cell.Refusal = refusal_;
}

int TDataSheetTable::GetChoiceList(int row, int column, TChoiceList& list) {
    if (row >= 1 && row <= GetRowCount()) AddChoices(row, column, list);
    return 1;
}

void TDataSheetTable::AddChoices(int, int, TChoiceList&) {}

int TDataSheetTable::SetRowShown(TRecordShow show, TRowInfo& info) {
    info.Shown = show != TRecordShow::Hidden ? 1 : 0;
    return 1;
}

TRecordShow TDataSheetTable::JointRecordShow(int joint) const {
    // The number is checked first, because a record may name a joint the model lacks; such a row
    // is hidden.
    return ValidJoint(Model(), joint) ? context_.JointShow(joint) : TRecordShow::Hidden;
}

TRecordShow TDataSheetTable::MemberRecordShow(int member) const {
    return ValidMember(Model(), member) ? context_.MemberShow(member) : TRecordShow::Hidden;
}

void TDataSheetTable::EnableForRecord(TRecordShow show, TCellData& cell) {
    SetCellEnabled(cell, show == TRecordShow::Normal);
}

void TDataSheetTable::StoreJointLabel(int joint, const std::string& text) {
    if (joint < 1 || joint > Model().Joints.Count()) return;
    // Tested ahead of the length, so a label failing both gives only this warning.
    if (RefuseUnstorableText(TStoredField::Label, StoredItemName(TStoredItem::Joint, joint), text)) return;
    if (!CheckLabelLength(Model().Joints, joint, text, false)) {
        context_.Warn(texts::Labels::LabelTooLong, std::to_string(kLabelLength));
        return;
    }
    LabelStored(context_.JointLabelsShown());
}

void TDataSheetTable::StoreMemberLabel(int member, const std::string& text) {
    if (RefuseUnstorableText(TStoredField::Label, StoredItemName(TStoredItem::Member, member), text)) return;
    if (!SetMemberLabel(Model(), member, text, false)) {
        context_.Warn(texts::Labels::LabelTooLong, std::to_string(kLabelLength));
        return;
    }
    LabelStored(context_.MemberLabelsShown());
}

void TDataSheetTable::LabelStored(bool shown) {
    // A label is saved with the model: without the mark the edit could be lost unasked.
    context_.ModelChanged(TSheetChange::Attributes);
    if (shown) context_.RedrawModelViews();
}

bool TDataSheetTable::RefuseUnstorable(TStoredField field, int component, const std::string& item,
                                       double value) const {
    return WarnRefusal(StoredValueRefusal(field, component, item, value));
}

bool TDataSheetTable::RefuseUnstorableText(TStoredField field, const std::string& item, const std::string& text) const {
    return WarnRefusal(StoredTextRefusal(field, item, text));
}

bool TDataSheetTable::WarnRefusal(const std::string& refusal) const {
    // An empty text means the value can be stored; callers go on when they get false.
    if (refusal.empty()) return false;
    context_.Warn(texts::StoredValues::Refusal, refusal);
    return true;
}

double TDataSheetTable::ReadNumber(const std::string& text, int member) const {
    const double value = ReadCellNumber(context_.Model(), text, member);
    // Records the reason for the store under way and still returns NaN, so the derived store must
    // test for it before using the value.
    if (std::isnan(value)) refusal_ = NotANumberText();
    return value;
}

}  // namespace bw
