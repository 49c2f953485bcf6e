#include "report/ui/RichTextDocument.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <iterator>
#include <map>

#include "core/strings/StringHelpers.h"
#include "platform/SystemInfo.h"
#include "report/ui/ReportFormats.h"
#include "report/metafile/MetafileDrawing.h"
#include "report/ui/MetafileImage.h"

namespace bw {

namespace {

// As many columns as the RTF reader keeps cell edges (later cells join the last column);
// a table of more cells than kMaxTableCells is read as plain paragraphs.
constexpr int kMaxColumns = 256;
constexpr std::size_t kMaxTableCells = std::size_t{1} << 20;
// The text width a table's variable and percentage columns share: a letter page's less
// inch margins.
constexpr int kTableTextWidth = 9360;
constexpr int kMinColumnWidth = 360;
// Half the space between cells that the generator's rows declare.
constexpr int kCellGap = 60;
// Deeper lists than this are drawn at this level.
constexpr int kMaxListLevel = 32;

const QString kPictureScheme = QStringLiteral("bwpicture");

// A step of a fill is about this tall (or this many paragraphs), well short of the
// margin below the tallest document shown, so that no step's layout passes it.
constexpr std::size_t kStepParagraphs = 5000;
constexpr double kStepHeight = 100000;
// A line is about 1.2 times its font's size tall and a character about half as wide, at
// 96 pixels per inch; wrapped lines are counted in a narrow window.
constexpr double kLinePixelsPerPoint = 1.2 * 96.0 / 72.0;
constexpr double kCharacterPixelsPerPoint = 0.55 * 96.0 / 72.0;
constexpr double kNarrowWindowPixels = 300;


QColor QtColour(TColorRef c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A run's text for a text cursor: line breaks within the paragraph as line separators,
// and none of the characters a cursor would take for block or frame boundaries.
QString CursorText(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    for (QChar& c : text) {
        if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1))
            c = QChar::ReplacementCharacter;
    }
    return text;
}

// A fragment's text as a run's: line separators as '\n', objects left out.
std::string RunText(const QString& fragment) {
    QString text;
    text.reserve(fragment.size());
    for (const QChar c : fragment) {
        if (c == QChar::LineSeparator)
            text += u'\n';
        else if (c != QChar::ObjectReplacementCharacter && c != QChar::ParagraphSeparator)
            text += c;
    }
    return text.toStdString();
}

}  // namespace

double TwipsPerPixel() {
    const int dpi = plat::GetSystemInfo().logicalDpiX;
    return 1440.0 / (dpi > 0 ? dpi : 96);
}

double QtTabPosition(int twipsFromMargin, int firstLineStartTwips) {
    return TwipsToPixels(twipsFromMargin - firstLineStartTwips);
}

int TabFromMargin(double qtPosition, int firstLineStartTwips) { return PixelsToTwips(qtPosition) + firstLineStartTwips; }

namespace {

// A bulleted item's list level in Qt: one for each indent step of its text (at least
// one), the rest of its indent the block's margin. Qt draws the bullet in the room before
// the text, which RTF gives the bullet's hang.
int ListLevel(const TRichParagraph& p, const QTextDocument& document) {
    const int step = std::max(1, PixelsToTwips(document.indentWidth()));
    return std::clamp(p.leftIndent / step, 1, kMaxListLevel);
}

QTextBlockFormat QtBlockFormat(const TRichParagraph& p, const QTextDocument& document) {
    QTextBlockFormat format;
    switch (p.alignment) {
        case TRichAlignment::Left: format.setAlignment(Qt::AlignLeft); break;
        case TRichAlignment::Centre: format.setAlignment(Qt::AlignHCenter); break;
        case TRichAlignment::Right: format.setAlignment(Qt::AlignRight); break;
        case TRichAlignment::Justified: format.setAlignment(Qt::AlignJustify); break;
    }
    if (p.list.IsItem()) {
        format.setLeftMargin(std::max(0.0, TwipsToPixels(p.leftIndent) - ListLevel(p, document) * document.indentWidth()));
        format.setTextIndent(TwipsToPixels(p.firstLineIndent + kBulletHang));
    } else {
        format.setLeftMargin(TwipsToPixels(p.leftIndent));
        format.setTextIndent(TwipsToPixels(p.firstLineIndent));
    }
    format.setRightMargin(TwipsToPixels(p.rightIndent));
    format.setTopMargin(TwipsToPixels(p.spaceBefore));
    format.setBottomMargin(TwipsToPixels(p.spaceAfter));
    QList<QTextOption::Tab> tabs;
    const int firstLine = p.leftIndent + p.firstLineIndent;
    for (const TRichTabStop& tab : p.tabs) {
        const double at = QtTabPosition(tab.position, firstLine);
        switch (tab.kind) {
            case TRichTabStop::TKind::Left: tabs.append({at, QTextOption::LeftTab}); break;
            case TRichTabStop::TKind::Centre: tabs.append({at, QTextOption::CenterTab}); break;
            case TRichTabStop::TKind::Right: tabs.append({at, QTextOption::RightTab}); break;
            case TRichTabStop::TKind::Decimal:
                tabs.append({at, QTextOption::DelimiterTab, QChar(u'.')});
                break;
        }
    }
    if (!tabs.isEmpty()) format.setTabPositions(tabs);
    if (p.pageBreakBefore) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

QTextListFormat::Style QtListStyle(TRichNumbering numbering) {
    switch (numbering) {
        case TRichNumbering::Decimal: return QTextListFormat::ListDecimal;
        case TRichNumbering::UpperLetter: return QTextListFormat::ListUpperAlpha;
        case TRichNumbering::LowerLetter: return QTextListFormat::ListLowerAlpha;
        case TRichNumbering::UpperRoman: return QTextListFormat::ListUpperRoman;
        case TRichNumbering::LowerRoman: return QTextListFormat::ListLowerRoman;
        default: return QTextListFormat::ListDisc;
    }
}

// A list item as its Qt list shows it (its list's number left to the caller).
TRichListItem ListItemOf(const QTextListFormat& format) {
    TRichListItem item;
    switch (format.style()) {
        case QTextListFormat::ListDecimal: item.numbering = TRichNumbering::Decimal; break;
        case QTextListFormat::ListUpperAlpha: item.numbering = TRichNumbering::UpperLetter; break;
        case QTextListFormat::ListLowerAlpha: item.numbering = TRichNumbering::LowerLetter; break;
        case QTextListFormat::ListUpperRoman: item.numbering = TRichNumbering::UpperRoman; break;
        case QTextListFormat::ListLowerRoman: item.numbering = TRichNumbering::LowerRoman; break;
        default: item.numbering = TRichNumbering::Bullet; return item;
    }
    item.level = std::clamp(format.intProperty(kListLevelProperty), 0, 8);
    item.start = format.hasProperty(kListStartProperty) ? format.intProperty(kListStartProperty) : 1;
    item.before = format.numberPrefix().toStdString();
    item.after = format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix().toStdString() : ".";
    return item;
}

void ReadBlockFormat(const QTextBlock& block, const QTextDocument& document, TRichParagraph& p) {
    const QTextBlockFormat format = block.blockFormat();
    const QTextList* list = block.textList();
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        p.alignment = TRichAlignment::Centre;
    else if (horizontal & Qt::AlignJustify)
        p.alignment = TRichAlignment::Justified;
    else if (horizontal & Qt::AlignRight)
        p.alignment = TRichAlignment::Right;
    const int indentSteps = format.indent() + (list ? list->format().indent() : 0);
    p.leftIndent = PixelsToTwips(format.leftMargin() + indentSteps * document.indentWidth());
    p.rightIndent = PixelsToTwips(format.rightMargin());
    p.firstLineIndent = PixelsToTwips(format.textIndent());
    if (list) {
        p.list = ListItemOf(list->format());
        p.firstLineIndent -= kBulletHang;
    }
    p.spaceBefore = PixelsToTwips(format.topMargin());
    p.spaceAfter = PixelsToTwips(format.bottomMargin());
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        TRichTabStop stop;
        stop.position = TabFromMargin(tab.position, p.leftIndent + p.firstLineIndent);
        switch (tab.type) {
            case QTextOption::LeftTab: stop.kind = TRichTabStop::TKind::Left; break;
            case QTextOption::CenterTab: stop.kind = TRichTabStop::TKind::Centre; break;
            case QTextOption::RightTab: stop.kind = TRichTabStop::TKind::Right; break;
            case QTextOption::DelimiterTab: stop.kind = TRichTabStop::TKind::Decimal; break;
        }
        p.tabs.push_back(stop);
    }
    p.pageBreakBefore = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

bool IsEmpty(const QTextBlock& block) { return block.length() <= 1; }

// A picture is drawn at its shown size in pixels, at most this long a side (the image
// format scales it to the picture's size).
constexpr int kMaxDrawnPixels = 2048;

int DrawnPixels(int twips) { return std::clamp(static_cast<int>(std::lround(TwipsToPixels(twips))), 1, kMaxDrawnPixels); }

// What stands for a picture with nothing drawable (bytes its reader refused, or a
// metafile that draws nothing): a grey box of its size with a cross.
QImage Placeholder(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    const QRect box = image.rect().adjusted(0, 0, -1, -1);
    painter.drawRect(box);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.bottomLeft(), box.topRight());
    return image;
}

QImage PictureImage(const TRichPicture& picture, const QByteArray& bytes) {
    const int width = DrawnPixels(picture.widthTwips), height = DrawnPixels(picture.heightTwips);
    QImage image;
    switch (picture.kind) {
        case TRichPictureKind::Png: image.loadFromData(bytes, "PNG"); break;
        case TRichPictureKind::Jpeg: image.loadFromData(bytes, "JPEG"); break;
        case TRichPictureKind::Wmf:
        case TRichPictureKind::Emf: {
            const auto drawing = picture.kind == TRichPictureKind::Wmf ? metafile::ReadWindowsMetafile(picture.bytes)
                                                                       : metafile::ReadEnhancedMetafile(picture.bytes);
            if (drawing) image = MetafileImage(*drawing, width, height);
            break;
        }
    }
    return image.isNull() ? Placeholder(width, height) : image;
}

// What a picture keeps beside its image, as a resource of the document: its kind, own
// size, mapping mode and bytes, all but its shown size. Its address is the image's with
// the fragment "kept" (the document keeps one resource an address, whatever its type).
QUrl KeptUrl(const QString& imageName) {
    QUrl url(imageName);
    url.setFragment(QStringLiteral("kept"));
    return url;
}

QVariant KeptResource(const TRichPicture& picture) {
    return QVariantList{static_cast<int>(picture.kind), picture.sourceWidth, picture.sourceHeight, picture.mappingMode,
                        QByteArray(picture.bytes.data(), static_cast<qsizetype>(picture.bytes.size()))};
}

std::optional<TRichPicture> KeptPicture(const QVariant& resource) {
    const QVariantList kept = resource.toList();
    if (kept.size() != 5) return std::nullopt;
    TRichPicture picture;
    picture.kind = static_cast<TRichPictureKind>(kept[0].toInt());
    picture.sourceWidth = kept[1].toInt();
    picture.sourceHeight = kept[2].toInt();
    picture.mappingMode = kept[3].toInt();
    const QByteArray bytes = kept[4].toByteArray();
    picture.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return picture;
}

// The name of the picture's resources, added once per picture: the image Qt reads of its
// bytes, or a placeholder of its size, and what it keeps to be written again.
QString AddPictureResources(QTextDocument& document, const TRichPicture& picture) {
    const QVariant kept = KeptResource(picture);
    const QByteArray bytes = kept.toList()[4].toByteArray();
    const QByteArray identity = QByteArray::number(static_cast<int>(picture.kind)) + ' ' +
                                QByteArray::number(picture.sourceWidth) + ' ' + QByteArray::number(picture.sourceHeight) +
                                ' ' + QByteArray::number(picture.mappingMode) + ' ' + bytes;
    const QString name = kPictureScheme + u':' +
                         QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex());
    if (document.resource(QTextDocument::UserResource, KeptUrl(name)).isValid()) return name;
    document.addResource(QTextDocument::ImageResource, QUrl(name), PictureImage(picture, bytes));
    document.addResource(QTextDocument::UserResource, KeptUrl(name), kept);
    return name;
}

void InsertPictureRun(QTextCursor& cursor, const TRichPicture& picture, const QTextCharFormat& format) {
    QTextImageFormat image;
    image.merge(format);
    image.setName(AddPictureResources(*cursor.document(), picture));
    image.setWidth(TwipsToPixels(picture.widthTwips));
    image.setHeight(TwipsToPixels(picture.heightTwips));
    cursor.insertImage(image);
}

// The frame a block stands in directly.
QTextFrame* FrameOf(const QTextBlock& block) { return QTextCursor(block).currentFrame(); }

class TInserter {
public:
    explicit TInserter(QTextCursor& cursor) : cursor_(cursor), document_(*cursor.document()) {}

    // The paragraphs (of a vector or a deque) from `first` on until `last` is passed (a
    // table goes in whole); answers where it stopped.
    template <class TParagraphs>
    std::size_t Insert(const TParagraphs& paragraphs, std::size_t first, std::size_t last) {
        std::size_t i = first;
        while (i < last && i < paragraphs.size()) {
            std::size_t end = i;
            while (end < paragraphs.size() && paragraphs[end].cell.row > 0) ++end;
            if (end == i) {
                Paragraph(paragraphs[i++], cursor_);
                endedInTable_ = false;
                continue;
            }
            endedInTable_ = Table(paragraphs, i, end);
            // The cells of a table too large for one are read as paragraphs.
            if (!endedInTable_)
                for (std::size_t k = i; k < end; ++k) Paragraph(paragraphs[k], cursor_);
            i = end;
        }
        return i;
    }
    void Insert(const TRichText& text) { Insert(text.paragraphs, 0, text.paragraphs.size()); }
    // Whether the text so far ended with a table (the cursor then in the block after it).
    bool EndedInTable() const { return endedInTable_; }

private:
    void Paragraph(const TRichParagraph& p, QTextCursor& cursor) {
        const QTextBlockFormat format = QtBlockFormat(p, document_);
        if (filled_)
            cursor.insertBlock(format);
        else if (IsEmpty(cursor.block()))
            cursor.setBlockFormat(format);
        filled_ = true;
        if (p.list.numbering == TRichNumbering::Bullet) {
            Bullet(p, cursor);
        } else {
            list_ = nullptr;
            if (p.list.IsItem()) Numbered(p, cursor);
        }
        Runs(p.runs, cursor);
    }

    // The cursor's block an item of the bullet list just before it, or of a new one.
    void Bullet(const TRichParagraph& p, QTextCursor& cursor) {
        const int level = ListLevel(p, document_);
        const QTextBlock block = cursor.block();
        if (list_ && list_->format().indent() == level && list_->count() > 0 &&
            list_->item(list_->count() - 1).next() == block) {
            list_->add(block);
            return;
        }
        QTextListFormat format;
        format.setStyle(QTextListFormat::ListDisc);
        format.setIndent(level);
        list_ = cursor.createList(format);
    }

    // The cursor's block an item of its list at its level; a new Qt list for the first
    // item there, and again after an item of a level above it.
    void Numbered(const TRichParagraph& p, QTextCursor& cursor) {
        const TRichListItem& item = p.list;
        const auto deeper = numbered_.upper_bound({item.list, item.level});
        numbered_.erase(deeper, numbered_.lower_bound({item.list + 1, 0}));
        QTextList*& list = numbered_[{item.list, item.level}];
        if (list) {
            list->add(cursor.block());
            return;
        }
        QTextListFormat format;
        format.setStyle(QtListStyle(item.numbering));
        format.setIndent(ListLevel(p, document_));
        format.setNumberPrefix(QString::fromStdString(item.before));
        format.setNumberSuffix(QString::fromStdString(item.after));
        if (item.level != 0) format.setProperty(kListLevelProperty, item.level);
        if (item.start != 1) format.setProperty(kListStartProperty, item.start);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // Qt shows a list's first number only from 6.6 on; before, every list counts from 1.
        format.setStart(item.start);
#endif
        list = cursor.createList(format);
    }

    void Runs(const std::vector<TRichRun>& runs, QTextCursor& cursor) {
        for (const TRichRun& run : runs) {
            if (!run.picture) {
                cursor.insertText(CursorText(run.text), QtCharFormat(run.format));
                continue;
            }
            InsertPictureRun(cursor, *run.picture, QtCharFormat(run.format));
        }
    }

    // False when the table would have too many cells.
    template <class TParagraphs>
    bool Table(const TParagraphs& paragraphs, std::size_t first, std::size_t end) {
        std::vector<int> rowOf;
        int rows = 0, columns = 1;
        for (std::size_t i = first; i < end; ++i) {
            if (i > first && paragraphs[i].cell.row != paragraphs[i - 1].cell.row) ++rows;
            rowOf.push_back(rows);
            columns = std::clamp(paragraphs[i].cell.cell, columns, kMaxColumns);
        }
        ++rows;
        if (static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns) > kMaxTableCells) return false;

        QTextTableFormat format;
        format.setBorder(0);
        format.setCellSpacing(0);
        format.setCellPadding(TwipsToPixels(kCellGap));
        format.setAlignment(Qt::AlignLeft);
        format.setColumnWidthConstraints(ColumnWidths(paragraphs, first, end, columns));

        const bool replacesBlock = !filled_ && IsEmpty(cursor_.block());
        QTextFrame* frame = cursor_.currentFrame();
        QTextTable* table = cursor_.insertTable(rows, columns, format);
        if (replacesBlock) DropBlockBefore(table, frame);

        std::vector<char> filled(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0);
        for (std::size_t i = first; i < end; ++i) {
            const int row = rowOf[i - first];
            const int column = std::clamp(paragraphs[i].cell.cell, 1, columns) - 1;
            const QTextTableCell cell = table->cellAt(row, column);
            char& cellFilled = filled[static_cast<std::size_t>(row) * columns + column];
            QTextCursor cursor = cellFilled ? cell.lastCursorPosition() : cell.firstCursorPosition();
            filled_ = cellFilled;
            Paragraph(paragraphs[i], cursor);
            cellFilled = 1;
        }
        cursor_ = table->lastCursorPosition();
        cursor_.movePosition(QTextCursor::NextBlock);
        filled_ = false;
        return true;
    }

    // The widths of the cells' right edges, from the first row that gives each.
    template <class TParagraphs>
    static QList<QTextLength> ColumnWidths(const TParagraphs& paragraphs, std::size_t first, std::size_t end,
                                           int columns) {
        QList<QTextLength> widths(columns, QTextLength(QTextLength::VariableLength, 0));
        std::map<std::pair<int, int>, int> edges;  // (row, cell) -> right edge
        for (std::size_t i = first; i < end; ++i)
            if (paragraphs[i].cell.rightEdge > 0)
                edges.emplace(std::pair{paragraphs[i].cell.row, paragraphs[i].cell.cell}, paragraphs[i].cell.rightEdge);
        std::vector<bool> known(static_cast<std::size_t>(columns), false);
        for (const auto& [place, edge] : edges) {
            const int column = place.second - 1;
            if (column < 0 || column >= columns || known[column]) continue;
            int left = 0;
            if (column > 0) {
                const auto before = edges.find({place.first, place.second - 1});
                if (before == edges.end()) continue;
                left = before->second;
            }
            if (edge <= left) continue;
            widths[column] = QTextLength(QTextLength::FixedLength, TwipsToPixels(edge - left));
            known[column] = true;
        }
        return widths;
    }

    // The empty block before a new table in `frame`, when it was there only to hold the
    // text. (Inside an edit block the table does not know its parent frame yet, and the
    // block ending in the table's start counts as the table's.)
    static void DropBlockBefore(QTextTable* table, QTextFrame* frame) {
        const QTextBlock before = table->firstCursorPosition().block().previous();
        if (!before.isValid() || !IsEmpty(before)) return;
        const QTextBlock previous = before.previous();
        if (!previous.isValid() || FrameOf(previous) != frame) return;
        QTextCursor(before).deletePreviousChar();
    }

    QTextCursor& cursor_;
    QTextDocument& document_;
    bool filled_ = false;  // the cursor's block holds a paragraph of the text
    bool endedInTable_ = false;
    QTextList* list_ = nullptr;  // the list of the last paragraph, when it was a bullet
    std::map<std::pair<int, int>, QTextList*> numbered_;  // of (the text's list, level)
};

class TExtractor {
public:
    explicit TExtractor(const QTextDocument& document) : document_(document) {}

    TRichText Extract() {
        // The root frame's items, for the empty blocks Qt keeps around a table.
        struct TItem {
            QTextBlock block;
            QTextFrame* frame = nullptr;
        };
        std::vector<TItem> items;
        QTextFrame* root = document_.rootFrame();
        for (auto it = root->begin(); !it.atEnd(); ++it) items.push_back({it.currentBlock(), it.currentFrame()});
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].frame) {
                Frame(items[i].frame, {});
                continue;
            }
            const bool beforeTable = i == 0 && i + 1 < items.size() && items[i + 1].frame;
            const bool afterTable = i + 1 == items.size() && i > 0 && items[i - 1].frame;
            if ((beforeTable || afterTable) && IsEmpty(items[i].block)) continue;
            Block(items[i].block, {});
        }
        return std::move(text_);
    }

private:
    // A frame's blocks; a table's rows, or a nested table's paragraphs in the cell's place.
    void Frame(QTextFrame* frame, const TRichCellPlace& place) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table && place.row == 0) return Table(table);
        if (table) {
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    if (cell.row() == r && cell.column() == c) Contents(cell.begin(), cell.end(), place);
                }
            return;
        }
        Contents(frame->begin(), frame->end(), place);
    }

    void Contents(QTextFrame::iterator it, const QTextFrame::iterator& end, const TRichCellPlace& place) {
        for (; it != end; ++it) {
            if (it.currentFrame())
                Frame(it.currentFrame(), place);
            else
                Block(it.currentBlock(), place);
        }
    }

    void Table(QTextTable* table) {
        const std::vector<int> widths = ColumnWidths(table->format().columnWidthConstraints(), table->columns());
        for (int r = 0; r < table->rows(); ++r) {
            ++row_;
            int cellNumber = 0, edge = 0;
            for (int c = 0; c < table->columns();) {
                const QTextTableCell cell = table->cellAt(r, c);
                const int span = std::max(1, cell.columnSpan());
                for (int k = c; k < c + span && k < table->columns(); ++k) edge += widths[k];
                const TRichCellPlace place{row_, ++cellNumber, edge};
                // A place a cell of a row above spans is an empty cell of this row.
                if (cell.row() != r) {
                    TRichParagraph empty;
                    empty.cell = place;
                    text_.paragraphs.push_back(empty);
                } else {
                    Contents(cell.begin(), cell.end(), place);
                }
                c += span;
            }
        }
    }

    static std::vector<int> ColumnWidths(const QList<QTextLength>& constraints, int columns) {
        std::vector<int> widths(static_cast<std::size_t>(columns), 0);
        int given = 0, variable = 0;
        for (int c = 0; c < columns; ++c) {
            const QTextLength length = c < constraints.size() ? constraints[c] : QTextLength();
            if (length.type() == QTextLength::FixedLength)
                widths[c] = PixelsToTwips(length.rawValue());
            else if (length.type() == QTextLength::PercentageLength)
                widths[c] = static_cast<int>(std::lround(kTableTextWidth * length.rawValue() / 100.0));
            else
                ++variable;
            given += widths[c];
        }
        const int share = variable > 0 ? std::max(kMinColumnWidth, (kTableTextWidth - given) / variable) : 0;
        for (int& w : widths)
            if (w == 0) w = share;
        return widths;
    }

    void Block(const QTextBlock& block, const TRichCellPlace& place) {
        TRichParagraph p;
        const QTextBlockFormat format = block.blockFormat();
        ReadBlockFormat(block, document_, p);
        if (p.list.IsItem()) p.list.list = ListNumber(block.textList());
        p.pageBreakBefore = p.pageBreakBefore || breakAfterLast_;
        breakAfterLast_ = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter;
        p.cell = place;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat charFormat = fragment.charFormat();
            const TRichCharFormat format = RichCharFormat(charFormat, document_);
            if (charFormat.isImageFormat()) {
                const QTextImageFormat image = charFormat.toImageFormat();
                for (int n = 0; n < fragment.length(); ++n) Picture(image, format, p);
                continue;
            }
            const std::string text = RunText(fragment.text());
            if (text.empty()) continue;
            if (!p.runs.empty() && !p.runs.back().picture && p.runs.back().format == format)
                p.runs.back().text += text;
            else
                p.runs.push_back({text, format, std::nullopt});
        }
        text_.paragraphs.push_back(std::move(p));
    }

    // A picture of the report as it was read or pasted; an image of another document (a
    // text edit's paste) as a PNG image.
    void Picture(const QTextImageFormat& format, const TRichCharFormat& charFormat, TRichParagraph& p) {
        const QImage image = Image(format.name());
        if (image.isNull()) return;
        std::optional<TRichPicture> picture = KeptPicture(document_.resource(QTextDocument::UserResource, KeptUrl(format.name())));
        if (!picture) {
            std::string& png = pngs_[format.name()];
            if (png.empty()) {
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                if (!image.save(&buffer, "PNG")) return;
                png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            }
            picture = TRichPicture{png};
        }
        picture->widthTwips = PixelsToTwips(format.width() > 0 ? format.width() : image.width());
        picture->heightTwips = PixelsToTwips(format.height() > 0 ? format.height() : image.height());
        p.runs.push_back({std::string(), charFormat, std::move(picture)});
    }

    QImage Image(const QString& name) const {
        const QVariant resource = document_.resource(QTextDocument::ImageResource, QUrl(name));
        if (resource.userType() == QMetaType::QImage) return resource.value<QImage>();
        if (resource.userType() == QMetaType::QPixmap) return resource.value<QPixmap>().toImage();
        if (resource.userType() == QMetaType::QByteArray) return QImage::fromData(resource.toByteArray());
        return {};
    }

    // The document's lists numbered in the order their first items come.
    int ListNumber(const QTextList* list) {
        const auto [at, added] = lists_.try_emplace(list, static_cast<int>(lists_.size()) + 1);
        return at->second;
    }

    const QTextDocument& document_;
    TRichText text_;
    std::map<const QTextList*, int> lists_;
    int row_ = 0;
    bool breakAfterLast_ = false;
    std::map<QString, std::string> pngs_;
};

}  // namespace

QTextCharFormat QtCharFormat(const TRichCharFormat& format) {
    QTextCharFormat f;
    // Text of the "Symbol" font was read as the characters its codes stand for, which the
    // face of that name on this system need not hold: it is shown in the document's face.
    if (!format.face.empty() && !EqualNoCase(format.face, "Symbol"))
        f.setFontFamilies({QString::fromStdString(format.face)});
    f.setFontPointSize(format.pointSize);
    f.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(format.italic);
    f.setFontUnderline(format.underline);
    f.setFontStrikeOut(format.strike);
    switch (format.script) {
        case TRichScript::Normal: f.setVerticalAlignment(QTextCharFormat::AlignNormal); break;
        case TRichScript::Superscript: f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); break;
        case TRichScript::Subscript: f.setVerticalAlignment(QTextCharFormat::AlignSubScript); break;
    }
    if (format.colour) f.setForeground(QtColour(*format.colour));
    return f;
}

TRichCharFormat RichCharFormat(const QTextCharFormat& format, const QTextDocument& document) {
    const QFont font = format.font().resolve(document.defaultFont());
    TRichCharFormat r;
    r.face = font.family().toStdString();
    r.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    r.bold = font.bold();
    r.italic = font.italic();
    if (format.hasProperty(QTextFormat::TextUnderlineStyle)) {
        const auto style = format.underlineStyle();
        r.underline = style != QTextCharFormat::NoUnderline && style != QTextCharFormat::SpellCheckUnderline;
    } else {
        r.underline = font.underline();
    }
    r.strike = font.strikeOut();
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) r.script = TRichScript::Superscript;
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) r.script = TRichScript::Subscript;
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
        const QColor c = format.foreground().color();
        r.colour = RgbColour(c.red(), c.green(), c.blue());
    }
    return r;
}

void InsertRichText(QTextCursor& cursor, const TRichText& text) {
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    TInserter(cursor).Insert(text);
    cursor.endEditBlock();
}

void InsertPicture(QTextCursor& cursor, const TRichPicture& picture) {
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    InsertPictureRun(cursor, picture, cursor.charFormat());
    cursor.endEditBlock();
}

void AppendRichText(QTextDocument& document, const TRichText& text) {
    if (text.paragraphs.empty()) return;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // What comes after the text goes on in the format the end of the document had.
    const QTextBlockFormat endBlock = FollowingBlockFormat(cursor.blockFormat());
    const QTextCharFormat endChars = cursor.charFormat();
    cursor.beginEditBlock();
    TInserter inserter(cursor);
    inserter.Insert(text);
    if (inserter.EndedInTable()) {
        cursor.setBlockFormat(endBlock);
        cursor.setBlockCharFormat(endChars);
    } else {
        cursor.insertBlock(endBlock, endChars);
    }
    cursor.endEditBlock();
}

void SetRichText(QTextDocument& document, TRichText text) {
    TRichTextFill fill(document, std::move(text));
    while (fill.Step()) {
    }
}

double EstimatedLineHeight(double points) { return points * kLinePixelsPerPoint; }

double EstimatedHeight(const TRichParagraph& p, bool wrapped) {
    double points = 0, width = 0, lines = 1;
    for (const TRichRun& run : p.runs) {
        points = std::max(points, run.picture ? TwipsToPixels(run.picture->heightTwips) * 72.0 / 96.0 : run.format.pointSize);
        width += run.picture ? TwipsToPixels(run.picture->widthTwips)
                             : static_cast<double>(run.text.size()) * run.format.pointSize * kCharacterPixelsPerPoint;
        lines += static_cast<double>(std::count(run.text.begin(), run.text.end(), '\n'));
    }
    if (p.runs.empty()) points = 12;
    if (wrapped) lines += std::floor(width / kNarrowWindowPixels);
    return lines * EstimatedLineHeight(points) + TwipsToPixels(p.spaceBefore + p.spaceAfter);
}

bool TooTallToShow(const TRichText& text) {
    double height = 0;
    for (const TRichParagraph& p : text.paragraphs)
        if (p.cell.row == 0) height += EstimatedHeight(p, false);
    return height > kMaxShownHeight;
}

struct TRichTextFill::TState {
    // The paragraphs not yet in the document. A deque gives back the room of those gone in
    // as it goes, where a vector would hold every emptied paragraph to the end (about a
    // fifth of the peak of a long report).
    std::deque<TRichParagraph> pending;
    QTextCursor cursor;
    TInserter inserter;
    std::size_t total = 0, done = 0;
    TState(QTextDocument& document, TRichText&& rich)
        : pending(std::make_move_iterator(rich.paragraphs.begin()), std::make_move_iterator(rich.paragraphs.end())),
          cursor(&document),
          inserter(cursor),
          total(pending.size()) {
        std::vector<TRichParagraph>().swap(rich.paragraphs);
    }
};

TRichTextFill::TRichTextFill(QTextDocument& document, TRichText&& text)
    : document_(document), undo_(document.isUndoRedoEnabled()) {
    document.clear();
    // Undo records of a document being read would only be thrown away.
    document.setUndoRedoEnabled(false);
    state_ = std::make_unique<TState>(document, std::move(text));
}

TRichTextFill::~TRichTextFill() {
    state_.reset();
    document_.setUndoRedoEnabled(undo_);
}

std::size_t TRichTextFill::Total() const { return state_->total; }
std::size_t TRichTextFill::Done() const { return state_->done; }

bool TRichTextFill::Step() {
    std::deque<TRichParagraph>& pending = state_->pending;
    if (pending.empty()) return false;
    std::size_t last = 0;
    double height = 0;
    while (last < pending.size() && last < kStepParagraphs && height < kStepHeight)
        height += EstimatedHeight(pending[last++], true);
    state_->cursor.beginEditBlock();
    const std::size_t end = state_->inserter.Insert(pending, 0, last);
    state_->cursor.endEditBlock();
    // What is in the document is no longer needed here.
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(end));
    state_->done += end;
    return true;
}

double TRichTextFill::LaidOutHeight() const { return document_.documentLayout()->documentSize().height(); }

TRichText RichTextOfDocument(const QTextDocument& document) { return TExtractor(document).Extract(); }

}  // namespace bw
