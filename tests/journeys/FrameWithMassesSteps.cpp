/*
 * Takes the program from a model file to an analysed result on show, queuing the answer to each
 * dialog before choosing the menu item that opens it. Both methods begin with Start, which fails
 * while the program is running, so one journey needs Quit between them.
 */
#include "tests/journeys/FrameWithMassesSteps.h"

#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"

namespace bw::journey {

void FrameWithMassesJourney::ShowModeShapeOne() {
    Start(ExamplesFolder() + "/frame-with-masses.bwd");
    WhenOpens([this](QWidget& d) {
        Click(*Control(d, dlg::Analyse::Dynamic), {5, 5});
        Press(d, "OK");
    });
    Menu({"Analyze", "Analyse..."});
    Menu({"Window", "Result Layout"});
    Menu({"Case", "4 Mode Shape 1"});
    ASSERT_EQ(Document().ShownKey().kind, 1);
}

void FrameWithMassesJourney::AnalyseTheGroundMotion() {
    Start(Sample("frame-with-masses.bwd"));
    const std::string library = Sample("frame-with-masses.llb");
    WhenOpens([this, library](QWidget& d) { AnswerFileDialog(d, library); });
    Menu({"Load", "Load Library"});
    WhenOpens([this](QWidget& d) {
        // SetCheck clicks only a box that differs from the wanted state, so how the dialog starts
        // does not matter.
        SetCheck(d, dlg::Analyse::Dynamic, true);
        SetCheck(d, dlg::Analyse::TimeHistory, true);
        Press(d, "OK");
    });
    Menu({"Analyze", "Analyse..."});
    // On a timeout the ASSERT leaves this method only; the calling test runs on.
    ASSERT_TRUE(WaitUntil([this] { return Document().ResultsFile().HasCase(2); }));
    // The Plot window shows a case's results; the Frame window takes no case.
    Menu({"Window", "5 Plot"});
    Menu({"Case", "3 Ground 0.1 g along X"});
    ASSERT_EQ(Document().ShownKey().kind, 2);
    Menu({"Time", "5 Step 5  t=0.05"});
}

}  // namespace bw::journey
