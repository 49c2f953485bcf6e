#pragma once
// The picture that clipboard (or dropped) data carries.
#include <optional>

#include "report/rtf/RichText.h"

class QMimeData;

namespace bw {

// The picture the data carries when it carries no text (text is pasted as text): an
// enhanced or a placeable Windows metafile as it is, any other image as a PNG image of
// its pixels at the screen's resolution. None when it carries neither or its metafile's
// header is not one.
std::optional<TRichPicture> ClipboardPicture(const QMimeData& data);
// Whether ClipboardPicture finds one, without making its PNG image.
bool CarriesPicture(const QMimeData& data);

}  // namespace bw
