/*
 * Keeps the windows' shared state in step with the document, and reads and writes the part of it
 * that is a preference. The object is the document's follower from construction to destruction,
 * and FollowChange brings each change into the picks, member details, redraw flags and overlay
 * ranges. The order there matters, as later steps read what earlier ones have set.
 */
#include "plot/WindowState.h"

#include <cstdint>
#include <limits>

#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "plot/DeflectedShape.h"
#include "plot/OverlayValues.h"
#include "resources/StringIds.h"
#include "tables/results/MemberDetailsRefresh.h"

namespace bw {

TWindowState::TWindowState(TModelDocument& document) : document_(document) { document_.SetFollower(this); }

// The document must still exist here, so it has to outlive this object.
TWindowState::~TWindowState() { document_.SetFollower(nullptr); }

void TWindowState::ResetForNewModel() {
    // Lives to the end of the function, so the resets below fall within the one step.
    TModelDocument::TEditStep step(document_);
    document_.ClearModelState();
    plotRefresh_.ResetEntityFlags();
    renderSettings_.Reset();
    memberStations_.Reset();
}

void TWindowState::LoadPreferences(const std::string& section) {
    const std::string fill = GetStrMenuText(texts::WindowSettings::Fill);
    plotState_.DiagramFill = GetProfileInteger(section, fill, plotState_.DiagramFill) != 0 ? 1 : 0;
    const std::string precision = GetStrMenuText(texts::WindowSettings::MemberPrecision);
    // A missing setting gives the default, whereas one out of range, such as 0 or 40000, keeps the
    // present count.
    const int stations = GetProfileInteger(section, precision, kDefaultStationCount);
    // The setting is written as a 16-bit value; anything else was not written by the program.
    if (stations > 0 && stations <= std::numeric_limits<int16_t>::max()) memberStations_.StationCount = stations;
    memberStations_.Resize(memberStations_.StationCount);
}

void TWindowState::SavePreferences(const std::string& section) const {
    WriteProfileInteger(section, GetStrMenuText(texts::WindowSettings::Fill),
                        static_cast<int16_t>(plotState_.DiagramFill));
    WriteProfileInteger(section, GetStrMenuText(texts::WindowSettings::MemberPrecision),
                        static_cast<int16_t>(memberStations_.StationCount));
}

void TWindowState::FollowChange(TDocumentChange& change) {
    // The Plot window's picks named the old model's members, or the results that went.
    if (change.Has(Change::NewModel) || change.discarded.Any()) plotState_.Picked = {};
    if (change.Has(Change::MemberDetails)) {
        const TMemberDetailsRefresh refresh = RefreshMemberDetails(
            memberStations_, document_.Model(), document_.Results(), plotState_.Picked.DesignEntry, document_.ShownKey());
        // Added to the change for those who hear it next, keeping a flag already set.
        change.memberDetailsNewCase |= refresh.newCase;
    }
    if (change.Has(Change::Geometry | Change::NewModel | Change::ZoomToExtents)) plotRefresh_.ResetEntityFlags();
    // The windows draw with the ranges of what they hear.
    FollowOverlayRanges(change.kinds);
    if (change.Has(Change::ResultsDiscarded | Change::ResultsNew)) plotState_.JointHistory.ResetCache();
}

void TWindowState::FollowOverlayRanges(uint32_t kinds) {
    const TResultsStore& results = document_.Results();
    const ResultKey& shown = document_.ShownKey();
    // Without results the ranges and their family stay as they are.
    if (!results.IsResultAvailable(shown)) return;
    const int family = TResultsStore::FamilyOf(shown);
    const int kept = ResultFamilyIndex(family);
    const bool newResults = (kinds & (Change::ResultsNew | Change::NewModel)) != 0;
    // Going from one static case to another keeps the ranges, typed ones included; going between
    // time-history cases loads them again.
    const bool otherCase = (kinds & Change::CurrentCase) != 0 &&
                           (kept != overlayRangesFamily_ || kept == ResultFamily::TimeHistory);
    if (!newResults && !otherCase) return;
    LoadOverlayRanges(results, family, plotState_.OverlayRange);
    // The folded family is kept, so that a change between static and nonlinear does not count as
    // another family.
    overlayRangesFamily_ = kept;
}

}  // namespace bw
