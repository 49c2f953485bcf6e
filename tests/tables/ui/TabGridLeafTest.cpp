// The sheet view: its commands reach the grid, the font goes to every sheet through the
// host, the pop-up menu follows the grid's choice, printing gives the pages with their
// titles, and the picture shows the caption strip, the header and the selection in place.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "core/settings/FontSpec.h"
#include "platform/Clipboard.h"
#include "resources/CommandIds.h"
#include "tests/tables/ui/SheetFixture.h"

namespace bw {
namespace {

using test::SheetFixture;

// Records what the sheet asks of its window.
class RecordingHost : public ISheetHost {
public:
    void SetAllSheetsFont(const TFontSpec& font) override { fonts.push_back(font); }
    QRect DrawPageTitles(QPainter& painter, const QRect& page, int pageNumber, int pageCount) override {
        // A call with no page count only measures the titles, so it is not recorded as a printed
        // page.
        if (pageCount > 0) titled.emplace_back(pageNumber, pageCount);
        painter.drawText(page.topLeft() + QPoint(0, 12), QStringLiteral("Title"));
        // Takes 30 pixels off the top for the titles. The page test below subtracts the same 30
        // when it works out the rows per page, so the two must change together.
        return page.adjusted(0, 30, 0, 0);
    }
    std::string PrintTitle() const override { return "Sheet"; }
    int WindowKind() const override { return 2; }
    QMenu* MakeGridMenu(const TGridContextMenu& choice, QWidget* parent) override {
        choices.push_back(choice);
        // An empty menu is enough, since the tests look only at the recorded choice. The parent
        // owns it and deletes it.
        return new QMenu(parent);
    }
    std::vector<TFontSpec> fonts;
    std::vector<std::pair<int, int>> titled;
    std::vector<TGridContextMenu> choices;
};

TEST(SheetViewCommands, CopyAndPasteRoundTripThroughTheClipboard) {
    SheetFixture sheet;
    plat::HeadlessClipboard clipboard;
    plat::ScopedService<plat::Clipboard> scope(clipboard);
    sheet.Grid().Selection().SelectRange(TGridRange::CellsRange(1, 1, 2, 2));
    TCommandUI copy;
    ASSERT_TRUE(sheet.leaf->Commands().Update(cmd::EditCopy, copy));
    ASSERT_TRUE(copy.enabled);
    EXPECT_TRUE(sheet.leaf->Commands().Execute(cmd::EditCopy));
    std::string text;
    ASSERT_TRUE(clipboard.GetText(text));
    // In the 8-row fixture row 1 starts at 81 and row 2 at 71. Tabs separate the cells, and each
    // row ends with a line break, the last one included.
    EXPECT_EQ(text, "81\t82\r\n71\t72\r\n");

    // One selected cell is enough as the target: the 2 by 2 block spreads from (5, 3) to (6, 4),
    // which is the last column of the fixture.
    sheet.Grid().Selection().SelectCell(5, 3);
    EXPECT_TRUE(sheet.leaf->Commands().Execute(cmd::EditPaste));
    EXPECT_EQ(sheet.Grid().Cells().CellLook(5, 3).Text, "81");
    EXPECT_EQ(sheet.Grid().Cells().CellLook(6, 4).Text, "72");
    // One store for each cell of the block, so nothing outside it was written.
    EXPECT_EQ(sheet.table.stores.size(), 4u);

    TCommandUI cut;
    // Update returning true means that the command is known here. It is offered disabled, which is
    // a different result from not being handled at all.
    ASSERT_TRUE(sheet.leaf->Commands().Update(cmd::EditCut, cut));
    EXPECT_FALSE(cut.enabled);
}

TEST(SheetViewCommands, ZoomStepsScaleTheFontAndSizeToFitGoesBackTo100) {
    SheetFixture sheet;
    const int rowHeight = sheet.Widget().Metrics().RowHeight;
    const int pixels = sheet.Widget().ZoomedFont().pixelSize();
    // The steps compound: four steps of ten per cent reach 146, where fixed steps of 10 would
    // reach 140.
    for (int step = 0; step < 4; ++step) EXPECT_TRUE(sheet.leaf->Commands().Execute(cmd::ViewZoom));
    EXPECT_EQ(sheet.Grid().Columns().Zoom(), 146);  // 110, 121, 133, 146
    // The font is scaled from its size at 100 and not from the previous step, with the fraction
    // dropped: 12 pixels would become 17.
    EXPECT_EQ(sheet.Widget().ZoomedFont().pixelSize(), pixels * 146 / 100);
    EXPECT_GT(sheet.Widget().Metrics().RowHeight, rowHeight);
    EXPECT_TRUE(sheet.leaf->Commands().Execute(cmd::ViewSizeToFit));
    EXPECT_EQ(sheet.Grid().Columns().Zoom(), 100);
    EXPECT_EQ(sheet.Widget().Metrics().RowHeight, rowHeight);
    EXPECT_TRUE(sheet.leaf->Commands().Execute(cmd::ViewShrink));
    EXPECT_EQ(sheet.Grid().Columns().Zoom(), 90);
}

TEST(SheetViewCommands, TheFontGoesToEverySheetThroughTheHostOrElseToItsOwnGrid) {
    SheetFixture sheet;
    // Takes the place of the font dialog. Returning true stands for the user accepting the changed
    // font.
    sheet.leaf->SetFontChooser([](TFontSpec& font, QWidget*) {
        font.logFont.height = -20;
        return true;
    });
    EXPECT_TRUE(sheet.leaf->Commands().Execute(cmd::ViewFont));
    // With no host set, the font goes straight to this sheet's grid, and the height of -20 becomes
    // a pixel size of 20.
    EXPECT_EQ(sheet.Widget().GridFont().pixelSize(), 20);

    RecordingHost host;
    sheet.leaf->SetHost(&host);
    EXPECT_TRUE(sheet.leaf->Commands().Execute(cmd::ViewFont));
    // With a host the leaf hands the font over once and leaves it to the host to spread it. This
    // host only records it.
    ASSERT_EQ(host.fonts.size(), 1u);
    EXPECT_EQ(host.fonts[0].logFont.height, -20);
}

TEST(SheetViewMenus, ThePopupMenuIsTheGridsChoice) {
    SheetFixture sheet;
    RecordingHost host;
    sheet.leaf->SetHost(&host);
    // The three options are switched on because the expected menus depend on them: hiding and
    // sorting for the header, fill for the cells.
    sheet.Grid().Commands().SetColumnHidingAllowed(true);
    sheet.Grid().Sorting().SetSortable(true);
    sheet.Grid().Commands().SetFillAllowed(true);
    // The press alone: its release would show the menu.
    QTest::mousePress(sheet.Viewport(), Qt::RightButton, {}, sheet.Centre(0, 2));
    EXPECT_NE(sheet.leaf->GridMenu(), nullptr);
    // The selection moves from the header to a block of cells, so the second request has to give
    // another menu than the first.
    sheet.Grid().Selection().SelectRange(TGridRange::CellsRange(1, 1, 3, 1));
    sheet.leaf->GridMenu();
    // One choice for each GridMenu call; the mouse press by itself asked the host for nothing.
    ASSERT_EQ(host.choices.size(), 2u);
    EXPECT_EQ(host.choices[0].Menu, gridmenu::kColumnsSortHideShow);
    EXPECT_EQ(host.choices[1].Menu, gridmenu::kCopyPaste);
    EXPECT_TRUE(host.choices[1].AppendFill);
}

TEST(SheetViewPrinting, AThreePageSheetPrintsThreePagesWithTheirTitles) {
    SheetFixture sheet(120, 3);
    RecordingHost host;
    sheet.leaf->SetHost(&host);
    QTemporaryDir folder;
    const QString file = folder.filePath("sheet.pdf");
    int pages = 0;
    {
        // The writer lives in a block of its own so that the file is finished and closed before it
        // is read back below.
        QPdfWriter writer(file);
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // A page holds (page height - titles - header) / row height rows.
        const int rowsPerPage = (writer.height() - 30 - sheet.Widget().Metrics().HeaderHeight) /
                                sheet.Widget().Metrics().RowHeight;
        // These two guards make three pages the only right answer: 120 rows take three pages when
        // a page holds from 40 to 59 rows. If a font changes the row height beyond that, the test
        // stops here and not at a puzzling page count.
        ASSERT_LT(rowsPerPage * 2, 120);
        ASSERT_GE(rowsPerPage * 3, 120);
        pages = sheet.leaf->Print(writer);
    }
    EXPECT_EQ(pages, 3);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The character after the word matters: the page tree's own entry, /Type /Pages, begins with
    // the same text and would otherwise be counted as a page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);
    const std::vector<std::pair<int, int>> expected{{1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(host.titled, expected);
}

TEST(SheetViewPrinting, ColumnsBeyondThePageWidthGoOnFollowingPages) {
    // Five rows fit easily on one page in height, so further pages can come only from the width.
    SheetFixture sheet(5, 12);
    for (int c = 1; c <= 12; ++c) sheet.Grid().Columns().SetGridColumnWidth(c, 200);
    QTemporaryDir folder;
    QPdfWriter writer(folder.filePath("wide.pdf"));
    writer.setResolution(96);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // About 790 px across less the row numbers: three 200 px columns a page, four pages.
    EXPECT_EQ(sheet.leaf->Print(writer), 4);
}

TEST(SheetViewPicture, CaptionStripHeaderAndSelectionAreWhereTheyShouldBe) {
    // This test does without the fixture, so it has to have the application in place before it
    // makes the leaf.
    test::TestApp();
    // Declared before the leaf, so that it is still there when the leaf and its grid are
    // destroyed.
    test::FakeSheetTable table(6, 3);
    TTabGridLeaf leaf;
    leaf.resize(500, 300);
    table.SetText(2, 2, "x");
    leaf.Grid().AttachTable(&table, true);
    leaf.Grid().SetCaption("Joints");
    for (int c = 1; c <= 3; ++c) {
        TColumnInfo info;
        info.Title = "Column";
        // The second line is what makes the header two text lines high, as checked below.
        info.SecondLine = "m";
        leaf.Grid().Columns().AddColumn(info);
    }
    leaf.Grid().RefreshRows(false);
    leaf.Grid().Selection().SelectCell(3, 2);
    leaf.show();
    // The layout is brought up to date before rendering, so the picture and the CellRect values
    // below describe the same state.
    leaf.GridWidget().SyncLayout();
    QImage image(leaf.GridWidget().viewport()->size(), QImage::Format_RGB32);
    // Only the viewport is drawn, so CellRect positions can be used as pixel positions in the
    // image without an offset.
    leaf.GridWidget().viewport()->render(&image);

    const int caption = leaf.Grid().CaptionHeight();
    // Keeps the two sample points below apart: with a strip of 7 pixels they lie at heights 1 and
    // 4.
    ASSERT_GT(caption, 6);
    const QColor face = leaf.GridWidget().palette().color(QPalette::Button);
    EXPECT_EQ(image.pixelColor(300, 1), face);
    EXPECT_EQ(image.pixelColor(300, caption - 3), QColor(Qt::black));  // two pixels above the foot
    // The header row: two lines, in the header face, below the strip.
    const QRect header = leaf.GridWidget().CellRect(0, 2);
    EXPECT_EQ(header.top(), caption);
    EXPECT_GE(header.height(), 2 * leaf.GridWidget().Metrics().LineHeight);
    // Sampled two pixels in from the corner, clear of the cell's edge.
    EXPECT_EQ(image.pixelColor(header.left() + 2, header.top() + 2), TGridColours().HeaderFace);
    // The selected cell is tinted, its neighbour white.
    const QRect selected = leaf.GridWidget().CellRect(3, 2);
    const QRect plain = leaf.GridWidget().CellRect(4, 2);
    EXPECT_NE(image.pixelColor(selected.center() + QPoint(0, 3)), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(plain.center() + QPoint(0, 3)), QColor(Qt::white));
    // The picture is saved only when this variable names a folder. When it is unset getenv gives
    // null and the test leaves no file behind.
    const char* shots = std::getenv("BW_DRAWING_SHOTS");
    if (shots) image.save(QString::fromUtf8(shots) + "/grid_sheet.png");
}

}  // namespace
}  // namespace bw
