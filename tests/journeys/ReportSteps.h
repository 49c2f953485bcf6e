#pragma once
// Steps of the journeys through the Report window: the window brought up by its Window
// menu item and its text clicked into, as a user starts writing in it, the report saved
// by File > Save As, and the text's formats read back.
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/ui/CalcReportView.h"
#include "tests/journeys/PrintSteps.h"

namespace bw::journey {

class ReportJourney : public PrintingJourney {
protected:
    static constexpr int kReportWindow = 7;

    OVReportView& Report() const { return dynamic_cast<OVReportView&>(View(kReportWindow)); }
    QTextEdit& Text() const { return *Report().TextView(); }
    // Brings the Report window up by its Window menu item and clicks into its text.
    void ShowReport() {
        Menu({"Window", "7 Report"});
        Settle();
        Click(*Text().viewport(), QPoint(40, 20));
    }
    // File > Save As to `path`, answered in the file dialog; the bytes saved.
    std::string SaveReportAs(const std::string& path) {
        WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
        Menu({"File", "Save As..."});
        EXPECT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }
    // The format of the character at `position` of the report's text.
    QTextCharFormat FormatAt(int position) const {
        QTextCursor cursor(Text().document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
};

}  // namespace bw::journey
