#pragma once
// The six record lists of the frame model. Besides their records they keep,
// per selection set 1..5, the number of records in the set; the model's set
// operations keep those counts, the lists do not.
#include <array>
#include <cstdint>
#include <string>

#include "model/records/ModelRecords.h"
#include "model/records/RecordList.h"

namespace bw {

class TBitSet;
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

    // Not masked away (the model's masking is off, or the joint is shown).
    bool IsShownByMask(int j) const { return ModelSetting == 1 || At(j).Shown != 0; }
    // "12", or with the label asked for and present "12 (Ridge)".
    std::string JointText(int j, bool withLabel) const;
    // The joints of set s in ascending order (at most the set's count); 0 when
    // the set is empty, the list cannot be sized or no joint was found.
    int SetJointNumbers(int s, TIntList& numbers) const;
    // Bit j set exactly when joint j is in set s; 0 when the bit set cannot be sized.
    int SetJointBits(int s, TBitSet& bits) const;

    TFrameModel& Model;
    int32_t& ModelSetting;
};

// Stores the label in joint j when it has at most 15 characters (1); otherwise
// 0, the label kept, and with `report` the warning.
int CheckLabelLength(TJointList& joints, int j, const std::string& label, bool report);
// 1 when the text has at most n characters; otherwise the warning and 0.
int CheckTextLength(const std::string& text, int n);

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

    // Not masked away (the model's masking is off, or the member is shown).
    bool IsShownByMask(int m) const { return ModelSetting == 1 || At(m).Shown != 0; }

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

// Supports, springs and masses: selected record by record, without counts.
template <class R>
class TBoundaryRecordList : public TCountedRecordList<R> {
public:
    // 1 when the bit of set s (1..8) changed, 0 when it already had that state.
    int SelectRecord(int i, int s) {
        uint8_t& bits = this->At(i).SetBits;
        if (s < 1 || s > 8 || (bits & SetBit(s))) return 0;
        bits |= SetBit(s);
        return 1;
    }
    int DeselectRecord(int i, int s) {
        uint8_t& bits = this->At(i).SetBits;
        if (s < 1 || s > 8 || !(bits & SetBit(s))) return 0;
        bits &= static_cast<uint8_t>(~SetBit(s));
        return 1;
    }
};

class TJointSupportList : public TBoundaryRecordList<TJointSupport> {
public:
    // The first record (1-based) selected in window kind `kind`; 0 when none.
    int FirstSelected(int kind) const {
        if (kind < 1 || kind > 8) return 0;
        for (int i = 1; i <= Count(); ++i)
            if (At(i).SetBits & SetBit(kind)) return i;
        return 0;
    }
    // The flag byte of direction 1..6 from the first record of the joint that restrains
    // it; 0 when none does.
    uint8_t DirectionFlag(int32_t joint, int direction) const {
        if (direction < 1 || direction > 6) return 0;
        for (const TJointSupport& s : *this)
            if (s.Joint == joint && s.Directions[direction - 1] != 0) return s.Directions[direction - 1];
        return 0;
    }
};
class TJointSpringList : public TBoundaryRecordList<TJointSpring> {};
class TJointMassList : public TBoundaryRecordList<TJointMass> {};

}  // namespace bw
