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

// Column 1 narrow for the number; by member column 2, the label or the case, wider.
std::vector<double> TableWeights(int columns, bool byMember) {
    // By member a joint table has 9 columns weighted 0.5, 1.5 and seven times 1, which makes 9; by
    // case it has 8, weighted 0.5 and seven times 1, which makes 7.5. The count must be at least
    // 1, or 2 by member, because these weights are written unchecked.
    std::vector<double> weights(static_cast<size_t>(columns), 1.0);
    weights[0] = 0.5;
    if (byMember) weights[1] = 1.5;
    return weights;
}

// The name of key `keyIndex` of the report's key list; empty for none.
std::string KeyNameAt(const TListingReport& report, int keyIndex) {
    // Key indexes count from 1, so index 1 reads keys[0]. With 0 or an index past the end, the
    // name is empty and the list isn't read.
    const std::vector<ResultKey>& keys = report.Source().keys;
    return keyIndex >= 1 && keyIndex <= static_cast<int>(keys.size()) ? report.KeyName(keys[keyIndex - 1])
                                                                      : std::string();
}

std::string UnitPair(const std::string& first, const std::string& second) { return "(" + first + "," + second + ")"; }

}  // namespace

// ---- Analysis Settings

void TListingReport::WriteAnalysisSettingsHeading() {
    WriteHeading(GetStrMenuText(texts::AnalysisSettings::Title));
    // Case type and analysis hold short words and get narrower columns. WriteAnalysisSettings
    // fills these five columns without setting a layout, so this heading has to come first.
    writer_->SetWeightedColumns(5, {1, 0.7, 0.7, 1, 1});
    WriteColumnHeading(texts::General::LoadCase, 1, kRight);
    WriteColumnHeading(texts::AnalysisSettings::CaseType, 2, kRight);
    WriteColumnHeading(texts::AnalysisSettings::Analysis, 3, kRight);
    WriteColumnHeading(texts::AnalysisSettings::Options, 4, kRight);
    WriteColumnHeading(texts::AnalysisSettings::Settings, 5, kRight);
    writer_->NewLine();
}

void TListingReport::WriteAnalysisSettings() {
    for (const ResultKey& key : source_.keys) {
        // The list holds what the dialog offered, not what was chosen, so keys without results and
        // cases left unselected are passed over here.
        if (!source_.store.IsResultAvailable(key) || !source_.options.KeySelected(key)) continue;
        WriteColumnText(KeyName(key), 1, kRight);
        // Kind 1 is a modal analysis and kind 2 a time history. What remains is static, with
        // linear as the fallback when the nonlinear test fails.
        if (key.kind == 1) {
            WriteColumnItem(texts::AnalysisKinds::Dynamic, 2, kRight);
            WriteColumnItem(texts::AnalysisKinds::SubspaceIteration, 3, kRight);
        } else if (key.kind == 2) {
            WriteColumnItem(texts::AnalysisKinds::TimeHistory, 2, kRight);
            WriteColumnItem(texts::AnalysisKinds::DirectIntegration, 3, kRight);
        } else if (IsNonlinearStaticKey(key)) {
            WriteColumnItem(texts::AnalysisKinds::Static, 2, kRight);
            WriteColumnItem(texts::AnalysisKinds::Nonlinear, 3, kRight);
            // The index is a load case number counted from 1. Outside the model's list there are
            // no settings to read, so the row still gives the case, its type and its analysis, and
            // columns 4 and 5 stay blank.
            if (key.index >= 1 && key.index <= source_.model.LoadCases.Count()) {
                const TAnalysisSettings& settings = source_.model.LoadCases.Case(key.index).Settings;
                WriteColumnText(settings.Describe(), 4, kRight);
                std::string text = GetStrMenuText(texts::AnalysisKinds::IncrementsAndTolerance);
                SubstitutePlaceholders(text, FormatInteger(settings.Increments),
                                       FormatReal(settings.Tolerance, source_.numbers));
                WriteColumnText(text, 5, kRight);
            }
        } else {
            WriteColumnItem(texts::AnalysisKinds::Static, 2, kRight);
            WriteColumnItem(texts::AnalysisKinds::Linear, 3, kRight);
        }
        writer_->NewLine();
    }
    writer_->NewLine();
}

// ---- Joint Displacements and Joint Reactions

const std::vector<float>* TListingReport::JointValues(const ResultKey& key, int joint, bool reactions) const {
    // The availability test has to come before SlotFor, whose answer is used without a null check.
    if (!source_.store.IsResultAvailable(key) || joint < 1) return nullptr;
    const TResultSlot* slot = source_.store.SlotFor(key);
    const std::vector<float>& values = reactions ? slot->reactions : slot->displacements;
    // Each joint owns six consecutive values, so joint 3 needs an array of at least 18. A shorter
    // array gives null, which WriteJointValueRow takes as no row. The pointer is to the slot's own
    // array, so it is good only while the store keeps that array.
    return 6 * static_cast<size_t>(joint) <= values.size() ? &values : nullptr;
}

void TListingReport::WriteJointTableHeading(const std::string& title, int keyIndex, TTextId firstComponent,
                                            bool byMember) {
    // By member the rows of several cases share one table, so the case moves from the title to a
    // column of its own, the third.
    WriteHeading(byMember ? title : title + " " + KeyNameAt(*this, keyIndex));
    const std::vector<double> weights = TableWeights(byMember ? 9 : 8, byMember);
    writer_->SetWeightedColumns(static_cast<int>(weights.size()), weights);
    WriteColumnHeading(texts::General::Joint, 1, kLeft);
    WriteColumnHeading(texts::JointsColumns::Label, 2, kLeft);
    if (byMember) WriteColumnHeading(texts::General::LoadCase, 3, kRight);
    const int first = byMember ? 4 : 3;
    // The component texts are reached by adding 0 to 5 to the first id, so the six ids must stay
    // consecutive. They fill columns 4 to 9 with the case column and 3 to 8 without it, the places
    // WriteJointValueRow uses.
    for (int k = 0; k < 6; ++k) WriteColumnHeading(firstComponent + k, first + k, kRight);
    writer_->NewLine();
}

void TListingReport::WriteJointValueRow(const ResultKey& key, int joint, bool withCase, bool reactions) {
    const std::vector<float>* array = JointValues(key, joint, reactions);
    // A joint without stored values, or one left out of the listing, gives no row and no blank
    // line. Whether the case was chosen isn't tested here; WriteDynamics, for one, prints its
    // modes without asking.
    if (!array || !IsJointListed(joint)) return;
    const TFrameModel& model = source_.model;
    double values[6];
    // The values are taken into the joint's own axes before they are formatted, so at a joint with
    // rotated axes the figures can differ from the stored ones.
    JointValuesInJointAxes(model, *array, joint, values);
    WriteColumnText(model.Joints.JointText(joint, false), 1, kLeft);
    WriteColumnText(JointLabel(model, joint), 2, kLeft);
    if (withCase) WriteColumnText(KeyName(key), 3, kRight);
    const int first = withCase ? 4 : 3;
    // A mode shape is normalised: its values have no unit, as its heading says.
    const bool modeShape = key.kind == 1;
    // Components 1 to 3 are forces and 4 to 6 moments in a reaction table. With the case column, k
    // = 1 lands in column 4 and k = 6 in column 9.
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
        GetStrMenuText(texts::General::JointDisplacements) + " " + UnitPair(DeflectionUnitText(), RotationUnitText()),
        keyIndex, texts::DisplacementColumns::Dx, byMember);
}

void TListingReport::WriteDisplacementRow(const ResultKey& key, int joint, bool byMember) {
    // Grouping by member is what adds the case column, so the heading must have been written with
    // the same byMember or the values shift by one column.
    WriteJointValueRow(key, joint, byMember, false);
}

void TListingReport::WriteReactionsHeading(int keyIndex, bool byMember) {
    WriteJointTableHeading(
        GetStrMenuText(texts::General::JointReactions) + " " + UnitPair(ForceUnitText(), MomentUnitText()), keyIndex,
        texts::ReactionColumns::Rx, byMember);
}

void TListingReport::WriteReactionRow(const ResultKey& key, int joint, bool byMember) {
    WriteJointValueRow(key, joint, byMember, true);
}

// The stored sums are global: the joints' own axes differ from joint to joint.
void TListingReport::WriteReactionSums(const ResultKey& key) {
    // Unlike the row methods, this one tests the chosen cases itself. An unavailable or unselected
    // case gets no heading either, and the slot is dereferenced only after the test.
    if (!source_.store.IsResultAvailable(key) || !source_.options.KeySelected(key)) return;
    const TResultSlot& slot = *source_.store.SlotFor(key);
    WriteHeading(GetStrMenuText(texts::General::ReactionSums) + " " +
                 UnitPair(ForceUnitText(), MomentUnitText()) + " " + KeyName(key));
    for (int k = 0; k < 3; ++k) {
        WriteColumnItem(texts::FrameTexts::Rx + k, 1, kRight);
        WriteColumnText(FormatForce(slot.reactionTotals[static_cast<size_t>(k)], source_.numbers), 2, kRight);
        writer_->NewLine();
    }
    writer_->DrawRule();
}

// ---- Member Actions

void TListingReport::WriteActionsHeading(int keyIndex, bool byMember) {
    WriteHeading(GetStrMenuText(texts::General::MemberActions) + " " + UnitPair(ForceUnitText(), MomentUnitText()) +
                 " " + (byMember ? std::string() : KeyNameAt(*this, keyIndex)));
    // Member, case and six actions make 8 columns. Without the case column 7 are left and the
    // first action moves from column 3 to column 2; WriteActionRows works out the same number, and
    // the two must agree.
    const std::vector<double> weights = TableWeights(byMember ? 8 : 7, byMember);
    writer_->SetWeightedColumns(static_cast<int>(weights.size()), weights);
    WriteColumnHeading(texts::General::Member, 1, kLeft);
    if (byMember) WriteColumnHeading(texts::General::LoadCase, 2, kRight);
    const int first = byMember ? 3 : 2;
    for (int k = 0; k < 6; ++k)
        WriteColumnHeading(texts::MemberActionColumns::Px + k, first + k, kRight);
    writer_->NewLine();
}

// Writes the three forces and three moments of one member end and finishes the line, so the
// leading columns of the row have to be written before the call.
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
    // A member owns twelve values, six for each end, so member 2 needs an array of at least 24.
    // The test comes before the values are fetched, and a shorter array gives no rows.
    if (12 * static_cast<size_t>(member) > array.size()) return;
    float actions[12];
    GetMemberResult12(array, member, actions);
    const TFrameModel& model = source_.model;
    const int first = byMember ? 3 : 2;
    WriteColumnText(MemberDisplayText(model, member, false), 1, kLeft);
    if (byMember) WriteColumnText(KeyName(key), 2, kRight);
    WriteEndActions(actions, first);
    // The first end's line is already finished, so the label lands below the member's number, on
    // the line of the second end. Without a label that place stays blank.
    if (const std::string label = MemberLabel(model, member); !label.empty())
        WriteColumnText("(" + label + ")", 1, kLeft);
    WriteEndActions(actions + 6, first);
}

// ---- Natural Frequencies and Modal Displacements

int TListingReport::ModeCount() const { return source_.store.Family(ResultFamily::Modes).slotCount; }

void TListingReport::WriteDynamics() {
    const TPrintOptions& options = source_.options;
    // The dynamics option governs both listings below: when it is off, frequencies and modes print
    // nothing even if their own options are on.
    if (!options.dynamics || !source_.store.IsFamilyPresent(ResultFamily::Modes)) return;
    const int modes = ModeCount();
    if (options.frequencies) {
        WriteFrequenciesHeading();
        for (int m = 1; m <= modes; ++m) WriteFrequencyRow(m);
        EndSection();
    }
    if (!options.modes) return;
    const int joints = source_.model.Joints.Count();
    // By member the joint is the outer loop. With 2 joints and 3 modes the rows run joint 1 with
    // modes 1, 2, 3, then joint 2 with modes 1, 2, 3, in one section. Mode 0 asks for a heading
    // that names no mode.
    if (options.byMember) {
        WriteModalHeading(0);
        for (int j = 1; j <= joints; ++j)
            for (int m = 1; m <= modes; ++m) WriteJointValueRow(ResultKey{1, 0, m}, j, true, false);
        EndSection();
        return;
    }
    for (int m = 1; m <= modes; ++m) {
        WriteModalHeading(m);
        // The case column is asked for here too, although the section has one mode, because
        // WriteModalHeading lays out nine columns with the mode in the third for both groupings.
        // The key's kind 1 makes the row print without units.
        for (int j = 1; j <= joints; ++j) WriteJointValueRow(ResultKey{1, 0, m}, j, true, false);
        EndSection();
    }
}

void TListingReport::WriteFrequenciesHeading() {
    WriteHeading(GetStrMenuText(texts::TimeUnits::NaturalFrequencies) + " " +
                 UnitPair(FrequencyUnitText(), TimeUnitText()));
    writer_->SetEqualColumns(5);
    WriteColumnHeading(texts::TimeUnits::ModeNumber, 1, kRight);
    WriteColumnHeading(texts::TimeUnits::Frequency, 2, kRight);
    WriteColumnHeading(texts::TimeUnits::Period, 3, kRight);
    writer_->NewLine();
}

void TListingReport::WriteFrequencyRow(int mode) {
    const std::vector<double>& frequencies = source_.store.modeFrequencies;
    // Modes count from 1 and the list from 0. A mode with no stored frequency is taken as 0, which
    // prints a zero and the no-period text and keeps the division below from being reached. A
    // frequency of 4 gives a period of 0.25.
    const double frequency = mode >= 1 && mode <= static_cast<int>(frequencies.size()) ? frequencies[mode - 1] : 0.0;
    WriteColumnText(FormatInteger(mode), 1, kRight);
    WriteColumnText(FormatReal(frequency, source_.numbers), 2, kRight);
    // A rigid-body mode has no period.
    WriteColumnText(frequency > 0.0 ? FormatReal(1.0 / frequency, source_.numbers)
                                    : GetStrMenuText(texts::PrintResultTexts::NoPeriod),
                    3, kRight);
    writer_->NewLine();
}

void TListingReport::WriteModalHeading(int mode) {
    std::string heading = GetStrMenuText(texts::TimeUnits::ModalDisplacements);
    if (mode > 0) heading += " " + GetModeShapeName(mode);
    WriteHeading(heading);
    // Joint, label, mode and six components make nine columns, matching the rows
    // WriteJointValueRow writes with its case column.
    writer_->SetEqualColumns(9);
    WriteColumnHeading(texts::General::Joint, 1, kLeft);
    WriteColumnHeading(texts::JointsColumns::Label, 2, kLeft);
    WriteColumnHeading(texts::TimeUnits::ModeNumber, 3, kRight);
    for (int k = 0; k < 6; ++k) WriteColumnHeading(texts::FrameTexts::Dx + k, 4 + k, kRight);
    writer_->NewLine();
}

}  // namespace bw
