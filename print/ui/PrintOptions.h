#pragma once
// The choices of the Print dialog that the summary listings and diagram pages read. One
// set lives with the listing view for the run of the program; it is never saved.
#include <array>
#include <vector>

#include "mechanics/results/ResultKey.h"

namespace bw {

class TFrameModel;
class TResultsStore;

// The diagram kinds of the diagram pages: 1 Mz' ... 19 dz'.
constexpr int kPrintDiagramKinds = 19;
// Result slots 1..170: static cases, nonlinear cases from 51, time history from 101,
// modes from 121.
constexpr int kPrintResultSlots = 170;

struct TPrintOptions {
    bool report = true;    // the listings; false: the member diagram pages
    bool byMember = true;  // result rows object by object; false: one table per case
    bool structure = true;
    bool loads = true;
    bool deflections = true;
    bool reactions = true;
    bool memberActions = true;
    bool selectedOnly = false;
    bool dynamics = true;
    bool jointMasses = true;
    bool frequencies = true;
    bool modes = true;
    std::array<bool, kPrintDiagramKinds> diagramKinds = Filled(true);  // kind k at k - 1
    std::array<bool, kPrintResultSlots> slotSelected = FirstOnly();    // slot s at s - 1

    // Any of the result listings is on.
    bool AnyResults() const { return deflections || reactions || memberActions; }
    bool DiagramKind(int kind) const { return kind >= 1 && kind <= kPrintDiagramKinds && diagramKinds[kind - 1]; }
    bool SlotSelected(int slot) const { return slot >= 1 && slot <= kPrintResultSlots && slotSelected[slot - 1]; }
    void SelectSlot(int slot, bool on) {
        if (slot >= 1 && slot <= kPrintResultSlots) slotSelected[slot - 1] = on;
    }
    // Whether the key's result slot is selected.
    bool KeySelected(const ResultKey& key) const;

private:
    static constexpr std::array<bool, kPrintDiagramKinds> Filled(bool on) {
        std::array<bool, kPrintDiagramKinds> a{};
        for (bool& b : a) b = on;
        return a;
    }
    static constexpr std::array<bool, kPrintResultSlots> FirstOnly() {
        std::array<bool, kPrintResultSlots> a{};
        a[0] = true;
        return a;
    }
};

// The keys the Print dialog offers, in its order: every static load case, analysed or
// not, then every nonlinear static case that has results.
std::vector<ResultKey> PrintResultKeys(const TFrameModel& model, const TResultsStore& store);

}  // namespace bw
