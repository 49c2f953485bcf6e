#pragma once
// Find Members: selects the members whose largest absolute, positive or negative value
// of a result quantity along them, for the current load case, is greater or less than a
// threshold, or the design entries whose recorded efficiency of a check kind is. The
// command keeps the choices for the run of the program.
#include <functional>
#include <string>
#include <vector>

#include "controls/Dialog.h"

namespace bw {

class TFrameModel;

// Quantity codes from this one on are design check kinds (kind = code - this).
constexpr int kFirstCheckKindCode = 38;

struct TFindSettings {
    int quantityCode = 6;  // a result-kind code, or a check kind's
    int maxMode = 1;       // 1 absolute, 2 positive, 3 negative
    int comparison = 1;    // 1 greater than, 2 less than
    double threshold = 2.5e8;  // internal units (percent for a check kind), never negative
};

// The quantity list: the result items, then the check kinds 0.. of the current code.
// Item (from 1) to quantity code and back; 0 for none.
int FindQuantityCode(int item);
int FindQuantityItem(int code);
// The result items.
int FindQuantityCount();

// Whether a member whose values along it range over [low, high] (display signs applied)
// passes the test; equality never passes.
bool PassesFind(double low, double high, const TFindSettings& settings);

// The lowest and highest value of the quantity along member m.
using TMemberRange = std::function<void(int m, int code, double& low, double& high)>;
// Empties set `set`, then adds each member that passes; the number added.
int SelectFoundMembers(TFrameModel& model, int set, const TFindSettings& settings, const TMemberRange& range);
// For a check kind: empties set `set`, then adds the members of each design entry with a
// design record whose recorded value of the kind passes; the number of entries added.
int SelectFoundEntries(TFrameModel& model, int set, const TFindSettings& settings);

class TFindMembersDialog : public TDialog {
public:
    // `kindNames` names the check kinds 0.. of the current code, which follow the results.
    TFindMembersDialog(TFindSettings& settings, const TNumericsFormat& numbers, std::vector<std::string> kindNames);
    bool OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnOK() override;

private:
    void ShowQuantity(int code);
    // The code of a list item; 0 for none.
    int CodeOfItem(int item) const;

    TFindSettings& settings_;
    std::vector<std::string> kindNames_;
};

}  // namespace bw
