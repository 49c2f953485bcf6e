#pragma once
// Small helpers the design tables, dialogs and checkers share: the unit factors of the
// codes' own tables and whether a load case raises the allowable stresses.

namespace bw {

class TFrameModel;

// Tonne-force per square centimetre, as the AIJ tables take it.
constexpr double kTonnePerCm2InPa = 98100000.177561;
// Kips per square inch, as the ASD tables take it.
constexpr double kKsiInPa = 6894763.365171283;
constexpr double kMPaInPa = 1000000.0;

constexpr double TonnePerCm2ToPa(double value) { return value * kTonnePerCm2InPa; }
constexpr double KsiToPa(double value) { return value * kKsiInPa; }
constexpr double MPaToPa(double value) { return value * kMPaInPa; }

// An allowable stress factor that differs from 1 by more than 0.001 raises the stresses.
bool RaisesAllowableStresses(double factor);
// Static load case c's allowable stress factor raises the stresses;
// false for a case the model does not have.
bool HasAllowableStressIncrease(const TFrameModel& model, int c);

}  // namespace bw
