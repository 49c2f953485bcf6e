#pragma once
// The Edit menu's Undo and Redo items name the step they take back or do again:
// "&Undo (name)\tCtrl+Z", "&Redo (name)\tCtrl+Y"; with no name, the plain item.
#include <string>

namespace bw {

std::string UndoItemText(const std::string& stepName);
std::string RedoItemText(const std::string& stepName);

}  // namespace bw
