// A text model whose joint load no model file can hold: the import says which load and on
// which line, and the model on screen stays as it was.
#include <QMessageBox>
#include <fstream>

#include "document/ModelDocument.h"
#include "tests/journeys/Journey.h"

namespace bw::journey {
namespace {

class RefusedNumbers : public Journey {};

TEST_F(RefusedNumbers, ATextModelWithALoadBeyondTheModelFileIsRefusedNamingTheLoad) {
    Start(ExamplesFolder() + "/building.bwd");
    const int joints = Document().Model().Joints.Count();
    const std::string path = File("far.txt");
    std::ofstream(path) << "far\nMETRIC\nJOINTS\n2\n1 0 0 0\n2 4 0 0\nMEMBERS\n1\n1 1 2 1 1 0\nSECTIONS\n0\n"
                           "RESTRAINTS\n1\n1 1 1 1 1 1 1 1 0 0 0 0 0 0\nSPRINGS\n0\nLOADS\n1\nLOAD CASE\nDead\n"
                           "JOINT LOAD\n1\n1 2 0 1 0 0 0 0 0 1e38 0 0 0 0\nMEMBER LOAD\n0\nTHERMAL LOAD\n0\nEND\n";
    QString said;
    WhenOpens([&](QWidget& dialog) { AnswerFileDialog(dialog, path); });
    WhenOpens([&](QWidget& box) {
        if (auto* message = qobject_cast<QMessageBox*>(&box)) said = message->text();
        Keep(Picture(box), "refused-import");
        Press(box, "OK");
    });
    Menu({"File", "Import", "FORTRAN Text"});
    ASSERT_TRUE(WaitUntil([&] { return !said.isEmpty(); }));
    EXPECT_TRUE(said.contains("Line 23: The magnitude of joint load 1 of load case 1 must be a number from "
                              "-3.40282e+038 to 3.40282e+038 (in SI units)."))
        << said.toStdString();
    Settle();
    // The model on screen is the one opened, unchanged.
    EXPECT_TRUE(Title().contains("building.bwd")) << Title().toStdString();
    EXPECT_EQ(Document().Model().Joints.Count(), joints);
}

}  // namespace
}  // namespace bw::journey
