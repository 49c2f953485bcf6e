// File > Import of a model file merged into the model: the file, then the Add Substructure
// dialog, then the merge through the document's model I/O.
#include <gtest/gtest.h>

#include "controls/Dialog.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/commands/file/ExportDocumentFixture.h"
#include "tests/document/DocumentTestSupport.h"

namespace bw {
namespace {

// The document's model I/O a fake that keeps what it was asked to merge.
class ExchangeCommandsTest : public test::ExportDocumentTest {
protected:
    ExchangeCommandsTest() { doc.SetModelIO(&io); }
    ~ExchangeCommandsTest() override { doc.SetModelIO(nullptr); }

    test::FakeModelIO io;
};

// Add Substructure: the dialog opens at 0, 0, 0 with the box ticked every time, whatever
// was typed the time before; the offset goes to the merge in metres.
TEST_F(ExchangeCommandsTest, AddSubstructureOpensAtTheOriginJoinedEveryTime) {
    THeadlessDialogHosts hosts;
    plat::ScopedService<TDialogHosts> hostsScope(hosts);
    using namespace dlg::AddSubstructure;
    auto expectFreshDialog = [this](TDialog& d) {
        for (int id : {X, Y, Z}) EXPECT_EQ(d.Item(id).GetText(), FormatReal(0.0, doc.Data().Numbers())) << id;
        for (int id : {XUnit, YUnit, ZUnit}) EXPECT_EQ(d.Item(id).GetText(), LengthUnitText()) << id;
        EXPECT_EQ(d.Item(Connect).GetCheck(), 1);
        EXPECT_EQ(d.FocusedId(), X);
    };
    hosts.QueueScript([&](TDialog& d) {
        expectFreshDialog(d);
        d.UserSetText(X, "2*3");
        d.UserSetText(Y, "-1.5");
        d.UserClick(Connect);
        d.UserOk();
    });
    hosts.QueueScript([&](TDialog& d) {
        expectFreshDialog(d);
        d.UserOk();
    });
    for (int i = 0; i < 2; ++i) {
        dialogs.QueueChoice(std::string("/tmp/part.bwd"));
        commands.Execute(cmd::ImportStructure);
    }
    ASSERT_EQ(io.imports.size(), 2u);
    EXPECT_NEAR(io.imports[0].offset.x, LengthFromUser(6), 1e-12);
    EXPECT_NEAR(io.imports[0].offset.y, LengthFromUser(-1.5), 1e-12);
    EXPECT_EQ(io.imports[0].offset.z, 0.0);
    EXPECT_FALSE(io.imports[0].connect);
    EXPECT_EQ(io.imports[1].offset, (TPoint3D{0, 0, 0}));
    EXPECT_TRUE(io.imports[1].connect);
    EXPECT_TRUE(doc.GetModifiedFlag());
}

}  // namespace
}  // namespace bw
