// The load edits of one case and the case management of the list.
#include <algorithm>
#include <cmath>

#include "model/loads/LoadCases.h"
#include "model/records/ModelRecords.h"

namespace bw {

namespace {

constexpr int kFactorEntries = kMaxStaticCases;
constexpr double kUniformTolerance = 0.00001;

template <class R>
int ResizeLoads(TRecordList<R>& list, int n) {
    if (n < 0 || n == list.Count()) return 0;
    return list.ResizeWithStep(n, true) ? 0 : kErrorOutOfMemory;
}

// The number a map gives an old number; an empty map keeps it, 0 = not copied.
int32_t Mapped(const TIntList& map, int32_t number) {
    if (map.Count() == 0) return number;
    return number >= 1 && number <= map.Count() ? map.At(number) : 0;
}

template <class R>
void ClearSelections(TRecordList<R>& list) {
    for (R& r : list) r.SelectionBits.fill(0);
}

template <class R, class Number>
void RenumberThrough(TRecordList<R>& list, const TIntList& table, Number number) {
    for (R& r : list) {
        int32_t& k = number(r);
        if (k >= 1 && k <= table.Count()) k = table.At(k);
    }
}

// Visits the case's loads from the last to the first, removing each that matches.
template <class R, class Match>
void DeleteMatching(TLoadCase& lc, TRecordList<R>& list, Match match) {
    if (lc.IsFactored()) return;
    for (int i = list.Count(); i >= 1; --i) {
        if (!match(list.At(i))) continue;
        list.RemoveAt(i, 1);
        lc.Modified = 1;
    }
}

// A factored case refuses every load edit; any other case is marked changed.
bool Refused(TLoadCase& lc) {
    if (lc.IsFactored()) return true;
    lc.Modified = 1;
    return false;
}

}  // namespace

// ---- appending copies

int TLoadCase::AppendJointLoadCopy(int32_t joint, const TJointLoad& record) {
    const TJointLoad copy = record;
    int n = 0;
    if (const int error = NewJointLoad(n)) return error;
    TJointLoad& load = JointLoads.At(n);
    load = copy;
    load.Joint = joint;
    load.SelectionBits.fill(0);
    return 0;
}

int TLoadCase::AppendMemberLoadCopy(int32_t member, const TMemberLoad& record, double memberLength) {
    const TMemberLoad copy = record;
    int n = 0;
    if (const int error = NewMemberLoad(n)) return error;
    TMemberLoad& load = MemberLoads.At(n);
    load = copy;
    load.Member = member;
    load.SelectionBits.fill(0);
    if (load.IsConcentrated()) load.RightDistance = memberLength - load.LeftDistance;
    return 0;
}

int TLoadCase::AppendThermalLoadCopy(int32_t member, const TThermalLoad& record) {
    const TThermalLoad copy = record;
    int n = 0;
    if (const int error = NewThermalLoad(n)) return error;
    TThermalLoad& load = ThermalLoads.At(n);
    load = copy;
    load.Member = member;
    load.SelectionBits.fill(0);
    return 0;
}

// ---- setters

int TLoadCase::SetJointLoadJoint(int i, int32_t joint) {
    if (Refused(*this)) return kErrorFactoredCase;
    JointLoads.At(i).Joint = joint;
    return 0;
}

int TLoadCase::SetJointLoadDirection(int i, int16_t direction) {
    if (Refused(*this)) return kErrorFactoredCase;
    JointLoads.At(i).Direction = direction;
    return 0;
}

int TLoadCase::SetJointLoadMagnitude(int i, double magnitude) {
    if (Refused(*this)) return kErrorFactoredCase;
    JointLoads.At(i).Magnitude = magnitude;
    return 0;
}

int TLoadCase::SetMemberLoadMember(int i, int32_t member) {
    if (Refused(*this)) return kErrorFactoredCase;
    MemberLoads.At(i).Member = member;
    return 0;
}

int TLoadCase::SetMemberLoadKind(int i, int16_t kind, bool selfWeight) {
    if (Refused(*this)) return kErrorFactoredCase;
    MemberLoads.At(i).Kind = static_cast<int16_t>(selfWeight ? kind + kSelfWeightMark : kind);
    return 0;
}

int TLoadCase::SetMemberLoadValue(int i, int value, double v) {
    if (Refused(*this)) return kErrorFactoredCase;
    TMemberLoad& load = MemberLoads.At(i);
    double* const fields[] = {&load.LeftDistance, &load.RightDistance, &load.LeftMagnitude,
                              &load.RightMagnitude, &load.AuxValue};
    if (value >= 1 && value <= 5) *fields[value - 1] = v;
    return 0;
}

int TLoadCase::SetThermalLoadMember(int i, int32_t member) {
    if (Refused(*this)) return kErrorFactoredCase;
    ThermalLoads.At(i).Member = member;
    return 0;
}

int TLoadCase::SetThermalLoadAxis(int i, int16_t axis) {
    if (Refused(*this)) return kErrorFactoredCase;
    ThermalLoads.At(i).Axis = axis;
    return 0;
}

int TLoadCase::SetThermalLoadValue(int i, int value, double v) {
    if (Refused(*this)) return kErrorFactoredCase;
    TThermalLoad& load = ThermalLoads.At(i);
    double* const fields[] = {&load.TopTemp, &load.BottomTemp, &load.ThermalCoeff, &load.Depth};
    if (value >= 1 && value <= 4) *fields[value - 1] = v;
    return 0;
}

int TLoadCase::SelectJointLoad(int i, int n, bool on) {
    if (IsFactored()) return kErrorFactoredCase;
    SetSelectionBit(JointLoads.At(i).SelectionBits, n, on);
    return 0;
}

int TLoadCase::SelectMemberLoad(int i, int n, bool on) {
    if (IsFactored()) return kErrorFactoredCase;
    SetSelectionBit(MemberLoads.At(i).SelectionBits, n, on);
    return 0;
}

int TLoadCase::SelectThermalLoad(int i, int n, bool on) {
    if (IsFactored()) return kErrorFactoredCase;
    SetSelectionBit(ThermalLoads.At(i).SelectionBits, n, on);
    return 0;
}

int TLoadCase::FirstSelectedJointLoad(int n) const {
    for (int i = 1; i <= JointLoads.Count(); ++i)
        if (HasSelectionBit(JointLoads.At(i).SelectionBits, n)) return i;
    return 0;
}

// ---- counts, deletion, reset

int TLoadCase::SetJointLoadCount(int n) {
    Modified = 1;
    return ResizeLoads(JointLoads, n);
}

int TLoadCase::SetMemberLoadCount(int n) {
    Modified = 1;
    return ResizeLoads(MemberLoads, n);
}

int TLoadCase::SetThermalLoadCount(int n) {
    Modified = 1;
    return ResizeLoads(ThermalLoads, n);
}

int TLoadCase::DeleteJointLoad(int i) {
    Modified = 1;
    if (IsFactored()) return kErrorFactoredCase;
    JointLoads.RemoveAt(i, 1);
    return 0;
}

int TLoadCase::DeleteMemberLoad(int i) {
    Modified = 1;
    if (IsFactored()) return kErrorFactoredCase;
    MemberLoads.RemoveAt(i, 1);
    return 0;
}

int TLoadCase::DeleteThermalLoad(int i) {
    Modified = 1;
    if (IsFactored()) return kErrorFactoredCase;
    ThermalLoads.RemoveAt(i, 1);
    return 0;
}

int TLoadCase::Reset(int32_t type) {
    Name.clear();
    CaseFlag = 0;
    CaseType = type;
    Number = 0;
    Modified = 0;
    Active = 1;
    JointLoads.SetSize(0);
    MemberLoads.SetSize(0);
    ThermalLoads.SetSize(0);
    Factors.SetSize(0);
    Multiplier = 1.0;
    for (auto& group : SelectedLoadCounts) group.fill(0);
    if (type == CaseType::Factored && !Factors.ResizeWithStep(kFactorEntries, true)) return kErrorOutOfMemory;
    return 0;
}

// ---- questions

bool TLoadCase::IsUniformLoad(int i) const {
    const TMemberLoad& load = MemberLoads.At(i);
    return IsDistributedLoad(i) && load.LeftDistance < kUniformTolerance && load.RightDistance < kUniformTolerance &&
           std::fabs(load.LeftMagnitude - load.RightMagnitude) < kUniformTolerance;
}

double TLoadCase::MaxJointForce() const {
    double largest = 0.0;
    for (const TJointLoad& l : JointLoads)
        if (l.Direction >= -3 && l.Direction <= 3) largest = std::max(largest, std::fabs(l.Magnitude));
    return largest;
}

double TLoadCase::MaxJointMoment() const {
    double largest = 0.0;
    for (const TJointLoad& l : JointLoads)
        if (l.Direction < -3 || l.Direction > 3) largest = std::max(largest, std::fabs(l.Magnitude));
    return largest;
}

namespace {

double LargestOfForm(const TRecordList<TMemberLoad>& loads, TLoadForm form) {
    double largest = 0.0;
    for (const TMemberLoad& l : loads) {
        if (DecodeLoadKind(l.Kind).Form != form) continue;
        largest = std::max({largest, std::fabs(l.LeftMagnitude), std::fabs(l.RightMagnitude)});
    }
    return largest;
}

}  // namespace

double TLoadCase::MaxMemberPointLoad() const { return LargestOfForm(MemberLoads, TLoadForm::Point); }
double TLoadCase::MaxMemberMoment() const { return LargestOfForm(MemberLoads, TLoadForm::Moment); }
double TLoadCase::MaxDistributedLoad() const { return LargestOfForm(MemberLoads, TLoadForm::Distributed); }

// ---- factor table

void TLoadCase::SetFactor(int j, double value) {
    if (!IsFactored() || j < 1 || j > Factors.Count()) return;
    Modified = 1;
    TCaseFactor& entry = Factors.At(j);
    entry.Factor = value;
    entry.Included = value != 0.0 ? 1 : 0;
}

double TLoadCase::GetFactor(int j) const {
    return IsFactored() && j >= 1 && j <= Factors.Count() ? Factors.At(j).Factor : 0.0;
}

int32_t TLoadCase::IsFactorIncluded(int j) const {
    return IsFactored() && j >= 1 && j <= Factors.Count() ? Factors.At(j).Included : 0;
}

int32_t TLoadCase::RemoveFactorEntry(int j) {
    if (!IsFactored() || j < 1 || j > Factors.Count()) return 0;
    const int32_t included = Factors.At(j).Included;
    Factors.RemoveAt(j, 1);
    Factors.Add(TCaseFactor{});  // the capacity stays, so this cannot fail
    return included;
}

// ---- copying

int TLoadCase::CopyLoadsFrom(const TLoadCase& source) {
    if (IsFactored()) return kErrorFactoredCase;
    if (&source == this) return 0;
    CaseFlag = source.CaseFlag;
    // Fresh records: no selection of the old loads survives the copy.
    SetJointLoadCount(0);
    SetMemberLoadCount(0);
    SetThermalLoadCount(0);
    for (auto& group : SelectedLoadCounts) group.fill(0);
    int error = SetJointLoadCount(source.JointLoads.Count());
    if (error == 0) error = SetMemberLoadCount(source.MemberLoads.Count());
    if (error == 0) error = SetThermalLoadCount(source.ThermalLoads.Count());
    if (error != 0) {
        SetJointLoadCount(0);
        SetMemberLoadCount(0);
        SetThermalLoadCount(0);
        return error;
    }
    for (int i = 1; i <= source.JointLoads.Count(); ++i) {
        const TJointLoad& l = source.JointLoads.At(i);
        SetJointLoadJoint(i, l.Joint);
        SetJointLoadDirection(i, l.Direction);
        SetJointLoadMagnitude(i, l.Magnitude);
    }
    for (int i = 1; i <= source.MemberLoads.Count(); ++i) {
        const TMemberLoad& l = source.MemberLoads.At(i);
        SetMemberLoadMember(i, l.Member);
        SetMemberLoadKind(i, static_cast<int16_t>(l.EffectiveKind()), false);
        SetMemberLoadValue1(i, l.LeftDistance);
        SetMemberLoadValue2(i, l.RightDistance);
        SetMemberLoadValue3(i, l.LeftMagnitude);
        SetMemberLoadValue4(i, l.RightMagnitude);
        SetMemberLoadValue5(i, l.AuxValue);
    }
    for (int i = 1; i <= source.ThermalLoads.Count(); ++i) {
        const TThermalLoad& l = source.ThermalLoads.At(i);
        SetThermalLoadMember(i, l.Member);
        SetThermalLoadAxis(i, l.Axis);
        SetThermalLoadValue1(i, l.TopTemp);
        SetThermalLoadValue2(i, l.BottomTemp);
        SetThermalLoadValue3(i, l.ThermalCoeff);
        SetThermalLoadValue4(i, l.Depth);
    }
    return 0;
}

int TLoadCase::CopyHeaderTo(TLoadCase& target, int32_t number) const {
    target.Name = Name;
    target.CaseType = CaseType;
    target.CaseFlag = CaseFlag;
    target.Active = Active;
    target.Settings = Settings;
    target.Factors.Assign(Factors);
    target.Multiplier = Multiplier;
    target.Number = number;
    target.Modified = 0;
    target.JointLoads.SetSize(0);
    target.MemberLoads.SetSize(0);
    target.ThermalLoads.SetSize(0);
    for (auto& group : target.SelectedLoadCounts) group.fill(0);
    return 1;
}

int TLoadCase::CopyMappedTo(TLoadCase& target, int32_t number, const TLoadCopyOptions& options,
                            const TIntList& jointMap, const TIntList& memberMap) const {
    CopyHeaderTo(target, number);
    if (IsFactored()) return 1;
    if (options.JointLoads) {
        if (jointMap.Count() == 0) {
            target.JointLoads.Assign(JointLoads);
            if (target.JointLoads.ErrorCode() != 0) return 0;
            ClearSelections(target.JointLoads);
        } else {
            for (const TJointLoad& l : JointLoads)
                if (const int32_t j = Mapped(jointMap, l.Joint))
                    if (target.AppendJointLoadCopy(j, l) != 0) return 0;
        }
    }
    if (options.MemberLoads) {
        if (memberMap.Count() == 0) {
            target.MemberLoads.Assign(MemberLoads);
            target.ThermalLoads.Assign(ThermalLoads);
            if (target.MemberLoads.ErrorCode() != 0 || target.ThermalLoads.ErrorCode() != 0) return 0;
            ClearSelections(target.MemberLoads);
            ClearSelections(target.ThermalLoads);
        } else {
            for (const TMemberLoad& l : MemberLoads) {
                const int32_t m = Mapped(memberMap, l.Member);
                if (m == 0) continue;
                int n = 0;
                if (target.NewMemberLoad(n) != 0) return 0;
                target.MemberLoads.At(n) = l;
                target.MemberLoads.At(n).Member = m;
                target.MemberLoads.At(n).SelectionBits.fill(0);
            }
            for (const TThermalLoad& l : ThermalLoads)
                if (const int32_t m = Mapped(memberMap, l.Member))
                    if (target.AppendThermalLoadCopy(m, l) != 0) return 0;
        }
    }
    return 1;
}

void TLoadCase::Assign(const TLoadCase& source) {
    if (&source == this) return;
    Name = source.Name;
    CaseFlag = source.CaseFlag;
    CaseType = source.CaseType;
    Number = source.Number;
    Modified = source.Modified;
    Active = source.Active;
    JointLoads.Assign(source.JointLoads);
    MemberLoads.Assign(source.MemberLoads);
    ThermalLoads.Assign(source.ThermalLoads);
    Settings = source.Settings;
    Factors.Assign(source.Factors);
    Multiplier = source.Multiplier;
    AllowableStressFactor = source.AllowableStressFactor;
    SelectedLoadCounts = source.SelectedLoadCounts;
}

// ---- the list

int TLoadCaseList::InsertCase(int p, int32_t type) {
    const int count = Count();
    if (p < 1 || p > count + 1 || count + 1 > kMaxStaticCases) return 1;
    if (p == count + 1) {
        int number = 0;
        return AddCase(type, number);
    }
    if (!Cases.SetCount(count + 1)) return 1;
    TLoadCase* added = Cases.Items.At(count + 1);
    if (added->Reset(type) != 0) {
        Cases.SetCount(count);
        return 1;
    }
    for (int i = count + 1; i > p; --i) Cases.Items.At(i) = Cases.Items.At(i - 1);
    Cases.Items.At(p) = added;
    // Every combination keeps its factors with the cases they belong to.
    for (int i = 1; i <= Count(); ++i) {
        TLoadCase& lc = Case(i);
        if (!lc.IsFactored() || lc.Factors.Count() < p) continue;
        lc.Factors.RemoveAt(lc.Factors.Count(), 1);
        lc.Factors.InsertAt(p, TCaseFactor{});  // within the capacity just freed
        lc.Modified = 1;
    }
    Renumber();
    Case(1).Modified = 1;
    return 0;
}

int TLoadCaseList::DeleteCase(int i) {
    if (i < 1 || i > Count()) return 0;
    RemoveFactorEntries(i);
    Cases.RemoveAt(i, 1);
    Renumber();
    if (Count() > 0) Case(1).Modified = 1;
    return 0;
}

int TLoadCaseList::CopyCaseLoads(int a, int b) {
    if (a < 1 || a > Count() || b < 2 || b > Count()) return 0;
    if (a == b || Case(b).IsFactored()) return 1;
    return Case(b).CopyLoadsFrom(Case(a));
}

void TLoadCaseList::Assign(const TLoadCaseList& other) {
    if (&other == this) return;
    if (!Cases.SetCount(other.Count())) {
        RemoveAllCases();
        Cases.MarkOutOfMemory();
        return;
    }
    bool failed = false;
    for (int i = 1; i <= Count(); ++i) {
        Case(i).Assign(other.Case(i));
        failed = Case(i).TakeErrors() != 0 || failed;
    }
    // An emptied list says why, so that a copy is never taken for complete.
    if (failed) {
        RemoveAllCases();
        Cases.MarkOutOfMemory();
    }
}

bool TLoadCaseList::SameCaseTypes(const TLoadCaseList& other) const {
    if (Count() != other.Count()) return false;
    for (int i = 1; i <= Count(); ++i)
        if (Case(i).CaseType != other.Case(i).CaseType) return false;
    return true;
}

void TLoadCaseList::Renumber() {
    for (int i = 1; i <= Count(); ++i) Case(i).Number = i;
}

bool TLoadCaseList::RenumberJointLoads(const TIntList& table) {
    bool any = false;
    for (int c = 1; c <= Count(); ++c) {
        TLoadCase& lc = Case(c);
        any = any || lc.JointLoads.Count() > 0;
        RenumberThrough(lc.JointLoads, table, [](TJointLoad& l) -> int32_t& { return l.Joint; });
    }
    return any;
}

bool TLoadCaseList::RenumberMemberLoads(const TIntList& table) {
    bool any = false;
    for (int c = 1; c <= Count(); ++c) {
        TLoadCase& lc = Case(c);
        any = any || lc.MemberLoads.Count() > 0 || lc.ThermalLoads.Count() > 0;
        RenumberThrough(lc.MemberLoads, table, [](TMemberLoad& l) -> int32_t& { return l.Member; });
        RenumberThrough(lc.ThermalLoads, table, [](TThermalLoad& l) -> int32_t& { return l.Member; });
    }
    return any;
}

int TLoadCaseList::CopyCasesInto(TLoadCaseList& target, const TLoadCopyOptions& options, const TIntList& jointMap,
                                 const TIntList& memberMap) const {
    if (&target == this) return 0;
    target.RemoveAllCases();
    if (!target.Cases.SetCount(Count())) return 0;
    for (int i = 1; i <= Count(); ++i) {
        if (Case(i).CopyMappedTo(target.Case(i), i, options, jointMap, memberMap) == 0) {
            target.RemoveAllCases();
            return 0;
        }
    }
    target.RebuildFactoredCases(true);
    return 1;
}

void TLoadCaseList::DeleteJointLoads(int32_t joint, int caseNumber, int direction) {
    for (int c = 1; c <= Count(); ++c) {
        if (caseNumber != 0 && c != caseNumber) continue;
        TLoadCase& lc = Case(c);
        if (lc.IsFactored()) continue;
        if (joint == 0 && direction == 0) {
            lc.SetJointLoadCount(0);
        } else {
            DeleteJointLoadsInCase(c, joint, direction);
        }
    }
}

void TLoadCaseList::DeleteMemberLoads(int32_t member, int caseNumber, int kind) {
    for (int c = 1; c <= Count(); ++c) {
        if (caseNumber != 0 && c != caseNumber) continue;
        TLoadCase& lc = Case(c);
        if (lc.IsFactored()) continue;
        if (member == 0 && kind == 0) {
            lc.SetMemberLoadCount(0);
        } else {
            DeleteMemberLoadsInCase(c, member, kind);
        }
    }
}

void TLoadCaseList::DeleteThermalLoads(int32_t member, int caseNumber, int axis) {
    for (int c = 1; c <= Count(); ++c) {
        if (caseNumber != 0 && c != caseNumber) continue;
        TLoadCase& lc = Case(c);
        if (lc.IsFactored()) continue;
        if (member == 0 && axis == 0) {
            lc.SetThermalLoadCount(0);
        } else {
            DeleteThermalLoadsInCase(c, member, axis);
        }
    }
}

void TLoadCaseList::DeleteJointLoadsInCase(int caseNumber, int32_t joint, int direction) {
    if (caseNumber < 1 || caseNumber > Count()) return;
    TLoadCase& lc = Case(caseNumber);
    DeleteMatching(lc, lc.JointLoads, [&](const TJointLoad& l) {
        return (joint == 0 || l.Joint == joint) && (direction == 0 || l.Direction == direction);
    });
}

void TLoadCaseList::DeleteMemberLoadsInCase(int caseNumber, int32_t member, int kind) {
    if (caseNumber < 1 || caseNumber > Count()) return;
    TLoadCase& lc = Case(caseNumber);
    DeleteMatching(lc, lc.MemberLoads, [&](const TMemberLoad& l) {
        return (member == 0 || l.Member == member) && (kind == 0 || l.EffectiveKind() == kind);
    });
}

void TLoadCaseList::DeleteThermalLoadsInCase(int caseNumber, int32_t member, int axis) {
    if (caseNumber < 1 || caseNumber > Count()) return;
    TLoadCase& lc = Case(caseNumber);
    DeleteMatching(lc, lc.ThermalLoads, [&](const TThermalLoad& l) {
        return (member == 0 || l.Member == member) && (axis == 0 || l.Axis == axis);
    });
}

}  // namespace bw
