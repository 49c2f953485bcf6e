#pragma once
// The headless world of the dialogs' tests, with a request of the defaults and a
// model of a few load cases.
#include <gtest/gtest.h>

#include <string>

#include "controls/Dialog.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "tests/controls/ControlsFixture.h"

namespace bw::test {

// Groups "G1".. of sections "S11", "S12", ..: section s of group g is "S<g><s>".
inline void AddNamedSections(TSectionLibrary& library, int groups, int sections) {
    library.SetGroupCount(groups);
    for (int g = 1; g <= groups; ++g) {
        library.GetGroup(g).name = "G" + std::to_string(g);
        for (int s = 1; s <= sections; ++s) {
            AddSectionToGroup(library, g);
            library.GetGroup(g).Section(s).name = "S" + std::to_string(g) + std::to_string(s);
        }
    }
}

class DialogsTest : public ControlsTest {
protected:
    void AddCases(int n) {
        for (int i = 1; i <= n; ++i) {
            int number = 0;
            ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
            model.LoadCases.Case(model.LoadCases.Count()).Name = "Case " + std::to_string(i);
        }
    }

    TFrameModel model;
    TAnalysisRequest request;
};

}  // namespace bw::test
