#pragma once
// A document whose model is two members on three joints, with headless message boxes and
// file dialogs, the File menu's Import and Export commands, and a folder for the files
// its exports write.
#include <gtest/gtest.h>

#include "model/records/FrameModel.h"
#include "platform/HeadlessFileDialogs.h"
#include "document/BWDocument.h"
#include "commands/file/ExchangeCommands.h"
#include "plot/WindowState.h"
#include "tests/support/EditingTest.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

class ExportDocumentTest : public EditingTest<> {
protected:
    TModelDocument& EditedDocument() override { return doc.Data(); }
    ExportDocumentTest() : dialogsScope_(dialogs) {
        EXPECT_TRUE(commands.Add(exchange.Table()));
        TFrameModel& model = doc.Data().Model();
        model.Initialise();
        EXPECT_TRUE(model.AddJoint({0, 0, 0}));
        EXPECT_TRUE(model.AddJoint({4, 0, 0}));
        EXPECT_TRUE(model.AddJoint({4, 3, 0}));
        EXPECT_TRUE(model.AddMember(1, 2));
        EXPECT_TRUE(model.AddMember(2, 3));
    }

    HeadlessPlatform platform;
    TempDir dir;
    plat::HeadlessFileDialogs dialogs;
    TBWDocument doc;
    TWindowState windows{doc.Data()};
    TExchangeCommands exchange{doc, windows};
    // The commands' rows, as the menus run them.
    TCommandMap commands;

private:
    plat::ScopedService<plat::FileDialogs> dialogsScope_;
};

}  // namespace bw::test
