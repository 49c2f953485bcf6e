// The result listings of the printed summary: the analysis settings of the printed cases,
// joint displacements and reactions in joint axes, the sums of the reactions, member end
// actions, and the natural frequencies and modal displacements.
#include <algorithm>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/loads/ModeShapeName.h"
#include "model/records/FrameModel.h"
#include "print/ui/ListingReport.h"
#include "resources/StringIds.h"
#include "results/ResultQueries.h"
#include "results/ResultsStore.h"

namespace bw {

namespace {

constexpr auto kLeft = TListingWriter::kLeft;
constexpr auto kRight = TListingWriter::kRight;

// lists::General
constexpr int kLoadCaseItem = 1, kReactionsItem = 37, kDisplacementsItem = 38, kJointItem = 39, kMemberItem = 40,
              kActionsItem = 101, kReactionSumsItem = 102;
constexpr int kLabelItem = 2;             // lists::JointsColumns
constexpr int kFirstColumnComponent = 3;  // lists::DisplacementColumns and ReactionColumns: dx' or Rx' on
constexpr int kFirstActionComponent = 4;  // lists::MemberActionColumns: Px' on
constexpr int kFirstReactionName = 36;    // lists::FrameTexts: Rx, Ry, Rz; dx to Øz at 1
// lists::AnalysisSettings
constexpr int kSettingsTitle = 1, kCaseTypeItem = 7, kAnalysisItem = 8, kOptionsItem = 9, kSettingsItem = 10;
// lists::AnalysisKinds
constexpr int kStatic = 1, kDynamic = 2, kTimeHistory = 3, kLinear = 4, kNonlinear = 5, kSubspace = 6,
              kDirectIntegration = 7, kIncrementsAndTolerance = 8;
// lists::TimeUnits
constexpr int kModeNumberItem = 1, kFrequencyItem = 2, kPeriodItem = 3, kFrequenciesTitle = 5, kModalTitle = 6;
constexpr int kNoPeriodItem = 1;  // lists::PrintResultTexts

// Column 1 narrow for the number; by member column 2, the label or the case, wider.
std::vector<double> TableWeights(int columns, bool byMember) {
    std::vector<double> weights(static_cast<size_t>(columns), 1.0);
    weights[0] = 0.5;
    if (byMember) weights[1] = 1.5;
    return weights;
}

// The name of key `keyIndex` of the report's key list; empty for none.
std::string KeyNameAt(const TListingReport& report, int keyIndex) {
    const std::vector<ResultKey>& keys = report.Source().keys;
    return keyIndex >= 1 && keyIndex <= static_cast<int>(keys.size()) ? report.KeyName(keys[keyIndex - 1])
                                                                      : std::string();
}

std::string UnitPair(const std::string& first, const std::string& second) { return "(" + first + "," + second + ")"; }

}  // namespace

// ---- Analysis Settings

void TListingReport::WriteAnalysisSettingsHeading() {
    WriteHeading(GetStrMenuText(lists::AnalysisSettings, kSettingsTitle));
    writer_->SetWeightedColumns(5, {1, 0.7, 0.7, 1, 1});
    WriteColumnHeading(lists::General, kLoadCaseItem, 1, kRight);
    WriteColumnHeading(lists::AnalysisSettings, kCaseTypeItem, 2, kRight);
    WriteColumnHeading(lists::AnalysisSettings, kAnalysisItem, 3, kRight);
    WriteColumnHeading(lists::AnalysisSettings, kOptionsItem, 4, kRight);
    WriteColumnHeading(lists::AnalysisSettings, kSettingsItem, 5, kRight);
    writer_->NewLine();
}

void TListingReport::WriteAnalysisSettings() {
    for (const ResultKey& key : source_.keys) {
        if (!source_.store.IsResultAvailable(key) || !source_.options.KeySelected(key)) continue;
        WriteColumnText(KeyName(key), 1, kRight);
        if (key.kind == 1) {
            WriteColumnItem(lists::AnalysisKinds, kDynamic, 2, kRight);
            WriteColumnItem(lists::AnalysisKinds, kSubspace, 3, kRight);
        } else if (key.kind == 2) {
            WriteColumnItem(lists::AnalysisKinds, kTimeHistory, 2, kRight);
            WriteColumnItem(lists::AnalysisKinds, kDirectIntegration, 3, kRight);
        } else if (IsNonlinearStaticKey(key)) {
            WriteColumnItem(lists::AnalysisKinds, kStatic, 2, kRight);
            WriteColumnItem(lists::AnalysisKinds, kNonlinear, 3, kRight);
            if (key.index >= 1 && key.index <= source_.model.LoadCases.Count()) {
                const TAnalysisSettings& settings = source_.model.LoadCases.Case(key.index).Settings;
                WriteColumnText(settings.Describe(), 4, kRight);
                std::string text = GetStrMenuText(lists::AnalysisKinds, kIncrementsAndTolerance);
                SubstitutePlaceholders(text, FormatInteger(settings.Increments),
                                       FormatReal(settings.Tolerance, source_.numbers));
                WriteColumnText(text, 5, kRight);
            }
        } else {
            WriteColumnItem(lists::AnalysisKinds, kStatic, 2, kRight);
            WriteColumnItem(lists::AnalysisKinds, kLinear, 3, kRight);
        }
        writer_->NewLine();
    }
    writer_->NewLine();
}

// ---- Joint Displacements and Joint Reactions

const std::vector<float>* TListingReport::JointValues(const ResultKey& key, int joint, bool reactions) const {
    if (!source_.store.IsResultAvailable(key) || joint < 1) return nullptr;
    const TResultSlot* slot = source_.store.SlotFor(key);
    const std::vector<float>& values = reactions ? slot->reactions : slot->displacements;
    return 6 * static_cast<size_t>(joint) <= values.size() ? &values : nullptr;
}

void TListingReport::WriteJointTableHeading(const std::string& title, int keyIndex, int componentList,
                                            bool byMember) {
    WriteHeading(byMember ? title : title + " " + KeyNameAt(*this, keyIndex));
    const std::vector<double> weights = TableWeights(byMember ? 9 : 8, byMember);
    writer_->SetWeightedColumns(static_cast<int>(weights.size()), weights);
    WriteColumnHeading(lists::General, kJointItem, 1, kLeft);
    WriteColumnHeading(lists::JointsColumns, kLabelItem, 2, kLeft);
    if (byMember) WriteColumnHeading(lists::General, kLoadCaseItem, 3, kRight);
    const int first = byMember ? 4 : 3;
    for (int k = 0; k < 6; ++k) WriteColumnHeading(componentList, kFirstColumnComponent + k, first + k, kRight);
    writer_->NewLine();
}

void TListingReport::WriteJointValueRow(const ResultKey& key, int joint, bool withCase, bool reactions) {
    const std::vector<float>* array = JointValues(key, joint, reactions);
    if (!array || !IsJointListed(joint)) return;
    const TFrameModel& model = source_.model;
    double values[6];
    JointValuesInJointAxes(model, *array, joint, values);
    WriteColumnText(model.Joints.JointText(joint, false), 1, kLeft);
    WriteColumnText(JointLabel(model, joint), 2, kLeft);
    if (withCase) WriteColumnText(KeyName(key), 3, kRight);
    const int first = withCase ? 4 : 3;
    // A mode shape is normalised: its values have no unit, as its heading says.
    const bool modeShape = key.kind == 1;
    for (int k = 1; k <= 6; ++k) {
        const double v = values[k - 1];
        std::string text;
        if (reactions) text = k <= 3 ? FormatForce(v, source_.numbers) : FormatMoment(v, source_.numbers);
        else if (modeShape) text = FormatReal(v, source_.numbers);
        else text = FormatDisplacementComponent(k, v, source_.numbers);
        WriteColumnText(text, first + k - 1, kRight);
    }
    writer_->NewLine();
}

void TListingReport::WriteDisplacementsHeading(int keyIndex, bool byMember) {
    WriteJointTableHeading(
        GetStrMenuText(lists::General, kDisplacementsItem) + " " + UnitPair(DeflectionUnitText(), RotationUnitText()),
        keyIndex, lists::DisplacementColumns, byMember);
}

void TListingReport::WriteDisplacementRow(const ResultKey& key, int joint, bool byMember) {
    WriteJointValueRow(key, joint, byMember, false);
}

void TListingReport::WriteReactionsHeading(int keyIndex, bool byMember) {
    WriteJointTableHeading(
        GetStrMenuText(lists::General, kReactionsItem) + " " + UnitPair(ForceUnitText(), MomentUnitText()), keyIndex,
        lists::ReactionColumns, byMember);
}

void TListingReport::WriteReactionRow(const ResultKey& key, int joint, bool byMember) {
    WriteJointValueRow(key, joint, byMember, true);
}

// The stored sums are global: the joints' own axes differ from joint to joint.
void TListingReport::WriteReactionSums(const ResultKey& key) {
    if (!source_.store.IsResultAvailable(key) || !source_.options.KeySelected(key)) return;
    const TResultSlot& slot = *source_.store.SlotFor(key);
    WriteHeading(GetStrMenuText(lists::General, kReactionSumsItem) + " " +
                 UnitPair(ForceUnitText(), MomentUnitText()) + " " + KeyName(key));
    for (int k = 0; k < 3; ++k) {
        WriteColumnItem(lists::FrameTexts, kFirstReactionName + k, 1, kRight);
        WriteColumnText(FormatForce(slot.reactionTotals[static_cast<size_t>(k)], source_.numbers), 2, kRight);
        writer_->NewLine();
    }
    writer_->DrawRule();
}

// ---- Member Actions

void TListingReport::WriteActionsHeading(int keyIndex, bool byMember) {
    WriteHeading(GetStrMenuText(lists::General, kActionsItem) + " " + UnitPair(ForceUnitText(), MomentUnitText()) +
                 " " + (byMember ? std::string() : KeyNameAt(*this, keyIndex)));
    const std::vector<double> weights = TableWeights(byMember ? 8 : 7, byMember);
    writer_->SetWeightedColumns(static_cast<int>(weights.size()), weights);
    WriteColumnHeading(lists::General, kMemberItem, 1, kLeft);
    if (byMember) WriteColumnHeading(lists::General, kLoadCaseItem, 2, kRight);
    const int first = byMember ? 3 : 2;
    for (int k = 0; k < 6; ++k)
        WriteColumnHeading(lists::MemberActionColumns, kFirstActionComponent + k, first + k, kRight);
    writer_->NewLine();
}

void TListingReport::WriteEndActions(const float actions[6], int first) {
    for (int k = 0; k < 6; ++k) {
        const double v = actions[k];
        WriteColumnText(k < 3 ? FormatForce(v, source_.numbers) : FormatMoment(v, source_.numbers), first + k,
                        kRight);
    }
    writer_->NewLine();
}

void TListingReport::WriteActionRows(const ResultKey& key, int member, bool byMember) {
    if (!source_.store.IsResultAvailable(key) || member < 1 || !IsMemberListed(member)) return;
    const std::vector<float>& array = source_.store.SlotFor(key)->memberActions;
    if (12 * static_cast<size_t>(member) > array.size()) return;
    float actions[12];
    GetMemberResult12(array, member, actions);
    const TFrameModel& model = source_.model;
    const int first = byMember ? 3 : 2;
    WriteColumnText(MemberDisplayText(model, member, false), 1, kLeft);
    if (byMember) WriteColumnText(KeyName(key), 2, kRight);
    WriteEndActions(actions, first);
    if (const std::string label = MemberLabel(model, member); !label.empty())
        WriteColumnText("(" + label + ")", 1, kLeft);
    WriteEndActions(actions + 6, first);
}

// ---- Natural Frequencies and Modal Displacements

int TListingReport::ModeCount() const { return source_.store.Family(ResultFamily::Modes).slotCount; }

void TListingReport::WriteDynamics() {
    const TPrintOptions& options = source_.options;
    if (!options.dynamics || !source_.store.IsFamilyPresent(ResultFamily::Modes)) return;
    const int modes = ModeCount();
    if (options.frequencies) {
        WriteFrequenciesHeading();
        for (int m = 1; m <= modes; ++m) WriteFrequencyRow(m);
        EndSection();
    }
    if (!options.modes) return;
    const int joints = source_.model.Joints.Count();
    if (options.byMember) {
        WriteModalHeading(0);
        for (int j = 1; j <= joints; ++j)
            for (int m = 1; m <= modes; ++m) WriteJointValueRow(ResultKey{1, 0, m}, j, true, false);
        EndSection();
        return;
    }
    for (int m = 1; m <= modes; ++m) {
        WriteModalHeading(m);
        for (int j = 1; j <= joints; ++j) WriteJointValueRow(ResultKey{1, 0, m}, j, true, false);
        EndSection();
    }
}

void TListingReport::WriteFrequenciesHeading() {
    WriteHeading(GetStrMenuText(lists::TimeUnits, kFrequenciesTitle) + " " +
                 UnitPair(FrequencyUnitText(), TimeUnitText()));
    writer_->SetEqualColumns(5);
    WriteColumnHeading(lists::TimeUnits, kModeNumberItem, 1, kRight);
    WriteColumnHeading(lists::TimeUnits, kFrequencyItem, 2, kRight);
    WriteColumnHeading(lists::TimeUnits, kPeriodItem, 3, kRight);
    writer_->NewLine();
}

void TListingReport::WriteFrequencyRow(int mode) {
    const std::vector<double>& frequencies = source_.store.modeFrequencies;
    const double frequency = mode >= 1 && mode <= static_cast<int>(frequencies.size()) ? frequencies[mode - 1] : 0.0;
    WriteColumnText(FormatInteger(mode), 1, kRight);
    WriteColumnText(FormatReal(frequency, source_.numbers), 2, kRight);
    // A rigid-body mode has no period.
    WriteColumnText(frequency > 0.0 ? FormatReal(1.0 / frequency, source_.numbers)
                                    : GetStrMenuText(lists::PrintResultTexts, kNoPeriodItem),
                    3, kRight);
    writer_->NewLine();
}

void TListingReport::WriteModalHeading(int mode) {
    std::string heading = GetStrMenuText(lists::TimeUnits, kModalTitle);
    if (mode > 0) heading += " " + GetModeShapeName(mode);
    WriteHeading(heading);
    writer_->SetEqualColumns(9);
    WriteColumnHeading(lists::General, kJointItem, 1, kLeft);
    WriteColumnHeading(lists::JointsColumns, kLabelItem, 2, kLeft);
    WriteColumnHeading(lists::TimeUnits, kModeNumberItem, 3, kRight);
    for (int k = 0; k < 6; ++k) WriteColumnHeading(lists::FrameTexts, 1 + k, 4 + k, kRight);
    writer_->NewLine();
}

}  // namespace bw
