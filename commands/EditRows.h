#pragma once
// The rows of a family of model edits that share one rule: a row for each record's
// command, which runs the edit and, when the model changed, draws every view again; its
// item is enabled while the edit may run.
#include <functional>

#include "document/CommandRouting.h"
#include "views/ViewList.h"

namespace bw {

template <class Records>
TCommandTable EditRows(const Records& records, const std::function<bool(int)>& run,
                       const std::function<bool(int)>& enabled) {
    TCommandTable table;
    for (const auto& record : records) {
        const int id = record.command;
        const auto edit = [run, id] {
            if (run(id)) RefreshAllViews();
        };
        table.push_back({id, edit, [enabled, id](TCommandUI& ui) { ui.Enable(enabled(id)); }});
    }
    return table;
}

}  // namespace bw
