/*
 * Shows the joint, member and thermal loads of one load case as three sheets and stores what is
 * typed into them. TLoadSheetTable picks the case, counts and styles its rows and decides whether
 * an edit may be stored; the three derived tables supply the text, the choices and the parsing
 * through its virtual methods. A typed number is converted from user units, checked by
 * RefuseUnstorable where it is a magnitude or thermal value, and written through the case's
 * setters. LoadChanged then reports the edit, unless a dialog's copy is bound, in which case the
 * model and its results stay out of it.
 */
#include "tables/data/LoadTables.h"

#include <array>
#include <cmath>

#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "mechanics/geometry/MemberTexts.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/loads/LoadKinds.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "tables/data/DataColumns.h"
#include "tables/grid/GridCore.h"
#include "results/ResultKeyNames.h"

namespace bw {

namespace {

// These are 1-based positions in the column arrays below, so an enum and its array must change
// together. The first three columns are common to the three sheets; kLoad holds a direction for
// joint loads, a kind for member loads and an axis for thermal loads.
enum LoadColumn { kNumber = 1, kLabel, kLoad };
enum JointLoadColumn { kMagnitude = 4 };
enum MemberLoadColumn { kLeftDistance = 4, kRightDistance, kLeftMagnitude, kRightMagnitude };
enum ThermalColumn { kTopTemp = 4, kBottomTemp, kThermalCoeff, kDepth };

// Both ends are included, so tabs 4, 5 and 6 count as load sheets.
constexpr int kFirstLoadTab = 4, kLastLoadTab = 6;
// Distances this close beyond the member's ends still lie on it.
constexpr double kDistanceTolerance = 1e-9;

// The eighteen member load kinds in the order of their choices.
constexpr std::array<int, 18> kMemberLoadKinds = {3,  13,  23,  4,  14,  24,  5,  15,  25,
                                                  -3, -13, -23, -4, -14, -24, -5, -15, -25};

// The magnitude column names force and moment units together, because the direction in each row
// decides which of them applies.
constexpr TDataColumn kJointLoadColumns[] = {
    {texts::JointLoadsColumns::Joint, nullptr, TColumnAlign::Centre, 60, false},
    {texts::JointLoadsColumns::Label, nullptr, TColumnAlign::Centre, 50},
    {texts::JointLoadsColumns::Load, nullptr, TColumnAlign::Centre, 60, true, TCellType::ChoiceList},
    {texts::JointLoadsColumns::Mag, ForceAndMomentUnits, TColumnAlign::Right, 60},
};

// The two distances are lengths, while the unit of the two magnitudes depends on the kind of load
// in the row, so their heading names all the possible units.
constexpr TDataColumn kMemberLoadColumns[] = {
    {texts::MemberLoadsColumns::Member, nullptr, TColumnAlign::Centre, 60, false},
    {texts::MemberLoadsColumns::Label, nullptr, TColumnAlign::Centre, 60, false},
    {texts::MemberLoadsColumns::Load, nullptr, TColumnAlign::Centre, 60, true, TCellType::ChoiceList},
    {texts::MemberLoadsColumns::LeftDist, LengthUnitText, TColumnAlign::Right, 60},
    {texts::MemberLoadsColumns::RightDist, LengthUnitText, TColumnAlign::Right, 60},
    {texts::MemberLoadsColumns::LeftMag, ForceMomentAndDistForceUnits, TColumnAlign::Right, 60},
    {texts::MemberLoadsColumns::RightMag, ForceMomentAndDistForceUnits, TColumnAlign::Right, 60},
};

// Depth is headed in deflection units, not in the length unit of the member sheet.
// ThermalDepthText and StoreLoadCell use the same deflection conversion, so all three must change
// together.
constexpr TDataColumn kThermalLoadColumns[] = {
    {texts::ThermalLoadsColumns::Member, nullptr, TColumnAlign::Centre, 60, false},
    {texts::ThermalLoadsColumns::Label, nullptr, TColumnAlign::Centre, 60, false},
    {texts::ThermalLoadsColumns::Axis, nullptr, TColumnAlign::Centre, 60, true, TCellType::ChoiceList},
    {texts::ThermalLoadsColumns::TopTemp, TemperatureChangeUnitText, TColumnAlign::Right, 60},
    {texts::ThermalLoadsColumns::BottomTemp, TemperatureChangeUnitText, TColumnAlign::Right, 60},
    {texts::ThermalLoadsColumns::ThermCoeff, ThermalCoeffUnitText, TColumnAlign::Right, 60},
    {texts::ThermalLoadsColumns::Depth, DeflectionUnitText, TColumnAlign::Right, 60},
};

// The member's length between its ends with rigid offsets.
double LoadedLength(const TFrameModel& model, int member) {
    // The straight distance from end 1 to end 2, which StoreDistance takes as the limit for load
    // positions.
    return Length3(SubtractVectors(MemberEndPosition(model, member, 2), MemberEndPosition(model, member, 1)));
}

// A cell without an owner has no sheet to repaint, so the redraw is skipped while the stored value
// stands.
void RedrawTableCell(const TCellData& cell, int row, int column) {
    if (cell.Owner) cell.Owner->Repaints().RedrawTableCell(row, column);
}

}  // namespace

// The kinds are told apart in the same way as in StoreMagnitude, so a magnitude is shown in the
// unit in which it is typed.
std::string FormatLoadMagnitude(const TLoadKindCode& kind, double value, const TNumericsFormat& numbers) {
    if (kind.IsDistributed()) return FormatDistForce(value, numbers);
    if (kind.IsPoint()) return FormatForce(value, numbers);
    if (kind.IsMoment()) return FormatMoment(value, numbers);
    return {};
}

std::string ThermalDepthText(const TThermalLoad& load, const TNumericsFormat& numbers) {
    return HasThermalGradient(load) ? FormatDeflection(load.Depth, numbers) : kUnsetValueText;
}

// The shared frame.

TLoadCase* TLoadSheetTable::CurrentCase() const {
    // A bound case wins over the current key. Otherwise the case is looked up afresh on every
    // call, so the sheet follows the key without being told; key indices are 1-based, and with 3
    // cases an index of 0 or 4 gives null. Callers must test for null.
    if (bound_) return bound_;
    const ResultKey& key = Context().CurrentKey();
    TLoadCaseList& cases = Model().LoadCases;
    if (key.kind != 0 || key.index < 1 || key.index > cases.Count()) return nullptr;
    return &cases.Case(key.index);
}

// The rows are the loads themselves: row n is load n, counted from 1.
int TLoadSheetTable::GetRowCount() {
    const TLoadCase* loadCase = CurrentCase();
    return loadCase ? LoadCount(*loadCase) : 0;
}

// A row that does not exist returns 1 and leaves info alone. Rows of a bound case count as Normal,
// since the joints and members hidden in the model's views should not hide loads in a dialog.
int TLoadSheetTable::GetRowState(int row, TRowInfo& info) {
    const TLoadCase* loadCase = CurrentCase();
    if (!loadCase || row < 1 || row > LoadCount(*loadCase)) return 1;
    return SetRowShown(bound_ ? TRecordShow::Normal : LoadShow(*loadCase, row), info);
}

// Without a case, or for a row beyond its loads, the cell is left untouched. The row is enabled
// according to its joint or member only when the model's own case is shown.
void TLoadSheetTable::GetCellStyle(int row, int column, TCellData& cell) {
    const TLoadCase* loadCase = CurrentCase();
    if (!loadCase || row < 1 || row > LoadCount(*loadCase)) return;
    GetLoadText(*loadCase, row, column, cell.Text);
    if (!bound_) EnableForRecord(LoadShow(*loadCase, row), cell);
}

// The one gate for edits on all three sheets, which is why the StoreLoadCell methods do not ask
// whether the case may change. For a bound case only boundEditable_ counts and the case type is
// not consulted. The row must be an existing load.
void TLoadSheetTable::StoreDataCell(int row, int column, TCellData& cell) {
    TLoadCase* loadCase = CurrentCase();
    // Factored and self-weight cases derive their loads.
    if (!loadCase || (bound_ ? !boundEditable_ : loadCase->CaseType != CaseType::Ordinary)) return;
    StoreLoadCell(*loadCase, row, column, cell);
}

// Runs after the case has been changed. The static results go even when redrawLoadWindow is false;
// the flag spares only the redraw.
void TLoadSheetTable::LoadChanged(bool redrawLoadWindow) {
    if (bound_) return;
    Context().ModelChanged(TSheetChange::Loads);
    Context().DiscardResults(ResultFamily::Static, 0);
    if (redrawLoadWindow) Context().RedrawLoadWindow();
}

// Joint loads.

void TJointLoadsTable::AddColumns(TGridCore& grid) { AddDataColumns(grid, kJointLoadColumns); }

void TJointLoadsTable::RenewUnitLines(TGridCore& grid) { RenewDataUnitLines(grid, kJointLoadColumns); }

int TJointLoadsTable::LoadCount(const TLoadCase& loadCase) const { return loadCase.JointLoads.Count(); }

// A joint load is shown or hidden with the joint that carries it.
TRecordShow TJointLoadsTable::LoadShow(const TLoadCase& loadCase, int load) const {
    return JointRecordShow(loadCase.JointLoads.At(load).Joint);
}

// The text stays as it was when the load's joint is not in the model. The magnitude's unit follows
// the direction without its sign: -5 is formatted as quantity 5, and the sign shows only in the
// direction's name.
void TJointLoadsTable::GetLoadText(const TLoadCase& loadCase, int load, int column, std::string& text) const {
    const TJointLoad& record = loadCase.JointLoads.At(load);
    if (!ValidJoint(Model(), record.Joint)) return;
    switch (column) {
        case kNumber: text = Model().Joints.JointText(record.Joint, false); break;
        case kLabel: text = JointLabel(Model(), record.Joint); break;
        case kLoad: text = JointLoadDirectionName(record.Direction); break;
        case kMagnitude: text = FormatResultValue(std::abs(record.Direction), record.Magnitude, Numbers()); break;
        default: break;
    }
}

// Twelve choices: directions 1 to 6, then -1 to -6. StoreLoadCell reads the chosen name back as
// text, so the order here is only for display, but each name must be one that
// ParseJointLoadDirection knows.
void TJointLoadsTable::AddChoices(int, int column, TChoiceList& list) {
    if (column != kLoad) return;
    for (int direction = 1; direction <= 6; ++direction) list.Add(JointLoadDirectionName(direction));
    for (int direction = 1; direction <= 6; ++direction) list.Add(JointLoadDirectionName(-direction));
}

// The label belongs to the joint and not to the load, so storing it does not go through
// LoadChanged and keeps the results.
void TJointLoadsTable::StoreLoadCell(TLoadCase& loadCase, int load, int column, TCellData& cell) {
    const TJointLoad& record = loadCase.JointLoads.At(load);
    switch (column) {
        case kLabel:
            if (ValidJoint(Model(), record.Joint)) StoreJointLabel(record.Joint, cell.Text);
            break;
        case kLoad: {
            const int direction = ParseJointLoadDirection(cell.Text);
            // Zero is no direction: the text was not recognised, and the load keeps the one it
            // had.
            if (direction == 0) break;
            loadCase.SetJointLoadDirection(load, static_cast<int16_t>(direction));
            LoadChanged();
            break;
        }
        case kMagnitude: {
            const double value = ReadNumber(cell.Text, 0);
            // NaN marks text that gave no number; the old magnitude stays and nothing is reported.
            if (std::isnan(value)) break;
            // Directions 1 to 3 are forces and 4 to 6 moments, whatever the sign: -5 gives 5,
            // which is above 3, so the value is converted as a moment.
            const bool moment = std::abs(record.Direction) > 3;
            const double magnitude = moment ? MomentFromUser(value) : ForceFromUser(value);
            // The check is made on the converted value, before the setter, so a refused number
            // leaves both the load and the results as they were.
            if (RefuseUnstorable(TStoredField::JointLoad, 1, StoredItemName(TStoredItem::JointLoad, load, loadCase.Number),
                                 magnitude))
                break;
            loadCase.SetJointLoadMagnitude(load, magnitude);
            LoadChanged();
            break;
        }
        default: break;
    }
}

// Member loads.

void TMemberLoadsTable::AddColumns(TGridCore& grid) { AddDataColumns(grid, kMemberLoadColumns); }

void TMemberLoadsTable::RenewUnitLines(TGridCore& grid) { RenewDataUnitLines(grid, kMemberLoadColumns); }

int TMemberLoadsTable::LoadCount(const TLoadCase& loadCase) const { return loadCase.MemberLoads.Count(); }

// A member load is shown or hidden with its member.
TRecordShow TMemberLoadsTable::LoadShow(const TLoadCase& loadCase, int load) const {
    return MemberRecordShow(loadCase.MemberLoads.At(load).Member);
}

// The kind is asked of the case and not read from the record; its Effective code gives the name,
// and its form gives the unit of both magnitudes. A load on a member that is not in the model
// leaves the text alone.
void TMemberLoadsTable::GetLoadText(const TLoadCase& loadCase, int load, int column, std::string& text) const {
    const TMemberLoad& record = loadCase.MemberLoads.At(load);
    if (!ValidMember(Model(), record.Member)) return;
    const TLoadKindCode kind = loadCase.MemberLoadKind(load);
    switch (column) {
        case kNumber: text = MemberDisplayText(Model(), record.Member, false); break;
        case kLabel: text = MemberLabel(Model(), record.Member); break;
        case kLoad: text = MemberLoadKindName(kind.Effective); break;
        case kLeftDistance: text = FormatLength(record.LeftDistance, Numbers()); break;
        case kRightDistance: text = FormatLength(record.RightDistance, Numbers()); break;
        case kLeftMagnitude: text = FormatLoadMagnitude(kind, record.LeftMagnitude, Numbers()); break;
        case kRightMagnitude: text = FormatLoadMagnitude(kind, record.RightMagnitude, Numbers()); break;
        default: break;
    }
}

// The chosen name is parsed back as text, so its position in the list carries no meaning.
void TMemberLoadsTable::AddChoices(int, int column, TChoiceList& list) {
    if (column != kLoad) return;
    for (int kind : kMemberLoadKinds) list.Add(MemberLoadKindName(kind));
}

// Each branch says whether it stored something, so an edit that was refused or could not be read
// does not cost the static results.
void TMemberLoadsTable::StoreLoadCell(TLoadCase& loadCase, int load, int column, TCellData& cell) {
    if (!ValidMember(Model(), loadCase.MemberLoads.At(load).Member)) return;
    bool stored = false;
    switch (column) {
        case kLoad: {
            // Zero means that the name was not recognised. The setter returns 0 on success, hence
            // the comparison.
            const int kind = ParseMemberLoadKind(cell.Text);
            // A kind chosen here is the user's: the self-weight mark goes.
            if (kind != 0) stored = loadCase.SetMemberLoadKind(load, static_cast<int16_t>(kind), false) == 0;
            break;
        }
        case kLeftDistance:
        case kRightDistance: stored = StoreDistance(loadCase, load, column, cell); break;
        case kLeftMagnitude:
        case kRightMagnitude: stored = StoreMagnitude(loadCase, load, column, cell); break;
        default: break;
    }
    if (stored) LoadChanged();
}

// The left distance runs from end 1 and the right distance from end 2, each inwards. On a length
// of 6 with a right distance of 2, a distributed load accepts a left distance of 4, but refuses
// 4.5 because 4.5 + 2 exceeds 6.
bool TMemberLoadsTable::StoreDistance(TLoadCase& loadCase, int load, int column, TCellData& cell) {
    const TMemberLoad& record = loadCase.MemberLoads.At(load);
    const int member = record.Member;
    const double typed = ReadNumber(cell.Text, member);
    if (std::isnan(typed)) return false;
    const double distance = LengthFromUser(typed);
    const double length = LoadedLength(Model(), member);
    // The tolerance grows with the member but does not vanish for a short one: a length of 9 gives
    // 1e-8, a length near 0 about 1e-9. A distance within it is stored as typed, not moved to the
    // end.
    const double tolerance = kDistanceTolerance * (1.0 + length);
    const bool left = column == kLeftDistance;
    const double other = left ? record.RightDistance : record.LeftDistance;
    // For a concentrated load the sum of the distances is not tested, because the other distance
    // is about to be replaced; testing against its old value would refuse valid moves.
    const bool concentrated = loadCase.MemberLoadKind(load).IsConcentrated();
    // A load must stay on its member, and a distributed one must not end before it starts.
    const bool onMember = distance >= -tolerance && distance <= length + tolerance;
    if (!onMember || (!concentrated && distance + other > length + tolerance)) {
        Context().Beep();
        cell.Stop = 1;
        return false;
    }
    // The setter numbers its values 1 left distance, 2 right distance, 3 left magnitude, 4 right
    // magnitude. A point load typed at 2 from the left on a length of 6 stores 2 as value 1 and,
    // below, 4 as value 2.
    loadCase.SetMemberLoadValue(load, left ? 1 : 2, distance);
    if (concentrated) {
        // One position: the other distance is the rest of the length.
        loadCase.SetMemberLoadValue(load, left ? 2 : 1, length - distance);
        // The edit concerns one cell, so the partner cell that changed with it has to be redrawn
        // explicitly.
        RedrawTableCell(cell, load, left ? kRightDistance : kLeftDistance);
    }
    return true;
}

bool TMemberLoadsTable::StoreMagnitude(TLoadCase& loadCase, int load, int column, TCellData& cell) {
    const TLoadKindCode kind = loadCase.MemberLoadKind(load);
    // Without a valid kind there is no unit to convert from. The test also lets the conversion
    // below treat whatever is neither distributed nor a point load as a moment.
    if (!kind.Valid()) return false;
    const double typed = ReadNumber(cell.Text, loadCase.MemberLoads.At(load).Member);
    if (std::isnan(typed)) return false;
    const double value = kind.IsDistributed() ? DistForceFromUser(typed)
                         : kind.IsPoint()     ? ForceFromUser(typed)
                                              : MomentFromUser(typed);
    const bool left = column == kLeftMagnitude;
    // A refusal returns false, so StoreLoadCell does not report a change. The field passed tells
    // which of the two magnitudes was typed.
    if (RefuseUnstorable(left ? TStoredField::LoadFirstMagnitude : TStoredField::LoadSecondMagnitude, 1,
                         StoredItemName(TStoredItem::MemberLoad, load, loadCase.Number), value))
        return false;
    loadCase.SetMemberLoadValue(load, left ? 3 : 4, value);
    if (kind.IsConcentrated()) {
        // A point load or moment has one magnitude.
        loadCase.SetMemberLoadValue(load, left ? 4 : 3, value);
        RedrawTableCell(cell, load, left ? kRightMagnitude : kLeftMagnitude);
    }
    return true;
}

// Thermal loads.

void TThermalLoadsTable::AddColumns(TGridCore& grid) { AddDataColumns(grid, kThermalLoadColumns); }

void TThermalLoadsTable::RenewUnitLines(TGridCore& grid) { RenewDataUnitLines(grid, kThermalLoadColumns); }

int TThermalLoadsTable::LoadCount(const TLoadCase& loadCase) const { return loadCase.ThermalLoads.Count(); }

TRecordShow TThermalLoadsTable::LoadShow(const TLoadCase& loadCase, int load) const {
    return MemberRecordShow(loadCase.ThermalLoads.At(load).Member);
}

// Axes 1 to 3 map onto three consecutive texts starting at LocalX, so those ids must stay
// together; any other axis leaves the cell's text unset.
void TThermalLoadsTable::GetLoadText(const TLoadCase& loadCase, int load, int column, std::string& text) const {
    const TThermalLoad& record = loadCase.ThermalLoads.At(load);
    if (!ValidMember(Model(), record.Member)) return;
    switch (column) {
        case kNumber: text = MemberDisplayText(Model(), record.Member, false); break;
        case kLabel: text = MemberLabel(Model(), record.Member); break;
        case kLoad:
            if (record.Axis >= 1 && record.Axis <= 3)
                text = GetStrMenuText(texts::FrameTexts::LocalX + (record.Axis - 1));
            break;
        case kTopTemp: text = FormatTemperatureChange(record.TopTemp, Numbers()); break;
        case kBottomTemp: text = FormatTemperatureChange(record.BottomTemp, Numbers()); break;
        case kThermalCoeff: text = FormatThermalCoeff(record.ThermalCoeff, Numbers()); break;
        case kDepth: text = ThermalDepthText(record, Numbers()); break;
        default: break;
    }
}

// Only axes 2 and 3 are offered. Unlike on the other two sheets the choice is stored by its
// position, so this order is tied to the arithmetic in StoreLoadCell.
void TThermalLoadsTable::AddChoices(int, int column, TChoiceList& list) {
    if (column != kLoad) return;
    list.Add(GetStrMenuText(texts::FrameTexts::LocalX + 1));
    list.Add(GetStrMenuText(texts::FrameTexts::LocalX + 2));
}

void TThermalLoadsTable::StoreLoadCell(TLoadCase& loadCase, int load, int column, TCellData& cell) {
    if (!ValidMember(Model(), loadCase.ThermalLoads.At(load).Member)) return;
    if (column == kLoad) {
        // The first choice is axis 2 and the second axis 3, so the stored axis is the choice plus
        // one. Any other value is dropped without a report.
        if (cell.Value < 1 || cell.Value > 2) return;
        loadCase.SetThermalLoadAxis(load, static_cast<int16_t>(cell.Value + 1));
    } else if (column >= kTopTemp && column <= kDepth) {
        const double typed = ReadNumber(cell.Text, 0);
        if (std::isnan(typed)) return;
        // Both temperatures share one conversion; the coefficient and the depth each have their
        // own.
        const bool temperature = column == kTopTemp || column == kBottomTemp;
        const double value = temperature                  ? TemperatureChangeFromUser(typed)
                             : column == kThermalCoeff ? ThermalCoeffFromUser(typed)
                                                          : DeflectionFromUser(typed);
        const TStoredField field = column == kTopTemp        ? TStoredField::TopTemperature
                                   : column == kBottomTemp   ? TStoredField::BottomTemperature
                                   : column == kThermalCoeff ? TStoredField::ThermalCoefficient
                                                             : TStoredField::ThermalDepth;
        if (RefuseUnstorable(field, 1, StoredItemName(TStoredItem::ThermalLoad, load, loadCase.Number), value)) return;
        // The default is the depth, since the column range tested above leaves nothing else.
        switch (column) {
            case kTopTemp: loadCase.SetThermalLoadValue1(load, value); break;
            case kBottomTemp: loadCase.SetThermalLoadValue2(load, value); break;
            case kThermalCoeff: loadCase.SetThermalLoadValue3(load, value); break;
            default: loadCase.SetThermalLoadValue4(load, value); break;
        }
        // The depth switches between "-" and its value.
        if (column == kTopTemp || column == kBottomTemp) RedrawTableCell(cell, load, kDepth);
    } else {
        return;
    }
    // Reached only when something was stored. The Load window is redrawn only if it is showing
    // loads, but the static results are discarded in either case.
    LoadChanged(Context().LoadsShown());
}

// Both conditions must hold: tab 5 with a key of kind 0 gets the case's name, while tab 3, or a
// key of another kind, gets an empty suffix.
std::string LoadSheetTitleSuffix(const TFrameModel& model, const ResultKey& key, int tab) {
    if (key.kind != 0 || tab < kFirstLoadTab || tab > kLastLoadTab) return {};
    return " - " + GetStrMenuText(texts::WindowTitleTexts::Case) + " '" + GetResultKeyName(model, key, false) + "'";
}

}  // namespace bw
