/*
 * Builds command rows that do nothing and keep their items disabled, for when no window's own
 * route answers the command.
 */
#include "commands/WindowOnlyCommands.h"

#include "resources/CommandIds.h"

namespace bw {

namespace {
constexpr int kCommands[] = {
    cmd::EditCut,         cmd::EditPaste,       cmd::FilePrint,  cmd::FilePrintWindow,
    cmd::ViewRuler,       cmd::ReportParagraph, cmd::ReportTabs, cmd::ReportDateTime,
    cmd::EditFindNext,    cmd::EditReplace,     cmd::FileSend,
    cmd::DataFillFromTopRow, cmd::DataFillFromLeftColumn,
};
}  // namespace

TCommandTable WindowOnlyTable() {
    TCommandTable rows;
    // The empty handler is never meant to run; the row exists for its disabled state.
    for (int command : kCommands) rows.push_back({command, {}, [](TCommandUI& ui) { ui.Enable(false); }});
    return rows;
}

}  // namespace bw
