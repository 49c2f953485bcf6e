/*
 * Builds a library from text sources: one function skips the header and hands the rest to
 * ImportTextGroups, the other joins libraries by copying.
 */
#include "sections/SectionLibrarySource.h"

#include <charconv>

#include "core/files/TextDataFile.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionMessages.h"

namespace bw {

bool ReadLibrarySource(const std::string& path, TSectionLibrary& library) {
    TBinaryDataFile dataFile(path);
    TTextDataFile file(dataFile);
    if (!dataFile.FileExists() || file.OpenForRead() == 0) {
        library.Clear();
        return false;
    }
    // The header, then the line of the group count.
    std::string line;
    do {
        // Without this, a read at the end of the file could leave the last '#' line in place and
        // loop forever.
        line.clear();
        file.ReadLine(line);
    } while (!line.empty() && line[0] == '#');
    int16_t count = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), count);
    // The whole line must be a number: "12x" gives 0.
    if (ec != std::errc() || end != line.data() + line.size()) count = 0;  // refused as out of range
    return library.ImportTextGroups(file, count);
}

bool AppendLibrary(const TSectionLibrary& source, TSectionLibrary& target) {
    for (int g = 1; g <= source.GroupCount(); ++g) {
        int n = 0;
        if (!target.AddGroupCopy(source.GetGroup(g), n)) {
            target.error = 0;
            return false;
        }
        // With 3 groups in the target, the first appended one becomes number 4.
        target.GetGroup(n).number = static_cast<int16_t>(n);
    }
    for (int m = 1; m <= source.MaterialCount(); ++m)
        if (!target.AddMaterialCopy(source.materials.At(m))) return false;
    return true;
}

}  // namespace bw
