#include "sections/SectionLibrarySource.h"

#include <fstream>
#include <iterator>

#include "sections/SectionLibrary.h"
#include "sections/SectionTextFile.h"

namespace bw {

bool ReadLibrarySource(const std::string& path, TSectionLibrary& library) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        library.Clear();
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t start = 0;
    while (start < text.size() && text[start] == '#') {
        const std::size_t end = text.find('\n', start);
        start = end == std::string::npos ? text.size() : end + 1;
    }
    TSectionTextFile file(path);
    file.OpenText(text.substr(start));
    return library.ImportText(file);
}

bool AppendLibrary(const TSectionLibrary& source, TSectionLibrary& target) {
    for (int g = 1; g <= source.GroupCount(); ++g) {
        int n = 0;
        if (!target.AddGroupCopy(source.GetGroup(g), n)) {
            target.error = 0;
            return false;
        }
        target.GetGroup(n).number = static_cast<int16_t>(n);
    }
    for (int m = 1; m <= source.MaterialCount(); ++m)
        if (!target.AddMaterialCopy(source.materials.At(m))) return false;
    return true;
}

}  // namespace bw
