#pragma once
// The Units dialog: the current unit set and each set's unit of every kind, edited
// on a private copy of the sets that OK carries back.
#include "controls/Dialog.h"
#include "core/units/Units.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

constexpr int UnitLabelId(int kind) { return dlg::Units::FirstLabel + 2 * (kind - 1); }
constexpr int UnitListId(int kind) { return dlg::Units::FirstList + 2 * (kind - 1); }

class TUnitsDialog : public TDialog {
public:
    TUnitsDialog();
    bool OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnOK() override;

    // Step 1 fills the list and shows the unit, 2 shows it, 3 stores it.
    void ExchangeKind(int kind, int step);
    void ExchangeAllKinds(int step);

private:
    TUnitSetTable sets_;
    int selected_;
};

bool RunUnitsDialog();

}  // namespace bw
