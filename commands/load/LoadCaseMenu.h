#pragma once
// The result cases as numbered menu items just above "Load Case...": the static cases,
// then the time-history cases, then the mode shapes, with a separator between two
// groups; choosing one makes it the current case, and "Load Case..." lists them all.
#include <functional>
#include <string>

#include "commands/load/ResultGate.h"
#include "mechanics/results/ResultKey.h"
#include "document/MenuItemList.h"

namespace bw {

class TModelDocument;

class TLoadCaseMenuList : public TMenuItemList {
public:
    static constexpr int kFirstCommand = 39851;
    static constexpr int kLastCommand = 40000;
    static constexpr int kTag = 1;

    explicit TLoadCaseMenuList(TModelDocument& document);

    int Count() const override;
    int CurrentPosition() const override;
    int GetItem(int position, TItemEntry& entry) const override;
    std::string Title() const override;
    void Choose(int position) override;
    int MaxMenuItems() const override { return 15; }
    int ItemTag() const override { return kTag; }

    // The key at the position; false for a separator or a position outside the list.
    bool PositionToResultKey(int position, ResultKey& key) const;

    // The range's commands and "Load Case..." (the whole list in a dialog), while the
    // window in front takes another case; and the linear or nonlinear results of the
    // current static case, while it shows results.
    TCommandTable Table();

    void SetGate(TResultGate gate) { gate_ = std::move(gate); }

private:
    int Statics() const;
    int TimeHistories() const;
    int Modes() const;

    TModelDocument& document_;
    TResultGate gate_;
};

}  // namespace bw
