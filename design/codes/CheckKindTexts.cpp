/*
 * Turns check kind numbers into display texts by adding the kind to a text id or a list number;
 * the heading lookup, unlike the other two, does no range check.
 */
#include "design/codes/CheckKindTexts.h"

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
constexpr int kLastKind = 12;
// One below the first heading list because kinds count from 1: kind 1 lands on KindHeading1.
constexpr int kFirstHeadingList = lists::KindHeading1 - 1;
}  // namespace

std::string GenericCheckKindText(int kind) {
    return kind >= 0 && kind <= kLastKind ? GetStrMenuText(texts::FindQuantities::Overall + kind)
                                          : std::string();
}

std::string CodeListKindText(TTextId efficiency, int kind) {
    return kind >= -1 && kind <= kLastKind ? GetStrMenuText(efficiency + kind) : std::string();
}

std::string CheckKindHeading(int code, int kind) { return GetStrMenuTextOrFirst(kFirstHeadingList + kind, code); }

}  // namespace bw
