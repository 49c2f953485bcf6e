#pragma once
// The codes of static loads and their texts.
//
// A joint load direction is 1..6 (Px, Py, Pz, Mx, My, Mz); a negative code is
// the same component in the joint's local axes.
//
// A member load kind is a signed code: + global axes, - the member's local
// axes; the tens digit is the axis (0 x, 10 y, 20 z); the units digit the form
// (3 point load, 4 distributed load, 5 point moment). A stored kind above 1950
// is the code plus 2000: a load made by the self-weight case. Every question
// about a stored kind goes through DecodeLoadKind.
#include <cstdint>
#include <string>

namespace bw {

enum class TLoadForm { None = 0, Point = 3, Distributed = 4, Moment = 5 };

struct TLoadKindCode {
    int Effective = 0;        // the code without the self-weight mark
    TLoadForm Form = TLoadForm::None;  // None for a code outside the 18 kinds
    int Axis = 0;             // 1 x, 2 y, 3 z; 0 for an invalid code
    bool Global = false;
    bool SelfWeight = false;  // the stored kind carried the mark

    bool Valid() const { return Form != TLoadForm::None; }
    bool IsPoint() const { return Form == TLoadForm::Point; }
    bool IsDistributed() const { return Form == TLoadForm::Distributed; }
    bool IsMoment() const { return Form == TLoadForm::Moment; }
    // Point loads and point moments sit at one position.
    bool IsConcentrated() const { return IsPoint() || IsMoment(); }
    // The degree of freedom the load acts in (1..3 forces, 4..6 moments); 0 when invalid.
    int Direction() const { return !Valid() ? 0 : IsMoment() ? Axis + 3 : Axis; }
};

constexpr int kSelfWeightKindLimit = 1950;
constexpr int kSelfWeightKindMark = 2000;

TLoadKindCode DecodeLoadKind(int storedKind);
inline int EffectiveLoadKind(int storedKind) {
    return storedKind > kSelfWeightKindLimit ? storedKind - kSelfWeightKindMark : storedKind;
}
// The form tests on a bare code: a marked code is neither.
bool IsPointLoadKind(int code);
bool IsMomentLoadKind(int code);

// "Px" .. "Mz", with "'" for a local direction; empty for any other code.
std::string JointLoadDirectionName(int direction);
// The direction whose text the given text is: a text of more than two characters
// is taken as local and cut to two; 0 when none matches exactly.
int ParseJointLoadDirection(const std::string& text);
// The text of an effective kind ("Wy", "Pz'"); empty for any other code.
std::string MemberLoadKindName(int effectiveKind);
// The kind whose text equals the given text exactly; 0 when none.
int ParseMemberLoadKind(const std::string& text);

}  // namespace bw
