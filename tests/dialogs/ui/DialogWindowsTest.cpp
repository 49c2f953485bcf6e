// The program's dialogs as windows on the offscreen platform: built from their
// templates, laid out cleanly, driven through their widgets; each is rendered.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/numbers/NumberFormat.h"
#include "core/units/Units.h"
#include "dialogs/AnalyseDialog.h"
#include "dialogs/LoadLibraryDialog.h"
#include "dialogs/NonlinearDialog.h"
#include "dialogs/TimeHistoryCaseDialog.h"
#include "dialogs/design/UserCodeDialogs.h"
#include "dialogs/geometry/ToolDialogs.h"
#include "dialogs/sections/SectionFieldTable.h"
#include "sections/SectionLibrary.h"
#include "model/loads/TimeHistoryCases.h"
#include "dialogs/ui/ProgramDialogHosts.h"
#include "model/loads/AnalysisRequest.h"
#include "model/loads/LoadLibrary.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "tables/grid/GridCore.h"
#include "tables/ui/BrowserGridWidget.h"
#include "tables/ui/GridPainter.h"
#include "tests/controls/ui/LayoutCheck.h"
#include "tests/controls/ui/QtFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

// Runs the dialogs as real Qt windows. A test hands OnModal a script and then calls the function
// that opens the dialog; the script works the widgets while that call is waiting, and must close
// the window so that it can return. What the dialog stored is checked after the call.
class DialogWindows : public test::QtControlsTest {
protected:
    // Saves the window's picture beside the test program (and where BW_DIALOG_SHOTS says).
    static void Render(QWidget& w, const QString& name) {
        // mkpath succeeds when the folder already exists, so tests can share it. The picture is
        // saved for looking at and compared with nothing; a failure here means that it could not
        // be written.
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
        QDir().mkpath(folder);
        EXPECT_TRUE(w.grab().save(folder + "/" + name + ".png"));
        Shot(w, name);
    }
    // The cast is unchecked, so the window passed in must be a TDialogWindow. ControlOf, built on
    // this, does check: it gives null when the widget is not of the type asked for.
    static ui::TDialogPanel& PanelOf(QDialog& w) { return *static_cast<ui::TDialogWindow&>(w).Panel(); }
    template <class T>
    static T* ControlOf(QDialog& w, int id) {
        return qobject_cast<T*>(PanelOf(w).Control(id));
    }

    // gtest builds a new fixture for each test, so the units are initialised again before every
    // test body.
    DialogWindows() { InitUnits(); }

    ui::TProgramDialogHosts programHosts;
    // Belongs to the fixture, so a second dialog in the same test opens on what the first one
    // stored.
    TAnalysisRequest request;
};

TEST_F(DialogWindows, AnalyseDialogTakesTheUsersChoices) {
    // Queued first, run later: the lambda is called while RunModal below has the window open.
    OnModal([this](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Analyse");
        test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
        Render(w, "2910-analyse");
        ControlOf<QAbstractButton>(w, dlg::Analyse::Dynamic)->click();
        // Selecting the text and inserting over it replaces the old number; inserting alone would
        // add digits to it.
        auto* modes = ControlOf<QLineEdit>(w, dlg::Analyse::Modes);
        modes->selectAll();
        modes->insert("25");
        ControlOf<QPushButton>(w, kIdOk)->click();
        // A refused OK shows one message and leaves the window up, so the script can correct the
        // number and press OK again.
        EXPECT_TRUE(w.isVisible()) << "25 modes are refused";
        EXPECT_EQ(platform.boxes.Shown().size(), 1u);
        modes->selectAll();
        modes->insert("12");
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    TAnalyseDialog d(request, true, false);
    EXPECT_TRUE(d.RunModal());
    EXPECT_EQ(request.Dynamic, 1);
    EXPECT_EQ(request.ModeCount, 12);
    EXPECT_EQ(request.PlaneAnalysis, 1) << "a plane frame is proposed in 2D";
    // The 2D was the dialog's proposal and not a click, so it is stored as the analysis but not
    // marked as the user's choice.
    EXPECT_EQ(request.AnalysisTypeChosen, 0);

    // Clicking 3D is the user's choice: the next time it is shown as chosen.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // The first run clicks 3D, the second presses OK alone. The dialog is constructed with the
        // same arguments that led to the 2D proposal above, so in the second run 3D can be checked
        // only because the request remembers the choice.
        OnModal([run](QDialog& w) {
            auto* space = ControlOf<QAbstractButton>(w, dlg::Analyse::Space3D);
            if (run == 1) {
                space->click();
            } else {
                EXPECT_TRUE(space->isChecked());
                EXPECT_FALSE(ControlOf<QAbstractButton>(w, dlg::Analyse::Plane2D)->isChecked());
            }
            ControlOf<QPushButton>(w, kIdOk)->click();
        });
        TAnalyseDialog again(request, true, false);
        EXPECT_TRUE(again.RunModal());
        EXPECT_EQ(request.PlaneAnalysis, 0);
        EXPECT_EQ(request.AnalysisTypeChosen, 1);
    }
}

TEST_F(DialogWindows, NonlinearDialogShowsTheCasesAndSettings) {
    TFrameModel model;
    for (const char* name : {"Dead", "Live", "Wind"}) {
        // AddCase reports 0 for success and puts the new case's number in n. The name is set
        // through Count(), which is the number of the last case, as cases count from 1.
        int n = 0;
        ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, n), 0);
        model.LoadCases.Case(model.LoadCases.Count()).Name = name;
    }
    OnModal([this](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Nonlinear Analysis");
        test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
        Render(w, "2911-nonlinear-analysis");
        auto* list = ControlOf<QListWidget>(w, dlg::Nonlinear::Cases);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 3);
        // List rows count from 0 and cases from 1: row 0 is case 1, selected as the dialog opens,
        // and row 2, selected next, is case 3.
        EXPECT_TRUE(list->item(0)->isSelected());
        list->item(2)->setSelected(true);
        auto* tolerance = ControlOf<QLineEdit>(w, dlg::Nonlinear::Tolerance);
        tolerance->selectAll();
        tolerance->insert("0.0005");
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    TNonlinearAnalysisDialog d(request, model.LoadCases);
    EXPECT_TRUE(d.RunModal());
    EXPECT_EQ(request.NonlinearCase(3), 1);
    EXPECT_DOUBLE_EQ(request.NonlinearSettings.Tolerance, 0.0005);

    // The current item of the list is no selection of its own: cases 2 and 3 stay as chosen.
    request.NonlinearCase(1) = 0;
    // Case 3 keeps its 1 from the first dialog, so the second has to open with rows 1 and 2
    // selected and row 0 not.
    request.NonlinearCase(2) = 1;
    OnModal([](QDialog& w) {
        auto* list = ControlOf<QListWidget>(w, dlg::Nonlinear::Cases);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->item(0)->isSelected());
        EXPECT_TRUE(list->item(1)->isSelected());
        EXPECT_TRUE(list->item(2)->isSelected());
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    TNonlinearAnalysisDialog again(request, model.LoadCases);
    EXPECT_TRUE(again.RunModal());
    EXPECT_EQ(request.NonlinearCase(1), 0);
    EXPECT_EQ(request.NonlinearCase(2), 1);
    EXPECT_EQ(request.NonlinearCase(3), 1);
}

TEST_F(DialogWindows, LoadLibraryDialogEditsPointsInItsGrid) {
    TLoadLibrary library;
    int group = 0;
    ASSERT_TRUE(library.AddGroup(group, "Group", 1));
    library.Loaded = 1;
    int n = 0;
    ASSERT_EQ(library.FirstTable().AddSeries(n, 4, "El Centro", SeriesType::Acceleration), 0);
    // Gives the times 0, 0.02, 0.04 and 0.06 with values alternating between 0.5 and 0. The edits
    // to point 3 below are measured against its neighbours at 0.02 and 0.06.
    for (int i = 1; i <= 4; ++i) library.FirstTable().Series(n).Point(i) = {0.02f * (i - 1), 0.5f * (i % 2)};
    ASSERT_EQ(library.FirstTable().AddSeries(n, 2, "Impact", SeriesType::Force), 0);
    // The dialog refuses series whose times do not ascend, so the second point needs a time later
    // than the first.
    library.FirstTable().Series(n).Point(2).Time = 0.1f;
    TFrameModel model;

    OnModal([this](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Load Library");
        auto* grid = w.findChild<TBrowserGridWidget*>();
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->isVisible());
        TGridCore& cells = grid->Core();
        // Asks the grid's core for the title at the moment of the call, so the same helper reads
        // the new heading after the series is changed.
        const auto heading = [&cells](int column) {
            TColumnInfo info;
            cells.GetColumnInfo(column, info);
            return QString::fromStdString(info.Title);
        };
        EXPECT_EQ(cells.GetRowCount(), 4);
        EXPECT_EQ(heading(1), "Time (s)");
        // The unit keeps its "^2": it is no placeholder.
        EXPECT_TRUE(heading(2).startsWith("Acceleration (") && heading(2).endsWith("/s^2)")) << heading(2).toStdString();
        // Both columns are shown whole, their headings with them.
        grid->SyncLayout();
        // The viewport has to hold the row headings and the data columns together, otherwise the
        // second column would be cut off.
        EXPECT_GE(grid->viewport()->width(), grid->Metrics().RowHeaderWidth + grid->Metrics().DataWidth());
        EXPECT_GE(grid->Metrics().ColumnWidth(2), cells.Columns().TextWidth(heading(2).toStdString()));
        Render(w, "330-load-library");
        // A time that goes back is refused on OK.
        cells.Cells().StoreCell(3, 1, "0.01");
        // Point 3 now has the time 0.01, before the 0.02 of point 2, so OK must keep the window
        // open and name the series.
        ControlOf<QPushButton>(w, kIdOk)->click();
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);
        EXPECT_EQ(platform.boxes.Shown()[0].text, "Series 'El Centro' does not contain ascending time points");
        // 0.05 lies between 0.02 and 0.06, so the series ascends again and the later OK can pass.
        cells.Cells().StoreCell(3, 1, "0.05");
        auto* list = ControlOf<QListWidget>(w, dlg::LoadLibrary::Series);
        // Row 1 is the second series. The same grid now shows its 2 points, and the heading
        // changes from acceleration to force.
        list->setCurrentRow(1);
        EXPECT_EQ(cells.GetRowCount(), 2);
        EXPECT_TRUE(heading(2).startsWith("Force ("));
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    EXPECT_TRUE(ShowLoadLibraryDialog(library, model, kNumbers));
    // The correction was made before the list moved on to the other series, so finding it here
    // shows that the change of series did not lose it. Times are stored as float, hence the float
    // comparison.
    EXPECT_FLOAT_EQ(library.FirstTable().Series(1).Point(3).Time, 0.05f);
}

TEST_F(DialogWindows, SubdivideDialogBalancesItsGrid) {
    TFrameModel model;
    model.Initialise();
    ASSERT_TRUE(model.AddJoint({0, 0, 0}));
    ASSERT_TRUE(model.AddJoint({6, 0, 0}));
    ASSERT_TRUE(model.AddMember(1, 2));
    // The dialog is opened for set 1 below, so the member must be in that set beforehand.
    TSelectionEdit(model).AddMemberToSet(1, 1);
    OnModal([this](QDialog& w) {
        auto* grid = w.findChild<QTableView*>();
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->isVisible());
        QAbstractItemModel& cells = *grid->model();
        // Two parts to begin with, and the "Total" row below them.
        EXPECT_EQ(cells.rowCount(), 3);
        auto* count = ControlOf<QLineEdit>(w, dlg::Subdivide::Count);
        count->setText("3");
        // Qt sends textEdited for a user's typing but not for setText, so the signal is sent by
        // hand; without it the dialog would not learn of the new count. Three parts and the total
        // make 4 rows.
        Q_EMIT count->textEdited("3");
        EXPECT_EQ(cells.rowCount(), 4);
        // The first part takes 0.5 and the other two share the rest, (1 - 0.5) / 2 = 0.25 each.
        // Table indexes count from 0, so the row checked next is the second part.
        EXPECT_TRUE(cells.setData(cells.index(0, 1), "0.5"));
        EXPECT_EQ(cells.data(cells.index(1, 1)).toString().toStdString(), FormatReal(0.25, kNumbers));
        // The "Total" row takes no entry.
        EXPECT_FALSE(cells.flags(cells.index(3, 1)) & Qt::ItemIsEditable);
        // Row 2 is the last real part; row 3, just checked, is the total.
        EXPECT_TRUE(cells.flags(cells.index(2, 2)) & Qt::ItemIsEditable);
        Render(w, "322-subdivide");
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    TSubdivideDialog dialog(model, 1, kNumbers);
    ASSERT_TRUE(dialog.RunModal());
    // Parts count from 1 here, so this is the last of the three, which was never typed and got its
    // value by balancing.
    EXPECT_DOUBLE_EQ(dialog.Parts().Proportion(3), 0.25);
}

// A section's values are shown at the number format's three decimals: a J of 1.1e-6 m^4 reads
// 0.000. Its editor committed as it opened keeps the value; a typed value is stored.
TEST_F(DialogWindows, ASectionValueLeftAsItsEditorOpenedKeepsItsDigits) {
    TSectionLibrary library;
    int g = 0;
    ASSERT_TRUE(library.NewGroup(g));
    std::vector<float> values(library.GetGroup(g).FieldCount(), 0.0f);
    // Property numbers count from 1 and the vector from 0, hence the - 1 here and in the model
    // index below.
    values[kPropJ - 1] = 1.1e-6f;
    TSectionFieldTable fields(library, values, kNumbers);
    fields.group = g;
    ui::TDialogTableModel<TSectionFieldTable> model(fields, [](int) { return Qt::Alignment(Qt::AlignRight); });
    QTableView view;
    view.setModel(&model);
    view.show();
    const QModelIndex j = model.index(kPropJ - 1, TSectionFieldTable::kValueColumn - 1);
    ASSERT_EQ(model.data(j, Qt::DisplayRole).toString(), "0.000");
    // Opens the value's editor, types into it if given a text, and commits it. A null pointer
    // commits the editor untouched.
    const auto enter = [&view, &j](const char* typed) {
        // Qt deletes a closed editor later, through the event loop, which does not run here.
        // Unless the deletion is forced, findChild could return the editor of the previous call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the last editor goes
        view.setCurrentIndex(j);
        view.edit(j);
        auto* editor = view.findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), "0.000");
        if (typed) {
            editor->selectAll();
            // Key events count as an edit by the user, whereas setText would leave the line edit
            // marked as unmodified.
            QTest::keyClicks(editor, typed);
        }
        // What the view's delegate sends on Enter.
        Q_EMIT view.itemDelegate()->commitData(editor);
        Q_EMIT view.itemDelegate()->closeEditor(editor);
    };
    enter(nullptr);
    // Had the shown text been read back, "0.000" would have stored 0 over 1.1e-6.
    EXPECT_FLOAT_EQ(values[kPropJ - 1], 1.1e-6f);
    // The typed number also shows as 0.000, yet its digits reach the vector: rounding affects the
    // display and not what is stored.
    enter("2.5e-6");
    EXPECT_FLOAT_EQ(values[kPropJ - 1], 2.5e-6f);
}

TEST_F(DialogWindows, TimeHistoryCaseDialogsAreLaidOut) {
    TLoadLibrary library;
    int group = 0;
    ASSERT_TRUE(library.AddGroup(group, "Group", 1));
    library.Loaded = 1;
    int n = 0;
    ASSERT_EQ(library.FirstTable().AddSeries(n, 2, "El Centro", SeriesType::Acceleration), 0);
    TTimeHistoryCaseList cases;
    // Each kind adds a case and opens the dialog that belongs to it. n is set to 1 for the dynamic
    // case and 2 for the seismic one.
    for (int kind : {TimeHistoryKind::Dynamic, TimeHistoryKind::Seismic}) {
        ASSERT_EQ(cases.AddCase(kind, n), 0);
        cases.Case(n).Name = kind == TimeHistoryKind::Dynamic ? "Blast" : "Quake";
        OnModal([this, kind](QDialog& w) {
            test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
            Render(w, kind == TimeHistoryKind::Dynamic ? "336-dynamic-load-case" : "333-seismic-load-case");
            // Choosing entry by coefficients is what makes the Alpha field usable; the choice is
            // found again in DampingEntry after the call.
            ControlOf<QAbstractButton>(w, TimeHistoryId::Coefficients)->click();
            EXPECT_TRUE(ControlOf<QLineEdit>(w, TimeHistoryId::Alpha)->isEnabled());
            // The box is looked up with a null check, so the script also works for a dialog that
            // has no such box.
            if (auto* series = ControlOf<QComboBox>(w, TimeHistoryId::Series(0))) {
                // Changing the index in code does not make Qt send activated, so the signal
                // follows by hand. Index 1 is "El Centro", the library's one series.
                series->setCurrentIndex(1);
                Q_EMIT series->activated(1);  // as the user choosing it
            }
            ControlOf<QPushButton>(w, kIdOk)->click();
            // If OK was refused, the window would wait for a user who is not there and the test
            // would hang. It is therefore reported as a failure, with the last message if there is
            // one, and then closed.
            if (w.isVisible()) {
                ADD_FAILURE() << (platform.boxes.Shown().empty() ? "" : platform.boxes.Shown().back().text);
                w.reject();
            }
        });
        EXPECT_TRUE(EditTimeHistoryCase(cases.Case(n), library, {}));
        EXPECT_EQ(cases.Case(n).DampingEntry, DampingInput::Coefficients);
    }
    // Case 2 is the seismic one, and its first excitation holds the series by name.
    EXPECT_EQ(cases.Case(2).Excitations[0].SeriesName, "El Centro");
}

TEST_F(DialogWindows, UserCodeDialogsAreLaidOut) {
    // Pairs the function that opens a dialog with the name of its picture, so one loop can handle
    // the four groups.
    const struct {
        bool (*edit)();
        const char* shot;
    } groups[] = {{EditBendingRules, "451-bending-rules"},
                  {EditTensionRules, "452-tension-rules"},
                  {EditCompressionRules, "453-compression-rules"},
                  {EditCombinedRules, "454-combined-rules"}};
    for (const auto& g : groups) {
        OnModal([&g](QDialog& w) {
            test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
            Render(w, g.shot);
            ControlOf<QPushButton>(w, kIdCancel)->click();
        });
        // The script pressed Cancel, which the edit function reports as false.
        EXPECT_FALSE(g.edit());
    }
    OnModal([](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Edit User Code");
        test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
        Render(w, "450-edit-user-code");
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    // Closed with OK and nothing changed, this still reports true: the result tells how the dialog
    // was closed.
    EXPECT_TRUE(EditUserCode());
}

}  // namespace
}  // namespace bw
