#pragma once
// Which design check kind the Plot window shows as its efficiency plot, and the kinds of
// the current design code as the generated items after "&Overall" in its Efficiency menu.
#include <string>

#include "document/MenuItemList.h"

namespace bw {

class TModelDocument;
class TWindowState;

// The kinds 1.. the current design code checks.
int EfficiencyKindCount(TModelDocument& document);
// "Overall" for kind 0, else the code's name of the kind.
std::string EfficiencyKindName(TModelDocument& document, int kind);
// The Plot window's caption for kind k: its name and "Efficiency".
std::string EfficiencyCaption(TModelDocument& document, int kind);
// Kind k (0 the overall value) shown in place of any result diagram, in the structure
// view, and the Plot window redrawn; false, nothing changed, for a kind the current code
// does not have.
bool SelectEfficiencyKind(TModelDocument& document, TWindowState& windows, int kind);

// The check kinds as the commands 37001.. (kind = command - 37000), the shown one checked;
// it answers for "&Overall" too. All are offered while static results are held.
class TCommandRangeMenu : public TMenuItemList {
public:
    static constexpr int kTag = 2;

    TCommandRangeMenu(TModelDocument& document, TWindowState& windows);

    int Count() const override;
    int CurrentPosition() const override;
    int GetItem(int position, TItemEntry& entry) const override;
    void Choose(int position) override;
    int ItemTag() const override { return kTag; }
    // "&Overall" and the range's rows, each offered while static results are held.
    TCommandTable Table();

private:
    bool StaticResultsHeld() const;

    TModelDocument& document_;
    TWindowState& windows_;
};

}  // namespace bw
