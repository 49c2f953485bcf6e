#pragma once
// The section choice on the Frame window's Member bar: the recently used sections, the
// selection's own section when it is not among them, and last the way into the section
// library. Picking a recent section gives it to every selected member.
#include <string>
#include <vector>

#include "sections/SectionRef.h"

namespace bw {

class TFrameModel;
class TModelDocument;
class TRecentSections;
class TSectionLibrary;

// The section of the first selected member, or none as soon as another has a different one.
SectionRef CommonSectionOfSelection(const TFrameModel& model);

struct TSectionComboFill {
    bool filled = false;  // false: nothing selected, the list stays as it was
    std::vector<std::string> items;
    int selected = 0;  // 1-based; 0: none
    bool listed = false;    // the common section is a recent one
    bool appended = false;  // the common section stands as an extra item
};

// Brings the recent list up to date with the library first.
TSectionComboFill FillSectionCombo(const TFrameModel& model, const TSectionLibrary& sections,
                                   TRecentSections& recent);

enum class TSectionComboChoice { RecentSection, SectionsLibrary, OwnSection, None };
// What item `index` (1-based) of a list filled with `recentCount` recent sections means.
TSectionComboChoice SectionComboChoiceAt(int index, int recentCount, bool appended);

// Recent section k to every member selected in the Frame window, as one "Section Type"
// step; true when the model changed.
bool AssignRecentSection(TModelDocument& document, int k);

}  // namespace bw
