/*
 * Builds both menu captions from one pattern: the item's text, then the step name in brackets if
 * there is one, then a tab and the shortcut keys.
 */
#include "tools/undo/UndoItemText.h"

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

std::string ItemText(const std::string& item, const std::string& stepName, const char* keys) {
    return (stepName.empty() ? item : item + " (" + stepName + ")") + keys;
}

}  // namespace

std::string UndoItemText(const std::string& stepName) {
    return ItemText(GetStrMenuText(texts::General::Undo), stepName, "\tCtrl+Z");
}

std::string RedoItemText(const std::string& stepName) {
    return ItemText(GetStrMenuText(texts::General::Redo), stepName, "\tCtrl+Y");
}

}  // namespace bw
