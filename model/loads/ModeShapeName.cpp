/*
 * Joins the menu text, a blank and the number, whatever its value.
 */
#include "model/loads/ModeShapeName.h"

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

std::string GetModeShapeName(int mode) {
    return GetStrMenuText(texts::General::ModeShape) + " " + std::to_string(mode);
}

}  // namespace bw
