#pragma once
// A library of the test's own, headless message boxes, and small builders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sections/SectionLibrary.h"
#include "sections/SectionUnits.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override { sections.modified = 0; }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& request : platform.boxes.Shown()) texts.push_back(request.text);
        return texts;
    }

    // Appends a group of `fields` SI fields ("F1".."Fn", no map) and `sections` sections.
    static TSectionGroup& AddPlainGroup(TSectionLibrary& library, int fields, int sections) {
        library.SetGroupCount(library.GroupCount() + 1);
        TSectionGroup& group = library.GetGroup(library.GroupCount());
        group.name = "G" + std::to_string(library.GroupCount());
        for (int f = 1; f <= fields; ++f) group.AddField("F" + std::to_string(f));
        group.sections.SetSize(sections);
        for (int s = 1; s <= sections; ++s) {
            group.Section(s).number = static_cast<int16_t>(s);
            group.Section(s).name = "S" + std::to_string(s);
            group.Section(s).SetFieldCount(fields);
        }
        return group;
    }

    // A group of the test's library whose map entry p names field p for p = 1..mapCount.
    TSectionGroup& AddMappedGroup(int mapCount, int shape, int count = 1) {
        TSectionGroup& group = AddPlainGroup(sections, kStandardPropertyCount, count);
        group.shape = static_cast<int16_t>(shape);
        group.propertyMap.SetSize(mapCount);
        for (int p = 1; p <= mapCount; ++p) group.propertyMap[p - 1] = static_cast<int16_t>(p);
        return group;
    }

    HeadlessPlatform platform;
    // Empty and unmodified at the start of each test.
    TSectionLibrary sections;
};

}  // namespace bw::test
