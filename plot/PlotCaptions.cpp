/*
 * Builds the plot window's caption as one line of text from the shown case, the view mode and the
 * plot state. PlotCaptionText takes the case part from CaseCaptionText, then appends the joint
 * text, a mode's frequency and period, or the legend from ComponentLegendText. The legend
 * refreshes plot.ShownComponents on the way, so asking for a caption can change the plot state.
 * Parts are joined by spaces that the preceding part leaves at its end.
 */
#include "plot/PlotCaptions.h"

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "mechanics/geometry/MemberTexts.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "plot/JointViews.h"
#include "plot/PlotState.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "results/TimeHistoryResults.h"
#include "sections/SectionQueries.h"
#include "results/ResultKeyNames.h"

namespace bw {

namespace {

namespace caption = texts::PlotWindowTexts;
constexpr int kFixedNotation = 1;

// Codes 19 to 21 share one name in the legend; 22 to 24 keep their own names although UnitGroup
// puts them under the same unit.
bool IsDeflection(int c) { return c >= 19 && c <= 21; }

// Unit groups of the legend, in their order.
enum : int { kMomentGroup, kForceGroup, kStressGroup, kDeflectionGroup, kGroupCount };
// Stress is the fallback: a code outside 19 to 24 that is neither a moment nor a force kind lands
// there.
int UnitGroup(int c) {
    if (c >= 19 && c <= 24) return kDeflectionGroup;
    if (IsMomentKind(c)) return kMomentGroup;
    if (IsForceKind(c)) return kForceGroup;
    return kStressGroup;
}
std::string GroupUnit(int group) {
    switch (group) {
        case kMomentGroup: return MomentUnitText();
        case kForceGroup: return ForceUnitText();
        case kStressGroup: return StressUnitText();
        default: return DeflectionUnitText();
    }
}

// mode counts from 1, so mode 3 reads modeFrequencies[2]; a number outside the list is treated as
// frequency 0. A frequency of 2.5 gives the period 1 / 2.5 = 0.4.
std::string ModeText(const TResultsStore& store, int mode, const TNumericsFormat& numbers) {
    const double f = mode >= 1 && mode <= static_cast<int>(store.modeFrequencies.size())
                         ? store.modeFrequencies[mode - 1]
                         : 0.0;
    // A mode without a frequency has no period to show.
    const std::string period =
        f > 0.0 ? FormatReal(1.0 / f, numbers.decimals, kFixedNotation) : std::string("-");
    return GetStrMenuText(caption::Frequency) + " " + FormatReal(f, numbers.decimals, kFixedNotation) + " " +
           FrequencyUnitText() + "  " + GetStrMenuText(caption::Period) + " " + period + " " +
           GetStrMenuText(caption::Seconds);
}

}  // namespace

std::string CaseCaptionText(const TFrameModel& model, const TResultsFile* file, const ResultKey& key, int entry,
                            const TSectionLibrary* sections) {
    const TTextId kind = key.kind == 1 ? caption::Dynamic : key.kind == 2 ? caption::TimeHistory : caption::Static;
    std::string text =
        GetStrMenuText(kind) + " " + GetStrMenuText(caption::Case) + " " + GetResultKeyName(model, key, true) + " ";
    if (const std::string item = ShownItemName(file, key); !item.empty()) text += "- " + item;
    // The sign of entry picks the numbering: 4 is design member 4, -4 is member 4, and 0 adds
    // nothing.
    if (entry > 0) text += " " + GetStrMenuText(caption::DesignMember) + " " + FormatInteger(entry);
    else if (entry < 0) text += " " + GetStrMenuText(caption::Member) + " " + MemberDisplayText(model, -entry, true);
    // A section reference with group and section both 0 stands for no section, so no name is
    // added.
    if (const SectionRef section = entry != 0 ? EntrySection(model, entry) : SectionRef{};
        sections && (section.group != 0 || section.section != 0))
        text += "  " + SectionName(*sections, section);
    return text;
}

std::string ComponentLegendText(TPlotState& plot, bool memberView) {
    ListShownComponents(plot, memberView);
    std::string names, units;
    bool groups[kGroupCount] = {};
    bool inDeflections = false;
    for (int c : plot.ShownComponents) {
        if (IsDeflection(c)) {
            // A run is named at its first component, so 20, 21, 19 in a row give one name; another
            // component in between ends the run, and a later deflection is named again.
            if (!inDeflections) names += GetStrMenuText(caption::Deflections) + ",";
            inDeflections = true;
        } else {
            names += ResultQuantityName(c) + ",";
            inDeflections = false;
        }
        groups[UnitGroup(c)] = true;
    }
    // Walking the groups rather than the components writes a unit once however many components
    // share it.
    for (int g = 0; g < kGroupCount; ++g)
        if (groups[g]) units += GroupUnit(g) + ",";
    // The names and units each end in a comma here. pop_back on an empty string is undefined,
    // hence the tests; with nothing shown the result is a space and empty brackets.
    if (!names.empty()) names.pop_back();
    if (!units.empty()) units.pop_back();
    return names + " " + "(" + units + ")";
}

std::string PlotCaptionText(const TFrameModel& model, const TResultsStore& store, const TResultsFile* file,
                            const ResultKey& key, TPlotState& plot, int viewMode, const TNumericsFormat& numbers,
                            const TSectionLibrary* sections) {
    if (!store.IsResultAvailable(key)) return GetStrMenuText(texts::General::NotAnalysed);
    // Outside the member view entry is 0, which keeps the picked member and its section out of the
    // caption.
    const int entry = viewMode == PlotViewMode::Member ? plot.Picked.DesignEntry : 0;
    std::string text = CaseCaptionText(model, file, key, entry, sections) + " ";
    const bool mode = key.kind == 1;
    if (viewMode == PlotViewMode::Joint) {
        const bool deflections = JointViewShowsDisplacements(model, plot);
        text += GetStrMenuText(deflections ? caption::JointDisplacements : caption::JointReactions) + " ";
        // A dynamic case gets no units after the joint title.
        if (!mode)
            text += "(" + (deflections ? DeflectionUnitText() : ForceUnitText()) + "," +
                    (deflections ? RotationUnitText() : MomentUnitText()) + ")" + " ";
        return text + GetStrMenuText(caption::Joint) + " " + model.Joints.JointText(plot.Picked.Joint, true);
    }
    if (viewMode == PlotViewMode::Member) return text;
    // For a dynamic case key.index is the mode number, counted from 1.
    return text + (mode ? ModeText(store, key.index, numbers) : ComponentLegendText(plot, false));
}

}  // namespace bw
