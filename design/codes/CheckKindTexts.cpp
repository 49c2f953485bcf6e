#include "design/codes/CheckKindTexts.h"

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
constexpr int kGenericFirstItem = 22;
constexpr int kCodeListFirstItem = 8;
constexpr int kLastKind = 12;
constexpr int kFirstHeadingList = lists::KindHeading1 - 1;
}  // namespace

std::string GenericCheckKindText(int kind) {
    return kind >= 0 && kind <= kLastKind ? GetStrMenuText(lists::FindQuantities, kind + kGenericFirstItem)
                                          : std::string();
}

std::string CodeListKindText(int list, int kind) {
    return kind >= -1 && kind <= kLastKind ? GetStrMenuText(list, kind + kCodeListFirstItem) : std::string();
}

std::string CheckKindHeading(int code, int kind) { return GetStrMenuTextOrFirst(kFirstHeadingList + kind, code); }

}  // namespace bw
