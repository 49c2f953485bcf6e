/*
 * Writes a tab-separated text table with a row for each member in each static load case, giving
 * the extreme axial force, shears, moments and torsion along the member. The headings go out
 * first, then for each case its name and the member rows, and the first write error stops
 * everything. An extreme is found by sampling the member's diagram at stations, applying the
 * display signs and reducing the samples to a positive, a negative and a larger value. Headings
 * and rows agree by position alone, so a change to the columns of one must be made in the other.
 */
#include "exchange/table/MemberActionsTable.h"

#include <cmath>
#include <vector>

#include "model/queries/MemberEnds.h"
#include "results/ResultsStore.h"
#include "core/files/BinaryDataFile.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "exchange/StoreMemberResults.h"
#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/design/EntryValues.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/records/FrameModel.h"
#include "platform/BusyInput.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

namespace heading = texts::MemberActionsTable;

// Stations of the diagrams: evenly spaced over a member with a distributed load, and
// either side of every point load, as the plot draws them.
constexpr int kDiagramStations = 101;

// The table's numbers are fixed-point: lengths with two decimals, actions with one.
constexpr int kFixed = 1;
constexpr int kLengthDecimals = 2;
constexpr int kActionDecimals = 1;

// Collects one line of the table. Take ends it with CR and empties the object, so one instance can
// serve row after row.
class TTableLine {
public:
    void Field(const std::string& text) {
        // The count, not the text, decides on the tab, so an empty first field still holds its
        // column: Fields({}, 4) gives three tabs, and the next field adds the fourth.
        if (count_++ > 0) text_ += '\t';
        text_ += text;
    }
    void Fields(const std::string& text, int n) {
        for (int i = 0; i < n; ++i) Field(text);
    }
    std::string Take() {
        std::string line = text_ + '\r';
        text_.clear();
        count_ = 0;
        return line;
    }

private:
    std::string text_;
    int count_ = 0;
};

// Spreadsheet headings call tension positive whatever the preference, to match the sign flip in
// ActionExtremesOfDiagram.
bool TensionPlusHeadings(bool spreadsheet) { return spreadsheet || ResultDisplayPreferences().tensionPositive != 0; }

// A program line, then three heading lines of 21 columns each: 5 for the member, 3 for the axial
// force, 3 for each of two shears and two moments, and 1 for torsion.
std::string Headings(bool spreadsheet) {
    const bool plus = TensionPlusHeadings(spreadsheet);
    TTableLine line;
    std::string text = GetStrMenuText(heading::Program) + '\r';
    for (TTextId item : {heading::Member, heading::From, heading::To, heading::Section, heading::Length,
                         heading::Maximum, heading::Maximum})
        line.Field(GetStrMenuText(item));
    line.Field(GetStrMenuText(plus ? heading::TensionPlus : heading::TensionMinus));
    for (TTextId item : {heading::StrongShear, heading::WeakShear, heading::StrongMoment, heading::WeakMoment})
        line.Fields(GetStrMenuText(item), 3);
    line.Field(GetStrMenuText(heading::Torsion));
    text += line.Take();

    line.Field({});
    line.Fields(GetStrMenuText(heading::Node), 2);
    line.Field(GetStrMenuText(heading::Name));
    line.Field({});
    line.Field(GetStrMenuText(heading::Tension));
    line.Field(GetStrMenuText(heading::Compression));
    line.Field(GetStrMenuText(plus ? heading::OrCompressionMinus : heading::OrCompressionPlus));
    for (int i = 0; i < 4; ++i)
        for (TTextId item : {heading::Positive, heading::Negative, heading::Absolute}) line.Field(GetStrMenuText(item));
    line.Field(GetStrMenuText(heading::Absolute));
    text += line.Take();

    line.Fields({}, 4);
    line.Field(LengthUnitText());
    // Nine force columns are the axial force and both shears, three each; the seven moment columns
    // are two moments of three and the single torsion column.
    line.Fields(ForceUnitText(), 9);
    line.Fields(MomentUnitText(), 7);
    return text + line.Take();
}

}  // namespace

TActionExtremes ActionExtremesOfDiagram(double max, double min, int action, bool spreadsheet) {
    // Zero bounds both sides, so a diagram of one sign leaves 0 in the other column: max 12 and
    // min 5 give positive 12 and negative 0.
    const double p = std::max(max, 0.0), n = std::min(min, 0.0);
    const TResultDisplayPreferences& prefs = ResultDisplayPreferences();
    // The spreadsheet always shows tension, and moments on the tension face, as positive.
    const bool flip = spreadsheet && ((action == ResultKind::AxialForce && prefs.tensionPositive == 0) ||
                                      ((action == ResultKind::MomentY || action == ResultKind::MomentZ) &&
                                       prefs.tensionFace == 0));
    TActionExtremes x;
    // Turning the sign of a diagram also swaps its extremes. With max 12 and min -3 the flipped
    // columns are positive 3 and negative -12, and the larger is -12.
    x.positive = flip ? std::fabs(n) : p;
    x.negative = flip ? 0.0 - p : n;  // never a negative zero
    x.larger = std::fabs(x.negative) < std::fabs(x.positive) ? x.positive : x.negative;
    return x;
}

namespace {

// `actions` keeps the set-up of the member between the actions of one member.
TActionExtremes ExtremesAlong(TModelMemberActions& actions, const TFrameModel& model, const ResultKey& key,
                              int member, bool spreadsheet, int action) {
    const double length = Distance3(MemberEndPosition(model, member, 1), MemberEndPosition(model, member, 2));
    std::vector<TMemberLoadValues> loads;
    // Only active loads on this member add stations. Without a static case for the key the list is
    // built from the length alone.
    if (const TLoadCase* lc = StaticLoadCaseOf(model, key.index))
        for (const TMemberLoad& load : lc->MemberLoads)
            if (load.Member == member && load.Active) loads.push_back(MemberLoadValuesOf(load));
    const std::vector<double> stations = DiagramStationsAlongMember(length, loads, kDiagramStations);
    std::vector<double> values(stations.size(), 0.0);
    actions.Values(key, member, action, stations, values);
    // The diagram as the program shows it.
    ApplyDisplaySigns(action, values);
    double max = 0.0, min = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The first sample sets both extremes, so an all-negative diagram keeps its negative
        // maximum here; ActionExtremesOfDiagram brings in the zero. With no stations both stay 0.
        if (i == 0 || values[i] > max) max = values[i];
        if (i == 0 || values[i] < min) min = values[i];
    }
    return ActionExtremesOfDiagram(max, min, action, spreadsheet);
}

}  // namespace

// For a single query. It builds its own result source and action object on each call, whereas the
// table shares one pair over all its rows.
TActionExtremes MemberActionExtremes(const TFrameModel& model, const TSectionLibrary& sections,
                                     const TResultsStore& store, const ResultKey& key, int member, bool spreadsheet,
                                     int action) {
    TStoreMemberResults source(store);
    TModelMemberActions actions(model, sections, source);
    return ExtremesAlong(actions, model, key, member, spreadsheet, action);
}

int WriteMemberActionsTable(TBinaryDataFile& file, const TFrameModel& model, const TSectionLibrary& sections,
                            const TResultsStore& store, bool spreadsheet) {
    file.ClearErrors();
    if (!file.Open(TFileOpenRequest::ForReplacing())) return 0;  // reported by the file layer
    // Runs the busy pump before each piece of text and returns whether the file is still free of
    // errors. The loops test that result, so nothing more is calculated after a failed write.
    const auto put = [&file](const std::string& text) {
        plat::CurrentBusyPump().Pump();
        file.Write(static_cast<uint32_t>(text.size()), text.data());
        return file.GetFirstError() == 0;
    };
    bool ok = put(Headings(spreadsheet));
    TStoreMemberResults source(store);
    TModelMemberActions actions(model, sections, source);
    // Without static results the table is just its headings, and that still counts as written.
    if (ok && store.IsFamilyPresent(ResultFamily::Static)) {
        const int cases = model.LoadCases.Count();
        for (int c = 1; ok && c <= cases; ++c) {
            const ResultKey key{0, 0, c};
            TTableLine line;
            line.Field(model.LoadCases.Case(c).Name);
            ok = put(line.Take());
            for (int m = 1; ok && m <= model.Members.Count(); ++m) {
                const TMember& r = model.Members.At(m);
                line.Field(FormatInteger(m));
                line.Field(FormatInteger(r.EndJoint(1)));
                line.Field(FormatInteger(r.EndJoint(2)));
                // A member without a section of the library gets an empty name.
                line.Field(sections.IsValidSection(r.Section.group, r.Section.section)
                               ? SectionName(sections, r.Section)
                               : std::string());
                line.Field(FormatInUserUnits(Distance3(MemberEndPosition(model, m, 1), MemberEndPosition(model, m, 2)),
                                             kLengthUnits, kLengthDecimals, kFixed));
                // This order must follow the headings: axial force, strong and weak shear, strong
                // and weak moment, torsion. MomentZ therefore comes before MomentY.
                for (int action : {ResultKind::AxialForce, ResultKind::ShearY, ResultKind::ShearZ, ResultKind::MomentZ,
                                   ResultKind::MomentY, ResultKind::Torque}) {
                    const TActionExtremes x = ExtremesAlong(actions, model, key, m, spreadsheet, action);
                    const int units = IsForceKind(action) ? kForceUnits : kMomentUnits;
                    const auto format = [units](double v) {
                        return FormatInUserUnits(v, units, kActionDecimals, kFixed);
                    };
                    // Torsion has a single column, so only its larger value is written, with its
                    // sign kept.
                    if (action != ResultKind::Torque) {
                        line.Field(format(x.positive));
                        line.Field(format(x.negative));
                    }
                    line.Field(format(x.larger));
                }
                ok = put(line.Take());
            }
            // With several cases an empty line follows each of them, the last one included.
            if (ok && cases > 1) ok = put("\r");
        }
    }
    if (!ok) {
        // Taken before closing, so that the error reported is the one that stopped the table,
        // whatever closing does.
        const int error = file.GetFirstError();
        file.Close(0);  // the partly written table is removed
        file.ReportFileError(error);
        return 0;
    }
    // Closing can fail too, so the table counts as written only once this returns 0.
    const int error = file.Close(1);
    if (error != 0) {
        file.ReportFileError(error);
        return 0;
    }
    return 1;
}

}  // namespace bw
