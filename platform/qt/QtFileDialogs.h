#pragma once
// The open and save-as dialogs on Qt.
#include <QStringList>

#include "platform/FileDialogs.h"

class QFileDialog;
class QWidget;

namespace plat::qt {

// "description|pattern|...|" pairs (closed by '|') as Qt name filters
// "description (patterns)"; Windows pattern lists "*.a;*.b" become "*.a *.b".
QStringList NameFiltersOf(const std::string& filter);

// Sets up a dialog as the request asks: open dialogs take an existing file, save-as
// dialogs ask before overwriting; the default extension goes on a typed name that has
// none; title and folder only when given; the first filter is selected.
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

class QtFileDialogs : public FileDialogs {
public:
    // parent: the window the dialogs belong to; none: the active window.
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    bool Run(const FileDialogRequest& request, std::string& chosenPath) override;

private:
    QWidget* parent_;
};

}  // namespace plat::qt
