#pragma once
// The program's own pictures: its icon and one per model window kind.
#include <QIcon>

namespace bw {

QIcon ApplicationIcon();
// The icon of window kind 1..7; an empty icon for any other kind.
QIcon WindowKindIcon(int kind);

}  // namespace bw
