#pragma once
// A model document on the headless platform, with a scratch folder and file dialogs
// that answer from their queue: where the tests of opening, saving and analysing a
// document start. The document holds its own section library, empty until a test reads one.
#include <gtest/gtest.h>

#include "platform/HeadlessFileDialogs.h"
#include "document/BWDocument.h"
#include "tests/support/EditingTest.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

class DocumentFixture : public EditingTest<> {
protected:
    TModelDocument& EditedDocument() override { return doc.Data(); }
    DocumentFixture() : dialogsScope_(dialogs) {}

    HeadlessPlatform platform;
    TempDir dir;
    plat::HeadlessFileDialogs dialogs;
    TBWDocument doc;
    // The document's section library.
    TSectionLibrary& sections = doc.Data().Sections();

private:
    plat::ScopedService<plat::FileDialogs> dialogsScope_;
};

}  // namespace bw::test
