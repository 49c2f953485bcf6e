// A text model whose joint load no model file can hold: the import says which load and on
// which line, and the model on screen stays as it was. Texts with a character outside the
// model file's code page are refused so too, typed into a dialog or imported.
#include <QMessageBox>
#include <fstream>

#include "document/ModelDocument.h"
#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

class RefusedNumbers : public PortalJourney {
protected:
    // The text of the next message box, answered OK.
    void KeepMessage(QString& said) {
        WhenOpens([this, &said](QWidget& box) {
            if (auto* message = qobject_cast<QMessageBox*>(&box)) said = message->text();
            Keep(Picture(box), "refused-import");
            Press(box, "OK");
        });
    }
    // File > Import > FORTRAN Text of a two-joint model with one load case, over the
    // building; the message that refuses it. The model on screen stays the one opened.
    QString ImportRefused(const std::string& caseName, const std::string& jointLoads) {
        Start(ExamplesFolder() + "/building.bwd");
        const int joints = Document().Model().Joints.Count();
        const std::string path = File("refused.txt");
        std::ofstream(path) << "refused\nMETRIC\nJOINTS\n2\n1 0 0 0\n2 4 0 0\nMEMBERS\n1\n1 1 2 1 1 0\nSECTIONS\n0\n"
                               "RESTRAINTS\n1\n1 1 1 1 1 1 1 1 0 0 0 0 0 0\nSPRINGS\n0\nLOADS\n1\nLOAD CASE\n"
                            << caseName << "\nJOINT LOAD\n" << jointLoads << "MEMBER LOAD\n0\nTHERMAL LOAD\n0\nEND\n";
        QString said;
        WhenOpens([&](QWidget& dialog) { AnswerFileDialog(dialog, path); });
        KeepMessage(said);
        Menu({"File", "Import", "FORTRAN Text"});
        EXPECT_TRUE(WaitUntil([&] { return !said.isEmpty(); }));
        Settle();
        EXPECT_TRUE(Title().contains("building.bwd")) << Title().toStdString();
        EXPECT_EQ(Document().Model().Joints.Count(), joints);
        return said;
    }
};

// "Träger α梁": Windows-1252 holds the "ä" but neither of the others.
const char* const kUnstorableText = "Tr\u00e4ger \u03b1\u6881";

TEST_F(RefusedNumbers, ATextModelWithALoadBeyondTheModelFileIsRefusedNamingTheLoad) {
    const QString said = ImportRefused("Dead", "1\n1 2 0 1 0 0 0 0 0 1e38 0 0 0 0\n");
    EXPECT_TRUE(said.contains("Line 23: The magnitude of joint load 1 of load case 1 must be a number from "
                              "-3.40282e+038 to 3.40282e+038 (in SI units)."))
        << said.toStdString();
}

TEST_F(RefusedNumbers, ATextModelWithACaseNameTheModelFileCannotHoldIsRefused) {
    const QString said = ImportRefused(kUnstorableText, "0\n");
    EXPECT_TRUE(said.contains(QString::fromUtf8("Line 20: The name of load case 1 holds \"\u03b1\", a character the model "
                                                "file cannot store.")))
        << said.toStdString();
}

TEST_F(RefusedNumbers, AMemberLabelTheModelFileCannotHoldIsRefusedNamingTheCharacter) {
    Start();
    GeneratePortal();
    Menu({"Edit", "Select", "All"});
    const std::string before = Document().Model().Members.At(1).Label;
    QString said;
    WhenOpens([this, &said](QWidget& d) {
        Fill(*Control(d, dlg::GetText::Edit), QString::fromUtf8(kUnstorableText));
        KeepMessage(said);
        Press(d, "OK");
    });
    Menu({"Frame", "Member Labels..."});
    ASSERT_TRUE(WaitUntil([&] { return !said.isEmpty(); }));
    EXPECT_EQ(said.toStdString(), "The label of member 1 holds \"\u03b1\", a character the model file cannot store.");
    Settle();
    // The edit was taken back: no member got the text.
    EXPECT_EQ(Document().Model().Members.At(1).Label, before);
}

}  // namespace
}  // namespace bw::journey
