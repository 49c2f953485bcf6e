#include "tests/journeys/PrintSteps.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>

namespace bw::journey {

TPreviewView* PrintingJourney::Preview() {
    WaitUntil([] { return ActivePrintPreview() != nullptr; }, 2000);
    return ActivePrintPreview();
}

void PrintingJourney::PressBar(int id) {
    ASSERT_NE(ActivePrintPreview(), nullptr);
    Press(ActivePrintPreview()->Button(id));
    Settle();
}

bool PrintingJourney::BarEnabled(int id) { return ActivePrintPreview()->Button(id)->isEnabled(); }

void PrintingJourney::PrintToFileWhenAsked(const std::string& path) {
    WhenOpens([this, path](QWidget& dialog) {
        ASSERT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr) << "the Print dialog opens";
        for (QComboBox* printers : dialog.findChildren<QComboBox*>()) {
            const int pdf = printers->findText("Print to File (PDF)");
            if (pdf < 0) continue;
            Click(*printers, printers->rect().center());
            Settle();
            for (int i = printers->currentIndex(); i < pdf; ++i) Key(Qt::Key_Down);
            for (int i = printers->currentIndex(); i > pdf; --i) Key(Qt::Key_Up);
            Key(Qt::Key_Return);
        }
        Settle();
        QLineEdit* name = nullptr;
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            if (edit->objectName() == "filename") name = edit;
        ASSERT_NE(name, nullptr) << "the dialog has a file name field";
        Fill(*name, QString::fromStdString(path));
        Press(dialog, "Print");
    });
}

}  // namespace bw::journey
