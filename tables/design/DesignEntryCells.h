#pragma once
// What the design sheets show of a design entry (a row, numbered by entry position from 1)
// besides its design record: how the Frame window shows it, and its section.
#include <functional>
#include <string>

#include "tables/data/SheetEditContext.h"

namespace bw {

class TChoiceList;
class TFrameModel;
class TSectionLibrary;

// Hidden when no member of the entry is drawn, normal when every member is shown in full,
// dimmed otherwise.
TRecordShow DesignEntryShow(const TFrameModel& model, int k, const std::function<TRecordShow(int)>& memberShow);
// The name of the entry's section; empty when it has none.
std::string EntrySectionName(const TFrameModel& model, const TSectionLibrary& sections, int k);
// The names of the sections of the entry's section group, in library order; false (nothing
// added) when the entry has no section.
bool AddEntrySectionGroup(const TFrameModel& model, const TSectionLibrary& sections, int k, TChoiceList& list);

}  // namespace bw
