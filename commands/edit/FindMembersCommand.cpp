/*
 * Finds members by their results and makes them the selection of a model window. The command runs
 * only when a Frame, Load or Plot window is active and static results are held. FindMembers shows
 * the dialog, then selects either design entries by a check kind or members by the range of a
 * quantity along their length, all in one undo step. The settings object outlives the call, so the
 * dialog opens with the previous choices.
 */
#include "commands/edit/FindMembersCommand.h"

#include <algorithm>
#include <vector>

#include "controls/BusyState.h"
#include "core/geometry/Vector3D.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "results/MemberResultsSource.h"
#include "commands/plot/EfficiencyCommands.h"
#include "document/ModelDocument.h"
#include "resources/CommandIds.h"
#include "views/ViewList.h"

namespace bw {

namespace {
// 21 stations make 20 equal intervals with both ends included: a member 6 long is sampled every
// 0.3.
constexpr int kStations = 21;
}  // namespace

int TFindMembersCommand::ActiveModelWindow() {
    const int kind = ApplicationViewList().ActiveKind();
    return kind == kFrameWindow || kind == kLoadWindow || kind == kPlotWindow ? kind : kNoWindow;
}

bool TFindMembersCommand::CanFind() const {
    return ActiveModelWindow() != kNoWindow && document_.Results().IsFamilyPresent(ResultFamily::Static);
}

TCommandTable TFindMembersCommand::Table() {
    // The condition is tested again when the command runs, so that FindMembers is never called
    // from here with kNoWindow.
    return {{cmd::EditFind, [this] { if (CanFind()) FindMembers(ActiveModelWindow()); },
             [this](TCommandUI& ui) { ui.Enable(CanFind()); }}};
}

void TFindMembersCommand::FindMembers(int kind) {
    std::vector<std::string> kindNames;
    // Kinds run from 0 up to and including the count, so the list holds one name more than the
    // count.
    for (int k = 0; k <= EfficiencyKindCount(document_); ++k) kindNames.push_back(EfficiencyKindName(document_, k));
    TFindMembersDialog dialog(settings_, document_.Numbers(), std::move(kindNames));
    if (!dialog.RunModal()) return;
    PumpProgress();
    TFrameModel& model = document_.Model();
    const TStoreResultsSource source(model, document_.Results(), &document_.Steps());
    TModelMemberActions actions(model, document_.Sections(), source);
    const ResultKey key = document_.ShownKey();
    // Both buffers are reused for every member, which is why memberRange rewrites the stations and
    // zeroes the values at each call.
    std::vector<double> stations(kStations), values;
    const auto memberRange = [&](int m, int code, double& low, double& high) {
        const double length = Length3(SubtractVectors(MemberEndPosition(model, m, 2), MemberEndPosition(model, m, 1)));
        // The length from the end positions is also written to the member's record before the
        // values are read, so the record and the stations agree.
        model.Members.At(m).Length = length;
        for (int i = 0; i < kStations; ++i) stations[std::size_t(i)] = length * i / (kStations - 1);
        values.assign(std::size_t(kStations), 0.0);
        actions.Values(key, m, code, stations, values);
        const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
        low = *lo;
        high = *hi;
    };
    document_.BeginUndoStep();
    // Codes from kFirstCheckKindCode up are efficiency kinds, which belong to design entries and
    // need no sampling; lower codes are quantities searched member by member through memberRange.
    if (settings_.quantityCode >= kFirstCheckKindCode) SelectFoundEntries(model, kind, settings_);
    else SelectFoundMembers(model, kind, settings_, memberRange);
    document_.MarkChanged(Change::Selection);
    document_.EndUndoStep();
}

}  // namespace bw
