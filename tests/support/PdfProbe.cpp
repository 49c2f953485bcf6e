#include "tests/support/PdfProbe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace bw::test {

namespace {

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
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)\\s*$"), QRegularExpression::MultilineOption).match(*info);
    if (!pages.hasMatch()) return std::nullopt;
    return pages.captured(1).toInt();
}

std::optional<QString> PdfText(const QString& path, int firstPage, int lastPage) {
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (firstPage > 0) arguments << QStringLiteral("-f") << QString::number(firstPage);
    if (lastPage > 0) arguments << QStringLiteral("-l") << QString::number(lastPage);
    // "-" writes the text to standard output.
    arguments << QStringLiteral("--") << path << QStringLiteral("-");
    return Run(QStringLiteral("pdftotext"), arguments);
}

}  // namespace bw::test
