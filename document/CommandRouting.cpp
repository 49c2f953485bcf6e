/*
 * Finds commands by id and decides whether they run. TCommandMap checks a whole table before it
 * changes a row, and TCommandRouter asks the targets of its route before its own map. In both,
 * Execute goes through Update first, so the state an item shows is also the condition for running
 * it.
 */
#include "document/CommandRouting.h"

#include <algorithm>
#include <unordered_set>

namespace bw {

bool TCommandMap::Add(TCommandTable table, int* clash) {
    // The first loop only checks, so a refusal leaves the map as it was. For ids 5, 7, 5, none
    // held yet, the third row fails to enter the set and clash becomes 5.
    std::unordered_set<int> seen;
    for (const TCommandRow& row : table) {
        if (rows_.count(row.id) != 0 || !seen.insert(row.id).second) {
            if (clash) *clash = row.id;
            return false;
        }
    }
    for (TCommandRow& row : table) {
        const int id = row.id;
        rows_.emplace(id, std::move(row));
    }
    return true;
}

bool TCommandMap::Replace(TCommandTable table, int* missing) {
    for (const TCommandRow& row : table) {
        if (rows_.count(row.id) == 0) {
            if (missing) *missing = row.id;
            return false;
        }
    }
    for (TCommandRow& row : table) rows_[row.id] = std::move(row);
    return true;
}

const TCommandRow* TCommandMap::Find(int command) const {
    auto it = rows_.find(command);
    return it == rows_.end() ? nullptr : &it->second;
}

std::vector<int> TCommandMap::Ids() const {
    std::vector<int> ids;
    ids.reserve(rows_.size());
    for (const auto& [id, row] : rows_) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool TCommandMap::Update(int command, TCommandUI& ui) const {
    const TCommandRow* row = Find(command);
    if (!row) return false;
    if (row->update) row->update(ui);
    ui.handled = true;
    return true;
}

bool TCommandMap::Execute(int command) const {
    TCommandUI ui;
    if (!Update(command, ui) || !ui.enabled) return false;
    const TCommandRow* row = Find(command);
    if (row->run) row->run();
    return true;
}

bool TCommandRouter::Execute(int command) const {
    // Run only what an update would enable: a disabled item cannot run by its key either.
    if (!Update(command).enabled) return false;
    // A target that answered the update may still return false here; the command then passes to
    // the next target and at last to the tables.
    for (TCommandTarget* target : route_())
        if (target && target->OnCommand(command)) return true;
    const TCommandRow* row = tables_.Find(command);
    if (!row) return false;
    if (row->run) row->run();
    return true;
}

TCommandUI TCommandRouter::Update(int command) const {
    // Each target gets a fresh ui, so nothing written by one that declines reaches the next.
    for (TCommandTarget* target : route_()) {
        TCommandUI ui;
        if (target && target->OnUpdateCommand(command, ui)) {
            ui.handled = true;
            return ui;
        }
    }
    TCommandUI ui;
    if (tables_.Update(command, ui)) return ui;
    TCommandUI none;
    none.enabled = false;
    return none;
}

}  // namespace bw
