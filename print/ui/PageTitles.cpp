/*
 * Turns the program-wide title settings into the texts of one page, draws them at the top and
 * bottom of the page area and answers the rectangle left between them. Prepare rebuilds the items
 * from the settings and from the facts Source gathers, PreparePageItem puts in the page number,
 * and DrawTitles lays out and paints; PrintTitles runs them in that order for a page. Editing goes
 * the other way: EditPrintTitles passes the dialog's items to Store, which writes them to the
 * settings that the next Prepare reads.
 */
#include "print/ui/PageTitles.h"

#include <QFontMetrics>
#include <QPainter>

#include "controls/Utilities.h"
#include "core/files/PathName.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "print/PrintTitlesDialog.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
// The date forms offered, in their order.
constexpr int kDateForms[] = {0, 2, 4, 1};

// An item rebuilt from the program-wide one: its switch, selection and own text, with
// the offered texts left to the caller.
TPrintTitleItem FromSettings(TPrintTitles::Item which) {
    // A copy, so clearing its choices leaves the program-wide item as it was.
    TPrintTitleItem item = PrintTitleSettings().ItemAt(which);
    item.ClearChoices(true);
    return item;
}

// a * b / c rounded to the nearest, as device arithmetic does it.
int MulDiv(int a, int b, int c) {
    // The product is formed in 64 bits so that it cannot overflow an int. Half of c is added away
    // from zero before the truncating division: 18 * 5 / 4 is (90 + 2) / 4 = 23, and -18 gives
    // -23. c must be positive.
    const long long product = static_cast<long long>(a) * b;
    return static_cast<int>((product >= 0 ? product + c / 2 : product - c / 2) / c);
}

// Holds the one callback shared by the whole program; it is created empty on first use, so callers
// test it before calling.
std::function<TPageTitleSource()>& DocumentSource() {
    static std::function<TPageTitleSource()> document;
    return document;
}

// The test matters for rows shared by two items: the row exists when either is active, and the
// other must then stay blank.
void DrawItem(QPainter& painter, const TPrintTitleItem& item, const QRect& band, Qt::Alignment side) {
    if (item.IsActive())
        painter.drawText(band, side | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(item.GetText()));
}
}  // namespace

// The window's own facts win. If it names neither a document nor a file, these four fields come
// from the installed callback, while the page count and frame text stay the window's.
TPageTitleSource TPageTitles::Source() const {
    TPageTitleSource from = source ? source() : TPageTitleSource{};
    if (!from.hasDocument && !from.hasFilePath && DocumentSource()) {
        const TPageTitleSource document = DocumentSource()();
        from.hasDocument = document.hasDocument;
        from.documentTitle = document.documentTitle;
        from.hasFilePath = document.hasFilePath;
        from.filePath = document.filePath;
    }
    return from;
}

void SetPageTitleDocument(std::function<TPageTitleSource()> document) { DocumentSource() = std::move(document); }

QRect PrintPageTitles(QPainter& painter, const QRect& area, int page, const TPageTitleSource& source) {
    TPageTitles titles;
    // Captures the caller's object by reference, which holds because titles ends with this call.
    titles.source = [&source] { return source; };
    return titles.PrintTitles(painter, area, page);
}

void TPageTitles::Prepare(std::time_t now) {
    prepared_ = true;
    const TPageTitleSource from = Source();
    items_.ItemAt(TPrintTitles::kTitle) = PrintTitleSettings().GetTitleItem();
    // Page 1 stands in until PrintTitles replaces it with the real page.
    PreparePageItem(1);

    // The reference is bound to the item inside items_, so the choices added below land in the
    // stored item and not in a temporary.
    TPrintTitleItem& date = items_.ItemAt(TPrintTitles::kDate) = FromSettings(TPrintTitles::kDate);
    for (int form : kDateForms) date.AddChoice(FormatDate(now, form));

    TPrintTitleItem& version = items_.ItemAt(TPrintTitles::kVersion) = FromSettings(TPrintTitles::kVersion);
    const std::string program = LoadResourceString(programinfo::Title);
    version.AddChoice(program + " " + LoadResourceString(programinfo::Version));
    version.AddChoice(program);

    TPrintTitleItem& file = items_.ItemAt(TPrintTitles::kFileName) = FromSettings(TPrintTitles::kFileName);
    // The document title comes first when there is one, otherwise a text made from the path. The
    // file name follows as a further choice whenever the path has one, even beside a document
    // title.
    const TPathName path(from.filePath);
    if (from.hasDocument)
        file.AddChoice(from.documentTitle);
    else if (from.hasFilePath)
        file.AddChoice(path.GetBaseName().empty() ? path.GetDisplayTitle() : path.GetPath());
    if (from.hasFilePath && !path.GetFileName().empty()) file.AddChoice(path.GetFileName());

    TPrintTitleItem& footer = items_.ItemAt(TPrintTitles::kFooter) = FromSettings(TPrintTitles::kFooter);
    footer.AddChoice(from.frameText);
}

void TPageTitles::PreparePageItem(int page) {
    TPrintTitleItem& item = items_.ItemAt(TPrintTitles::kPageNumber) = FromSettings(TPrintTitles::kPageNumber);
    // Without a real page number the item keeps its settings but offers no texts.
    if (page <= 0) return;
    const std::string number = FormatInteger(page);
    item.AddChoice(FormatStrMenuText(texts::PageNumberTexts::Page, number));
    // Source is asked again here for the page count, and a count below 1 is shown as 1.
    item.AddChoice(FormatStrMenuText(texts::PageNumberTexts::PageOf, number,
                                     FormatInteger(std::max(1, Source().pageCount))));
    item.AddChoice(GetStrMenuText(texts::PageNumberTexts::BlankPage));
}

QRect TPageTitles::DrawTitles(QPainter& painter, const QRect& area, bool draw) const {
    // Measured against the painter's device, so the row heights follow the printer's resolution
    // and the font already set on the painter.
    const QFontMetrics metrics(painter.font(), painter.device());
    // A row is the font height plus a quarter, and the title row is a quarter taller again: a font
    // height of 16 gives rows of 20 and a title of 25.
    const int h = MulDiv(metrics.ascent() + metrics.descent() + metrics.leading(), 5, 4);
    const int titleHeight = MulDiv(h, 5, 4);
    const int left = area.left();
    const int width = area.width();
    int y = area.top();
    // One past the last row; QRect::bottom() would be one less.
    int bottom = area.top() + area.height();
    const auto& item = [this](TPrintTitles::Item n) -> const TPrintTitleItem& { return items_.ItemAt(n); };
    const auto band = [&](int top, int height) { return QRect(left, top, width, height); };

    QRect title, first, second, footer;
    if (item(TPrintTitles::kTitle).IsActive()) {
        title = band(y, titleHeight);
        y += titleHeight;
    }
    // One row serves both items, date at the left and page number at the right, so it is taken
    // once if either is active.
    if (item(TPrintTitles::kDate).IsActive() || item(TPrintTitles::kPageNumber).IsActive()) {
        first = band(y, h);
        y += h;
    }
    if (item(TPrintTitles::kVersion).IsActive() || item(TPrintTitles::kFileName).IsActive()) {
        second = band(y, h);
        y += h;
    }
    if (item(TPrintTitles::kFooter).IsActive()) {
        footer = band(bottom - h, h);
        bottom -= h;
    }
    if (draw) {
        painter.save();
        painter.setPen(Qt::black);
        DrawItem(painter, item(TPrintTitles::kTitle), title, Qt::AlignHCenter);
        DrawItem(painter, item(TPrintTitles::kDate), first, Qt::AlignLeft);
        DrawItem(painter, item(TPrintTitles::kPageNumber), first, Qt::AlignRight);
        DrawItem(painter, item(TPrintTitles::kVersion), second, Qt::AlignLeft);
        DrawItem(painter, item(TPrintTitles::kFileName), second, Qt::AlignRight);
        DrawItem(painter, item(TPrintTitles::kFooter), footer, Qt::AlignHCenter);
        painter.restore();
    }
    // With rows of 20, a title of 25 and an area from 0 to 1000, an active title, page number and
    // footer give y = 45 and bottom = 980. The body then starts at 65 and is 895 high.
    return QRect(left, y + h, width, bottom - h - (y + h));
}

QRect TPageTitles::PrintTitles(QPainter& painter, const QRect& area, int page) {
    Prepare();
    PreparePageItem(page);
    return DrawTitles(painter, area, true);
}

void TPageTitles::Store(const TPrintTitles& items) {
    items_ = items;
    // Prepare rebuilds items_ from the settings before each printed page, so choices kept in
    // items_ alone would be lost at the next page.
    for (int n = 0; n < TPrintTitles::kCount; ++n) PrintTitleSettings().ItemAt(n).Remember(items.ItemAt(n));
}

bool EditPrintTitles(TPageTitles& titles) {
    // A window whose pages have not been drawn offers the texts of its first page.
    if (!titles.Prepared()) titles.Prepare();
    // The dialog's result reaches titles through Store, so leaving it without OK keeps both the
    // items and the settings.
    TPrintTitlesDialog dialog(titles.Items());
    if (!dialog.RunModal()) return false;
    titles.Store(dialog.Items());
    return true;
}

}  // namespace bw
