/*
 * Each probe runs one poppler tool through Run and picks its answer out of the tool's standard
 * output with a regular expression, or hands the text on as it is. Only the page image goes
 * through a file, in a temporary folder. A tool that fails gives an empty optional or a null
 * image, so callers can tell it from a file without words.
 */
#include "tests/support/PdfProbe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace bw::test {

namespace {

// Waits up to 10 seconds for the start and 60 for the end. Output counts only after a normal exit
// with code 0, so a partial answer from a failed tool is dropped.
std::optional<QString> Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) return std::nullopt;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

std::optional<int> PdfPageCount(const QString& path) {
    const std::optional<QString> info = Run(QStringLiteral("pdfinfo"), {QStringLiteral("--"), path});
    if (!info) return std::nullopt;
    // The multiline option lets ^ and $ match at each line of the output, so "Pages:   12" is
    // found among the other entries and gives 12.
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)\\s*$"), QRegularExpression::MultilineOption).match(*info);
    if (!pages.hasMatch()) return std::nullopt;
    return pages.captured(1).toInt();
}

std::optional<QString> PdfText(const QString& path, int firstPage, int lastPage) {
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // A bound of 0 leaves its option out, and pdftotext then starts at the first page or runs to
    // the last.
    if (firstPage > 0) arguments << QStringLiteral("-f") << QString::number(firstPage);
    if (lastPage > 0) arguments << QStringLiteral("-l") << QString::number(lastPage);
    // "-" writes the text to standard output.
    arguments << QStringLiteral("--") << path << QStringLiteral("-");
    return Run(QStringLiteral("pdftotext"), arguments);
}

std::optional<std::vector<QSizeF>> PdfPageSizes(const QString& path) {
    // The count comes first because pdfinfo lists sizes page by page only when given a page range;
    // it also serves as the check at the end.
    const std::optional<int> pages = PdfPageCount(path);
    if (!pages) return std::nullopt;
    const std::optional<QString> info = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                        QStringLiteral("-l"), QString::number(*pages),
                                                                        QStringLiteral("--"), path});
    if (!info) return std::nullopt;
    std::vector<QSizeF> sizes;
    // A line such as "Page    1 size: 595.276 x 841.89 pts (A4)" gives a size of 595.276 by
    // 841.89.
    static const QRegularExpression line(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(*info); match.hasNext();) {
        const QRegularExpressionMatch page = match.next();
        sizes.emplace_back(page.captured(1).toDouble(), page.captured(2).toDouble());
    }
    // Sizes are found by position, page n at index n - 1, so one unmatched line would shift the
    // pages after it; a differing count gives no answer at all.
    if (sizes.size() != std::size_t(*pages)) return std::nullopt;
    return sizes;
}

std::optional<std::vector<PdfWord>> PdfWords(const QString& path) {
    const std::optional<QString> html =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          QStringLiteral("--"), path, QStringLiteral("-")});
    if (!html) return std::nullopt;
    // Matches either the start of a page or a whole word with its box. Both in one expression keep
    // them in document order, which is how a word gets its page.
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    int page = 0;
    for (auto match = tag.globalMatch(*html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        // The page alternative fills none of the groups, so it is told apart by the whole match.
        // The first page tag raises the counter to 1 before any of its words.
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        // The box is built from two corners: x from 72 to 90 and y from 100 to 112 make it 18 wide
        // and 12 high.
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({page, QRectF(from, to), m.captured(5)});
    }
    return words;
}

QImage PdfPageImage(const QString& path, int page, int dpi) {
    QTemporaryDir dir;
    if (!dir.isValid()) return {};
    const QString root = dir.filePath(QStringLiteral("page"));
    // The same number serves as first and last page, so just this page is drawn.
    const QString number = QString::number(page);
    if (!Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                                          QString::number(dpi), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                          QStringLiteral("--"), path, root}))
        return {};
    // With -singlefile pdftoppm adds only ".png" to the root, no page number. The image is loaded
    // before the temporary folder goes at the end of the function, and is null when loading fails.
    return QImage(root + QStringLiteral(".png"));
}

}  // namespace bw::test
