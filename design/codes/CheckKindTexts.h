#pragma once
// The names of the check kinds as the result tables and the log show them.
#include <string>

#include "resources/TextId.h"

namespace bw {

// A code without a checker: kind 0 "Overall", 1..12 the generic kind names.
std::string GenericCheckKindText(int kind);
// AIJ, ASD and the user code keep kind k in their own list, k items after its "Efficiency"
// item: -1 "Constraints", 0 "Efficiency", then the kinds; empty outside -1..12.
std::string CodeListKindText(TTextId efficiency, int kind);
// The log heading of kind k under the code: item code + 1 of the kind's heading list, its
// first item when the code has none.
std::string CheckKindHeading(int code, int kind);

}  // namespace bw
