#pragma once
// The reals a model holds, each within what the model file can store: every real is
// written as a single, so a value beyond the largest single would come back infinite and
// the saved file would not open again. Stiffnesses and masses may not be negative either.
// Its labels and names hold only characters of Windows-1252, the file's code page: any
// other would come back as "?". A thermal load whose temperatures differ needs a depth
// over which they vary: over none its bending would be lost. The readers, the dialogs, the sheets, the analysis and
// the writer all ask here.
#include <optional>
#include <string>

namespace bw {

class TFrameModel;
struct TThermalLoad;

// A stored real by what it means. The component (from 1) picks the coordinate, the end
// and axis of an offset, the direction of a support, spring or mass, or the stiffness or
// end action by its number; a field of one value has component 1.
enum class TStoredField {
    Coordinate,
    Orientation,
    RollAngle,
    EndOffset,  // x, y, z at end 1, then at end 2
    SpringMemberStiffness,
    SupportDisplacement,
    SpringStiffness,
    Mass,
    JointLoad,
    LoadFirstDistance,
    LoadSecondDistance,
    LoadFirstMagnitude,
    LoadSecondMagnitude,
    LoadAuxValue,
    TopTemperature,
    BottomTemperature,
    ThermalCoefficient,
    ThermalDepth,
    CaseFactor,
    ResultDisplacement,
    Reaction,
    EndAction,
    // Texts.
    Label,
    Name,
};

// The largest magnitude a stored real may have: the largest finite single.
double LargestStoredValue();
// The lowest value of the field: 0 for stiffnesses and masses, else minus the largest.
double LowestStoredValue(TStoredField field);
// The value is a number within the field's range.
bool StoredValueFits(TStoredField field, double value);

// The items the texts name.
enum class TStoredItem {
    Joint, Member, SpringMember, JointLoad, MemberLoad, ThermalLoad, CaseFactor, JointResult, MemberResult,
    LoadCase, Group, DesignMember, LinkGroup
};
// "joint 3", "member load 2 of load case 1": n is the record, c the load case.
std::string StoredItemName(TStoredItem item, int n, int c = 0);

struct TStoredValueFault {
    std::string item;
    TStoredField field = TStoredField::Coordinate;
    int component = 1;
    // Of a text: its first character the file cannot hold.
    std::string character;
    // Of a thermal load: its temperatures differ but its depth is not more than 0.
    bool gradientWithoutDepth = false;
};

// "The <field> of <item> must be a number from <lowest> to <largest> (in SI units)."; for
// a text, the text that names item, field and character.
std::string StoredValueFaultText(const TStoredValueFault& fault);
// Empty when the value fits its field, else the text that names item and field.
std::string StoredValueRefusal(TStoredField field, int component, const std::string& item, double value);
// Empty when the file holds every character of the text, else the text that names item,
// field and the first character it cannot hold.
std::string StoredTextRefusal(TStoredField field, const std::string& item, const std::string& text);

// Empty when the load's depth carries its gradient, else the text that names item and depth.
std::string ThermalDepthRefusal(const TThermalLoad& load, const std::string& item);

// The first real or text of the model that does not fit its field, in the order joints,
// members, spring members, supports, springs, masses, the loads and factors of each case,
// and the names of the cases, groups, design members and link groups.
std::optional<TStoredValueFault> FirstUnstorableValue(const TFrameModel& model);

}  // namespace bw
