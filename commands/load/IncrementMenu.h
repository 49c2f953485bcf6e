#pragma once
// The increments of the current time-history case as numbered menu items at the Time
// History... item, the choice of an increment or a stored envelope, and the envelope
// commands.
#include <string>

#include "document/MenuItemList.h"

namespace bw {

class TModelDocument;
struct TResultsCaseEntry;

// Loads the increment (envelope 0) or the stored envelope (1 maximum, 2 minimum,
// 3 absolute) of the current time-history case; false when the current case is no
// time-history case, has no such envelope, or its file does not open. The windows are
// refreshed whenever the current case is a time-history case.
bool ChooseIncrement(TModelDocument& document, int envelope, int increment);

class TIncrementMenuList : public TMenuItemList {
public:
    static constexpr int kFirstCommand = 37500;
    static constexpr int kLastCommand = 39850;
    static constexpr int kTag = 3;

    explicit TIncrementMenuList(TModelDocument& document);

    // Increments 1 .. n, then the separator before Time History...; none unless the
    // current case is a time-history case with results.
    int Count() const override;
    int CurrentPosition() const override;
    int GetItem(int position, TItemEntry& entry) const override;
    std::string Title() const override;
    void Choose(int position) override;
    int MaxMenuItems() const override { return 25; }
    int ItemTag() const override { return kTag; }

    // The range's commands, Time History... and the three envelope commands, while the
    // current case has time-history results (an envelope while it was stored).
    TCommandTable Table();

private:
    // The current time-history case's entry in the results file; none without results.
    const TResultsCaseEntry* CurrentEntry() const;

    TModelDocument& document_;
};

}  // namespace bw
