// Factored cases: their loads are the loads of the earlier cases they include,
// times their factors, rebuilt whenever any case changed.
#include "core/strings/ErrorMessages.h"
#include "model/loads/LoadCases.h"
#include "platform/BusyInput.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

int LoadCount(const TLoadCase& lc, int family) {
    switch (family) {
    case LoadFamily::Member: return lc.MemberLoads.Count();
    case LoadFamily::Joint: return lc.JointLoads.Count();
    case LoadFamily::Thermal: return lc.ThermalLoads.Count();
    default: return 0;
    }
}

// Copies the component's records to the write position, scaling their values.
template <class R, class Scale>
void CopyScaled(const TRecordList<R>& from, TRecordList<R>& to, int& position, double f, Scale scale) {
    for (const R& source : from) {
        R& copy = to.At(position++);
        copy = source;
        scale(copy, f);
        // Loads of a factored case cannot be selected; nothing counts these bits.
        copy.SelectionBits.fill(0);
        plat::CurrentBusyPump().Pump();
    }
}

}  // namespace

void TLoadCaseList::RemoveFactorEntries(int j) {
    for (int i = 1; i <= Count(); ++i) Case(i).RemoveFactorEntry(j);
}

int TLoadCaseList::CountComponentLoads(int i, int family) const {
    if (i < 1 || i > Count()) return 0;
    const TLoadCase& combined = Case(i);
    int total = 0;
    for (int j = 1; j < i; ++j)
        if (combined.IsFactorIncluded(j)) total += LoadCount(Case(j), family);
    return total;
}

int TLoadCaseList::RebuildFactoredCases(bool force) {
    bool anyModified = false;
    for (int i = 1; i <= Count(); ++i) anyModified = anyModified || Case(i).Modified != 0;
    if (!anyModified && !force) return 0;

    int failure = 0;
    for (int i = 1; i <= Count(); ++i) {
        TLoadCase& lc = Case(i);
        if (!lc.IsFactored()) continue;
        int error = lc.SetJointLoadCount(CountComponentLoads(i, LoadFamily::Joint));
        if (error == 0) error = lc.SetMemberLoadCount(CountComponentLoads(i, LoadFamily::Member));
        if (error == 0) error = lc.SetThermalLoadCount(CountComponentLoads(i, LoadFamily::Thermal));
        if (error != 0) {
            failure = error;
            continue;
        }
        int joint = 1, member = 1, thermal = 1;
        for (int j = 1; j < i; ++j) {
            if (!lc.IsFactorIncluded(j)) continue;
            const double f = lc.GetFactor(j);
            const TLoadCase& component = Case(j);
            CopyScaled(component.JointLoads, lc.JointLoads, joint, f,
                       [](TJointLoad& l, double k) { l.Magnitude *= k; });
            CopyScaled(component.MemberLoads, lc.MemberLoads, member, f, [](TMemberLoad& l, double k) {
                l.LeftMagnitude *= k;
                l.RightMagnitude *= k;
            });
            CopyScaled(component.ThermalLoads, lc.ThermalLoads, thermal, f, [](TThermalLoad& l, double k) {
                l.TopTemp *= k;
                l.BottomTemp *= k;
            });
        }
    }
    if (failure != 0) {
        ShowErrorMessage(0, texts::FactoredCaseMessages::OutOfMemory);
        // No factored case keeps stale or partial loads.
        for (int i = 1; i <= Count(); ++i) {
            TLoadCase& lc = Case(i);
            if (!lc.IsFactored()) continue;
            lc.JointLoads.SetSize(0);
            lc.MemberLoads.SetSize(0);
            lc.ThermalLoads.SetSize(0);
        }
        return failure;
    }
    for (int i = 1; i <= Count(); ++i) Case(i).Modified = 0;
    return 0;
}

}  // namespace bw
