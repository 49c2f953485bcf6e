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

// Directions above this are moments.
constexpr int kLastForceDirection = 3;

// The static case whose loads a key names; none for a number outside the model's cases.
const TLoadCase* LoadCaseOf(const TFrameModel& model, const ResultKey& key) {
    // Cases count from 1, so index 0 gives null just as Count() + 1 does. The pointer refers into
    // the model and is not owned by the caller.
    const TLoadCaseList& cases = model.LoadCases;
    return key.index >= 1 && key.index <= cases.Count() ? &cases.Case(key.index) : nullptr;
}

}  // namespace

// Each of the three looks the case up for itself and writes nothing at all, not even a message,
// when the key names no case.
void TListingReport::WriteLoads(const ResultKey& key) {
    WriteJointLoads(key);
    WriteMemberLoads(key);
    WriteThermalLoads(key);
}

// Adds the case's name to both messages and leaves the choice between them to WriteEmptyMessage.
// On true the message is written and the section ended, so the caller must return at once.
bool TListingReport::WriteEmptyLoadMessage(const ResultKey& key, int loads, int listed, TTextId none,
                                           TTextId unlisted) {
    const std::string name = " " + KeyName(key);
    return WriteEmptyMessage(loads, listed, GetStrMenuText(none) + name, GetStrMenuText(unlisted) + name);
}

// Both numbers count from 1 and neither is checked here; WriteJointLoads calls it only after
// LoadCaseOf has accepted the case number.
std::string TListingReport::JointLoadName(int loadCase, int n) const {
    return JointLoadDirectionName(source_.model.LoadCases.Case(loadCase).JointLoads.At(n).Direction);
}

void TListingReport::WriteJointLoadsHeading(const ResultKey& key) {
    // Eight columns are set though only four are filled, which keeps the cells narrow. The rows
    // written by WriteJointLoads rely on this same division, so the heading has to come first.
    writer_->SetEqualColumns(8);
    WriteHeading(GetStrMenuText(texts::General::JointLoads) + "(" + ForceUnitText() + "," + MomentUnitText() +
                 ") " + KeyName(key));
    WriteColumnHeading(texts::JointLoadsColumns::Joint, 1, kRight);
    WriteColumnHeading(texts::JointLoadsColumns::Label, 2, kCentre);
    WriteColumnHeading(texts::JointLoadsColumns::Load, 3, kRight);
    WriteColumnHeading(texts::JointLoadsColumns::Mag, 4, kRight);
    writer_->NewLine();
}

void TListingReport::WriteJointLoads(const ResultKey& key) {
    const TLoadCase* loadCase = LoadCaseOf(source_.model, key);
    if (!loadCase) return;
    const TFrameModel& model = source_.model;
    int listed = 0;
    // The listed loads are counted before anything is written, so that a heading appears only when
    // at least one row follows it.
    for (const TJointLoad& load : loadCase->JointLoads) listed += IsJointListed(load.Joint) ? 1 : 0;
    if (WriteEmptyLoadMessage(key, loadCase->JointLoads.Count(), listed, texts::General::NoJointLoads,
                              texts::SelectedOnlyMessages::NoSelectedJointLoads))
        return;
    WriteJointLoadsHeading(key);
    // The loop runs by position because JointLoadName needs the load's number within the case, not
    // the load itself.
    for (int n = 1; n <= loadCase->JointLoads.Count(); ++n) {
        const TJointLoad& load = loadCase->JointLoads.At(n);
        if (!IsJointListed(load.Joint)) continue;
        WriteColumnText(model.Joints.JointText(load.Joint, false), 1, kRight);
        WriteColumnText(JointLabel(model, load.Joint), 2, kLeft);
        WriteColumnText(JointLoadName(key.index, n), 3, kRight);
        // The sign of a direction gives only its sense, so it is dropped before the test: -2 is
        // formatted as a force, -5 as a moment.
        WriteColumnText(std::abs(load.Direction) > kLastForceDirection ? FormatMoment(load.Magnitude, source_.numbers)
                                                                       : FormatForce(load.Magnitude, source_.numbers),
                        4, kRight);
        writer_->NewLine();
    }
    EndSection();
}

// Follows the same course as the joint loads: find the case, count the listed loads, write either
// a message or the heading and rows. A load is listed when its member is.
void TListingReport::WriteMemberLoads(const ResultKey& key) {
    const TLoadCase* loadCase = LoadCaseOf(source_.model, key);
    if (!loadCase) return;
    const TNumericsFormat& numbers = source_.numbers;
    int listed = 0;
    for (const TMemberLoad& load : loadCase->MemberLoads) listed += IsMemberListed(load.Member) ? 1 : 0;
    if (WriteEmptyLoadMessage(key, loadCase->MemberLoads.Count(), listed, texts::General::NoMemberLoads,
                              texts::SelectedOnlyMessages::NoSelectedMemberLoads))
        return;
    WriteHeading(GetStrMenuText(texts::General::MemberLoads) + " (" + ForceUnitText() + "," + MomentUnitText() +
                 ") " + KeyName(key));
    writer_->SetEqualColumns(7);
    WriteColumnHeading(texts::MemberLoadsColumns::Member, 1, kLeft);
    WriteColumnHeading(texts::MemberLoadsColumns::Label, 2, kLeft);
    // The column number is also the index into the string list, so the order of that list and the
    // cells written below must change together.
    for (int column = 3; column <= 7; ++column) WriteColumnHeading(lists::MemberLoadsColumns, column, column, kRight);
    writer_->NewLine();
    for (int n = 1; n <= loadCase->MemberLoads.Count(); ++n) {
        const TMemberLoad& load = loadCase->MemberLoads.At(n);
        if (!IsMemberListed(load.Member)) continue;
        // The kind is asked for by the load's position in the case, hence the loop by number. It
        // also goes to FormatLoadMagnitude with both magnitudes, since one column can hold loads
        // of different kinds.
        const TLoadKindCode kind = loadCase->MemberLoadKind(n);
        // Fills columns 1 and 2; the cells after it start at 3.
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
    // A member with several thermal loads counts once for each of them, as each gets a row of its
    // own.
    for (const TThermalLoad& load : loadCase->ThermalLoads) listed += IsMemberListed(load.Member) ? 1 : 0;
    if (WriteEmptyLoadMessage(key, loadCase->ThermalLoads.Count(), listed, texts::General::NoThermalLoads,
                              texts::SelectedOnlyMessages::NoSelectedThermalLoads))
        return;
    WriteHeading(GetStrMenuText(texts::General::ThermalLoads) + " (" + TemperatureChangeUnitText() + "," +
                 ThermalCoeffUnitText() + "," + DeflectionUnitText() + ") " + KeyName(key));
    // Seven columns are set and the last stays empty. The headings of columns 3 to 6 are
    // consecutive text ids counted from TopTemp, so column 5 takes TopTemp + 2; those ids must
    // stay in sequence.
    writer_->SetEqualColumns(7);
    WriteColumnHeading(texts::ThermalLoadsColumns::Member, 1, kLeft);
    WriteColumnHeading(texts::ThermalLoadsColumns::Label, 2, kLeft);
    // The Axis heading is not printed.
    for (int column = 3; column <= 6; ++column)
        WriteColumnHeading(texts::ThermalLoadsColumns::TopTemp + (column - 3), column, kRight);
    writer_->NewLine();
    // No position is needed here, so the loop goes over the loads directly.
    for (const TThermalLoad& load : loadCase->ThermalLoads) {
        if (!IsMemberListed(load.Member)) continue;
        // The first cell is the bare member number, whereas WriteMemberLeadingCells writes
        // MemberDisplayText there.
        WriteColumnText(FormatInteger(load.Member), 1, kLeft);
        WriteColumnText(MemberLabel(source_.model, load.Member), 2, kLeft);
        WriteColumnText(FormatTemperatureChange(load.TopTemp, numbers), 3, kRight);
        WriteColumnText(FormatTemperatureChange(load.BottomTemp, numbers), 4, kRight);
        WriteColumnText(FormatThermalCoeff(load.ThermalCoeff, numbers), 5, kRight);
        // The depth text is made from the whole load rather than from one of its values.
        WriteColumnText(ThermalDepthText(load, numbers), 6, kRight);
        writer_->NewLine();
    }
    EndSection();
}

}  // namespace bw
