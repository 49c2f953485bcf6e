/*
 * Drives the print preview and the dialogs around it for the journeys that print. A dialog's
 * answer is queued with WhenOpens before the press or menu choice that opens it, so that order
 * must be kept. PrintPreviewInto joins the pieces: it queues the Print dialog's answer, presses
 * the bar's Print button and waits for the file.
 */
#include "tests/journeys/PrintSteps.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "print/PrinterSettings.h"
#include "resources/dialogs/DialogIds.h"
#include "shell/ui/Application.h"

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

// Call only while a preview is open, for instance after Preview() returned one.
bool PrintingJourney::BarEnabled(int id) { return ActivePrintPreview()->Button(id)->isEnabled(); }

void PrintingJourney::PrintToFileWhenAsked(const std::string& path, int copies) {
    WhenOpens([this, path, copies](QWidget& dialog) {
        ASSERT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr) << "the Print dialog opens";
        for (QComboBox* printers : dialog.findChildren<QComboBox*>()) {
            const int pdf = printers->findText("Print to File (PDF)");
            // findText gives -1 for a box without this entry, so the dialog's other combo boxes
            // are passed over.
            if (pdf < 0) continue;
            Click(*printers, printers->rect().center());
            Settle();
            // At most one of the two loops presses keys: from row 0 to row 2 two Downs, from row 3
            // to row 2 one Up.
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
        // Zero, the default, leaves the dialog's own number of copies.
        if (copies > 0) {
            QSpinBox* field = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
            ASSERT_NE(field, nullptr) << "the dialog has a copies field";
            Fill(*field, QString::number(copies));
        }
        Press(dialog, "Print");
    });
}

void PrintingJourney::SetUpLandscapeWithMargins(double mm) {
    WhenOpens([this, mm](QWidget& dialog) {
        for (const char* name : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"}) {
            auto* field = dialog.findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
            ASSERT_NE(field, nullptr) << name;
            Fill(*field, QString::number(mm));
        }
        Press(dialog.findChild<QRadioButton*>(QStringLiteral("landscape")));
        Press(dialog, "OK");
    });
    Menu({"File", "Page Setup..."});
    // Nothing left pending shows that the dialog did open and took its answer.
    ASSERT_EQ(PendingWindows(), 0u);
    ASSERT_EQ(App().PrinterSettings().orientation, TPrinterSettings::kLandscape);
}

bool PrintingJourney::PrintPreviewInto(const std::string& path) {
    PrintToFileWhenAsked(path);
    PressBar(dlg::PreviewBar::Print);
    // Only existence is tested, so a file already at `path` would end the wait at once; pass a new
    // name.
    return WaitUntil([&] { return QFile::exists(QString::fromStdString(path)); });
}

}  // namespace bw::journey
