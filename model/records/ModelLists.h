#pragma once
// The six record lists of the frame model. Besides their records they keep,
// per selection set 1..5, the number of records in the set; the model's set
// operations keep those counts, the lists do not.
#include <array>
#include <cstdint>

#include "model/records/ModelRecords.h"
#include "model/records/RecordList.h"

namespace bw {

class TFrameModel;

using TSetCounts = std::array<int32_t, kCountedSets>;

template <class R>
class TCountedRecordList : public TRecordList<R> {
public:
    TSetCounts SetCounts{};
    void ZeroSetCounts() { SetCounts.fill(0); }
};

// Records that arrive with their selection bits are counted in their sets,
// and records that leave are taken out of the counts.
template <class List>
void CountSetBits(List& list, uint8_t bits) {
    for (int s = 1; s <= kCountedSets; ++s)
        if (bits & SetBit(s)) ++list.SetCounts[s - 1];
}
template <class List>
void UncountSetBits(List& list, uint8_t bits) {
    for (int s = 1; s <= kCountedSets; ++s)
        if ((bits & SetBit(s)) && list.SetCounts[s - 1] > 0) --list.SetCounts[s - 1];
}

class TJointList : public TCountedRecordList<TJoint> {
public:
    TJointList(TFrameModel& model, int32_t& modelSetting) : Model(model), ModelSetting(modelSetting) {}
    TFrameModel& Model;
    int32_t& ModelSetting;
};

class TMemberList : public TCountedRecordList<TMember> {
public:
    TMemberList(TJointList& joints, int32_t& modelSetting) : Joints(joints), ModelSetting(modelSetting) {}

    void SetEndJoint(int m, int e, int32_t j) { At(m).EndJoints[e == 1 ? 0 : 1] = j; }
    void SetEndJoints(int m, int32_t a, int32_t b) { At(m).EndJoints = {a, b}; }
    // The offset of end e when its offset flag is set; otherwise false and v untouched.
    bool GetEndOffset(int m, int e, TPoint3D& v) const {
        const TMember& member = At(m);
        if (!member.HasEndOffset(e)) return false;
        v = member.EndOffsets[e == 1 ? 0 : 1];
        return true;
    }

    TJointList& Joints;
    int32_t& ModelSetting;
};

class TSpringMemberList : public TCountedRecordList<TSpringMember> {
public:
    TSpringMemberList(TJointList& joints, int32_t& modelSetting) : Joints(joints), ModelSetting(modelSetting) {}

    // Removes the spring members ending at j and renumbers the joint references
    // of the others.
    bool DeleteJoint(int32_t j) {
        for (int n = Count(); n >= 1; --n)
            if (At(n).EndJoints[0] == j || At(n).EndJoints[1] == j) RemoveAt(n, 1);
        for (TSpringMember& s : *this) s.RenumberForDeletedJoint(j);
        return true;
    }

    TJointList& Joints;
    int32_t& ModelSetting;
};

class TJointSupportList : public TCountedRecordList<TJointSupport> {};
class TJointSpringList : public TCountedRecordList<TJointSpring> {};
class TJointMassList : public TCountedRecordList<TJointMass> {};

}  // namespace bw
