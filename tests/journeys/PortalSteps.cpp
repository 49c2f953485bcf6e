/*
 * Drives the program's menus and dialogs as a user would to build, load and analyse one portal
 * frame, then picks from its windows and reads them. A step that expects a dialog first hands
 * WhenOpens a handler, then gives the menu or key command that opens the dialog, and as a rule
 * waits for PendingWindows to reach 0. Dimensions, names and the load come from the constant
 * portal. The steps pass state on through the open model and the selections in its windows, so
 * their order counts. A failed ASSERT leaves just the method or handler it stands in.
 */
#include "tests/journeys/PortalSteps.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <cmath>
#include <limits>

#include "design/DesignCode.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "shell/ui/SheetWindowView.h"
#include "tables/grid/GridCore.h"
#include "tables/ui/TabGridLeaf.h"

namespace bw::journey {

namespace {
// Gives up to ten significant digits without padding and with a dot in every locale: 12.0 becomes
// "12", 5.5 stays "5.5".
QString Number(double value) { return QString::number(value, 'g', 10); }
}  // namespace

double CellNumber(const std::string& text) {
    std::size_t used = 0;
    try {
        const double value = std::stod(text, &used);
        // stod stops at the first character it cannot use, so "12 kN" leaves used at 2 of 5 and
        // falls through to NaN. Empty text, or a number outside double's range, makes stod throw
        // and ends in NaN too.
        if (used == text.size()) return value;
    } catch (...) {
    }
    return std::numeric_limits<double>::quiet_NaN();
}

void PortalJourney::GeneratePortal() {
    WhenOpens([this](QWidget& chooser) {
        QWidget* picture = Control(chooser, dlg::Generate::Portal);
        ASSERT_NE(picture, nullptr);
        Click(*picture, picture->rect().center());
        // Registered before the chooser's OK is pressed, because that OK brings up the dialog with
        // the fields.
        WhenOpens([this](QWidget& d) {
            Fill(*Control(d, dlg::GeneratePortal::WidthField), Number(portal.span));
            Fill(*Control(d, dlg::GeneratePortal::HeightField), Number(portal.height));
            // A level beam is what Select > Horizontal picks up later in GroupBeam and
            // AddRoofLoad.
            Fill(*Control(d, dlg::GeneratePortal::SlopeField), QStringLiteral("0"));
            Press(d, "OK");
        });
        Press(chooser, "OK");
    });
    Menu({"Geometry", "Generate..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle(100);
}

void PortalJourney::GroupBeam() {
    Menu({"Window", "1 Frame"});
    Menu({"Edit", "Select", "Horizontal"});
    Key(Main(), Qt::Key_G, Qt::ControlModifier);
    Settle();
}

void PortalJourney::GiveSections() {
    Menu({"Window", "1 Frame"});
    Menu({"Edit", "Select", "All"});
    WhenOpens([this](QWidget& d) {
        auto* groups = qobject_cast<QListWidget*>(Control(d, dlg::SelectSection::Groups));
        auto* sections = qobject_cast<QListWidget*>(Control(d, dlg::SelectSection::Sections));
        ASSERT_TRUE(groups && sections);
        ChooseInList(*groups, QString::fromLatin1(portal.group));
        ChooseInList(*sections, QString::fromLatin1(portal.section));
        Press(d, "OK");
    });
    Menu({"Frame", "Section Type..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
}

void PortalJourney::FixFeet() {
    Menu({"Window", "1 Frame"});
    WhenOpens([this](QWidget& d) {
        // These joint numbers depend on how the generated portal is numbered, so a change to
        // GeneratePortal can make them miss the feet.
        Fill(*Control(d, dlg::SelectNumber::Numbers), QStringLiteral("1,5"));
        Press(d, "OK");
    });
    Menu({"Edit", "Select", "Joint..."});
    WhenOpens([this](QWidget& d) {
        // Relies on the six restraint boxes having consecutive ids, from CheckX to CheckX + 5.
        for (int k = 0; k < 6; ++k) Tick(Control(d, dlg::Restraints::CheckX + k), true);
        Press(d, "OK");
    });
    Menu({"Frame", "Joint Restraint..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
}

void PortalJourney::AddRoofLoad() {
    WhenOpens([this](QWidget& d) {
        Fill(*Control(d, dlg::StaticCase::Name), QString::fromLatin1(portal.caseName));
        Press(d, "OK");
    });
    Menu({"Case", "Add Case", "Static..."});
    // The Load window keeps a selection of its own, which the loads go on.
    Menu({"Window", "3 Load"});
    Menu({"Edit", "Select", "Horizontal"});
    WhenOpens([this](QWidget& d) {
        Fill(*Control(d, dlg::GlobalDistributedLoad::LeftMagnitude), Number(portal.load));
        Fill(*Control(d, dlg::GlobalDistributedLoad::RightMagnitude), Number(portal.load));
        Press(d, "OK");
    });
    Menu({"Load", "Global Dist'd Load..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
}

void PortalJourney::Analyse() {
    WhenOpens([this](QWidget& d) { Press(d, "OK"); });
    Key(Main(), Qt::Key_F2);
    // An answered dialog is not enough here: the step also holds until no modal window is left.
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; }, 20000));
    Settle(100);
}

void PortalJourney::ChooseCode(const QString& name) {
    // The wait below ends once this question has been answered, so the step expects a model with
    // unsaved changes.
    WhenOpens([this](QWidget& box) { Press(box, "No"); });
    Menu({"Design", "Steel Code", name});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();
}

void PortalJourney::AnalysedBracedPortal(const QString& code) {
    Start();
    BuildAndAnalyse();
    WhenOpens([this](QWidget& box) { Press(box, "No"); });
    Menu({"Design", "Steel Code", code});
    Settle();
    WhenOpens([this](QWidget& dialog) {
        Press(qobject_cast<QRadioButton*>(Control(dialog, dlg::FrameType::Braced)));
        Press(dialog, "OK");
    });
    Menu({"Design", "Frame Type..."});
    // Covers both handlers, the save question's and the frame type's, since nothing waited for the
    // first on its own.
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    ASSERT_EQ(QString::fromStdString(GetDesignCodeName(GetDesignCode(Document().Model()))), code);
    Menu({"Window", "1 Frame"});
    Menu({"Edit", "Select", "All"});
}

// Works on a dialog that is already open, so it is meant to be called from a WhenOpens handler.
void PortalJourney::FillCheckDialog(QWidget& d, const QString& caseName) {
    namespace CheckDlg = dlg::LimitStateCheckDialog;
    auto* cases = qobject_cast<QListWidget*>(Control(d, CheckDlg::Cases));
    ASSERT_NE(cases, nullptr);
    ChooseInList(*cases, caseName.isEmpty() ? QString::fromLatin1(portal.caseName) : caseName);
    Tick(Control(d, CheckDlg::CombinedGroup), false);
    // Switching the Combined group off must also disable the kinds under it; Kind12 stands as the
    // sample.
    EXPECT_FALSE(Control(d, CheckDlg::Kind12)->isEnabled());
    Press(qobject_cast<QRadioButton*>(Control(d, CheckDlg::ReportDetailed)));
    Keep(Picture(d), "check-dialog");
    Press(d, "OK");
}

// Each step needs what the earlier ones left in the model. GroupBeam is not among them, so a
// journey that wants the beam as one design member calls it itself.
void PortalJourney::BuildAndAnalyse() {
    GeneratePortal();
    GiveSections();
    FixFeet();
    AddRoofLoad();
    Analyse();
}

// Returns a value, which rules out the ASSERT macros; a failure is recorded and an empty vector
// returned, so callers check the size before indexing.
std::vector<std::vector<std::string>> PortalJourney::SheetTexts(int kind) const {
    auto* window = dynamic_cast<TSheetWindowView*>(&View(kind));
    if (window == nullptr || window->Sheets().CurrentView() == nullptr) {
        ADD_FAILURE() << "window " << kind << " shows no sheet";
        return {};
    }
    const TGridCore& grid = window->Sheets().CurrentView()->Grid();
    // The counts leave out header row 0 and column 0, hence the extra one: 3 rows by 2 columns
    // give 4 vectors of 3 texts, with the first data cell at [1][1].
    std::vector<std::vector<std::string>> texts(std::size_t(grid.GetRowCount()) + 1);
    for (int r = 0; r <= grid.GetRowCount(); ++r)
        for (int c = 0; c <= grid.GetColCount(); ++c) texts[std::size_t(r)].push_back(grid.Cells().CellLook(r, c).Text);
    return texts;
}

void PortalJourney::ShowSheet(int kind, const QString& name) {
    auto* window = dynamic_cast<TSheetWindowView*>(&View(kind));
    ASSERT_NE(window, nullptr);
    QTabBar& tabs = window->Sheets().Tabs();
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.tabText(i) == name) {
            // A tab scrolled out of sight is reached with the bar's arrows.
            for (int step = 0; step < tabs.count() && !tabs.rect().contains(tabs.tabRect(i)); ++step)
                for (QToolButton* arrow : tabs.findChildren<QToolButton*>())
                    if (arrow->isVisible() && arrow->isEnabled() &&
                        arrow->arrowType() == (tabs.tabRect(i).left() < 0 ? Qt::LeftArrow : Qt::RightArrow)) {
                        Press(arrow);
                        break;
                    }
            Click(tabs, tabs.tabRect(i).center());
            ASSERT_EQ(tabs.currentIndex(), i) << "the tab \"" << name.toStdString() << "\" did not open";
            return;
        }
    FAIL() << "no sheet \"" << name.toStdString() << "\" in window " << kind;
}

void PortalJourney::Tick(QWidget* box, bool ticked) {
    auto* check = qobject_cast<QCheckBox*>(box);
    ASSERT_NE(check, nullptr);
    // A press toggles the box, so one already in the wanted state must be left alone.
    if (check->isChecked() != ticked) Press(check);
    EXPECT_EQ(check->isChecked(), ticked);
}

void PortalJourney::ChooseCase(const QString& name) {
    // The Load window takes a case from the Load Case bar; the Frame window shows none.
    Menu({"Window", "3 Load"});
    QComboBox* cases = nullptr;
    // With several matching lists the last visible one wins. This search ignores case, but the
    // final check on currentText does not, so name needs its exact case.
    for (QComboBox* c : Main().findChildren<QComboBox*>())
        if (c->isVisible() && c->findText(name, Qt::MatchContains) >= 0) cases = c;
    ASSERT_NE(cases, nullptr) << "no case list names " << name.toStdString();
    ASSERT_TRUE(cases->isEnabled());
    Click(*cases, cases->rect().center());
    ASSERT_TRUE(WaitUntil([cases] { return cases->view()->isVisible(); }));
    const int target = cases->findText(name, Qt::MatchContains);
    // Moves one row per key: from row 0 to target 2 takes two Downs. No current row counts as -1
    // and also starts with Down.
    for (int i = 0; i < cases->count() && cases->view()->currentIndex().row() != target; ++i)
        Key(*cases->view(), cases->view()->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
    Key(*cases->view(), Qt::Key_Return);
    EXPECT_TRUE(cases->currentText().contains(name));
}

void PortalJourney::ChooseInList(QListWidget& list, const QString& text) {
    const QList<QListWidgetItem*> items = list.findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << "the list has no \"" << text.toStdString() << "\"";
    // A click on a chosen item of a list of many choices would take it out again.
    if (items.first()->isSelected()) return;
    list.scrollToItem(items.first());
    // visualItemRect is in viewport coordinates, so the click goes to the viewport, after
    // scrolling has brought the item into view.
    Click(*list.viewport(), list.visualItemRect(items.first()).center());
    EXPECT_EQ(list.currentItem(), items.first());
}

}  // namespace bw::journey
