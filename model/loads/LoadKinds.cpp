/*
 * Splits stored member load codes into axis, form and axis system, and turns load codes into menu
 * texts and back. DecodeLoadKind does the arithmetic for the form tests and for
 * MemberLoadKindName. Both parsers compare against the same menu texts that the naming functions
 * use, so a text that was produced here is found again.
 */
#include "model/loads/LoadKinds.h"

#include <cstdlib>

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
// The name of a valid kind.
TTextId KindName(const TLoadKindCode& k) {
    // The texts of one form lie in axis order, so the zero-based axis is the offset: local y
    // distributed is LocalWx + 1.
    const int axis = k.Axis - 1;
    switch (k.Form) {
    case TLoadForm::Point: return (k.Global ? texts::MemberTexts::GlobalPx : texts::MemberTexts::LocalPx) + axis;
    case TLoadForm::Moment: return (k.Global ? texts::MemberTexts::GlobalMx : texts::MemberTexts::LocalMx) + axis;
    case TLoadForm::Distributed: return (k.Global ? texts::MemberTexts::GlobalWx : texts::MemberTexts::LocalWx) + axis;
    default: return {};
    }
}

}  // namespace

TLoadKindCode DecodeLoadKind(int storedKind) {
    TLoadKindCode k;
    k.SelfWeight = storedKind > kSelfWeightKindLimit;
    // A stored 1976 exceeds 1950 and becomes -24; magnitude 24 gives axis 2 and form 4, a
    // distributed load along local z.
    k.Effective = EffectiveLoadKind(storedKind);
    const int magnitude = std::abs(k.Effective);
    const int axis = magnitude / 10, form = magnitude % 10;
    // Form and Axis keep their defaults here, so Valid() is false, though Effective and SelfWeight
    // are already set.
    if (axis > 2 || form < 3 || form > 5) return k;
    k.Form = static_cast<TLoadForm>(form);
    k.Axis = axis + 1;
    k.Global = k.Effective > 0;
    return k;
}

bool IsPointLoadKind(int code) {
    // The range is tested before decoding, which would strip the mark: 2003 would otherwise pass
    // as code 3.
    return code > -kSelfWeightKindLimit && code <= kSelfWeightKindLimit && DecodeLoadKind(code).IsPoint();
}

bool IsMomentLoadKind(int code) {
    return code > -kSelfWeightKindLimit && code <= kSelfWeightKindLimit && DecodeLoadKind(code).IsMoment();
}

std::string JointLoadDirectionName(int direction) {
    const int a = std::abs(direction);
    if (a < 1 || a > 6) return {};
    std::string text = GetStrMenuText(texts::FrameTexts::Px + (a - 1));
    if (direction < 0) text += '\'';
    return text;
}

int ParseJointLoadDirection(const std::string& text) {
    int sign = 1;
    std::string t = text;
    // "Px'" becomes "Px" with sign -1, and so gives -1.
    if (t.size() > 2) {
        sign = -1;
        t.resize(2);
    }
    for (int i = 1; i <= 6; ++i)
        if (GetStrMenuText(texts::FrameTexts::Px + (i - 1)) == t) return sign * i;
    return 0;
}

std::string MemberLoadKindName(int effectiveKind) {
    const TLoadKindCode k = DecodeLoadKind(effectiveKind);
    if (!k.Valid() || k.SelfWeight) return {};
    return GetStrMenuText(KindName(k));
}

int ParseMemberLoadKind(const std::string& text) {
    static constexpr int kOrder[] = {3,  13,  23,  -3, -13, -23, 4,  14,  24,
                                     -4, -14, -24, 5,  15,  25,  -5, -15, -25};
    for (int code : kOrder)
        if (MemberLoadKindName(code) == text) return code;
    return 0;
}

}  // namespace bw
