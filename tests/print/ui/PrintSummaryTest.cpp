// The summary's Print dialog as a window: filled from the options and the model's cases,
// driven by clicks on its radios, check boxes and case list, and what OK, the two
// refusals and Cancel leave in the options; then the Print Summary command of the
// listing window, which hands the report the dialog chose to the preview.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "controls/ui/DialogPanel.h"
#include "core/units/Units.h"
#include "core/numbers/NumberFormat.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "print/PrinterSettings.h"
#include "print/ui/PrintSummary.h"
#include "print/ui/PrintSummaryDialog.h"
#include "resources/dialogs/DialogIds.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "results/ResultKeyNames.h"
#include "tests/controls/ui/LayoutCheck.h"
#include "tests/controls/ui/QtFixture.h"

namespace bw {
namespace {

namespace Ids = dlg::PrintSummary;

// The tests compare the messages literally and as whole lists, so a changed wording or an extra
// message fails them. This one belongs to the report, the next to the diagrams.
constexpr const char* kResultCasesWarning = "Please select the load cases for which to print the deflections, reactions or actions.";
constexpr const char* kDiagramCasesWarning = "Please select the load cases for which to print the member diagrams.";

// A two-joint, one-member frame with three static load cases.
class PrintSummaryDialogWindow : public test::QtControlsTest {
protected:
    PrintSummaryDialogWindow() {
        InitUnits();
        model.AddJoint({0.0, 0.0, 0.0});
        model.AddJoint({0.0, 3.0, 0.0});
        model.AddMember(1, 2);
        for (const char* name : {"Dead", "Live", "Wind"}) {
            int number = 0;
            // The new case goes to the end of the list, so Case(Count()) is the one to name. The
            // number handed back is not needed.
            model.LoadCases.AddCase(CaseType::Ordinary, number);
            model.LoadCases.Case(model.LoadCases.Count()).Name = name;
        }
    }

    // Static results of every case; nonlinear results of the cases listed.
    void Analyse(std::initializer_list<int> nonlinear = {}, bool modes = false) {
        // Only marks results as present, without calculating any: the dialog needs to know which
        // families and cases exist, not their values. The 2 and 1 in the calls below are the
        // model's joints and member, and 0 means the allocation worked.
        const int cases = model.LoadCases.Count();
        ASSERT_EQ(store.AllocateFamily(ResultFamily::Static, cases, 2, 1), 0);
        store.SetFamilyPresent(ResultFamily::Static, 1);
        if (nonlinear.size() > 0) {
            ASSERT_EQ(store.AllocateFamily(ResultFamily::Nonlinear, cases, 2, 1), 0);
            store.SetFamilyPresent(ResultFamily::Nonlinear, 1);
            // The family has a slot for every case, so solved is set either way: with {2}, case 2
            // becomes true and cases 1 and 3 false. The dialog lists only the solved nonlinear
            // ones.
            for (int c = 1; c <= cases; ++c)
                store.SlotFor(ResultKey{0, 1, c})->solved = std::find(nonlinear.begin(), nonlinear.end(), c) != nonlinear.end();
        }
        if (modes) {
            ASSERT_EQ(store.AllocateFamily(ResultFamily::Modes, 2, 2, 1), 0);
            store.SetFamilyPresent(ResultFamily::Modes, 1);
        }
    }
    // Uses set 1, the same set number that Run hands to the dialog.
    void SelectMember() { TSelectionEdit(model).AddMemberToSet(1, 1); }

    // The cast is unchecked: only windows of the program's own dialogs may be passed here, not
    // just any QDialog.
    static ui::TDialogPanel& PanelOf(QDialog& w) { return *static_cast<ui::TDialogWindow&>(w).Panel(); }
    static QAbstractButton* Button(QDialog& w, int id) { return qobject_cast<QAbstractButton*>(PanelOf(w).Control(id)); }
    static QListWidget* Cases(QDialog& w) { return qobject_cast<QListWidget*>(PanelOf(w).Control(Ids::Cases)); }
    // A push button is hit in its middle. Radios and check boxes are hit half their height in from
    // the left, so a box 20 high is clicked at 10, 10.
    static void Click(QDialog& w, int id) {
        QAbstractButton* button = Button(w, id);
        ASSERT_NE(button, nullptr) << id;
        // On the indicator: a box as wide as its column takes no click beyond its text.
        const QPoint at = qobject_cast<QPushButton*>(button) ? button->rect().center()
                                                             : QPoint(button->height() / 2, button->height() / 2);
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }
    // A click on a line of the case list turns its selection over.
    static void ClickCase(QDialog& w, int line) {
        QListWidget* list = Cases(w);
        ASSERT_NE(list, nullptr);
        ASSERT_LT(line, list->count());
        // An item view takes its mouse events in the viewport, and visualItemRect gives
        // coordinates of that same widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
    }
    static std::vector<int> SelectedLines(QDialog& w) {
        std::vector<int> lines;
        for (int i = 0; i < Cases(w)->count(); ++i)
            if (Cases(w)->item(i)->isSelected()) lines.push_back(i);
        return lines;
    }
    static bool Enabled(QDialog& w, int id) { return PanelOf(w).Control(id)->isEnabled(); }
    static bool Checked(QDialog& w, int id) { return Button(w, id)->isChecked(); }

    // Blocks until the dialog closes and returns true for OK, false for Cancel. The script for the
    // dialog must therefore be set with OnModal beforehand.
    bool Run() { return RunPrintSummaryDialog(options, keys, {model, store, 1}); }

    TFrameModel model;
    TResultsStore store;
    // Kept between runs, so a second Run in the same test starts from what the first one's OK
    // left.
    TPrintOptions options;
    std::vector<ResultKey> keys;
};

TEST_F(PrintSummaryDialogWindow, BeforeAnyAnalysisEveryCaseIsOfferedAndOnlyTheReportCanBeChosen) {
    options.report = false;  // left from an earlier run
    OnModal([this](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Print");
        test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
        Shot(w, "292-print-summary");
        ASSERT_EQ(Cases(w)->count(), 3);
        // Without results the cases are named by their static keys, in the model's order: case c
        // stands on line c - 1.
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(Cases(w)->item(c - 1)->text().toStdString(), GetResultKeyName(model, ResultKey{0, 0, c}, true));
        EXPECT_EQ(SelectedLines(w), std::vector<int>{0}) << "slot 1 is selected by default";
        EXPECT_FALSE(Enabled(w, Ids::Diagrams));
        EXPECT_TRUE(Checked(w, Ids::Report)) << "a diagrams choice turns into report without results";
        for (const int id : {Ids::Deflections, Ids::Reactions, Ids::MemberActions}) EXPECT_FALSE(Enabled(w, id)) << id;
        for (const int id : {Ids::ByMember, Ids::ByCase, Ids::Structure, Ids::Loads, Ids::Dynamics}) EXPECT_TRUE(Enabled(w, id)) << id;
        // The check boxes of the diagram kinds have consecutive ids, so one loop reaches them all.
        for (int id = Ids::FirstDiagram; id < Ids::FirstDiagram + kPrintDiagramKinds; ++id) EXPECT_FALSE(Enabled(w, id)) << id;
        Click(w, kIdOk);
    });
    ASSERT_TRUE(Run());
    EXPECT_TRUE(options.report);
    // Only one case is selected, yet there are three keys: they are the cases the dialog offered,
    // and the selection is kept apart in the options.
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_TRUE(platform.ShownTexts().empty());
}

TEST_F(PrintSummaryDialogWindow, DiagramsNeedStaticResultsAndASelectedMember) {
    // Results alone and a selection alone must both fail; only the third row, with both, allows
    // diagrams.
    struct Case {
        bool results, selected, allowed;
    };
    for (const Case c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        // Model and store live through all three rounds, so the results and the selection of the
        // round before have to be removed first.
        store = TResultsStore{};
        TSelectionEdit(model).ClearSet(1);
        if (c.results) Analyse();
        if (c.selected) SelectMember();
        OnModal([&c](QDialog& w) {
            EXPECT_EQ(Enabled(w, Ids::Diagrams), c.allowed) << c.results << c.selected;
            Click(w, kIdCancel);
        });
        EXPECT_FALSE(Run());
    }
}

TEST_F(PrintSummaryDialogWindow, DiagramsWithoutACaseAreRefusedAndTheDialogStaysOpen) {
    Analyse();
    SelectMember();
    OnModal([](QDialog& w) {
        Click(w, Ids::Diagrams);
        for (int id = Ids::FirstDiagram; id < Ids::FirstDiagram + kPrintDiagramKinds; ++id) EXPECT_TRUE(Enabled(w, id)) << id;
        for (const int id : {Ids::ByMember, Ids::Structure, Ids::Deflections, Ids::Dynamics, Ids::SelectedOnly})
            EXPECT_FALSE(Enabled(w, id)) << id;
        // Ids count the kinds from 0 and DiagramKind counts them from 1, so this click turns off
        // kind 2 and leaves kind 1 on.
        Click(w, Ids::FirstDiagram + 1);  // My' off
        // Case 1 is selected by default, and a click turns a line over, so nothing is selected now
        // and OK must be refused.
        ClickCase(w, 0);
        Click(w, kIdOk);
        EXPECT_TRUE(w.isVisible()) << "no case is selected";
        ClickCase(w, 1);
        Click(w, kIdOk);
    });
    ASSERT_TRUE(Run());
    // One message for two presses on OK: the refusal speaks once and the accepted one not at all.
    EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{kDiagramCasesWarning});
    EXPECT_FALSE(options.report);
    EXPECT_TRUE(options.DiagramKind(1));
    EXPECT_FALSE(options.DiagramKind(2));
    EXPECT_FALSE(options.SlotSelected(1));
    EXPECT_TRUE(options.SlotSelected(2));
}

TEST_F(PrintSummaryDialogWindow, AReportOfResultsNeedsACaseButStructureAndLoadsAloneCloseWithout) {
    Analyse();
    OnModal([](QDialog& w) {
        for (const int id : {Ids::Deflections, Ids::Reactions, Ids::MemberActions}) EXPECT_TRUE(Enabled(w, id)) << id;
        // Takes away the default selection. The three result listings are still on, which is why
        // the first OK is refused.
        ClickCase(w, 0);
        EXPECT_TRUE(SelectedLines(w).empty());
        Click(w, kIdOk);
        EXPECT_TRUE(w.isVisible()) << "results are asked for without a case";
        // With the listings off there is nothing left that needs a case, so the same empty
        // selection is accepted by the next OK.
        for (const int id : {Ids::Deflections, Ids::Reactions, Ids::MemberActions}) Click(w, id);
        Click(w, Ids::ByCase);
        Click(w, kIdOk);
    });
    ASSERT_TRUE(Run());
    EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{kResultCasesWarning});
    EXPECT_TRUE(options.report);
    EXPECT_TRUE(options.structure);
    EXPECT_TRUE(options.loads);
    EXPECT_FALSE(options.deflections || options.reactions || options.memberActions);
    EXPECT_FALSE(options.AnyResults());
    EXPECT_FALSE(options.byMember);
    // An accepted empty selection is stored as it is; slot 1 does not come back as a default.
    for (int slot = 1; slot <= kPrintResultSlots; ++slot) EXPECT_FALSE(options.SlotSelected(slot)) << slot;
}

TEST_F(PrintSummaryDialogWindow, SelectedOnlyIsOfferedOnlyWithASelection) {
    Analyse();
    // A choice left from an earlier run, when something was selected. The dialog has to drop it,
    // and OK writes false back into the options.
    options.selectedOnly = true;
    OnModal([](QDialog& w) {
        EXPECT_FALSE(Checked(w, Ids::SelectedOnly)) << "nothing is selected";
        EXPECT_FALSE(Enabled(w, Ids::SelectedOnly));
        Click(w, kIdOk);
    });
    ASSERT_TRUE(Run());
    EXPECT_FALSE(options.selectedOnly);

    SelectMember();
    // Set once more because the first run turned it off; this time the selected member lets it
    // stand.
    options.selectedOnly = true;
    OnModal([](QDialog& w) {
        EXPECT_TRUE(Checked(w, Ids::SelectedOnly));
        EXPECT_TRUE(Enabled(w, Ids::SelectedOnly));
        // Without any result listing the selected-only choice goes.
        for (const int id : {Ids::Deflections, Ids::Reactions, Ids::MemberActions}) Click(w, id);
        EXPECT_FALSE(Enabled(w, Ids::SelectedOnly));
        // One result listing is enough to offer the choice again, and its check mark has survived
        // being grey.
        Click(w, Ids::Reactions);
        EXPECT_TRUE(Enabled(w, Ids::SelectedOnly));
        Click(w, kIdOk);
    });
    ASSERT_TRUE(Run());
    EXPECT_TRUE(options.selectedOnly);
    EXPECT_TRUE(options.reactions);
    EXPECT_FALSE(options.deflections);
}

TEST_F(PrintSummaryDialogWindow, TheDynamicsGroupFollowsItsCheckBoxAndTheModeShapes) {
    for (const bool modes : {false, true}) {
        // A fresh store in each round, so that mode shapes are there only when Analyse is told to
        // add them.
        store = TResultsStore{};
        Analyse({}, modes);
        OnModal([modes](QDialog& w) {
            // Joint masses are offered in both rounds, while frequencies and modes wait for the
            // mode shapes.
            EXPECT_TRUE(Enabled(w, Ids::JointMasses));
            EXPECT_EQ(Enabled(w, Ids::Frequencies), modes);
            EXPECT_EQ(Enabled(w, Ids::Modes), modes);
            Click(w, Ids::Dynamics);
            for (const int id : {Ids::JointMasses, Ids::Frequencies, Ids::Modes}) EXPECT_FALSE(Enabled(w, id)) << id;
            // Switching the group back on must not simply enable everything: each box returns to
            // its own condition, so Modes stays grey in the round without mode shapes.
            Click(w, Ids::Dynamics);
            EXPECT_TRUE(Enabled(w, Ids::JointMasses));
            EXPECT_EQ(Enabled(w, Ids::Modes), modes);
            Click(w, kIdCancel);
        });
        EXPECT_FALSE(Run());
    }
}

TEST_F(PrintSummaryDialogWindow, ACaseKeepsItsSelectionWhenTheListChangesAfterAReanalysis) {
    Analyse({2});
    OnModal([this](QDialog& w) {
        ASSERT_EQ(Cases(w)->count(), 4) << "the three static cases, then the analysed nonlinear case";
        // The middle 1 of the key marks a nonlinear result, as in Analyse. Cases 1 and 3 are not
        // solved, so case 2 follows the static ones directly.
        EXPECT_EQ(Cases(w)->item(3)->text().toStdString(), GetResultKeyName(model, ResultKey{0, 1, 2}, true));
        ClickCase(w, 0);
        ClickCase(w, 3);
        Click(w, kIdOk);
    });
    ASSERT_TRUE(Run());
    // A static case uses its own number as its slot and a nonlinear one adds kNonlinearSlotBase,
    // so the two kinds never share a slot for the same case.
    EXPECT_TRUE(options.SlotSelected(2 + kNonlinearSlotBase));
    EXPECT_FALSE(options.SlotSelected(1));

    // Nonlinear case 1 analysed as well comes before it in the list.
    store = TResultsStore{};
    Analyse({1, 2});
    OnModal([](QDialog& w) {
        ASSERT_EQ(Cases(w)->count(), 5);
        EXPECT_EQ(SelectedLines(w), std::vector<int>{4});
        Click(w, kIdOk);
    });
    ASSERT_TRUE(Run());
    // This case now stands on the line that was selected before, and must not inherit that
    // selection.
    EXPECT_FALSE(options.SlotSelected(1 + kNonlinearSlotBase));
    EXPECT_TRUE(options.SlotSelected(2 + kNonlinearSlotBase));
}

TEST_F(PrintSummaryDialogWindow, CancelChangesNothingEvenAfterARefusal) {
    Analyse();
    SelectMember();
    const TPrintOptions before = options;
    OnModal([](QDialog& w) {
        // Clears the default selection so that the OK below is refused, after several other
        // choices have been changed.
        ClickCase(w, 0);
        Click(w, Ids::ByCase);
        Click(w, Ids::Structure);
        Click(w, Ids::Modes);
        Click(w, kIdOk);
        EXPECT_TRUE(w.isVisible());
        // Goes on changing things after the refusal, so Cancel has edits from both sides of it to
        // discard.
        Click(w, Ids::Diagrams);
        Click(w, Ids::FirstDiagram);
        Click(w, kIdCancel);
    });
    EXPECT_FALSE(Run());
    // The single message proves that OK was really refused, and that the options were still
    // untouched after it.
    EXPECT_EQ(platform.ShownTexts().size(), 1u);
    EXPECT_TRUE(options.report);
    EXPECT_TRUE(options.byMember);
    EXPECT_TRUE(options.structure);
    EXPECT_TRUE(options.modes);
    // Compares all the kinds and, below, all the slots at once with the copy taken before the
    // dialog ran.
    EXPECT_EQ(options.diagramKinds, before.diagramKinds);
    EXPECT_EQ(options.slotSelected, before.slotSelected);
}

class PrintSummaryCommand : public PrintSummaryDialogWindow {
protected:
    PrintSummaryCommand() {
        // The window gets pointers to the fixture's own model, store, sections and formats, so
        // they must stay alive as long as it uses them. The base class has already filled the
        // model.
        view.CreateListingWindow(&main, {&model, &store, &sections, &numbers, [] { return 1; }});
        // Counts the calls in place of opening a preview, which is how the tests see that a report
        // was handed over.
        view.openPreview = [this] { ++previews; };
    }
    TSectionLibrary sections;
    TNumericsFormat numbers;
    TPrinterSettings settings;
    TBWPrintListView view{&settings};
    int previews = 0;
};

TEST_F(PrintSummaryCommand, OkHandsTheReportToThePreviewAndCancelKeepsTheOneBefore) {
    OnModal([](QDialog& w) { Click(w, kIdOk); });
    view.PrintSummary();
    EXPECT_EQ(previews, 1);
    // Kept to compare after the cancelled run; the view owns the report.
    TListingContent* report = view.Content();
    EXPECT_NE(dynamic_cast<TListingReport*>(report), nullptr);
    EXPECT_EQ(view.title, "Braceworks Summary");
    EXPECT_TRUE(view.TwoPages());
    // One key for each of the three cases, although only the first is selected by default.
    EXPECT_EQ(view.Keys().size(), 3u) << "the listings walk the keys the dialog offered";

    OnModal([](QDialog& w) {
        Click(w, Ids::ByCase);
        Click(w, kIdCancel);
    });
    view.PrintSummary();
    EXPECT_EQ(previews, 1);
    // The same pointer as before: a cancelled dialog neither replaces the report nor opens the
    // preview a second time.
    EXPECT_EQ(view.Content(), report);
    // ByCase was clicked before Cancel, so this shows that the view's options did not take it
    // over.
    EXPECT_TRUE(view.Options().byMember);
}

TEST_F(PrintSummaryCommand, AModelWithoutMembersPrintsNoSummary) {
    // The fixture's model has a member, so the command starts out enabled and the later false is
    // due to the change of model.
    EXPECT_TRUE(view.PrintSummaryEnabled());
    TFrameModel jointsOnly;
    jointsOnly.AddJoint({0.0, 0.0, 0.0});
    // Called a second time on the same view, which from then on looks at the new model.
    view.CreateListingWindow(&main, {&jointsOnly, &store, &sections, &numbers, [] { return 1; }});
    EXPECT_FALSE(view.PrintSummaryEnabled());
    bool asked = false;
    // Should a dialog open after all, the script records it and closes it with OK, so the test
    // fails on its checks and does not hang.
    OnModal([&asked](QDialog& w) {
        asked = true;
        Click(w, kIdOk);
    });
    // Called directly although the command is disabled, to show that it also checks the model
    // itself.
    view.PrintSummary();
    EXPECT_FALSE(asked);
    EXPECT_EQ(previews, 0);
}

}  // namespace
}  // namespace bw
