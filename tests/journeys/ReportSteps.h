#pragma once
// Steps of the journeys through the Report window: the window brought up by its Window
// menu item and its text clicked into, as a user starts writing in it.
#include <QTextEdit>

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
};

}  // namespace bw::journey
