#include "sections/SectionMessages.h"

#include "core/strings/ErrorMessages.h"
#include "resources/StringIds.h"

namespace bw {

void ShowSectionsError(TTextId message) { ShowErrorMessage(0, message); }

void ShowLibraryMemoryError(int e) {
    if (e != 0) ShowSectionsError(texts::SectionMessages::NotEnoughMemory);
}

void ShowSectionsFileError(int code) {
    switch (code) {
    case 0:
        return;
    case 19:
        ShowSectionsError(texts::SectionMessages::DiskLocked);
        return;
    case 29:
    case 33:
        ShowSectionsError(texts::SectionMessages::FileLocked);
        return;
    case 112:
        ShowSectionsError(texts::SectionMessages::DiskFull);
        return;
    default:
        ShowSectionsError(texts::SectionMessages::FileNotSaved);
        return;
    }
}

void ShowMaterialDataWarning() { ShowErrorMessage(0, texts::MaterialMessages::MaterialDataCorrupt); }

}  // namespace bw
