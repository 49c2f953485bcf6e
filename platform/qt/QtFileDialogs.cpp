#include "platform/qt/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace plat::qt {

QStringList NameFiltersOf(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        if (description.isEmpty()) break;  // the closing '|'
        const QString patterns = parts[i + 1].trimmed().replace(u';', u' ');
        // Most descriptions already end in their pattern, "Text Files (*.txt)".
        const QString bracketed = QStringLiteral("(") + patterns + QStringLiteral(")");
        if (description.endsWith(bracketed))
            filters << description;
        else
            filters << description + QStringLiteral(" ") + bracketed;
    }
    return filters;
}

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    if (request.open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    }
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!request.title.empty()) dialog.setWindowTitle(QString::fromStdString(request.title));
    if (!request.initialFolder.empty()) dialog.setDirectory(QString::fromStdString(request.initialFolder));
    const QStringList filters = NameFiltersOf(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.first());
    }
    // A wildcard name ("*.bwd") only repeats the filter, which does that job here.
    const QString name = QString::fromStdString(request.initialName);
    if (!name.isEmpty() && !name.contains(u'*') && !name.contains(u'?')) dialog.selectFile(name);
}

bool QtFileDialogs::Run(const FileDialogRequest& request, std::string& chosenPath) {
    QFileDialog dialog(parent_ != nullptr ? parent_ : QApplication::activeWindow());
    ConfigureFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return false;
    chosenPath = chosen.first().toStdString();
    return true;
}

}  // namespace plat::qt
