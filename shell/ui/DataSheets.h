#pragma once
// The Data window's sheets, in tab order: one entry per sheet, naming its tab title, its
// table model and how its columns are set up; and the commands that show the tabs.
#include <cstdint>
#include <memory>
#include <span>

#include "resources/TextId.h"

namespace bw {

class TGridCore;
class TModelDocument;
class TSheetEditContext;
class TSheetTable;

struct TDataSheetEntry {
    TTextId Title;  // the tab title
    std::unique_ptr<TSheetTable> (*MakeTable)(TSheetEditContext&, TModelDocument&) = nullptr;
    void (*AddColumns)(TGridCore&) = nullptr;
    // Headers and unit lines again in the current units; none: the sheet has no units.
    void (*RenewUnitLines)(TGridCore&) = nullptr;
    // The document's change kinds after which the sheet reads its rows again.
    uint32_t RowsFollow = 0;
    // The rows are those of the shown load case (or time history) and are read again when
    // another is shown.
    bool FollowsLoadCase = false;
    // The Load Case bar, Load Case... and the case list apply while the sheet is shown.
    bool TakesLoadCase = false;
    bool WithCaption = false;
    // Brings what the sheet derives from the model (its caption, its column set, a summary)
    // up to date before its rows are read; none: the rows are read straight.
    void (*Follow)(TSheetTable&, TGridCore&, const TModelDocument&) = nullptr;
};

// Every sheet of the window; the tab number is the place in this list, from 1.
std::span<const TDataSheetEntry> DataSheetEntries();

// The command of each tab, in tab order, including tabs whose sheets are not built yet.
std::span<const int> DataTabCommands();

}  // namespace bw
