#pragma once
// What a picture's first bytes say: whether they begin as a picture of a kind does, and
// the picture a metafile file (as the clipboard carries one) makes, sized by its header.
#include <optional>
#include <string>

#include "report/rtf/RichText.h"

namespace bw {

bool IsPictureOfKind(const std::string& bytes, TRichPictureKind kind);

// An enhanced metafile, shown at the size of its header's frame; none when the header is
// not one or its frame is empty.
std::optional<TRichPicture> EnhancedMetafilePicture(std::string bytes);
// A placeable metafile file (the 22-byte header, then a Windows metafile), shown at the
// size of the header's box; the picture holds the metafile without that header, in the
// anisotropic mapping mode. None when the header or the metafile after it is not one.
std::optional<TRichPicture> PlaceableMetafilePicture(const std::string& file);

}  // namespace bw
