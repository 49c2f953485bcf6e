#pragma once
// A group of a section library whose fields are the standard properties, mapped one to
// one, with sections given by (property, value) pairs: the library that tests and
// benchmarks building frames stand on.
#include <string>
#include <utility>
#include <vector>

#include "sections/SectionLibrary.h"

namespace bw::test {

using TPropertyValues = std::vector<std::pair<int, double>>;

// Appends the group to `library`; the sections are numbered 1, 2, ... in order.
inline TSectionGroup& AddStandardGroup(TSectionLibrary& library, const std::vector<TPropertyValues>& sections) {
    library.SetGroupCount(library.GroupCount() + 1);
    TSectionGroup& group = library.GetGroup(library.GroupCount());
    for (int f = 1; f <= kStandardPropertyCount; ++f) group.AddField("F" + std::to_string(f));
    group.propertyMap.SetSize(kStandardPropertyCount);
    for (int p = 1; p <= kStandardPropertyCount; ++p) group.propertyMap[p - 1] = static_cast<int16_t>(p);
    group.sections.SetSize(static_cast<int>(sections.size()));
    for (std::size_t s = 0; s < sections.size(); ++s) {
        TSection& section = group.Section(static_cast<int>(s) + 1);
        section.SetFieldCount(kStandardPropertyCount);
        for (const auto& [property, value] : sections[s]) section.SetField(property, value);
    }
    return group;
}

}  // namespace bw::test
