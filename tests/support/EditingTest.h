#pragma once
// Where every test of editing a model document stands: the test fails when anything
// changed the document outside an undo step while it ran. The model a test starts from,
// built record by record in the fixture or before ModelBuilt, is no edit.
#include <gtest/gtest.h>

#include "document/ModelDocument.h"

namespace bw::test {

// Fails the running test when `document` counted changes outside undo steps since it
// counted `before`.
inline void ExpectNoChangesOutsideSteps(const TModelDocument& document, int before) {
    EXPECT_EQ(document.ChangesOutsideSteps() - before, 0) << "the document changed outside an undo step";
}

// `Base` is the fixture the editing test needs besides (the dialogs', the controls').
template <class Base = ::testing::Test>
class EditingTest : public Base {
protected:
    // The document the test edits.
    virtual TModelDocument& EditedDocument() = 0;

    // The test has built the model it starts from: what changed the document so far was
    // no edit, and from here on every change is one, inside its step.
    void ModelBuilt() { before_ = EditedDocument().ChangesOutsideSteps(); }

    void SetUp() override {
        Base::SetUp();
        ModelBuilt();
    }
    void TearDown() override {
        ExpectNoChangesOutsideSteps(EditedDocument(), before_);
        Base::TearDown();
    }

private:
    int before_ = 0;
};

}  // namespace bw::test
