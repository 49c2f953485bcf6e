#pragma once
// The model's static load cases: per case its joint, member and thermal loads.
// The loads of a factored case are derived from its components and are never
// edited directly: the load edits refuse a factored case.
#include <array>
#include <cstdint>
#include <string>

#include "model/loads/AnalysisSettings.h"
#include "model/loads/LoadKinds.h"
#include "model/records/RecordList.h"

namespace bw {

class TFrameModel;

constexpr int kMaxStaticCases = 50;

namespace CaseType {
constexpr int32_t Ordinary = 1;
constexpr int32_t Factored = 2;
constexpr int32_t SelfWeight = 3;
}  // namespace CaseType

// Kind codes above this carry the self-weight mark (code + 2000).
constexpr int16_t kSelfWeightMarkLimit = kSelfWeightKindLimit;
constexpr int16_t kSelfWeightMark = kSelfWeightKindMark;

struct TJointLoad {
    int32_t Joint = 0;
    double Magnitude = 0.0;
    int16_t Direction = 0;
    uint8_t Active = 1;
    std::array<uint8_t, 5> SelectionBits{};
};

struct TMemberLoad {
    int32_t Member = 0;
    int16_t Kind = 0;
    double LeftDistance = 0.0;
    double RightDistance = 0.0;
    double LeftMagnitude = 0.0;
    double RightMagnitude = 0.0;
    double AuxValue = 0.0;
    uint8_t Active = 1;
    std::array<uint8_t, 7> SelectionBits{};

    // The kind without the self-weight mark.
    int EffectiveKind() const { return Kind > kSelfWeightMarkLimit ? Kind - kSelfWeightMark : Kind; }
    // Point loads (units digit 3) and point moments (5) have one position.
    bool IsConcentrated() const;
    bool IsDistributed() const;
};

struct TThermalLoad {
    int32_t Member = 0;
    int16_t Axis = 0;
    double TopTemp = 0.0;
    double BottomTemp = 0.0;
    double ThermalCoeff = 0.0;
    double Depth = 0.0;
    uint8_t Active = 1;
    std::array<uint8_t, 7> SelectionBits{};
};

// Top and bottom temperatures closer than this vary over no depth: the load only
// lengthens the member, and its depth is not used.
constexpr double kSameTemperature = 1e-6;
// The load's temperatures differ, so that it bends the member over its depth.
bool HasThermalGradient(const TThermalLoad& load);

// One entry of a factored case's factor table: entry j belongs to case j.
struct TCaseFactor {
    double Factor = 0.0;
    int32_t Included = 0;
};

// The error of a load edit that a factored case refuses (its loads are derived).
constexpr int kErrorFactoredCase = 5;

// Families of loads as CountComponentLoads numbers them.
namespace LoadFamily {
constexpr int Member = 0;
constexpr int Joint = 1;
constexpr int Thermal = 2;
}  // namespace LoadFamily

// What a copy of the cases into another model takes along.
struct TLoadCopyOptions {
    bool JointLoads = true;
    bool MemberLoads = true;
};

class TIntList;

class TLoadCase {
public:
    // Error results: 0, 8 for a lack of memory, kErrorFactoredCase for a factored case.
    int NewJointLoad(int& number);
    int NewMemberLoad(int& number);
    int NewThermalLoad(int& number);
    int AddJointLoad(int32_t joint, double magnitude, int16_t direction);
    // A point load or moment keeps RightDistance = member length - LeftDistance.
    int AddMemberLoad(int32_t member, int16_t kind, double left, double right, double leftMagnitude,
                      double rightMagnitude, double aux, bool selfWeight, double memberLength);
    int AddThermalLoad(int32_t member, int16_t axis, double top, double bottom, double coeff, double depth);
    int DuplicateThermalLoad(int i, int& number);
    // Gives piece b (start c, length x) of a member of length L its part of load i.
    int SplitMemberLoad(int i, int32_t b, double c, double L, double x);

    // Copies of records (merges, pastes): the number replaced, the selection
    // bits cleared; a point load or moment takes its RightDistance from the length.
    int AppendJointLoadCopy(int32_t joint, const TJointLoad& record);
    int AppendMemberLoadCopy(int32_t member, const TMemberLoad& record, double memberLength);
    int AppendThermalLoadCopy(int32_t member, const TThermalLoad& record);

    // Setters of load i (not tested). Each refuses a factored case and sets Modified.
    int SetJointLoadJoint(int i, int32_t joint);
    int SetJointLoadDirection(int i, int16_t direction);
    int SetJointLoadMagnitude(int i, double magnitude);
    int SetMemberLoadMember(int i, int32_t member);
    // Stores the code, plus the self-weight mark when the flag is set.
    int SetMemberLoadKind(int i, int16_t kind, bool selfWeight);
    // Values 1..5: LeftDistance, RightDistance, LeftMagnitude, RightMagnitude, AuxValue.
    int SetMemberLoadValue(int i, int value, double v);
    int SetMemberLoadValue1(int i, double v) { return SetMemberLoadValue(i, 1, v); }
    int SetMemberLoadValue2(int i, double v) { return SetMemberLoadValue(i, 2, v); }
    int SetMemberLoadValue3(int i, double v) { return SetMemberLoadValue(i, 3, v); }
    int SetMemberLoadValue4(int i, double v) { return SetMemberLoadValue(i, 4, v); }
    int SetMemberLoadValue5(int i, double v) { return SetMemberLoadValue(i, 5, v); }
    int SetThermalLoadMember(int i, int32_t member);
    int SetThermalLoadAxis(int i, int16_t axis);
    // Values 1..4: TopTemp, BottomTemp, ThermalCoeff, Depth.
    int SetThermalLoadValue(int i, int value, double v);
    int SetThermalLoadValue1(int i, double v) { return SetThermalLoadValue(i, 1, v); }
    int SetThermalLoadValue2(int i, double v) { return SetThermalLoadValue(i, 2, v); }
    int SetThermalLoadValue3(int i, double v) { return SetThermalLoadValue(i, 3, v); }
    int SetThermalLoadValue4(int i, double v) { return SetThermalLoadValue(i, 4, v); }
    // Allowed in every case; Modified is left alone.
    void SetJointLoadActive(int i, bool on) { JointLoads.At(i).Active = on ? 1 : 0; }
    void SetMemberLoadActive(int i, bool on) { MemberLoads.At(i).Active = on ? 1 : 0; }
    void SetThermalLoadActive(int i, bool on) { ThermalLoads.At(i).Active = on ? 1 : 0; }
    // Bit n (window kind) of the load's selection bits; refused in a factored case.
    int SelectJointLoad(int i, int n, bool on);
    int SelectMemberLoad(int i, int n, bool on);
    int SelectThermalLoad(int i, int n, bool on);
    int FirstSelectedJointLoad(int n) const;

    // Resize a load list (new records zero, Active 1); allowed in every case
    // because the factored rebuild sizes the lists with them. Error result.
    int SetJointLoadCount(int n);
    int SetMemberLoadCount(int n);
    int SetThermalLoadCount(int n);
    // Numbers outside 1..count are ignored. Error result.
    int DeleteJointLoad(int i);
    int DeleteMemberLoad(int i);
    int DeleteThermalLoad(int i);

    // Empties the case and gives it the type (a factored case gets 50 zero
    // factor entries); the settings stay. Error result.
    int Reset(int32_t type);
    void SetSettings(const TAnalysisSettings& settings) { Settings = settings; }

    // Questions about member load i, on its effective kind.
    TLoadKindCode MemberLoadKind(int i) const { return DecodeLoadKind(MemberLoads.At(i).Kind); }
    bool IsPointLoad(int i) const { return MemberLoadKind(i).IsPoint(); }
    bool IsDistributedLoad(int i) const { return MemberLoadKind(i).IsDistributed(); }
    bool IsMomentLoad(int i) const { return MemberLoadKind(i).IsMoment(); }
    bool IsGlobalMemberLoad(int i) const { return MemberLoadKind(i).Valid() && MemberLoadKind(i).Global; }
    bool IsLocalMemberLoad(int i) const { return MemberLoadKind(i).Valid() && !MemberLoadKind(i).Global; }
    bool IsUniformLoad(int i) const;
    // The degree of freedom the load acts in, 1..6; 0 for an invalid kind.
    int MemberLoadDirection(int i) const { return MemberLoadKind(i).Direction(); }

    // Largest absolute values, for scaling the load symbols.
    double MaxJointForce() const;
    double MaxJointMoment() const;
    double MaxMemberPointLoad() const;
    double MaxMemberMoment() const;
    double MaxDistributedLoad() const;

    // Factor table (factored cases only; other cases answer 0 and change nothing).
    void SetFactor(int j, double value);
    double GetFactor(int j) const;
    int32_t IsFactorIncluded(int j) const;
    // Removes entry j and appends a zero one; the removed entry's Included.
    int32_t RemoveFactorEntry(int j);

    // This case's loads become copies of the source's (kinds without the
    // self-weight mark). Refused in a factored case. Error result.
    int CopyLoadsFrom(const TLoadCase& source);
    // The target gets this case's header with the number, and no loads. 1.
    int CopyHeaderTo(TLoadCase& target, int32_t number) const;
    // The header and the loads whose joint or member the maps keep (an empty
    // map keeps every number). 1, or 0 when a load could not be stored.
    int CopyMappedTo(TLoadCase& target, int32_t number, const TLoadCopyOptions& options,
                     const TIntList& jointMap, const TIntList& memberMap) const;
    // A complete copy, loads, factors and selection counts included.
    void Assign(const TLoadCase& source);

    // The case record of the model file after its type; F factor entries.
    int Write(TBinaryDataFile& file, int F) const;
    int Read(TBinaryDataFile& file, int F);
    int WriteFactors(TBinaryDataFile& file, int F) const;
    int ReadFactors(TBinaryDataFile& file, int F);

    bool IsFactored() const { return CaseType == CaseType::Factored; }
    int ErrorSum() const {
        return JointLoads.ErrorCode() + MemberLoads.ErrorCode() + ThermalLoads.ErrorCode() + Factors.ErrorCode();
    }
    int TakeErrors() {
        return JointLoads.TakeErrorCode() + MemberLoads.TakeErrorCode() + ThermalLoads.TakeErrorCode() +
               Factors.TakeErrorCode();
    }

    std::string Name;
    uint8_t CaseFlag = 0;
    int32_t CaseType = CaseType::Ordinary;
    int32_t Number = 0;
    int16_t Modified = 0;
    int16_t Active = 1;
    TRecordList<TJointLoad> JointLoads;
    TRecordList<TMemberLoad> MemberLoads;
    TRecordList<TThermalLoad> ThermalLoads;
    TAnalysisSettings Settings;
    TRecordList<TCaseFactor> Factors;
    double Multiplier = 1.0;
    // Allowable stresses of the design checks times this in the case (1 = no increase).
    double AllowableStressFactor = 1.0;
    // Selected joint, member and thermal loads, per window kind 1..5.
    std::array<std::array<int32_t, 5>, 3> SelectedLoadCounts{};
};

class TLoadCaseList {
public:
    explicit TLoadCaseList(TFrameModel& model) : Model(model) {}

    int Count() const { return Cases.Count(); }
    TLoadCase& Case(int i) { return Cases.At(i); }
    const TLoadCase& Case(int i) const { return Cases.At(i); }
    // Appends a case of the given type; refused beyond 50 cases. Error result.
    int AddCase(int32_t type, int& number);
    void RemoveAllCases() { Cases.SetCount(0); }
    // Inserts a case at p (1..count+1); later cases move up, and so do the
    // factor entries of every factored case. 0, or 1 when it failed.
    int InsertCase(int p, int32_t type);
    // Deletes case i; every factored case drops its entry i first. 0.
    int DeleteCase(int i);
    // Case b's loads become copies of case a's: 0 for numbers outside the list or
    // b < 2, 1 for a == b or a factored b, else CopyLoadsFrom's error.
    int CopyCaseLoads(int a, int b);
    // This list becomes a copy of the other; emptied when a copy failed.
    void Assign(const TLoadCaseList& other);
    bool SameCaseTypes(const TLoadCaseList& other) const;
    void Renumber();

    // Factored cases: their loads are the included components' loads times
    // their factors, rebuilt when any case is Modified (or always with force).
    // 0, or 8 after the user was told that memory ran out.
    int RebuildFactoredCases(bool force);
    void RemoveFactorEntries(int j);
    int CountComponentLoads(int i, int family) const;

    // Old-to-new tables (entry k = new number of k); numbers outside the
    // table stay. Factored cases included.
    bool RenumberJointLoads(const TIntList& table);
    bool RenumberMemberLoads(const TIntList& table);
    // Copies every case into the target list (a merge); the target's factored
    // cases are rebuilt. 1, or 0 with the target emptied.
    int CopyCasesInto(TLoadCaseList& target, const TLoadCopyOptions& options, const TIntList& jointMap,
                      const TIntList& memberMap) const;

    // Deleting loads by kind: 0 means any joint or member, every case, any
    // direction, kind (compared with the effective kind) or axis. Factored
    // cases are skipped.
    void DeleteJointLoads(int32_t joint, int caseNumber, int direction);
    void DeleteMemberLoads(int32_t member, int caseNumber, int kind);
    void DeleteThermalLoads(int32_t member, int caseNumber, int axis);
    void DeleteJointLoadsInCase(int caseNumber, int32_t joint, int direction);
    void DeleteMemberLoadsInCase(int caseNumber, int32_t member, int kind);
    void DeleteThermalLoadsInCase(int caseNumber, int32_t member, int axis);

    // Model file bodies: chunk 8 (the cases and their loads) and chunk 25 (the
    // cases' analysis settings, read after chunk 8). The error state is in/out:
    // nothing is done when it is set; a failure leaves its code there.
    void WriteCases(TBinaryDataFile& file, int& error) const;
    int ReadCases(TBinaryDataFile& file, int& error);
    void WriteSettings(TBinaryDataFile& file, int& error) const;
    void ReadSettings(TBinaryDataFile& file, int& error);
    // After a whole model was read: the first load that names a joint or member
    // outside the model or carries an unknown code, as (case, family, load);
    // false when every load is sound.
    bool FindInvalidLoad(int jointCount, int memberCount, int& caseNumber, int& family, int& load) const;

    // Removes the loads of deleted joint j and renumbers the loads on joints
    // above it, in every case that is not factored. True when any load changed.
    bool UnloadJoint(int32_t j);
    // The same for the member and thermal loads of deleted member m.
    bool UnloadMember(int32_t m);
    // Gives piece member b, starting c from end 1 of member a (length L before
    // the division), its part of a's loads.
    int SplitMemberLoads(int32_t a, int32_t b, double c, double L);
    // Room for the loads that splitting member m into `pieces` parts adds.
    bool ReserveForSplit(int32_t m, int pieces);

    int ErrorSum() const;
    int TakeErrors();

    TFrameModel& Model;
    TOwnedPtrArray<TLoadCase> Cases;
};

}  // namespace bw
