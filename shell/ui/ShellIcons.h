#pragma once
// The program's own pictures: its icon, one per model window kind and the tool-bar buttons'.
#include <QIcon>

namespace bw {

QIcon ApplicationIcon();
// The icon of window kind 1..7; an empty icon for any other kind.
QIcon WindowKindIcon(int kind);
// The program's own picture of a tool-bar button by its name in the tool-bar resources;
// an empty icon for a name it has none for.
QIcon ToolButtonPicture(const QString& name);

}  // namespace bw
