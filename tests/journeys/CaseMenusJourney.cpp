// The Case and Time menus' lists of result cases and of a time history's steps, as a
// user reads them after analysing the example frame with masses for its modes and its
// ground motion.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "document/ModelDocument.h"
#include "tests/journeys/FrameWithMassesSteps.h"

namespace bw::journey {
namespace {

class CaseMenusJourney : public FrameWithMassesJourney {
protected:
    QMenu* MenuOfBar(const QString& title) const {
        for (QAction* item : Main().menuBar()->actions())
            if (ItemText(item->text()) == title) return item->menu();
        ADD_FAILURE() << "no menu " << title.toStdString();
        return nullptr;
    }
    // The texts of a menu's items as shown ('&' kept), separators as "-".
    static QStringList Texts(const QMenu& menu) {
        QStringList texts;
        for (QAction* item : menu.actions()) texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return texts;
    }
};

TEST_F(CaseMenusJourney, ListsAreNumberedAcrossTheirSeparatorsAndFitTheScreen) {
    ASSERT_NO_FATAL_FAILURE(AnalyseTheGroundMotion());
    QMenu* cases = MenuOfBar(QStringLiteral("Case"));
    QMenu* steps = MenuOfBar(QStringLiteral("Time"));
    ASSERT_TRUE(cases && steps);

    // One static case, two time-history cases and ten mode shapes: a separator between two
    // groups, and the numbers run on across it; only the first ten have a number's key.
    const QStringList shown = Texts(*cases);
    const qsizetype first = shown.indexOf(QStringLiteral("&1 Side load"));
    ASSERT_GE(first, 0) << shown.join(u'|').toStdString();
    const QStringList expected = {
        "&1 Side load", "-", "&2 Gust", "&3 Ground 0.1 g along X", "-", "&4 Mode Shape 1", "&5 Mode Shape 2",
        "&6 Mode Shape 3", "&7 Mode Shape 4", "&8 Mode Shape 5", "&9 Mode Shape 6", "1&0 Mode Shape 7",
        "Mode Shape 8", "Mode Shape 9", "Mode Shape 10", "-", "&Load Case..."};
    EXPECT_EQ(shown.mid(first, expected.size()), expected);

    // The steps of the ground motion (a thousand of them): the first 25, numbered from 1.
    const QStringList increments = Texts(*steps);
    const qsizetype step1 = increments.indexOf(QStringLiteral("&1 Step 1  t=0.01"));
    ASSERT_GE(step1, 0) << increments.join(u'|').toStdString();
    EXPECT_EQ(increments.value(step1 + 9), QStringLiteral("1&0 Step 10  t=0.1"));
    EXPECT_EQ(increments.value(step1 + 24), QStringLiteral("Step 25  t=0.25"));
    EXPECT_EQ(increments.value(step1 + 25), QStringLiteral("&Time History..."));

    // Each menu opens within the screen, one column.
    const int screen = Main().screen()->availableGeometry().height();
    for (QMenu* menu : {cases, steps, MenuOfBar(QStringLiteral("Load"))}) {
        ASSERT_NE(menu, nullptr);
        EXPECT_LE(menu->sizeHint().height(), screen) << menu->title().toStdString();
    }

    // A numbered item is chosen by its number's key.
    Menu({"Case", "2 Gust"});
    EXPECT_EQ(Document().ShownKey().kind, 2);
    EXPECT_EQ(Document().ShownKey().index, 1);
}

}  // namespace
}  // namespace bw::journey
