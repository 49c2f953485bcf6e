/*
 * Runs the open and save-as dialogs through Qt's file dialog. Run builds a dialog on the stack,
 * ConfigureFileDialog applies the request to it, and the chosen path comes back once the user
 * accepts. Configuring also turns the '|'-separated filter text into Qt name filters and, while Qt
 * has no saved dialog layout, sizes the sidebar and columns from font measurements. In save mode a
 * name in a missing folder brings a warning instead of closing the dialog.
 */
#include "platform/qt/QtFileDialogs.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace plat::qt {
namespace {

// Qt's own save dialog takes a typed name in a folder that does not exist; the
// program's save-as dialogs require the folder, as open dialogs require the file.
class RequestFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // Runs when the user confirms, before the dialog closes. A choice that is itself a folder
    // skips the check and is left to Qt's own handling. For /a/b/x.txt without a folder /a/b, the
    // warning names /a/b.
    void accept() override {
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptSave && !files.isEmpty()) {
            const QFileInfo chosen(files.first());
            if (!chosen.isDir() && !QFileInfo(chosen.absolutePath()).isDir()) {
                QMessageBox::warning(this, windowTitle(),
                                     tr("%1\nDirectory not found.\nPlease verify the correct directory "
                                        "name was given.")
                                         .arg(QDir::toNativeSeparators(chosen.absolutePath())));
                // Leaving out the base call keeps the dialog open for another try; exec in Run
                // goes on waiting.
                return;
            }
        }
        QFileDialog::accept();
    }
};

// Qt's first layout cuts the places and the detail columns short ("Com...");
// give them room until the user's own layout, which Qt keeps, takes over.
void FitFirstLayout(QFileDialog& dialog) {
    if (QSettings(QSettings::UserScope, QStringLiteral("QtProject")).childGroups().contains(u"FileDialog"))
        return;
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (splitter == nullptr || sidebar == nullptr || details == nullptr) return;  // a native dialog
    const QFontMetrics metrics = details->fontMetrics();
    const int pad = metrics.horizontalAdvance(u'M') * 3;
    const int sideWidth = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + pad;
    QHeaderView* header = details->header();
    const QString sampleDate = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    // Sample texts for the size, type and date columns, in the order of columns 1 to 3;
    // widths[column - 1] below relies on that order.
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("999.9 KiB")) + pad,
                          metrics.horizontalAdvance(QStringLiteral("plain text document")) + pad,
                          metrics.horizontalAdvance(sampleDate) + pad};
    const int nameWidth = metrics.horizontalAdvance(QStringLiteral("A file name of some length.bwd")) + pad;
    header->resizeSection(0, nameWidth);
    int detailWidth = nameWidth + details->verticalScrollBar()->sizeHint().width() + 2 * details->frameWidth();
    for (int column = 1; column <= 3 && column < header->count(); ++column) {
        header->resizeSection(column, widths[column - 1]);
        detailWidth += widths[column - 1];
    }
    header->setStretchLastSection(true);
    // The dialog is not laid out yet: size it from the parts, then split that width.
    const QMargins margins = dialog.layout() != nullptr ? dialog.layout()->contentsMargins() : QMargins();
    // The larger of what the parts need and what the dialog would take anyway. With a sidebar of
    // 150, details of 600 and a handle of 5 the parts need 755; a hint of 700 less margins of 9
    // and 9 gives 682, so 755 wins, the dialog becomes 773 wide and the splitter gets 150 and 600.
    const int splitWidth = std::max(sideWidth + detailWidth + splitter->handleWidth(),
                                    dialog.sizeHint().width() - margins.left() - margins.right());
    dialog.resize(splitWidth + margins.left() + margins.right(), dialog.sizeHint().height());
    splitter->setSizes({sideWidth, splitWidth - sideWidth - splitter->handleWidth()});
}

}  // namespace

// Walks the parts two at a time. "Text|*.a;*.b|" splits into "Text", "*.a;*.b" and an empty last
// part, which has no partner and is dropped by the loop bound; the result is "Text (*.a *.b)". An
// empty filter is a single empty part and gives an empty list.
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
    // Without a usable pair Qt's own filter stays, and first() is not called on an empty list.
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.first());
    }
    // A wildcard name ("*.bwd") only repeats the filter, which does that job here.
    const QString name = QString::fromStdString(request.initialName);
    if (!name.isEmpty() && !name.contains(u'*') && !name.contains(u'?')) dialog.selectFile(name);
    FitFirstLayout(dialog);
}

// Blocks until the dialog is closed. On cancel or an empty selection it returns false and leaves
// chosenPath as it was; on success chosenPath holds the path as UTF-8.
bool QtFileDialogs::Run(const FileDialogRequest& request, std::string& chosenPath) {
    RequestFileDialog dialog(parent_ != nullptr ? parent_ : QApplication::activeWindow());
    ConfigureFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return false;
    chosenPath = chosen.first().toStdString();
    return true;
}

}  // namespace plat::qt
