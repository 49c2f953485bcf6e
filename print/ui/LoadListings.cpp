// The load listings of the printed summary: the joint, member and thermal loads of one
// load case.
#include <cstdlib>
#include <string>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/loads/LoadKinds.h"
#include "model/records/FrameModel.h"
#include "print/ui/ListingReport.h"
#include "resources/StringIds.h"
#include "tables/data/LoadTables.h"

namespace bw {

namespace {

constexpr int16_t kLeft = TListingWriter::kLeft;
constexpr int16_t kCentre = TListingWriter::kCentre;
constexpr int16_t kRight = TListingWriter::kRight;

// Headings and messages, list 256; what the selected-only option leaves, list 278.
constexpr int kJointLoadsItem = 75, kNoJointLoadsItem = 79, kNoSelectedJointLoadsItem = 3;
constexpr int kMemberLoadsItem = 80, kNoMemberLoadsItem = 92, kNoSelectedMemberLoadsItem = 4;
constexpr int kThermalLoadsItem = 93, kNoThermalLoadsItem = 98, kNoSelectedThermalLoadsItem = 5;
// The thermal load headings Top Temp .. Depth, list 266 (its Axis heading is not printed).
constexpr int kFirstThermalValueItem = 4;

// Directions above this are moments.
constexpr int kLastForceDirection = 3;

// The static case whose loads a key names; none for a number outside the model's cases.
const TLoadCase* LoadCaseOf(const TFrameModel& model, const ResultKey& key) {
    const TLoadCaseList& cases = model.LoadCases;
    return key.index >= 1 && key.index <= cases.Count() ? &cases.Case(key.index) : nullptr;
}

}  // namespace

void TListingReport::WriteLoads(const ResultKey& key) {
    WriteJointLoads(key);
    WriteMemberLoads(key);
    WriteThermalLoads(key);
}

bool TListingReport::WriteEmptyLoadMessage(const ResultKey& key, int loads, int listed, int noneItem,
                                           int unlistedItem) {
    const std::string name = " " + KeyName(key);
    return WriteEmptyMessage(loads, listed, GetStrMenuText(lists::General, noneItem) + name,
                             GetStrMenuText(lists::SelectedOnlyMessages, unlistedItem) + name);
}

std::string TListingReport::JointLoadName(int loadCase, int n) const {
    return JointLoadDirectionName(source_.model.LoadCases.Case(loadCase).JointLoads.At(n).Direction);
}

void TListingReport::WriteJointLoadsHeading(const ResultKey& key) {
    writer_->SetEqualColumns(8);
    WriteHeading(GetStrMenuText(lists::General, kJointLoadsItem) + "(" + ForceUnitText() + "," + MomentUnitText() +
                 ") " + KeyName(key));
    WriteColumnHeading(lists::JointLoadsColumns, 1, 1, kRight);
    WriteColumnHeading(lists::JointLoadsColumns, 2, 2, kCentre);
    WriteColumnHeading(lists::JointLoadsColumns, 3, 3, kRight);
    WriteColumnHeading(lists::JointLoadsColumns, 4, 4, kRight);
    writer_->NewLine();
}

void TListingReport::WriteJointLoads(const ResultKey& key) {
    const TLoadCase* loadCase = LoadCaseOf(source_.model, key);
    if (!loadCase) return;
    const TFrameModel& model = source_.model;
    int listed = 0;
    for (const TJointLoad& load : loadCase->JointLoads) listed += IsJointListed(load.Joint) ? 1 : 0;
    if (WriteEmptyLoadMessage(key, loadCase->JointLoads.Count(), listed, kNoJointLoadsItem,
                              kNoSelectedJointLoadsItem))
        return;
    WriteJointLoadsHeading(key);
    for (int n = 1; n <= loadCase->JointLoads.Count(); ++n) {
        const TJointLoad& load = loadCase->JointLoads.At(n);
        if (!IsJointListed(load.Joint)) continue;
        WriteColumnText(model.Joints.JointText(load.Joint, false), 1, kRight);
        WriteColumnText(JointLabel(model, load.Joint), 2, kLeft);
        WriteColumnText(JointLoadName(key.index, n), 3, kRight);
        WriteColumnText(std::abs(load.Direction) > kLastForceDirection ? FormatMoment(load.Magnitude, source_.numbers)
                                                                       : FormatForce(load.Magnitude, source_.numbers),
                        4, kRight);
        writer_->NewLine();
    }
    EndSection();
}

void TListingReport::WriteMemberLoads(const ResultKey& key) {
    const TLoadCase* loadCase = LoadCaseOf(source_.model, key);
    if (!loadCase) return;
    const TNumericsFormat& numbers = source_.numbers;
    int listed = 0;
    for (const TMemberLoad& load : loadCase->MemberLoads) listed += IsMemberListed(load.Member) ? 1 : 0;
    if (WriteEmptyLoadMessage(key, loadCase->MemberLoads.Count(), listed, kNoMemberLoadsItem,
                              kNoSelectedMemberLoadsItem))
        return;
    WriteHeading(GetStrMenuText(lists::General, kMemberLoadsItem) + " (" + ForceUnitText() + "," + MomentUnitText() +
                 ") " + KeyName(key));
    writer_->SetEqualColumns(7);
    WriteColumnHeading(lists::MemberLoadsColumns, 1, 1, kLeft);
    WriteColumnHeading(lists::MemberLoadsColumns, 2, 2, kLeft);
    for (int column = 3; column <= 7; ++column) WriteColumnHeading(lists::MemberLoadsColumns, column, column, kRight);
    writer_->NewLine();
    for (int n = 1; n <= loadCase->MemberLoads.Count(); ++n) {
        const TMemberLoad& load = loadCase->MemberLoads.At(n);
        if (!IsMemberListed(load.Member)) continue;
        const TLoadKindCode kind = loadCase->MemberLoadKind(n);
        WriteMemberLeadingCells(load.Member);
        WriteColumnText(MemberLoadKindName(kind.Effective), 3, kRight);
        WriteColumnText(FormatLength(load.LeftDistance, numbers), 4, kRight);
        WriteColumnText(FormatLength(load.RightDistance, numbers), 5, kRight);
        WriteColumnText(FormatLoadMagnitude(kind, load.LeftMagnitude, numbers), 6, kRight);
        WriteColumnText(FormatLoadMagnitude(kind, load.RightMagnitude, numbers), 7, kRight);
        writer_->NewLine();
    }
    EndSection();
}

void TListingReport::WriteThermalLoads(const ResultKey& key) {
    const TLoadCase* loadCase = LoadCaseOf(source_.model, key);
    if (!loadCase) return;
    const TNumericsFormat& numbers = source_.numbers;
    int listed = 0;
    for (const TThermalLoad& load : loadCase->ThermalLoads) listed += IsMemberListed(load.Member) ? 1 : 0;
    if (WriteEmptyLoadMessage(key, loadCase->ThermalLoads.Count(), listed, kNoThermalLoadsItem,
                              kNoSelectedThermalLoadsItem))
        return;
    WriteHeading(GetStrMenuText(lists::General, kThermalLoadsItem) + " (" + TemperatureChangeUnitText() + "," +
                 ThermalCoeffUnitText() + "," + DeflectionUnitText() + ") " + KeyName(key));
    writer_->SetEqualColumns(7);
    WriteColumnHeading(lists::ThermalLoadsColumns, 1, 1, kLeft);
    WriteColumnHeading(lists::ThermalLoadsColumns, 2, 2, kLeft);
    for (int column = 3; column <= 6; ++column)
        WriteColumnHeading(lists::ThermalLoadsColumns, kFirstThermalValueItem + column - 3, column, kRight);
    writer_->NewLine();
    for (const TThermalLoad& load : loadCase->ThermalLoads) {
        if (!IsMemberListed(load.Member)) continue;
        WriteColumnText(FormatInteger(load.Member), 1, kLeft);
        WriteColumnText(MemberLabel(source_.model, load.Member), 2, kLeft);
        WriteColumnText(FormatTemperatureChange(load.TopTemp, numbers), 3, kRight);
        WriteColumnText(FormatTemperatureChange(load.BottomTemp, numbers), 4, kRight);
        WriteColumnText(FormatThermalCoeff(load.ThermalCoeff, numbers), 5, kRight);
        WriteColumnText(ThermalDepthText(load, numbers), 6, kRight);
        writer_->NewLine();
    }
    EndSection();
}

}  // namespace bw
