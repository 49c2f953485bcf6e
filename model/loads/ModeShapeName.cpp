#include "model/loads/ModeShapeName.h"

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
constexpr int kModeShapeItem = 28;  // of lists::General
}  // namespace

std::string GetModeShapeName(int mode) { return GetStrMenuText(lists::General, kModeShapeItem) + " " + std::to_string(mode); }

}  // namespace bw
