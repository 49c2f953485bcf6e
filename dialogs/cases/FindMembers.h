#pragma once
// Find Members: selects the members whose largest absolute, positive or negative value
// of a result quantity along them, for the current load case, is greater or less than a
// threshold. The command keeps the choices for the run of the program.
#include <functional>

#include "controls/Dialog.h"

namespace bw {

class TFrameModel;
class TModelDocument;

struct TFindSettings {
    int quantityCode = 6;  // a result-kind code
    int maxMode = 1;       // 1 absolute, 2 positive, 3 negative
    int comparison = 1;    // 1 greater than, 2 less than
    double threshold = 2.5e8;  // internal units, never negative
};

// The quantity list: item (from 1) to result-kind code and back; 0 for none.
int FindQuantityCode(int item);
int FindQuantityItem(int code);
int FindQuantityCount();

// Whether a member whose values along it range over [low, high] (display signs applied)
// passes the test; equality never passes.
bool PassesFind(double low, double high, const TFindSettings& settings);

// The lowest and highest value of the quantity along member m.
using TMemberRange = std::function<void(int m, int code, double& low, double& high)>;
// Empties set `set`, then adds each member that passes; the number added.
int SelectFoundMembers(TFrameModel& model, int set, const TFindSettings& settings, const TMemberRange& range);

class TFindMembersDialog : public TDialog {
public:
    TFindMembersDialog(TFindSettings& settings, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnOK() override;

private:
    void ShowQuantity(int code);

    TFindSettings& settings_;
};

// The Find command of the model windows, installed as the document's Find hook for as
// long as it lives.
class TFindMembersCommand {
public:
    explicit TFindMembersCommand(TModelDocument& document);
    ~TFindMembersCommand();
    TFindMembersCommand(const TFindMembersCommand&) = delete;
    TFindMembersCommand& operator=(const TFindMembersCommand&) = delete;
    // The dialog, then the found members as the selection of the window of kind `kind`.
    void FindMembers(int kind);
    const TFindSettings& Settings() const { return settings_; }

private:
    TModelDocument& document_;
    TFindSettings settings_;
};

}  // namespace bw
