#pragma once
// The Thermal Load dialog ("Member Temperature"): a top and a bottom temperature across
// the depth of every member selected in the Load window, about its y' or z' axis, with
// the thermal coefficient; one new thermal load per member on each OK.
#include "dialogs/loads/LoadDialogBase.h"

namespace bw {

class TMemberTemperatureDialog : public TLoadDialog {
public:
    explicit TMemberTemperatureDialog(const TLoadTarget& target);
    bool OnInitDialog() override;
    void OnOK() override;

    // The default thermal coefficient, per degree Celsius.
    static constexpr double kDefaultCoefficient = 0.0000117;
    // The depth shown while no member is selected, metres, as for a member without a section.
    static constexpr double kDefaultDepth = 0.15;
};

// 1 when the dialog ended with OK, else 0.
int EditThermalLoad(const TLoadTarget& target);

}  // namespace bw
