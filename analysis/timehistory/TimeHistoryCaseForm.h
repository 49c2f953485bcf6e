#pragma once
// The rules of the "Dynamic Load Case" and "Seismic Load case" dialogs, without the
// window: the fields they edit, the switch between damping entered as Rayleigh
// coefficients and as a ratio at two frequencies, the checks before OK and the store
// into the case.
#include <array>
#include <string>
#include <vector>

#include "analysis/timehistory/TimeHistorySolution.h"
#include "model/loads/TimeHistoryCases.h"
#include "resources/TextId.h"

namespace bw {

class TTimeHistoryCaseForm {
public:
    struct TGround {
        int inUse = 0;
        std::array<double, 3> direction{};  // global components of the acceleration's factor
        int seriesNumber = 0;               // in the library's first table, 0 for none
    };

    // Fills the fields from the case; `modeFrequencies` (hertz, empty without modal
    // results) give the frequencies a ratio defaults to.
    void Load(const TTimeHistoryCase& thc, const std::vector<double>& modeFrequencies);
    // Switches how the damping is entered, converting what is shown: a ratio becomes the
    // coefficients that give it at its frequencies; coefficients become the ratio they
    // give at the first frequency (and the mean at both when they differ).
    void SetDampingEntry(int entry);
    // The coefficients the fields stand for.
    TRayleighDamping Damping() const;
    // True when the fields can be stored; otherwise the message that refuses them.
    bool Validate(TTextId& refusal) const;
    // Stores the fields into the case; seismic series are linked to the library's first
    // table. False (case unchanged) when Validate fails.
    bool Store(TTimeHistoryCase& thc, const TLoadLibrary& library) const;

    int kind = TimeHistoryKind::Dynamic;
    std::string name;
    double timeStep = 0.01;
    int stepCount = 100;
    int dampingEntry = DampingInput::Ratio;
    double alpha = 0.0;
    double beta = 0.0;
    double ratio = 0.05;
    double frequency1 = 0.0;  // 0: the first natural frequency
    double frequency2 = 0.0;  // 0: the second natural frequency
    std::array<TGround, 3> ground{};

private:
    std::vector<double> modeFrequencies_;
    // The frequencies a ratio applies at, defaults resolved; 0 when unknown.
    void RatioFrequencies(double& f1, double& f2) const;
};

}  // namespace bw
