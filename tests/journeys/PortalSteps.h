#pragma once
// Steps that build and analyse a small portal frame through the program's menus and
// dialogs, shared by the journeys that go on from it, and the readers of what the sheets
// and the views show.
#include <QListWidget>
#include <QPoint>
#include <string>
#include <vector>

#include "tests/journeys/Journey.h"

namespace bw::journey {

// What the portal is: fixed at both feet, one section throughout, a uniform load
// straight down along the whole beam.
struct TPortal {
    double span = 12.0;    // m
    double height = 6.0;   // m
    double load = 5.0;     // kN/m, downwards
    const char* group = "AS/NZS 3679.1 UB";
    const char* section = "150UB14.0";
    const char* caseName = "Roof";
};

class PortalJourney : public Journey {
protected:
    const TPortal portal{};

    // Geometry > Generate..., the portal chosen and its fields filled.
    void GeneratePortal();
    // Edit > Select > All, then Frame > Section Type... choosing the portal's section.
    void GiveSections();
    // In the Frame window, Edit > Select > Horizontal and Ctrl+G: the beam's members
    // become one design member.
    void GroupBeam();
    // Edit > Select > Joint... "1,5" (the feet), Frame > Joint Restraint... all six fixed.
    void FixFeet();
    // Load > Add Case > Static... named, then the beam selected in the Load window (Edit >
    // Select > Horizontal) and Load > Global Dist'd Load... downwards along its length.
    void AddRoofLoad();
    // F2 and the Analyse dialog's OK; waits for the results.
    void Analyse();
    // All of the above.
    void BuildAndAnalyse();
    // Design > Steel Code > name; a modified model first asks whether to save, answered No.
    void ChooseCode(const QString& name);
    // The analysed portal under the steel code `code` as a braced frame, every member
    // selected.
    void AnalysedBracedPortal(const QString& code = QStringLiteral("AS4100"));
    // The Check dialog: the roof case (or `caseName`) ticked for strength, the Combined group
    // off, the log detailed, then OK.
    void FillCheckDialog(QWidget& dialog, const QString& caseName = {});

    // The text of each cell of the current sheet of the Data (2) or Result (4) window,
    // headers included (row 0 and column 0).
    std::vector<std::vector<std::string>> SheetTexts(int kind) const;
    // Clicks the tab of the window's sheets that reads `name`.
    void ShowSheet(int kind, const QString& name);
    // Clicks a check box until it shows `ticked`.
    void Tick(QWidget* box, bool ticked);
    // Chooses the case in the main window's case list by the keys, from the Frame window
    // (the Data window's joint sheets take no case, and the list is idle there).
    void ChooseCase(const QString& name);
    // Clicks the list's item that reads `text`, unless it is chosen already.
    void ChooseInList(QListWidget& list, const QString& text);
};

// The number a cell shows ("-12.345" -> -12.345); NaN for anything else.
double CellNumber(const std::string& text);

}  // namespace bw::journey
