#pragma once
// The model's static load cases: per case its joint, member and thermal loads.
// The loads of a factored case are derived from its components and are never
// edited directly: the load edits refuse a factored case.
#include <array>
#include <cstdint>
#include <string>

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
constexpr int16_t kSelfWeightMarkLimit = 1950;
constexpr int16_t kSelfWeightMark = 2000;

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
    bool HasSelfWeightMark() const { return Kind > kSelfWeightMarkLimit; }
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

class TLoadCase {
public:
    // Error results: 0, or 8 for a lack of memory or a factored case.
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

    bool IsFactored() const { return CaseType == CaseType::Factored; }
    int ErrorSum() const { return JointLoads.ErrorCode() + MemberLoads.ErrorCode() + ThermalLoads.ErrorCode(); }
    int TakeErrors() {
        return JointLoads.TakeErrorCode() + MemberLoads.TakeErrorCode() + ThermalLoads.TakeErrorCode();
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
    double Multiplier = 1.0;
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
