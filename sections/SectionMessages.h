#pragma once
// The string lists of the section library and its message helpers.
#include "resources/StringIds.h"

namespace bw {

// The lists: lists::SectionMessages (messages, the default file name, the setting
// name), lists::SectionWords ("Group", "Section", "Field", "Frame"),
// lists::PropertyNames (the 29 standard property names), lists::MaterialMessages,
// lists::ShapeNames.

// Recorded on a library file whose counts or references no writer produces, so that
// the reader fails as for any other bad read (ERROR_FILE_CORRUPT of the platform's
// numbering, which has no text of its own and is shown with its number).
constexpr int kErrorCorruptData = 1392;

// The message in the error box, without an error number.
void ShowSectionsError(TTextId message);
// "There is not enough memory to do that" when e is not 0.
void ShowLibraryMemoryError(int e);
// The message for a file error code met while saving the library; 0 shows nothing.
void ShowSectionsFileError(int code);
// The materials message, for a bad count and for each implausible record.
void ShowMaterialDataWarning();

}  // namespace bw
