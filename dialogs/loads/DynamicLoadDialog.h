#pragma once
// The Dynamic Load dialog: a force following a series of the load library, in a
// direction of the global axes with a load factor, put on every joint selected in the
// Load window, in the current dynamic time-history case.
#include "dialogs/loads/LoadDialogBase.h"
#include "model/loads/TimeSeries.h"

namespace bw {

class TLoadLibrary;

class TDynamicLoadDialog : public TLoadDialog {
public:
    TDynamicLoadDialog(const TLoadTarget& target, const TLoadLibrary& library);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    const TLoadLibrary& library_;
    TSeriesCombo series_;
};

// Nothing without a loaded library; 1 when the dialog ended with OK, else 0.
int EditDynamicLoad(const TLoadTarget& target, const TLoadLibrary& library);

}  // namespace bw
