#include "model/file/Old2DLoads.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "model/records/FrameModel.h"
#include "platform/BusyInput.h"

namespace bw {

int RollAngleClass(double beta) {
    constexpr double t = 0.00001;
    constexpr double pi = std::numbers::pi;
    if (std::fabs(beta) < t) return 1;
    if (std::fabs(beta - pi / 2) < t) return 2;
    if (std::fabs(beta + pi / 2) < t) return 3;
    if (std::fabs(beta - pi) < t) return 4;
    return 0;
}

namespace {

void DebugPrint(const char* format, int value) {
    std::fprintf(stderr, format, value);
    std::fputc('\n', stderr);
}

// True when the load changed.
bool Update2DMbrLoadKind(TLoadCase& c, int i, int rollClass) {
    const TMemberLoad& load = c.MemberLoads.At(i);
    const bool marked = load.Kind > kSelfWeightKindLimit;
    const int k = EffectiveLoadKind(load.Kind);
    if (k == -4 || k == -3) return false;
    if (k != -14 && k != -13) {
        DebugPrint("Update2DMbrLoadKind:This local load should not be here <%i> ", k);
        return false;
    }
    int to = k;
    bool flip = false;
    if (rollClass == 2) to = k - 10;
    if (rollClass == 3) {
        to = k - 10;
        flip = true;
    }
    if (rollClass == 4) flip = true;
    if (to == k && !flip) return false;
    // A flipped load acts the other way: its magnitudes change sign, its positions stay.
    if (flip) {
        const double a = load.LeftMagnitude, b = load.RightMagnitude;
        c.SetMemberLoadValue3(i, -a);
        c.SetMemberLoadValue4(i, -b);
    }
    if (to != k) c.SetMemberLoadKind(i, static_cast<int16_t>(to), marked);
    return true;
}

bool Update2DThermLoadKind(TLoadCase& c, int i, int rollClass) {
    const TThermalLoad& load = c.ThermalLoads.At(i);
    if (load.Axis != 2) {
        DebugPrint("Update2DThermLoadKind:This Axis should not be here <%i> ", load.Axis);
        return false;
    }
    const double top = load.TopTemp, bottom = load.BottomTemp;
    const bool swap = rollClass == 2 || rollClass == 4;
    if (rollClass == 2 || rollClass == 3) c.SetThermalLoadAxis(i, 3);
    if (swap) {
        c.SetThermalLoadValue1(i, bottom);
        c.SetThermalLoadValue2(i, top);
    }
    return rollClass >= 2 && rollClass <= 4;
}

}  // namespace

int Update2DLoadKinds(TFrameModel& model) {
    plat::BusyPump& busy = plat::CurrentBusyPump();
    bool any = false;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const int rollClass = RollAngleClass(model.Members.At(m).RollAngle);
        if (rollClass < 2) continue;
        for (int c = 1; c <= model.LoadCases.Count(); ++c) {
            TLoadCase& lc = model.LoadCases.Case(c);
            if (lc.IsFactored()) continue;
            for (int i = 1; i <= lc.MemberLoads.Count(); ++i) {
                if (lc.MemberLoads.At(i).Member != m || !lc.IsLocalMemberLoad(i)) continue;
                busy.Pump();
                any = Update2DMbrLoadKind(lc, i, rollClass) || any;
            }
            for (int i = 1; i <= lc.ThermalLoads.Count(); ++i) {
                if (lc.ThermalLoads.At(i).Member != m) continue;
                busy.Pump();
                any = Update2DThermLoadKind(lc, i, rollClass) || any;
            }
        }
    }
    return any ? 1 : 0;
}

}  // namespace bw
