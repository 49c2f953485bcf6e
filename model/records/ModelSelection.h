#pragma once
// The selection sets of a model's records and loads, as views over the model. Sets are
// 1..8; the record lists count the members of sets 1..5 only, and an operation on any
// other set number does nothing. TModelSelection answers what is selected;
// TSelectionEdit changes it.
#include <cstdint>

#include "model/records/FrameModel.h"

namespace bw {

class TModelSelection {
public:
    explicit TModelSelection(const TFrameModel& model) : model_(model) {}

    static bool InSet(const uint8_t& bits, int s) { return HasSelectionBit({&bits, 1}, s); }
    bool IsJointInSet(int j, int s) const { return InSet(model_.Joints.At(j).SetBits, s); }
    bool IsMemberInSet(int m, int s) const { return InSet(model_.Members.At(m).SetBits, s); }
    bool IsSpringMemberInSet(int i, int s) const { return InSet(model_.SpringMembers.At(i).SetBits, s); }

    // The lowest-numbered record of set s (supports and springs by their joints); 0 when
    // the set has none.
    int FirstSelectedJoint(int s) const;
    int FirstSelectedMember(int s) const;
    int FirstSelectedSupport(int s) const;
    int FirstSelectedSpring(int s) const;
    // The highest-numbered joint of set s; 0 when none.
    int LastSelectedJoint(int s) const;
    // Some joint of set s (0: any joint) has no members.
    int AnyUnconnectedJoint(int s) const;

private:
    const TFrameModel& model_;
};

class TSelectionEdit : public TModelSelection {
public:
    explicit TSelectionEdit(TFrameModel& model) : TModelSelection(model), model_(model) {}

    // With `draw` the change is shown at once in the windows of kind s.
    void AddJointToSet(int j, int s, bool draw = false);
    void RemoveJointFromSet(int j, int s, bool draw = false);
    // Always passes on to both end joints, also when m was already in the set.
    void AddMemberToSet(int m, int s, bool draw = false);
    void RemoveMemberFromSet(int m, int s, bool draw = false, bool joints = false);
    void AddSpringMemberToSet(int i, int s, bool draw = false);
    void RemoveSpringMemberFromSet(int i, int s, bool draw = false);
    // The whole design member of m, in chain order; m alone when it is in none.
    void AddDesignMemberToSet(int m, int s, bool draw = false);
    void RemoveDesignMemberFromSet(int m, int s, bool draw = false, bool joints = false);
    // Empties set s of the joints, members and spring members; answers 0.
    int ClearSet(int s, bool draw = false);
    // Puts every joint without members into set s; 1 when there was any.
    int SelectUnconnectedJoints(int s);

    // Loads of static case c; 1 when the bit changed. Counts are kept for sets 1..5.
    int SelectJointLoad(int c, int i, int s);
    int DeselectJointLoad(int c, int i, int s);
    int SelectMemberLoad(int c, int i, int s);
    int DeselectMemberLoad(int c, int i, int s);
    int SelectThermalLoad(int c, int i, int s);
    int DeselectThermalLoad(int c, int i, int s);

private:
    TFrameModel& model_;
};

}  // namespace bw
